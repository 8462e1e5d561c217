#include "order_screen/screens/EleccionesPantalla.h"
#include "catalogue/screens/dlgListaPrecio.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "order_screen/screens/DialogDetalleComanda.h"
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "order_screen/screens/DialogosVecinos.h"
#include "payment/screens/dlgDescuento.h"
#include "payment/screens/dlgMediosPago.h"

OpcionElegida EleccionesPantalla::OpcionGrupo(const QString& producto, const QString& grupo)
{
    DialogOpcionesComanda d(m_padre);
    d.producto = producto;
    d.Variable = grupo;
    if (!d.Cargar())
        return {};
    d.exec();
    return {d.CodigoAcompanamiento, d.NombreAcompanamiento, d.CantidadAcompanamiento};
}

QString EleccionesPantalla::DetallePedido(const QString& nombreProducto, const QString& categoria)
{
    DialogDetalleComanda d(m_padre);
    d.NombreProducto = nombreProducto;
    d.NombreCategoria = categoria;
    d.Cargar();
    d.exec();
    return d.detalle;
}

int EleccionesPantalla::Empleado(const QString& accesos)
{
    const auto& f = DialogosVecinos::Instancia().SeleccionEmpleado;
    if (!f) {
        MsgInformacion(NoDisponible(QStringLiteral("La selección de empleado")));
        return 0;
    }
    return f(m_padre, accesos);
}

QString EleccionesPantalla::MedioPago()
{
    dlgMediosPago d(m_padre);
    d.exec();
    return d.NombreMedioPago;
}

int EleccionesPantalla::ListaPrecio()
{
    dlgListaPrecio d(m_padre);
    d.exec();
    return d.listaPrecio;
}

DescuentoElegido EleccionesPantalla::Descuento()
{
    dlgDescuento d(m_padre);
    d.exec();
    return {d.descuentoPorcentaje, d.descuentoValor};
}

namespace elecciones_pantalla {
TerceroElegido vecino(const std::function<TerceroElegido(QWidget*)>& f, QWidget* padre, const QString& que)
{
    if (!f) {
        MsgInformacion(NoDisponible(que));
        return {};
    }
    return f(padre);
}
}

TerceroElegido EleccionesPantalla::ClienteDomicilio()
{
    return elecciones_pantalla::vecino(DialogosVecinos::Instancia().ClienteDomicilio, m_padre,
                                       QStringLiteral("El registro de clientes con domicilios"));
}

TerceroElegido EleccionesPantalla::Cliente()
{
    const DialogosVecinos& v = DialogosVecinos::Instancia();
    if (ModoFuncionamiento == 4)
        return elecciones_pantalla::vecino(v.ClienteCreditoIndustrial, m_padre, QStringLiteral("La selección de cliente a crédito"));
    return elecciones_pantalla::vecino(v.AsignarCliente, m_padre, QStringLiteral("La selección de cliente"));
}

TerceroElegido EleccionesPantalla::Recomendador()
{
    return elecciones_pantalla::vecino(DialogosVecinos::Instancia().ClienteCredito, m_padre, QStringLiteral("La selección de cliente"));
}
