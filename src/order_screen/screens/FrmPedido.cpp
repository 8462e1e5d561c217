/*
 * Order-taking screen with three parts: an account panel on the left, a stacked centre holding the
 * table map, products, codes and payment pages, and a column of menu commands on the right. The
 * account logic is in CuentaPedido, which asks for choices through an Elecciones object; when none
 * is passed, the screen's own EleccionesPantalla is used. After each change, Refrescar paints the
 * lines, totals and customer data. OpcionMenuPedido dispatches menu captions by their text, and
 * each input handler runs inside ErroresPedido::Atrapar. The first show calls Reinicio, which
 * picks the starting page from ModoPedido.
 */
#include "order_screen/screens/FrmPedido.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/ErroresPedido.h"
#include "order_screen/MenuPedido.h"
#include "payment/screens/ControlPago.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/EleccionesPantalla.h"
#include "order_screen/screens/ImagenesPedido.h"
#include "order_screen/screens/frmPendientesComanda.h"
#include "orders/DAO_Comandas.h"
#include "orders/screens/FrmCorr.h"
#include "payment/screens/dlgDevoluciones.h"
#include "shell/Acceso.h"
#include "shell/Utilidades.h"
#include "shell/clsUsuario.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/CltAviso.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>


namespace frm_pedido {

// The order of these headers must match the Columna enum, which indexes the same grid columns.
const QStringList kColumnas{QStringLiteral("Cnt"), QStringLiteral("Nombre"), QStringLiteral("Valor"), QStringLiteral("Detalle"),
                            QStringLiteral("Descuento")};
enum Columna { Cnt, Nombre, Valor, Detalle, Descuento };
// These heights are pixels; pintarPedido converts them with Twips::aTwips before handing them to
// the grid.
constexpr int kAltoFila = 48;          // a fingertip
constexpr int kAltoFilaTotales = 30;
constexpr int kAltoFilaDetalle = 56;   // a fingertip; a note adds its lines
const QColor kBlanco(0xFF, 0xFF, 0xFF);
const QColor kElegida(0xFF, 0x80, 0x80);   // &H8080FF

// Every text on the screen uses Arial at the given size, bold on request.
QFont fuentePedido(int puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

// Labels wrap, so long names and addresses grow in height within the account panel's width.
QLabel* etiquetaPedido(const QString& texto, int puntos, bool negrita = false)
{
    auto* l = new QLabel(texto);
    l->setFont(fuentePedido(puntos, negrita));
    l->setWordWrap(true);
    return l;
}

} // namespace frm_pedido

using namespace frm_pedido;


FrmPedido::FrmPedido(QWidget* parent, Elecciones* elecciones) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Registro de Ventas"));
    // m_propias owns the screen's own chooser for as long as the screen exists; a chooser passed
    // in stays owned by the caller.
    if (!elecciones) {
        m_propias = std::make_unique<EleccionesPantalla>(this);
        elecciones = m_propias.get();
    }
    m_elecciones = elecciones;
    m_cuenta = std::make_unique<CuentaPedido>(*elecciones);

    construirCuenta();
    centro = new QStackedWidget(this);
    // The pages may be narrower than they would like on a small screen; never the window wider.
    centro->setMinimumSize(300, 300);
    construirMapa();
    construirProductos();
    construirCodigos();
    pagPago = new QWidget;
    (new QVBoxLayout(pagPago))->setContentsMargins(0, 0, 0, 0);
    // Pages are later selected by widget through mostrarPagina, not by index, so this order only
    // sets which page is current first.
    centro->addWidget(SSTMapaMesas);
    centro->addWidget(pctProductos);
    centro->addWidget(frmCodigos);
    centro->addWidget(pagPago);

    OptionMenuSuperior = new MatrizBotones(this);
    OptionMenuSuperior->setFixedWidth(200);
    OptionMenuSuperior->setColumnas(1);
    OptionMenuSuperior->setSeparador(60);
    // The caption is read from the clicked slot and dispatched by its text, so the menu's layout
    // can change without touching the handler.
    connect(OptionMenuSuperior, &MatrizBotones::Click, this, [this](int& i) {
        const QString c = OptionMenuSuperior->Caption(i);
        ErroresPedido::Atrapar(c, [&] { OpcionMenuPedido(c); });
    });

    auto* raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    // The screen takes the till's size, smaller ones included: the account panel follows the
    // width it is given (ajustarCuenta), never the width it had before.
    raiz->setSizeConstraint(QLayout::SetNoConstraint);
    raiz->addWidget(pctCuenta);
    raiz->addWidget(centro, 1);
    raiz->addWidget(OptionMenuSuperior);

    cltAviso = new CltAviso(this);
    cltAviso->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(6000);
    // Every 6 s the table colours are refreshed, but only while the map is visible, the account is
    // in mode 1 and a connection exists. The work is deferred through FueraDeTransaccion, and the
    // QPointer skips it if the screen was destroyed meanwhile.
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (SSTMapaMesas->isVisible() && m_cuenta->ModoPedido == 1 && ConnAdmin)
            ConnAdmin->FueraDeTransaccion([yo = QPointer<FrmPedido>(this)] {
                if (yo)
                    ErroresPedido::Atrapar(QStringLiteral("Mapa de mesas"), [&] { yo->ActualizarColoresMesas(); });
            });
    });
    Timer1->start();

    // Loading: categories for sale (not in operating mode 4, which takes products by code).
    if (ajustes().identidad.ModoFuncionamiento != 4)
        ErroresPedido::Atrapar(QStringLiteral("Registro de Ventas"), [this] {
            ListaCategorias = DAO_Productos().getCategorias(QString());
            // A single empty category name counts as no categories at all.
            if (ListaCategorias.size() == 1 && ListaCategorias.first().isEmpty())
                ListaCategorias.clear();
        });
    // Operating mode 4 starts the account in mode 3, which Reinicio opens on the counter list;
    // every other mode starts in mode 1 with the table map.
    m_cuenta->ModoPedido = ajustes().identidad.ModoFuncionamiento == 4 ? 3 : 1;
    resize(1366, 768);
}

FrmPedido::~FrmPedido()
{
    // The pending-orders board opened from here goes with the screen.
    if (m_pendientes)
        m_pendientes->close();
}

int FrmPedido::anchoCuenta() const
{
    // Outside mode 4 the width is max(5000 twips, min(38 % of the width, 520)). For example, a
    // 1920 px window gives min(729, 520) = 520, raised only if 5000 twips come to more pixels.
    if (ajustes().identidad.ModoFuncionamiento == 4)
        return width() / 2;
    return std::max(Twips::aPx(5000), std::min(int(width() * 0.38), 520));
}

void FrmPedido::construirCuenta()
{
    pctCuenta = new QWidget(this);
    auto* l = new QVBoxLayout(pctCuenta);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    lblMesa = etiquetaPedido(QString(), 18, true);
    lblMesero = etiquetaPedido(QStringLiteral("Mesero"), 12);
    msgPedido = new GrillaFlex(pctCuenta);
    // One column per kColumnas entry and a single header row; pintarPedido adds a row per line
    // below it.
    msgPedido->setCols(int(kColumnas.size()));
    msgPedido->setRows(1);
    for (int c = 0; c < kColumnas.size(); ++c)
        msgPedido->setTextMatrix(0, c, kColumnas[c]);
    msgPedido->setFont(fuentePedido(13));
    msgPedido->setWordWrap(true);
    msgPedido->verticalHeader()->setDefaultSectionSize(kAltoFila);
    msgPedido->setSelectionMode(1);
    msgPedido->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging with a finger, seen as the left button, scrolls the line list kinetically.
    QScroller::grabGesture(msgPedido->viewport(), QScroller::LeftMouseButtonGesture);
    // Both handlers go through Atrapar, so a failing account operation is reported under "Pedido"
    // and the slot returns normally.
    connect(msgPedido, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        ErroresPedido::Atrapar(QStringLiteral("Pedido"), [&] { ClickPedido(fila, columna); });
    });
    connect(msgPedido, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
        ErroresPedido::Atrapar(QStringLiteral("Pedido"), [&] { DobleClickPedido(fila); });
    });
    // The caption of this button is also the view state: "Volver" means the detail view, and
    // ajustarCuenta, mostrarDatosCliente and pintarPedido all test that text.
    cmdDetallePedido = new BotonTactil(QStringLiteral("Ver Detalle"), pctCuenta);
    cmdDetallePedido->setFont(fuentePedido(12, true));
    cmdDetallePedido->setMinimumHeight(44);
    connect(cmdDetallePedido, &QAbstractButton::clicked, this, &FrmPedido::DetallePedido);
    msgTotalesCuenta = new GrillaFlex(pctCuenta);
    // No fixed rows: every row holds a total, with the label in column 0 and the amount in column
    // 1.
    msgTotalesCuenta->setFixedRows(0);
    msgTotalesCuenta->setCols(2);
    msgTotalesCuenta->setFont(fuentePedido(12, true));
    msgTotalesCuenta->horizontalHeader()->hide();
    // Read, never touched: its rows as low as their text, so that the lines above keep the room
    // when tax, discount and tip rows come.
    msgTotalesCuenta->setObjectName(QStringLiteral("msgTotalesCuenta"));
    Tactil::TablaDeLectura(msgTotalesCuenta, kAltoFilaTotales);
    msgTotalesCuenta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgTotalesCuenta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    FrameDatosDomicilio = new QGroupBox(QStringLiteral("Datos Domicilio"), pctCuenta);
    LabelNombreClienteDomicilio = etiquetaPedido(QString(), 12, true);
    LabelTelefonoClienteDomicilio = etiquetaPedido(QString(), 12);
    LabelDireccionClienteDomicilio = etiquetaPedido(QString(), 12);
    TextDetalleDomicilio = etiquetaPedido(QString(), 11);
    auto* d = new QVBoxLayout(FrameDatosDomicilio);
    for (QLabel* x : {LabelNombreClienteDomicilio, LabelTelefonoClienteDomicilio, LabelDireccionClienteDomicilio, TextDetalleDomicilio})
        d->addWidget(x);

    pctDatosCliente = new QGroupBox(QStringLiteral("Datos Cliente"), pctCuenta);
    cmdAsignarCliente = new BotonTactil(QStringLiteral("Asignar Cliente"), pctDatosCliente);
    LabelNombre = etiquetaPedido(QString(), 12, true);
    LabelTelefono = etiquetaPedido(QString(), 11);
    LabelDireccion = etiquetaPedido(QString(), 11);
    auto* c = new QGridLayout(pctDatosCliente);
    c->addWidget(cmdAsignarCliente, 0, 0, 3, 1);
    c->addWidget(LabelNombre, 0, 1);
    c->addWidget(LabelTelefono, 1, 1);
    c->addWidget(LabelDireccion, 2, 1);
    c->setColumnStretch(1, 1);
    connect(cmdAsignarCliente, &QAbstractButton::clicked, this, &FrmPedido::AsignarCliente);

    pctDatosRecomendado = new QGroupBox(QStringLiteral("Recomienda"), pctCuenta);
    cmdAsignaRecomendador = new BotonTactil(QStringLiteral("Asignar Sub-Cliente"), pctDatosRecomendado);
    lblNombreRecomendador = etiquetaPedido(QString(), 12, true);
    lblDocumentoRecomendador = etiquetaPedido(QString(), 11);
    auto* r = new QGridLayout(pctDatosRecomendado);
    r->addWidget(cmdAsignaRecomendador, 0, 0, 2, 1);
    r->addWidget(lblNombreRecomendador, 0, 1);
    r->addWidget(lblDocumentoRecomendador, 1, 1);
    r->setColumnStretch(1, 1);
    connect(cmdAsignaRecomendador, &QAbstractButton::clicked, this, &FrmPedido::AsignarRecomendador);
    for (BotonTactil* b : {cmdAsignarCliente, cmdAsignaRecomendador}) {
        b->setFont(fuentePedido(11, true));
        b->setMinimumSize(130, 52);
    }

    // Panel order from top to bottom; only msgPedido has a stretch, so it takes all spare height.
    l->addWidget(lblMesa);
    l->addWidget(lblMesero);
    l->addWidget(msgPedido, 1);
    l->addWidget(cmdDetallePedido);
    l->addWidget(msgTotalesCuenta);
    l->addWidget(FrameDatosDomicilio);
    l->addWidget(pctDatosCliente);
    l->addWidget(pctDatosRecomendado);
}

void FrmPedido::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show resets the account; later shows keep it as it was.
    if (m_pantallaIniciada)
        return;
    // First activation: the starting situation of the settings.
    m_pantallaIniciada = true;
    ErroresPedido::Atrapar(QStringLiteral("Registro de Ventas"), [this] { Reinicio(); });
}

void FrmPedido::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The panel width is recomputed from the new window width, and the notice follows the centre
    // area's new geometry.
    ajustarCuenta();
    ubicarAviso();
}

void FrmPedido::ajustarCuenta()
{
    // The detail view widens the account panel over the middle of the screen.
    const bool detalle = cmdDetallePedido->text() == QLatin1String("Volver");
    // In the normal view the minimum and maximum are both anchoCuenta(), which fixes the width. In
    // the detail view the maximum is lifted, and with stretch 1 and the centre hidden the panel
    // takes the rest of the row.
    pctCuenta->setMinimumWidth(anchoCuenta());
    pctCuenta->setMaximumWidth(detalle ? QWIDGETSIZE_MAX : anchoCuenta());
    static_cast<QBoxLayout*>(layout())->setStretchFactor(pctCuenta, detalle ? 1 : 0);
    centro->setVisible(!detalle);
    mostrarDatosCliente();
    // activate applies the new limits at once, not on a later layout pass.
    layout()->activate();
}

void FrmPedido::mostrarDatosCliente()
{
    // The detail view is for the lines and their notes: the customer's frames give it their room.
    const bool detalle = cmdDetallePedido->text() == QLatin1String("Volver");
    pctDatosCliente->setVisible(!detalle);
    // The delivery frame appears only when the delivery customer has a name.
    FrameDatosDomicilio->setVisible(!detalle && !m_cuenta->Domicilio.Nombre.isEmpty());
    pctDatosRecomendado->setVisible(!detalle && ajustes().comandas.AsignaRecomendador);
}

void FrmPedido::ubicarAviso()
{
    // Over the top of the middle area (the tabs), never over the tables a transfer is waiting for.
    const QRect c = centro->geometry();
    // The notice is CltAviso::kAlto twips tall and spans the centre's full width.
    cltAviso->setGeometry(c.left(), c.top(), c.width(), Twips::aPx(CltAviso::kAlto));
}

void FrmPedido::mostrarPagina(QWidget* pagina)
{
    centro->setCurrentWidget(pagina);
}

// ---- frame and menu ----------------------------------------------------------------------

void FrmPedido::Reinicio()
{
    CuentaPedido& c = *m_cuenta;
    // The account is reset first, so the mode tested below is the one that reset leaves.
    c.Reinicio();
    // Clears the orange zone colour set by "Trasladar toda la mesa".
    pctZona->setStyleSheet(QString());
    cltAviso->hide();
    Txtoo->setText(c.TextoTraslado());
    SSTMapaMesas->setCurrentIndex(0);
    // Mode 3 shows the counter list, mode 2 goes straight to the products, and any other mode
    // shows the table map plus the delivery list.
    if (c.ModoPedido == 3) {
        CargarListaMostrador();
    } else if (c.ModoPedido == 2) {
        OpcionMenuPedido(QStringLiteral("Cargar Productos"));
    } else {
        MostrarMapaMesas(IndiceZona);
        CargarListaDomicilios();
    }
    Refrescar();
}

void FrmPedido::MostrarMenuPedido(int modo)
{
    const CuentaPedido& c = *m_cuenta;
    MenuPedido::Situacion s;
    s.Modo = modo;
    s.IdMesa = c.IdMesaActual;
    s.ValorCuenta = c.ValorCuenta;
    s.PreferenciasAutomaticas = ajustes().comandas.PreferenciasAutomaticas;
    s.RegistroComandasAbierto = ajustes().comandas.RegistroComandasAbierto;
    // The waiter of a pending table is looked up only when all of these hold: the mode is neither
    // 2 nor 3, the account's value is above Dinero()'s default, a table is set and the order
    // register is not open.
    if ((modo != 2 && modo != 3) && c.ValorCuenta > Dinero() && !c.IdMesaActual.isEmpty() && !ajustes().comandas.RegistroComandasAbierto)
        s.MeseroMesa = DAO_Comandas().getMeseroMesaPendiente(c.IdMesaActual);
    // m_comandos keeps the captions in their menu places, with empty strings as gaps; ComandosMenu
    // returns them without the gaps.
    m_comandos = MenuPedido::Lugares(s, UsuarioActual());
    const int n = int(m_comandos.size());
    OptionMenuSuperior->setNumeroElementos(qint16(n));
    OptionMenuSuperior->setColumnas(1);
    OptionMenuSuperior->setFilas(qint16(n));
    OptionMenuSuperior->Distribuir(1, MenuPedido::PosicionImagen(n));
    for (int i = 0; i < n; ++i) {
        OptionMenuSuperior->setCaption(i, m_comandos[i]);
        OptionMenuSuperior->setVacio(i, m_comandos[i].isEmpty());
        // Gaps get no picture; commands get size 28 when more than 8 share the column, otherwise
        // 36.
        if (!m_comandos[i].isEmpty())
            OptionMenuSuperior->setPicture(i, ImagenesPedido::Comando(MenuPedido::ClaveImagen(m_comandos[i]), n > 8 ? 28 : 36));
    }
    // The highlight over the first command shows its picture too.
    if (n > 0 && !m_comandos[0].isEmpty())
        OptionMenuSuperior->setPicture(n, ImagenesPedido::Comando(MenuPedido::ClaveImagen(m_comandos[0]), n > 8 ? 28 : 36));
}

QStringList FrmPedido::ComandosMenu() const
{
    QStringList c = m_comandos;
    c.removeAll(QString());
    return c;
}

void FrmPedido::OpcionMenuPedido(const QString& caption)
{
    CuentaPedido& c = *m_cuenta;
    if (caption == QLatin1String("Imprimir Cuenta")) {
        c.ImprimirPreCuenta();
        Refrescar();
    } else if (caption == QLatin1String("Preferencias")) {
        c.AgregarPreferencias();
        pintarPedido();
    } else if (caption == QLatin1String("Descuento")) {
        // The payment page is reloaded only when a discount was applied while it is on screen, so
        // its amounts follow the new total.
        if (c.DescuentoCuenta() && centro->currentWidget() == pagPago)
            MostrarPago();
        Refrescar();
    } else if (caption == QLatin1String("Monedero")) {
        AbrirCajon();
    } else if (caption == QLatin1String("Cargar Productos")) {
        // The lines are cleared and mode 2 set before the products show; "Mostrador" reuses this
        // branch after IniciarMostrador.
        c.LimpiarPedido();
        c.ModoPedido = 2;
        MostrarProductos();
        Refrescar();
    } else if (caption == QLatin1String("Grabar")) {
        // A stored order resets the whole screen; a refused one keeps the account and repaints it.
        if (c.GrabarComanda())
            Reinicio();
        else
            Refrescar();
    } else if (caption == QLatin1String("Domicilios")) {
        if (c.IniciarDomicilio())
            MostrarProductos();
        Refrescar();
    } else if (caption == QLatin1String("Mostrador")) {
        c.IniciarMostrador();
        OpcionMenuPedido(QStringLiteral("Cargar Productos"));
    } else if (caption == QLatin1String("Corregir")) {
        // The screen starts afresh after the corrections: lines not stored yet would be lost.
        const int sinGrabar = c.LineasSinGrabar();
        if (sinGrabar > 0
            && !MsgPregunta(QStringLiteral("La cuenta tiene %1 producto(s) sin grabar.\n¿Desea ir a Corregir sin grabarlos?").arg(sinGrabar),
                            ajustes().identidad.NombreEstablecimiento))
            return;
        // FrmCorr is modal to the application. A local event loop waits until the form is
        // destroyed on close, and then the screen resets.
        auto* f = new FrmCorr;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowModality(Qt::ApplicationModal);
        QEventLoop espera;
        connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
        f->show();
        espera.exec();
        Reinicio();
    } else if (caption == QLatin1String("Pagar")) {
        // With no lines there is nothing to pay and the page stays as it is.
        if (c.Lineas.isEmpty())
            return;
        // When price lists exist, the chosen list is applied to the account before the payment
        // page shows its totals.
        if (CuantasListasPrecio > 0) {
            c.ListaPrecioCuenta = m_elecciones->ListaPrecio();
            c.AplicarListaPrecio(c.ListaPrecioCuenta);
        }
        MostrarPago();
        Refrescar();
    } else if (caption == QLatin1String("Trasladar toda la mesa")) {
        c.IniciarTrasladoMesa();
        // The orange zone marks a whole-table transfer in progress; Reinicio clears it.
        pctZona->setStyleSheet(QStringLiteral("background-color: #FFC080;"));
        mostrarPagina(SSTMapaMesas);
        SSTMapaMesas->setCurrentIndex(0);
        Refrescar();
    } else if (caption == QLatin1String("Trasladar productos")) {
        c.IniciarTrasladoProductos();
        mostrarPagina(SSTMapaMesas);
        SSTMapaMesas->setCurrentIndex(0);
        Refrescar();
    } else if (caption == QLatin1String("Pendientes")) {
        // Only one board is created; later touches show, raise and activate the existing one.
        if (!m_pendientes) {
            auto* p = new frmPendientesComanda;
            p->setAttribute(Qt::WA_DeleteOnClose);
            m_pendientes = p;
        }
        m_pendientes->show();
        m_pendientes->raise();
        m_pendientes->activateWindow();
    } else if (caption == QLatin1String("Ultima factura")) {
        // The last invoice number comes back as a floating value and is rounded to the nearest
        // int.
        Enlaces::Usar(DialogosVecinos::Instancia().ImprimirFactura, "DialogosVecinos::ImprimirFactura")(
            int(std::llround(DAO_Comandas().getFacturaUltima())));
    } else if (caption == QLatin1String("Lista facturas")) {
        Enlaces::Usar(DialogosVecinos::Instancia().ListaFacturas, "DialogosVecinos::ListaFacturas")(this);
        // A reversal there puts its account back: the map shows it at once, a counter sale in
        // the list of pending counters.
        if (SSTMapaMesas->isVisible()) {
            colorearMesas(true);
            ubicarMostrador();
        }
    } else if (caption == QLatin1String("Devoluciones")) {
        dlgDevoluciones d(this);
        d.exec();
    } else if (caption == QLatin1String("Reservas")) {
        Opciones::Abrir(QStringLiteral("Reservas"));
    } else if (caption == QLatin1String("Reiniciar")) {
        Reinicio();
    } else if (caption == QLatin1String("Salir")) {
        close();
    }
}

void FrmPedido::closeEvent(QCloseEvent* e)
{
    const int sinGrabar = m_cuenta->LineasSinGrabar();
    // Closing with unsaved lines asks first; answering no ignores the close event, and the screen
    // stays open.
    if (sinGrabar > 0
        && !MsgPregunta(QStringLiteral("La cuenta tiene %1 producto(s) sin grabar.\n¿Desea salir sin grabarlos?").arg(sinGrabar),
                        ajustes().identidad.NombreEstablecimiento)) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void FrmPedido::MostrarPago()
{
    CuentaPedido& c = *m_cuenta;
    // The payment control is created from the neighbour slot on the first payment only, and its
    // signals are connected then; later payments reuse it.
    if (!ctlPosPago) {
        ctlPosPago = Enlaces::Usar(DialogosVecinos::Instancia().CrearControlPago, "DialogosVecinos::CrearControlPago")(pagPago);
        pagPago->layout()->addWidget(ctlPosPago);
        // A finished payment starts the screen afresh.
        connect(ctlPosPago, &ControlPago::Finalizar, this, [this](bool&) {
            ErroresPedido::Atrapar(QStringLiteral("Pagar"), [this] { Reinicio(); });
        });
        connect(ctlPosPago, &ControlPago::CuentaCambiada, this, [this] {
            // The table as it is stored now, as if opened again: its new total is on screen.
            ErroresPedido::Atrapar(QStringLiteral("Pagar"), [this] {
                // The lines are cleared before the reload, so the table's stored state replaces
                // what was shown.
                m_cuenta->LimpiarPedido();
                mostrarPagina(SSTMapaMesas);
                CargarCuentaMesa();
            });
        });
        connect(ctlPosPago, &ControlPago::LineasGrabadas, this, [this](const QString& mesa) {
            ErroresPedido::Atrapar(QStringLiteral("Pagar"), [this, &mesa] {
                m_cuenta->LineasGrabadasEn(mesa);
                Refrescar();
            });
        });
        connect(ctlPosPago, &ControlPago::CambioPropina, this, [this](const Dinero& propina) {
            // A tip change recomputes and repaints only the totals; the lines stay as painted.
            m_cuenta->CalculoTotalesCuenta(propina);
            pintarTotales();
        });
        ctlPosPago->cargaMediosPago();
    }
    // A means added in the configuration since the last payment is offered now.
    ActualizarMediosPago();
    QVector<clsComandas> lineas = c.LineasParaPago();
    QString mesa = c.IdMesaActual;
    // The account is loaded into the control on every payment, so any change since the last one is
    // carried over.
    ctlPosPago->CargaCuenta(mesa, c.IdClienteCuenta, c.IdRecomendadoCuenta, c.ValorDescuentoCuenta, c.PorcentajeDescuentoCuenta, lineas,
                            c.AdicionalesCuenta, c.ValorCuenta, c.ValorPropina);
    mostrarPagina(pagPago);
}

// ---- the account panel --------------------------------------------------------------------

void FrmPedido::CargarCuentaMesa()
{
    CuentaPedido& c = *m_cuenta;
    // A table with no stored account goes straight to loading products; an existing account gets
    // the mode 1 menu.
    if (!c.CargarCuentaMesa())
        OpcionMenuPedido(QStringLiteral("Cargar Productos"));
    else
        MostrarMenuPedido(1);
    Refrescar();
}

void FrmPedido::Refrescar()
{
    const CuentaPedido& c = *m_cuenta;
    // The heading stays empty while no table is set.
    lblMesa->setText(c.IdMesaActual.isEmpty() ? QString() : c.Etiqueta());
    lblMesero->setText(c.Mesero);
    pintarPedido();
    pintarTotales();
    pintarCliente();
    // The notice is shown over the centre only while the account has text for it.
    if (c.Aviso.isEmpty()) {
        cltAviso->hide();
    } else {
        cltAviso->setCaption(c.Aviso);
        ubicarAviso();
        cltAviso->show();
        cltAviso->raise();
    }
    Txtoo->setText(c.TextoTraslado());
    pctCuenta->layout()->activate();
    // Mode 5, choosing lines to transfer, colours the order grid orange; any other mode clears the
    // style.
    msgPedido->setStyleSheet(c.ModoPedido == 5 ? QStringLiteral("QTableWidget { background-color: #FFC080; }") : QString());
}

void FrmPedido::pintarPedido()
{
    const CuentaPedido& c = *m_cuenta;
    const bool detalle = cmdDetallePedido->text() == QLatin1String("Volver");
    // One row per line plus the header at row 0, so line i is painted on row i + 1.
    msgPedido->setRows(int(c.Lineas.size()) + 1);
    for (int i = 0; i < c.Lineas.size(); ++i) {
        const LineaPedido& l = c.Lineas[i];
        const int f = i + 1;
        msgPedido->setTextMatrix(f, Cnt, TextoNumero(l.Cnt));
        msgPedido->setTextMatrix(f, Nombre, l.Nombre);
        msgPedido->setTextMatrix(f, Valor, l.Valor.Texto());
        msgPedido->setTextMatrix(f, Detalle, l.Detalle);
        // A line with no discount shows an empty cell.
        msgPedido->setTextMatrix(f, Descuento, l.Descuento ? l.Descuento->Texto() : QString());
        msgPedido->Celda(f, Cnt)->setTextAlignment(Qt::AlignCenter);
        msgPedido->Celda(f, Valor)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QColor fondo = c.Elegida(i) ? kElegida : kBlanco;
        for (int col = 0; col < kColumnas.size(); ++col)
            msgPedido->Celda(f, col)->setBackground(fondo);
        int alto = detalle ? kAltoFilaDetalle : kAltoFila;
        // In the detail view a note grows its row to 40 px plus 22 px per CR LF line; a three-line
        // note gives 40 + 66 = 106 px instead of 56.
        if (!l.Detalle.isEmpty() && detalle)
            alto = std::max(alto, 40 + 22 * int(l.Detalle.split(QStringLiteral("\r\n")).size()));
        msgPedido->setRowHeight(f, Twips::aTwips(alto));
    }
    QHeaderView* h = msgPedido->horizontalHeader();
    h->setSectionResizeMode(Cnt, QHeaderView::Fixed);
    h->setSectionResizeMode(Nombre, QHeaderView::Stretch);
    h->setSectionResizeMode(Valor, QHeaderView::Fixed);
    msgPedido->setColumnWidth(Cnt, 56);
    msgPedido->setColumnWidth(Valor, 110);
    // The note and discount columns show only in the detail view.
    msgPedido->setColumnHidden(Detalle, !detalle);
    msgPedido->setColumnHidden(Descuento, !detalle);
    if (detalle) {
        msgPedido->setColumnWidth(Detalle, Twips::aPx(3900));
        msgPedido->setColumnWidth(Descuento, 110);
    }
}

void FrmPedido::pintarTotales()
{
    const CuentaPedido& c = *m_cuenta;
    // One row per total, with no header row.
    msgTotalesCuenta->setRows(int(c.Totales.size()));
    for (int i = 0; i < c.Totales.size(); ++i) {
        msgTotalesCuenta->setTextMatrix(i, 0, c.Totales[i].Etiqueta);
        msgTotalesCuenta->setTextMatrix(i, 1, c.Totales[i].Texto);
        msgTotalesCuenta->Celda(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    msgTotalesCuenta->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    msgTotalesCuenta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Every row in view: the grid as tall as its rows are, never a scroll bar over the totals.
    int alto = 2 * msgTotalesCuenta->frameWidth();
    for (int i = 0; i < msgTotalesCuenta->rowCount(); ++i)
        alto += msgTotalesCuenta->rowHeight(i);
    // The height is the frame plus every row. With no rows it falls back to one default row
    // height, though the grid is then hidden anyway.
    msgTotalesCuenta->setFixedHeight(std::max(alto, msgTotalesCuenta->verticalHeader()->defaultSectionSize()));
    msgTotalesCuenta->setVisible(!c.Totales.isEmpty());
}

void FrmPedido::pintarCliente()
{
    const CuentaPedido& c = *m_cuenta;
    LabelNombre->setText(c.Cliente.Nombre);
    LabelTelefono->setText(c.Cliente.Telefono);
    LabelDireccion->setText(c.Cliente.Direccion);
    cmdAsignarCliente->setVisible(c.AsignarClienteVisible);
    LabelNombreClienteDomicilio->setText(c.Domicilio.Nombre);
    LabelTelefonoClienteDomicilio->setText(c.Domicilio.Telefono);
    LabelDireccionClienteDomicilio->setText(c.Domicilio.Direccion);
    TextDetalleDomicilio->setText(c.DetalleDomicilio);
    mostrarDatosCliente();
    cmdAsignaRecomendador->setVisible(c.AsignarRecomendadorVisible);
    lblNombreRecomendador->setText(c.NombreRecomendador);
    lblDocumentoRecomendador->setText(c.DocumentoRecomendador);
}

void FrmPedido::ClickPedido(int fila, int columna)
{
    CuentaPedido& c = *m_cuenta;
    if (fila < 0 || fila >= c.Lineas.size())
        return;
    // In mode 5 a click chooses a line for transfer, using the touched cell's text, and no other
    // action runs.
    if (c.ModoPedido == 5) {
        if (c.ElegirLineaTraslado(fila, msgPedido->TextMatrix(fila + 1, columna)))
            Refrescar();
        return;
    }
    switch (columna) {
    case Cnt:
        // The quantity can be changed only for delivery, product-loading (2) or counter (3)
        // accounts; table lines keep theirs.
        if (c.IdMesaActual == QLatin1String("DOMICILIO") || c.ModoPedido == 2 || c.ModoPedido == 3)
            c.PedirCantidad(fila);
        break;
    case Detalle:
        editarNota(fila);
        break;
    case Descuento:
        c.DescuentoLinea(fila);
        break;
    // Clicks on the name or value return without repainting.
    default:
        return;
    }
    Refrescar();
}

void FrmPedido::editarNota(int fila)
{
    DialogTeclado teclado(this);
    teclado.setWindowTitle(m_cuenta->Lineas.value(fila).Nombre);
    // Notes are limited to 100 characters.
    teclado.TxtTeclado->setMaxLength(100);
    // A cancelled keyboard leaves the note unchanged.
    if (teclado.exec() == QDialog::Accepted)
        TerminarNota(fila, teclado.TxtTeclado->text());
}

void FrmPedido::TerminarNota(int fila, const QString& texto)
{
    m_cuenta->EditarDetalle(fila, texto);
    pintarPedido();
}

void FrmPedido::DobleClickPedido(int fila)
{
    // The screen repaints only when a line was actually removed.
    if (m_cuenta->EliminarLinea(fila))
        Refrescar();
}

void FrmPedido::DetallePedido()
{
    // The detail view can be neither entered nor left while the account is empty.
    if (m_cuenta->Lineas.isEmpty())
        return;
    const bool aDetalle = cmdDetallePedido->text() == QLatin1String("Ver Detalle");
    cmdDetallePedido->setText(aDetalle ? QStringLiteral("Volver") : QStringLiteral("Ver Detalle"));
    ajustarCuenta();
    pintarPedido();
}

void FrmPedido::AtajoTecladoPedido(int tecla)
{
    // Keys are compared upper case, so 'c' and 'C' act the same; any other key does nothing.
    switch (QChar(tecla).toUpper().unicode()) {
    case 'C':
        if (!m_cuenta->Lineas.isEmpty()) {
            const int fila = int(m_cuenta->Lineas.size()) - 1;
            // 'C' changes the quantity of the last line, with the prompt naming that line's code.
            m_cuenta->PedirCantidad(fila, QStringLiteral("Cambio cantidad ") + m_cuenta->Lineas[fila].Codigo);
            Refrescar();
        }
        break;
    case 'S':
        mzProductos->setFocus();
        break;
    case 'L':
        mzCategorias->setFocus();
        break;
    case 'R':
        Reinicio();
        break;
    case 'P':
        // 'P' focuses the code box only while the codes page is visible.
        if (frmCodigos->isVisible())
            txtCodigo->setFocus();
        break;
    default:
        break;
    }
}

void FrmPedido::AsignarCliente()
{
    ErroresPedido::Atrapar(QStringLiteral("Asignar Cliente"), [this] {
        if (m_cuenta->AsignarCliente())
            Refrescar();
    });
}

void FrmPedido::AsignarRecomendador()
{
    ErroresPedido::Atrapar(QStringLiteral("Asignar Sub-Cliente"), [this] {
        if (m_cuenta->AsignarRecomendador())
            Refrescar();
    });
}

bool FrmPedido::eventFilter(QObject* o, QEvent* e)
{
    // A resize of the zone area rebuilds, recolours and re-pictures the map and places the counter
    // list. This happens only after the first show, once Reinicio has loaded the map.
    if (e->type() == QEvent::Resize && (o == pctZona || o == frmZonas) && m_pantallaIniciada) {
        ErroresPedido::Atrapar(QStringLiteral("Mapa de mesas"), [this] {
            CargarMapaMesas();
            colorearMesas(true);
            MostrarImagenZona(IndiceZona);
            ubicarMostrador();
        });
        // Returning false lets the watched widget still handle its own resize.
        return false;
    }
    // A new viewport size lays out the current category's product buttons again.
    if (e->type() == QEvent::Resize && o == desplazaProductos->viewport()) {
        ErroresPedido::Atrapar(QStringLiteral("Productos"), [this] { CargarBotonesProductos(CategoriaActual); });
        return false;
    }
    // The right button released over a table moves the shown account there.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // A watched object that is not a table button gives -1 and falls through to the default
        // handling.
        const int i = int(cmdMesa.indexOf(static_cast<BotonTactil*>(o)));
        if (i >= 0) {
            ErroresPedido::Atrapar(QStringLiteral("Traslado de mesa"), [&] { SoltarDerechoMesa(i); });
            // Returning true stops the release here once the account has been moved.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
