#pragma once
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Reads back an .xlsx file written by the program (unzipped with libzip) so that a
// test can check the sheet's cells, their types and formats, and the page setup.
class XlsxPrueba {
public:
    struct Celda {
        QString tipo;      // "n" number, "s" text, "f" formula, "d" number with a date format
        QString valor;     // the text, or the number as written in the file
        QString formula;
        int estilo = 0;
    };
    struct Estilo {
        double tamano = 11;
        bool negrita = false;
        bool cursiva = false;
        QString fuente;
        QString horizontal;
        QString vertical;
        QString bordeInferior;
        QString bordeSuperior;
        QString formatoNumero;
        bool ajustar = false;
    };
    struct Tabla {
        QString nombre, rango, estilo;
        QStringList columnas;
    };

    struct Margenes {
        double izquierda = 0, derecha = 0, superior = 0, inferior = 0, encabezado = 0, pie = 0;
    };
    struct Imagen {
        QString celda;          // top left corner ("A1")
        double anchoPuntos = 0, altoPuntos = 0;
        bool incrustada = false;  // held in the package, not linked
    };

    explicit XlsxPrueba(const QString& ruta, int hoja = 1);
    // Rewrites the uncompressed size the zip declares for one entry (central directory and local
    // header), leaving its data as it is: a package that lies about a part's size.
    static bool DeclararTamano(const QString& ruta, const QString& interna, quint32 tamano);
    bool Valido() const { return m_valido; }
    QString Error() const { return m_error; }
    // Raw text of a part of the package ("xl/workbook.xml").
    QString Parte(const QString& interna) const;

    std::optional<Celda> celda(const QString& ref) const;
    QString Texto(const QString& ref) const;          // the shown value ("" when absent)
    QString Tipo(const QString& ref) const;           // "" when absent
    double Numero(const QString& ref) const;
    Estilo EstiloDe(const QString& ref) const;
    QStringList Combinadas() const { return m_combinadas; }
    bool ColumnaOculta(int col) const;                // 1-based
    std::optional<double> AnchoColumna(int col) const;
    QString Encabezado() const { return m_encabezado; }
    QString Pie() const { return m_pie; }
    bool Horizontal() const { return m_horizontal; }
    bool Vertical() const { return m_vertical; }      // portrait stated in the file
    int Papel() const { return m_papel; }             // paper size code, 0 when unstated
    Margenes MargenesPagina() const { return m_margenes; }
    std::optional<double> AltoFila(int fila) const;   // 1-based; only rows with their own height
    QList<Imagen> Imagenes() const { return m_imagenes; }
    QString AreaImpresion() const;                    // the defined name, "" when none
    QString TitulosImpresion() const;                 // the defined name for print titles
    QString PanelSuperiorIzquierdo() const { return m_panel; }   // first cell of the frozen pane
    QString EstadoPanel() const { return m_estadoPanel; }
    QList<Tabla> Tablas() const { return m_tablas; }
    QStringList Referencias() const { return m_celdas.keys(); }
    int UltimaFila() const;

private:
    QString m_ruta;
    bool m_valido = false;
    QString m_error;
    QMap<QString, Celda> m_celdas;
    QStringList m_compartidos;
    QList<Estilo> m_estilos;
    QStringList m_combinadas;
    QMap<int, std::pair<bool, double>> m_columnas;
    QString m_encabezado, m_pie, m_panel, m_estadoPanel;
    bool m_horizontal = false;
    bool m_vertical = false;
    int m_papel = 0;
    Margenes m_margenes;
    QMap<int, double> m_altos;
    QList<Imagen> m_imagenes;
    QList<Tabla> m_tablas;
};
