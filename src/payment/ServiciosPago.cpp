#include "payment/ServiciosPago.h"
#include "data/Interlocutor.h"
#include "parties/DAO_CxPg.h"
#include "shell/clsUsuario.h"

namespace ServiciosPago {

bool CargarCuenta(int idTercero, double valor, const QString& concepto, const QString& documento, const QString& fechaPago)
{
    return DAO_CxPg().RegistrarDebito(idTercero, UsuarioActual().Nombre(), valor, concepto, QStringLiteral("ND"), documento, 0, fechaPago);
}

bool CargarCuentaRemota(const QString& documento, double valor)
{
    if (DAO_CxPg().setDebitoRemoto(documento, valor))
        return true;
    MsgInformacion(QStringLiteral("Error en la conexion con el servidor local"));
    return false;
}

// Until the POS printing lands on this branch.
bool Factura(int, const QString&, const QString&, const QString&, const QString&, const QString&)
{
    return false;
}

bool Recibo(int, const QString&)
{
    return false;
}

void RelacionFacturas(bool, const QString&, const QString&)
{
    MsgInformacion(QStringLiteral("La relación de facturas aún no está disponible en este programa"));
}

}
