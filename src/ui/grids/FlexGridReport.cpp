/*
 * A report grid widget: a QTableView over a ModeloGrillaReporte, with a search band above and a
 * status bar below holding the Excel, print and copy buttons and a progress bar. It also has an
 * overlay view for frozen columns and a floating text box and combo used as cell editors. The
 * model keeps a visible table, which Filtrar narrows, and a full one. Row 0 of the visible table
 * is the title row, so visible row r is view row r-1. Host column n is grid column n+1. m_fila and
 * m_col are the current cell that most accessors use; m_filaEdicion and m_colEdicion are the cell
 * the editors write back to.
 */
#include "ui/grids/FlexGridReport.h"
#include "data/Dinero.h"
#include "export/CarpetaExportacion.h"
#include "data/Interlocutor.h"
#include "data/RstADO.h"
#include "data/Runtime.h"
#include "export/modExcel.h"
#include "data/Utilidades.h"
#include "data/UtilidadesTablas.h"
#include "ui/grids/AdaptadoresExportacion.h"
#include "ui/grids/Dibujos.h"
#include "ui/grids/MedidorTexto.h"
#include "ui/touch/Tactil.h"
#include "ui/grids/Teclas.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/clsMW.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QStyle>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTime>
#include <QToolButton>

namespace {

// AjustarControles raises this band to at least a finger's height plus 8 px.
constexpr int AltoBandaBusqueda = 600;   // twips
// The toolbar's buttons are pressed with a finger: never smaller than a finger's height.
int LadoBotonPx() { return std::max(Tactil::AltoDedo, Twips::aPx(495)); }
// The status bar leaves at least 2 px above and below a button.
int AltoBarraEstadoPx() { return std::max(LadoBotonPx() + 4, Twips::aPx(555)); }

// Cells marked "(v)" show the tick, centred; the mark itself lies two lines below, out of sight.
class DelegadoGrilla : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override
    {
        // The default painting runs first, so the tick is drawn over the cell's background and
        // text.
        QStyledItemDelegate::paint(p, opcion, i);
        if (!i.data(ModeloGrillaReporte::RolTick).toBool())
            return;
        // The tick is the cell height less 4 px, capped at 300 twips. A row 30 px tall gives 26 px
        // unless the cap converts to fewer pixels, and a row of 4 px or less gets no tick.
        const int lado = std::min(opcion.rect.height() - 4, Twips::aPx(300));
        if (lado <= 0)
            return;
        const QRect r(opcion.rect.center().x() - lado / 2, opcion.rect.center().y() - lado / 2, lado, lado);
        p->drawPixmap(r, DibujosGrillas::Tick(lado));
    }
};

// The load moves the bar every hundred records: it paints a plain band, cheap enough to be
// repainted that often.
class BarraLigera : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
protected:
    // Paints no text: it fills Base, draws a Highlight band for the filled share and then a Mid
    // frame.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, palette().color(QPalette::Base));
        const int rango = maximum() - minimum();
        if (rango > 0 && value() > minimum()) {
            // The product is taken in 64 bits so wide bars with large ranges cannot overflow.
            // Width 200 over the range 0 to 1000 at value 250 gives a band of 50 px.
            const int ancho = int(qint64(r.width()) * (value() - minimum()) / rango);
            p.fillRect(QRect(r.left(), r.top(), ancho, r.height()), palette().color(QPalette::Highlight));
        }
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
    }
};

// A value for the bar that paints with the next turn of the message loop. QProgressBar repaints
// at once on nearly every new value of a bar that paints itself, and a load of 100.000 records
// sets a thousand values: painted one by one, they cost nearly as much as the grid's own work.
void AvanzarBarra(QProgressBar* barra, int valor)
{
    if (!barra->updatesEnabled()) {   // a window that paints nothing now: nothing to spare
        barra->setValue(valor);
        return;
    }
    // With updates off, setValue cannot trigger the immediate repaint.
    barra->setUpdatesEnabled(false);
    barra->setValue(valor);
    barra->setUpdatesEnabled(true);   // schedules one paint
}

} // namespace

ColumnaGrilla::ColumnaGrilla(const QString& texto) : m_titulo(texto)
{
    // A text that reads as a number becomes a column number, rounded by Dinero::RedondearCifra;
    // any other text is kept as a title to look up.
    if (const auto n = NumeroDeTexto(texto)) {
        m_esNumero = true;
        m_numero = int(Dinero::RedondearCifra(*n));
    }
}

// ==================================================================================== creation

FlexGridReport::FlexGridReport(QWidget* padre)
    : QWidget(padre),
      m_modelo(new ModeloGrillaReporte(this)),
      m_tabla(new QTableView(this)),
      m_header(new QFrame(this)),
      m_textBuscar(new QLineEdit(m_header)),
      m_labelFiltro(new QLabel(QStringLiteral("Filtro de Busqueda"), m_header)),
      m_imgLupa(new QToolButton(m_header)),
      m_status(new QFrame(this)),
      m_cmdExcel(new QToolButton(m_status)),
      m_cmdPrint(new QToolButton(m_status)),
      m_cmdCopy(new QToolButton(m_status)),
      m_barra(new BarraLigera(m_status)),
      m_pivote(new TextValidador(this)),
      m_combo(new QComboBox(this)),
      m_rueda(new clsMW(this))
{
    // The model gets the reading font first, because the view and its header copy their fonts from
    // the model.
    m_modelo->setFuente(FuenteGrilla(PuntosLecturaGrilla));
    m_tabla->setModel(m_modelo);
    m_tabla->setItemDelegate(new DelegadoGrilla(m_tabla));
    m_tabla->verticalHeader()->hide();
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->setWordWrap(true);
    m_tabla->setFont(m_modelo->Fuente());
    m_tabla->horizontalHeader()->setFont(m_modelo->Fuente());
    m_tabla->horizontalHeader()->setHighlightSections(false);
    m_tabla->horizontalHeader()->setSectionsClickable(true);
    m_tabla->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Rows start one line of the grid font tall plus 8 px.
    m_tabla->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_modelo->Fuente()).height() + 8);
    // Dragged by a finger, rows a fingertip tall.
    Tactil::ListaTactil(m_tabla);
    // The viewport filter tracks the mouse cell and turns a click on a grid holding only titles
    // into a new row.
    m_tabla->viewport()->installEventFilter(this);
    m_tabla->viewport()->setMouseTracking(true);

    // A prompt, not a text: the magnifier touched on an untouched box must not look for "Buscar".
    m_textBuscar->setPlaceholderText(QStringLiteral("Buscar"));
    m_textBuscar->installEventFilter(this);
    m_imgLupa->setIcon(QIcon(Dibujos::Accion(4, 64)));
    m_imgLupa->setAutoRaise(true);
    m_imgLupa->setToolTip(QStringLiteral("Buscar"));

    m_cmdExcel->setIcon(QIcon(Dibujos::Accion(7, 64)));
    m_cmdExcel->setToolTip(QStringLiteral("Enviar a Excel"));
    m_cmdPrint->setIcon(QIcon(Dibujos::Accion(5, 64)));
    m_cmdPrint->setToolTip(QStringLiteral("Imprimir"));
    m_cmdCopy->setIcon(QIcon(DibujosGrillas::Copiar(64)));
    m_cmdCopy->setToolTip(QStringLiteral("Copiar"));
    // The three buttons are fixed squares of LadoBotonPx, each with its icon 6 px smaller so the
    // edge stays visible.
    for (QToolButton* b : {m_cmdExcel, m_cmdPrint, m_cmdCopy}) {
        b->setAutoRaise(true);
        b->setFixedSize(LadoBotonPx(), LadoBotonPx());
        b->setIconSize(b->size() - QSize(6, 6));
    }
    m_barra->hide();
    m_barra->setTextVisible(false);
    // BarraLigera fills its whole rectangle, so Qt need not clear the area behind it before each
    // paint.
    m_barra->setAttribute(Qt::WA_OpaquePaintEvent);

    // The text editor and the combo float over the grid and stay hidden until UbicarTextBox or
    // UbicarComboboxTabla places them.
    m_pivote->hide();
    m_combo->setEditable(true);
    m_combo->hide();
    // Keys typed in the combo go through eventFilter, which writes the cell on Enter and lets
    // ComboKeyPress replace the key.
    m_combo->lineEdit()->installEventFilter(this);

    connect(m_tabla, &QTableView::clicked, this, &FlexGridReport::alPulsar);
    connect(m_tabla, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            emit DblClk();
    });
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGridReport::alPulsarTitulo);
    connect(m_tabla->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &FlexGridReport::alDobleTitulo);
    connect(m_tabla->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            // The view's row 0 is visible row 1, because the model's row 0 is the title row.
            m_fila = i.row() + 1;
            m_col = i.column();
        }
    });
    // A floating editor is placed over a cell's screen position, so any scroll hides it before the
    // cell moves away.
    auto alDesplazar = [this] {
        m_pivote->hide();
        emit Scroll();
    };
    connect(m_tabla->verticalScrollBar(), &QScrollBar::valueChanged, this, alDesplazar);
    connect(m_tabla->horizontalScrollBar(), &QScrollBar::valueChanged, this, alDesplazar);
    // The magnifier filters only after a column header has been clicked, because that click sets
    // m_tituloFiltro.
    connect(m_imgLupa, &QToolButton::clicked, this, [this] {
        if (!m_tituloFiltro.isEmpty())
            Filtrar(m_textBuscar->text(), m_tituloFiltro);
    });
    connect(m_cmdCopy, &QToolButton::clicked, this, &FlexGridReport::CopiarPortapapeles);
    connect(m_cmdPrint, &QToolButton::clicked, this, &FlexGridReport::SolicitudImprimir);
    // The print button starts hidden; connectNotify shows it once something connects to
    // SolicitudImprimir.
    m_cmdPrint->setVisible(false);
    connect(m_cmdExcel, &QToolButton::clicked, this, [this] { ExportarExcel(); });
    connect(m_pivote, &TextValidador::KeyPress, this, &FlexGridReport::alTeclaPivote);
    connect(m_modelo, &ModeloGrillaReporte::columnasCambiadas, this, &FlexGridReport::aplicarAnchos);
    connect(m_modelo, &ModeloGrillaReporte::alturasCambiadas, this, &FlexGridReport::aplicarAlturas);
    // After a reset, column widths, row heights and merged spans are applied to the view again
    // from the values the model stores.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        aplicarAnchos();
        aplicarAlturas();
        aplicarCombinaciones();
    });

    m_rueda->InitMouseWheel(m_tabla);
    // The initial size is given in twips, like the other sizes of the grid.
    resize(Twips::aPx(6000, 3600));
    AjustarControles();
}

FlexGridReport::~FlexGridReport() = default;

// Qt calls this for each new connection. Connecting to SolicitudImprimir is what makes the print
// button appear.
void FlexGridReport::connectNotify(const QMetaMethod& senal)
{
    if (senal == QMetaMethod::fromSignal(&FlexGridReport::SolicitudImprimir))
        m_cmdPrint->setVisible(true);
    QWidget::connectNotify(senal);
}

// ==================================================================================== layout

void FlexGridReport::AjustarControles()
{
    // Lays out the children by hand on each resize: the status bar at the bottom, the search band
    // at the top when filtering is on, and the table in between.
    const int ancho = width(), alto = height();
    const int altoStatus = AltoBarraEstadoPx();
    m_status->setGeometry(0, alto - altoStatus, ancho, altoStatus);
    const int boton = LadoBotonPx();
    // Centres the buttons vertically in the status bar: a bar of 60 px with buttons of 52 px
    // leaves 4 px above each.
    const int margen = (altoStatus - boton) / 2;
    m_cmdExcel->move(0, margen);
    m_cmdPrint->move(boton, margen);
    m_cmdCopy->move(2 * boton, margen);
    const int izq = 3 * boton;   // the progress bar never covers "Copiar"
    m_barra->setGeometry(izq, margen, std::max(0, ancho - izq), boton);
    m_barra->setValue(m_barra->maximum() / 2);

    // The search band holds a box and a magnifier a fingertip can hit.
    const int altoHeader = m_filtro ? std::max(Twips::aPx(AltoBandaBusqueda), Tactil::AltoDedo + 8) : 0;
    m_header->setGeometry(0, 0, ancho, altoHeader);
    m_header->setVisible(m_filtro);
    if (m_filtro) {
        const int lupa = std::max(Twips::aPx(480), Tactil::AltoDedo);
        const int caja = Twips::aPx(2800);
        const int etiqueta = Twips::aPx(2600);
        // The box is the band height less 8 px, capped at 400 twips, but never shorter than a
        // finger.
        const int altoCaja = std::max(std::min(altoHeader - 8, Twips::aPx(400)), Tactil::AltoDedo);
        const int y = (altoHeader - altoCaja) / 2;
        // Laid out from the right edge: the magnifier first, the box 100 twips to its left, then
        // the label 300 twips to the left of the box.
        m_imgLupa->setGeometry(ancho - lupa, (altoHeader - lupa) / 2, lupa, lupa);
        m_imgLupa->setIconSize(QSize(lupa - 6, lupa - 6));
        m_textBuscar->setGeometry(ancho - caja - lupa - Twips::aPx(100), y, caja, altoCaja);
        m_labelFiltro->setGeometry(ancho - etiqueta - lupa - caja - Twips::aPx(300), y, etiqueta, altoCaja);
        m_labelFiltro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // a control too small for its bands only loses the grid's height
    m_tabla->setGeometry(0, altoHeader, ancho, std::max(0, alto - altoStatus - altoHeader));
    // The frozen-column overlay is positioned from the table's geometry, so it must follow every
    // relayout.
    if (m_fijas)
        actualizarFijas();
}

void FlexGridReport::resizeEvent(QResizeEvent*)
{
    AjustarControles();
}

void FlexGridReport::setFiltro(bool f)
{
    m_filtro = f;
    // A relayout is needed because the band's height and visibility depend on m_filtro.
    AjustarControles();
}

// ==================================================================================== columns

QStringList FlexGridReport::titulos(Grilla g) const
{
    // Reads row 0 of the chosen table, column 0 included, so the position of a title in the list
    // is its grid column.
    QStringList t;
    if (g == Consulta)
        for (int c = 0; c < m_modelo->ColsVisibles(); ++c)
            t << m_modelo->TextoVisible(0, c);
    else
        for (int c = 0; c < m_modelo->ColsCompletas(); ++c)
            t << m_modelo->TextoCompleto(0, c);
    return t;
}

int FlexGridReport::IndiceColumna(QString titulo, Grilla g) const
{
    return ColumnaPorTitulo(titulo, titulos(g));
}

// Grid column of a host column (number n is grid column n + 1); -1 when a title matches nothing.
int FlexGridReport::columnaHost(const ColumnaGrilla& col) const
{
    // Example: number 2 gives grid column 3, while a title is looked up among the visible titles
    // and gives that column as it stands.
    return col.EsNumero() ? col.Numero() + 1 : IndiceColumna(col.Titulo(), Consulta);
}

// Grid column as it stands (number n is grid column n).
int FlexGridReport::columnaGrilla(const ColumnaGrilla& col) const
{
    return col.EsNumero() ? col.Numero() : IndiceColumna(col.Titulo(), Consulta);
}

void FlexGridReport::exigirFila(int fila) const
{
    // The title row 0 is a valid row here; any other out-of-range row raises ErrorGrilla with the
    // row and the row count.
    if (fila < 0 || fila >= m_modelo->FilasVisibles())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1 de %2").arg(fila).arg(m_modelo->FilasVisibles()));
}

void FlexGridReport::exigirCelda(int fila, int col) const
{
    exigirFila(fila);
    if (col < 0 || col >= m_modelo->ColsVisibles())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: columna %1 de %2").arg(col).arg(m_modelo->ColsVisibles()));
}

// ==================================================================================== cells

QString FlexGridReport::TextMatrix(int fila, const ColumnaGrilla& col) const
{
    // A title that matches nothing (-1) or only column 0 returns an empty text instead of raising;
    // a number outside the grid still raises.
    const int c = columnaHost(col);
    if (!col.EsNumero() && c <= 0)
        return {};
    exigirCelda(fila, c);
    return m_modelo->TextoVisible(fila, c);
}

void FlexGridReport::escribirConAlineacion(int fila, int c, const QString& valor)
{
    // Text that is not numeric is given alignment code 1 and becomes the current cell; numeric
    // text keeps its style and leaves m_fila and m_col unchanged.
    m_modelo->Escribir(fila, c, valor);
    if (!EsNumerico(valor)) {
        EstiloCelda e;
        e.alineacion = 1;
        m_modelo->EstilizarVisible(fila, c, e);
        m_fila = fila;
        m_col = c;
    }
}

void FlexGridReport::setTextMatrix(int fila, const ColumnaGrilla& col, const QString& valor)
{
    // Unlike TextMatrix, a row or column outside the grid is ignored silently instead of raising.
    if (fila < 0 || fila >= m_modelo->FilasVisibles())
        return;
    const int c = columnaHost(col);
    if (c < 0 || c >= m_modelo->ColsVisibles())
        return;
    escribirConAlineacion(fila, c, valor);
}

QString FlexGridReport::valor(int fila, const ColumnaGrilla& col) const
{
    // A title that matches nothing gives -1 here, which exigirCelda rejects with ErrorGrilla.
    const int c = columnaHost(col);
    exigirCelda(fila, c);
    return m_modelo->TextoVisible(fila, c);
}

void FlexGridReport::ValorSConsulta(int fila, const ColumnaGrilla& col, const QVariant& v)
{
    // Writes only the visible table; the record in the full table keeps its old text.
    const int c = columnaHost(col);
    exigirCelda(fila, c);
    m_modelo->EscribirVisible(fila, c, ModeloGrillaReporte::TextoDeValor(v));
}

void FlexGridReport::ValorSAuxiliar(int fila, const ColumnaGrilla& col, const QVariant& v)
{
    const int c = columnaHost(col);
    // Rows are counted in the full table, so filtering does not change which record is written.
    if (fila < 0 || fila >= m_modelo->FilasCompletas() || c < 0 || c >= m_modelo->ColsCompletas())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1, columna %2").arg(fila).arg(c));
    m_modelo->EscribirCompleto(fila, c, ModeloGrillaReporte::TextoDeValor(v));
}

void FlexGridReport::ValorS(int fila, const ColumnaGrilla& col, const QVariant& v)
{
    // the visible cell and the record it shows (not the full row of the same number)
    const int c = columnaHost(col);
    exigirCelda(fila, c);
    m_modelo->Escribir(fila, c, ModeloGrillaReporte::TextoDeValor(v));
}

QString FlexGridReport::ValorAuxiliar(int fila, const ColumnaGrilla& col) const
{
    // Titles are looked up among the full table's titles, which can differ from the visible ones.
    const int c = col.EsNumero() ? col.Numero() + 1 : IndiceColumna(col.Titulo(), Auxiliar);
    if (fila < 0 || fila >= m_modelo->FilasCompletas() || c < 0 || c >= m_modelo->ColsCompletas())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1, columna %2").arg(fila).arg(c));
    return m_modelo->TextoCompleto(fila, c);
}

int FlexGridReport::ContadorFilas() const { return m_modelo->FilasVisibles(); }
int FlexGridReport::ContadorColumnas() const { return m_modelo->ColsVisibles(); }
int FlexGridReport::rows() const { return m_modelo->FilasVisibles(); }
int FlexGridReport::RowsAux() const { return m_modelo->FilasCompletas(); }
// Column 0 is not counted, so this is the number of host columns.
int FlexGridReport::Cols() const { return m_modelo->ColsVisibles() - 1; }

void FlexGridReport::setRows(int n)
{
    // At least one row is kept, so the title row survives setRows(0); the current row is clamped
    // to the new count.
    m_modelo->setFilas(std::max(1, n));
    if (m_fila >= rows())
        m_fila = rows() - 1;
}

void FlexGridReport::setCols(int n)
{
    // n host columns plus the grid's column 0, which is given width 0 so aplicarAnchos hides it.
    m_modelo->setCols(std::max(0, n) + 1);
    m_modelo->setAnchoVisible(0, 0);
    if (m_col >= m_modelo->ColsVisibles())
        m_col = m_modelo->ColsVisibles() - 1;
}

QString FlexGridReport::Text() const
{
    // Reads the current cell of the visible table; rows here are model rows, so row 0 is the
    // titles.
    return m_modelo->TextoVisible(m_fila, m_col);
}

void FlexGridReport::setText(const QString& t)
{
    m_modelo->EscribirVisible(m_fila, m_col, t);
}

void FlexGridReport::sincronizarVista()
{
    // Only data rows move the view's selection, because the title row has no view row: visible row
    // 3 selects view row 2.
    if (m_fila >= 1 && m_fila < rows() && m_col >= 0 && m_col < m_modelo->ColsVisibles())
        m_tabla->setCurrentIndex(m_modelo->index(m_fila - 1, m_col));
}

void FlexGridReport::setRow(int fila)
{
    // Moves both the current row and the row the editors write to, so a later UbicarTextBox opens
    // on this row.
    exigirFila(fila);
    m_fila = fila;
    m_filaEdicion = fila;
    sincronizarVista();
}

QString FlexGridReport::Col() const
{
    // Returns host numbering: grid column 4 is reported as "3".
    return QString::number(m_col - 1);
}

void FlexGridReport::setCol(const ColumnaGrilla& col)
{
    const int c = columnaHost(col);
    // Checked against row 0, so only the column's range matters here.
    exigirCelda(0, c);
    m_col = c;
    sincronizarVista();
}

void FlexGridReport::setSort(int codigo)
{
    // Sorts on the current column, passing it and the code as both the first and the second key.
    m_modelo->Ordenar(m_col, codigo, m_col, codigo);
}

// ==================================================================================== looks

void FlexGridReport::setBackColor(const QColor& c)
{
    // The background goes through the view's palette Base role, so cells with their own background
    // keep it.
    QPalette p = m_tabla->palette();
    p.setColor(QPalette::Base, c);
    m_tabla->setPalette(p);
}

void FlexGridReport::setFixedCols(int n)
{
    // Ignored when n reaches the column count or when the grid holds no more than the title row
    // and one data row.
    if (n >= m_modelo->ColsVisibles() || rows() <= 2)
        return;
    m_colsFijas = std::max(0, n);
    actualizarFijas();
}

void FlexGridReport::actualizarFijas()
{
    // the first columns drawn again over the grid, scrolling only up and down with it
    int visibles = 0;
    // Counts only fixed columns the table shows; when none are shown the overlay is hidden instead
    // of drawn empty.
    for (int c = 0; c < m_colsFijas; ++c)
        if (!m_tabla->isColumnHidden(c))
            ++visibles;
    if (visibles == 0) {
        if (m_fijas)
            m_fijas->hide();
        return;
    }
    // Built once: it shares the model and the selection model with the table, so its data and
    // selected row always match the table; its scroll bars are off and its vertical position is
    // linked to the table both ways.
    if (!m_fijas) {
        m_fijas = new QTableView(this);
        m_fijas->setModel(m_modelo);
        m_fijas->setItemDelegate(new DelegadoGrilla(m_fijas));
        m_fijas->setFocusPolicy(Qt::NoFocus);
        m_fijas->verticalHeader()->hide();
        m_fijas->setSelectionModel(m_tabla->selectionModel());
        m_fijas->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_fijas->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_fijas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_fijas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_fijas->setStyleSheet(m_tabla->styleSheet());
        m_fijas->setFont(m_tabla->font());
        m_fijas->horizontalHeader()->setFont(m_tabla->horizontalHeader()->font());
        m_fijas->horizontalHeader()->setDefaultAlignment(m_tabla->horizontalHeader()->defaultAlignment());
        m_fijas->setFrameShape(QFrame::NoFrame);
        // The fixed columns move with the grid, and a finger dragging them moves the grid.
        Tactil::ListaTactil(m_fijas);
        connect(m_tabla->verticalScrollBar(), &QScrollBar::valueChanged, m_fijas->verticalScrollBar(), &QScrollBar::setValue);
        connect(m_fijas->verticalScrollBar(), &QScrollBar::valueChanged, m_tabla->verticalScrollBar(), &QScrollBar::setValue);
        connect(m_fijas, &QTableView::clicked, this, &FlexGridReport::alPulsar);
        connect(m_fijas, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
            if (i.isValid())
                emit DblClk();
        });
        m_fijas->viewport()->installEventFilter(this);
    }
    int ancho = 0;
    // The overlay shows only the fixed columns the table shows, each as wide as in the table;
    // ancho sums them into the overlay's width.
    for (int c = 0; c < m_modelo->ColsVisibles(); ++c) {
        const bool fija = c < m_colsFijas;
        m_fijas->setColumnHidden(c, !fija || m_tabla->isColumnHidden(c));
        if (fija && !m_tabla->isColumnHidden(c)) {
            m_fijas->setColumnWidth(c, m_tabla->columnWidth(c));
            ancho += m_tabla->columnWidth(c);
        }
    }
    m_fijas->verticalHeader()->setDefaultSectionSize(m_tabla->verticalHeader()->defaultSectionSize());
    // Row heights set one by one on the table are copied over; only rows that differ are touched.
    for (int r = 0; r < m_modelo->rowCount(); ++r)
        if (m_tabla->rowHeight(r) != m_fijas->rowHeight(r))
            m_fijas->setRowHeight(r, m_tabla->rowHeight(r));
    m_fijas->horizontalHeader()->setMinimumHeight(m_tabla->horizontalHeader()->height());
    const int marco = m_tabla->frameWidth();
    // Placed inside the table's frame over the left of the viewport, tall enough to cover the
    // header as well.
    m_fijas->setGeometry(m_tabla->x() + marco, m_tabla->y() + marco, ancho,
                         m_tabla->viewport()->height() + m_tabla->horizontalHeader()->height());
    m_fijas->verticalScrollBar()->setValue(m_tabla->verticalScrollBar()->value());
    m_fijas->show();
    m_fijas->raise();
    // The floating editors are raised above the overlay, so they stay usable over a frozen column.
    m_pivote->raise();
    m_combo->raise();
}

int FlexGridReport::RowHeight(int fila) const
{
    exigirFila(fila);
    // Answers in twips: row 0 is the header's height, and a hidden data row answers 0.
    if (fila > 0 && m_tabla->isRowHidden(fila - 1))
        return 0;
    const int px = fila == 0 ? m_tabla->horizontalHeader()->height() : m_tabla->rowHeight(fila - 1);
    return int(std::lround(Twips::aTwips(px)));
}

void FlexGridReport::setRowHeight(int fila, int twips)
{
    exigirFila(fila);
    // Only stored in the model: the view gets the height when the model emits alturasCambiadas and
    // aplicarAlturas runs.
    m_modelo->setAltoFila(fila, twips);
}

void FlexGridReport::setRowHeightMin(int twips)
{
    // The minimum never drops below a finger's height, and the default row height is raised to it
    // when smaller.
    const int px = std::max(Tactil::AltoDedo, Twips::aPx(twips));
    m_tabla->verticalHeader()->setMinimumSectionSize(px);
    if (m_tabla->verticalHeader()->defaultSectionSize() < px)
        m_tabla->verticalHeader()->setDefaultSectionSize(px);
}

void FlexGridReport::aplicarAlturas()
{
    for (const auto& [fila, twips] : m_modelo->Alturas().asKeyValueRange()) {
        // Negative heights and rows beyond the visible table are skipped.
        if (twips < 0 || fila >= m_modelo->FilasVisibles())
            continue;
        if (fila == 0) {
            // Row 0 sizes the header, which may need to grow further for wrapped titles.
            m_tabla->horizontalHeader()->setMinimumHeight(Twips::aPx(twips));
            ajustarAltoTitulos();
            continue;
        }
        // A height of 0 hides the row: the finger-sized minimum applies to the rows shown.
        m_tabla->setRowHidden(fila - 1, twips == 0);
        if (twips > 0)
            m_tabla->setRowHeight(fila - 1, std::max(m_tabla->verticalHeader()->minimumSectionSize(), Twips::aPx(twips)));
    }
}

int FlexGridReport::anchoMinimoTitulo(int col) const
{
    // Titles wrap between words: the longest word must fit, in the bold of the titles.
    const QString titulo = m_modelo->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    QFont f = m_tabla->horizontalHeader()->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    int ancho = 0;
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    for (const QString& palabra : titulo.split(blancos, Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(palabra));
    // Example: for the title "Precio unitario", the bold width of "unitario" plus 12 px; an empty
    // title gives 0.
    return ancho == 0 ? 0 : ancho + 12;
}

void FlexGridReport::aplicarAnchos()
{
    const int cols = m_modelo->ColsVisibles();
    for (int c = 0; c < cols; ++c) {
        const int t = m_modelo->AnchoVisible(c);
        // A width under a pixel is a column kept out of sight, not one as wide as its title.
        if (t == 0 || (t > 0 && Twips::aPx(t) == 0)) {
            m_tabla->setColumnHidden(c, true);
            continue;
        }
        m_tabla->setColumnHidden(c, false);
        // A negative width means none is stored, so the header's default applies; either way the
        // column is at least as wide as its longest title word.
        const int px = t < 0 ? m_tabla->horizontalHeader()->defaultSectionSize() : Twips::aPx(t);
        m_tabla->setColumnWidth(c, std::max(px, anchoMinimoTitulo(c)));
    }
    ajustarAltoTitulos();
    if (m_fijas)
        actualizarFijas();
}

void FlexGridReport::ajustarAltoTitulos()
{
    // A title that wraps needs the title row tall enough for all its lines.
    QHeaderView* h = m_tabla->horizontalHeader();
    QFont f = h->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // The text width is the column less both header margins and 8 px; the huge height keeps
    // boundingRect from cutting the wrapped lines.
    const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 8;
    int alto = 0;
    for (int c = 0; c < m_modelo->ColsVisibles(); ++c) {
        if (m_tabla->isColumnHidden(c))
            continue;
        const QString titulo = m_modelo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (titulo.isEmpty())
            continue;
        alto = std::max(alto, fm.boundingRect(QRect(0, 0, std::max(1, m_tabla->columnWidth(c) - margen), 1 << 20),
                                              Qt::AlignCenter | Qt::TextWordWrap, titulo).height() + 8);
    }
    // The header only grows here, never shrinks, so a height set by aplicarAlturas is kept.
    if (h->minimumHeight() < alto)
        h->setMinimumHeight(alto);
}

void FlexGridReport::MergeRow(int fila, bool estado)
{
    m_modelo->setCombinarFila(fila, estado);
    // Every span is rebuilt after each change, because a span depends on the row's texts and the
    // other rows' spans.
    aplicarCombinaciones();
}

void FlexGridReport::aplicarCombinaciones()
{
    // All spans are cleared first, so rows no longer merged lose their spans.
    m_tabla->clearSpans();
    for (const auto& [r, combinar] : m_modelo->Combinadas().asKeyValueRange()) {
        if (!combinar || r < 1 || r >= m_modelo->FilasVisibles())
            continue;
        // neighbouring cells of equal text become one
        int desde = 1;
        // Column 0 is never merged. Columns 1 to 5 reading A A B B B in a 6-column grid give a
        // span of 2 from column 1 and a span of 3 from column 3; c reaching the column count
        // closes the last run.
        for (int c = 2; c <= m_modelo->ColsVisibles(); ++c) {
            if (c < m_modelo->ColsVisibles() && m_modelo->TextoVisible(r, c) == m_modelo->TextoVisible(r, desde))
                continue;
            if (c - desde > 1)
                m_tabla->setSpan(r - 1, desde, 1, c - desde);
            desde = c;
        }
    }
}

double FlexGridReport::FontSize() const
{
    return m_modelo->Fuente().pointSizeF();
}

void FlexGridReport::setFontSize(double puntos)
{
    QFont f = m_modelo->Fuente();
    // A size of zero or less keeps the current size, but the font is still applied to the model,
    // view and header.
    if (puntos > 0)
        f.setPointSizeF(puntos);
    m_modelo->setFuente(f);
    m_tabla->setFont(f);
    m_tabla->horizontalHeader()->setFont(f);
}

void FlexGridReport::setCellFontSize(double puntos)
{
    // Like all the Cell methods, this styles the current cell m_fila, m_col.
    m_modelo->EstilizarVisible(m_fila, m_col, EstiloCelda{.tamano = puntos});
}

bool FlexGridReport::CellFontBold() const
{
    // When no bold is stored, the title row counts as bold and every other row as not bold.
    return m_modelo->EstiloVisible(m_fila, m_col).negrita.value_or(m_fila == 0);
}

void FlexGridReport::setCellFontBold(bool negrita)
{
    m_modelo->EstilizarVisible(m_fila, m_col, EstiloCelda{.negrita = negrita});
}

void FlexGridReport::setCellForeColor(const QColor& c)
{
    m_modelo->EstilizarVisible(m_fila, m_col, EstiloCelda{.frente = c});
}

void FlexGridReport::setCellAlignment(int codigo)
{
    m_modelo->EstilizarVisible(m_fila, m_col, EstiloCelda{.alineacion = codigo});
}

void FlexGridReport::setCellBackColor(const QColor& c)
{
    const EstiloCelda e{.fondo = c};
    m_modelo->EstilizarVisible(m_fila, m_col, e);
    // The record behind the row in the full table gets the same background, so the colour is still
    // there after a filter changes.
    m_modelo->EstilizarCompleto(m_modelo->Origen(m_fila), m_col, e);
}

QColor FlexGridReport::CellBackColor() const
{
    // An invalid QColor means the cell has no background of its own.
    return m_modelo->EstiloVisible(m_fila, m_col).fondo.value_or(QColor());
}

void FlexGridReport::setColWidth(const ColumnaGrilla& col, int twips)
{
    if (col.EsNumero()) {
        // A number is a host column: number 2 sets grid column 3, with a negative width taken as
        // positive in both tables.
        const int c = col.Numero() + 1;
        if (c < 0 || c >= m_modelo->ColsVisibles())
            return;
        m_modelo->setAnchoCompleto(c, std::abs(twips));
        m_modelo->setAnchoVisible(c, std::abs(twips));
        return;
    }
    // A title that is missing or names column 0 is ignored; the same title is then looked up
    // separately among the full table's titles.
    if (IndiceColumna(col.Titulo(), Consulta) <= 0)
        return;
    m_modelo->setAnchoVisible(IndiceColumna(col.Titulo(), Consulta), twips);
    const int enCompleta = IndiceColumna(col.Titulo(), Auxiliar);
    if (enCompleta >= 0)
        m_modelo->setAnchoCompleto(enCompleta, twips);
}

int FlexGridReport::ColWidth(const ColumnaGrilla& col) const
{
    // Unlike setColWidth, a number here is the grid column as it stands.
    const int c = columnaGrilla(col);
    exigirCelda(0, c);
    if (m_tabla->isColumnHidden(c))
        return 0;
    const int t = m_modelo->AnchoVisible(c);
    // Answers the stored twips, or the view's actual width converted to twips when none is stored.
    return t >= 0 ? t : int(std::lround(Twips::aTwips(m_tabla->columnWidth(c))));
}

int FlexGridReport::Width() const
{
    return int(std::lround(Twips::aTwips(width())));
}

void FlexGridReport::setRedraw(bool r)
{
    m_tabla->setUpdatesEnabled(r);
    // Re-enabling updates asks for one repaint of the cells drawn while updates were off.
    if (r)
        m_tabla->viewport()->update();
}

void FlexGridReport::ComboAddItem(const QString& item) { m_combo->addItem(item); }
void FlexGridReport::ComboClear() { m_combo->clear(); }

void FlexGridReport::tablasVisibles(bool v)
{
    m_tabla->setVisible(v);
}

// ==================================================================================== progress

int FlexGridReport::ProgressBarMinValue() const { return m_barra->minimum(); }
void FlexGridReport::setProgressBarMinValue(int v) { m_barra->setMinimum(v); }
int FlexGridReport::ProgressBarMaxValue() const { return m_barra->maximum(); }
void FlexGridReport::setProgressBarMaxValue(int v) { m_barra->setMaximum(v); }
// Negative values are clamped to 0, so the bar never goes below zero through these.
int FlexGridReport::ProgressBarValue() const { return std::max(0, m_barra->value()); }
void FlexGridReport::setProgressBarValue(int v) { m_barra->setValue(std::max(0, v)); }
// Visibility is answered from the bar's value, not from whether it is shown.
bool FlexGridReport::ProgressBarVisible() const { return m_barra->value() > 0; }
void FlexGridReport::setProgressBarVisible(bool v) { m_barra->setVisible(v); }
QProgressBar* FlexGridReport::ProgressBar() const { return m_barra; }
void FlexGridReport::setProgressBar(QProgressBar* barra) { m_barraExterna = barra; }

// ==================================================================================== loading

void FlexGridReport::Limpiar()
{
    m_modelo->Vaciar();
    // The current row returns to the title row and the row snapshot taken by alPulsar is dropped.
    m_fila = 0;
    m_valoresFila.clear();
}

void FlexGridReport::LlenarGrilla(const Recordset& rs)
{
    // m_cargando stops a click from adding a row while processEvents lets paint events through
    // mid-load.
    m_cargando = true;
    m_barra->setMinimum(0);
    // The range is at least 1, so an empty result cannot produce a zero-width range.
    m_barra->setMaximum(std::max(1, rs.RecordCount()));
    m_barra->setValue(0);
    m_barra->show();
    QElapsedTimer reloj;
    reloj.start();
    const MedidorTexto medidor(m_modelo->Fuente());
    m_modelo->Cargar(rs, medidor, [&](int valor, int maximo) {
        AvanzarBarra(m_barra, std::min(valor, maximo));
        // the screen repaints now and then; clicks and keys wait for the end of the load
        if (reloj.elapsed() >= 40) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            reloj.restart();
        }
    });
    m_barra->hide();
    m_cargando = false;
    // The grid is styled again after each load, for the new column titles.
    EstiloGrilla();
}

void FlexGridReport::CargarTabla(Recordset& rs)
{
    // Drawing stays off through the clear and the load. On any exception the bar, the loading flag
    // and drawing are restored before rethrowing, so the grid is not left frozen.
    setRedraw(false);
    Limpiar();
    try {
        if (!RsVacio(rs)) {
            LlenarGrilla(rs);
            // The grid reads its rows from the result from now on: the caller's copy is let go,
            // not closed (closing it would close the grid's).
            rs = Recordset();
        }
    } catch (...) {
        m_barra->hide();
        m_cargando = false;
        setRedraw(true);
        throw;
    }
    setRedraw(true);
}

void FlexGridReport::CargarTablaSql(const QString& sql, const Parametros& parametros)
{
    // Without a connection, ErrorBD -4 is raised before the grid is touched.
    if (!ConnAdmin)
        throw ErrorBD(-4, QStringLiteral("No hay conexión con la base de datos"));
    setRedraw(false);
    try {
        Recordset rs;
        ConnAdmin->QueryProgres(sql, rs, parametros);
        // The grid is cleared only after the query returns, so a failing query leaves the previous
        // content on screen.
        Limpiar();
        if (!RsVacio(rs))
            LlenarGrilla(rs);
    } catch (...) {
        m_barra->hide();
        setRedraw(true);
        throw;
    }
    setRedraw(true);
}

void FlexGridReport::CargarTablaAuxiliar(Recordset& rs)
{
    const MedidorTexto medidor(m_modelo->Fuente());
    // Fills only the full table; the visible table and the view keep what they show.
    m_modelo->CargarCompletaPlana(rs, medidor);
    rs = Recordset();   // let go, not closed: the full grid reads it
}

void FlexGridReport::AddItem(const QString& filaTabulada)
{
    setRedraw(false);
    // Drawing is off while the row is added, so the view repaints once when it is switched back
    // on.
    m_modelo->AgregarFila(filaTabulada);
    setRedraw(true);
}

void FlexGridReport::FormatoTabla()
{
    EstiloGrilla();
}

void FlexGridReport::EstiloGrilla()
{
    // A grid holding only its title row, or nothing, is left as it is.
    if (m_modelo->FilasVisibles() < 2)
        return;
    m_tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_tabla->setStyleSheet(QStringLiteral(
        "QTableView { gridline-color: rgb(190, 190, 190); }"
        "QHeaderView::section { background-color: rgb(255, 255, 255); border: 0px;"
        " border-right: 1px solid rgb(190, 190, 190); border-bottom: 1px solid rgb(190, 190, 190); padding: 2px; }"));
    // The title row is set to 800 twips through the model, which reaches the header through
    // aplicarAlturas.
    m_modelo->setAltoFila(0, 800);
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    QFont f = FuenteGrilla(PuntosLecturaGrilla);
    m_modelo->setFuente(f);
    m_tabla->setFont(f);
    m_tabla->horizontalHeader()->setFont(f);
    m_tabla->setWordWrap(true);
    m_fila = 0;
    // the titles in the new type may need wider columns and a taller title row
    aplicarAnchos();
}

// ==================================================================================== mouse

bool FlexGridReport::eventFilter(QObject* o, QEvent* e)
{
    // Both viewports are tracked. m_filaRaton counts like m_fila and is 0 when the pointer is over
    // no row; a click there on a grid of only titles adds a row unless a load is running.
    if (o == m_tabla->viewport() || (m_fijas && o == m_fijas->viewport())) {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            const int r = m_tabla->rowAt(p.y());
            m_filaRaton = r < 0 ? 0 : r + 1;
            m_colRaton = std::max(0, m_tabla->columnAt(p.x()));
            if (e->type() == QEvent::MouseButtonPress && r < 0 && rows() < 2 && !m_cargando) {
                // a click on a grid that holds only its titles opens an empty row
                AddItem(QString());
                FormatoTabla();
            }
        }
        // Returning false lets the view handle the same mouse event normally.
        return false;
    }
    if (o == m_textBuscar) {
        if (e->type() == QEvent::FocusIn) {
            // Gaining focus empties the box, so each search starts from a blank entry.
            m_textBuscar->clear();
        } else if (e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !m_tituloFiltro.isEmpty())
                Filtrar(m_textBuscar->text(), m_tituloFiltro);
        }
        return false;
    }
    if (o == m_combo->lineEdit() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A negative code means a key that is not handled here, so the line edit gets it
        // unchanged.
        int tecla = CodigoTecla(k);
        if (tecla < 0)
            return false;
        if (tecla == 13) {
            // the record the row shows, whatever the filter
            m_modelo->Escribir(m_filaEdicion, m_colEdicion, m_combo->currentText());
            m_combo->setEditText(QString());
            m_combo->hide();
        }
        const int original = tecla;
        emit ComboKeyPress(tecla);
        // If the handler leaves the key as it was, only Enter is swallowed. If it changes the key,
        // 0 swallows it, and any other code is inserted as that character in place of the typed
        // one.
        if (tecla == original)
            return tecla == 13;
        if (tecla != 0 && tecla != 13)
            m_combo->lineEdit()->insert(QString(QChar(char16_t(tecla))));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void FlexGridReport::alPulsar(const QModelIndex& i)
{
    if (!i.isValid())
        return;
    // The view row is shifted by one because the model's row 0 holds the titles.
    const int fila = i.row() + 1;
    m_fila = fila;
    m_col = i.column();
    const int cols = m_modelo->ColsVisibles();
    // Snapshot of the clicked row: grid columns 1 onwards go to entries 0 onwards. With 4 columns
    // the list has 4 entries, of which the first 3 are filled.
    m_valoresFila = QStringList();
    for (int k = 0; k < cols; ++k)
        m_valoresFila << QString();
    for (int k = 1; k < cols; ++k)
        m_valoresFila[k - 1] = m_modelo->TextoVisible(fila, k);
    m_filaEdicion = fila;
    m_colEdicion = i.column();
    // A grid of only titles gets a new empty row instead of a SelectRow signal.
    if (rows() >= 2) {
        emit SelectRow();
    } else {
        AddItem(QString());
        FormatoTabla();
    }
}

void FlexGridReport::alPulsarTitulo(int col)
{
    // Header clicks choose the filter column only while the search band is on.
    if (!m_filtro)
        return;
    m_tituloFiltro = m_modelo->TextoVisible(0, col);
    m_textBuscar->setFocus();
    m_textBuscar->clear();
    m_labelFiltro->setText(QStringLiteral("Filtro ") + m_tituloFiltro);
}

void FlexGridReport::alDobleTitulo(int col)
{
    m_col = col;
    // Each double click on a title switches between codes 1 and 2, whichever column was sorted
    // last.
    const int codigo = m_direccionOrden == 1 ? 2 : 1;
    m_direccionOrden = codigo;
    m_modelo->Ordenar(col, codigo, col, codigo);
}

// ==================================================================================== filter

void FlexGridReport::Filtrar(const QString& clave, const QString& columna)
{
    int col;
    // A numeric column text is taken as the grid column as it stands, not shifted like host
    // numbers; a title is looked up among the visible titles.
    if (const auto n = NumeroDeTexto(columna))
        col = int(Dinero::RedondearCifra(*n));
    else
        col = IndiceColumna(columna, Consulta);
    if (col >= m_modelo->ColsVisibles())
        return;
    // Drawing is off while the model filters, and the current row returns to the title row.
    m_tabla->setUpdatesEnabled(false);
    m_modelo->Filtrar(col, clave);
    m_fila = 0;
    m_tabla->setUpdatesEnabled(true);
}

// ==================================================================================== editors

int FlexGridReport::elegirColumnaEdicion(const QString& columna) const
{
    // The number "2" gives grid column 3. A negative number, or an empty text, keeps the last
    // editing column; any other text is looked up as a title.
    if (const auto n = NumeroDeTexto(columna)) {
        if (*n > -1)
            return int(Dinero::RedondearCifra(*n)) + 1;
        return m_colEdicion;
    }
    if (!columna.isEmpty())
        return IndiceColumna(columna, Consulta);
    return m_colEdicion;
}

void FlexGridReport::UbicarEditor(QWidget* editor, int fila, int columna)
{
    // A value of -1 keeps the current row or column; a title row or a cell outside the grid places
    // no editor.
    if (columna != -1)
        m_col = columna;
    if (fila != -1)
        m_fila = fila;
    if (m_fila < 1 || m_fila >= rows() || m_col < 0 || m_col >= m_modelo->ColsVisibles())
        return;
    sincronizarVista();
    const QModelIndex i = m_modelo->index(m_fila - 1, m_col);
    m_tabla->scrollTo(i);
    const QRect celda = m_tabla->visualRect(i);
    // The editors are children of this widget, so the cell's corner is mapped from the viewport
    // into this widget's coordinates.
    const QPoint p = m_tabla->viewport()->mapTo(this, celda.topLeft());
    editor->move(p);
    editor->resize(celda.width(), std::max(editor->height(), m_tabla->rowHeight(i.row())));   // the row's whole height
    editor->show();
    editor->raise();
    editor->setFocus();
}

void FlexGridReport::UbicarTextBox(const QString& columna)
{
    // A grid with only column 0 has no cell to edit.
    if (m_modelo->ColsVisibles() <= 1)
        return;
    m_colEdicion = elegirColumnaEdicion(columna);
    // Column 0, or a title that matches nothing (-1), opens no editor.
    if (m_colEdicion > 0) {
        m_pivote->setText(m_modelo->TextoVisible(m_filaEdicion, m_colEdicion));
        UbicarEditor(m_pivote, m_filaEdicion, m_colEdicion);
    }
}

void FlexGridReport::UbicarComboboxTabla(const QString& columna)
{
    if (m_modelo->ColsVisibles() <= 1)
        return;
    m_colEdicion = elegirColumnaEdicion(columna);
    if (m_colEdicion > 0) {
        m_combo->setEditText(m_modelo->TextoVisible(m_filaEdicion, m_colEdicion));
        // The current text is selected, so typing replaces it.
        m_combo->lineEdit()->selectAll();
        UbicarEditor(m_combo, m_filaEdicion, m_colEdicion);
    }
}

void FlexGridReport::setTipoTextPivote(int tipo)
{
    m_tipoPivote = tipo;
    m_pivote->setTipo(tipo);
}

void FlexGridReport::alTeclaPivote(int& tecla)
{
    // Enter writes the editor's text through escribirConAlineacion before the key is announced, so
    // handlers of TextPivoteKeyPress already see the new cell.
    if (tecla == 13) {
        escribirConAlineacion(m_filaEdicion, m_colEdicion, m_pivote->Entrada()->text());
        m_pivote->setText(QString());
        m_pivote->hide();
    }
    emit TextPivoteKeyPress(tecla);
}

// ==================================================================================== colours

void FlexGridReport::PintarFila(int fila, const QColor& color)
{
    // A row of -1 means the last row; the record behind the row in the full table gets the same
    // colour.
    const int r = fila == -1 ? rows() - 1 : fila;
    if (r < 0 || r >= rows())
        return;
    EstiloCelda e;
    e.fondo = color;
    const int origen = m_modelo->Origen(r);
    for (int c = 0; c < m_modelo->ColsVisibles(); ++c) {
        m_modelo->EstilizarVisible(r, c, e);
        if (origen >= 0)
            m_modelo->EstilizarCompleto(origen, c, e);
    }
}

void FlexGridReport::ColorearFilaColumna(Grilla tabla, const QColor& color, int& fila, int& columna, int desdeFila,
                                         int desdeColumna)
{
    const int filas = tabla == Consulta ? m_modelo->FilasVisibles() : m_modelo->FilasCompletas();
    const int cols = tabla == Consulta ? m_modelo->ColsVisibles() : m_modelo->ColsCompletas();
    // A row or column of -1 is turned into the last one and written back to the caller's
    // variables.
    if (fila == -1)
        fila = filas - 1;
    if (columna == -1)
        columna = cols - 1;
    if (fila < 0 || fila >= filas || columna < 0 || columna >= cols)
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1, columna %2").arg(fila).arg(columna));
    EstiloCelda e;
    e.fondo = color;
    auto pintar = [&](int r, int c) {
        if (tabla == Consulta)
            m_modelo->EstilizarVisible(r, c, e);
        else
            m_modelo->EstilizarCompleto(r, c, e);
    };
    // Paints row fila from column max(0, desdeFila) to columna, then column columna from row
    // max(0, desdeColumna) to fila.
    for (int c = std::max(0, desdeFila); c <= columna; ++c)
        pintar(fila, c);
    for (int r = std::max(0, desdeColumna); r <= fila; ++r)
        pintar(r, columna);
}

void FlexGridReport::ColorearCelda(const QColor& color, int fila, const ColumnaGrilla& col)
{
    // A number is taken as the full table's column as it stands; a title is looked up among the
    // full table's titles.
    const int c = col.EsNumero() ? col.Numero() : IndiceColumna(col.Titulo(), Auxiliar);
    if (fila < 0 || fila >= m_modelo->FilasCompletas() || c < 0 || c >= m_modelo->ColsCompletas())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1, columna %2").arg(fila).arg(c));
    EstiloCelda e;
    e.fondo = color;
    m_modelo->EstilizarCompleto(fila, c, e);
    // the visible row that shows that record
    const int v = m_modelo->VisibleDe(fila);
    if (v >= 0)
        m_modelo->EstilizarVisible(v, c, e);
}

void FlexGridReport::EliminaColumna(const ColumnaGrilla& col)
{
    const int c = columnaGrilla(col);
    exigirCelda(0, c);
    // The column is hidden by setting width 0 in both tables; its data stays in the model.
    m_modelo->setAnchoVisible(c, 0);
    m_modelo->setAnchoCompleto(c, 0);
}

void FlexGridReport::EliminarFila(int)
{
    // Removes the current row, which must be a data row; the title row cannot be removed. The
    // current row is then clamped and the text editor hidden.
    if (m_fila >= 1 && m_fila < rows()) {
        m_modelo->EliminarFila(m_fila);
        if (m_fila >= rows())
            m_fila = rows() - 1;
        sincronizarVista();
    }
    m_pivote->hide();
}

void FlexGridReport::titulo(int fila, double tamano)
{
    exigirFila(fila);
    m_fila = fila;
    EstiloCelda e;
    e.negrita = true;
    e.tamano = tamano;
    // Bold and size go to every column but column 0, and the row becomes the current row.
    for (int c = 1; c < m_modelo->ColsVisibles(); ++c)
        m_modelo->EstilizarVisible(fila, c, e);
}

void FlexGridReport::Titulo1(int fila) { titulo(fila, 12); }
void FlexGridReport::Titulo2(int fila) { titulo(fila, 10); }

// ==================================================================================== clipboard

QString FlexGridReport::TextoPortapapeles(const ModeloGrillaReporte& m)
{
    QVector<QStringList> filas;
    filas.reserve(m.FilasVisibles());
    // The copied text covers every visible row and column, title row and column 0 included.
    for (int r = 0; r < m.FilasVisibles(); ++r) {
        QStringList fila;
        fila.reserve(m.ColsVisibles());
        for (int c = 0; c < m.ColsVisibles(); ++c)
            fila << m.TextoVisible(r, c);
        filas.push_back(std::move(fila));
    }
    return TextoCopiarGrilla(filas);
}

void FlexGridReport::CopiarPortapapeles()
{
    // A visible table with no rows at all shows a message instead of copying.
    if (m_modelo->FilasVisibles() == 0) {
        MsgInformacion(QStringLiteral(" No hay datos en el FlexGrid para copiar"));
        return;
    }
    QClipboard* p = QGuiApplication::clipboard();
    p->clear();
    p->setText(TextoPortapapeles(*m_modelo));
    MsgInformacion(QStringLiteral("Las filas del Flexgrid se copiaron al portapapeles "));
}

// ==================================================================================== export

void FlexGridReport::ExportarExcel()
{
    QString url;
    ExportarExcel(url);
}

void FlexGridReport::ExportarExcel(QString& url)
{
    // The signal goes out first, so a receiver can still set NombreArchivo. When no name is set,
    // the current time gives a default one.
    emit SolicitudExportar(NombreArchivo);
    const QString porDefecto = QStringLiteral("Reporte PelmarPOS ") + QTime::currentTime().toString(QStringLiteral("HHmmss"));
    if (NombreArchivo.isEmpty())
        NombreArchivo = QStringLiteral("Reporte PelmarPOS ") + QTime::currentTime().toString(QStringLiteral("HHmmss"));
    // With no path given, the person picks a folder; cancelling ends the export without touching
    // the bar. The path is built in that folder from the default name.
    if (url.isEmpty()) {
        // where the person finds it again, never the temporary folder
        const QString carpeta = CarpetaExportacion::Elegir();
        if (carpeta.isEmpty())
            return;
        url = CarpetaExportacion::RutaLibre(carpeta, porDefecto + QStringLiteral(".xlsx"));
    }
    m_barra->setValue(0);
    m_barra->show();
    const FuenteModeloVisible fuente(*m_modelo, m_tabla);
    BarraQt barra(m_barra);
    try {
        // ExportarConIdentidad picks the plain export, which gets no progress bar, or the
        // formatted one, which moves the status bar.
        const bool escrito = ExportarConIdentidad ? ExportarTablaExcel(url, fuente, NombreArchivo)
                                                  : ExportarTablaFormatoExcel(url, fuente, NombreArchivo, false, &barra);
        if (escrito) {
            MsgExito(CarpetaExportacion::Aviso(url), QStringLiteral("Proceso completo"));
            AbrirArchivo(url);
        }
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("No se exportaron los datos"));
    }
    m_barra->setValue(0);
    m_barra->hide();
}
