/*
 * Forwards the payment's ledger and printing requests to their neighbours, one call each: a local
 * debit through DAO_CxPg, a debit by document on the remote service, the invoice and receipt
 * printouts and the relation of invoices.
 */
#include "payment/ServiciosPago.h"
#include "data/Dinero.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "ledger/ImpresionVentas.h"
#include "parties/DAO_CxPg.h"
#include "pos_printing/imprimir.h"
#include "shell/clsUsuario.h"

namespace ServiciosPago {

bool CargarCuenta(int idTercero, Dinero valor, const QString& concepto, const QString& documento, const QString& fechaPago)
{
    return DAO_CxPg().RegistrarDebito(idTercero, UsuarioActual().Nombre(), valor, concepto, QStringLiteral("ND"), documento, 0, fechaPago);
}

bool CargarCuentaRemota(const QString& documento, Dinero valor)
{
    // On false the cashier sees a fixed message about the connection with the local server, and
    // the caller gets false.
    if (DAO_CxPg().setDebitoRemoto(documento, valor))
        return true;
    MsgInformacion(QStringLiteral("Error en la conexion con el servidor local"));
    return false;
}

bool Factura(int idFactura, const QString& mesa, const QString& fecha, const QString& titulo, const QString& observaciones,
             const QString& fechaPago)
{
    return imprimir().Factura(idFactura, mesa, fecha, titulo, observaciones, fechaPago);
}

bool Recibo(int idFactura, const QString& mesa)
{
    return imprimir().Recibo(idFactura, mesa);
}

void RelacionFacturas(bool agrupa, const QString& fecha1, const QString& fecha2)
{
    // Both dates are read as ISO text; an empty fecha2 repeats fecha1, so a single date gives the
    // relation of that one day.
    Enlaces::Usar(ImpresionVentas().RelacionFacturas, "ImpresionVentas::RelacionFacturas")(agrupa, QDate::fromString(fecha1, Qt::ISODate), QDate::fromString(fecha2.isEmpty() ? fecha1 : fecha2, Qt::ISODate));
}

}
