/*
 * Runs the till's start screen. While nobody is signed in, it shows a password box with an
 * on-screen keypad; after a sign-in, it shows the user's photo, name and button menus. Every
 * change to the box's text goes to Sesion::Intentar, and the result decides whether to wait, force
 * a password change, ask for an additional key, or start the session. Menu captions pass through
 * AccionOpcion and RechazoOpcion before Opciones::Abrir opens a screen. In TERMINAL mode, the
 * session opens the order screen at once and returns to code entry when that screen is destroyed.
 * Layout is worked in twips and converted by Twips; resizeEvent anchors it to the window's edges,
 * and a five-second timer starts the watched programs.
 */
#include "order_screen/screens/Frmmesero.h"
#include "data/Interlocutor.h"
#include "data/DAO_Mensaje.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Productos.h"
#include "orders/DAO_Comandas.h"
#include "reservations/DAO_Reservas.h"
#include "shell/Acceso.h"
#include "shell/Arranque.h"
#include "shell/FinPrograma.h"
#include "data/RutaPrograma.h"
#include "shell/Sesion.h"
#include "data/Utilidades.h"
#include "shell/screens/EntradaEnmascarada.h"
#include "shell/screens/FrmClave.h"
#include "shell/screens/ImagenesShell.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/CtlReloj.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Twips.h"
#include "ui/touch/clasBackGround.h"
#include "shell/screens/MDIForm1.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>

namespace {
// Guarded pointer: it turns null when the screen is destroyed, so Instancia builds a fresh one and
// Existe reports false.
QPointer<Frmmesero> instanciaMesero;

const QColor GrisOscuro(64, 64, 64);

QString tituloAplicacion() { return QApplication::applicationDisplayName(); }

// A child widget paints no background of its own unless autoFillBackground is on, so the palette's
// Window colour alone would not show.
void colorFondo(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Positions and sizes arrive in twips and are converted to pixels here.
void geometria(QWidget* w, double izq, double arriba, double ancho, double alto)
{
    w->setGeometry(Twips::aPx(izq, arriba, ancho, alto));
}

double tw(int px) { return Twips::aTwips(px); }

// The log-in text box: no pasting, by keyboard, menu or dragging.
class CajaClave : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Only the paste shortcut is swallowed here; the constructor also turns off the context menu
    // and drag and drop.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Paste))
            return;
        QLineEdit::keyPressEvent(e);
    }
};
}

Frmmesero* Frmmesero::Instancia()
{
    if (!instanciaMesero)
        instanciaMesero = new Frmmesero;
    return instanciaMesero;
}

bool Frmmesero::Existe() { return !instanciaMesero.isNull(); }

void Frmmesero::MostrarEn(MDIForm1* principal)
{
    Frmmesero* f = Instancia();
    principal->setCentralWidget(f);
    f->show();
    // Focus is set last, after the screen is shown, so typing or keypad input lands in the box at
    // once.
    f->Txtpw->setFocus();
}

Frmmesero::~Frmmesero() = default;

Frmmesero::Frmmesero(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frmmesero"));
    setWindowTitle(QStringLiteral("BETA"));
    colorFondo(this, Qt::white);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    setFont(arial);
    resize(Twips::aPx(14805, 9150));

    imgBg = new QLabel(this);
    // The background picture is stretched to 9165 by 6180 twips whatever its proportions;
    // resizeEvent keeps it at the bottom-left corner.
    imgBg->setPixmap(ImagenesShell::Fondo().scaled(Twips::aPx(9165, 6180), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    imgBg->resize(Twips::aPx(9165, 6180));

    ptbMenu = new QWidget(this);
    ptbMenu->setObjectName(QStringLiteral("ptbMenu"));
    colorFondo(ptbMenu, GrisOscuro);
    // Each row is the left, top and side of a square icon, in twips, inside the top bar; clicks
    // reach Img_Click through the event filter, which passes the index.
    const double iconos[5][3] = {{1515, 105, 480}, {795, 120, 450}, {75, 120, 450}, {2235, 105, 480}, {2955, 105, 480}};
    for (int i = 0; i < 5; ++i) {
        Img[i] = new QLabel(ptbMenu);
        Img[i]->setObjectName(QStringLiteral("Img%1").arg(i));
        geometria(Img[i], iconos[i][0], iconos[i][1], iconos[i][2], iconos[i][2]);
        Img[i]->setPixmap(ImagenesShell::IconoBarra(i).scaled(Img[i]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        Img[i]->setCursor(Qt::PointingHandCursor);
        Img[i]->installEventFilter(this);
    }
    Img[0]->setToolTip(QStringLiteral("Red de tabletas"));
    Img[1]->setToolTip(QStringLiteral("Soporte"));
    Img[2]->setToolTip(QStringLiteral("Soporte remoto"));
    Img[3]->setToolTip(QStringLiteral("Manual"));
    // The fifth icon is built but hidden, and Img_Click does nothing for index 4.
    Img[4]->hide();

    pctFotoEmpleado = new CajaImagen(ptbMenu);
    pctFotoEmpleado->setObjectName(QStringLiteral("pctFotoEmpleado"));
    pctFotoEmpleado->setColorFondo(GrisOscuro);
    geometria(pctFotoEmpleado, 0, 60, 600, 495);
    // The photo stays hidden until MostrarUsuario fills it after a sign-in.
    pctFotoEmpleado->hide();

    lblNombreUsuario = new QLabel(ptbMenu);
    lblNombreUsuario->setObjectName(QStringLiteral("lblNombreUsuario"));
    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(12);
    negrita.setBold(true);
    lblNombreUsuario->setFont(negrita);
    lblNombreUsuario->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblNombreUsuario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    geometria(lblNombreUsuario, 0, 120, 6735, 375);

    imgLogo = new QLabel(this);
    imgLogo->setPixmap(ImagenesShell::Logo().scaled(Twips::aPx(1455, 1890), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    geometria(imgLogo, 0, 840, 1455, 1890);

    Txtpw = new CajaClave(this);
    Txtpw->setObjectName(QStringLiteral("Txtpw"));
    // The typed code and password show as dots, never as readable symbols.
    Txtpw->setEchoMode(QLineEdit::Password);
    Txtpw->setContextMenuPolicy(Qt::NoContextMenu);
    Txtpw->setDragEnabled(false);
    Txtpw->setAcceptDrops(false);
    QFont grande(QStringLiteral("Arial"));
    grande.setPointSizeF(30);
    Txtpw->setFont(grande);
    Txtpw->resize(Twips::aPx(4695, 855));
    // Every text change, typed or from the keypad, is a sign-in attempt.
    connect(Txtpw, &QLineEdit::textChanged, this, &Frmmesero::Txtpw_Change);

    imgClave = new QLabel(this);
    imgClave->setPixmap(ImagenesShell::Clave().scaled(Twips::aPx(810, 840), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    imgClave->resize(Twips::aPx(810, 840));

    xcKeypad = new xcKeypadMax(this);
    xcKeypad->setObjectName(QStringLiteral("xcKeypad"));
    // Number keys arrive as non-string values and are appended as digits, which fires Txtpw_Change
    // each time; the string Clear empties the box, and any other string is ignored.
    connect(xcKeypad, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        if (k.typeId() != QMetaType::QString)
            Txtpw->setText(Txtpw->text() + QString::number(k.toInt()));
        else if (k.toString() == QLatin1String("Clear"))
            Txtpw->clear();
    });

    // Both menus share one look and stay hidden until a session shows them.
    auto matriz = [this](const char* nombre) {
        auto* m = new MatrizBotones(this);
        m->setObjectName(QString::fromLatin1(nombre));
        m->setBgBotonNormal(0xC0FFFF);
        m->setSeparador(10);
        m->hide();
        return m;
    };
    frmBotones = matriz("frmBotones");
    frmSubMenu = matriz("frmSubMenu");
    connect(frmBotones, &MatrizBotones::Click, this, [this](int& i) {
        // A main-menu click first hides any open submenu, so one group's buttons never stay beside
        // another choice; submenu clicks leave both columns in place.
        frmSubMenu->hide();
        EntrarOpcion(frmBotones->Caption(i));
    });
    connect(frmSubMenu, &MatrizBotones::Click, this, [this](int& i) { EntrarOpcion(frmSubMenu->Caption(i)); });

    pctFooter = new QWidget(this);
    pctFooter->setObjectName(QStringLiteral("pctFooter"));
    colorFondo(pctFooter, QColor(204, 204, 0));
    QFont pie(QStringLiteral("Arial"));
    pie.setPointSizeF(9.75);
    pie.setBold(true);
    // Footer labels share one row, 240 twips below the footer's top; the left positions given here
    // are only starting values for the two labels that resizeEvent moves.
    auto etiqueta = [&](const char* nombre, const QString& texto, double izq, double ancho) {
        auto* l = new QLabel(texto, pctFooter);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(pie);
        l->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64); background: transparent;"));
        geometria(l, izq, 240, ancho, 255);
        return l;
    };
    lblFechaSistem = etiqueta("lblFechaSistem", QStringLiteral("Fecha"), 240, 1455);
    lblOcupacion = etiqueta("lblOcupacion", QStringLiteral("Ocuapación personas y mesas"), 0, 5655);
    lblReservas = etiqueta("lblReservas", QStringLiteral("Reservas"), 0, 1815);
    lblFechaSistem->setCursor(Qt::PointingHandCursor);
    lblReservas->setCursor(Qt::PointingHandCursor);
    // Clicks on the date and reservations labels are handled in eventFilter.
    lblFechaSistem->installEventFilter(this);
    lblReservas->installEventFilter(this);
    // Stays hidden until resizeEvent finds the Reservas entity active for the current user.
    lblReservas->hide();

    TextHoraSistema = new CtlReloj(pctFooter);
    TextHoraSistema->setObjectName(QStringLiteral("TextHoraSistema"));
    geometria(TextHoraSistema, 0, 240, 1095, 255);
    // The designed box is narrower than the time in our fonts: the clock takes what it needs.
    TextHoraSistema->resize(TextHoraSistema->size().expandedTo(TextHoraSistema->minimumSizeHint()));

    mvwFechaSistema = new QCalendarWidget(this);
    mvwFechaSistema->setObjectName(QStringLiteral("mvwFechaSistema"));
    mvwFechaSistema->resize(Twips::aPx(3855, 3270));
    // A click on the date label shows it, and resizeEvent keeps it just above the footer.
    mvwFechaSistema->hide();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(negrita);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setStyleSheet(QStringLiteral("color: white; background: rgb(64, 64, 64);"));
    // The message banner starts hidden; MostrarMensajes gives it its real geometry when there is
    // text.
    geometria(Label3, -8000, 7680, 4575, 495);
    Label3->hide();

    trmProcesos.setInterval(5000);
    connect(&trmProcesos, &QTimer::timeout, this, &Frmmesero::trmProcesos_Timer);
    // The timer runs from construction on, whether or not anyone is signed in.
    trmProcesos.start();

    // Load.
    Fechando();
    Txtpw->clear();
    setWindowIcon(QApplication::windowIcon());
    // The label shows the working date, not the PC's date, as day/month/year.
    lblFechaSistem->setText(FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")));
}

void Frmmesero::Fechando()
{
    // Each warning from Sesion::Fechando gets its own message box, titled with the establishment's
    // name; an empty list shows nothing.
    for (const QString& aviso : Sesion::Fechando(QDate::currentDate(), FechaTrabajo(), ajustes().sucursal.ServidorUnoUno, ajustes().sucursal.ServidorUnoMuchos))
        MsgInformacion(aviso, ajustes().identidad.NombreEstablecimiento);
}

void Frmmesero::Txtpw_Change()
{
    // Emptying the box from here changes it again; that attempt finds an empty text.
    if (m_entrando)
        return;
    // The flag stays set through every branch, so clearing the box inside IniciarSesion or in the
    // insecure-password branch starts no new attempt.
    m_entrando = true;
    switch (Sesion::Intentar(Txtpw->text(), ajustes().comandas.ClaveAdicional)) {
    // Nothing changes here: the typed text stays for the next key.
    case ResultadoIngreso::NadaAun:
        break;
    case ResultadoIngreso::ClaveInsegura: {
        MsgInformacion(QStringLiteral("Su clave es insegura debe cambiarla"), tituloAplicacion());
        Txtpw->clear();
        // The password-change dialog runs modally, and the program ends when it closes, whatever
        // its result.
        FrmClave clave(this);
        clave.exec();
        FinalizarPrograma();
        break;
    }
    case ResultadoIngreso::ClaveAdicional:
        // A rejected additional key sends the screen back to code entry through CerrarSesion.
        if (ValidarClaveAdicional())
            IniciarSesion();
        else
            CerrarSesion();
        break;
    case ResultadoIngreso::Ingresado:
        IniciarSesion();
        break;
    }
    m_entrando = false;
}

bool Frmmesero::ValidarClaveAdicional()
{
    // The mask is set just before InputBox, with an asterisk as the mask character.
    EnmascararEntrada(this, QStringLiteral("*"));
    return Sesion::ValidarClaveAdicional(InputBox(QStringLiteral(" Ingrese el Password "), tituloAplicacion()));
}

void Frmmesero::IniciarSesion()
{
    const QString modo = ModoTerminal;
    // A TERMINAL station skips the menu and goes straight to the order screen.
    if (modo == QLatin1String("TERMINAL")) {
        abrirPedido();
        return;
    }
    MostrarUsuario();
    // The menu comes from Sesion::IniciarSesion for this mode and is kept in m_menu, which
    // MostrarMenu and MostrarSubMenu read.
    m_menu = Sesion::IniciarSesion(modo).menu;
    MostrarMenu();
    frmBotones->setFocus();
    Txtpw->hide();
    imgClave->hide();
    xcKeypad->hide();
    // The date warnings run again for the signed-in user. The box is then emptied while
    // Txtpw_Change's flag is still set, so the clearing is not an attempt.
    Fechando();
    Txtpw->clear();
    MostrarMensajes();
    frmBotones->setFocus();
}

void Frmmesero::abrirPedido()
{
    // A null result from Opciones::Abrir for Vender ends the session at once.
    QWidget* pedido = Opciones::Abrir(QStringLiteral("Vender"));
    if (!pedido) {
        CerrarSesion();
        return;
    }
    // When this screen is embedded, window() is the main window, which stays hidden while the
    // order screen is open; a stand-alone screen has nothing to hide.
    QWidget* principal = window() != this ? window() : nullptr;
    if (principal)
        principal->hide();
    // When the order screen closes the terminal goes back to code entry.
    connect(pedido, &QObject::destroyed, this, [this, principal] {
        // This runs when the order screen's object is destroyed. Because this screen is the
        // connection's context, the connection is dropped if this screen is destroyed first.
        if (principal)
            principal->show();
        show();
        CerrarSesion();
    });
}

void Frmmesero::MostrarUsuario()
{
    const clsUsuario& u = UsuarioActual();
    lblNombreUsuario->setText(u.Nombre());
    pctFotoEmpleado->show();
    clasBackGround fondo;
    fondo.setForm(pctFotoEmpleado);
    fondo.setImagen(ImagenesShell::Foto(u.Imagen()));
    fondo.setScaleMargin(32);
    fondo.Refresh();
}

void Frmmesero::CerrarSesion()
{
    // Session state is cleared first, so MostrarMensajes below works from the signed-out user.
    Sesion::CerrarSesion();
    lblNombreUsuario->clear();
    pctFotoEmpleado->hide();
    frmBotones->hide();
    MostrarMensajes();
    Txtpw->show();
    xcKeypad->show();
    imgClave->show();
    Txtpw->clear();
    Txtpw->setFocus();
}

void Frmmesero::llenarMatriz(MatrizBotones* m, const ListaMenu& lista)
{
    // Rows and element count both equal the list's length. Distribuir gets 7 as its second value
    // for lists of up to seven entries and 1 beyond: 5 entries give Distribuir(1, 7), and 9 give
    // Distribuir(1, 1).
    const int n = int(lista.size());
    m->setFilas(qint16(n));
    m->setNumeroElementos(qint16(n));
    m->Distribuir(1, n > 7 ? 1 : 7);
    for (int i = 0; i < n; ++i) {
        m->setCaption(i, lista.at(i).Caption);
        m->setPicture(i, ImagenesShell::Menu(lista.at(i).Imagen));
    }
    if (n > 0)
        m->setPicture(n, ImagenesShell::Menu(lista.first().Imagen));
}

void Frmmesero::MostrarMenu()
{
    // Sizes are turned to twips so the columns can be laid out from the right edge. At 14805 twips
    // wide, the main menu spans 11805 to 14805 and the submenu 8305 to 11805, both starting 650
    // twips down, just under the 615-twip top bar, and 1500 twips shorter than the window.
    const double w = tw(width()), h = tw(height());
    frmBotones->show();
    frmBotones->setGeometry(Twips::aPx(w - 3000, 650, 3000, h - 1500));
    frmSubMenu->setGeometry(Twips::aPx(w - 3000 - 3500, 650, 3500, h - 1500));
    frmSubMenu->hide();
    llenarMatriz(frmBotones, m_menu.MenuPrincipal);
}

void Frmmesero::MostrarSubMenu(const QString& grupo)
{
    QCoreApplication::processEvents();
    // SubMenus.value returns an empty list for a group with no entry, which then takes the same
    // path as an empty group.
    const ListaMenu lista = m_menu.SubMenus.value(grupo);
    // A group the user's rights left empty has nothing to show.
    if (lista.isEmpty()) {
        frmSubMenu->hide();
        return;
    }
    frmSubMenu->show();
    llenarMatriz(frmSubMenu, lista);
    frmSubMenu->setFocus();
}

void Frmmesero::EntrarOpcion(const QString& caption)
{
    // The date label and message banner are refreshed on every menu choice, before the choice is
    // acted on.
    ActualizarFecha();
    switch (AccionOpcion(caption)) {
    case AccionMenu::Ninguna:
        return;
    case AccionMenu::SubMenu:
        MostrarSubMenu(caption);
        return;
    case AccionMenu::Salir:
        CerrarSesion();
        return;
    case AccionMenu::Pantalla:
        break;
    }
    // Only Vender needs the product count and only Registrar Saldo the sales total; other captions
    // get 1 and a default Dinero instead of running those queries.
    const int productos = caption == QLatin1String("Vender") ? DAO_Productos().cantidadProductosRegistrados() : 1;
    const Dinero ventas = caption == QLatin1String("Registrar Saldo") ? DAO_Comandas().totalVentas() : Dinero();
    const QString rechazo = RechazoOpcion(caption, UsuarioActual(), productos, ventas);
    // A non-empty rejection text is shown, and the screen is not opened.
    if (!rechazo.isEmpty()) {
        MsgInformacion(rechazo, ajustes().identidad.NombreEstablecimiento);
        return;
    }
    Opciones::Abrir(caption);
}

void Frmmesero::ActualizarFecha()
{
    lblFechaSistem->setText(FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")));
    MostrarMensajes();
}

void Frmmesero::MostrarMensajes()
{
    // The signed-in user's messages from the central server, in a banner above the footer.
    const clsUsuario& u = UsuarioActual();
    // No query runs when there is no user or the user has no nick; an empty result hides the
    // banner.
    const QString mensajes = u.Vacio() || u.nick().isEmpty() ? QString() : DAO_Mensaje().getMensaje(u.nick());
    Label3->setText(mensajes);
    Label3->setVisible(!mensajes.isEmpty());
    if (mensajes.isEmpty())
        return;
    // The banner is at least 4575 twips wide; otherwise it takes the width minus both menu columns
    // and 1800 more. At 14805 twips that gives 6505, and below 12875 it stays at 4575.
    const double ancho = qMax(4575.0, tw(width()) - 3000 - 3500 - 1800);
    // Its top sits 120 twips above the 735-twip footer: at 9150 twips high, 9150 - 735 - 990 - 120
    // = 7305.
    Label3->setGeometry(Twips::aPx(1600, tw(height()) - 735 - 990 - 120, ancho, 990));
    // raise puts the banner above every sibling, the menu columns included.
    Label3->raise();
}

void Frmmesero::Img_Click(int indice)
{
    switch (indice) {
    case 0:
    case 1: {
        Opciones::Abrir(indice == 0 ? QStringLiteral("dlgRedTablet") : QStringLiteral("dlgSoporte"));
        break;
    }
    case 2:
        // The configured program starts detached only when a non-blank path names an existing
        // file; otherwise a message says the location is not configured.
        if (!ajustes().soporte.RutaTeamViewer.trimmed().isEmpty() && ExisteArchivo(ajustes().soporte.RutaTeamViewer))
            QProcess::startDetached(ajustes().soporte.RutaTeamViewer, {});
        else
            MsgInformacion(QStringLiteral("La ubicación del archivo no ha sido configurada"), tituloAplicacion());
        break;
    case 3: {
        const QString manual = RutaAplicacion() + QStringLiteral("/MANUAL.pdf");
        // A missing manual is skipped without a message.
        if (ExisteArchivo(manual))
            AbrirArchivo(manual);
        break;
    }
    default:
        break;
    }
}

void Frmmesero::trmProcesos_Timer()
{
    // Companion programs that stopped are started again; one that fails is tried at the next tick.
    for (const QString& programa : ProgramasVigilados())
        QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
}

int Frmmesero::TextWidth(const QString& texto) const
{
    // Pixels from the window font's metrics are turned into twips and rounded.
    return qRound(Twips::aTwips(fontMetrics().horizontalAdvance(texto)));
}

void Frmmesero::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const double w = tw(width()), h = tw(height());
    // The top bar takes the first 615 twips and the footer the last 735, both full width;
    // everything else is placed against them.
    ptbMenu->setGeometry(Twips::aPx(0, 0, w, 615));
    pctFooter->setGeometry(Twips::aPx(0, h - 735, w, 735));
    const double footer = tw(pctFooter->height());

    imgBg->move(0, Twips::aPx(h - tw(imgBg->height())));
    mvwFechaSistema->move(0, Twips::aPx(h - footer - tw(mvwFechaSistema->height())));
    Label3->move(Label3->x(), Twips::aPx(h - footer - tw(Label3->height()) - 120));
    // The password box starts at the horizontal centre, and box plus keypad are centred
    // vertically. The key picture sits just left of the box, and the keypad sits 120 twips below,
    // aligned with the picture. At 9150 twips high, with an 855-twip box and a keypad K twips
    // tall, the box's top is (8295 - K) / 2.
    const double pwIzq = w / 2, pwArriba = (h - tw(Txtpw->height()) - tw(xcKeypad->height())) / 2;
    Txtpw->move(Twips::aPx(pwIzq), Twips::aPx(pwArriba));
    imgClave->move(Twips::aPx(pwIzq - tw(imgClave->width())), Twips::aPx(pwArriba));
    xcKeypad->move(imgClave->x(), Twips::aPx(pwArriba + tw(Txtpw->height()) + 120));
    // The photo ends 120 twips from the right edge, and the name sits to its left with a 240-twip
    // allowance; the clock below likewise ends 200 twips from the right.
    pctFotoEmpleado->move(Twips::aPx(w - tw(pctFotoEmpleado->width()) - 120), pctFotoEmpleado->y());
    lblNombreUsuario->move(Twips::aPx(w - tw(pctFotoEmpleado->width()) - tw(lblNombreUsuario->width()) - 240), lblNombreUsuario->y());
    // The occupancy label starts 400 twips after the end of the date label.
    lblOcupacion->move(Twips::aPx(tw(lblFechaSistem->x()) + tw(lblFechaSistem->width()) + 400), lblOcupacion->y());
    TextHoraSistema->move(Twips::aPx(w - tw(TextHoraSistema->width()) - 200), TextHoraSistema->y());
    // The reservations label follows whoever was signed in at the last resize.
    const bool reservas = UsuarioActual().EntidadActiva(QStringLiteral("Reservas"));
    lblReservas->setVisible(reservas);
    if (reservas)
        lblReservas->move(Twips::aPx(tw(lblOcupacion->x()) + tw(lblOcupacion->width()) + 200), lblReservas->y());
    // Menu columns are re-laid only while a session shows them; MostrarMenu places them at
    // sign-in.
    if (frmBotones->isVisible()) {
        frmBotones->setGeometry(Twips::aPx(w - 3000, 650, 3000, h - 1500));
        frmSubMenu->setGeometry(Twips::aPx(w - 3000 - 3500, 650, 3500, h - 1500));
    }
}

void Frmmesero::enfocar()
{
    // Focus goes to the innermost visible input: the submenu, then the main menu, then the
    // password box.
    if (frmSubMenu->isVisible())
        frmSubMenu->setFocus();
    else if (frmBotones->isVisible())
        frmBotones->setFocus();
    else
        Txtpw->setFocus();
}

void Frmmesero::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Each time the window becomes active again, enfocar puts the focus back.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        enfocar();
}

bool Frmmesero::eventFilter(QObject* o, QEvent* e)
{
    // Only button releases are taken, and returning true consumes them; any other event or watched
    // object falls through to QWidget.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == lblFechaSistem) {
            mvwFechaSistema->show();
            mvwFechaSistema->raise();
            return true;
        }
        if (o == lblReservas) {
            // Today's reservation details show in a message box titled with the establishment's
            // name.
            MsgInformacion(DAO_Reservas().getDetalleHoy(), ajustes().identidad.NombreEstablecimiento);
            return true;
        }
        for (int i = 0; i < 5; ++i)
            if (o == Img[i]) {
                Img_Click(i);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}
