/*
 * Sorts the configured payment means into kinds and supplies the list and the bank-note values.
 * Clasificar looks at the Usuario list before the caption. ClaseDeNombre tests the fixed captions
 * through NombreMedioPago::Es, but compares "Ninguno" exactly.
 */
#include "payment/MediosPago.h"
#include "data/NombreMedioPago.h"
#include "data/VariablesEntorno.h"

namespace MediosPago {

Clase Clasificar(const RegistroMedioPago& medio)
{
    // A non-blank list makes any means credit, even one captioned "Cortesia".
    if (!medio.Usuario.trimmed().isEmpty())
        return Clase::Credito;
    return ClaseDeNombre(medio.Descripcion);
}

Clase ClaseDeNombre(const QString& nombre)
{
    using NombreMedioPago::Es;
    if (Es(nombre, QLatin1String("Cortesia")))
        return Clase::Cortesia;
    if (Es(nombre, QLatin1String("Cupo Credito")))
        return Clase::CupoCredito;
    if (Es(nombre, QLatin1String("Reservas")))
        return Clase::Reservas;
    // A free slot of the panel, as the panel writes it.
    if (nombre == QLatin1String("Ninguno"))
        return Clase::Ninguno;
    return Clase::Ordinario;
}

bool EsEfectivo(const QString& caption)
{
    // An exact match, so a caption differing from "Efectivo" in capitals or accents gives false.
    return caption == QLatin1String("Efectivo");
}

bool CreditoCliente(const RegistroMedioPago& medio)
{
    return NombreMedioPago::CreditoCliente(medio.Usuario);
}

const QVector<RegistroMedioPago>& Lista()
{
    // One default row keeps position 0 valid when the settings list is empty.
    static const QVector<RegistroMedioPago> vacia(1);
    return ajustes().medios.ListaMediosPago.isEmpty() ? vacia : ajustes().medios.ListaMediosPago;
}

const QVector<double>& Billetes()
{
    static const QVector<double> b{50000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
    return b;
}

}
