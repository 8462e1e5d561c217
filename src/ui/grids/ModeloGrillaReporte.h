#pragma once
#include "data/Recordset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QVector>
#include <functional>
#include <optional>

class MedidorTexto;

// Look of one cell; what is left unset comes from the grid.
struct EstiloCelda {
    std::optional<QColor> fondo = {};
    std::optional<QColor> frente = {};
    std::optional<int> alineacion = {};   // grid codes: 0-2 left, 3-5 centre, 6-8 right (top, middle, bottom), 9 general
    std::optional<bool> negrita = {};
    std::optional<double> tamano = {};
    void Combinar(const EstiloCelda& otro);
    bool Vacio() const { return !fondo && !frente && !alineacion && !negrita && !tamano; }
};

// The two grids of a report grid. The full grid ("auxiliar") holds the last loaded result; the
// visible grid ("consulta") holds the rows the person sees, each tied to the full row it shows,
// so that whatever the person does to a row reaches that same record of the full grid, after a
// filter, a sort or a deletion alike. Rows are numbered as grids number them: 0 is the title row
// and data rows start at 1; column 0 holds, in every data row, the number of the row in the full
// grid. The view sees visible rows 1.. as model rows 0.. and row 0 as its header.
//
// A visible cell shows the text and look of its full cell unless the visible grid was given its
// own (ValorSConsulta and the cell looks of the visible grid); a filter drops those, as it
// rebuilt the visible grid from the full one.
class ModeloGrillaReporte : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RolTick = Qt::UserRole + 1;   // the cell shows the tick picture
    static const QString TextoTick;                     // "(v)": the tick's mark in the data
    static const QString TextoTickVisible;              // CR LF CR LF "(v)": the visible cell's text

    explicit ModeloGrillaReporte(QObject* padre = nullptr);

    // Qt model
    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override;

    void setFuente(const QFont& f);
    const QFont& Fuente() const { return m_fuente; }

    // ---- sizes
    int FilasVisibles() const { return int(m_vis.size()); }
    int ColsVisibles() const { return m_colsVis; }
    int FilasCompletas() const { return int(m_comp.size()); }
    int ColsCompletas() const { return m_colsComp; }
    // Row count of both grids; new rows are empty, a new visible row shows the full row of
    // the same number.
    void setFilas(int n);
    void setCols(int n);   // both grids
    void setFilasVisibles(int n);

    // ---- texts
    QString TextoVisible(int fila, int col) const;
    QString TextoCompleto(int fila, int col) const;
    bool EsTick(int fila, int col) const;
    // The full row that a visible row shows (-1: none).
    int Origen(int fila) const;
    // The visible row that shows a full row (-1: not shown).
    int VisibleDe(int filaCompleta) const;
    // The visible cell and the full row it shows.
    void Escribir(int fila, int col, const QString& texto);
    void EscribirVisible(int fila, int col, const QString& texto);
    void EscribirCompleto(int fila, int col, const QString& texto);

    // ---- looks
    EstiloCelda EstiloVisible(int fila, int col) const;
    EstiloCelda EstiloCompleto(int fila, int col) const;
    void EstilizarVisible(int fila, int col, const EstiloCelda& e);
    void EstilizarCompleto(int fila, int col, const EstiloCelda& e);
    // Alignment the person sees for a cell (its own, else numbers right and texts left).
    Qt::Alignment AlineacionVisible(int fila, int col) const;

    // ---- widths (twips; -1: the grid's default)
    int AnchoVisible(int col) const { return m_anchosVis.value(col, -1); }
    int AnchoCompleto(int col) const { return m_anchosComp.value(col, -1); }
    void setAnchoVisible(int col, int twips);
    void setAnchoCompleto(int col, int twips);
    // Row heights of the visible grid (twips; -1: the default).
    int AltoFila(int fila) const;
    void setAltoFila(int fila, int twips);
    void setCombinarFila(int fila, bool combinar);
    bool FilaCombinada(int fila) const;
    // Rows given a height of their own, and rows whose equal neighbouring cells merge.
    const QMap<int, int>& Alturas() const { return m_altos; }
    const QMap<int, bool>& Combinadas() const { return m_combinadas; }

    // ---- loading
    // Both grids emptied down to their title row, texts and looks cleared, columns kept.
    void Vaciar();
    // Builds the full grid from the result (title row of field names, one row per record, the
    // index column), shows all of it and fits the columns. `avance` is told every 100 records, or
    // every two hundredth of them when there are more than 20.000.
    void Cargar(const Recordset& rs, const MedidorTexto& medidor, const std::function<void(int valor, int maximo)>& avance);
    // Replaces the full grid by the result laid out as a plain grid (no index column); the
    // visible grid keeps what it shows.
    void CargarCompletaPlana(const Recordset& rs, const MedidorTexto& medidor);
    // A new last row in both grids from tab-separated texts; column 0 numbers it.
    void AgregarFila(const QString& filaTabulada);

    // ---- filter, deletion, sort
    // The visible grid rebuilt with the full rows whose cell in `col` matches: the words of
    // `clave` in order, anywhere in the cell, whatever the case.
    void Filtrar(int col, const QString& clave);
    // Deletes the visible row and the full row it shows; the index numbers follow.
    void EliminarFila(int fila);
    // Sorts the full grid by its column and the visible grid by its own (grid sort codes: 1/2
    // generic, 3/4 numeric, 5/6 text without case, 7/8 text; odd ascending), keeping every
    // visible row tied to its record. Column 0 is renumbered.
    void Ordenar(int colCompleta, int codigoCompleta, int colVisible, int codigoVisible);
    // The full grid holds its own index column (false after a plain load of it).
    bool CompletaIndexada() const { return m_indexada; }

    // Text of a value as a grid shows it: numbers in the regional format, null as "".
    static QString TextoDeValor(const QVariant& v);

signals:
    // The visible grid's columns or widths changed.
    void columnasCambiadas();
    void alturasCambiadas();

private:
    // A full row reads the values of its record from the loaded result, as the engine gave them,
    // when they are asked for: a load keeps no value of its own per cell. A row written to (or
    // added, or the title row) holds its values itself. The index column is not stored but is the
    // row's own number, so it stays right through deletions and sorts.
    struct FilaCompleta {
        QVariantList v;
        QMap<int, EstiloCelda> e;
        int registro = -1;   // its record in m_resultado; -1: v holds its values
    };
    struct FilaVisible {
        int origen = -1;
        QMap<int, QString> t;        // texts of this grid's own
        QMap<int, EstiloCelda> e;    // looks of this grid's own
    };
    QVector<FilaCompleta> m_comp;
    // The last loaded result and how many of its columns the full grid still has. Read through
    // its cursor; a value read is good until the next one is.
    mutable Recordset m_resultado;
    int m_colsResultado = 0;
    QVector<FilaVisible> m_vis;
    QString m_tituloIndice;          // title of the index column
    int m_colsComp = 2;
    int m_colsVis = 2;
    QVector<int> m_anchosComp, m_anchosVis;
    QMap<int, int> m_altos;
    QMap<int, bool> m_combinadas;
    bool m_indexada = true;
    QFont m_fuente;
    mutable QVector<int> m_visibleDe;
    mutable bool m_visibleDeSucio = true;

    int desplazamiento() const { return m_indexada ? 1 : 0; }
    // The value of a full cell (null for the index column and cells never written).
    const QVariant* valorCompleto(int fila, int col) const;
    // The row's values copied from its record, before the row is written to.
    void valoresPropios(FilaCompleta& f) const;
    // Takes the result the full grid reads its rows from (the caller's copy is let go by the
    // grid, not closed: closing it would close this one).
    void tomarResultado(const Recordset& rs);
    void ponerCompleto(int fila, int col, const QString& texto);
    void cambiado(int filaVisible, int col);
    void filaCambiada(int filaVisible);
    void completaCambiada(int fila, int col);
    void mostrarTodo();
    void materializarVisible();
};

// Width in twips of a value as a grid writes it, measured without building its text when it is a
// text or a number.
double AnchoValor(const MedidorTexto& medidor, const QVariant& v);
