/*
 * Builds the dates, titles and column widths of the cost-of-sales view and fetches its estimated
 * and computed tables from DAO_Rvent. Both titles take the range's two days in the same text form,
 * and each table is read again on every call, with nothing kept between calls.
 */
#include "purchases/CostosUtilidades.h"
#include "ledger/DAO_Rvent.h"

#include <algorithm>

namespace costos_utilidades {

// Two-digit day and month and a four-digit year, separated by slashes, as both titles show them.
QString fecha(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace costos_utilidades

std::pair<QDate, QDate> CostosUtilidades::RangoPropuesto(const QDate& fechaTrabajo)
{
    // An invalid working date falls back to the system's current date, so a range is always
    // proposed.
    const QDate d = fechaTrabajo.isValid() ? fechaTrabajo : QDate::currentDate();
    const QDate primero(d.year(), d.month(), 1);
    // Adding a month to the first day and stepping back one day gives the month's last day for any
    // length, such as the 30th for a 30-day month.
    return {primero, primero.addMonths(1).addDays(-1)};
}

QVector<std::pair<QString, int>> CostosUtilidades::AnchosCalculado(int anchoGrilla)
{
    // The product column gets the grid width less 9000, but never under 2000: a 15000 grid gives
    // 6000, while 10000 would give 1000 and is raised to 2000. CODIGO gets zero width.
    return {{QStringLiteral("CODIGO"), 0},         {QStringLiteral("Producto"), std::max(anchoGrilla - 9000, 2000)},
            {QStringLiteral("CANTIDAD VENTA"), 1000}, {QStringLiteral("Costo Unitario"), 1200},
            {QStringLiteral("VALOR"), 1200},        {QStringLiteral("TOTAL COSTO"), 1200},
            {QStringLiteral("TOTAL VENTA"), 1200},  {QStringLiteral("UTILIDAD"), 1200}};
}

QString CostosUtilidades::TituloCalculado(const QDate& desde, const QDate& hasta)
{
    return QStringLiteral("Costo de venta del ") + costos_utilidades::fecha(desde) + QStringLiteral(" al ") + costos_utilidades::fecha(hasta)
        + QStringLiteral(" ");
}

QString CostosUtilidades::TituloEstimado(const QDate& desde, const QDate& hasta)
{
    return QStringLiteral("Costo estimado de ") + costos_utilidades::fecha(desde) + QStringLiteral(" a ") + costos_utilidades::fecha(hasta);
}

Recordset CostosUtilidades::Estimado(const QDate& desde, const QDate& hasta)
{
    return DAO_Rvent().TablaCostoUtilidadEstiado(desde, hasta);
}

Recordset CostosUtilidades::Calculado(const QDate& desde, const QDate& hasta)
{
    return DAO_Rvent().TablaCostoUtilidad(desde, hasta);
}
