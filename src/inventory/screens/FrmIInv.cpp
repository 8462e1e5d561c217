/*
 * Runs the physical count of one inventory: the person picks an inventory, loads its supplies into
 * the registration grid, types counts in an editor that floats over the count cell, and saves
 * them; a second grid moves supplies between inventories. m_conteo holds the rows and decides
 * their colours, navigation and whether a count is accepted, and the grid only mirrors it. Grid
 * row n stands for m_conteo row n-1, because row 0 holds the titles. VerRegistro must run before
 * counts can be typed or saved, since it loads the rows and reveals the save button. Keys reach
 * the editor through eventFilter, which commits, moves or filters them.
 */
#include "inventory/screens/FrmIInv.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "inventory/InventariosDefinidos.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <cmath>

namespace frm_iinv {
// Grid columns in display order; the titles in llenarGrilla and the cells each row adds follow
// this order, and nColumnas (11) is the count both must match.
enum Columna {
    colUltimoInventario, colProducto, colMedida, colUltimoRegistro, colConteo, colEsperado, colDiferencia, colFecha, colCodigo, colPadre,
    colVacia, nColumnas
};
QString cantidad(double x)
{
    // Whole numbers show without decimals and others with two, so 3.0 gets none and 2.5 gets two;
    // the 1e-9 tolerance lets 2.9999999999 count as whole.
    return FormatoDecimales(x, std::abs(x - std::round(x)) < 1e-9 ? 0 : 2);
}
QString diferencia(const FilaConteo& f)
{
    const auto d = f.Diferencia();
    // Blank when the row has no difference; a positive one gets an explicit plus, so 1.5 shows "+"
    // before its digits, while negatives and zero get no prefix.
    return d ? (*d > 0 ? QStringLiteral("+") : QString()) + cantidad(*d) : QString();
}
QString fechaCorta(const std::optional<QDate>& d)
{
    // Blank when the row has no date.
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
} // namespace frm_iinv

FrmIInv::FrmIInv(QWidget* parent) : QWidget(parent)
{
    using namespace frm_iinv;
    setWindowTitle(QStringLiteral("Inventario"));
    LabelCategoria = new QLabel(QStringLiteral("Categoria"));
    cmbCategorias = new QComboBox;
    cmbCategorias->setMinimumSize(320, 52);
    QFont f = cmbCategorias->font();
    f.setPointSize(13);
    cmbCategorias->setFont(f);
    LabelCategoria->setFont(f);
    ButtonFiltro = new BtnGeneral;
    ButtonFiltro->setTipo(4);
    ButtonFiltro->setCaption(QStringLiteral("Ver Registro"));
    ButtonConfiguracion = new BtnGeneral;
    ButtonConfiguracion->setTipo(4);
    ButtonConfiguracion->setCaption(QStringLiteral("Lista inventario"));
    // The day the count is dated, in words on the screen.
    lblDia = new QLabel(QStringLiteral("Conteo al cierre del %1").arg(ConteoInventario::DiaRegistro().toString(QStringLiteral("dd/MM/yyyy"))));
    lblDia->setToolTip(QStringLiteral("Cuente lo que hay ahora: lo comprado, vendido y movido hoy se descuenta del conteo"));
    lblConfigurando = new QLabel(QStringLiteral("Configurando Inventarios"));
    QFont negrita = f;
    negrita.setBold(true);
    lblConfigurando->setFont(negrita);
    lblDia->setFont(negrita);
    lblConfigurando->hide();
    mshTablaAsignacionLista = new GrillaFlex;
    mshTablaAsignacionLista->hide();
    // Dragging with the mouse or a finger scrolls the grid.
    QScroller::grabGesture(mshTablaAsignacionLista->viewport(), QScroller::LeftMouseButtonGesture);
    mshTablaRegistro = new GrillaFlex;
    mshTablaRegistro->setCols(nColumnas);
    QScroller::grabGesture(mshTablaRegistro->viewport(), QScroller::LeftMouseButtonGesture);
    // The count editor is a child of the registration grid's viewport, so it can sit over a cell;
    // its key presses go to eventFilter.
    txtPivote = new QLineEdit(mshTablaRegistro->viewport());
    txtPivote->hide();
    txtPivote->installEventFilter(this);
    pgrProcesoGuardado = new QProgressBar;
    pgrProcesoGuardado->hide();
    ButtonGrabar = new BtnGeneral;
    ButtonGrabar->setTipo(1);
    ButtonGrabar->hide();
    ButtonImprimir = new BtnGeneral;
    ButtonImprimir->setTipo(5);
    ButtonCerrar = new BtnGeneral;
    ButtonCerrar->setTipo(3);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(LabelCategoria);
    arriba->addWidget(cmbCategorias);
    arriba->addWidget(ButtonFiltro);
    arriba->addSpacing(20);
    arriba->addWidget(lblDia);
    arriba->addSpacing(20);
    arriba->addWidget(lblConfigurando);
    arriba->addStretch(1);
    arriba->addWidget(ButtonConfiguracion);
    auto* pie = new QHBoxLayout;
    pie->addWidget(pgrProcesoGuardado, 1);
    pie->addStretch(0);
    pie->addWidget(ButtonGrabar);
    pie->addWidget(ButtonImprimir);
    pie->addWidget(ButtonCerrar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(mshTablaRegistro, 1);
    l->addWidget(mshTablaAsignacionLista, 1);
    l->addLayout(pie);
    resize(1366, 740);

    cmbCategorias->installEventFilter(this);
    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmIInv::VerRegistro);
    connect(ButtonGrabar, &BtnGeneral::Click, this, &FrmIInv::Grabar);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmIInv::Imprimir);
    connect(ButtonConfiguracion, &BtnGeneral::Click, this, &FrmIInv::AbrirAsignacion);
    // Grid row 0 holds the titles, so a cell click at table index n is grid row n+1 and a header
    // click is passed as row 0.
    connect(mshTablaAsignacionLista, &QTableWidget::cellClicked, this,
            [this](int fila, int columna) { mshTablaAsignacionLista_Click(fila + 1, columna); });
    connect(mshTablaAsignacionLista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int columna) { mshTablaAsignacionLista_Click(0, columna); });
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(mshTablaRegistro, &QTableWidget::cellClicked, this, [this](int fila, int) { EditarFila(fila + 1); });
    connect(mshTablaRegistro->horizontalHeader(), &QHeaderView::sectionClicked, this, &FrmIInv::OrdenarPor);
    // Scrolling would leave the editor over the wrong cell, so it hides.
    connect(mshTablaRegistro->verticalScrollBar(), &QScrollBar::valueChanged, txtPivote, &QWidget::hide);
    CargarInventarios();
}

void FrmIInv::CargarInventarios()
{
    cmbCategorias->clear();
    for (const auto& i : InventariosDefinidos())
        cmbCategorias->addItem(i.Nombre, i.Numero);
    cmbCategorias->setPlaceholderText(QStringLiteral("Seleccione uno"));
    // Index -1 leaves nothing chosen, so VerRegistro refuses until the person picks one; each
    // item's data is its inventory number.
    cmbCategorias->setCurrentIndex(-1);
}

void FrmIInv::VerRegistro()
{
    if (cmbCategorias->currentIndex() < 0) {
        MsgInformacion(QStringLiteral("Seleccione una categoria de invantario"), QStringLiteral("Error de datos"));
        cmbCategorias->setFocus();
        return;
    }
    mshTablaAsignacionLista->hide();
    lblConfigurando->hide();
    mshTablaRegistro->show();
    CargarConteo();
    // The save button stays hidden until a count has been loaded.
    ButtonGrabar->show();
    txtPivote->hide();
}

void FrmIInv::AbrirAsignacion()
{
    GrillaFlex* g = mshTablaAsignacionLista;
    txtPivote->hide();
    mshTablaRegistro->hide();
    g->show();
    lblConfigurando->show();
    ButtonConfiguracion->hide();
    m_asignacion.Cargar();
    const auto& columnas = m_asignacion.Columnas();
    g->setRedraw(false);
    g->Clear();
    g->setCols(2 + int(columnas.size()));
    g->setRows(1);
    g->setTextMatrix(0, 0, QStringLiteral("CODIGO"));
    g->setTextMatrix(0, 1, QStringLiteral("NOMBRE"));
    for (int c = 0; c < columnas.size(); ++c)
        g->setTextMatrix(0, 2 + c, columnas.at(c).Titulo);
    // Two fixed columns, code and name, then one column per inventory; XXX marks the inventory the
    // supply belongs to.
    for (const auto& f : m_asignacion.Filas()) {
        QStringList celdas{f.Codigo, f.Nombre};
        for (const auto& c : columnas)
            celdas << (c.Numero == f.Inventario ? QStringLiteral("XXX") : QString());
        g->AddItem(celdas.join(QLatin1Char('\t')));
    }
    EstiloTabla(g, 11);
    g->setColWidth(0, 1400);
    g->setColWidth(1, 4500);
    for (int c = 2; c < g->Cols(); ++c)
        g->setColWidth(c, 1800);
    g->setFixedCols(2);
    g->setRowHeightMin(660);
    g->setRedraw(true);
}

void FrmIInv::mshTablaAsignacionLista_Click(int fila, int columna)
{
    GrillaFlex* g = mshTablaAsignacionLista;
    if (columna < 0 || columna >= g->Cols())
        return;
    // A header click sorts by that column, descending.
    if (fila < 1) {
        g->sortItems(columna, Qt::DescendingOrder);
        g->setFocus();
        return;
    }
    // Columns 0 and 1 are code and name, not inventories; grid column c stands for inventory
    // column c-2 of m_asignacion.
    if (fila >= g->Rows() || columna < 2)
        return;
    // When the assignment is refused, nothing changes on screen.
    if (!m_asignacion.Asignar(g->TextMatrix(fila, 0), columna - 2))
        return;
    // The row shows its new inventory at once, the chosen cell in red.
    ColorearFilaTabla(g, palette().color(QPalette::Highlight), fila);
    // Clearing every inventory cell first leaves one XXX per row.
    for (int c = 2; c < g->Cols(); ++c)
        g->setTextMatrix(fila, c, QString());
    g->setRow(fila);
    g->setCol(columna);
    g->setCellBackColor(QColor(255, 0, 0));
    g->setTextMatrix(fila, columna, QStringLiteral("XXX"));
}

void FrmIInv::ocupado(bool si)
{
    // Locks the controls that start or change work while a load or save runs, and shows or hides
    // the progress bar, starting it at 0.
    for (QWidget* w : {static_cast<QWidget*>(ButtonFiltro), static_cast<QWidget*>(ButtonGrabar), static_cast<QWidget*>(ButtonImprimir),
                       static_cast<QWidget*>(ButtonCerrar),
                       static_cast<QWidget*>(cmbCategorias), static_cast<QWidget*>(mshTablaRegistro)})
        w->setEnabled(!si);
    pgrProcesoGuardado->setVisible(si);
    pgrProcesoGuardado->setValue(0);
}

void FrmIInv::CargarConteo()
{
    ocupado(true);
    // The callback sets the total on each call, so the bar follows whatever count the load
    // reports.
    m_conteo.Cargar(cmbCategorias->currentData().toInt(), [this](int hecho, int total) {
        pgrProcesoGuardado->setMaximum(total);
        pgrProcesoGuardado->setValue(hecho);
    });
    llenarGrilla();
    // Each row gets the colour m_conteo assigns on load.
    for (int i = 0; i < m_conteo.Filas().size(); ++i)
        pintar(i + 1, m_conteo.ColorAlCargar(i));
    ocupado(false);
}

void FrmIInv::llenarGrilla()
{
    using namespace frm_iinv;
    GrillaFlex* g = mshTablaRegistro;
    g->setRedraw(false);
    g->Clear();
    g->setRowHeightMin(400);
    g->setRows(1);
    g->setCols(nColumnas);
    const QStringList titulos = {QStringLiteral("Ultimo Inventario"), QStringLiteral("Producto"), QStringLiteral("Medida"),
                                 QStringLiteral("Ultimo\r\nRegistro"), QStringLiteral("Registro\r\nInventario"), QStringLiteral("Saldo\r\nEsperado"),
                                 QStringLiteral("Diferencia"), QStringLiteral("Fecha"), QStringLiteral("Codigo"), QStringLiteral("Padre"), QString()};
    for (int c = 0; c < titulos.size(); ++c)
        g->setTextMatrix(0, c, titulos.at(c));
    const QString dia = ConteoInventario::DiaRegistro().toString(QStringLiteral("dd/MM/yyyy"));
    // Rows come in m_conteo's current order; the date column shows the screen's day only for rows
    // counted that day.
    for (const FilaConteo& f : m_conteo.Filas())
        g->AddItem(QStringList{fechaCorta(f.UltimoInventario), f.Nombre, f.Medida, f.UltimoRegistro, f.Conteo, cantidad(f.Esperado),
                               diferencia(f), f.ContadoDia ? dia : QString(), f.Codigo, f.Padre, QString()}
                       .join(u'\t'));
    EstiloTabla(g, 10);
    g->setFixedCols(2);
    g->setColWidth(colProducto, 4200);
    for (int c : {colMedida, colUltimoRegistro, colConteo, colEsperado, colDiferencia})
        g->setColWidth(c, 1400);
    // Width 0 hides these columns while their cells keep their text.
    for (int c : {colFecha, colCodigo, colVacia})
        g->setColWidth(c, 0);
    g->setColWidth(colUltimoInventario, 1800);
    g->setColWidth(colPadre, 1400);
    g->setRedraw(true);
}

void FrmIInv::pintar(int fila, ColorConteo c)
{
    switch (c) {
    case ColorConteo::Registrado: ColorearFilaTabla(mshTablaRegistro, QColor(255, 128, 128), fila); break;
    case ColorConteo::Vencido: ColorearFilaTabla(mshTablaRegistro, QColor(255, 255, 0), fila); break;
    case ColorConteo::Blanco: ColorearFilaTabla(mshTablaRegistro, Qt::white, fila); break;
    // SinCambio leaves the row's current colours.
    case ColorConteo::SinCambio: break;
    }
}

void FrmIInv::ColorearFilaConteo(int fila)
{
    // Out-of-range rows are ignored.
    if (fila >= 1 && fila <= m_conteo.Filas().size())
        pintar(fila, m_conteo.ColorAlSalir(fila - 1));
}

void FrmIInv::EditarFila(int fila)
{
    // Only data rows, 1 to Rows()-1, can be edited.
    if (fila < 1 || fila >= mshTablaRegistro->Rows())
        return;
    mshTablaRegistro->setRow(fila);
    EditarCelda(mshTablaRegistro, txtPivote, fila, frm_iinv::colConteo);
}

void FrmIInv::OrdenarPor(int columna)
{
    txtPivote->hide();
    // m_orden alternates between 1 and 2, so each header click flips the flag passed to Ordenar:
    // true on the first click, false on the next.
    m_conteo.Ordenar(columna, m_orden == 1);
    m_orden = m_orden == 1 ? 2 : 1;
    // Sorting moves rows, so the grid is rebuilt; rows with a typed count are painted as
    // registered and the rest by their load colour.
    llenarGrilla();
    for (int i = 0; i < m_conteo.Filas().size(); ++i)
        pintar(i + 1, m_conteo.Filas().at(i).Conteo.isEmpty() ? m_conteo.ColorAlCargar(i) : ColorConteo::Registrado);
}

bool FrmIInv::teclaEditor(int tecla)
{
    using namespace frm_iinv;
    const int fila = mshTablaRegistro->Row();
    const QString t = txtPivote->text();
    // Enter, Return or Down with text commits the count; a refused value swallows the key and
    // leaves the editor where it is.
    if (!t.isEmpty() && (tecla == Qt::Key_Down || tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        if (!m_conteo.Confirmar(fila - 1, t))
            return true;
        // The cells show the count as m_conteo keeps it, its new difference and the screen's day.
        mshTablaRegistro->setTextMatrix(fila, colConteo, m_conteo.Filas().at(fila - 1).Conteo);
        mshTablaRegistro->setTextMatrix(fila, colDiferencia, diferencia(m_conteo.Filas().at(fila - 1)));
        mshTablaRegistro->setTextMatrix(fila, colFecha, ConteoInventario::DiaRegistro().toString(QStringLiteral("dd/MM/yyyy")));
        txtPivote->clear();
        pintar(fila, ColorConteo::Registrado);
        // After the last row the editor closes instead of moving on.
        if (fila < mshTablaRegistro->Rows() - 1)
            EditarFila(fila + 1);
        else
            txtPivote->hide();
        return true;
    }
    // Up goes to the row m_conteo names, first giving the row being left its leaving colour; with
    // no row above, the key reaches the editor.
    if (tecla == Qt::Key_Up) {
        const int arriba = m_conteo.FilaArriba(fila - 1);
        if (arriba < 0)
            return false;
        ColorearFilaConteo(fila);
        EditarFila(arriba + 1);
        return true;
    }
    // Down on an empty editor moves without committing anything; past the end it only hides the
    // editor.
    if (tecla == Qt::Key_Down && t.isEmpty()) {
        const int abajo = m_conteo.FilaAbajo(fila - 1);
        if (abajo < 0) {
            txtPivote->hide();
            return true;
        }
        ColorearFilaConteo(fila);
        EditarFila(abajo + 1);
        return true;
    }
    // Returning false lets the key go on to the editor.
    return false;
}

bool FrmIInv::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter in the category box does what the Ver Registro button does.
    if (o == cmbCategorias && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        VerRegistro();
        return true;
    }
    if (o != txtPivote)
        return QWidget::eventFilter(o, e);
    if (teclaEditor(k->key()))
        return true;
    if (k->text().isEmpty())
        return false;   // arrows and the like reach the editor
    // Backspace becomes code 8 and any other key its first character; ReglaCifra decides whether a
    // decimal figure may take it, and a refusal drops the key.
    const int tecla = k->key() == Qt::Key_Backspace ? 8 : k->text().at(0).unicode();
    return !ReglaCifra::Admite(txtPivote, tecla, ReglaCifra::Clase::Decimal);
}

void FrmIInv::Grabar()
{
    txtPivote->hide();
    ocupado(true);
    try {
        // The RegistroCompletoInventario setting goes to Guardar unchanged; progress moves the bar
        // as in CargarConteo.
        m_conteo.Guardar(ajustes().inventario.RegistroCompletoInventario, [this](int hecho, int total) {
            pgrProcesoGuardado->setMaximum(total);
            pgrProcesoGuardado->setValue(hecho);
        });
    } catch (const std::exception& e) {
        // Nothing was registered; the typed counts stay on the sheet to save again.
        ocupado(false);
        MsgInformacion(QStringLiteral("El registro de inventario no terminó: %1").arg(QString::fromUtf8(e.what())),
                       QStringLiteral("Registro de Inventario"));
        return;
    }
    ocupado(false);
    // The screen closes whether or not the person prints.
    if (MsgPregunta(QStringLiteral("El Registro de Inventario ha Finalizado \r\n ¿Desea Imprimir el Registro?"),
                    QStringLiteral("Registro de Inventario")))
        Imprimir();
    close();
}

void FrmIInv::Imprimir()
{
    // Prints from the inventory number and name alone, so the grid need not be loaded.
    const bool elegido = cmbCategorias->currentIndex() >= 0;
    ConteoInventario::Imprimir(elegido ? cmbCategorias->currentData().toInt() : 0,
                               elegido ? cmbCategorias->currentText() : QStringLiteral("Seleccione uno"));
}
