#include "AjustesPrueba.h"
#include "ProgramaAbierto.h"
#include "cash/screens/FrmCaja.h"
#include "config/screens/DialogConfiguracion.h"
#include "data/Enlaces.h"
#include "data/VariablesEntorno.h"
#include "payment/screens/ControlPago.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/EleccionesPantalla.h"
#include "order_screen/screens/FrmPedido.h"
#include "parties/screens/DialogDomicilios.h"
#include "payment/screens/DialogHistoricoFacturas.h"
#include "payment/screens/FrmCFacturas.h"
#include "shell/MenuPrincipal.h"
#include "shell/Sesion.h"
#include "shell/clsUsuario.h"
#include "order_screen/screens/Frmmesero.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/BtnGeneral.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <type_traits>

// Every path a person can take, walked in the program as it starts: the start-up registrations,
// then for each access profile the main menu, the cash panel's cells and buttons, the order
// screen's commands, and every slot that other subsystems fill. Each must arrive at a real
// window (its class is checked) or at a message the screen is meant to give.
namespace {

// What one touch led to: the windows that appeared (modal ones are closed as they show) and the
// texts the person was shown.
struct Resultado {
    QStringList ventanas;
    QStringList modales;   // those of ventanas that kept the rest of the program waiting
    QStringList mensajes;
    static bool Entre(const QStringList& lista, const QString& clase)
    {
        for (const QString& v : lista)
            if (v == clase || v.endsWith(QLatin1Char('/') + clase))
                return true;
        return false;
    }
    bool Muestra(const QString& clase) const { return Entre(ventanas, clase); }
    bool MuestraModal(const QString& clase) const { return Entre(modales, clase); }
    std::string Texto() const { return ("ventanas: " + ventanas.join(", ") + " | mensajes: " + mensajes.join(" / ")).toStdString(); }
};

using programa_abierto::Nombre;

const QStringList Perfiles{QStringLiteral("ADMINISTRADOR"), QStringLiteral("CAJERO"), QStringLiteral("MESERO")};

class Caminos : public programa_abierto::ProgramaAbierto {
protected:
    int vueltas = 0;   // how many times the watch has looked
    QStringList modales;

    // Lets what was set going show, until the watch has looked twice since: a window shown
    // modal without a loop of its own is then among `modales`, however loaded the machine.
    void mirar()
    {
        const int desde = vueltas;
        EXPECT_TRUE(QTest::qWaitFor([&] { return vueltas >= desde + 2; }, 60000));
    }

    void vigilar() override
    {
        ++vueltas;
        if (QWidget* w = QApplication::activeModalWidget()) {
            modales << Nombre(w);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    }

    QList<QWidget*> visibles(const QList<QWidget*>& quedan = {}) const
    {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !quedan.contains(w))
                r << w;
        return r;
    }
    // Runs one touch and gathers what it led to; windows it left open are closed again, except
    // those in `quedan`.
    Resultado hacer(const std::function<void()>& accion, const QList<QWidget*>& quedan = {})
    {
        const QList<QWidget*> antes = visibles();
        modales.clear();
        const qsizetype n = persona->mostrados.size();
        accion();
        mirar();
        Resultado r;
        r.ventanas = modales;
        r.modales = modales;
        for (QWidget* w : visibles())
            if (!antes.contains(w) && !quedan.contains(w)) {
                r.ventanas << Nombre(w);
                if (w->isModal())
                    r.modales << Nombre(w);
                w->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        r.mensajes = persona->mostrados.mid(n);
        return r;
    }

    // Signs in a user of the profile, the way the log-in screen does.
    void entrar(const QString& perfil)
    {
        Sesion::CerrarSesion();
        QString texto = QStringLiteral("1012468");
        if (perfil == QLatin1String("ADMINISTRADOR")) {
            Conn().comando(QStringLiteral("UPDATE PW SET PW = ? WHERE IdEmpleado = 101"), {QStringLiteral("2468")});
        } else {
            const int codigo = perfil == QLatin1String("CAJERO") ? 201 : 202;
            Conn().comando(QStringLiteral("DELETE FROM PW WHERE IdEmpleado = ?"), {codigo});
            Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Nick, Acceso, Labor) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {700 + codigo, codigo, perfil, QStringLiteral("2468"), perfil.left(3), perfil, perfil});
            texto = QString::number(codigo) + QStringLiteral("2468");
        }
        ASSERT_EQ(Sesion::Intentar(texto, false), ResultadoIngreso::Ingresado) << perfil.toStdString();
        ASSERT_EQ(UsuarioActual().Nombre(), perfil);
    }
    // Every caption of the user's menu that opens a screen.
    static QStringList opcionesDelMenu()
    {
        const MenuUsuario m = CargarMenu(UsuarioActual(), ajustes().identidad.ModoFuncionamiento, Dinero());
        QStringList r;
        QStringList todas = m.Captions();
        for (const ListaMenu& l : m.SubMenus)
            for (const EntradaMenu& e : l)
                todas << e.Caption;
        for (const QString& c : todas)
            if (AccionOpcion(c) == AccionMenu::Pantalla && !r.contains(c))
                r << c;
        return r;
    }
};

} // namespace

TEST_P(Caminos, EveryMenuOptionOfEachProfileOpensItsScreenAndOthersAreRefusedOnEveryPath)
{
    for (const QString& c : CaptionsConPantalla())
        EXPECT_TRUE(Opciones::Registrada(c)) << c.toStdString();
    for (const QString& perfil : Perfiles) {
        entrar(perfil);
        Frmmesero* f = Frmmesero::Instancia();
        const QStringList propias = opcionesDelMenu();
        EXPECT_FALSE(propias.isEmpty()) << perfil.toStdString();
        for (const QString& c : propias) {
            const Resultado r = hacer([&] { f->EntrarOpcion(c); }, {f});
            const bool sinProductos = c == QLatin1String("Vender") && r.mensajes == QStringList{QStringLiteral("No hay productos registrados")};
            EXPECT_TRUE(r.Muestra(PantallaOpcion(c)) || sinProductos) << perfil.toStdString() << " " << c.toStdString() << ": " << r.Texto();
        }
        // A screen of the menu that the profile does not see is refused by whatever path asks.
        for (const QString& c : CaptionsConPantalla()) {
            if (propias.contains(c))
                continue;
            const Resultado r = hacer([&] { EXPECT_EQ(Opciones::Abrir(c), nullptr) << c.toStdString(); }, {f});
            EXPECT_TRUE(r.ventanas.isEmpty()) << perfil.toStdString() << " " << c.toStdString() << ": " << r.Texto();
            EXPECT_EQ(r.mensajes, QStringList{QStringLiteral("Funcion no Habilidata")}) << perfil.toStdString() << " " << c.toStdString();
        }
    }
}

TEST_P(Caminos, TheAdministratorsMenuOffersTheScreensThatHadNoEntry)
{
    entrar(QStringLiteral("ADMINISTRADOR"));
    const QStringList propias = opcionesDelMenu();
    for (const char* c : {"Abono Pre-Pago", "Consultar Cuenta Personal", "Consultar Remisiones", "Metas"})
        EXPECT_TRUE(propias.contains(QString::fromUtf8(c))) << c;
}

TEST_P(Caminos, EveryCellAndButtonOfTheCashPanelArrivesWhereItShould)
{
    for (const QString& perfil : Perfiles) {
        entrar(perfil);
        if (!opcionesDelMenu().contains(QStringLiteral("Movimiento de Caja")))
            continue;
        QPointer<FrmCaja> caja = qobject_cast<FrmCaja*>(Opciones::Abrir(QStringLiteral("Movimiento de Caja")));
        ASSERT_TRUE(caja) << perfil.toStdString();
        mirar();
        const bool consulta = UsuarioActual().FuncionActiva(QStringLiteral("Consultar Facturas"));
        // What each button leads to: a window's class, or the start of a text; the value cells
        // not named here do nothing.
        const QHash<QAbstractButton*, QString> ventanas{
            {caja->celdas[PanelCaja::Facturas], consulta ? QStringLiteral("FrmCFacturas") : QString()},
            {caja->celdas[PanelCaja::Facturar], QStringLiteral("Frmmesas")},
            {caja->celdas[PanelCaja::CyG], QStringLiteral("FrmCCyGG")},
            {caja->celdas[PanelCaja::Ventas], QStringLiteral("DialogVentas")},
            {caja->facturax, QStringLiteral("FrmEntregaDCaja")},
        };
        const QHash<QAbstractButton*, QString> textos{
            {caja->celdas[PanelCaja::PropinasEfectivo], QStringLiteral("No hay propinas registradas")},
        };
        for (QAbstractButton* b : caja->findChildren<QAbstractButton*>()) {
            if (!caja)
                break;
            const QString quien = perfil + QLatin1Char(' ') + b->text().simplified();
            const Resultado r = hacer([b] { b->click(); }, {caja, Frmmesero::Instancia()});
            if (ventanas.contains(b) && !ventanas.value(b).isEmpty()) {
                EXPECT_TRUE(r.Muestra(ventanas.value(b))) << quien.toStdString() << ": " << r.Texto();
                // Every screen of the panel waits over it until it is closed.
                EXPECT_TRUE(r.MuestraModal(ventanas.value(b))) << quien.toStdString() << ": " << r.Texto();
                // The floor-plan editor is never what the panel opens.
                EXPECT_FALSE(r.Muestra(QStringLiteral("DialogConfigMesas"))) << quien.toStdString();
            } else if (textos.contains(b)) {
                ASSERT_FALSE(r.mensajes.isEmpty()) << quien.toStdString();
                EXPECT_TRUE(r.mensajes.first().startsWith(textos.value(b))) << quien.toStdString() << ": " << r.Texto();
            } else {
                EXPECT_TRUE(r.ventanas.isEmpty()) << quien.toStdString() << ": " << r.Texto();
            }
        }
        if (caja)
            caja->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(Caminos, EveryCommandOfTheOrderScreensMenuArrivesWhereItShould)
{
    // What each command leads to: a window's class; "" for the commands that act on the screen
    // itself. A command missing here fails, so a new one is walked as soon as it appears.
    const QHash<QString, QString> destino{
        {QStringLiteral("Domicilios"), QStringLiteral("DialogDomicilios")},
        {QStringLiteral("Corregir"), QStringLiteral("FrmCorr")},
        {QStringLiteral("Reservas"), QStringLiteral("FrmReservas")},
        {QStringLiteral("Devoluciones"), QStringLiteral("dlgDevoluciones")},
        {QStringLiteral("Pendientes"), QStringLiteral("frmPendientesComanda")},
        {QStringLiteral("Lista facturas"), QStringLiteral("FrmCFacturas")},
        {QStringLiteral("Mostrador"), QString()},
        {QStringLiteral("Monedero"), QString()},
        {QStringLiteral("Ultima factura"), QString()},   // reprints the last invoice, when there is one
        {QStringLiteral("Reiniciar"), QString()},
    };
    for (const QString& perfil : Perfiles) {
        entrar(perfil);
        if (!opcionesDelMenu().contains(QStringLiteral("Vender")))
            continue;
        QPointer<FrmPedido> pedido = qobject_cast<FrmPedido*>(Opciones::Abrir(QStringLiteral("Vender")));
        ASSERT_TRUE(pedido) << perfil.toStdString();
        const QStringList comandos = pedido->ComandosMenu();
        ASSERT_TRUE(comandos.contains(QStringLiteral("Salir"))) << perfil.toStdString();
        for (const QString& c : comandos) {
            if (c == QLatin1String("Salir"))
                continue;
            const QString quien = perfil + QLatin1Char(' ') + c;
            ASSERT_TRUE(destino.contains(c)) << "sin destino: " << quien.toStdString();
            const Resultado r = hacer([&] { pedido->OpcionMenuPedido(c); }, {pedido, Frmmesero::Instancia()});
            ASSERT_TRUE(pedido) << quien.toStdString();
            if (!destino.value(c).isEmpty()) {
                EXPECT_TRUE(r.Muestra(destino.value(c))) << quien.toStdString() << ": " << r.Texto();
            }
            // Nothing is said that a screen or a printout is missing.
            EXPECT_FALSE(r.mensajes.join(QLatin1Char(' ')).contains(QStringLiteral("disponible"))) << quien.toStdString() << ": " << r.Texto();
            pedido->OpcionMenuPedido(QStringLiteral("Reiniciar"));
        }
        if (perfil == QLatin1String("ADMINISTRADOR")) {
            EXPECT_TRUE(comandos.contains(QStringLiteral("Devoluciones")));
        }
        pedido->OpcionMenuPedido(QStringLiteral("Salir"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pedido.isNull() || !pedido->isVisible()) << perfil.toStdString();
    }
}

namespace {
// Calls a slot with empty arguments and tells what it led to.
struct LlamadaVecino {
    std::function<Resultado(const std::function<void()>&)> hacer;
    QHash<QString, Resultado> resultados;
    QStringList vacias;
    template <class R, class... A>
    void operator()(const char* nombre, const std::function<R(A...)>& ranura)
    {
        if (!ranura) {
            vacias << QString::fromLatin1(nombre);
            return;
        }
        QString creada;
        QString error;
        Resultado r = hacer([&] {
            try {
                if constexpr (std::is_pointer_v<R>) {
                    std::unique_ptr<std::remove_pointer_t<R>> w(ranura(std::decay_t<A>{}...));
                    creada = QString::fromLatin1(w->metaObject()->className());
                } else {
                    ranura(std::decay_t<A>{}...);
                }
            } catch (const std::exception& e) {
                // Empty arguments may be refused (a printout of no date); the slot was reached.
                error = QString::fromUtf8(e.what());
            }
        });
        if (!error.isEmpty())
            r.mensajes << error;
        if (!creada.isEmpty())
            r.ventanas << creada;
        resultados.insert(QString::fromLatin1(nombre), r);
    }
};
}

TEST_P(Caminos, EverySlotIsSetAtStartAndOpensItsDialogOrPrints)
{
    entrar(QStringLiteral("ADMINISTRADOR"));
    // The window of each slot; "" for the printouts. A slot missing here fails.
    const QHash<QString, QString> destino{
        {QStringLiteral("ClienteDomicilio"), QStringLiteral("DialogDomicilios")},
        {QStringLiteral("AsignarCliente"), QStringLiteral("dlgAsignarCliene")},
        {QStringLiteral("ClienteCreditoIndustrial"), QStringLiteral("dlgClienteCreditoIndustrial")},
        {QStringLiteral("ClienteCredito"), QStringLiteral("dlgClienteCredito")},
        {QStringLiteral("SeleccionTerceros"), QStringLiteral("DialogClienteFactura")},
        {QStringLiteral("SeleccionEmpleado"), QStringLiteral("DialogSeleccionEmpleado")},
        {QStringLiteral("ListaFacturas"), QStringLiteral("FrmCFacturas")},
        {QStringLiteral("ModificarFormulacion"), QString()},
        {QStringLiteral("ImprimirFactura"), QString()},
        {QStringLiteral("ImprimirCortesia"), QString()},
        {QStringLiteral("CrearControlPago"), QStringLiteral("ctlPosPago")},
    };
    LlamadaVecino llamada{[this](const std::function<void()>& a) { return hacer(a); }, {}, {}};
    DialogosVecinos::Instancia().Recorrer(llamada);
    EXPECT_TRUE(llamada.vacias.isEmpty()) << llamada.vacias.join(", ").toStdString();
    for (auto i = llamada.resultados.cbegin(); i != llamada.resultados.cend(); ++i) {
        ASSERT_TRUE(destino.contains(i.key())) << "sin destino: " << i.key().toStdString();
        EXPECT_TRUE(Enlaces::Marcado(("DialogosVecinos::" + i.key()).toUtf8().constData())) << i.key().toStdString();
        if (!destino.value(i.key()).isEmpty()) {
            EXPECT_TRUE(i.value().Muestra(destino.value(i.key()))) << i.key().toStdString() << ": " << i.value().Texto();
        }
    }
    // The hooks the cores use, each set once by the start-up list.
    for (const char* gancho : {"PanelCaja::ProcedimientoCierre", "DialogCxPProveedores::RegistrarLibroFactura", "RegistrarReciboCompra",
                               "RegistrarInformesCaja", "RegistrarImpresionRemision", "frmCCxPg::RegistrarCuentaTercero",
                               "MDIForm1::RegistrarInicioSesion", "WebService::RegistrarAvisoEspera",
                               "ImpresionComandas::ComandaFactura", "ImpresionComandas::EliminaComandaFactura",
                               "ImpresionComandas::PreFactura", "ImpresionComandas::ValeCortesia",
                               "ImpresionReservas::TiqueteReserva", "ImpresionComandas::NombreImpresora",
                               "ServiciosSesion::VentasDelDia", "ServiciosSesion::MarcarIngreso",
                               "ImpresionComprobantes::ReciboCxPg", "ImpresionComprobantes::RegistroCompra",
                               "ImpresionComprobantes::ReciboCxPgDetalles", "ImpresionComprobantes::CuentaTercero",
                               "ImpresionInventario::RegistroInventario", "ImpresionInventario::InconsistenciasInventario",
                               "ImpresionInventario::SaldoInventario"})
        EXPECT_TRUE(Enlaces::Marcado(gancho)) << gancho;
}

// The paths of the issue that arrive through a button of another screen.
TEST_P(Caminos, ButtonsOfOtherScreensOpenTheirDialogs)
{
    entrar(QStringLiteral("ADMINISTRADOR"));
    struct Caso {
        const char* nombre;
        std::function<QWidget*()> crear;      // the screen that holds the button, shown
        std::function<void(QWidget*)> tocar;
        const char* ventana;
    };
    const Caso casos[] = {
        {"Agregar Cliente en domicilios", [] { return new DialogDomicilios; },
         [](QWidget* w) { static_cast<DialogDomicilios*>(w)->ImageSelectCliente->click(); }, "DialogClienteFactura"},
        {"Asignar Cliente en la consulta de facturas", [] { return new FrmCFacturas; },
         [](QWidget* w) { static_cast<FrmCFacturas*>(w)->bntGuardar->click(); }, "DialogClienteFactura"},
        {"Asignar Cliente en el historico de facturas", [] { return new DialogHistoricoFacturas; },
         [](QWidget* w) { static_cast<DialogHistoricoFacturas*>(w)->bntGuardar->click(); }, "DialogClienteFactura"},
        {"Actualizacion servidor en el panel de configuracion", [] { return new DialogConfiguracion; },
         [](QWidget* w) { emit static_cast<DialogConfiguracion*>(w)->ButtonServidor->Click(); }, "dlgActualizacionServidor"},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<QWidget> w(c.crear());
        w->show();
        mirar();
        const Resultado r = hacer([&] { c.tocar(w.get()); }, {w.get(), Frmmesero::Instancia()});
        EXPECT_TRUE(r.Muestra(QString::fromLatin1(c.ventana))) << c.nombre << ": " << r.Texto();
    }
    // "Asignar Cliente" of the order screen in the industrial mode.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    QWidget padre;
    EleccionesPantalla elecciones(&padre);
    const Resultado r = hacer([&] { elecciones.Cliente(); });
    EXPECT_TRUE(r.Muestra(QStringLiteral("dlgClienteCreditoIndustrial"))) << r.Texto();
}

INSTANCIAR_MOTORES(Caminos);
