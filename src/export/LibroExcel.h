#pragma once
#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>
#include <stdexcept>
#include <deque>
#include <vector>

// A workbook built in memory and written as a real .xlsx file (libxlsxwriter). Rows and columns
// are 1-based, as the exports address their cells. Formats, widths and the page are kept until
// Guardar, so a step may change a cell written earlier, or the whole sheet, as the exports do.

class ErrorExcel : public std::runtime_error {
public:
    explicit ErrorExcel(const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), m_descripcion(descripcion) {}
    QString Descripcion() const { return m_descripcion; }
private:
    QString m_descripcion;
};

enum class AlineacionH { General, Izquierda, Centro, Derecha };
enum class AlineacionV { Abajo, Centro, Arriba };
enum class Borde { Ninguno, Continuo, Doble };

// Each field left unset keeps what the cell had (or the sheet's default).
struct FormatoCelda {
    std::optional<QString> fuente;
    std::optional<double> tamano;
    std::optional<bool> negrita;
    std::optional<bool> cursiva;
    std::optional<bool> ajustarTexto;
    std::optional<AlineacionH> horizontal;
    std::optional<AlineacionV> vertical;
    std::optional<Borde> bordeInferior;
    std::optional<Borde> bordeSuperior;
    std::optional<QString> formatoNumero;

    // The fields set in `otro` replace these.
    void Combinar(const FormatoCelda& otro);
    bool operator==(const FormatoCelda&) const = default;
};

class HojaExcel {
public:
    enum class Tipo { Vacia, Texto, Numero, Fecha, Formula };
    struct Celda {
        Tipo tipo = Tipo::Vacia;
        QString texto;        // text, or the formula in A1 style ("=B8*2")
        double numero = 0;
        QDateTime fecha;
        bool conHora = false;
        FormatoCelda formato;
    };
    struct Pagina {
        int filaTituloDesde = 0, filaTituloHasta = 0;   // rows repeated on every page (0: none)
        int colTituloDesde = 0, colTituloHasta = 0;     // columns repeated on every page (0: none)
        // Header and footer sections. Texts may hold page codes ("&P"); a text of the person's
        // own goes through Literal() first so that its "&" prints as such.
        QString encabezadoIzq, encabezadoCentro, encabezadoDer;
        QString pieIzq, pieCentro, pieDer;
        bool horizontal = false;
        bool vertical = false;          // portrait stated in the file, not left to the printer
        int zoom = 100;
        int papel = 0;                  // paper size code of the file format (1 letter, 9 A4); 0: the printer's
        struct Margenes {               // inches
            double izquierda = 0.7, derecha = 0.7, superior = 0.75, inferior = 0.75;
            double encabezado = 0.3, pie = 0.3;
            bool operator==(const Margenes&) const = default;
        };
        std::optional<Margenes> margenes;
    };
    // A picture embedded in the sheet, its top left corner on a cell, scaled to a size in points.
    struct Imagen {
        QString ruta;
        int fila = 1, col = 1;
        double anchoPuntos = 0, altoPuntos = 0;
    };

    explicit HojaExcel(const QString& nombre = {}) : m_nombre(nombre) {}
    QString Nombre() const { return m_nombre; }

    void setTexto(int fila, int col, const QString& texto);
    void setNumero(int fila, int col, double valor);
    void setFecha(int fila, int col, const QDateTime& valor, bool conHora = false);
    void setFormula(int fila, int col, const QString& formulaA1);
    // The format of one cell (the cell is created empty when it does not exist).
    FormatoCelda& Formato(int fila, int col);
    void FormatoRango(int fila1, int col1, int fila2, int col2, const FormatoCelda& f);
    const Celda* celda(int fila, int col) const;
    int UltimaFila() const;
    int UltimaColumna() const;

    void Combinar(int fila1, int col1, int fila2, int col2);
    bool EnCombinacion(int fila, int col) const;

    // Width in characters of the default font; 0 hides the column.
    void setAnchoColumna(int col, double caracteres);
    // Fits the column to the texts it holds now (merged cells do not count).
    void AutoAjustarColumna(int col);
    std::optional<double> AnchoColumna(int col) const;

    // Every cell of the sheet, those written from now on included, takes this font size.
    void setTamanoFuente(double puntos);
    // Every cell of the sheet, those written from now on included, takes the fields set here.
    void setFormatoHoja(const FormatoCelda& f);

    // Height of a row in points.
    void setAltoFila(int fila, double puntos);
    std::optional<double> AltoFila(int fila) const;
    const QMap<int, double>& Altos() const { return m_altos; }

    // A picture file that cannot be read, or is neither PNG nor JPEG, is left out when the
    // workbook is written: a missing logo does not stop a document.
    void InsertarImagen(int fila, int col, const QString& ruta, double anchoPuntos, double altoPuntos);
    const std::vector<Imagen>& Imagenes() const { return m_imagenes; }

    struct Tabla { int fila1, col1, fila2, col2; QString nombre; int estiloClaro; };
    // A formatted table over the range; its first row holds the headers. Headers must be unique
    // and not empty in a table: an empty one becomes "Columna" + its position and a repeated one
    // gets a number, as the spreadsheet program itself names them.
    void AgregarTabla(int fila1, int col1, int fila2, int col2, const QString& nombre, int estiloClaro);
    const std::vector<Tabla>& Tablas() const { return m_tablas; }

    // Panes frozen below `filas` rows and right of `columnas` columns.
    void Inmovilizar(int filas, int columnas) { m_inmovilFilas = filas; m_inmovilCols = columnas; }
    int FilasInmoviles() const { return m_inmovilFilas; }
    int ColumnasInmoviles() const { return m_inmovilCols; }

    using Rango = std::pair<std::pair<int, int>, std::pair<int, int>>;   // (fila, col) to (fila, col)
    const std::vector<Rango>& Combinadas() const { return m_combinadas; }
    const QMap<int, double>& Anchos() const { return m_anchos; }

    Pagina pagina;
    // A text of the person's own for a header or footer section.
    static QString Literal(const QString& texto);
    // Letters of a 1-based column: 1 "A", 26 "Z", 27 "AA".
    static QString LetrasColumna(int col);

private:
    QString m_nombre;
    QMap<quint64, Celda> m_celdas;   // (fila << 20 | col)
    QMap<int, double> m_anchos;
    QMap<int, double> m_altos;
    std::vector<Imagen> m_imagenes;
    FormatoCelda m_formatoHoja;
    std::vector<Rango> m_combinadas;
    std::vector<Tabla> m_tablas;
    int m_inmovilFilas = 0, m_inmovilCols = 0;
    Celda& crear(int fila, int col);
};

class LibroExcel {
public:
    HojaExcel& AgregarHoja(const QString& nombre = {});
    HojaExcel& AgregarHoja(const HojaExcel& hoja);
    HojaExcel& Hoja(int i) { return m_hojas.at(i); }
    int CuantasHojas() const { return int(m_hojas.size()); }
    // Writes the workbook under the full path. Raises ErrorExcel when the file cannot be
    // written; a half-written file is not left behind.
    void Guardar(const QString& ruta) const;

private:
    std::deque<HojaExcel> m_hojas;   // references stay valid as sheets are added
};

// Width in characters that a text takes in a font of that size (11 points being the sheet's own).
double AnchoEstimado(const QString& texto, double puntos, bool negrita);
