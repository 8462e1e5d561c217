/*
 * Window that records a purchase or expense invoice in stages. The stages are payment means, then
 * supplier (via ProveedorCompra), then invoice number, then lines. Frames are shown one after
 * another, and ReiniciarCompra returns to the first stage. The lines are a QTableWidget edited by
 * floating editors: txtInsumo for the item, ComboImpuesto for measure and tax, TextPivote for
 * numbers. Each accepted value goes to EditorFacturaCompra, which updates the line, names the next
 * column and says when the line is complete. Totals come from FacturaCompra::CalcularTotales over
 * every grid row. Saving hands the window's state to GrabacionFacturaCompra. m_fila and m_columna
 * hold the cell being edited and must match the editor on screen.
 */
#include "purchases/screens/DialogCyG.h"
#include "data/Dinero.h"
#include "catalogue/screens/dlgProducto.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "data/DAO_XX0100.h"
#include "orders/ClaseVenta.h"
#include "parties/DAO_Terceros.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "purchases/ProveedorCompra.h"
#include "purchases/screens/FrmCyG.h"
#include "shell/clsUsuario.h"
#include "shell/screens/UtilidadesCombos.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "purchases/screens/BotonCompras.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_cyg {

namespace efc = EditorFacturaCompra;
// The key code that TextSearch and TextValidador report in KeyPress when Enter is pressed.
constexpr int Enter = 13;

// A bordered label painted in the given colour, used as a legend swatch.
QLabel* muestra(const QString& texto, const QString& fondo)
{
    auto* l = new QLabel(texto);
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid gray; padding: 4px; }").arg(fondo));
    return l;
}

// Makes a shown amount usable as a number: " $1.500 " becomes "1.500".
QString numeroEditor(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('$'));
    return t;
}

} // namespace dialog_cyg

DialogCyG::DialogCyG(QWidget* parent) : QWidget(parent)
{
    namespace d = dialog_cyg;
    setWindowTitle(QStringLiteral("Registro de Compras y Gastos"));

    FrameEspeciePago = new QGroupBox(QStringLiteral("Formas de Pago"));
    auto* especies = new QVBoxLayout(FrameEspeciePago);
    auto* grupo = new QButtonGroup(this);
    const QStringList nombres{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Crédito")};
    // OptionEspecie[i] gets id i in the group, which ElegirEspecie uses to pick the button back
    // out.
    for (int i = 0; i < 3; ++i) {
        OptionEspecie[i] = new QRadioButton(nombres[i]);
        OptionEspecie[i]->setMinimumHeight(44);
        OptionEspecie[i]->setStyleSheet(QStringLiteral("QRadioButton { font-size: 13pt; } QRadioButton::indicator { width: 26px; height: 26px; }"));
        grupo->addButton(OptionEspecie[i], i);
        especies->addWidget(OptionEspecie[i]);
    }

    FrameEspeciePago->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The children of the supplier frame are placed by fixed geometry, not by a layout. The
    // minimum height of 260 keeps the legend, placed at y 200 to 240, inside the frame.
    FrameProveedor = new QGroupBox(QStringLiteral("Nombre ó Nit del proveedor"));
    FrameProveedor->setMinimumHeight(260);
    txtProveedor = new TextSearch(FrameProveedor);
    txtProveedor->setCaption(QStringLiteral("Nit o Nombredel proveedor"));
    txtDocumento = new TextValidador(FrameProveedor);
    txtDocumento->setTipo(2);
    txtDocumento->setCaption(QStringLiteral("<Documento>"));
    LabelAviso = new QLabel(QStringLiteral("El proveedor no esta registrado; registrelo escribiendo el numero de cedula y presionando ENTER"),
                            FrameProveedor);
    LabelAviso->setWordWrap(true);
    auto* leyendaProveedor = new QWidget(FrameProveedor);
    auto* lp = new QHBoxLayout(leyendaProveedor);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(d::muestra(QStringLiteral("Proveedor Externo"), QStringLiteral("#ffffff")));
    lp->addWidget(d::muestra(QStringLiteral("Proveedor Interno"), QStringLiteral("#ff8080")));
    txtProveedor->setGeometry(10, 30, 520, 44);
    txtDocumento->setGeometry(10, 84, 220, 44);
    LabelAviso->setGeometry(240, 80, 300, 60);
    leyendaProveedor->setGeometry(10, 200, 520, 40);
    // The legend is lowered so the search box's dropdown list is drawn over it and not under it.
    leyendaProveedor->lower();

    LblTercero = new QLabel;
    QFont fuerte = LblTercero->font();
    fuerte.setPointSize(13);
    fuerte.setBold(true);
    LblTercero->setFont(fuerte);
    FrameNumeroFactura = new QGroupBox(QStringLiteral("Factura Numero"));
    TextIdFactura = new TextValidador;
    TextIdFactura->setTipo(0);
    TextIdFactura->setCaption(QStringLiteral("<Numero de Factura>"));
    TextIdFactura->setMinimumHeight(44);
    (new QVBoxLayout(FrameNumeroFactura))->addWidget(TextIdFactura);

    FrameRegistro = new QGroupBox;
    TablaFactura = new QTableWidget;
    TablaFactura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaFactura->setSelectionMode(QAbstractItemView::SingleSelection);
    TablaFactura->verticalHeader()->setDefaultSectionSize(44);
    QScroller::grabGesture(TablaFactura->viewport(), QScroller::LeftMouseButtonGesture);
    // TextPivote and ComboImpuesto are children of the table's viewport, so a cell's visualRect
    // can be used directly as their geometry.
    TextPivote = new TextValidador(TablaFactura->viewport());
    ComboImpuesto = new QComboBox(TablaFactura->viewport());
    ComboImpuesto->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 40px; }"));
    // txtInsumo belongs to FrameRegistro instead, so it can be wider than its cell and reach past
    // the viewport. ubicar maps the cell's corner into the frame.
    txtInsumo = new TextSearch(FrameRegistro);
    txtInsumo->setCaption(QStringLiteral("Insumo o gasto"));
    TablaImpuestos = new QTableWidget;
    TablaImpuestos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaImpuestos->verticalHeader()->hide();
    TablaImpuestos->setColumnCount(3);
    TablaImpuestos->setHorizontalHeaderLabels({QStringLiteral("Impuesto"), QStringLiteral("Base Impuesto"), QStringLiteral("Valor Impuesto")});
    TablaImpuestos->horizontalHeader()->setStretchLastSection(true);
    TablaImpuestos->setMinimumWidth(380);
    // Both withholding boxes are number boxes of type 1, 44 px tall for a finger.
    txtReteFuente = new TextValidador;
    txtReteICA = new TextValidador;
    for (TextValidador* t : {txtReteFuente, txtReteICA}) {
        t->setTipo(1);
        t->setMinimumHeight(44);
        // The box has no size of its own: without a width a row squeezes it to nothing.
        t->setMinimumWidth(t->Entrada()->fontMetrics().horizontalAdvance(FacturaCompra::Monto(Dinero::DePesos(99999999))) + 24);
    }
    LabelReteFuente = new QLabel(QStringLiteral("Ret. Fuente"));
    LabelReteICA = new QLabel(QStringLiteral("Ret. ICA"));
    LabelTotal = new QLabel;
    QFont total = LabelTotal->font();
    total.setPointSize(18);
    total.setBold(true);
    LabelTotal->setFont(total);
    LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The total label is wide enough for 99,999,999 pesos at its 18 pt bold font, so a growing
    // total does not push the layout around.
    LabelTotal->setMinimumWidth(QFontMetrics(total).horizontalAdvance(FacturaCompra::Monto(Dinero::DePesos(99999999))));
    LabelMedidaHistorico = new QLabel(QStringLiteral("Medida de la Tabla"));
    m_tituloTotal = new QLabel(QStringLiteral("Total cuenta"));
    // m_totales starts without a parent. colocarTotales places it beside or under the grid.
    m_totales = new QGridLayout;
    auto* leyendaLineas = new QHBoxLayout;
    leyendaLineas->addWidget(d::muestra(QStringLiteral("Gastos"), QStringLiteral("#ffffc0")));
    leyendaLineas->addWidget(d::muestra(QStringLiteral("Insumos"), QStringLiteral("#ffffff")));
    leyendaLineas->addWidget(LabelMedidaHistorico, 1);
    m_registro = new QGridLayout(FrameRegistro);
    m_registro->addWidget(TablaFactura, 0, 0);
    m_registro->addLayout(leyendaLineas, 2, 0, 1, 2);
    m_registro->setColumnStretch(0, 1);
    m_registro->setRowStretch(0, 1);
    // The first call always places the totals: the layout is still empty, so the early return in
    // colocarTotales does not apply.
    colocarTotales(false);

    cmdCopy = BotonCompras(4, QStringLiteral("Copiar"));
    cmdTraslados = BotonCompras(9, QStringLiteral("Traslados"));
    CommandRegistrarInsumo = BotonCompras(9, QStringLiteral("Nuevo Insumo"));
    CmdGrabarSeguir = BotonCompras(1, QStringLiteral("Grabar y Seguir"));
    CommandGrabarSalir = BotonCompras(1, QStringLiteral("Grabar y Salir"));
    cmdSalir = BotonCompras(3, QStringLiteral("Salir"));

    auto* tercero = new QVBoxLayout;
    tercero->addWidget(LblTercero);
    tercero->addWidget(FrameNumeroFactura);
    tercero->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(FrameEspeciePago);
    arriba->addWidget(FrameProveedor, 2);
    arriba->addLayout(tercero, 1);
    auto* botones = new QHBoxLayout;
    for (BtnGeneral* b : {cmdCopy, cmdTraslados, CommandRegistrarInsumo})
        botones->addWidget(b);
    botones->addStretch();
    for (BtnGeneral* b : {CmdGrabarSeguir, CommandGrabarSalir, cmdSalir})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    // Until the lines stage the stages keep their size at the top.
    todo->addWidget(FrameRegistro, 100);
    todo->addStretch(1);
    todo->addLayout(botones);
    resize(1340, 740);

    // ---- events
    connect(grupo, &QButtonGroup::idClicked, this, &DialogCyG::ElegirEspecie);
    // The list row's first cell is the party id. A cell that is no number gives 0, which PorLista
    // handles like any other id.
    connect(txtProveedor, &TextSearch::SelectOption, this, [this](QStringList& fila) {
        RegistroTercero t;
        if (ProveedorCompra::PorLista(int(NumeroDeTexto(fila.value(0)).value_or(0)), t) == ProveedorCompra::Paso::Elegido)
            ProveedorElegido(t);
    });
    connect(txtProveedor, &TextSearch::KeyPress, this, [this](int& tecla) {
        if (tecla != d::Enter)
            return;
        RegistroTercero t;
        // Only Elegido and Documento move the window on. Sigue leaves the typed name in place.
        switch (ProveedorCompra::PorNombre(txtProveedor->Text(), t)) {
        case ProveedorCompra::Paso::Elegido:
            ProveedorElegido(t);
            break;
        case ProveedorCompra::Paso::Documento:
            // The name box is disabled but keeps its text, because PorDocumento registers or
            // renames the party with that name.
            txtProveedor->setEnabled(false);
            txtDocumento->show();
            LabelAviso->show();
            txtDocumento->setFocus();
            break;
        default:
            break;
        }
    });
    connect(txtDocumento, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla != d::Enter)
            return;
        RegistroTercero t;
        // Any other result, in practice Invalido, keeps the person in the document box to correct
        // it.
        switch (ProveedorCompra::PorDocumento(txtDocumento->Text(), txtProveedor->Text(), t)) {
        case ProveedorCompra::Paso::Elegido:
            txtDocumento->setText(QString());
            txtDocumento->hide();
            LabelAviso->hide();
            ProveedorElegido(t);
            break;
        case ProveedorCompra::Paso::Reiniciar:
            // Declining restarts the whole purchase, payment means included.
            ReiniciarCompra();
            break;
        default:
            txtDocumento->setFocus();
            break;
        }
    });
    connect(TextIdFactura, &TextValidador::KeyPress, this, [this](int& tecla) {
        // Any other key while the number box is empty hides the lines, so no lines can be edited
        // without an invoice number.
        if (tecla == d::Enter)
            AbrirFactura();
        else if (TextIdFactura->Text().isEmpty())
            FrameRegistro->hide();
    });
    connect(TablaFactura, &QTableWidget::cellClicked, this, &DialogCyG::EditarCelda);
    // A double click deletes the row without asking.
    connect(TablaFactura, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { EliminarLinea(fila); });
    // The editors keep the geometry of the cell they were opened on, so after a scroll they would
    // cover another cell. They are hidden instead.
    connect(TablaFactura->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        TextPivote->hide();
        ComboImpuesto->hide();
    });
    connect(txtInsumo, &TextSearch::SelectOption, this, [this](QStringList& fila) { ElegirInsumo(fila); });
    connect(TextPivote, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == d::Enter)
            AceptarEditor();
    });
    // activated is emitted only for a choice the person makes, so filling the combo in irA does
    // not accept a value.
    connect(ComboImpuesto, &QComboBox::activated, this, [this] { AceptarEditor(); });
    // A withholding typed changes what is owed: the total shown is the one that will be stored.
    for (TextValidador* t : {txtReteFuente, txtReteICA})
        connect(t, &TextValidador::Change, this, [this] {
            // Only the label is refreshed here. CalcularTotalesFactura would also rewrite both
            // withholding boxes while one of them is being typed in.
            LabelTotal->setText(FacturaCompra::CalcularTotales(Lineas(), m_proveedor, txtReteFuente->Text(), txtReteICA->Text()).Etiqueta);
        });
    connect(cmdCopy, &BtnGeneral::Click, this, [this] { CopiarGrilla(TablaFactura); });
    connect(cmdTraslados, &BtnGeneral::Click, this, [this] {
        // The transfers window is modal, so nothing in this window changes until it is closed.
        FrmCyG gastos(this);
        gastos.exec();
    });
    connect(CommandRegistrarInsumo, &BtnGeneral::Click, this, [this] {
        dlgProducto producto(this);
        producto.exec();
    });
    connect(CmdGrabarSeguir, &BtnGeneral::Click, this, [this] {
        // When saving fails, Grabar has already shown the reason and every entry stays for
        // correction.
        if (GrabarFacturaCompra()) {
            ReiniciarCompra();
            OptionEspecie[0]->setFocus();
        }
    });
    connect(CommandGrabarSalir, &BtnGeneral::Click, this, [this] {
        if (GrabarFacturaCompra())
            close();
    });
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    // This must run after every widget above exists, because it configures and hides most of them.
    ReiniciarCompra();
}

void DialogCyG::ReiniciarCompra()
{
    namespace d = dialog_cyg;
    // A blank payment means and party 0 mark that no choice has been made yet. ElegirEspecie and
    // ProveedorElegido fill them in.
    m_especie.clear();
    m_proveedor = DAO_Terceros().CargarTercero(0);
    m_tipos.clear();
    // Tax types are reread on every restart as description and value pairs. irA and AceptarEditor
    // offer and apply them from m_tipos.
    Recordset tipos = DAO_XX0100().lista_Tipos_Impuesto();
    for (; !tipos.Eof(); tipos.MoveNext())
        m_tipos << EditorFacturaCompra::TipoImpuesto{tipos.Texto(QStringLiteral("Descripcion")), tipos.Texto(QStringLiteral("Vr"))};

    Recordset proveedores = DAO_Terceros().ListaProveedores();
    txtProveedor->CargarRecordSet(proveedores);
    txtProveedor->setColumnaFiltro(1);
    txtProveedor->setColumnaFiltro(2);
    txtProveedor->setNumeroResultados(10);
    // Zero widths hide columns 0 and 3 of the supplier results. Column 3 still drives the
    // highlighting below.
    const int anchos[] = {0, 1200, 3500, 0};
    for (int i = 0; i < 4; ++i)
        txtProveedor->setColWidth(i, anchos[i]);
    txtProveedor->ResaltarIgualQue(3, QStringLiteral("EMPLEADO"), 0x8080FF);
    txtProveedor->ResaltarIgualQue(3, QStringLiteral("PROVEEDOR"), 0xFFFFFF);
    txtProveedor->setText(QString());
    txtProveedor->setEnabled(true);

    txtInsumo->hide();
    txtInsumo->CargarConsulta(DAO_Inventar().getNombresCyGSQL());
    txtInsumo->setColumnaFiltro(0);
    txtInsumo->setColumnaFiltro(1);
    // Column 2 of the item results is hidden. The name search filters on columns 0 and 1.
    const int anchosInsumo[] = {1000, 4500, 0, 1000};
    for (int i = 0; i < 4; ++i)
        txtInsumo->setColWidth(i, anchosInsumo[i]);
    txtInsumo->setNumeroResultados(8);

    LblTercero->clear();
    TextPivote->hide();
    ComboImpuesto->hide();
    TextIdFactura->setEnabled(true);
    TextIdFactura->setText(QString());
    txtReteFuente->setText(QString());
    txtReteICA->setText(QString());
    FrameEspeciePago->setEnabled(true);
    FrameProveedor->hide();
    FrameRegistro->hide();
    FrameNumeroFactura->hide();
    LabelTotal->setText(FormatoMoneda(0));
    QButtonGroup* grupo = OptionEspecie[0]->group();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
    // all three are cleared.
    grupo->setExclusive(false);
    for (QRadioButton* r : OptionEspecie)
        r->setChecked(false);
    grupo->setExclusive(true);
    txtDocumento->hide();
    LabelAviso->hide();

    // The invoice grid: titles, widths by regime, one empty line.
    const bool comun = RegimenComun();
    const QStringList titulos = EditorFacturaCompra::Titulos();
    // clear() drops headers and items alike, so the titles are set again and a single empty row is
    // left.
    TablaFactura->clear();
    TablaFactura->setColumnCount(int(titulos.size()));
    TablaFactura->setHorizontalHeaderLabels(titulos);
    TablaFactura->setRowCount(1);
    // EditorFacturaCompra::Anchos shares out the width in twips per regime. At least 900 px is
    // shared out, since the table can be narrower before the window is first laid out.
    const QVector<int> anchosGrilla = EditorFacturaCompra::Anchos(comun, int(Twips::aTwips(std::max(TablaFactura->width(), 900))));
    for (int c = 0; c < anchosGrilla.size(); ++c) {
        // A width of 0 from Anchos hides the column for this regime.
        TablaFactura->setColumnHidden(c, anchosGrilla[c] == 0);
        // No title is cut: a finger reads the column before it types in it.
        const int titulo = TablaFactura->fontMetrics().horizontalAdvance(titulos[c]) + 24;
        if (anchosGrilla[c] > 0)
            TablaFactura->setColumnWidth(c, std::max(Twips::aPx(anchosGrilla[c]), titulo));
    }
    // The item name takes whatever width the fixed columns leave.
    TablaFactura->horizontalHeader()->setSectionResizeMode(d::efc::NombreInsumo, QHeaderView::Stretch);
    // This runs after the column widths are set, because ajustarTotales adds them up to decide
    // where the totals go.
    ajustarTotales();
    TablaImpuestos->setRowCount(0);
    TablaImpuestos->setVisible(true);
    m_fila = m_columna = 0;
}

// Beside the lines the totals take a third of a narrow screen and leave the item's name a few
// letters: there they go under the lines, the taxes beside the withholdings.
void DialogCyG::colocarTotales(bool debajo)
{
    // The early return applies only when the requested arrangement is already in place. An empty
    // m_totales means nothing has been placed yet.
    if (m_totales->count() > 0 && debajo == m_totalesDebajo)
        return;
    m_totalesDebajo = debajo;
    // Indices 1 to 6 pair each label with its widget: 1 and 2 for withholding at source, 3 and 4
    // for ICA, 5 and 6 for the total.
    QWidget* piezas[] = {TablaImpuestos, LabelReteFuente, txtReteFuente, LabelReteICA, txtReteICA, m_tituloTotal, LabelTotal};
    for (QWidget* w : piezas)
        m_totales->removeWidget(w);
    m_registro->removeItem(m_totales);
    m_totales->setParent(nullptr);   // a layout joins another only without a parent
    // Stretch factors stay with the layout across arrangements, so they are reset before the new
    // one is set up.
    for (int c = 0; c < 3; ++c)
        m_totales->setColumnStretch(c, 0);
    if (debajo) {
        // Below the grid: the tax table spans three rows in column 0, and row f holds piezas[1+2f]
        // in column 1 and piezas[2+2f] in column 2.
        m_totales->addWidget(TablaImpuestos, 0, 0, 3, 1);
        for (int f = 0; f < 3; ++f) {
            m_totales->addWidget(piezas[1 + 2 * f], f, 1);
            m_totales->addWidget(piezas[2 + 2 * f], f, 2);
        }
        m_totales->setColumnStretch(0, 1);
        // as tall as the three rows beside it
        TablaImpuestos->setMaximumHeight(3 * Tactil::AltoDedo + 2 * m_totales->verticalSpacing());
        m_registro->addLayout(m_totales, 1, 0);
    } else {
        // Beside the grid: the tax table spans two columns of row 0, the three label and box pairs
        // take rows 1 to 3, and the whole block fills column 1 over rows 0 and 1 of m_registro.
        m_totales->addWidget(TablaImpuestos, 0, 0, 1, 2);
        for (int f = 0; f < 3; ++f) {
            m_totales->addWidget(piezas[1 + 2 * f], f + 1, 0);
            m_totales->addWidget(piezas[2 + 2 * f], f + 1, 1);
        }
        // The height cap set for the arrangement below the grid is lifted, so the table can use
        // the full height beside the grid.
        TablaImpuestos->setMaximumHeight(QWIDGETSIZE_MAX);
        m_registro->addLayout(m_totales, 0, 1, 2, 1);
    }
}

void DialogCyG::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The arrangement is rechecked on every resize, so it follows the window's width.
    ajustarTotales();
}

void DialogCyG::ajustarTotales()
{
    // The name of the item keeps at least this much beside the other columns and the totals.
    constexpr int kNombre = 200, kMarcoGrupo = 4;
    // otras adds up everything in the grid's row except the name: the row header, both frame
    // borders, the vertical scroll bar and every visible column other than the name.
    int otras = TablaFactura->verticalHeader()->sizeHint().width() + 2 * TablaFactura->frameWidth()
                + TablaFactura->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < TablaFactura->columnCount(); ++c)
        if (c != EditorFacturaCompra::NombreInsumo && !TablaFactura->isColumnHidden(c))
            otras += TablaFactura->columnWidth(c);
    const QMargins fuera = layout()->contentsMargins(), dentro = m_registro->contentsMargins();
    // Example: at 1340 px with 40 px of margins, ancho is 1296. After a spacing of 6, the tax
    // table's 380 and 700 px of other columns, 210 px remain and the totals stay beside the grid.
    // At 1300 px only 170 px remain, under the 200 of kNombre, and the totals move underneath.
    const int ancho = width() - fuera.left() - fuera.right() - dentro.left() - dentro.right() - kMarcoGrupo;
    colocarTotales(ancho - m_registro->horizontalSpacing() - TablaImpuestos->minimumWidth() - otras < kNombre);
}

void DialogCyG::ElegirEspecie(int indice)
{
    // Ids outside the three payment buttons are ignored.
    if (indice < 0 || indice > 2)
        return;
    // The button's text ("Efectivo", "Tarjeta" or "Crédito") is the Especie handed to Grabar.
    m_especie = OptionEspecie[indice]->text();
    FrameProveedor->show();
    txtProveedor->show();
    txtProveedor->setEnabled(true);
    txtProveedor->TextBuscar()->setFocus();
}

void DialogCyG::ProveedorElegido(const RegistroTercero& t)
{
    // m_proveedor is read by the totals and the save, so it is set before the number stage opens.
    m_proveedor = t;
    LblTercero->setText(ProveedorCompra::Rotulo(t));
    LblTercero->show();
    FrameProveedor->hide();
    FrameNumeroFactura->show();
    TextIdFactura->show();
    TextIdFactura->setFocus();
}

void DialogCyG::AbrirFactura()
{
    const QString numero = TextIdFactura->Text();
    // An empty number hides the lines and keeps the number box enabled.
    if (numero.isEmpty()) {
        FrameRegistro->hide();
        return;
    }
    // The number is frozen while lines are edited. ReiniciarCompra enables it again.
    TextIdFactura->setEnabled(false);
    FrameRegistro->show();
    // Without "Modificar Compras y Gastos" an existing number opens an empty grid; Grabar still
    // stores it over whatever the open day held under that number and supplier.
    if (UsuarioActual().FuncionActiva(QStringLiteral("Modificar Compras y Gastos"))) {
        const FacturaCompraCargada c = GrabacionFacturaCompra::Cargar(numero, m_proveedor.idTercero);
        if (c.Encontrada) {
            // The saved lines replace the grid, followed by one empty row for new entries.
            TablaFactura->setRowCount(0);
            for (const LineaFacturaCompra& l : c.Lineas) {
                TablaFactura->insertRow(TablaFactura->rowCount());
                setLinea(TablaFactura->rowCount() - 1, l);
            }
            TablaFactura->insertRow(TablaFactura->rowCount());
            CalcularTotalesFactura();
            // The saved withholdings are placed after the totals are computed, so they replace the
            // computed ones. A saved zero keeps the computed value.
            if (!c.ReteFuente.EsCero())
                txtReteFuente->setText(TextoNumero(c.ReteFuente.Valor()));
            if (!c.ReteIca.EsCero())
                txtReteICA->setText(TextoNumero(c.ReteIca.Valor()));
        }
    }
    // Editing starts on the last row, the empty one, in the item column.
    irA(TablaFactura->rowCount() - 1, EditorFacturaCompra::NombreInsumo);
}

QVector<LineaFacturaCompra> DialogCyG::Lineas() const
{
    QVector<LineaFacturaCompra> r;
    // Every row is included, the trailing empty one too.
    for (int f = 0; f < TablaFactura->rowCount(); ++f)
        r << linea(f);
    return r;
}

LineaFacturaCompra DialogCyG::linea(int fila) const
{
    namespace efc = EditorFacturaCompra;
    const auto celda = [&](int c) {
        // A cell never filled has no item and reads as empty.
        const QTableWidgetItem* i = TablaFactura->item(fila, c);
        return i ? i->text() : QString();
    };
    LineaFacturaCompra l;
    l.Nombre = celda(efc::NombreInsumo);
    l.Medida = celda(efc::Medida);
    l.Cantidad = celda(efc::Cantidad);
    l.Impuesto = celda(efc::Impuesto);
    l.VrImp = celda(efc::VrImp);
    l.Base = dialog_cyg::numeroEditor(celda(efc::BaseImpuesto));
    l.Total = dialog_cyg::numeroEditor(celda(efc::Total));
    // The tax flag is stored in its cell as the text "True" or "False".
    l.Tasa = celda(efc::ImpX) == QLatin1String("True");
    l.VrUnitario = celda(efc::VrUnitario);
    l.Codigo = celda(efc::Codigo);
    l.CodigoC = celda(efc::CodigoC);
    return l;
}

void DialogCyG::setLinea(int fila, const LineaFacturaCompra& l)
{
    namespace efc = EditorFacturaCompra;
    // textos[c] is written to column c, so this order must match the column indices of
    // EditorFacturaCompra and the reading in linea.
    const QString textos[] = {l.Nombre, l.Medida, l.Cantidad, l.Impuesto, l.VrImp, l.Base, l.Total,
                              l.Tasa ? QStringLiteral("True") : QStringLiteral("False"), l.VrUnitario, l.Codigo, l.CodigoC};
    for (int c = 0; c < efc::Columnas; ++c) {
        auto* i = new QTableWidgetItem(textos[c]);
        // Amount columns, from VrImp to VrUnitario, are right-aligned.
        if (c >= efc::VrImp && c <= efc::VrUnitario)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Expense items carry code 0.
        if (!l.Nombre.isEmpty() && l.Codigo.trimmed() == QLatin1String("0"))
            i->setBackground(QColor(0xff, 0xff, 0xc0));
        TablaFactura->setItem(fila, c, i);
    }
}

void DialogCyG::hideEditores()
{
    TextPivote->hide();
    ComboImpuesto->hide();
    txtInsumo->hide();
}

void DialogCyG::ubicar(QWidget* editor, int fila, int columna)
{
    // The cell is made current and scrolled into view before its rectangle is read, so the editor
    // lands on visible space.
    TablaFactura->setCurrentCell(fila, columna);
    TablaFactura->scrollToItem(TablaFactura->item(fila, columna) ? TablaFactura->item(fila, columna) : nullptr);
    const QRect r = TablaFactura->visualRect(TablaFactura->model()->index(fila, columna));
    if (editor == txtInsumo) {
        // txtInsumo is positioned in FrameRegistro's coordinates and is at least 420 px wide and
        // 44 px tall, raised above the table so its results show over the grid.
        const QPoint p = TablaFactura->viewport()->mapTo(FrameRegistro, r.topLeft());
        txtInsumo->setGeometry(p.x(), p.y(), std::max(r.width(), 420), 44);
        txtInsumo->raise();
    } else {
        // The other editors use the viewport coordinates of the cell itself, at least 44 px tall.
        editor->setGeometry(r.adjusted(0, 0, 0, 0).united(QRect(r.topLeft(), QSize(r.width(), 44))));
    }
    editor->show();
    editor->setFocus();
}

void DialogCyG::irA(int fila, int columna)
{
    namespace efc = EditorFacturaCompra;
    // Only one editor is visible at a time, and m_fila and m_columna always name the cell it
    // edits.
    hideEditores();
    m_fila = fila;
    m_columna = columna;
    const LineaFacturaCompra l = linea(fila);
    if (columna == efc::NombreInsumo) {
        // A line that already has an item opens no editor on its name. The person clicks the cell
        // to replace it, which EditarCelda allows.
        if (!l.Nombre.trimmed().isEmpty())
            return;
        txtInsumo->setText(QString());
        ubicar(txtInsumo, fila, columna);
        return;
    }
    if (columna == efc::Medida || columna == efc::Impuesto) {
        // Signals are off while the combo is refilled and its index set, so filling it is not
        // taken as a choice.
        ComboImpuesto->blockSignals(true);
        ComboImpuesto->clear();
        if (columna == efc::Medida) {
            CargarMedidas(ComboImpuesto, l.Medida);
            if (!l.Medida.isEmpty())
                ComboImpuesto->setCurrentIndex(std::max(0, ComboImpuesto->findText(l.Medida)));
        } else {
            const QStringList lista = EditorFacturaCompra::ListaImpuestos(m_tipos);
            ComboImpuesto->addItems(lista);
            // With no tax types registered the combo stays empty and shows the placeholder.
            if (lista.isEmpty())
                ComboImpuesto->setPlaceholderText(QStringLiteral("No ahi registros"));
            else
                ComboImpuesto->setCurrentIndex(l.Impuesto.isEmpty() ? 0 : std::max(0, int(lista.indexOf(l.Impuesto))));
        }
        ComboImpuesto->blockSignals(false);
        ubicar(ComboImpuesto, fila, columna);
        return;
    }
    // The number box accepts decimals only in the columns where EditorFacturaCompra::ConDecimales
    // says so.
    TextPivote->setTipo(TextValidador::TipoNumero(EditorFacturaCompra::ConDecimales(columna)));
    const QTableWidgetItem* i = TablaFactura->item(fila, columna);
    // The box opens on the cell's value without '$' or surrounding spaces.
    TextPivote->setText(i ? dialog_cyg::numeroEditor(i->text()) : QString());
    ubicar(TextPivote, fila, columna);
}

void DialogCyG::EditarCelda(int fila, int columna)
{
    namespace efc = EditorFacturaCompra;
    // Unlike irA, a click on the name always opens the search with the current name, so the item
    // of a filled line can be changed.
    if (columna == efc::NombreInsumo) {
        hideEditores();
        m_fila = fila;
        m_columna = columna;
        const QTableWidgetItem* i = TablaFactura->item(fila, columna);
        txtInsumo->setText(i ? i->text() : QString());
        ubicar(txtInsumo, fila, columna);
        return;
    }
    // Clicks on any other column are ignored, because those values are derived from the ones
    // listed.
    if (columna == efc::Medida || columna == efc::Cantidad || columna == efc::Impuesto || columna == efc::VrImp
        || columna == efc::BaseImpuesto || columna == efc::Total)
        irA(fila, columna);
}

void DialogCyG::ElegirInsumo(const QStringList& fila)
{
    // The chosen search row is applied to the line being edited. EditorFacturaCompra::ElegirItem
    // fills it according to the regime and names the column to edit next.
    LineaFacturaCompra l = linea(m_fila);
    const EditorFacturaCompra::Paso p = EditorFacturaCompra::ElegirItem(l, fila, RegimenComun());
    setLinea(m_fila, l);
    // The label under the grid shows the measure of the item just chosen.
    LabelMedidaHistorico->setText(EditorFacturaCompra::TextoMedida(l.Medida));
    txtInsumo->setText(QString());
    irA(m_fila, p.Siguiente);
}

void DialogCyG::AceptarEditor()
{
    namespace efc = EditorFacturaCompra;
    LineaFacturaCompra l = linea(m_fila);
    efc::Paso p;
    // The combo serves measure and tax, so the current column decides which rule applies. Every
    // other column is read as a number from TextPivote.
    if (m_columna == efc::Medida)
        p = efc::ElegirMedida(l, ComboImpuesto->currentText());
    else if (m_columna == efc::Impuesto)
        p = efc::ElegirImpuesto(l, ComboImpuesto->currentText(), m_tipos);
    else
        p = efc::AceptarNumero(l, m_columna, TextPivote->Text(), RegimenComun());
    // When EditorFacturaCompra refuses the value nothing is written and the editor stays open for
    // another try.
    if (!p.Actuo)
        return;
    // A warning does not stop the value: the line is still written and editing moves on.
    if (!p.Aviso.isEmpty())
        MsgInformacion(p.Aviso, ajustes().identidad.NombreEstablecimiento);
    setLinea(m_fila, l);
    if (m_columna == efc::Medida)
        LabelMedidaHistorico->setText(efc::TextoMedida(l.Medida));
    // A complete line adds an empty row if it was the last one, refreshes the totals and opens the
    // next row's item search.
    if (p.Completa) {
        nuevaFilaSiUltima(m_fila);
        CalcularTotalesFactura();
        irA(m_fila + 1, efc::NombreInsumo);
        return;
    }
    irA(m_fila, p.Siguiente);
}

void DialogCyG::nuevaFilaSiUltima(int fila)
{
    // Only the last row adds one, so exactly one empty row follows the lines being entered.
    if (fila == TablaFactura->rowCount() - 1)
        TablaFactura->insertRow(TablaFactura->rowCount());
}

void DialogCyG::EliminarLinea(int fila)
{
    if (fila < 0 || fila >= TablaFactura->rowCount())
        return;
    TablaFactura->removeRow(fila);
    // At least one row always remains, so irA and the editors have a row to work on.
    if (TablaFactura->rowCount() == 0)
        TablaFactura->setRowCount(1);
    // Rows below the deleted one move up, so an open editor would no longer sit on its row. All of
    // them are hidden.
    hideEditores();
}

void DialogCyG::cargarTablaImpuestos(const TotalesFacturaCompra& t)
{
    // Amounts are shown with the number of decimals Dinero uses everywhere else.
    const int dec = Dinero::Decimales();
    TablaImpuestos->setRowCount(0);
    for (const ImpuestoFactura& i : t.Impuestos) {
        const int r = TablaImpuestos->rowCount();
        TablaImpuestos->insertRow(r);
        // One row per tax, titled "Total " plus its description, with base and tax in columns 1
        // and 2.
        TablaImpuestos->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Total ") + i.Descripcion));
        for (const auto& [c, v] : {std::pair{1, i.Base}, std::pair{2, i.Impuesto}}) {
            auto* item = new QTableWidgetItem(FormatoDecimales(v.Valor(), dec));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TablaImpuestos->setItem(r, c, item);
        }
    }
    TablaImpuestos->resizeColumnsToContents();
}

void DialogCyG::CalcularTotalesFactura()
{
    // Totals are computed over every grid row, with the withholdings as currently typed and the
    // supplier chosen.
    const TotalesFacturaCompra t = FacturaCompra::CalcularTotales(Lineas(), m_proveedor, txtReteFuente->Text(), txtReteICA->Text());
    cargarTablaImpuestos(t);
    // The computed withholdings are written back into the boxes, replacing what was typed.
    txtReteFuente->setText(TextoNumero(t.ReteFuente.Valor()));
    txtReteICA->setText(TextoNumero(t.ReteIca.Valor()));
    for (QWidget* w : std::initializer_list<QWidget*>{txtReteFuente, txtReteICA, LabelReteFuente, LabelReteICA, TablaImpuestos})
        w->setVisible(t.ConRetenciones);
    LabelTotal->setText(t.Etiqueta);
}

bool DialogCyG::GrabarFacturaCompra()
{
    // Open editors are hidden first. A value still being typed and not yet accepted with Enter is
    // not saved.
    hideEditores();
    FacturaCompraGrabar f;
    f.Numero = TextIdFactura->Text();
    f.Especie = m_especie;
    f.Proveedor = m_proveedor;
    f.Lineas = Lineas();
    f.ReteFuente = txtReteFuente->Text();
    f.ReteIca = txtReteICA->Text();
    // Grabar checks and shows any refusal itself. OfrecerRecibo is always called and decides from
    // the result whether to offer the receipt.
    const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
    GrabacionFacturaCompra::OfrecerRecibo(f, r);
    return r.Grabada;
}
