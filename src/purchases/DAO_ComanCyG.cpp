#include "purchases/DAO_ComanCyG.h"
#include "data/clsConnAdmin.h"
#include "orders/Encolar.h"

#include <cmath>

namespace {

double primerValor(const QString& nombre, int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT ABS(Valor) AS precio FROM COMANCYG WHERE NombreProducto = ? AND IdFactura = ? ORDER BY IDCOMANDA"),
                                    {nombre, QString::number(idFactura)});
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("precio"));
}

// Rows after a time of day: "" and "00:00:00" take the whole day.
QString despuesDe(const QString& hora, Parametros& p)
{
    if (hora.isEmpty() || hora == QLatin1String("00:00:00"))
        return {};
    p << hora;
    return QStringLiteral(" AND Hora > ?");
}

TotalesMedios porMedio(const QString& concepto, const QString& hora, bool sinDescuentos)
{
    Parametros p{concepto};
    QString sql = QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = ?");
    if (sinDescuentos)
        sql += QStringLiteral(" AND NombreProducto <> 'Descuentos en Ventas'");
    sql += despuesDe(hora, p) + QStringLiteral(" GROUP BY Especie");
    TotalesMedios t;
    Recordset rs = ConnAdmin->Query(sql, p);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString e = rs.Texto(QStringLiteral("Especie"));
        const double v = rs.Doble(QStringLiteral("precio"));
        if (e.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0)
            t.Efectivo += v;
        else if (e.compare(QLatin1String("Tarjeta"), Qt::CaseInsensitive) == 0)
            t.Tarjeta += v;
        else if (e.compare(QStringLiteral("Crédito"), Qt::CaseInsensitive) == 0)
            t.Credito += v;
    }
    return t;
}

} // namespace

namespace dao_comancyg {
void eliminarFilasFactura(const QString& nombre, int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE NombreProducto = ? AND IdFactura = ?"),
                                    {nombre, QString::number(idFactura)});
    for (; !rs.Eof(); rs.MoveNext()) {
        Encolar(rs, CodigoTabla::ComanCyG, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IDCOMANDA = ?"), {rs.Entero(QStringLiteral("IDCOMANDA"))});
    }
}
}

void DAO_ComanCyG::EliminarDescuentoFactura(int idFactura)
{
    dao_comancyg::eliminarFilasFactura(QStringLiteral("Descuentos en Ventas"), idFactura);
}

void DAO_ComanCyG::EliminarRetencionFactura(int idFactura)
{
    dao_comancyg::eliminarFilasFactura(QStringLiteral("Retencion Fuente"), idFactura);
}

double DAO_ComanCyG::getDescuentoFactura(int idFactura)
{
    return primerValor(QStringLiteral("Descuentos en Ventas"), idFactura);
}

double DAO_ComanCyG::getRteFteFactura(int idFactura)
{
    return primerValor(QStringLiteral("Retencion Fuente"), idFactura);
}

TotalesMedios DAO_ComanCyG::totalComprasGastos()
{
    return porMedio(QStringLiteral("Compras y Gastos"), {}, true);
}

TotalesMedios DAO_ComanCyG::totalPagoProveedores(const QString& hora)
{
    return porMedio(QStringLiteral("Pago Proveedores"), hora, false);
}

double DAO_ComanCyG::totalTraslados(const QString& hora)
{
    Parametros p;
    const QString filtro = despuesDe(hora, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'") + filtro, p);
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("precio"));
}
