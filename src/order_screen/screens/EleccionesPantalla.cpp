/*
 * Answers each choice the order account asks for in one of two ways: by opening a modal dialog
 * parented to the screen and reading its result fields, or by calling a neighbour slot through
 * Enlaces::Usar. No state is kept besides the parent widget.
 */
#include "order_screen/screens/EleccionesPantalla.h"
#include "catalogue/screens/dlgListaPrecio.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "order_screen/screens/DialogDetalleComanda.h"
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "parties/screens/DialogosVecinos.h"
#include "payment/screens/dlgDescuento.h"
#include "payment/screens/dlgMediosPago.h"

OpcionElegida EleccionesPantalla::OpcionGrupo(const QString& producto, const QString& grupo, const QString& nombre)
{
    DialogOpcionesComanda d(m_padre);
    d.producto = producto;
    d.NombreProducto = nombre;
    d.Variable = grupo;
    // When the group has no options, an empty OpcionElegida comes back and no dialog is shown.
    if (!d.Cargar())
        return {};
    d.exec();
    // The results are read however the dialog closed; "Salir" leaves the code empty and the
    // quantity at zero.
    return {d.CodigoAcompanamiento, d.NombreAcompanamiento, d.CantidadAcompanamiento};
}

QString EleccionesPantalla::DetallePedido(const QString& nombreProducto, const QString& categoria)
{
    DialogDetalleComanda d(m_padre);
    d.NombreProducto = nombreProducto;
    d.NombreCategoria = categoria;
    d.Cargar();
    d.exec();
    // A dialog closed without "Cargar" returns detalle at its default, an empty string.
    return d.detalle;
}

int EleccionesPantalla::Empleado(const QString& accesos)
{
    return Enlaces::Usar(DialogosVecinos::Instancia().SeleccionEmpleado, "DialogosVecinos::SeleccionEmpleado")(m_padre, accesos);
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
    const bool elegido = d.exec() == QDialog::Accepted;
    // The third value is true when the discount dialog was not accepted; both amounts are returned
    // either way.
    return {d.descuentoPorcentaje, d.descuentoValor, !elegido};
}

TerceroElegido EleccionesPantalla::ClienteDomicilio()
{
    return Enlaces::Usar(DialogosVecinos::Instancia().ClienteDomicilio, "DialogosVecinos::ClienteDomicilio")(m_padre);
}

TerceroElegido EleccionesPantalla::Cliente()
{
    const DialogosVecinos& v = DialogosVecinos::Instancia();
    // Operating mode 4 uses the industrial credit customer chooser; every other mode uses the
    // plain customer assignment.
    if (ajustes().identidad.ModoFuncionamiento == 4)
        return Enlaces::Usar(v.ClienteCreditoIndustrial, "DialogosVecinos::ClienteCreditoIndustrial")(m_padre);
    return Enlaces::Usar(v.AsignarCliente, "DialogosVecinos::AsignarCliente")(m_padre);
}

TerceroElegido EleccionesPantalla::Recomendador()
{
    return Enlaces::Usar(DialogosVecinos::Instancia().ClienteCredito, "DialogosVecinos::ClienteCredito")(m_padre);
}
