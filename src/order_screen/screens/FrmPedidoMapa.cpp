// The floor plan of the order screen: zones, tables and their colours, the pending counter
// sales over the map and the pending deliveries in the second tab.
#include "order_screen/screens/FrmPedido.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "orders/ErroresPedido.h"
#include "order_screen/ListasPedido.h"
#include "order_screen/MapaMesas.h"
#include "orders/DAO_Comandas.h"
#include "shell/clsUsuario.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>

namespace frm_pedido_mapa {

// Converts the stored colour of a table state to a QColor. abrirMesa compares a button's
// background with colorMesa(Libre) to decide whether the table is free, so the same state must
// always yield the same colour here.
QColor colorMesa(MapaMesas::Estado e)
{
    return ColorGuardado::aQColor(MapaMesas::Color(e));
}

// Arial at the given point size, bold unless asked otherwise; used for all the map's buttons, tabs
// and lists.
QFont fuenteMapa(int puntos, bool negrita = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

// Shared setup of the map's two lists: read-only cells, 46 px rows and drag-to-scroll on the
// viewport, so a finger moves the list instead of selecting text.
void prepararListaMapa(GrillaFlex* g)
{
    g->setFont(fuenteMapa(13, false));
    g->verticalHeader()->setDefaultSectionSize(46);
    g->setSelectionMode(1);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QScroller::grabGesture(g->viewport(), QScroller::LeftMouseButtonGesture);
}

} // namespace frm_pedido_mapa

using namespace frm_pedido_mapa;


// Builds the two-tab centre page. Tab 0 holds the zone buttons, the plan area pctZona and the move
// help text. Tab 1 holds the deliveries list with its legend and the dispatch button. Zone and
// table buttons are not made here; CargarMapaMesas creates them once the plan area has a size.
void FrmPedido::construirMapa()
{
    SSTMapaMesas = new QTabWidget(this);
    SSTMapaMesas->setFont(fuenteMapa(12));
    SSTMapaMesas->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 40px; min-width: 180px; }"));

    auto* mapa = new QWidget;
    frmZonas = new QGroupBox(QStringLiteral("Zonas o Pisos del Negocio"), mapa);
    // The zone buttons are placed at y 26 with height 54 (26 + 54 = 80), which fits inside this
    // fixed 86 px box under its title.
    frmZonas->setFixedHeight(86);
    frmZonas->installEventFilter(this);
    pctZona = new QWidget(mapa);
    pctZona->setObjectName(QStringLiteral("pctZona"));
    pctZona->setAttribute(Qt::WA_StyledBackground);
    // With these filters installed, this screen's eventFilter receives the events of the zone box
    // and the plan area.
    pctZona->installEventFilter(this);
    Txtoo = new QLabel(CuentaPedido::AyudaTraslado(), mapa);
    Txtoo->setFont(fuenteMapa(10, false));
    Txtoo->setWordWrap(true);
    auto* l = new QVBoxLayout(mapa);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(frmZonas);
    l->addWidget(pctZona, 1);
    l->addWidget(Txtoo);
    // The counter sales reopened (a reversed invoice) or left unpaid wait here, over the lower
    // right of the map, under a title that says what they are.
    lblMostrador = new QLabel(QStringLiteral("Ventas de mostrador pendientes"), pctZona);
    // The title and the list are children of pctZona but are kept out of its layout.
    // ubicarMostrador places them by hand over the tables, and they stay hidden while there are no
    // pending counter sales.
    lblMostrador->setObjectName(QStringLiteral("lblMostrador"));
    lblMostrador->setFont(fuenteMapa(12));
    lblMostrador->setAlignment(Qt::AlignCenter);
    lblMostrador->setWordWrap(true);   // in a narrow strip beside the plan it takes two lines
    lblMostrador->setStyleSheet(QStringLiteral("background: #FFE0B0; border: 1px solid #C08040; padding: 4px;"));
    lblMostrador->hide();
    msgMostrador = new GrillaFlex(pctZona);
    msgMostrador->setObjectName(QStringLiteral("msgMostrador"));
    prepararListaMapa(msgMostrador);
    msgMostrador->setFont(fuenteMapa(14, false));
    // Rows are a finger's height plus 8, and the header at least a finger's height, so every row
    // and the title bar can be touched.
    msgMostrador->verticalHeader()->setDefaultSectionSize(Tactil::AltoDedo + 8);
    msgMostrador->horizontalHeader()->setMinimumHeight(Tactil::AltoDedo);
    msgMostrador->hide();
    // The click runs inside ErroresPedido::Atrapar, under the caption given, rather than calling
    // the handler bare from the Qt slot. Every handler of this page is wired the same way.
    connect(msgMostrador, &QTableWidget::cellClicked, this, [this](int fila, int) {
        ErroresPedido::Atrapar(QStringLiteral("Mostrador"), [&] { ClickMostrador(fila); });
    });

    auto* domicilios = new QWidget;
    msgListaDomicilios = new GrillaFlex(domicilios);
    prepararListaMapa(msgListaDomicilios);
    BtnSalidaDomicilio = new BotonTactil(QStringLiteral("Marcar Salida"), domicilios);
    BtnSalidaDomicilio->setFont(fuenteMapa(13));
    BtnSalidaDomicilio->setMinimumSize(200, 60);
    auto* enProceso = new QLabel(QStringLiteral("Domicilio en proceso"), domicilios);
    auto* despachado = new QLabel(QStringLiteral("Domicilio despachado"), domicilios);
    // These two colours must match the row backgrounds CargarListaDomicilios paints: white for in
    // process, #FF8080 for dispatched.
    enProceso->setStyleSheet(QStringLiteral("background: #FFFFFF; border: 1px solid gray; padding: 6px;"));
    despachado->setStyleSheet(QStringLiteral("background: #FF8080; border: 1px solid gray; padding: 6px;"));
    // The legend's two colours one above the other, so that the key beside them keeps its whole
    // width where the panel is narrow (a 1024 screen).
    auto* colores = new QVBoxLayout;
    colores->setSpacing(2);
    colores->addWidget(enProceso);
    colores->addWidget(despachado);
    auto* leyenda = new QHBoxLayout;
    leyenda->addLayout(colores);
    leyenda->addStretch();
    leyenda->addWidget(BtnSalidaDomicilio);
    auto* d = new QVBoxLayout(domicilios);
    d->addWidget(msgListaDomicilios, 1);
    d->addLayout(leyenda);
    connect(msgListaDomicilios, &QTableWidget::cellClicked, this, [this](int fila, int) {
        ErroresPedido::Atrapar(QStringLiteral("Domicilios"), [&] { ClickDomicilio(fila); });
    });
    connect(BtnSalidaDomicilio, &QAbstractButton::clicked, this,
            [this] { ErroresPedido::Atrapar(QStringLiteral("Marcar Salida"), [this] { MarcarSalida(); }); });

    // The map is added first, so it is tab index 0; the currentChanged handler below relies on
    // that index.
    SSTMapaMesas->addTab(mapa, QStringLiteral("MAPA DE MESAS"));
    SSTMapaMesas->addTab(domicilios, QStringLiteral("DOMICILIOS"));
    connect(SSTMapaMesas, &QTabWidget::currentChanged, this, [this](int actual) {
        // Leaving the map refreshes the deliveries.
        if (actual != 0)
            ErroresPedido::Atrapar(QStringLiteral("Domicilios"), [this] { CargarListaDomicilios(); });
    });
}

// Reloads zones and tables and rebuilds the buttons. When ComandaMesaVariable is set, only
// occupied tables are loaded and a single zone button, "Agregar Mesa", is made. Otherwise all
// tables are loaded, with one button per zone unless PlanoMesas::Vacia finds the zone list empty.
// Zone buttons are recreated on every call, while table buttons are reused by position.
void FrmPedido::CargarMapaMesas()
{
    ListaZonas = DAO_Zonas().getZonas();
    QStringList zonas;
    if (ajustes().comandas.ComandaMesaVariable) {
        ListaMesas = DAO_Mesas().getMesasOcupadas();
        zonas << QStringLiteral("Agregar Mesa");
    } else {
        ListaMesas = DAO_Mesas().getMesas();
        if (!PlanoMesas::Vacia(ListaZonas))
            for (const RegistroZona& z : ListaZonas)
                zonas << z.Nombre;
    }
    // The plan gets pctZona minus any strip kept for the counter list. std::max keeps both sizes
    // at zero or above when the strip is wider than the area, as before the first layout.
    const int anchoPlano = std::max(0, pctZona->width() - m_franjaMostrador.width());
    const int altoPlano = std::max(0, pctZona->height() - m_franjaMostrador.height());
    const QVector<MapaMesas::BotonMesa> botones = ajustes().comandas.ComandaMesaVariable ? MapaMesas::Ocupadas(ListaMesas, anchoPlano, altoPlano)
                                                                      : MapaMesas::Plano(ListaZonas, ListaMesas, anchoPlano, altoPlano);
    qDeleteAll(cmdZona);
    cmdZona.clear();
    // For example, a box 816 px wide with 4 zones gives (816 - 16) / 4 = 200. The buttons then
    // start at x 8, 208, 408 and 608, each 196 wide. With no zones the width is 0 and the loop
    // below makes nothing.
    const int anchoZona = zonas.isEmpty() ? 0 : (frmZonas->width() - 16) / int(zonas.size());
    for (int i = 0; i < zonas.size(); ++i) {
        auto* b = new BotonTactil(zonas[i], frmZonas);
        b->setFont(fuenteMapa(13));
        b->setColorFondo(QColor(0xE0, 0xE0, 0xE0));
        b->setGeometry(8 + i * anchoZona, 26, anchoZona - 4, 54);
        // The zone index is captured by value, so each button reports its own position even though
        // all the buttons are remade on the next load.
        connect(b, &QAbstractButton::clicked, this, [this, i] {
            ErroresPedido::Atrapar(QStringLiteral("Zonas"), [&] { ClickZona(i); });
        });
        b->show();
        cmdZona << b;
    }
    for (int k = 0; k < botones.size(); ++k) {
        // A button is created only when the plan has more tables than there are buttons. Buttons
        // are added and removed only at the end, so the index k captured at creation stays equal
        // to the button's position in cmdMesa.
        if (k >= cmdMesa.size()) {
            auto* b = new BotonTactil(pctZona);
            b->setFont(fuenteMapa(16));
            b->installEventFilter(this);
            // A long press moves the account shown to this table: the right button of a mouse.
            Tactil::PulsacionLarga(b);
            connect(b, &QAbstractButton::clicked, this, [this, k] {
                ErroresPedido::Atrapar(QStringLiteral("Mesas"), [&] { ClickMesa(k); });
            });
            cmdMesa << b;
        }
        BotonTactil* b = cmdMesa[k];
        // The caption is the table's id. abrirMesa, ClickMesa and SoltarDerechoMesa read the id
        // back from this text.
        b->setText(botones[k].idmesa);
        // Each button is inset by 2 px on every side. rectangulosPlano applies the same inset, so
        // that ubicarMostrador's free-place test sees the buttons exactly where they are.
        b->setGeometry(botones[k].Rectangulo.toRect().adjusted(2, 2, -2, -2));
        // Every button starts as free. colorearMesas paints the real states afterwards.
        b->setColorFondo(colorMesa(MapaMesas::Estado::Libre));
        b->setEnabled(true);
        b->show();
    }
    // Buttons left over from a larger plan go away.
    while (cmdMesa.size() > botones.size())
        delete cmdMesa.takeLast();
    // Buttons created just now would otherwise stack over the counter list, so the title and the
    // list are raised again.
    lblMostrador->raise();
    msgMostrador->raise();
}

// Asks MapaMesas::Estados for one state per button caption, using the pending tables, the current
// user and the open-register setting. It indexes the result by button position, so it relies on
// one entry per caption, in caption order. With decidirHabilitado false, only the colours change
// and each button keeps its enabled state.
void FrmPedido::colorearMesas(bool decidirHabilitado)
{
    QStringList captions;
    for (BotonTactil* b : cmdMesa)
        captions << b->text();
    const QVector<MapaMesas::EstadoBoton> estados =
        MapaMesas::Estados(captions, DAO_Comandas().getMesasPendientes(false), UsuarioActual(), ajustes().comandas.RegistroComandasAbierto);
    for (int i = 0; i < cmdMesa.size(); ++i) {
        cmdMesa[i]->setIcon(QIcon());
        cmdMesa[i]->setColorFondo(colorMesa(estados[i].estado));
        if (decidirHabilitado)
            cmdMesa[i]->setEnabled(estados[i].habilitado);
    }
}

// Shows the map in menu mode 1. The plan is reloaded only in variable mode, where the occupied set
// changes, or while no zone buttons exist; that is also true on every call when the zone list is
// empty. ubicarMostrador runs last, because it may reload the plan to make room.
void FrmPedido::MostrarMapaMesas(int zona)
{
    MostrarMenuPedido(1);
    if (ajustes().comandas.ComandaMesaVariable || cmdZona.isEmpty())
        CargarMapaMesas();
    colorearMesas(true);
    MostrarImagenZona(zona);
    mostrarPagina(SSTMapaMesas);
    ubicarMostrador();
}

void FrmPedido::ActualizarColoresMesas()
{
    colorearMesas(false);
}

// Marks the chosen zone's button orange and the rest grey. In fixed mode it shows only the buttons
// k whose ListaMesas[k] belongs to that zone, and hides buttons past the end of the list. In
// variable mode every table stays visible.
void FrmPedido::MostrarImagenZona(int zona)
{
    for (int i = 0; i < cmdZona.size(); ++i)
        cmdZona[i]->setColorFondo(i == zona ? QColor(0xFF, 0xC0, 0x80) : QColor(0xE0, 0xE0, 0xE0));
    if (ajustes().comandas.ComandaMesaVariable)
        return;
    for (int k = 0; k < cmdMesa.size(); ++k)
        cmdMesa[k]->setVisible(k < ListaMesas.size() && ListaMesas[k].Zona == zona);
}

// Asks for a table name and trims it. It returns false on cancel or when
// PlanoMesas::MotivoIdMesaInvalido gives a reason; an empty name gets its own message in place of
// that reason. nombre is written only on success.
bool FrmPedido::pedirNombreMesa(QString& nombre)
{
    const auto t = PedirTexto(QStringLiteral("Nombre de la mesa"), ajustes().identidad.NombreEstablecimiento, QString());
    if (!t)
        return false;
    const QString n = t->trimmed();
    const QString motivo = PlanoMesas::MotivoIdMesaInvalido(n);
    if (!motivo.isEmpty()) {
        MsgInformacion(n.isEmpty() ? QStringLiteral("Escriba el nombre de la mesa") : motivo);
        return false;
    }
    nombre = n;
    return true;
}

// An index out of range is ignored. An empty caption in variable mode asks for a name, and any
// other empty caption opens nothing. MesaLibre comes from the button's colour, so it is right only
// after colorearMesas has painted the buttons. The previous order is cleared before the table's
// account is loaded.
void FrmPedido::abrirMesa(int indice)
{
    if (indice < 0 || indice >= cmdMesa.size())
        return;
    CuentaPedido& c = *m_cuenta;
    QString id = cmdMesa[indice]->text();
    if (id.isEmpty() && ajustes().comandas.ComandaMesaVariable && !pedirNombreMesa(id))
        return;
    if (id.isEmpty())
        return;
    c.IdMesaActual = id;
    IndiceMesa = indice;
    c.MesaLibre = cmdMesa[indice]->colorFondo() == colorMesa(MapaMesas::Estado::Libre);
    c.LimpiarPedido();
    CargarCuentaMesa();
}

// Mode 4 moves the whole account to the touched table, and mode 5 moves the chosen lines when
// ComandasTraslado is not empty. After a successful move the screen resets and opens the
// destination. After a failed move it opens nothing and stays in that mode. In any other case the
// touch simply opens the table.
void FrmPedido::ClickMesa(int indice)
{
    if (indice < 0 || indice >= cmdMesa.size())
        return;
    CuentaPedido& c = *m_cuenta;
    const QString destino = cmdMesa[indice]->text();
    if (c.ModoPedido == 4) {
        if (c.TrasladarMesaA(destino)) {
            Reinicio();
            abrirMesa(indice);
        }
        return;
    }
    if (c.ModoPedido == 5 && !c.ComandasTraslado.isEmpty()) {
        if (c.TrasladarProductosA(destino)) {
            Reinicio();
            abrirMesa(indice);
        }
        return;
    }
    abrirMesa(indice);
}

void FrmPedido::SoltarDerechoMesa(int indice)
{
    CuentaPedido& c = *m_cuenta;
    // A long press acts only on an open table whose account has a value above zero. A press on the
    // same table, compared without case, skips the question below.
    if (indice < 0 || indice >= cmdMesa.size() || c.ValorCuenta <= Dinero() || c.IdMesaActual.isEmpty())
        return;
    // A long press is easily made by a finger resting on a table: the move of a whole open
    // account is asked first.
    const QString destino = cmdMesa[indice]->text();
    if (destino.compare(c.IdMesaActual, Qt::CaseInsensitive) != 0
        && !MsgPregunta(QStringLiteral("¿Desea trasladar toda la cuenta de la mesa %1 a la mesa %2?").arg(c.IdMesaActual, destino),
                        ajustes().identidad.NombreEstablecimiento))
        return;
    if (c.TrasladarMesaA(destino)) {
        Reinicio();
        abrirMesa(indice);
    }
}

void FrmPedido::ClickZona(int indice)
{
    // In variable mode the one zone button is "Agregar Mesa". A valid name becomes a new free
    // table, and the screen goes straight to the products through the menu command "Cargar
    // Productos".
    if (ajustes().comandas.ComandaMesaVariable) {
        QString nombre;
        if (pedirNombreMesa(nombre)) {
            m_cuenta->IdMesaActual = nombre;
            m_cuenta->MesaLibre = true;
            OpcionMenuPedido(QStringLiteral("Cargar Productos"));
        }
    }
    MostrarImagenZona(indice);
    IndiceZona = indice;
}

// The tables' buttons as CargarMapaMesas lays them in a plan of that width.
QVector<QRect> FrmPedido::rectangulosPlano(int ancho, int alto) const
{
    // ubicarMostrador calls this with the full plan area, to find a free place, and with both
    // reduced sizes, to compare strips. The choice between Ocupadas and Plano must stay the same
    // as in CargarMapaMesas.
    const QVector<MapaMesas::BotonMesa> botones =
        ajustes().comandas.ComandaMesaVariable ? MapaMesas::Ocupadas(ListaMesas, ancho, alto) : MapaMesas::Plano(ListaZonas, ListaMesas, ancho, alto);
    QVector<QRect> r;
    for (const MapaMesas::BotonMesa& b : botones)
        r << b.Rectangulo.toRect().adjusted(2, 2, -2, -2);
    return r;
}

// Rebuilds the buttons for the current strip, repaints them with their enabled state and shows
// again only the current zone's tables. It is needed whenever m_franjaMostrador changes the plan's
// size.
void FrmPedido::recargarPlano()
{
    CargarMapaMesas();
    colorearMesas(true);
    MostrarImagenZona(IndiceZona);
}

void FrmPedido::ubicarMostrador()
{
    // With no pending sales, both widgets are hidden. A strip that was kept is released and the
    // plan reloaded, so the tables get the whole area back. QSize::isNull is true only when both
    // sides are 0.
    const QVector<ListasPedido::FilaMostrador> filas = ListasPedido::Mostradores();
    if (filas.isEmpty()) {
        msgMostrador->hide();
        lblMostrador->hide();
        if (!m_franjaMostrador.isNull()) {
            m_franjaMostrador = QSize(0, 0);
            recargarPlano();
        }
        return;
    }
    msgMostrador->setCols(2);
    // One row more than the sales, because row 0 holds the titles.
    msgMostrador->setRows(int(filas.size()) + 1);
    msgMostrador->setTextMatrix(0, 0, QStringLiteral("Hora"));
    msgMostrador->setTextMatrix(0, 1, QStringLiteral("Mostrador"));
    // Each sale by its name as the counter's key and its account show it.
    for (int i = 0; i < filas.size(); ++i) {
        msgMostrador->setTextMatrix(i + 1, 0, filas[i].Hora);
        // ClickMostrador passes this cell's text to ListasPedido::IdMostrador, so changing the
        // wording here changes what that call receives.
        msgMostrador->setTextMatrix(i + 1, 1, QStringLiteral("Mostrador ") + filas[i].Numero);
        for (int c = 0; c < 2; ++c)
            msgMostrador->Celda(i + 1, c)->setTextAlignment(Qt::AlignCenter);
    }
    msgMostrador->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Wide enough for its title on one line and its rows whatever the screen; as high as its
    // rows, up to half the map, beyond which it scrolls by dragging.
    lblMostrador->ensurePolished();   // its sheet's padding is in its margins once polished
    const QMargins margenTitulo = lblMostrador->contentsMargins();
    // The sheet's padding and border on both sides, twice the label's own margin, and 16 px of
    // slack.
    const int bordeTitulo = margenTitulo.left() + margenTitulo.right() + 2 * lblMostrador->margin() + 16;
    const QFontMetrics fmTitulo(lblMostrador->font());
    // At least Twips::aPx(3200) wide, or the title's one-line width plus its border if wider, but
    // never more than the area minus 8 px at each side.
    const int ancho = std::min(pctZona->width() - 16,
                               std::max(Twips::aPx(3200), fmTitulo.horizontalAdvance(lblMostrador->text()) + bordeTitulo));
    const int titulo = lblMostrador->heightForWidth(ancho);
    const int cabecera = std::max(msgMostrador->horizontalHeader()->sizeHint().height(), Tactil::AltoDedo);
    const int porFila = msgMostrador->verticalHeader()->defaultSectionSize();
    const int marco = 2 * msgMostrador->frameWidth();
    // For example, 3 rows of 52 px with a 44 px header and a 1 px frame give 3 * 52 + 44 + 2 =
    // 202.
    const int filasAlto = porFila * int(filas.size()) + cabecera + marco;
    const int alto = std::min(pctZona->height() / 2 - titulo, filasAlto);
    // It covers no table of any zone: the first place free of them in the whole plan, from the
    // lower right along the bottom and up the right side, then the other corners; shorter (it
    // scrolls) when none is free at its height, down to one row.
    const QVector<QRect> mesas = rectangulosPlano(pctZona->width(), pctZona->height());
    // The tables are laid out at the full plan size, without any strip, so the test finds a place
    // that covers none of them even when the strip is dropped. Because every zone's rectangles are
    // checked, a zone with free room alone is not enough.
    auto libre = [&](const QRect& r) {
        return std::none_of(mesas.cbegin(), mesas.cend(), [&](const QRect& m) { return m.intersects(r); });
    };
    std::optional<QRect> lugar;
    const int paso = std::max(8, Tactil::AltoDedo / 2);
    // Each pass tries a height one row shorter, down to a header plus one row. When alto is
    // already below that, a single pass is made at alto.
    for (int h = alto; !lugar && h >= std::min(alto, cabecera + porFila + marco); h -= porFila) {
        const int total = h + titulo;
        QVector<QPoint> esquinas;
        // Candidates run along the bottom from right to left, then upward with each right-side
        // point followed by its left-side point. The first free one wins, so the lower right is
        // preferred. With an area narrower than ancho plus 16, there are no bottom candidates.
        for (int x = pctZona->width() - ancho - 8; x >= 8; x -= paso)
            esquinas << QPoint(x, pctZona->height() - total - 8);
        for (int y = pctZona->height() - total - 8; y >= 8; y -= paso)
            esquinas << QPoint(pctZona->width() - ancho - 8, y) << QPoint(8, y);
        for (const QPoint& p : esquinas)
            if (libre(QRect(p, QSize(ancho, total)))) {
                lugar = QRect(p, QSize(ancho, total));
                break;
            }
    }
    // A plan with no room left: the plan gives the list a strip, at its right (as narrow as the
    // rows and the title's longest word allow, as high as the rows need) or along its bottom
    // (as wide as the title, up to half the map's height), whichever leaves the tables larger
    // for a finger.
    QRect r;
    // franja stays (0, 0) when a free place was found, which releases any strip held before.
    QSize franja(0, 0);
    if (lugar) {
        r = *lugar;
    } else {
        const QFontMetrics fm(msgMostrador->font());
        int hora = fm.horizontalAdvance(QStringLiteral("Hora")), nombre = fm.horizontalAdvance(QStringLiteral("Mostrador"));
        for (const ListasPedido::FilaMostrador& f : filas) {
            hora = std::max(hora, fm.horizontalAdvance(f.Hora));
            nombre = std::max(nombre, fm.horizontalAdvance(QStringLiteral("Mostrador ") + f.Numero));
        }
        int palabra = 0;
        for (const QString& p : lblMostrador->text().split(u' '))
            palabra = std::max(palabra, fmTitulo.horizontalAdvance(p));
        // The narrow strip is as wide as the widest hour plus the widest "Mostrador N" plus 12 px
        // padding per cell side and the frame, or as wide as the title's longest word, whichever
        // is larger. It never exceeds ancho.
        const int angosto = std::min(ancho, std::max(hora + nombre + 4 * 12 + marco, palabra + bordeTitulo));
        const QRect derecha(pctZona->width() - angosto - 8, 8, angosto,
                            std::min(pctZona->height() - 16, filasAlto + lblMostrador->heightForWidth(angosto)));
        const int bajo = alto + titulo;
        const QRect abajo(pctZona->width() - ancho - 8, pctZona->height() - bajo - 8, ancho, bajo);
        // The smallest side of any table button. With no tables it returns the int maximum, so
        // that side counts as best.
        auto menor = [](const QVector<QRect>& mesas) {
            int m = std::numeric_limits<int>::max();
            for (const QRect& q : mesas)
                m = std::min({m, q.width(), q.height()});
            return m;
        };
        // Lays the plan out both ways, with a right strip of angosto + 16 or a bottom strip of
        // bajo + 16, and keeps the one whose smallest table side is larger. A tie goes to the
        // right.
        const bool aLaDerecha = menor(rectangulosPlano(pctZona->width() - angosto - 16, pctZona->height()))
                                >= menor(rectangulosPlano(pctZona->width(), pctZona->height() - bajo - 16));
        r = aLaDerecha ? derecha : abajo;
        franja = aLaDerecha ? QSize(angosto + 16, 0) : QSize(0, bajo + 16);
    }
    // The plan is reloaded only when the strip changes, because the reload deletes and rebuilds
    // every table button.
    if (franja != m_franjaMostrador) {
        m_franjaMostrador = franja;
        recargarPlano();
    }
    // The title is wrapped to the final width, and the list takes the rest of the rectangle, so in
    // a short place the list scrolls.
    const int alturaTitulo = lblMostrador->heightForWidth(r.width());
    lblMostrador->setGeometry(r.x(), r.y(), r.width(), alturaTitulo);
    msgMostrador->setGeometry(r.x(), r.y() + alturaTitulo, r.width(), r.height() - alturaTitulo);
    lblMostrador->show();
    // Raised after a possible reload, which adds table buttons above earlier children.
    lblMostrador->raise();
    msgMostrador->show();
    msgMostrador->raise();
}

void FrmPedido::ClickMostrador(int fila)
{
    // fila counts from 0 among the sales, and the matrix row is fila + 1. A grid holding only its
    // title row fails the test.
    if (fila < 0 || fila + 1 >= msgMostrador->Rows())
        return;
    abrirCuenta(ListasPedido::IdMostrador(msgMostrador->TextMatrix(fila + 1, 1)));
}

void FrmPedido::abrirCuenta(const QString& id)
{
    if (id.isEmpty())
        return;
    m_cuenta->IdMesaActual = id;
    // A stored account of the lists is never a free table, and its order is cleared before it
    // loads.
    m_cuenta->MesaLibre = false;
    m_cuenta->LimpiarPedido();
    CargarCuentaMesa();
}

void FrmPedido::CargarListaDomicilios()
{
    const QVector<ListasPedido::FilaDomicilio> filas = ListasPedido::Domicilios();
    msgListaDomicilios->setCols(4);
    msgListaDomicilios->setRows(int(filas.size()) + 1);
    // Column 0 holds the id, read by ClickDomicilio and MarcarSalida, and is hidden below.
    const QStringList titulos{QStringLiteral("id"), QStringLiteral("Domicilio"), QStringLiteral("Proceso\n(Min)"), QStringLiteral("Salida")};
    for (int c = 0; c < titulos.size(); ++c)
        msgListaDomicilios->setTextMatrix(0, c, titulos[c]);
    for (int i = 0; i < filas.size(); ++i) {
        const ListasPedido::FilaDomicilio& d = filas[i];
        const QStringList celdas{d.Numero, d.Texto, QString::number(d.Proceso), QString::number(d.Salida)};
        for (int c = 0; c < celdas.size(); ++c) {
            msgListaDomicilios->setTextMatrix(i + 1, c, celdas[c]);
            // Every cell of a dispatched delivery is painted with the legend's red, and every
            // other cell white.
            msgListaDomicilios->Celda(i + 1, c)->setBackground(d.Despachado() ? QColor(0xFF, 0x80, 0x80) : QColor(0xFF, 0xFF, 0xFF));
        }
    }
    msgListaDomicilios->setColumnHidden(0, true);
    msgListaDomicilios->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msgListaDomicilios->horizontalHeader()->setMinimumHeight(56);
}

void FrmPedido::ClickDomicilio(int fila)
{
    if (fila < 0 || fila + 1 >= msgListaDomicilios->Rows())
        return;
    abrirCuenta(ListasPedido::IdDomicilio(msgListaDomicilios->TextMatrix(fila + 1, 0)));
}

void FrmPedido::MarcarSalida()
{
    // This acts on the selected row, not on a click. An empty id skips the update, but the list is
    // reloaded either way.
    const int fila = msgListaDomicilios->currentRow();
    if (fila < 0 || fila + 1 >= msgListaDomicilios->Rows())
        return;
    const QString id = ListasPedido::IdDomicilio(msgListaDomicilios->TextMatrix(fila + 1, 0));
    if (!id.isEmpty())
        DAO_Comandas().MarcarDespachadoMesa(id);
    CargarListaDomicilios();
}
