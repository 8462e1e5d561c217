#include "ledger/ResumenDiaVentas.h"
#include "data/InsercionFilas.h"
#include "data/TextoSinMayusculas.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "ledger/CentavosDiario.h"

#include <QSet>

namespace resumen_dia_ventas {

const QString ColumnasResumen =
    QStringLiteral("Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, Unidades, Valor, SubTotal, Costo, AbsValor");
// The ledger's rows of a group, summed as the readers sum them; the highest cost as the cost
// report takes it.
const QString Agrupadas = QStringLiteral(
    "SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, SUM(Cantidad), SUM(ABS(Cantidad)), SUM(Valor), SUM(SubTotal), MAX(Costo), "
    "SUM(ABS(Valor)) FROM RVENT WHERE Concepto IN ('Ventas', 'Compras y Gastos') AND ");
const QString Grupo = QStringLiteral(" GROUP BY Fecha, Concepto, NombreProducto, Codigo, CodigoC");
// More gaps than this are read with one probe per ledger row instead of one range each.
constexpr int MaxTramos = 100;

// The summaries' range of days written into the statement: the server keeps a statement's plan
// once it has run a few times, and a plan made without the dates (a few rows guessed) sorts a
// year of summaries on disk. Made of digits from a valid date, it carries nothing of a user's.
QString rango(const QDate& desde, const QDate& hasta)
{
    const auto fecha = [](const QDate& d) {
        return d.isValid() ? QLatin1Char('\'') + FechaSql(d) + QLatin1Char('\'') : QStringLiteral("NULL");
    };
    return QStringLiteral("Fecha >= %1 AND Fecha < %2").arg(fecha(desde), fecha(hasta));
}

// The close summary's groups: every concept and name, without regard to case. On the server a
// text is grouped by its lowered bytes and shows its first spelling in byte order, as the close
// summary groups the ledger's rows.
const QString ColumnasCierre =
    QStringLiteral("Fecha, Concepto, NombreProducto, Cantidad, Valor, SubTotal, AbsValor, CantidadC, ValorC, SubTotalC, NC");

// A code is empty whatever its case: on the server it is read as plain text.
QString conCodigo(bool servidor)
{
    return servidor ? QStringLiteral("CAST(Codigo AS TEXT) <> ''") : QStringLiteral("Codigo <> ''");
}

QString agrupadasCierre(bool servidor, const QString& condicion)
{
    const auto clave = [servidor](const char* c) { return texto_sin_mayusculas::Clave(QString::fromLatin1(c), servidor); };
    const auto muestra = [servidor](const char* c) { return texto_sin_mayusculas::Muestra(QString::fromLatin1(c), servidor); };
    return QStringLiteral("INSERT INTO RVDIAC (%1) SELECT Fecha, %2, %3, SUM(Cantidad), SUM(Valor), SUM(SubTotal), SUM(ABS(Valor)), "
                          "SUM(CASE WHEN %4 THEN Cantidad END), SUM(CASE WHEN %4 THEN Valor END), SUM(CASE WHEN %4 THEN SubTotal END), "
                          "SUM(CASE WHEN %4 THEN 1 ELSE 0 END) FROM RVENT WHERE %5 GROUP BY Fecha, %6, %7")
        .arg(ColumnasCierre, muestra("Concepto"), muestra("NombreProducto"), conCodigo(servidor), condicion, clave("Concepto"),
             clave("NombreProducto"));
}

// The rows of the days in [desde, hasta) no close summarised, as a condition on the date column
// fecha with its values onto p; empty when every day was summarised.
QString sinResumen(const QDate& desde, const QDate& hasta, Parametros& p, const QString& fecha = QStringLiteral("R.Fecha"))
{
    const QString sondeo = QStringLiteral("%1 >= ? AND %1 < ? AND NOT EXISTS (SELECT 1 FROM RVDIAS D WHERE D.Fecha = %1)").arg(fecha);
    // A span too long to walk day by day (an open-ended search) is read with the probe too.
    if (!desde.isValid() || !hasta.isValid() || desde.daysTo(hasta) > 3660) {
        p << desde << hasta;
        return sondeo;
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
        return {};
    if (tramos.size() > MaxTramos) {
        p << desde << hasta;
        return sondeo;
    }
    QStringList rangos;
    for (const auto& [a, b] : tramos) {
        rangos << QStringLiteral("(%1 >= ? AND %1 < ?)").arg(fecha);
        p << a << b;
    }
    return QStringLiteral("(") + rangos.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

// The tip split's weights of the history's rows on the dates the condition on R.fecha takes.
// On the server the case-blind type lowers both texts at every comparison: there the sales are
// grouped by their exact texts compared byte by byte, from an index of them in that order, and the
// spellings that differ only in case are put together by the split.
RepartoPropinas::Pesos pesosDeHistoria(clsConnAdmin& c, const QString& condicion, const Parametros& p)
{
    const bool servidor = c.motor() == Motor::PostgreSQL;
    const auto texto = [servidor](const QString& columna) {
        return servidor ? QStringLiteral("CAST(%1 AS TEXT) COLLATE \"C\"").arg(columna) : columna;
    };
    const QString fecha = servidor ? QStringLiteral("CAST(fecha AS TEXT)") : QStringLiteral("fecha"), factura = texto(QStringLiteral("idfactura")),
                  mesero = texto(QStringLiteral("mesero")), negocio = texto(QStringLiteral("CODIGOC"));
    QVector<RepartoPropinas::VentaDia> filas;
    for (Recordset rs = c.Query(QStringLiteral("SELECT %1 AS fecha, %2 AS idfactura, %3 AS mesero, %4 AS CODIGOC, %5 AS VENTA FROM CONGEN R "
                                               "WHERE concepto = 'Ventas' AND %6 GROUP BY %1, %2, %3, %4")
                                    .arg(fecha, factura, mesero, negocio, CentavosDiario::SumaPesos(QStringLiteral("Valor")), condicion),
                                p);
         !rs.Eof(); rs.MoveNext())
        filas << RepartoPropinas::VentaDia{rs.Texto(QStringLiteral("fecha")),
                                           {rs.Texto(QStringLiteral("idfactura")), rs.Texto(QStringLiteral("mesero")),
                                            rs.Field(QStringLiteral("CODIGOC")), Dinero::DeCampo(rs.Field(QStringLiteral("VENTA")))}};
    QVector<RepartoPropinas::Propina> propinas;
    for (Recordset rs = c.Query(QStringLiteral("SELECT idfactura, Valor FROM CONGEN R WHERE concepto = 'Caja Recibido' "
                                               "AND NombreProducto = 'Valor recibido propinas' AND ") + condicion,
                                p);
         !rs.Eof(); rs.MoveNext())
        propinas << RepartoPropinas::Propina{rs.Texto(QStringLiteral("idfactura")), Dinero::DeCampo(rs.Field(QStringLiteral("Valor")))};
    return RepartoPropinas::Pesar(RepartoPropinas::JuntarSinMayusculas(filas), propinas);
}

QString fechaHistoria(const clsConnAdmin& c)
{
    return c.motor() == Motor::PostgreSQL ? QStringLiteral("CAST(R.fecha AS TEXT)") : QStringLiteral("R.fecha");
}

struct FilaPropinas {
    QVariant Fecha, Orden, Mesero, Negocio, Peso, Repartido;
};
const ColumnaFila<FilaPropinas> ColumnasPropinas[] = {{"Fecha", &FilaPropinas::Fecha},     {"Orden", &FilaPropinas::Orden},
                                                      {"Mesero", &FilaPropinas::Mesero},   {"Negocio", &FilaPropinas::Negocio},
                                                      {"Peso", &FilaPropinas::Peso},       {"Repartido", &FilaPropinas::Repartido}};

// The day's tip weights, from the day's history rows: one row per waiter and line in the order
// the split met them, the tips shared on the first; written together, not a statement a row.
void escribirPropinas(clsConnAdmin& c, const QDate& dia)
{
    const RepartoPropinas::Pesos pesos = pesosDeHistoria(c, fechaHistoria(c) + QStringLiteral(" = ?"), {dia});
    QVector<FilaPropinas> filas;
    filas.reserve(pesos.partes.size());
    for (qsizetype i = 0; i < pesos.partes.size(); ++i) {
        const RepartoPropinas::Peso& p = pesos.partes[i];
        filas << FilaPropinas{dia, int(i), p.mesero, p.negocio, p.centavos, i == 0 ? pesos.repartido.Campo() : Dinero().Campo()};
    }
    for (const SentenciaFilas& s : InsercionFilas(QStringLiteral("RVDIAP"), ColumnasPropinas, filas, c.MaximoParametros()))
        c.comando(s.sql, s.valores);
}

} // namespace resumen_dia_ventas

using namespace resumen_dia_ventas;

void ResumenDiaVentas::Escribir(const QDate& dia)
{
    EnTransaccion(*ConnAdmin, [&] {
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIA WHERE Fecha = ?"), {dia});
        ConnAdmin->comando(QStringLiteral("INSERT INTO RVDIA (%1) ").arg(ColumnasResumen) + Agrupadas + QStringLiteral("Fecha = ?") + Grupo, {dia});
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIAC WHERE Fecha = ?"), {dia});
        ConnAdmin->comando(agrupadasCierre(ConnAdmin->motor() == Motor::PostgreSQL, QStringLiteral("Fecha = ?")), {dia});
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIAP WHERE Fecha = ?"), {dia});
        escribirPropinas(*ConnAdmin, dia);
        ConnAdmin->comando(QStringLiteral("DELETE FROM RVDIAS WHERE Fecha = ?"), {dia});
        ConnAdmin->comando(QStringLiteral("INSERT INTO RVDIAS (Fecha) VALUES (?)"), {dia});
    });
}

void ResumenDiaVentas::LlenarTodo(clsConnAdmin& c)
{
    EnTransaccion(c, [&] {
        LlenarProductos(c);
        LlenarCierre(c);
    });
}

void ResumenDiaVentas::LlenarCierre(clsConnAdmin& c)
{
    EnTransaccion(c, [&] {
        c.comando(QStringLiteral("DELETE FROM RVDIAC"));
        c.comando(QStringLiteral("DELETE FROM RVDIAP"));
        c.comando(QStringLiteral("DELETE FROM RVDIAS"));
        // Stored by date, as the daily closes store them: a month's summaries then lie together
        // instead of over every page of the table.
        const QString porFecha = QStringLiteral(" ORDER BY Fecha");
        c.comando(agrupadasCierre(c.motor() == Motor::PostgreSQL, QStringLiteral("Fecha IS NOT NULL")) + porFecha);
        c.comando(QStringLiteral("INSERT INTO RVDIAS (Fecha) SELECT DISTINCT Fecha FROM RVENT WHERE Fecha IS NOT NULL") + porFecha);
        // The tips of each day summarised, a day at a time: a day's invoices are shared among
        // that day's sales.
        QList<QDate> dias;
        for (Recordset rs = c.Query(QStringLiteral("SELECT DISTINCT R.fecha FROM CONGEN R WHERE concepto = 'Caja Recibido' "
                                                   "AND NombreProducto = 'Valor recibido propinas' AND %1 IN (SELECT Fecha FROM RVDIAS)")
                                        .arg(fechaHistoria(c)));
             !rs.Eof(); rs.MoveNext())
            if (const QDate d = QDate::fromString(rs.Texto(QStringLiteral("fecha")).left(10), Qt::ISODate); d.isValid())
                dias << d;
        for (const QDate& d : std::as_const(dias))
            escribirPropinas(c, d);
    });
}

void ResumenDiaVentas::LlenarProductos(clsConnAdmin& c)
{
    EnTransaccion(c, [&] {
        c.comando(QStringLiteral("DELETE FROM RVDIA"));
        // Stored by date, as the daily closes store them.
        c.comando(QStringLiteral("INSERT INTO RVDIA (%1) ").arg(ColumnasResumen) + Agrupadas + QStringLiteral("Fecha IS NOT NULL") + Grupo
                  + QStringLiteral(" ORDER BY Fecha"));
    });
}

QString ResumenDiaVentas::Filas(const QString& concepto, const QDate& desde, const QDate& hasta, Parametros& p)
{
    QString sql = QStringLiteral("(SELECT %1 FROM RVDIA WHERE Concepto = ? AND %2").arg(ColumnasResumen, rango(desde, hasta));
    p << concepto;
    Parametros q;
    const QString huecos = sinResumen(desde, hasta, q);
    if (huecos.isEmpty())
        return sql + QLatin1Char(')');
    p << concepto << q;
    return sql + QStringLiteral(" UNION ALL SELECT Fecha, Concepto, NombreProducto, Codigo, CodigoC, Cantidad, ABS(Cantidad), Valor, SubTotal, Costo, "
                                "ABS(Valor) FROM RVENT R WHERE Concepto = ? AND ") + huecos + QLatin1Char(')');
}

RepartoPropinas::Pesos ResumenDiaVentas::PesosPropinas(const QDate& desde, const QDate& hasta)
{
    RepartoPropinas::Pesos r;
    if (!desde.isValid() || !hasta.isValid() || hasta < desde)
        return r;
    RepartoPropinas::Pesos dias;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Mesero, Negocio, Peso, Repartido FROM RVDIAP WHERE Fecha >= ? AND Fecha <= ? "
                                                        "ORDER BY Fecha, Orden"),
                                         {desde, hasta});
         !rs.Eof(); rs.MoveNext()) {
        dias.partes << RepartoPropinas::Peso{rs.Texto(QStringLiteral("Mesero")), rs.Texto(QStringLiteral("Negocio")), rs.Doble(QStringLiteral("Peso"))};
        dias.repartido += Dinero::DeCampo(rs.Field(QStringLiteral("Repartido")));
    }
    RepartoPropinas::Sumar(r, dias);
    Parametros p;
    const QString huecos = sinResumen(desde, hasta.addDays(1), p, fechaHistoria(*ConnAdmin));
    if (!huecos.isEmpty())
        RepartoPropinas::Sumar(r, pesosDeHistoria(*ConnAdmin, huecos, p));
    return r;
}

QString ResumenDiaVentas::FilasCierre(const QDate& desde, const QDate& hasta, Parametros& p, bool* conHuecos)
{
    QString sql = QStringLiteral("(SELECT %1 FROM RVDIAC WHERE %2").arg(ColumnasCierre, rango(desde, hasta));
    Parametros q;
    const QString huecos = sinResumen(desde, hasta, q);
    if (conHuecos)
        *conHuecos = !huecos.isEmpty();
    if (huecos.isEmpty())
        return sql + QLatin1Char(')');
    p << q;
    const QString c = conCodigo(ConnAdmin->motor() == Motor::PostgreSQL);
    return sql + QStringLiteral(" UNION ALL SELECT Fecha, Concepto, NombreProducto, Cantidad, Valor, SubTotal, ABS(Valor), CASE WHEN %1 THEN Cantidad END, "
                                "CASE WHEN %1 THEN Valor END, CASE WHEN %1 THEN SubTotal END, CASE WHEN %1 THEN 1 ELSE 0 END FROM RVENT R WHERE ").arg(c)
        + huecos + QLatin1Char(')');
}
