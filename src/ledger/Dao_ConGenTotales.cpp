// History ledger: the past supplier invoice, the tip split, range totals, service times and exports.
#include "data/DAO_XX0100.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/Utilidades.h"
#include "orders/ClaseVenta.h"
#include "ledger/CentavosDiario.h"
#include "ledger/DaoConGenComun.h"
#include "ledger/Dao_ConGen.h"
#include "orders/RepartoPropinas.h"
#include "ledger/ResumenDiaVentas.h"

#include <QHash>
#include <algorithm>

namespace dcgt = dao_congen;

namespace {

// History's rows of one concept, compared as its date index keeps the concept on the server.
QString concepto(const char* valor, const char* columna = "concepto")
{
    return texto_sin_mayusculas::Igual(QString::fromLatin1(columna), QString::fromLatin1(valor));
}

} // namespace

// Builds one purchase invoice from the history with three statements that share the bound values
// p: its lines, then one credit per payment kind, then one entry per tax. An id that matches no
// row gives an empty record whose Fecha is invalid.
RegistroFacturaCompra Dao_ConGen::getDetalleFacturaCompraHistorico(const QString& idFactura, int idProveedor)
{
    // Tercero is compared as text, so the supplier id is bound as its decimal string. Every
    // statement below takes exactly these two values in this order.
    const Parametros p{idFactura, QString::number(idProveedor)};
    RegistroFacturaCompra r;
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT NombreProducto, cantidad, Valor, Valor - COALESCE(ImpVr, 0) AS BIMP, ImpVr, fecha FROM CONGEN "
             "WHERE idfactura = ? AND Tercero = ? AND concepto = 'Compras y Gastos' ORDER BY IDCOMANDA"), p);
         !rs.Eof(); rs.MoveNext()) {
        // The query also selects BIMP, but Base is worked out here from the two amounts already
        // read, so it always equals Valor minus ImpVr for the line.
        RegistroComanCyG l;
        l.NombreProducto = rs.Texto(QStringLiteral("NombreProducto"));
        l.Cantidad = rs.Doble(QStringLiteral("cantidad"));
        l.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        l.ImpVr = Dinero::DeCampo(rs.Field(QStringLiteral("ImpVr")));
        l.Base = l.Valor - l.ImpVr;
        r.Lineas << l;
        // The date comes from the first line that has a readable one. If FechaDeValor gives
        // nothing, the date stays invalid and the next line is tried.
        if (!r.Fecha.isValid())
            r.Fecha = FechaDeValor(rs.Field(QStringLiteral("fecha"))).value_or(QDate());
    }
    // One credit line per payment kind the invoice's lines carry. The sums add the lines' amounts
    // to the centavo, as the lines above are read.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT Especie, %1 AS TOTAL FROM CONGEN WHERE idfactura = ? AND Tercero = ? AND concepto = 'Compras y Gastos' "
             "GROUP BY Especie ORDER BY Especie").arg(CentavosDiario::SumaPesos(QStringLiteral("Valor"))), p);
         !rs.Eof(); rs.MoveNext()) {
        // Etiqueta holds the Especie text as stored, and Valor holds the summed TOTAL of the lines
        // of that kind.
        RegistroPago pago;
        pago.Etiqueta = rs.Texto(QStringLiteral("Especie"));
        pago.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("TOTAL")));
        r.Pagos << pago;
    }
    // The tax's number is the digit its settings row ends in ("Impuesto2" is 2). Two slots may
    // carry the same name: the tax is booked once, to the first of them.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT X.Descripcion, X.Nombre, %1 AS VALORIMPUESTO, %2 - %1 AS BIMP "
             "FROM CONGEN C INNER JOIN %3 X ON X.Descripcion = C.Impx "
             "WHERE C.idfactura = ? AND C.Tercero = ? AND C.concepto = 'Compras y Gastos' GROUP BY X.Descripcion, X.Nombre ORDER BY X.Nombre")
                                             .arg(CentavosDiario::SumaPesos(QStringLiteral("C.ImpVr")), CentavosDiario::SumaPesos(QStringLiteral("C.Valor")),
                                                  DAO_XX0100::SubconsultaImpuestos()),
                                         p);
         !rs.Eof(); rs.MoveNext()) {
        // The base is the summed value minus the summed tax of the lines booked to this tax, so it
        // is taken before tax.
        RegistroImpuesto i;
        i.Impuesto = rs.Texto(QStringLiteral("Descripcion"));
        i.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("VALORIMPUESTO")));
        i.Base = Dinero::DeCampo(rs.Field(QStringLiteral("BIMP")));
        // Only the name's last character is read. "Impuesto2" gives 2, and a name that does not
        // end in a digit gives 0, since toInt fails.
        i.Cantidad = rs.Texto(QStringLiteral("Nombre")).right(1).toInt();
        r.Impuestos << i;
    }
    return r;
}

// The leading :: names the RepartoPropinas outside this class, because the member itself has the
// same name.
Recordset Dao_ConGen::RepartoPropinas(const QDate& desde, const QDate& hasta)
{
    // The weights the closes kept per day (the history's rows for a day no close summarised).
    return ::RepartoPropinas::Tabla(ResumenDiaVentas::PesosPropinas(desde, hasta));
}

// Lists the invoices of the range. With agrupa they are ordered by sale kind, then by invoice
// number, then by Especie, and the idmesa column is returned as MESA holding the kind's name.
Recordset Dao_ConGen::RelacionFaturas(const QDate& desde, bool agrupa, const QDate& hasta)
{
    const QDate fin = dcgt::Fin(desde, hasta);
    // The two statements give different columns. Under the common regime there are total, base and
    // tax; otherwise only the absolute total of cancelled rows. The mesa column is therefore found
    // by name, not by position.
    const bool comun = RegimenComun();
    Recordset rs = ConnAdmin->Query(
        comun ? QStringLiteral(
                    "SELECT idfactura AS IDFACTURA, SUM(Valor) AS TOTAL, SUM(COALESCE(BImp, Valor - COALESCE(ImpVr, 0))) AS BASE, SUM(ImpVr) AS IMPUESTO, "
                    "idmesa, Especie FROM CONGEN WHERE idfactura <> '0' AND (concepto = 'Ventas' OR Especie = 'Cortesia') AND Valor <> 0 "
                    "AND fecha >= ? AND fecha <= ? GROUP BY idfactura, idmesa, Especie")
              : QStringLiteral(
                    "SELECT idfactura AS IDFACTURA, ABS(SUM(Valor)) AS TOTAL, idmesa, Especie FROM CONGEN WHERE estado = 'Cancelado' "
                    "AND (concepto = 'Ventas' OR Especie = 'Cortesia') AND fecha >= ? AND fecha <= ? GROUP BY idfactura, idmesa, Especie"),
        {desde, fin});
    struct Fila { QVariantList valores; double numero; ClaseVenta clase; QString especie; };
    QVector<Fila> filas;
    const int iMesa = rs.FieldIndex(QStringLiteral("idmesa"));
    for (const QVariantList& f : rs.Filas()) {
        // Rows whose invoice number reads as 0 are dropped. Under the common regime the statement
        // already leaves out idfactura '0', but the other statement does not.
        const double numero = dcgt::NumeroFactura(f.at(0));
        if (numero == 0)
            continue;
        QVariantList v = f;
        v[0] = dcgt::ValorFactura(f.at(0));
        const ClaseVenta clase = ClaseVentaMesa(f.at(iMesa).toString());
        v[iMesa] = NombreClaseVenta(clase);
        // Especie is the last column in both statements, so f.last() reads it whatever the regime.
        filas << Fila{v, numero, clase, f.last().toString()};
    }
    // The sort uses the numeric invoice number, not the text. Invoice "10" therefore follows "9"
    // instead of coming before it. Being stable, it keeps the statement's order among rows that
    // compare equal.
    std::stable_sort(filas.begin(), filas.end(), [agrupa](const Fila& a, const Fila& b) {
        // By the kind's name, as the listing groups them.
        if (agrupa && a.clase != b.clase)
            return NombreClaseVenta(a.clase).compare(NombreClaseVenta(b.clase), Qt::CaseInsensitive) < 0;
        if (a.numero != b.numero)
            return a.numero < b.numero;
        return a.especie.compare(b.especie, Qt::CaseInsensitive) < 0;
    });
    // The column keeps its position but is renamed, because it now carries the kind's name rather
    // than the table id.
    QStringList campos = rs.Campos();
    campos[iMesa] = QStringLiteral("MESA");
    QVector<QVariantList> r;
    for (const Fila& f : filas)
        r << f.valores;
    return RecordsetMemoria(campos, r);
}

// The statement groups by idfactura and fecha, so one invoice number used on two days gives two
// rows. They come ordered by their first IDCOMANDA.
Recordset Dao_ConGen::RelacionFaturasDescuentos(const QDate& desde, const QDate& hasta)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT idfactura AS IDFACTURA, SUM(Valor) AS DESCUENTO FROM CONGEN WHERE NombreProducto = 'Descuentos en Ventas' AND fecha >= ? "
        "AND fecha <= ? GROUP BY idfactura, fecha ORDER BY MIN(IDCOMANDA)"),
                                    {desde, dcgt::Fin(desde, hasta)});
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        f[0] = dcgt::ValorFactura(f.at(0));
    // The stable sort by numeric invoice number keeps the IDCOMANDA order among rows with the same
    // number.
    std::stable_sort(filas.begin(), filas.end(), [](const QVariantList& a, const QVariantList& b) {
        return dcgt::NumeroFactura(a.at(0)) < dcgt::NumeroFactura(b.at(0));
    });
    return RecordsetMemoria(rs.Campos(), filas);
}

// Rows with no service time (tdc of 0 or less) are left out. The sum is cast before dividing so
// the mean keeps its fraction: times 5, 6 and 8 give 6.33, not 6.
Recordset Dao_ConGen::getTiemposServicioRs(const QDate& desde, const QDate& hasta)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto AS NOMBREPRODUCTO, MAX(tdc) AS \"'TIEMPO MAXIMO'\", MIN(tdc) AS \"'TIEMPO MINIMO'\", "
        "CAST(SUM(tdc) AS DOUBLE PRECISION) / COUNT(*) AS PROMEDIO, COUNT(*) AS DATOS FROM CONGEN "
        "WHERE concepto = 'Ventas' AND tdc > 0 AND fecha >= ? AND fecha <= ? GROUP BY NombreProducto ORDER BY NombreProducto"),
                            {desde, hasta});
}

// DiasDelRango writes its condition and appends its own bound values to p. Codigo must be appended
// after them, because its placeholder comes after the day condition in the statement. UNITARIO is
// null when the quantity is zero.
Recordset Dao_ConGen::getInsumoProveedorRs(const QString& codigo, const QDate& desde, const QDate& hasta)
{
    Parametros p;
    const QString dias = DiasDelRango(QStringLiteral("fecha"), desde, hasta, p);
    p << codigo;
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Detalle AS DETALLE, Valor AS Precio, CASE WHEN cantidad <> 0 THEN Valor / cantidad END AS UNITARIO, idfactura AS idFactura, "
        "fecha AS Fecha FROM CONGEN WHERE %1 AND CodigoAB = ? AND %2 "
        "ORDER BY idfactura, Detalle").arg(dias, concepto("Compras y Gastos")),
                            p);
}

Recordset Dao_ConGen::getProveedorInsumoRs(int idProveedor, const QDate& desde, const QDate& hasta)
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto AS NOMBREPRODUCTO, Valor AS Precio, CASE WHEN cantidad <> 0 THEN Valor / cantidad END AS UNITARIO, "
        "idfactura AS idFactura, fecha AS Fecha FROM CONGEN WHERE fecha >= ? AND fecha <= ? AND Tercero = ? ORDER BY idfactura, IDCOMANDA"),
                            {desde, hasta, QString::number(idProveedor)});
}

// The rows are pivoted: one output row per product and cashier, one column per Detalle value, with
// the summed absolute amount in each cell.
Recordset Dao_ConGen::getVentaCajeroRs(const QDate& fecha)
{
    return TablaCruzada(ConnAdmin->Query(QStringLiteral(
                            "SELECT NombreProducto AS nombreProducto, mesero, Detalle, %1 AS VALOR FROM CONGEN "
                            "WHERE %2 AND Valor <> 0 AND fecha = ? GROUP BY mesero, NombreProducto, Detalle "
                            "ORDER BY mesero, NombreProducto").arg(CentavosDiario::SumaPesos(QStringLiteral("ABS(Valor)")),
                                                                   concepto("Caja Recibido")),
                                         {fecha}),
                        {QStringLiteral("nombreProducto"), QStringLiteral("mesero")}, QStringLiteral("Detalle"), QStringLiteral("VALOR"));
}

// The inner joins drop receipts whose table has no zone row. The amounts are summed per zone,
// product and detail before the absolute value is taken.
Recordset Dao_ConGen::getVentaAreaRs(const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Z.Nombre AS Nombre, C.NombreProducto AS NombreProducto, C.Detalle AS Detalle, ABS(%1) AS Valor FROM CONGEN C "
        "INNER JOIN MESAS M ON M.idmesa = C.idmesa INNER JOIN ZONAS Z ON Z.id = M.Zona "
        "WHERE %2 AND C.Valor <> 0 AND C.fecha = ? GROUP BY Z.Nombre, C.NombreProducto, C.Detalle "
        "ORDER BY Z.Nombre, C.NombreProducto, C.Detalle").arg(CentavosDiario::SumaPesos(QStringLiteral("C.Valor")),
                                                              concepto("Caja Recibido", "C.concepto")),
                                    {fecha});
    // The amounts as money, as the open day's report gives them.
    QVector<QVariantList> filas = rs.Filas();
    // Column 3 is Valor, and it is replaced by its text from TextoSimbolo(2), so callers get text,
    // not a number.
    for (QVariantList& f : filas)
        f[3] = Dinero::DeCampo(f.at(3)).TextoSimbolo(2);
    return RecordsetMemoria(rs.Campos(), filas);
}

Recordset Dao_ConGen::getVentasParaExportacionRs(const QDate& desde, const QDate& hasta)
{
    // Quantities are negated in the export. The left join keeps sales with no matching third
    // party, giving nulls in the name, document, address and phone columns.
    try {
        // Staff rows sharing a name give the greatest document, never a failure. The means are
        // those of the payment that stands: a reversed one leaves rows of no value behind.
        return ConnAdmin->Query(QStringLiteral(
            "SELECT C.idfactura AS IdFactura, C.NombreProducto AS NombreProducto, -C.cantidad AS Cantidad, C.Valor AS Valor, "
            "(SELECT MAX(P.Detalle) FROM CONGEN P "
            "WHERE P.idfactura = C.idfactura AND P.fecha = C.fecha AND P.concepto = 'Caja Recibido' AND P.Valor <> 0) AS \"Medio Pago\", "
            "T.Nombre AS Nombre, T.IdDocumento AS Documento, T.Direccion AS Direccion, T.Telefono1 AS Telefono, C.mesero AS Vendedor, "
            "(SELECT MAX(W.Documento) FROM PW W WHERE W.Nombre = C.mesero) AS \"Documento Vendedor\", C.fecha AS Fecha "
            "FROM CONGEN C LEFT JOIN TERCEROS T ON CAST(T.idTercero AS TEXT) = C.Tercero "
            "WHERE C.concepto = 'Ventas' AND C.fecha >= ? AND C.fecha <= ? ORDER BY C.idfactura, C.NombreProducto"),
                                {desde, hasta});
    } catch (const ErrorBD& e) {
        // A database error is reported to the user and the export becomes an empty Recordset
        // instead of raising the error to the caller.
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getVentasParaExportacionRs of Módulo de clase Dao_ConGen")
                           .arg(e.Numero())
                           .arg(e.Descripcion()));
        return Recordset();
    }
}

// Sums the received payments of the range by product and by detail, using the Especie when the
// detail is empty. Only rows with a negative Valor are counted.
QVector<RegistroComanda> Dao_ConGen::getValoresRecibidosFechas(const QDate& desde, const QDate& hasta)
{
    Parametros p;
    const QString dias = DiasDelRango(QStringLiteral("fecha"), desde, hasta, p);
    // The concept condition is a fixed text with no placeholder, so the only values in p are those
    // of the day condition, even though it appears last.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, CASE WHEN Detalle = '' OR Detalle IS NULL THEN Especie ELSE Detalle END AS CONCEPTO, %1 AS VAL "
        "FROM CONGEN WHERE %3 AND Valor < 0 AND %2 "
        "GROUP BY NombreProducto, CASE WHEN Detalle = '' OR Detalle IS NULL THEN Especie ELSE Detalle END ORDER BY NombreProducto DESC")
                                        .arg(CentavosDiario::SumaPesos(QStringLiteral("ABS(Valor)")), dias, concepto("Caja Recibido")),
                                    p);
    QVector<RegistroComanda> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda e;
        // The first 15 characters of the stored name are dropped, and the rest is kept as the
        // name.
        e.NombreProducto = rs.Texto(QStringLiteral("NombreProducto")).mid(15);
        e.Detalle = rs.Texto(QStringLiteral("CONCEPTO"));
        e.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("VAL")));
        r << e;
    }
    // An empty result becomes one default entry, so callers always get at least one element.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

TotalesMedioPago Dao_ConGen::totalDescuentosVentasFechas(const QDate& desde, const QDate& hasta)
{
    // Only discounts booked to an invoice (idfactura other than '0') are summed, grouped by
    // payment kind.
    return SumarPorMedioPago(QStringLiteral(
                                "SELECT Especie, %1 AS precio FROM CONGEN WHERE NombreProducto = 'Descuentos en Ventas' AND idfactura <> '0' "
                                "AND fecha >= ? AND fecha <= ? GROUP BY Especie").arg(CentavosDiario::SumaPesos(QStringLiteral("Valor"))),
                            {desde, hasta}, false);
}

TotalesMedioPago Dao_ConGen::totalComprasGastosFechas(const QDate& desde, const QDate& hasta)
{
    // Quick expenses carry no invoice number and count, as they do in the open day.
    return SumarPorMedioPago(QStringLiteral(
                                "SELECT Especie, %1 AS precio FROM CONGEN WHERE %2 "
                                "AND NombreProducto <> 'Descuentos en Ventas' AND fecha >= ? AND fecha <= ? GROUP BY Especie")
                                .arg(CentavosDiario::SumaPesos(QStringLiteral("Valor")), concepto("Compras y Gastos")),
                            {desde, hasta}, true);
}

// entradas picks the sign. True sums the rows with a positive Valor, false those with a negative
// one; rows of exactly 0 fall in neither.
TotalesMedioPago Dao_ConGen::totalAbonosTercerosFechas(const QDate& desde, const QDate& hasta, bool entradas)
{
    return SumarPorMedioPago(QStringLiteral("SELECT Especie, %1 AS precio FROM CONGEN WHERE %3 AND Valor %2 0 "
                                            "AND fecha >= ? AND fecha <= ? GROUP BY Especie")
                                 .arg(CentavosDiario::SumaPesos(QStringLiteral("Valor")), entradas ? QStringLiteral(">") : QStringLiteral("<"),
                                      concepto("Pago Proveedores")),
                             {desde, hasta}, false);
}

// Sums supplier payments by payment kind over the days of the range, optionally keeping only the
// rows after a given hour of the business day.
TotalesMedioPago Dao_ConGen::totalPagoProveedoresFechas(const QDate& desde, const QDate& hasta, const QString& hora)
{
    Parametros p;
    const QString dias = DiasDelRango(QStringLiteral("fecha"), desde, hasta, p);
    QString sql = QStringLiteral("SELECT Especie, %1 AS precio FROM CONGEN WHERE %3 AND %2")
                      .arg(CentavosDiario::SumaPesos(QStringLiteral("Valor")), dias, concepto("Pago Proveedores"));
    // After a time of the business day: hours before 05:00 come after the evening.
    if (!hora.isEmpty() && hora != QLatin1String("00:00:00")) {
        // Each row's hour gets the prefix 2 before 05:00 and 1 otherwise, and the texts are
        // compared. For hora 23:00:00 the key is 123:00:00: a row at 01:30:00 makes 201:30:00 and
        // is kept, while one at 22:00:00 makes 122:00:00 and is not.
        sql += QStringLiteral(" AND (CASE WHEN hora < '05:00:00' THEN '2' ELSE '1' END || hora) > ?");
        // This value is appended after the day condition's values, matching the placeholder order
        // in sql. An empty hora or 00:00:00 adds no hour filter.
        p << (hora < QLatin1String("05:00:00") ? QStringLiteral("2") : QStringLiteral("1")) + hora;
    }
    return SumarPorMedioPago(sql + QStringLiteral(" GROUP BY Especie"), p, false);
}
