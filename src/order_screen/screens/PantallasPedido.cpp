/*
 * Hooks the order-screen side into the shell at start-up. It gives MDIForm1 the log-in screen,
 * gives the neighbour dialogs their printing callbacks, and maps menu captions to factories for
 * the screens they open. Each caption must match exactly the string later passed to
 * Opciones::Abrir, as Vender is by the log-in screen.
 */
#include "order_screen/screens/PantallasPedido.h"
#include "data/Enlaces.h"
#include "order_screen/screens/DialogConfigMesas.h"
#include "order_screen/screens/DialogCortesias.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/FrmPedido.h"
#include "order_screen/screens/Frmmesas.h"
#include "order_screen/screens/Frmmesero.h"
#include "pos_printing/imprimir.h"
#include "shell/screens/MDIForm1.h"
#include "shell/screens/RegistroOpcion.h"

#include <QGuiApplication>
#include <QScreen>

void RegistrarPantallasPedido()
{
    // Start-up ends by showing the log-in screen (the waiter's start screen) in the main window.
    Enlaces::Marcar("MDIForm1::RegistrarInicioSesion");
    MDIForm1::RegistrarInicioSesion(&Frmmesero::MostrarEn);
    auto& v = DialogosVecinos::Instancia();
    Enlaces::Poner(v.ImprimirFactura, [](int factura) { imprimir().Factura(factura); }, "DialogosVecinos::ImprimirFactura");
    Enlaces::Poner(v.ImprimirCortesia, [](int numero, const QString& fecha, const QString& concepto, const QString& hora) {
        imprimir().CuentaCortesia(numero, fecha, concepto, hora);
    }, "DialogosVecinos::ImprimirCortesia");
    Opciones::Registrar(QStringLiteral("Mapa de Mesas"), [] { return new DialogConfigMesas; });
    Opciones::Registrar(QStringLiteral("Cortesias"), [] { return new DialogCortesias; });
    // The waiter's screen takes the whole till, with or without a window manager.
    Opciones::Registrar(QStringLiteral("Vender"), [] {
        auto* f = new FrmPedido;
        // The full screen geometry is set before the maximized state, so the screen is covered
        // even if that state is ignored; with no primary screen, only the state is set.
        if (QScreen* s = QGuiApplication::primaryScreen())
            f->setGeometry(s->geometry());
        f->setWindowState(Qt::WindowMaximized);
        return f;
    });
    Opciones::Registrar(QStringLiteral("Estado de las Mesas"), &Opciones::Modal<Frmmesas>);
}
