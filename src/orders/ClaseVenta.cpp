/*
 * Sorts a table id into a sale kind by numeric thresholds, names each kind for the history lists,
 * and tests a tax regime text against "Comun", the parameterless form reading the business's own
 * regime from the settings.
 */
#include "orders/ClaseVenta.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

ClaseVenta ClaseVentaMesa(const QString& idMesa)
{
    // For example "1500" gives Mostrador, "2001" Domicilio, and "1000" or a text that is not a
    // number gives Mesa.
    const auto n = NumeroDeTexto(idMesa);
    if (!n || *n < 1001)
        return ClaseVenta::Mesa;
    return *n < 2001 ? ClaseVenta::Mostrador : ClaseVenta::Domicilio;
}

QString NombreClaseVenta(ClaseVenta c, bool diaAbierto)
{
    switch (c) {
    case ClaseVenta::Mostrador:
        return QStringLiteral("Ventas Mostrador");
    case ClaseVenta::Domicilio:
        return QStringLiteral("Ventas Domicilios");
    // Mesa leaves the switch, so diaAbierto changes only the table kind's capitalisation.
    case ClaseVenta::Mesa:
        break;
    }
    return diaAbierto ? QStringLiteral("Ventas A La Mesa") : QStringLiteral("Ventas a la Mesa");
}

bool RegimenComun()
{
    return RegimenComun(ajustes().identidad.RegimenEstablecimiento);
}

bool RegimenComun(const QString& regimen)
{
    return regimen.trimmed().compare(QLatin1String("Comun"), Qt::CaseInsensitive) == 0;
}
