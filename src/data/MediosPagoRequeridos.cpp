#include "data/MediosPagoRequeridos.h"
#include "data/DAO_XX0100.h"

#include <functional>

namespace medios_pago_requeridos {

bool hay(const std::function<bool(const RegistroMedioPago&)>& es)
{
    for (const RegistroMedioPago& m : DAO_XX0100().getMediosPago(true))
        if (es(m))
            return true;
    return false;
}

const QString Donde = QStringLiteral("En Configuracion, pestaña \"Medios de Pago Facturacion\", ");

} // namespace medios_pago_requeridos

namespace MediosPagoRequeridos {

QString AvisoReservas()
{
    using namespace medios_pago_requeridos;
    if (hay([](const RegistroMedioPago& m) { return m.Descripcion == QLatin1String("Reservas"); }))
        return QString();
    return Donde + QStringLiteral("nombre un medio de pago libre (\"Ninguno\") como \"Reservas\" y actívelo: con él se descuenta el "
                                  "abono de la reserva al cobrar la cuenta del cliente.");
}

QString AvisoCredito()
{
    using namespace medios_pago_requeridos;
    if (hay([](const RegistroMedioPago& m) { return m.Usuario.split(u',').value(0).trimmed() == QLatin1String("CLIENTE"); }))
        return QString();
    return Donde + QStringLiteral("nombre un medio de pago libre (\"Ninguno\") como \"Credito\", marque CLIENTE en su columna "
                                  "\"Usuarios\" y actívelo: con él se registran las ventas a crédito de los clientes.");
}

} // namespace MediosPagoRequeridos
