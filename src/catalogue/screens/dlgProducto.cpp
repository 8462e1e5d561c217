/*
 * Product editor dialog. Header checkboxes show or hide the section boxes. On its first show the
 * dialog loads the product named by CodigoEdicion or, when that is empty, starts a new one from
 * the category picker. The recipe and presentation side panels stage a picked supply and write it
 * into their grids. Datos() reads every widget back into a DatosArticulo, which EditorProducto
 * validates, saves or deletes. The caller must set CodigoEdicion before the first show and can
 * read it after the dialog closes. ElegirCategoria and ElegirImagen are replaceable hooks that the
 * constructor fills with the real dialogs.
 */
#include "catalogue/screens/dlgProducto.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/TecladoDialogo.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ReglasPrecio.h"
#include "catalogue/screens/BusquedaInsumos.h"
#include "catalogue/screens/EditorAdicionales.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Insumos.h"
#include "catalogue/screens/DialogCategoriasInsumos.h"
#include "catalogue/screens/CombosCatalogo.h"
#include "shell/screens/UtilidadesCombos.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Glyphs that marcasFila writes into a grid's Editar and Eliminar columns.
const QString kEditar = QStringLiteral("✎");
const QString kEliminar = QStringLiteral("✖");

QString dosDecimales(double v)
{
    return FormatoDecimales(v, 2);
}

// A captioned, validated entry box one fingertip tall; tipo is passed through to TextValidador
// unchanged.
TextValidador* caja(const QString& caption, int tipo, QWidget* padre)
{
    auto* t = new TextValidador(padre);
    t->setCaption(caption);
    t->setTipo(tipo);
    t->setMinimumHeight(Tactil::AltoDedo);
    return t;
}

// A supply search box that uses the same names query and the same 5 that the add-on editor gets
// through setConsultaInsumos.
TextSearch* buscador(QWidget* padre)
{
    auto* b = new TextSearch(padre);
    ConfigurarBusquedaInsumos(b, DAO_Insumos().getNombresInsumosSql(0, true), 5);
    // Its box is a fingertip tall; a layout gives it no less.
    b->setMinimumSize(360, Tactil::AltoDedo);
    return b;
}

// A read-only grid; cells change only through code.
GrillaFlex* grilla(QWidget* padre, int alto)
{
    auto* g = new GrillaFlex(padre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setMinimumHeight(alto);
    return g;
}

// Resets the grid to a single header row holding the given captions. Columns past the end of
// anchos keep their default width.
void titulos(GrillaFlex* g, const QStringList& t, const QList<int>& anchos)
{
    g->Clear();
    g->setCols(int(t.size()));
    g->setRows(1);
    for (int c = 0; c < t.size(); ++c) {
        g->setTextMatrix(0, c, t.at(c));
        if (c < anchos.size())
            g->setColWidth(c, anchos.at(c));
    }
}

} // namespace

// The default hooks run before any widget exists. NuevoArticulo takes the category dialog's Codigo
// as the new product's code.
dlgProducto::dlgProducto(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Información de producto"));
    ElegirCategoria = [this] {
        DialogCategoriasInsumos d(this);
        d.exec();
        return d.Codigo;
    };
    ElegirImagen = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Cargar Imagen"), QString(),
                                            QStringLiteral("Imágenes (*.bmp *.gif *.jpg *.jpeg *.png);;Todos (*)"));
    };

    // ---- header
    lblCodigo = new QLabel(this);
    txtNombre = new QLineEdit(this);
    txtNombre->setPlaceholderText(QStringLiteral("Nombre"));
    chkCompro = new QCheckBox(QStringLiteral("Lo compro"), this);
    chkVendo = new QCheckBox(QStringLiteral("Lo vendo"), this);
    chkCuento = new QCheckBox(QStringLiteral("Lo cuento"), this);
    chkPreparo = new QCheckBox(QStringLiteral("Lo preparo"), this);
    chkPresentacion = new QCheckBox(QStringLiteral("Presentación"), this);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {chkCompro, chkVendo, chkCuento, chkPreparo, chkPresentacion})
        checks->addWidget(c);
    checks->addStretch();

    // Holds every section box; it sits inside the scroll area built further down.
    auto* opciones = new QWidget;
    auto* lo = new QVBoxLayout(opciones);

    // ---- Medida
    frmCompra = new QGroupBox(QStringLiteral("Medida"), opciones);
    cboUnidadMedidida = new QComboBox(frmCompra);
    cboUnidadMedidida->setEditable(true);
    // The order matters: NuevoArticulo selects index 2, "Unidad".
    cboUnidadMedidida->addItems({QStringLiteral("Centimetos Cubicos"), QStringLiteral("Gramos"), QStringLiteral("Unidad")});
    auto* lm = new QFormLayout(frmCompra);
    lm->addRow(QStringLiteral("Unidad de Medida"), cboUnidadMedidida);
    lo->addWidget(frmCompra);

    // ---- Venta
    frmVenta = new QGroupBox(QStringLiteral("Venta"), opciones);
    const int tipoPrecio = TextValidador::TipoMonto();
    txtPrecio = caja(QStringLiteral("Precio:  "), tipoPrecio, frmVenta);
    // Boxes 0 to 2 match PreciosLista[0..2] in both CargarProducto and Datos.
    for (int i = 0; i < 3; ++i)
        txtPrecioOpcional[i] = caja(QStringLiteral("Precio %1").arg(i + 1), tipoPrecio, frmVenta);
    txtCodigoBarras = caja(QStringLiteral("Codigo Barras"), 0, frmVenta);
    cboCategoria = new QComboBox(frmVenta);
    cboCategoria->setEditable(true);
    cboArea = new QComboBox(frmVenta);
    cboArea->setEditable(true);
    lblImpuesto = new QLabel(QStringLiteral("Impuesto"), frmVenta);
    CboImpuestos = new QComboBox(frmVenta);
    pctImagen = new QLabel(frmVenta);
    pctImagen->setFixedSize(120, 120);
    pctImagen->setFrameShape(QFrame::Box);
    pctImagen->setAlignment(Qt::AlignCenter);
    cmdImg = new QPushButton(QStringLiteral("Cargar Imagen"), frmVenta);
    chkCombo = new QCheckBox(QStringLiteral("Combo"), frmVenta);
    auto* lv = new QGridLayout(frmVenta);
    lv->addWidget(new QLabel(QStringLiteral("Precio:"), frmVenta), 0, 0);
    lv->addWidget(txtPrecio, 1, 0);
    for (int i = 0; i < 3; ++i) {
        lv->addWidget(new QLabel(QStringLiteral("Precio %1").arg(i + 1), frmVenta), 0, i + 1);
        lv->addWidget(txtPrecioOpcional[i], 1, i + 1);
    }
    lv->addWidget(new QLabel(QStringLiteral("Codigo Barras"), frmVenta), 2, 0);
    lv->addWidget(txtCodigoBarras, 2, 1);
    lv->addWidget(new QLabel(QStringLiteral("Categoria:"), frmVenta), 3, 0);
    lv->addWidget(cboCategoria, 3, 1, 1, 2);
    lv->addWidget(new QLabel(QStringLiteral("Area de Preparación"), frmVenta), 4, 0);
    lv->addWidget(cboArea, 4, 1, 1, 2);
    auto* nota = new QLabel(QStringLiteral("Si el Nombre del negocio no se encuentra, puede escribir en nombre que dese"), frmVenta);
    nota->setWordWrap(true);
    lv->addWidget(nota, 5, 0, 1, 3);
    lv->addWidget(lblImpuesto, 6, 0);
    lv->addWidget(CboImpuestos, 6, 1, 1, 2);
    lv->addWidget(chkCombo, 7, 0);
    // The picture spans grid rows 2 to 5 of column 3, to the right of the barcode, category, area
    // and note rows.
    lv->addWidget(pctImagen, 2, 3, 4, 1, Qt::AlignCenter);
    lv->addWidget(cmdImg, 6, 3);
    lo->addWidget(frmVenta);

    // ---- Adicionales
    frmAdicionales = new QGroupBox(QStringLiteral("Adicionales"), opciones);
    // The editor gets its own supply query. Its accept button is relabelled to fit this dialog.
    adicionales = new EditorAdicionales(frmAdicionales);
    adicionales->setConsultaInsumos(DAO_Insumos().getNombresInsumosSql(0, true), 5);
    adicionales->cmdAceptar->setText(QStringLiteral("Guardar"));
    cmdAddAdicional = new QPushButton(QStringLiteral("Agregar uno"), frmAdicionales);
    auto* la = new QVBoxLayout(frmAdicionales);
    la->addWidget(adicionales);
    la->addWidget(cmdAddAdicional, 0, Qt::AlignLeft);
    lo->addWidget(frmAdicionales);

    // ---- Inventario
    frmInventario = new QGroupBox(QStringLiteral("Inventario"), opciones);
    cboListaInventario = new QComboBox(frmInventario);
    cboListaInventario->setToolTip(QStringLiteral("El tipo de inventario clasifica los insumos en grupos para facilitar la recoleccion de datos"));
    txtStockMin = caja(QStringLiteral("Stock Minimo"), 3, frmInventario);
    txtStockMax = caja(QStringLiteral("Stock Maximo"), 3, frmInventario);
    auto* li = new QHBoxLayout(frmInventario);
    li->addWidget(new QLabel(QStringLiteral("Lista inventario"), frmInventario));
    li->addWidget(cboListaInventario, 1);
    // The box has no size of its own: without a width the row squeezed it to nothing.
    for (TextValidador* t : {txtStockMin, txtStockMax}) {
        // At least three fingertips wide, or the caption's width plus 24 px when that is larger.
        t->setMinimumWidth(qMax(3 * Tactil::AltoDedo, t->Entrada()->fontMetrics().horizontalAdvance(t->Caption()) + 24));
        li->addWidget(t);
    }
    lo->addWidget(frmInventario);

    // ---- Receta
    frmRz = new QGroupBox(QStringLiteral("Receta"), opciones);
    msgReceta = grilla(frmRz, 180);
    lblTotalReceta = new QLabel(QStringLiteral("0,00"), frmRz);
    cmdAddRz = new QPushButton(QStringLiteral("Agregar uno"), frmRz);
    cpxRz = new ControlPanelXP(frmRz);
    cpxRz->setCaption(QStringLiteral("Insumo de la receta"));
    txtInusmoRz = buscador(cpxRz);
    lblMedidaRz = new QLabel(cpxRz);
    txtCantidadRz = caja(QStringLiteral("Cantidad"), 3, cpxRz);
    cmdAceptarRz = new QPushButton(QStringLiteral("Aceptar"), cpxRz);
    {
        auto* lp = new QGridLayout(cpxRz);
        lp->setContentsMargins(8, 30, 8, 8);
        lp->addWidget(txtInusmoRz, 0, 0, 1, 3);
        lp->addWidget(lblMedidaRz, 1, 0);
        lp->addWidget(txtCantidadRz, 1, 1);
        lp->addWidget(cmdAceptarRz, 1, 2);
        cpxRz->setMinimumHeight(120);
    }
    auto* lr = new QGridLayout(frmRz);
    lr->addWidget(msgReceta, 0, 0, 1, 3);
    lr->addWidget(cmdAddRz, 1, 0);
    lr->addWidget(new QLabel(QStringLiteral("Costo Calculado"), frmRz), 1, 1, Qt::AlignRight);
    lr->addWidget(lblTotalReceta, 1, 2);
    lr->addWidget(cpxRz, 2, 0, 1, 3);
    lo->addWidget(frmRz);

    // ---- Presentacion
    frmPresentacion = new QGroupBox(QStringLiteral("Presentación"), opciones);
    msgPresentacion = grilla(frmPresentacion, 120);
    cmdAddPresentacion = new QPushButton(QStringLiteral("Agregar uno"), frmPresentacion);
    cpxPresentacion = new ControlPanelXP(frmPresentacion);
    cpxPresentacion->setCaption(QStringLiteral("Presentación"));
    txtPresentacion = buscador(cpxPresentacion);
    lblMedidaPresentacion = new QLabel(cpxPresentacion);
    txtCantidadPresentacion = caja(QStringLiteral("Cantidad"), 3, cpxPresentacion);
    cmdOkPresentacion = new QPushButton(QStringLiteral("OK"), cpxPresentacion);
    cmdCerrarPresentacion = new QPushButton(QStringLiteral("Cerrar"), cpxPresentacion);
    {
        auto* lp = new QGridLayout(cpxPresentacion);
        lp->setContentsMargins(8, 30, 8, 8);
        lp->addWidget(txtPresentacion, 0, 0, 1, 3);
        lp->addWidget(lblMedidaPresentacion, 1, 0);
        lp->addWidget(txtCantidadPresentacion, 1, 1);
        lp->addWidget(cmdOkPresentacion, 2, 1);
        lp->addWidget(cmdCerrarPresentacion, 2, 2);
        cpxPresentacion->setMinimumHeight(150);
    }
    auto* lpr = new QVBoxLayout(frmPresentacion);
    lpr->addWidget(msgPresentacion);
    lpr->addWidget(cmdAddPresentacion, 0, Qt::AlignLeft);
    lpr->addWidget(cpxPresentacion);
    lo->addWidget(frmPresentacion);
    lo->addStretch();

    frmContenedor = new QScrollArea(this);
    frmContenedor->setWidget(opciones);
    // Resizable, so the section column stretches to the scroll area's width and only scrolls
    // vertically.
    frmContenedor->setWidgetResizable(true);

    // ---- buttons
    cmdGrabar = new BtnGeneral(this);
    cmdGrabar->setTipo(1);
    cmdEliminar = new BtnGeneral(this);
    cmdEliminar->setTipo(0);
    cmdEliminar->setCaption(QStringLiteral("Eliminar"));
    cmdSalir = new BtnGeneral(this);
    cmdSalir->setTipo(3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(TecladoDialogo::Boton(this));
    botones->addStretch();
    botones->addWidget(cmdGrabar);
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdSalir);

    auto* l = new QVBoxLayout(this);
    l->addWidget(lblCodigo);
    l->addWidget(txtNombre);
    l->addLayout(checks);
    l->addWidget(frmContenedor, 1);
    l->addLayout(botones);
    resize(900, 760);

    // ---- events
    for (QCheckBox* c : {chkCompro, chkVendo, chkCuento, chkPreparo, chkPresentacion, chkCombo})
        connect(c, &QCheckBox::toggled, this, &dlgProducto::alCambiarCaracteristica);
    // Combo lives inside the sale box, so clearing it when selling is turned off keeps a hidden
    // combo flag (and its add-ons) out of Datos.
    connect(chkVendo, &QCheckBox::toggled, this, [this](bool v) {
        if (!v)
            chkCombo->setChecked(false);
    });
    // The rule runs one way only: checking "Lo preparo" clears "Lo compro", but checking "Lo
    // compro" leaves "Lo preparo" alone.
    connect(chkPreparo, &QCheckBox::toggled, this, [this](bool v) {
        if (v)
            chkCompro->setChecked(false);
    });
    // The picked option arrives as code then name. value() yields an empty string when the list is
    // shorter.
    connect(txtInusmoRz, &TextSearch::SelectOption, this, [this](QStringList& v) {
        txtInusmoRz->setText(v.value(1));
        ElegirInsumoReceta(v.value(0));
    });
    connect(txtPresentacion, &TextSearch::SelectOption, this, [this](QStringList& v) {
        txtPresentacion->setText(v.value(1));
        ElegirInsumoPresentacion(v.value(0));
    });
    connect(cmdAddRz, &QPushButton::clicked, this, &dlgProducto::AgregarReceta);
    connect(cmdAceptarRz, &QPushButton::clicked, this, &dlgProducto::AceptarReceta);
    // The column is matched by its header text, not its index. The row comes from the grid's
    // current row.
    connect(msgReceta, &QTableWidget::cellClicked, this, [this](int, int col) {
        if (TextoTituloColumna(col, msgReceta) == QLatin1String("Eliminar"))
            EliminarFilaReceta(msgReceta->Row());
    });
    // Add-ons are added straight in the editor, which opens its own panel.
    connect(cmdAddAdicional, &QPushButton::clicked, adicionales, &EditorAdicionales::Agregar);
    connect(cmdAddPresentacion, &QPushButton::clicked, this, &dlgProducto::AgregarPresentacion);
    connect(cmdOkPresentacion, &QPushButton::clicked, this, &dlgProducto::OkPresentacion);
    connect(cmdCerrarPresentacion, &QPushButton::clicked, cpxPresentacion, &QWidget::hide);
    connect(cmdImg, &QPushButton::clicked, this, &dlgProducto::CargarImagen);
    connect(cmdGrabar, &BtnGeneral::Click, this, &dlgProducto::Grabar);
    connect(cmdEliminar, &BtnGeneral::Click, this, &dlgProducto::Eliminar);
    // Clearing the code tells the caller that nothing was saved or deleted.
    connect(cmdSalir, &BtnGeneral::Click, this, [this] {
        CodigoEdicion.clear();
        reject();
    });

    // Headers go in before the combos are filled. Grid and panel state must exist before the first
    // show loads data.
    PrepararGrillas();
    CargarTipos(cboListaInventario);
    CargarCategoriasSeleccion(cboCategoria);
    CargarNegocios(cboArea);
    CargarImpuestos(CboImpuestos);
    Tactil::BotonesTactiles(this);
    // Boxes and drop-downs a fingertip tall, in rows that grow with them.
    txtNombre->setMinimumHeight(Tactil::AltoDedo);
    // findChildren is recursive, so this also reaches the combo inside the add-on editor.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setMinimumHeight(qMax(c->minimumHeight(), Tactil::AltoDedo));
}

// Sets up the grid headers and hides both side panels. The presentation grid gets one blank data
// row below its header, and OkPresentacion fills that row first.
void dlgProducto::PrepararGrillas()
{
    titulos(msgReceta, {QStringLiteral("CODIGO"), QStringLiteral("NOMBRE"), QStringLiteral("CNT"), QStringLiteral("MEDIDA"),
                        QStringLiteral("COSTO"), QStringLiteral("Editar"), QStringLiteral("Eliminar")},
            {1000, 3500, 700, 1200, 1200, 700, 900});
    adicionales->Limpiar();
    titulos(msgPresentacion, {QStringLiteral("Codigo"), QStringLiteral("Presentacion"), QStringLiteral("Cantidad"), QStringLiteral("Medida")},
            {900, 3500, 1000, 1700});
    msgPresentacion->setRows(2);
    EstiloTabla(msgPresentacion, 8);
    cpxRz->hide();
    cpxPresentacion->hide();
}

// Guarded by m_activado, so loading happens only on the first show. Showing the dialog again does
// not reload CodigoEdicion.
void dlgProducto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_activado)
        return;
    m_activado = true;
    if (!CodigoEdicion.isEmpty())
        CargarProducto(CodigoEdicion);
    else
        NuevoArticulo();
}

void dlgProducto::NuevoArticulo()
{
    // The new product's code is whatever the category picker returns, or empty without a hook.
    // Datos later asks EditorProducto::EsExistente whether that code names a stored product.
    CodigoEdicion = ElegirCategoria ? ElegirCategoria() : QString();
    for (QCheckBox* c : {chkVendo, chkCompro, chkCuento, chkPreparo, chkPresentacion})
        c->setChecked(false);
    lblCodigo->clear();
    txtNombre->clear();
    cboUnidadMedidida->setCurrentIndex(2);
    txtPrecio->setText(QStringLiteral("0"));
    cboArea->setCurrentIndex(-1);
    // A placeholder text that Datos turns back into an empty category or area.
    cboArea->setEditText(QStringLiteral("Seleccione Uno"));
    cboCategoria->setCurrentIndex(-1);
    cboCategoria->setEditText(QStringLiteral("Seleccione Uno"));
    pctImagen->clear();
    // The tax choice appears only under the regime that ReglasPrecio::RegimenComun accepts.
    const bool comun = ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento);
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    adicionales->Limpiar();
    cboListaInventario->setCurrentIndex(0);
    // The recipe grid goes back to its header only; the presentation grid to header plus one blank
    // row.
    msgReceta->setRows(1);
    msgPresentacion->setRows(2);
    cmdEliminar->setEnabled(false);   // nothing stored yet to delete
    // setChecked(false) on an already cleared box emits no toggled signal, so the visibility pass
    // is forced here.
    alCambiarCaracteristica();
    txtNombre->setFocus();
}

void dlgProducto::CargarProducto(const QString& codigo)
{
    // Every field comes from EditorProducto::Cargar. CodigoEdicion takes the code it reports.
    const DatosArticulo d = EditorProducto::Cargar(codigo);
    CodigoEdicion = d.Codigo;
    // The product by its name; its code apart, for whoever looks it up in a list.
    lblCodigo->setText(QStringLiteral("Producto: %1 (código %2)").arg(d.Nombre.trimmed(), d.Codigo));
    txtNombre->setText(d.Nombre);
    cboUnidadMedidida->setEditText(d.Unidad);
    // A product that is itself a presentation cannot have presentations, so its checkbox is
    // hidden.
    chkPresentacion->setVisible(!d.EsPresentacion);
    chkCompro->setChecked(d.LoCompro);
    const bool comun = ReglasPrecio::RegimenComun(ajustes().identidad.RegimenEstablecimiento);
    CboImpuestos->setVisible(comun);
    lblImpuesto->setVisible(comun);
    // Price, area, category, barcode, picture, list prices and tax are loaded only for products
    // that are sold.
    if (d.LoVendo) {
        chkVendo->setChecked(true);
        txtPrecio->setText(d.Precio);
        cboArea->setEditText(d.Area);
        cboCategoria->setEditText(d.Categoria);
        txtCodigoBarras->setText(d.CodigoBarras);
        mostrarImagen(d.Imagen);
        for (int i = 0; i < 3; ++i)
            txtPrecioOpcional[i]->setText(d.PreciosLista[size_t(i)]);
        if (comun)
            CboImpuestos->setCurrentIndex(d.IndiceImpuesto < CboImpuestos->count() ? d.IndiceImpuesto : -1);
    }
    if (d.Combo) {
        chkCombo->setChecked(true);
        adicionales->Cargar(d.Adicionales);
    }
    if (d.LoCuento) {
        chkCuento->setChecked(true);
        cboListaInventario->setCurrentIndex(d.Inventario < cboListaInventario->count() ? d.Inventario : 0);
    }
    // Stock limits are loaded whether or not the product is counted.
    txtStockMax->setText(d.StockMaximo);
    txtStockMin->setText(d.StockMinimo);
    if (d.Presentacion) {
        chkPresentacion->setChecked(true);
        // Drops the blank row, so the grid holds exactly one row per stored presentation.
        msgPresentacion->setRows(1);
        for (const FilaPresentacion& p : d.Presentaciones)
            msgPresentacion->AddItem(p.Codigo + QLatin1Char('\t') + p.Nombre + QLatin1Char('\t') + p.Cantidad + QLatin1Char('\t') + p.Medida);
        EstiloTabla(msgPresentacion, 8);
    }
    if (d.LoPreparo) {
        chkPreparo->setChecked(true);
        // value(i) gives 0.0 when the unit-cost list is shorter than the recipe.
        for (int i = 0; i < d.Receta.size(); ++i)
            agregarFilaReceta(d.Receta.at(i).Codigo, d.Receta.at(i).Nombre, d.Receta.at(i).Cantidad, d.Receta.at(i).Medida,
                              d.CostoUnitarioReceta.value(i));
        TotalReceta();
    }
    // Deleting is possible only for a loaded product; NuevoArticulo disables it.
    cmdEliminar->setEnabled(true);
    alCambiarCaracteristica();
}

// Each section box follows one checkbox. The add-ons box follows Combo, whose own checkbox sits
// inside the sale box.
void dlgProducto::alCambiarCaracteristica()
{
    frmCompra->setVisible(chkCompro->isChecked());
    frmVenta->setVisible(chkVendo->isChecked());
    frmAdicionales->setVisible(chkCombo->isChecked());
    frmInventario->setVisible(chkCuento->isChecked());
    frmRz->setVisible(chkPreparo->isChecked());
    frmPresentacion->setVisible(chkPresentacion->isChecked());
}

void dlgProducto::mostrarImagen(const QByteArray& bytes)
{
    QImage img;
    // Empty or undecodable bytes leave an empty frame instead of a stale picture.
    if (bytes.isEmpty() || !img.loadFromData(bytes)) {
        pctImagen->clear();
        return;
    }
    // Scaled to fit inside the label less 8 px: the 120×120 label gives at most 112×112, with the
    // aspect ratio kept.
    pctImagen->setPixmap(QPixmap::fromImage(img).scaled(pctImagen->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void dlgProducto::marcasFila(GrillaFlex* g, int fila, int colEditar, int colEliminar)
{
    for (int col : {colEditar, colEliminar}) {
        if (col < 0)
            continue;
        // setRow and setCol select the cell that setCellAlignment applies to. The grid's current
        // cell is left on the last mark written.
        g->setTextMatrix(fila, col, col == colEditar ? kEditar : kEliminar);
        g->setRow(fila);
        g->setCol(col);
        g->setCellAlignment(4);
    }
}

// ---- recipe ----------------------------------------------------------------------------------

void dlgProducto::agregarFilaReceta(const QString& codigo, const QString& nombre, const QString& cantidad, const QString& medida,
                                   double costoUnitario)
{
    // Tab-separated fields fill columns 0 to 4. The cost column shows the line cost from
    // EditorProducto::CostoLinea, not the unit cost.
    msgReceta->AddItem(codigo + QLatin1Char('\t') + nombre + QLatin1Char('\t') + cantidad + QLatin1Char('\t') + medida
                       + QLatin1Char('\t') + dosDecimales(EditorProducto::CostoLinea(cantidad, costoUnitario)));
    const int fila = msgReceta->Rows() - 1;
    // The unit cost is kept hidden in the cost cell. Datos reads it back from there, so totals can
    // be recomputed after rows change.
    msgReceta->Celda(fila, 4)->setData(Qt::UserRole, costoUnitario);
    marcasFila(msgReceta, fila, 5, 6);
    EstiloTabla(msgReceta, 8);
}

void dlgProducto::ElegirInsumoReceta(const QString& codigo)
{
    // The picked supply stays staged until Accept; its measure is shown beside the quantity box.
    InsumoReceta = DAO_Insumos().getInsumo(codigo);
    lblMedidaRz->setText(InsumoReceta.medida);
    txtCantidadRz->setFocus();
}

void dlgProducto::AgregarReceta()
{
    txtInusmoRz->setText(QString());
    txtCantidadRz->setText(QStringLiteral("0"));
    // An empty record: an empty Nombre is how AceptarReceta knows no supply was picked.
    InsumoReceta = RegistroInsumo();
    cpxRz->show();
    txtInusmoRz->setFocus();
}

void dlgProducto::AceptarReceta()
{
    // A non-numeric quantity or no picked supply is refused silently, and the panel stays open.
    if (!EsNumerico(txtCantidadRz->Text()) || InsumoReceta.Nombre.isEmpty())
        return;
    agregarFilaReceta(InsumoReceta.Codigo, InsumoReceta.Nombre, txtCantidadRz->Text(),
                      InsumoReceta.medida.isEmpty() ? QStringLiteral("Unidad") : InsumoReceta.medida, InsumoReceta.Costo);
    TotalReceta();
    cpxRz->hide();
    // The name is cleared so a second Accept without a new pick is refused.
    InsumoReceta.Nombre.clear();
}

void dlgProducto::EliminarFilaReceta(int fila)
{
    // Row 0 is the header. Rows outside the data range are ignored.
    if (fila < 1 || fila >= msgReceta->Rows())
        return;
    if (!MsgPregunta(QStringLiteral("Esta seguro de Borrar este registro?\n") + msgReceta->TextMatrix(fila, 0) + QStringLiteral("\n\n"),
                     QStringLiteral("Eliminar Registro")))
        return;
    msgReceta->RemoveItem(fila);
    TotalReceta();
}

void dlgProducto::TotalReceta()
{
    // The total is computed from a full Datos() snapshot, using each recipe row's quantity and its
    // stored unit cost.
    lblTotalReceta->setText(dosDecimales(EditorProducto::TotalReceta(Datos())));
}

// ---- presentations ----------------------------------------------------------------------------

void dlgProducto::ElegirInsumoPresentacion(const QString& codigo)
{
    // Staged like the recipe supply. OkPresentacion uses its code only when a supply name was
    // found.
    InsumoPresentacion = DAO_Insumos().getInsumo(codigo);
    lblMedidaPresentacion->setText(InsumoPresentacion.medida);
    txtCantidadPresentacion->setFocus();
}

void dlgProducto::AgregarPresentacion()
{
    txtPresentacion->setText(QString());
    txtCantidadPresentacion->setText(QStringLiteral("0"));
    InsumoPresentacion = RegistroInsumo();
    // Until a supply is picked, the measure shown is the product's own unit.
    lblMedidaPresentacion->setText(cboUnidadMedidida->currentText());
    cpxPresentacion->show();
    txtPresentacion->setFocus();
}

void dlgProducto::OkPresentacion()
{
    const int ultima = msgPresentacion->Rows() - 1;
    // The last row is reused while its name column is empty; otherwise a row is appended. After
    // PrepararGrillas, rows=2 and row 1 is blank, so the first OK fills row 1 and the next appends
    // row 2. For a loaded product with no presentations, ultima is 0 and a row is appended.
    if (ultima < 1 || !msgPresentacion->TextMatrix(ultima, 1).isEmpty())
        msgPresentacion->AddItem(QString());
    const int fila = msgPresentacion->Rows() - 1;
    // The code is written only when a supply was picked; a typed-only name gets an empty code.
    msgPresentacion->setTextMatrix(fila, 0, InsumoPresentacion.Nombre.isEmpty() ? QString() : InsumoPresentacion.Codigo);
    msgPresentacion->setTextMatrix(fila, 1, txtPresentacion->Text().toUpper());
    msgPresentacion->setTextMatrix(fila, 2, txtCantidadPresentacion->Text());
    // The measure is the product's unit, even when a supply with another measure was picked.
    msgPresentacion->setTextMatrix(fila, 3, cboUnidadMedidida->currentText());
    InsumoPresentacion = RegistroInsumo();
    cpxPresentacion->hide();
    EstiloTabla(msgPresentacion, 8);
}

// ---- save, delete, picture --------------------------------------------------------------------

DatosArticulo dlgProducto::Datos() const
{
    // Every widget is read whatever its section's visibility. The checkbox flags tell
    // EditorProducto which parts count.
    DatosArticulo d;
    d.Codigo = CodigoEdicion;
    d.Nombre = txtNombre->text();
    d.LoCompro = chkCompro->isChecked();
    d.LoVendo = chkVendo->isChecked();
    d.LoCuento = chkCuento->isChecked();
    d.LoPreparo = chkPreparo->isChecked();
    d.Presentacion = chkPresentacion->isChecked();
    d.Combo = chkCombo->isChecked();
    // True only when the code passes EsExistente and a product row with it exists in the database.
    d.TieneProducto = EditorProducto::EsExistente(CodigoEdicion) && DAO_Productos().ExisteProducto(CodigoEdicion);
    d.Unidad = cboUnidadMedidida->currentText();
    d.Precio = txtPrecio->Text();
    for (int i = 0; i < 3; ++i)
        d.PreciosLista[size_t(i)] = txtPrecioOpcional[i]->Text();
    d.CodigoBarras = txtCodigoBarras->Text();
    d.Categoria = cboCategoria->currentText() == QLatin1String("Seleccione Uno") ? QString() : cboCategoria->currentText();
    d.Area = cboArea->currentText() == QLatin1String("Seleccione Uno") ? QString() : cboArea->currentText();
    d.IndiceImpuesto = CboImpuestos->currentIndex();
    // No selection (-1) is stored as list 0.
    d.Inventario = qMax(0, cboListaInventario->currentIndex());
    d.StockMinimo = txtStockMin->Text();
    d.StockMaximo = txtStockMax->Text();
    d.RutaImagen = RutaImagen;
    // Data rows start at 1, below the header. Each unit cost comes from the hidden value set in
    // agregarFilaReceta.
    for (int f = 1; f < msgReceta->Rows(); ++f) {
        d.Receta.append({msgReceta->TextMatrix(f, 0), msgReceta->TextMatrix(f, 1), msgReceta->TextMatrix(f, 2), msgReceta->TextMatrix(f, 3)});
        d.CostoUnitarioReceta.append(msgReceta->Celda(f, 4)->data(Qt::UserRole).toDouble());
    }
    d.Adicionales = adicionales->Filas();
    d.OrdenGrupos = adicionales->Orden();
    for (int f = 1; f < msgPresentacion->Rows(); ++f)
        d.Presentaciones.append({msgPresentacion->TextMatrix(f, 0), msgPresentacion->TextMatrix(f, 1),
                                 msgPresentacion->TextMatrix(f, 2), msgPresentacion->TextMatrix(f, 3)});
    return d;
}

void dlgProducto::Grabar()
{
    DatosArticulo d = Datos();
    // Checks run in this order: validation (which focuses the name on failure), then the cents
    // question, then the save.
    if (const auto aviso = EditorProducto::Validar(d)) {
        MsgInformacion(aviso->texto, aviso->titulo);
        txtNombre->setFocus();
        return;
    }
    // PreguntaCentavos returns a question or an empty string. Declining the question leaves the
    // dialog open without saving.
    if (const QString centavos = EditorProducto::PreguntaCentavos(d); !centavos.isEmpty() && !MsgPregunta(centavos, QStringLiteral("Registro de producto")))
        return;
    try {
        EditorProducto::Guardar(d);
    } catch (const ErrorBD& e) {
        // Nothing of the item was written: the dialog stays open with what was typed.
        MsgInformacion(QStringLiteral("No se pudo guardar el producto: ") + e.Descripcion(), QStringLiteral("Registro de producto"));
        return;
    }
    // The caller reads CodigoEdicion after accept to learn which product was saved.
    CodigoEdicion = d.Codigo;
    MsgAviso(QStringLiteral("Registro Correcto"));
    accept();
}

void dlgProducto::Eliminar()
{
    // A non-empty reason blocks deletion and keeps the dialog open.
    const QString motivo = EditorProducto::MotivoNoEliminar(CodigoEdicion);
    if (!motivo.isEmpty()) {
        MsgInformacion(motivo, ajustes().identidad.NombreEstablecimiento);
        return;
    }
    // When deleting fails in the database, the dialog stays open. Otherwise it closes accepted
    // with an empty code, whether or not the user confirmed.
    if (MsgPregunta(QStringLiteral("Esta seguro de eliminar el insumo ") + txtNombre->text(), QStringLiteral("Eliminacion de Insumo"))) {
        try {
            EditorProducto::Eliminar(CodigoEdicion);
            MsgExito(QStringLiteral("El insumo se ha eliminado correctamente"), QStringLiteral("Confirmación de eliminación"));
        } catch (const ErrorBD& e) {
            MsgInformacion(e.Descripcion(), ajustes().identidad.NombreEstablecimiento);
            return;
        }
    }
    CodigoEdicion.clear();
    accept();
}

void dlgProducto::CargarImagen()
{
    // A cancelled file choice returns an empty path and changes nothing.
    const QString ruta = ElegirImagen ? ElegirImagen() : QString();
    if (ruta.isEmpty())
        return;
    const QString motivo = EditorProducto::MotivoImagenNoValida(ruta);
    QImage img;
    // The file is loaded only after MotivoImagenNoValida returned no reason. A file that passes
    // that check but cannot be decoded gets its own message.
    if (motivo.isEmpty() && !img.load(ruta)) {
        MsgInformacion(QStringLiteral("Imagen no Valida"), QStringLiteral("Error en la imagen"));
        return;
    }
    if (!motivo.isEmpty()) {
        MsgInformacion(motivo);
        return;
    }
    pctImagen->setPixmap(QPixmap::fromImage(img).scaled(pctImagen->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Only the path is kept. Datos hands RutaImagen to EditorProducto, and the picture shown is
    // just a preview.
    RutaImagen = ruta;
}
