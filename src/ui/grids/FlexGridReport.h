#pragma once
#include "data/clsConnAdmin.h"
#include "ui/grids/ErrorGrilla.h"
#include "ui/grids/ModeloGrillaReporte.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;
class QToolButton;
class TextValidador;
class clsMW;
class MedidorTexto;

// A column given by its number or by its title. A text that reads as a number is that number.
class ColumnaGrilla {
public:
    ColumnaGrilla(int n) : m_numero(n), m_esNumero(true) {}
    ColumnaGrilla(const QString& texto);
    ColumnaGrilla(const char* texto) : ColumnaGrilla(QString::fromUtf8(texto)) {}
    bool EsNumero() const { return m_esNumero; }
    int Numero() const { return m_numero; }
    const QString& Titulo() const { return m_titulo; }
private:
    int m_numero = -1;
    bool m_esNumero = false;
    QString m_titulo;
};

// The report grid: the result of a query as a read-only table with a title row, a search band that
// narrows the rows by the words typed, title double clicks that sort, in-cell editing through a
// floating box or list, colours, row deletion, copy to the clipboard and export to a spreadsheet.
//
// Grid numbering: row 0 is the title row and data rows start at 1; grid column 0 is the hidden index
// column holding the number of the row in the full copy, so the members that take "host columns"
// (TextMatrix, valor, ValorS…, Col, Cols, the setter of ColWidth, UbicarTextBox,
// UbicarComboboxTabla) read column n as grid column n + 1. Every member that takes a column also
// takes its title.
//
// Whatever the person does to a visible row (edit, colour, delete) reaches the record that row
// shows in the full copy, after a filter, a sort or a deletion alike.
class FlexGridReport : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Filtro READ Filtro WRITE setFiltro)
public:
    enum Grilla { Consulta, Auxiliar };   // the visible grid and the full copy

    explicit FlexGridReport(QWidget* padre = nullptr);
    ~FlexGridReport() override;

    // Kind of input the in-cell box accepts (the validated box's types).
    void setTipoTextPivote(int tipo);
    bool Filtro() const { return m_filtro; }
    void setFiltro(bool f);
    QString Text() const;
    void setText(const QString& t);

    int ProgressBarMinValue() const;
    void setProgressBarMinValue(int v);
    int ProgressBarMaxValue() const;
    void setProgressBarMaxValue(int v);
    int ProgressBarValue() const;
    void setProgressBarValue(int v);   // negative stores 0
    bool ProgressBarVisible() const;   // true while the value is not 0
    void setProgressBarVisible(bool v);

    void setBackColor(const QColor& c);
    // Columns that stay in place while the grid scrolls sideways (only with more than 2 rows).
    void setFixedCols(int n);
    int FixedCols() const { return m_colsFijas; }

    // ---- cells (host columns)
    QString TextMatrix(int fila, const ColumnaGrilla& col) const;
    // Writes the visible cell and the full row it shows; a text is aligned left.
    void setTextMatrix(int fila, const ColumnaGrilla& col, const QString& valor);
    QString valor(int fila, const ColumnaGrilla& col) const;
    void ValorSConsulta(int fila, const ColumnaGrilla& col, const QVariant& valor);
    void ValorSAuxiliar(int fila, const ColumnaGrilla& col, const QVariant& valor);
    void ValorS(int fila, const ColumnaGrilla& col, const QVariant& valor);
    QString ValorAuxiliar(int fila, const ColumnaGrilla& col) const;

    int ContadorFilas() const;
    int ContadorColumnas() const;
    int MouseRow() const { return m_filaRaton; }
    int MouseCol() const { return m_colRaton; }
    void setSort(int codigo);
    int row() const { return m_fila; }
    void setRow(int fila);
    int rows() const;
    void setRows(int n);
    int RowsAux() const;
    void setRowHeightMin(int twips);
    int RowHeight(int fila) const;
    void setRowHeight(int fila, int twips);
    QString Col() const;
    void setCol(const ColumnaGrilla& col);
    int Cols() const;
    void setCols(int n);
    void MergeRow(int fila, bool estado);
    double FontSize() const;
    void setFontSize(double puntos);
    void setCellFontSize(double puntos);
    bool CellFontBold() const;
    void setCellFontBold(bool negrita);
    void setCellForeColor(const QColor& c);
    void setCellAlignment(int codigo);
    // Texts of the row last clicked: one element per grid column, the index column left out and
    // the last element empty.
    QStringList ListArray() const { return m_valoresFila; }
    // Setter: host column by number (absolute width), or by title; getter: grid column.
    void setColWidth(const ColumnaGrilla& col, int twips);
    int ColWidth(const ColumnaGrilla& col) const;
    void setCellBackColor(const QColor& c);
    QColor CellBackColor() const;
    int Width() const;
    void setRedraw(bool r);
    void ComboAddItem(const QString& item);
    void ComboClear();

    // ---- loading
    void CargarTablaSql(const QString& sql, const Parametros& parametros);
    // Loads the recordset and lets the caller's copy go (it reads closed after); the grid reads
    // its rows from the result from then on. An empty one is left open and untouched.
    void CargarTabla(Recordset& rs);
    void CargarTablaAuxiliar(Recordset& rs);
    void Limpiar();
    void AddItem(const QString& filaTabulada);
    void FormatoTabla();
    void tablasVisibles(bool v);
    void Refresh() {}

    // ---- filter, editors, colours, deletion, export
    // Keeps the rows whose cell in the column (grid column number or title) holds the words of
    // clave in that order, whatever the case; "?", "#" and "[…]" act as wildcards.
    void Filtrar(const QString& clave, const QString& columna);
    void UbicarTextBox(const QString& columna = {});
    void UbicarComboboxTabla(const QString& columna = {});
    void PintarFila(int fila, const QColor& color);
    // Paints row `fila` from column desdeFila to `columna` and column `columna` from row
    // desdeColumna to `fila`; -1 stands for the last row or column and is written back.
    void ColorearFilaColumna(Grilla tabla, const QColor& color, int& fila, int& columna, int desdeFila, int desdeColumna);
    // `fila` is a row of the full copy; the row showing it follows.
    void ColorearCelda(const QColor& color, int fila, const ColumnaGrilla& col);
    void EliminaColumna(const ColumnaGrilla& col);
    // Deletes the current row (the argument is not used).
    void EliminarFila(int fila = 0);
    // Exports the visible grid to a spreadsheet (the temporary folder when url is empty; the
    // path used is written back) and opens it.
    void ExportarExcel(QString& url);
    void ExportarExcel();
    void CopiarPortapapeles();
    void Titulo1(int fila);
    void Titulo2(int fila);
    QProgressBar* ProgressBar() const;
    void setProgressBar(QProgressBar* barra);

    // Title of the exported report; hosts write it.
    QString NombreArchivo;
    // The export with the establishment's identity on top and the titles in row 5 (headed
    // "Auxiliar " and the title), instead of the formatted table.
    bool ExportarConIdentidad = false;

    // The clipboard text of the visible grid.
    static QString TextoPortapapeles(const ModeloGrillaReporte& m);

    // Parts, for hosts and tests.
    QTableView* TablaConsulta() const { return m_tabla; }
    ModeloGrillaReporte* Modelo() const { return m_modelo; }
    QLineEdit* TextBuscar() const { return m_textBuscar; }
    QLabel* LabelFiltro() const { return m_labelFiltro; }
    TextValidador* TextPivote() const { return m_pivote; }
    QComboBox* Combo() const { return m_combo; }
    QToolButton* BotonExcel() const { return m_cmdExcel; }
    QToolButton* BotonImprimir() const { return m_cmdPrint; }
    QToolButton* BotonCopiar() const { return m_cmdCopy; }
    int FilaEdicion() const { return m_filaEdicion; }
    int ColEdicion() const { return m_colEdicion; }

signals:
    void SelectRow();
    void DblClk();
    void Scroll();
    void SolicitudExportar(QString& titulo);
    void SolicitudImprimir();
    void TextPivoteKeyPress(int& KeyAscii);
    void ComboKeyPress(int& KeyAscii);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The printer key shows only once a host prints the grid: a key that does nothing is none.
    void connectNotify(const QMetaMethod& senal) override;

private:
    ModeloGrillaReporte* m_modelo;
    QTableView* m_tabla;
    QTableView* m_fijas = nullptr;   // the frozen columns
    QFrame* m_header;
    QLineEdit* m_textBuscar;
    QLabel* m_labelFiltro;
    QToolButton* m_imgLupa;
    QFrame* m_status;
    QToolButton* m_cmdExcel;
    QToolButton* m_cmdPrint;
    QToolButton* m_cmdCopy;
    QProgressBar* m_barra;
    QPointer<QProgressBar> m_barraExterna;
    TextValidador* m_pivote;
    QComboBox* m_combo;
    clsMW* m_rueda;

    bool m_filtro = false;
    int m_tipoPivote = 0;
    int m_fila = 0;            // current row of the visible grid (0: the title row)
    int m_col = 0;             // current column of both grids
    int m_filaEdicion = 0;
    int m_colEdicion = 0;
    int m_direccionOrden = 0;  // 0 not sorted yet, 1 ascending, 2 descending
    int m_colsFijas = 0;
    int m_filaRaton = 0;
    int m_colRaton = 0;
    QString m_tituloFiltro;
    QStringList m_valoresFila;
    bool m_cargando = false;

    void AjustarControles();
    void EstiloGrilla();
    void aplicarAnchos();
    int anchoMinimoTitulo(int col) const;
    void ajustarAltoTitulos();
    void aplicarAlturas();
    void aplicarCombinaciones();
    void actualizarFijas();
    void LlenarGrilla(const Recordset& rs);
    int columnaHost(const ColumnaGrilla& col) const;
    int columnaGrilla(const ColumnaGrilla& col) const;
    int IndiceColumna(QString titulo, Grilla g) const;
    QStringList titulos(Grilla g) const;
    void exigirFila(int fila) const;
    void exigirCelda(int fila, int col) const;
    void UbicarEditor(QWidget* editor, int fila, int columna);
    int elegirColumnaEdicion(const QString& columna) const;
    void alPulsar(const QModelIndex& i);
    void alPulsarTitulo(int col);
    void alDobleTitulo(int col);
    void alTeclaPivote(int& tecla);
    void sincronizarVista();
    void escribirConAlineacion(int fila, int col, const QString& valor);
    void titulo(int fila, double tamano);
};
