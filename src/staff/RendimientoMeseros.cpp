/*
 * Picks the source of each waiter performance report and builds the titles shown over it. Order
 * lines (DAO_Comandas) are read when the date is the working date, and the general ledger
 * (Dao_ConGen) for any other date.
 */
#include "staff/RendimientoMeseros.h"
#include "data/Periodo.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"

namespace RendimientoMeseros {

bool EsHoy(const QDate& desde, const QDate& hasta)
{
    // Only a range from the working date to itself counts as today; any wider range, even one that
    // contains it, reads history.
    return desde == FechaTrabajo() && hasta == FechaTrabajo();
}

std::optional<Recordset> VentasMes(int indiceMes, const QString& anioTexto)
{
    // Periodo::Leer turns the index and the typed year into a date, or into nothing; only the
    // month and year of that date are used.
    const auto mes = Periodo::Leer(indiceMes, anioTexto);
    if (!mes)
        return std::nullopt;
    return Dao_ConGen().VentasMeseroMes(mes->month(), mes->year());
}

QString TituloVentasMes(int mes, const QString& anioTexto)
{
    return QStringLiteral("Ventas Empleado por dia %1 de %2").arg(mes).arg(anioTexto.trimmed());
}

Recordset ProductosMeseros(const QDate& desde, const QDate& hasta, const QString& negocio)
{
    return EsHoy(desde, hasta) ? DAO_Comandas().ProductosMeseros(negocio) : Dao_ConGen().ventasProductoMesero(desde, hasta, negocio);
}

QString TituloProductos(const QDate& desde)
{
    return QStringLiteral("Ventas Producto/Empleado ") + desde.toString(QStringLiteral("dd/MM/yyyy"));
}

Recordset VentaCajero(const QDate& fecha)
{
    return fecha == FechaTrabajo() ? DAO_Comandas().getVentaCajeroRs() : Dao_ConGen().getVentaCajeroRs(fecha);
}

Recordset VentaArea(const QDate& fecha)
{
    return fecha == FechaTrabajo() ? DAO_Comandas().getVentaAreaRs() : Dao_ConGen().getVentaAreaRs(fecha);
}

QString NombreVentaCajero(const QDate& fecha)
{
    return QStringLiteral("Venta por cajero día ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString NombreVentaArea(const QDate& fecha)
{
    return QStringLiteral("Venta por area día ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

}
