/*
 * Builds the notice that tells which payment means to set up before reservation or credit sales,
 * from the payment means the DAO reads. Each notice checks in order: a matching means read with
 * the active flag gives an empty text, one read with the flag false asks for it to be activated,
 * and otherwise a free means must be named first.
 */
#include "data/MediosPagoRequeridos.h"
#include "data/DAO_XX0100.h"
#include "data/NombreMedioPago.h"

#include <functional>

namespace medios_pago_requeridos {

// Stops at the first means the predicate accepts; false when none does, including when the list is
// empty.
bool hay(const std::function<bool(const RegistroMedioPago&)>& es, bool activo = true)
{
    for (const RegistroMedioPago& m : DAO_XX0100().getMediosPago(activo))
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
    const auto reservas = [](const RegistroMedioPago& m) { return NombreMedioPago::Es(m.Descripcion, QLatin1String("Reservas")); };
    // An empty text here means nothing is missing, so it must be checked before the inactive case.
    if (hay(reservas))
        return QString();
    if (hay(reservas, false))
        return Donde + QStringLiteral("active el medio de pago \"Reservas\": con él se descuenta el abono de la reserva al cobrar la "
                                      "cuenta del cliente.");
    return Donde + QStringLiteral("nombre un medio de pago libre (\"Ninguno\") como \"Reservas\" y actívelo: con él se descuenta el "
                                  "abono de la reserva al cobrar la cuenta del cliente.");
}

QString AvisoCredito()
{
    using namespace medios_pago_requeridos;
    // Credit is matched on the users column, not the description, so renaming the means does not
    // change this check.
    const auto credito = [](const RegistroMedioPago& m) { return NombreMedioPago::CreditoCliente(m.Usuario); };
    if (hay(credito))
        return QString();
    if (hay(credito, false))
        return Donde + QStringLiteral("active el medio de pago marcado CLIENTE en su columna \"Usuarios\": con él se registran las "
                                      "ventas a crédito de los clientes.");
    return Donde + QStringLiteral("nombre un medio de pago libre (\"Ninguno\") como \"Credito\", marque CLIENTE en su columna "
                                  "\"Usuarios\" y actívelo: con él se registran las ventas a crédito de los clientes.");
}

} // namespace MediosPagoRequeridos
