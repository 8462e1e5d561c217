/*
 * Adapts a QTableWidget to a grid whose row 0 may live in the table's horizontal header: while
 * m_fijas is 1 the title row is the header and grid row r is table row r-1 (filaTabla), while it
 * is 0 the titles are table row 0. Public accessors check their subscripts with exigir, which
 * throws ErrorGrilla, and then reach either a header item or a table item. A current cell (m_fila,
 * m_col) is kept apart from the table's own; it is pushed to the table with m_sincronizando set,
 * so that the currentCellChanged handler does not write it back. Sizes cross the interface in
 * twips and are converted to pixels. Title widths and the header's height only grow, through
 * ajustarATitulo, whenever titles, fonts or widths change.
 */
#include "ui/grids/GrillaFlex.h"
#include "data/Runtime.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// A cell without an alignment of its own shows numbers to the right and texts to the left.
class CeldaFlex : public QTableWidgetItem {
public:
    CeldaFlex() = default;
    explicit CeldaFlex(const QString& t) : QTableWidgetItem(t) {}
    // The table clones its item prototype for the cells it creates itself, so clone must return a
    // CeldaFlex or those cells lose the general alignment.
    QTableWidgetItem* clone() const override { return new CeldaFlex(*this); }
    QVariant data(int rol) const override
    {
        if (rol == Qt::TextAlignmentRole) {
            // An alignment stored on the cell always wins; the fallback below applies only while
            // the role holds nothing.
            const QVariant v = QTableWidgetItem::data(rol);
            if (v.isValid())
                return v;
            // Computed on every call and never stored, so a cell whose text changes between
            // numeric and non-numeric (as EsNumerico judges it) changes sides by itself.
            return int((EsNumerico(text()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return QTableWidgetItem::data(rol);
    }
};

// Maps codes 0-8 to bands of three for the horizontal part and to the remainder modulo 3 for the
// vertical part; for example, 7 gives right (7 > 5) and middle (7 % 3 == 1).
Qt::Alignment alineacionDe(int codigo)
{
    const Qt::Alignment h = codigo <= 2 ? Qt::AlignLeft : codigo <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment v = codigo % 3 == 0 ? Qt::AlignTop : codigo % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return h | v;
}

// The inverse of alineacionDe: AlignRight|AlignBottom gives 6 + 2 = 8, and an alignment with
// neither the top nor the bottom flag counts as middle, so plain AlignLeft gives 1.
int codigoDe(Qt::Alignment a)
{
    const int h = a & Qt::AlignHCenter ? 3 : a & Qt::AlignRight ? 6 : 0;
    const int v = a & Qt::AlignTop ? 0 : a & Qt::AlignBottom ? 2 : 1;
    return h + v;
}

} // namespace

GrillaFlex::GrillaFlex(QWidget* padre) : QTableWidget(padre)
{
    // Items that the table creates on its own are CeldaFlex too, and so get the general alignment.
    setItemPrototype(new CeldaFlex);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Called through the base class because GrillaFlex::setSelectionMode(int) hides it.
    QTableWidget::setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    // TextWordWrap lets a long title wrap between words; ajustarATitulo sizes the header for this.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setSectionsClickable(true);
    setMouseTracking(true);
    // Dragged by a finger, rows a fingertip tall.
    Tactil::ListaTactil(this);
    // With one fixed row, 2 columns and 2 rows give a title row in the header and a single table
    // row.
    setCols(2);
    setRows(2);
    // Translates the table's current cell back into grid coordinates by adding m_fijas. The row is
    // -1 when the table has no current cell, and changes made by setRow/setCol are skipped while
    // m_sincronizando is set.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int fila, int col, int, int) {
        if (m_sincronizando || fila < 0)
            return;
        m_fila = fila + m_fijas;
        m_col = col;
    });
    // A press on a title makes MouseRow 0 (the title row) and MouseCol that section.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int seccion) {
        m_filaRaton = 0;
        m_colRaton = seccion;
    });
}

// Bounds are grid bounds, with the title row included: with Rows() 5 and Cols() 3, exigir(5, 0)
// and exigir(0, 3) throw, and exigir(4, 2) passes.
void GrillaFlex::exigir(int fila, int col) const
{
    if (fila < 0 || fila >= Rows() || col < 0 || col >= Cols())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1, columna %2 en una grilla de %3 × %4")
                              .arg(fila).arg(col).arg(Rows()).arg(Cols()));
}

int GrillaFlex::Rows() const
{
    // The header's title row counts as a row while m_fijas is 1.
    return rowCount() + m_fijas;
}

void GrillaFlex::setRows(int n)
{
    // A count below m_fijas leaves no table rows; with one fixed row, setRows(1) keeps only the
    // title row.
    setRowCount(std::max(0, n - m_fijas));
    // Keeps the current row inside the grid; an empty grid leaves it at 0.
    if (m_fila >= Rows())
        m_fila = std::max(0, Rows() - 1);
}

void GrillaFlex::setCols(int n)
{
    // The old count is read before the resize so that only the new columns get blank title items.
    const int antes = columnCount();
    setColumnCount(std::max(0, n));
    // blank titles: the table would number them otherwise
    for (int c = antes; c < n; ++c)
        setHorizontalHeaderItem(c, new CeldaFlex);
    // Keeps the current column valid; with no columns it stays at 0.
    if (m_col >= n)
        m_col = std::max(0, n - 1);
}

void GrillaFlex::setFixedRows(int n)
{
    // Only one title row is supported, so any larger value acts as 1 and a negative one as 0.
    n = std::clamp(n, 0, 1);
    if (n == m_fijas)
        return;
    const int cols = columnCount();
    // Moving the titles into the table: a row is inserted at the top and each header item is
    // taken, with its text and looks, into it. A blank item is left in its place so that the
    // hidden header does not show numbers.
    if (n == 0) {
        // the title row becomes the first row of the table
        insertRow(0);
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* h = takeHorizontalHeaderItem(c);
            setItem(0, c, h ? h : new CeldaFlex);
            setHorizontalHeaderItem(c, new CeldaFlex);
        }
        horizontalHeader()->hide();
    } else {
        // The reverse move takes row 0's items into the header and then drops that row; if the
        // table has no rows, the titles become blank.
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* t = rowCount() > 0 ? takeItem(0, c) : nullptr;
            setHorizontalHeaderItem(c, t ? t : new CeldaFlex);
        }
        if (rowCount() > 0)
            removeRow(0);
        horizontalHeader()->show();
    }
    // Set only after the items have moved, because from here on Rows, filaTabla and Celda read row
    // 0 the other way.
    m_fijas = n;
}

void GrillaFlex::setFixedCols(int n)
{
    m_colsFijas = std::max(0, n);
}

void GrillaFlex::setRow(int fila)
{
    // Checks column 0 only to validate the row, so it throws on a grid with no columns.
    exigir(fila, 0);
    m_fila = fila;
    // The title row can be current in the grid, but the table has no cell for it, so its own
    // current cell stays where it was.
    if (fila >= m_fijas && m_col < columnCount()) {
        // Keeps the currentCellChanged handler from writing the same cell back.
        m_sincronizando = true;
        setCurrentCell(filaTabla(fila), m_col);
        m_sincronizando = false;
    }
}

void GrillaFlex::setCol(int col)
{
    exigir(0, col);
    m_col = col;
    // The table's cell moves only while the current row is a data row.
    if (m_fila >= m_fijas && m_fila < Rows()) {
        m_sincronizando = true;
        setCurrentCell(filaTabla(m_fila), col);
        m_sincronizando = false;
    }
}

// For the title row the cell is the header item; a missing item is created on demand, so setters
// never receive null.
QTableWidgetItem* GrillaFlex::Celda(int fila, int col)
{
    exigir(fila, col);
    if (fila < m_fijas) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h) {
            h = new CeldaFlex;
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    QTableWidgetItem* i = item(filaTabla(fila), col);
    if (!i) {
        i = new CeldaFlex;
        setItem(filaTabla(fila), col, i);
    }
    return i;
}

// Unlike the non-const version, this creates nothing and can return null; callers such as
// TextMatrix and the Cell… getters test for that.
const QTableWidgetItem* GrillaFlex::Celda(int fila, int col) const
{
    exigir(fila, col);
    return fila < m_fijas ? horizontalHeaderItem(col) : item(filaTabla(fila), col);
}

// The title row has no model index, and no bounds check is made here.
QModelIndex GrillaFlex::Indice(int fila, int col) const
{
    if (fila < m_fijas)
        return {};
    return model()->index(filaTabla(fila), col);
}

QString GrillaFlex::TextMatrix(int fila, int col) const
{
    const QTableWidgetItem* i = Celda(fila, col);
    return i ? i->text() : QString();
}

void GrillaFlex::setTextMatrix(int fila, int col, const QString& texto)
{
    // Writing a title can widen its column and heighten the header.
    Celda(fila, col)->setText(texto);
    if (fila < m_fijas)
        ajustarATitulo(col);
}

// Returns the width of the longest word in bold plus both header margins and 8 pixels: words 40
// and 55 pixels wide with a 3-pixel margin give 55 + 6 + 8 = 69. A blank title gives 0, and so
// does every title while FixedRows is 0, since the header then holds blank items.
int GrillaFlex::AnchoMinimoTitulo(int col) const
{
    const QTableWidgetItem* h = horizontalHeaderItem(col);
    if (!h || h->text().trimmed().isEmpty())
        return 0;
    // Titles wrap between words: the longest word must fit, in the bold the titles are drawn in.
    QFont f = h->data(Qt::FontRole).isValid() ? h->font() : horizontalHeader()->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    int ancho = 0;
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    for (const QString& palabra : h->text().split(blancos, Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(palabra));
    return ancho + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 8;
}

void GrillaFlex::ajustarATitulo(int col)
{
    // Hidden columns are skipped, so hiding a column is not undone by a title.
    if (col < 0 || col >= columnCount() || isColumnHidden(col))
        return;
    const int minimo = AnchoMinimoTitulo(col);
    if (minimo == 0)
        return;
    // Only widens: a column already wider than its longest word keeps its width.
    if (columnWidth(col) < minimo)
        setColumnWidth(col, minimo);
    // A title that wraps needs the title row tall enough for its lines.
    const QTableWidgetItem* h = horizontalHeaderItem(col);
    QFont f = h->data(Qt::FontRole).isValid() ? h->font() : horizontalHeader()->font();
    f.setBold(true);
    const int margen = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 8;
    // The height of 1 << 20 leaves the measurement unbounded vertically, so the rectangle reports
    // every wrapped line at the column's usable width.
    const QRect medido = QFontMetrics(f).boundingRect(QRect(0, 0, std::max(1, columnWidth(col) - margen), 1 << 20),
                                                      Qt::AlignCenter | Qt::TextWordWrap, h->text());
    // The header's minimum height only grows; a title that becomes shorter does not lower it.
    if (horizontalHeader()->minimumHeight() < medido.height() + 8)
        horizontalHeader()->setMinimumHeight(medido.height() + 8);
}

int GrillaFlex::ColWidth(int col) const
{
    exigir(0, col);
    // A hidden column reports 0, matching setColWidth, which hides on 0.
    if (isColumnHidden(col))
        return 0;
    return int(std::lround(Twips::aTwips(columnWidth(col))));
}

void GrillaFlex::setColWidth(int col, int twips)
{
    exigir(0, col);
    // Width 0 hides the column and keeps its last width for when it is shown again.
    if (twips == 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    // Any negative width uses the header's default size; ajustarATitulo can then make the column
    // wider than asked.
    setColumnWidth(col, twips < 0 ? horizontalHeader()->defaultSectionSize() : Twips::aPx(twips));
    ajustarATitulo(col);
}

int GrillaFlex::RowHeight(int fila) const
{
    exigir(fila, 0);
    // The title row's height is the header's actual height.
    const int px = fila < m_fijas ? horizontalHeader()->height() : rowHeight(filaTabla(fila));
    return int(std::lround(Twips::aTwips(px)));
}

void GrillaFlex::setRowHeight(int fila, int twips)
{
    exigir(fila, 0);
    // No row is lower than a fingertip, whatever height a screen asks for.
    const int px = std::max({Tactil::AltoDedo, Twips::aPx(m_altoMin),
                             twips < 0 ? verticalHeader()->defaultSectionSize() : Twips::aPx(twips)});
    // For the title row the header's minimum is set and then every title is refitted; since
    // ajustarATitulo only raises the minimum, a height lower than the wrapped titles need is
    // overridden.
    if (fila < m_fijas) {
        horizontalHeader()->setMinimumHeight(px);
        // never lower than the wrapped titles need
        for (int c = 0; c < columnCount(); ++c)
            ajustarATitulo(c);
    } else
        QTableWidget::setRowHeight(filaTabla(fila), px);
}

// The minimum is stored in twips and applied in pixels, never below a fingertip; rows already
// taller are left alone.
void GrillaFlex::setRowHeightMin(int twips)
{
    m_altoMin = std::max(0, twips);
    const int px = std::max(Tactil::AltoDedo, Twips::aPx(m_altoMin));
    verticalHeader()->setMinimumSectionSize(px);
    // The default is raised too, so rows added later start at the minimum.
    if (verticalHeader()->defaultSectionSize() < px)
        verticalHeader()->setDefaultSectionSize(px);
    for (int r = 0; r < rowCount(); ++r)
        if (rowHeight(r) < px)
            QTableWidget::setRowHeight(r, px);
}

int GrillaFlex::CellAlignment() const
{
    // A null title item from the const Celda reads as the general alignment, 9.
    const QTableWidgetItem* i = Celda(m_fila, m_col);
    // the cell's own alignment, not the general one it shows without it
    const QVariant propia = i ? i->QTableWidgetItem::data(Qt::TextAlignmentRole) : QVariant();
    if (!propia.isValid())
        return 9;
    return codigoDe(Qt::Alignment(propia.toInt()));
}

void GrillaFlex::setCellAlignment(int codigo)
{
    QTableWidgetItem* i = Celda(m_fila, m_col);
    // Any code outside 0-8 clears the stored alignment and returns the cell to the general one
    // (9).
    if (codigo < 0 || codigo >= 9)
        i->setData(Qt::TextAlignmentRole, QVariant());
    else if (m_fila < m_fijas)
        i->setTextAlignment(Qt::Alignment(alineacionDe(codigo) | Qt::TextWordWrap));   // titles wrap between words
    else
        i->setTextAlignment(alineacionDe(codigo));
}

QColor GrillaFlex::CellBackColor() const
{
    const QTableWidgetItem* i = Celda(m_fila, m_col);
    // An invalid QColor stands for "no background of its own".
    return i && i->background().style() != Qt::NoBrush ? i->background().color() : QColor();
}

void GrillaFlex::setCellBackColor(const QColor& c)
{
    Celda(m_fila, m_col)->setBackground(c);
}

void GrillaFlex::setCellForeColor(const QColor& c)
{
    Celda(m_fila, m_col)->setForeground(c);
}

QString GrillaFlex::CellFontName() const
{
    const QTableWidgetItem* i = Celda(m_fila, m_col);
    return i ? i->font().family() : font().family();
}

void GrillaFlex::setCellFontName(const QString& nombre)
{
    QTableWidgetItem* i = Celda(m_fila, m_col);
    // The setters start from the cell's own font when it has one, and from the grid's otherwise,
    // so only one attribute changes. After this the cell holds a whole font, and later setFontName
    // or setFontSize calls on the grid no longer reach it.
    QFont f = i->data(Qt::FontRole).isValid() ? i->font() : font();
    f.setFamily(nombre);
    i->setFont(f);
}

double GrillaFlex::CellFontSize() const
{
    const QTableWidgetItem* i = Celda(m_fila, m_col);
    return i && i->data(Qt::FontRole).isValid() ? i->font().pointSizeF() : font().pointSizeF();
}

void GrillaFlex::setCellFontSize(double puntos)
{
    QTableWidgetItem* i = Celda(m_fila, m_col);
    QFont f = i->data(Qt::FontRole).isValid() ? i->font() : font();
    // A size of zero or less keeps the size, but still gives the cell a font of its own.
    if (puntos > 0)
        f.setPointSizeF(puntos);
    i->setFont(f);
}

bool GrillaFlex::CellFontBold() const
{
    const QTableWidgetItem* i = Celda(m_fila, m_col);
    return i && i->data(Qt::FontRole).isValid() ? i->font().bold() : font().bold();
}

void GrillaFlex::setCellFontBold(bool negrita)
{
    QTableWidgetItem* i = Celda(m_fila, m_col);
    QFont f = i->data(Qt::FontRole).isValid() ? i->font() : font();
    f.setBold(negrita);
    i->setFont(f);
}

int GrillaFlex::CellLeft() const
{
    exigir(m_fila, m_col);
    // Position in the view: the viewport's offset plus the section's position inside it, so the
    // value follows horizontal scrolling.
    const int px = viewport()->x() + horizontalHeader()->sectionViewportPosition(m_col);
    return int(std::lround(Twips::aTwips(px)));
}

int GrillaFlex::CellTop() const
{
    exigir(m_fila, m_col);
    // The title row is placed at the header's top; data rows at their position in the scrolled
    // viewport.
    const int px = m_fila < m_fijas ? horizontalHeader()->y() : viewport()->y() + rowViewportPosition(filaTabla(m_fila));
    return int(std::lround(Twips::aTwips(px)));
}

int GrillaFlex::CellWidth() const
{
    exigir(m_fila, m_col);
    return int(std::lround(Twips::aTwips(columnWidth(m_col))));
}

int GrillaFlex::CellHeight() const
{
    // Delegates to RowHeight, which checks the row.
    return RowHeight(m_fila);
}

int GrillaFlex::Left() const
{
    // Relative to the parent widget, which is the form.
    return int(std::lround(Twips::aTwips(x())));
}

int GrillaFlex::Top() const
{
    return int(std::lround(Twips::aTwips(y())));
}

// The whole sheet is rebuilt from both colours on every change, so setting one keeps the other; an
// invalid colour drops its part, and with both invalid the sheet is empty.
void GrillaFlex::aplicarHojaEstilo()
{
    QString s;
    if (m_colorLineas.isValid())
        s += QStringLiteral("QTableView { gridline-color: %1; }").arg(m_colorLineas.name());
    if (m_colorFijo.isValid())
        s += QStringLiteral("QHeaderView::section { background-color: %1; border: 0px; border-right: 1px solid %2; border-bottom: 1px solid %2; padding: 2px; }")
                 .arg(m_colorFijo.name(), (m_colorLineas.isValid() ? m_colorLineas : QColor(190, 190, 190)).name());
    setStyleSheet(s);
}

void GrillaFlex::setGridColor(const QColor& c)
{
    m_colorLineas = c;
    aplicarHojaEstilo();
}

void GrillaFlex::setBackColorFixed(const QColor& c)
{
    m_colorFijo = c;
    aplicarHojaEstilo();
}

void GrillaFlex::setSelectionMode(int modo)
{
    m_modoSeleccion = modo;
    // The mode is stored as given; any value other than 1 or 2 selects single cells.
    setSelectionBehavior(modo == 1 ? QAbstractItemView::SelectRows
                         : modo == 2 ? QAbstractItemView::SelectColumns
                                     : QAbstractItemView::SelectItems);
}

void GrillaFlex::setAllowUserResizing(int modo)
{
    // 1 lets columns be resized, 2 rows, 3 both; any other value fixes both.
    horizontalHeader()->setSectionResizeMode(modo == 1 || modo == 3 ? QHeaderView::Interactive : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(modo == 2 || modo == 3 ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void GrillaFlex::setRedraw(bool redibujar)
{
    setUpdatesEnabled(redibujar);
    // Turning redraw back on repaints the viewport, so changes made while it was off appear at
    // once.
    if (redibujar)
        viewport()->update();
}

void GrillaFlex::setFontSize(double puntos)
{
    QFont f = font();
    // A size of zero or less keeps the current size.
    if (puntos > 0)
        f.setPointSizeF(puntos);
    setFont(f);
    // The header gets the font separately, and each title is refitted to it.
    horizontalHeader()->setFont(f);
    for (int c = 0; c < columnCount(); ++c)
        ajustarATitulo(c);
}

void GrillaFlex::setFontName(const QString& nombre)
{
    QFont f = font();
    f.setFamily(nombre);
    setFont(f);
    horizontalHeader()->setFont(f);
    for (int c = 0; c < columnCount(); ++c)
        ajustarATitulo(c);
}

void GrillaFlex::Clear()
{
    // clearContents removes the items but keeps the row and column counts and the header items, so
    // the titles are reset to blank items by hand.
    clearContents();
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new CeldaFlex);
}

void GrillaFlex::Refresh()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void GrillaFlex::AddItem(const QString& fila, int posicion)
{
    // Positions are grid rows: with Rows() 4 and one fixed row, positions 1 to 4 are accepted, 4
    // (or -1) appends, and 0 throws.
    const int filaGrilla = posicion < 0 ? Rows() : posicion;
    if (filaGrilla < m_fijas || filaGrilla > Rows())
        throw ErrorGrilla(QStringLiteral("Subíndice fuera del intervalo: fila %1").arg(posicion));
    insertRow(filaTabla(filaGrilla));
    // Parts beyond the column count are dropped, and missing parts give empty cells.
    const QStringList partes = fila.split(QLatin1Char('\t'));
    for (int c = 0; c < columnCount(); ++c)
        setItem(filaTabla(filaGrilla), c, new CeldaFlex(c < partes.size() ? partes[c] : QString()));
}

void GrillaFlex::RemoveItem(int fila)
{
    exigir(fila, 0);
    // Only the header's title row is refused; while FixedRows is 0, row 0 is an ordinary table row
    // and can be removed.
    if (fila < m_fijas)
        throw ErrorGrilla(QStringLiteral("No se puede quitar la fila de títulos"));
    removeRow(filaTabla(fila));
}

void GrillaFlex::ubicarRaton(const QPoint& p)
{
    // A point outside every row gives row 0, the title row's number; outside every column it gives
    // column 0.
    const int r = rowAt(p.y());
    m_filaRaton = r < 0 ? 0 : r + m_fijas;
    m_colRaton = std::max(0, columnAt(p.x()));
}

void GrillaFlex::mouseMoveEvent(QMouseEvent* e)
{
    // Recorded before the base handler, so slots it triggers during the event already see the new
    // MouseRow and MouseCol.
    ubicarRaton(e->position().toPoint());
    QTableWidget::mouseMoveEvent(e);
}

void GrillaFlex::mousePressEvent(QMouseEvent* e)
{
    ubicarRaton(e->position().toPoint());
    QTableWidget::mousePressEvent(e);
}
