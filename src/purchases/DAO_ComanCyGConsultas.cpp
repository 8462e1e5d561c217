// The read side of the outflow table: totals, per-invoice lookups, lists and the day's
// consolidated rows.
#include "data/DAO_XX0100.h"
#include "data/ErrorBD.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "orders/ClaseVenta.h"
#include "purchases/DAO_ComanCyG.h"

#include <QTime>
#include <stdexcept>

namespace dao_comancyg_consultas {

// Rows stamped in a later minute of the business day than the time given: the hours before
// 05:00 come after the evening. "" and "00:00:00" (or a text that is no time) keep the whole day.
QString despuesDe(const QString& hora, Parametros& p)
{
    // Only the minute counts: "23:10:45" becomes the parameter "123:10". A row at 23:10:59 gives
    // "123:10" and is left out, one at 23:11 is kept, and one at 00:20 gives "200:20" and is kept.
    const auto t = HoraDeValor(hora.trimmed());
    if (hora.trimmed().isEmpty() || !t || *t == QTime(0, 0))
        return {};
    p << (t->hour() < 5 ? QStringLiteral("2") : QStringLiteral("1")) + t->toString(QStringLiteral("HH:mm"));
    return QStringLiteral(" AND (CASE WHEN Hora < '05:00:00' THEN '2' ELSE '1' END || SUBSTR(Hora, 1, 5)) > ?");
}

// The one figure a statement gives (column precio); a failure is shown under the title and gives 0.
double suma(const QString& sql, const Parametros& p, const QString& titulo)
{
    // The statement must name its figure precio. A query error is shown under the title and gives
    // 0, as an empty result does.
    try {
        Recordset rs = ConnAdmin->Query(sql, p);
        return rs.Eof() ? 0 : rs.Doble(QStringLiteral("precio"));
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), titulo);
        return 0;
    }
}

// A sum of stored amounts after the time given, to the centavo.
Dinero montoDespuesDe(const QString& sql, const QString& hora, const QString& titulo)
{
    // The filter begins with " AND", so sql must end in a WHERE condition. The sum is then rounded
    // to the centavo.
    Parametros p;
    const QString filtro = despuesDe(hora, p);
    return Dinero::AlCentavo(suma(sql + filtro, p, titulo));
}

// Purchase lines with the settings row of their tax: the rate in Vr, "0" for a fixed value, null
// when no row describes it.
QString lineasSql(const QString& tabla, const QString& filtro)
{
    // The table and the filter are spliced into the text, and the filter's ? marks are bound by
    // the caller. Withholding rows are dropped by name, and the LEFT JOIN keeps lines whose ImpX
    // matches no settings row.
    return QStringLiteral(
               "SELECT C.NombreProducto, C.MedidaRegistro, C.CantidadRegistro, C.Cantidad, C.ImpX, C.Imp, C.ImpVr, C.CodigoAB, C.CodigoC, "
               "C.Especie, C.IdFactura, X.Vr FROM %1 C LEFT JOIN %2 X ON X.Descripcion = C.ImpX "
               "WHERE C.NombreProducto <> 'RETENCION FUENTE' AND C.NombreProducto <> 'RETENCION ICA' AND %3 ORDER BY C.ImpX, C.NombreProducto")
        .arg(tabla, DAO_XX0100::SubconsultaImpuestos(), filtro);
}

// Turns one row of lineasSql into an entry; comun selects whether the tax column names a rate or
// an amount.
RegistroComanCyG linea(const Recordset& rs, bool comun)
{
    RegistroComanCyG l;
    l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
    l.Medida = rs.Texto(QStringLiteral("MedidaRegistro"));
    if (l.Medida.trimmed().isEmpty())
        l.Medida = QStringLiteral("Unidad");
    // The quantity as typed (CantidadRegistro) is preferred; when it is null, the quantity stored
    // in the supply's own unit is used.
    const QVariant registrada = rs.Field(QStringLiteral("CantidadRegistro"));
    l.Cantidad = registrada.isNull() ? rs.Doble(QStringLiteral("Cantidad")) : ValorNumerico(registrada);
    l.ImpX = rs.Texto(QStringLiteral("ImpX"));
    const Dinero imp = Dinero::DeCampo(rs.Field(QStringLiteral("Imp")));
    l.ImpVr = Dinero::DeCampo(rs.Field(QStringLiteral("ImpVr")));
    // Base is the amount without its tax: Imp 11900 with ImpVr 1900 gives Base 10000 and Valor
    // 11900.
    l.Base = (imp - l.ImpVr).Abs();
    l.Valor = imp.Abs();
    // Cost is per unit of the quantity shown: 10000 over 4 gives 2500. A quantity of 0 gives 0
    // instead of a division.
    l.Costo = l.Cantidad != 0 ? l.Base.Valor() / l.Cantidad : 0;
    const QVariant vr = rs.Field(QStringLiteral("Vr"));
    // A line counts as taxed by a rate only under the common regime, and only when its settings
    // row has a nonzero Vr.
    l.Tasa = comun && !vr.isNull() && ValorNumerico(vr) != 0;
    // Outside the common regime the tax column is "0". Otherwise a Vr of 19 shows as the percent
    // of 0.19, and a fixed tax shows ImpVr as currency.
    if (!comun)
        l.NombreImpuesto = QStringLiteral("0");
    else
        l.NombreImpuesto = l.Tasa ? FormatoValor(ValorNumerico(vr) / 100, QStringLiteral("Percent")) : FormatoValor(l.ImpVr.Valor(), QStringLiteral("Currency"));
    l.CodigoAB = rs.Texto(QStringLiteral("CodigoAB"));
    l.CodigoC = rs.Texto(QStringLiteral("CodigoC"));
    l.Especie = rs.Texto(QStringLiteral("Especie"));
    l.IdFactura = rs.Texto(QStringLiteral("IdFactura"));
    return l;
}

// The lines of a selection from position 0 (one blank entry when none), then the first
// withholding at source and the first ICA withholding.
QVector<RegistroComanCyG> lineasYRetenciones(const QString& tabla, const QString& filtro, const Parametros& p)
{
    QVector<RegistroComanCyG> r;
    const bool comun = RegimenComun();
    for (Recordset rs = ConnAdmin->Query(lineasSql(tabla, filtro), p); !rs.Eof(); rs.MoveNext())
        r << linea(rs, comun);
    // Position 0 always exists: with no lines it holds one default entry.
    if (r.isEmpty())
        r.resize(1);
    // The name's parameter is placed first because its ? comes before the filter's in the
    // statement. Only the row with the lowest IDCOMANDA is taken, and a missing withholding adds
    // no entry.
    for (const QString& nombre : {QStringLiteral("RETENCION FUENTE"), QStringLiteral("RETENCION ICA")}) {
        Parametros q{nombre};
        q << p;
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT C.NombreProducto, C.Valor FROM %1 C WHERE C.NombreProducto = ? AND %2 "
                                                       "ORDER BY C.IDCOMANDA LIMIT 1")
                                            .arg(tabla, filtro),
                                        q);
        if (rs.Eof())
            continue;
        RegistroComanCyG l;
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))).Abs();
        r << l;
    }
    return r;
}

// The columns of the consolidated rows, over a table whose rows are outflow lines.
QString detalle(const QString& tabla, const QString& filtro)
{
    // The table name is both the source and the ORIGEN text, and every row is marked OK 1 so that
    // it sorts after its invoice's summary.
    return QStringLiteral("SELECT Cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, Hora AS HORA, Detalle AS DETALLE, "
                          "Especie AS ESPECIE, IDCOMANDA, Mesero AS MESERO, Fecha AS FECHA, Concepto AS CONCEPTO, IdFactura AS idfactura, "
                          "1 AS OK, '%1' AS ORIGEN FROM %1 WHERE %2")
        .arg(tabla, filtro);
}

// One summary row per purchase invoice (its detail, number, payment means and date), the sum of
// the lines the consolidation counts.
QString resumenes(const QString& tabla, const QString& filtro)
{
    // The columns are positional: under UNION ALL they take the names of the first select, so this
    // order must match detalle's. An invoice paid by two means, or under two details, gives two
    // summaries; a null IdFactura reads "Factura N° ".
    return QStringLiteral("SELECT 1, Detalle, SUM(Valor), '', 'Factura N° ' || COALESCE(IdFactura, ''), Especie, NULL, '', Fecha, "
                          "'Compras y Gastos', IdFactura, 0, '%1' FROM %1 WHERE %2 AND Concepto = 'Compras y Gastos' "
                          "AND NombreProducto NOT IN ('Descuentos en Ventas', 'Cuenta Por Cobrar', 'Cuenta Por Pagar') "
                          "GROUP BY Detalle, IdFactura, Especie, Fecha")
        .arg(tabla, filtro);
}

// The rows of a day's outflows in their order: by invoice number regardless of case, the
// summary before its lines. On the server the case-blind key is worked out once a row instead
// of once a comparison (the same order: the case-blind type compares the lowered texts).
QString Ordenado(const QString& sql)
{
    // OK 0 puts the summary before its lines (OK 1) within one invoice number. On PostgreSQL the
    // union is wrapped so that the lowered key can be ordered on.
    if (ConnAdmin->motor() == Motor::PostgreSQL)
        return QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") d ORDER BY lower(CAST(d.idfactura AS TEXT)), d.OK, d.IDCOMANDA");
    return sql + QStringLiteral(" ORDER BY idfactura, OK, IDCOMANDA");
}

} // namespace dao_comancyg_consultas

namespace dcc = dao_comancyg_consultas;

// The absolute sum, so withholdings count as outflows whatever their stored sign.
Dinero DAO_ComanCyG::totalCyG(const QString& hora)
{
    return dcc::montoDespuesDe(QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos'"), hora,
                              QStringLiteral("Error Total Compras y Gastos"));
}

// The signed sum: outgoing transfers are stored negative by RegistrarTraslado and subtract.
Dinero DAO_ComanCyG::totalTraslados(const QString& hora)
{
    return dcc::montoDespuesDe(QStringLiteral("SELECT SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'"), hora,
                               QStringLiteral("Error Total Traslados"));
}

// Paid cash lines summed with their sign, unlike totalCyG and totalTarjeta.
Dinero DAO_ComanCyG::totalEfectivo(const QString& hora)
{
    return dcc::montoDespuesDe(QStringLiteral("SELECT SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                                             "AND Especie = 'Efectivo' AND Estado = 'Cancelado'"),
                              hora, QStringLiteral("Error Compras y Gastos Efectivo "));
}

Dinero DAO_ComanCyG::totalTarjeta(const QString& hora)
{
    return dcc::montoDespuesDe(QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                                             "AND Especie = 'Tarjeta' AND Estado = 'Cancelado'"),
                              hora, QStringLiteral("Error Compras y Gastos Tarjeta"));
}

// Sums every row with that exact name, of any concept and at any time of the day.
double DAO_ComanCyG::cantidadCompra(const QString& nombre)
{
    return dcc::suma(QStringLiteral("SELECT SUM(Cantidad) AS precio FROM COMANCYG WHERE NombreProducto = ?"), {nombre},
                     QStringLiteral("Error cantidad compra Compras y Gastos"));
}

QString DAO_ComanCyG::IdfacturaLocal()
{
    return FechaTrabajo().toString(QStringLiteral("yyyyMMdd"));
}

TotalesMedioPago DAO_ComanCyG::totalDescuentosVentas()
{
    // IdFactura '0' marks discounts with no invoice, which this leaves out.
    return SumarPorMedioPago(QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' "
                                            "AND IdFactura <> '0' GROUP BY Especie"),
                             {}, false);
}

TotalesMedioPago DAO_ComanCyG::totalPagoProveedores(const QString& hora)
{
    Parametros p;
    const QString filtro = dcc::despuesDe(hora, p);
    return SumarPorMedioPago(QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Pago Proveedores'") + filtro
                                 + QStringLiteral(" GROUP BY Especie"),
                             p, false);
}

TotalesMedioPago DAO_ComanCyG::totalAbonosTerceros(bool entradas)
{
    // entradas picks > or <. Rows of value 0 fall into neither total.
    return SumarPorMedioPago(QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND Valor %1 0 "
                                            "GROUP BY Especie").arg(entradas ? QLatin1Char('>') : QLatin1Char('<')),
                             {}, false);
}

TotalesMedioPago DAO_ComanCyG::totalComprasGastos()
{
    // Only sales discounts are left out by name; withholding rows stay in the sum.
    return SumarPorMedioPago(QStringLiteral("SELECT Especie, SUM(Valor) AS precio FROM COMANCYG WHERE Concepto = 'Compras y Gastos' "
                                            "AND NombreProducto <> 'Descuentos en Ventas' GROUP BY Especie"),
                             {}, true);
}

QVector<RegistroComanCyG> DAO_ComanCyG::getListaComprasGastos(const QString& hora)
{
    Parametros p;
    const QString filtro = dcc::despuesDe(hora, p);
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT CodigoAB, NombreProducto, ABS(Cantidad) AS numero, Valor, Detalle FROM COMANCYG "
                                                   "WHERE Estado = 'Cancelado' AND Concepto = 'Compras y Gastos'")
                                        + filtro + QStringLiteral(" ORDER BY NombreProducto DESC, IDCOMANDA"),
                                    p);
    // Position 0 is a blank entry and the lines start at 1. With no rows, that entry's code is set
    // to "0".
    QVector<RegistroComanCyG> r(1);
    if (rs.Eof()) {
        r[0].CodigoAB = QStringLiteral("0");
        return r;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanCyG l;
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        // The quantity is read as ABS(Cantidad), so it is never negative.
        l.Cantidad = rs.Doble(QStringLiteral("numero"));
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        l.CodigoAB = rs.Texto(QStringLiteral("CodigoAB"));
        r << l;
    }
    return r;
}

QVector<RegistroComanCyG> DAO_ComanCyG::getDetalleFacturaCompra(const QString& idFactura, int tercero)
{
    // The invoice number is trimmed, and the supplier is bound as text.
    return dcc::lineasYRetenciones(QStringLiteral("COMANCYG"), QStringLiteral("C.IdFactura = ? AND C.Tercero = ?"),
                                   {idFactura.trimmed(), QString::number(tercero)});
}

QVector<RegistroComanCyG> DAO_ComanCyG::getDetalleFacturaCompraCerrada(const QString& idFactura, int tercero)
{
    // History holds every concept, so this keeps purchase and expense rows only.
    return dcc::lineasYRetenciones(QStringLiteral("CONGEN"), QStringLiteral("C.IdFactura = ? AND C.Tercero = ? AND C.Concepto = 'Compras y Gastos'"),
                                   {idFactura.trimmed(), QString::number(tercero)});
}

QVector<RegistroComanCyG> DAO_ComanCyG::getComprasHistoricoDia()
{
    // Reads the invoice lines of history for the working date, through the same line and
    // withholding reader as the single-invoice lookups.
    return dcc::lineasYRetenciones(QStringLiteral("CONGEN"),
                                   QStringLiteral("C.Fecha = ? AND ")
                                       + texto_sin_mayusculas::Igual(QStringLiteral("C.Concepto"), QStringLiteral("Compras y Gastos")),
                                   {FechaTrabajoTexto()});
}

Recordset DAO_ComanCyG::ConsultarFacturaRegistradaRs(const QString& idFactura, int proveedor)
{
    QVector<QVariantList> filas;
    const auto moneda = [](double v) { return FormatoValor(v, QStringLiteral("Currency")); };
    // comun is forced true here, so the tax column always shows a rate or an amount, whatever the
    // regime.
    for (Recordset rs = ConnAdmin->Query(dcc::lineasSql(QStringLiteral("COMANCYG"), QStringLiteral("C.IdFactura = ? AND C.Tercero = ?")),
                                         {idFactura.trimmed(), QString::number(proveedor)});
         !rs.Eof(); rs.MoveNext()) {
        const RegistroComanCyG l = dcc::linea(rs, true);
        // Column x carries Tasa, and Base, Total and Costo are currency texts.
        filas << QVariantList{l.NombreProducto, l.Medida, l.Cantidad, l.ImpX, l.NombreImpuesto, moneda(l.Base.Valor()), moneda(l.Valor.Valor()), l.Tasa,
                              moneda(l.Costo), l.CodigoAB, l.CodigoC, l.Especie};
    }
    return RecordsetMemoria({QStringLiteral("NOMBREPRODUCTO"), QStringLiteral("MEDIDAREGISTRO"), QStringLiteral("CANTIDADREGISTRO"),
                             QStringLiteral("IMPX"), QStringLiteral("NombreImpuesto"), QStringLiteral("Base"), QStringLiteral("Total"),
                             QStringLiteral("x"), QStringLiteral("Costo"), QStringLiteral("CODIGOAB"), QStringLiteral("CodigoC"),
                             QStringLiteral("Especie")},
                            filas);
}

Recordset DAO_ComanCyG::getConsultaCCyGGRs(QString& fecha)
{
    // Reads the working date itself and passes it on.
    return getConsultaCCyGGRs(fecha, FechaTrabajo());
}

Recordset DAO_ComanCyG::getConsultaCCyGGRs(QString& fecha, const QDate& fechaTrabajo)
{
    // The caller's text is overwritten with the ISO date, so it comes back filled in.
    if (fecha.trimmed().isEmpty())
        fecha = fechaTrabajo.toString(Qt::ISODate);
    const auto dia = FechaDeValor(fecha.trimmed());
    if (!dia)
        throw std::invalid_argument(QStringLiteral("La fecha %1 no es válida").arg(fecha).toStdString());
    // The open day's table holds only that day, so no date filter is needed.
    if (*dia == fechaTrabajo)
        // Lines only, in no order: the view groups and orders them itself (see the header).
        return ConnAdmin->Query(QStringLiteral("SELECT Cantidad AS CANTIDAD, NombreProducto AS NOMBREPRODUCTO, Valor AS VALOR, Hora AS HORA, "
                                               "Detalle AS DETALLE, Especie AS ESPECIE, IDCOMANDA, Mesero AS MESERO, Fecha AS FECHA, "
                                               "Concepto AS CONCEPTO, IdFactura AS idfactura FROM COMANCYG"));
    // A closed day: its outflows as the close copied them, and the ledger entries paid that day.
    const QString delDia = QStringLiteral("Fecha = ?");
    // The three parameters are the same date, bound in order to the history rows, CXPG's FechaPago
    // and the summaries. CXPG rows map Nombre to DETALLE and Supervisor to MESERO, with OK 1 and
    // ORIGEN 'CXPG'. Ordenado wraps the whole union.
    return ConnAdmin->Query(
        dcc::Ordenado(dcc::detalle(QStringLiteral("CONGEN"), delDia + QStringLiteral(" AND Concepto IN ('Compras y Gastos', 'Traslado Efectivo', "
                                                                         "'Descuentos en Ventas', 'Pago Proveedores')"))
            + QStringLiteral(" UNION ALL SELECT Cantidad, NombreProducto, Valor, Hora, Nombre, Especie, IDCOMANDA, Supervisor, FechaPago, "
                             "Concepto, IdFactura, 1, 'CXPG' FROM CXPG WHERE FechaPago = ? UNION ALL ")
            + dcc::resumenes(QStringLiteral("CONGEN"), delDia)),
        {*dia, *dia, *dia});
}
