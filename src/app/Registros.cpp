#include "app/Registros.h"

#include "catalogue/DAO_Insumos.h"
#include "data/Enlaces.h"
#include "inventory/LibroMovimientos.h"
#include "data/Interlocutor.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"
#include "reports/InformesCajaImpresos.h"
#include "reports/ReciboCompra.h"
#include "reports/RemisionInsumos.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "orders/DAO_Comandas.h"
#include "orders/DiaTrabajo.h"
#include "shell/ServiciosSesion.h"
#include "staff/DAO_Program.h"
#include "remote/ServicioCuentas.h"
#include "staff/EnlacesPersonal.h"
#include "shell/screens/UtilidadesPantalla.h"
#include "ui/touch/InterlocutorTactil.h"
#include "ui/touch/Tactil.h"

#include "accounting/screens/PantallasContabilidad.h"
#include "cash/screens/PantallasCaja.h"
#include "catalogue/screens/PantallasCatalogo.h"
#include "config/screens/PantallasConfiguracion.h"
#include "inventory/screens/PantallasInventario.h"
#include "ledger/screens/PantallasVentas.h"
#include "order_screen/screens/PantallasPedido.h"
#include "orders/screens/PantallasComandas.h"
#include "parties/screens/PantallasTerceros.h"
#include "payment/screens/PantallasPago.h"
#include "purchases/screens/PantallasCompras.h"
#include "remote/screens/PantallasRemoto.h"
#include "reservations/screens/PantallasReservas.h"
#include "shell/screens/PantallasShell.h"
#include "staff/screens/PantallasPersonal.h"

Interlocutor& PersonaPrograma()
{
    static InterlocutorTactil persona;
    return persona;
}

void RegistrarEnlaces()
{
    static bool hechos = false;
    if (hechos)
        return;
    hechos = true;

    // The working date's owner, first: every layer reads the date through it.
    DiaTrabajo::Registrar();

    // Each folder's screens, by caption, with the slots and hooks they fill.
    RegistrarPantallasShell();
    RegistrarPantallasCatalogo();
    RegistrarPantallasComandas();
    RegistrarPantallasPedido();
    RegistrarPantallasPago();
    RegistrarPantallasCaja();
    RegistrarPantallasTerceros();
    RegistrarPantallasCompras();
    RegistrarPantallasInventario();
    RegistrarPantallasVentas();
    RegistrarPantallasPersonal();
    RegistrarPantallasContabilidad();
    RegistrarPantallasReservas();
    RegistrarPantallasConfiguracion();
    RegistrarPantallasRemoto();

    // What starting a session shows and stamps: the day's sales on the menu, then the attendance.
    auto& sesion = ServiciosSesion::Instancia();
    Enlaces::Poner(sesion.VentasDelDia, [] { return DAO_Comandas().totalVentas(); }, "ServiciosSesion::VentasDelDia");
    Enlaces::Poner(sesion.MarcarIngreso, [] { DAO_Program().setIngreso(); }, "ServiciosSesion::MarcarIngreso");

    // The printouts that the cores ask for.
    RegistrarImpresionComandas();
    RegistrarImpresionInformes();
    Enlaces::Marcar("RegistrarInformesCaja");
    RegistrarInformesCaja();
    Enlaces::Marcar("RegistrarImpresionRemision");
    RegistrarImpresionRemision();
    Enlaces::Marcar("RegistrarReciboCompra");
    // The purchases core names its printing function like the report's class.
    RegistrarReciboCompra([](const QString& idFactura, int proveedor, bool historico) {
        class ReciboCompra recibo;
        recibo.Imprimir(idFactura, proveedor, historico);
    });

    // The stock history the catalogue clears when a code is given again.
    Enlaces::Poner(DAO_Insumos::BorrarMovimientosAnteriores, &LibroMovimientos::BorrarHistoriaInsumo,
                   "DAO_Insumos::BorrarMovimientosAnteriores");

    // What the parties' core takes from the subsystems above it.
    RegistrarAsistenciaTerceros();
    RegistrarCuentasCentrales();
}

void RegistrarPrograma()
{
    InstalarPersona(&PersonaPrograma());
    InstalarAbridorEscritorio();
    Tactil::InstalarEnAplicacion();
    RegistrarEnlaces();
}
