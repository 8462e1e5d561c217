#include "payment/ServiciosPago.h"
#include "data/Interlocutor.h"

// Until the ledger and the POS printing land on this branch.
namespace ServiciosPago {

bool CargarCuenta(int, double, const QString&, const QString&, const QString&)
{
    MsgInformacion(QStringLiteral("El cargo a cuentas de clientes aún no está disponible en este programa"));
    return false;
}

bool CargarCuentaRemota(const QString&, double)
{
    MsgInformacion(QStringLiteral("Error en la conexion con el servidor local"));
    return false;
}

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
