#include "ledger/ResumenDiaVentas.h"
#include "data/Transaccion.h"

#include <QSet>

namespace resumen_dia_ventas {

const QString ColumnasResumen = QStringLiteral("Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, Unidades, Valor, SubTotal, Costo");
// The ledger's rows of a group, summed as the readers sum them; the highest cost as the cost
// report takes it.
const QString Agrupadas = QStringLiteral(
    "SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, SUM(Cantidad), SUM(ABS(Cantidad)), SUM(Valor), SUM(SubTotal), MAX(Costo) "
    "FROM RVENT WHERE Concepto IN ('Ventas', 'Compras y Gastos') AND ");
const QString Grupo = QStringLiteral(" GROUP BY Fecha, Concepto, NombreProducto, Codigo, CodigoC");
// More gaps than this are read with one probe per ledger row instead of one range each.
constexpr int MaxTramos = 100;

} // namespace resumen_dia_ventas

using namespace resumen_dia_ventas;

void ResumenDiaVentas::Escribir(const QDate& dia)
{
    EnTransaccion(*ConnAdmin, [&] {
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIA WHERE Fecha = ?"), {dia});
        ConnAdmin->comando(QStringLiteral("INSERT INTO RVDIA (%1) ").arg(ColumnasResumen) + Agrupadas + QStringLiteral("Fecha = ?") + Grupo, {dia});
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIAS WHERE Fecha = ?"), {dia});
        ConnAdmin->comando(QStringLiteral("INSERT INTO RVDIAS (Fecha) VALUES (?)"), {dia});
    });
}

void ResumenDiaVentas::LlenarTodo(clsConnAdmin& c)
{
    EnTransaccion(c, [&] {
        c.comando(QStringLiteral("DELETE FROM RVDIA"));
        c.comando(QStringLiteral("DELETE FROM RVDIAS"));
        c.comando(QStringLiteral("INSERT INTO RVDIA (%1) ").arg(ColumnasResumen) + Agrupadas + QStringLiteral("Fecha IS NOT NULL") + Grupo);
        c.comando(QStringLiteral("INSERT INTO RVDIAS (Fecha) SELECT DISTINCT Fecha FROM RVENT WHERE Fecha IS NOT NULL"));
    });
}

QString ResumenDiaVentas::Filas(const QString& concepto, const QDate& desde, const QDate& hasta, Parametros& p)
{
    QString sql = QStringLiteral("(SELECT %1 FROM RVDIA WHERE Concepto = ? AND Fecha >= ? AND Fecha < ?").arg(ColumnasResumen);
    p << concepto << desde << hasta;
    // A span too long to walk day by day (an open-ended search) is read with the probe too.
    if (!desde.isValid() || !hasta.isValid() || desde.daysTo(hasta) > 3660) {
        p << concepto << desde << hasta;
        return sql + QStringLiteral(" UNION ALL SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, ABS(Cantidad), Valor, SubTotal, "
                                    "Costo FROM RVENT R WHERE Concepto = ? AND Fecha >= ? AND Fecha < ? "
                                    "AND NOT EXISTS (SELECT 1 FROM RVDIAS D WHERE D.Fecha = R.Fecha))");
    }
    QSet<QDate> resumidos;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha FROM RVDIAS WHERE Fecha >= ? AND Fecha < ?"), {desde, hasta}); !rs.Eof();
         rs.MoveNext())
        resumidos.insert(QDate::fromString(rs.Texto(QStringLiteral("Fecha")), Qt::ISODate));
    // The days no close summarised, as ranges [first, after last).
    QList<std::pair<QDate, QDate>> tramos;
    for (QDate d = desde; d.isValid() && d < hasta; d = d.addDays(1)) {
        if (resumidos.contains(d))
            continue;
        if (!tramos.isEmpty() && tramos.last().second == d)
            tramos.last().second = d.addDays(1);
        else
            tramos.append({d, d.addDays(1)});
    }
    if (tramos.isEmpty())
        return sql + QLatin1Char(')');
    sql += QStringLiteral(" UNION ALL SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, ABS(Cantidad), Valor, SubTotal, Costo "
                          "FROM RVENT R WHERE Concepto = ? AND ");
    p << concepto;
    if (tramos.size() > MaxTramos) {
        p << desde << hasta;
        return sql + QStringLiteral("Fecha >= ? AND Fecha < ? AND NOT EXISTS (SELECT 1 FROM RVDIAS D WHERE D.Fecha = R.Fecha))");
    }
    QStringList rangos;
    for (const auto& [a, b] : tramos) {
        rangos << QStringLiteral("(Fecha >= ? AND Fecha < ?)");
        p << a << b;
    }
    return sql + QStringLiteral("(") + rangos.join(QStringLiteral(" OR ")) + QStringLiteral("))");
}
