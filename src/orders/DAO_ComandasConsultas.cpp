// Open-day figures, report queries, staff and floor queries.
#include "orders/DAO_Comandas.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/ClaseVenta.h"
#include "orders/RepartoPropinas.h"
#include "orders/Numeros.h"
#include "data/Utilidades.h"

#include <QHash>
#include <QMap>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace {

// Rows stamped after a time of day, in the order of the business day (hours before 05:00
// come after the evening); "" and "00:00:00" take the whole day.
QString despuesDe(const QString& hora, Parametros& p)
{
    // With no time, or with "00:00:00", no condition is added and no parameter is pushed, so the
    // caller's query keeps only its own parameters.
    if (hora.isEmpty() || hora == QLatin1String("00:00:00"))
        return {};
    // The parameter is the time with a prefix: '2' for hours before 05:00 and '1' otherwise. The
    // key then orders the business day as text. Example: "01:30:00" becomes "201:30:00". A row at
    // 23:00:00 gives "123:00:00", which is smaller, so it is left out. A row at 02:00:00 gives
    // "202:00:00", which is larger, so it counts.
    p << (hora < QLatin1String("05:00:00") ? QStringLiteral("2") : QStringLiteral("1")) + hora;
    // The column gets the same prefix rule as the parameter, so both sides compare in business-day
    // order.
    return QStringLiteral(" AND (CASE WHEN Hora < '05:00:00' THEN '2' ELSE '1' END || Hora) > ?");
}

double suma(const QString& sql, const Parametros& p = {})
{
    // Reads the first row's "precio" column; the query must name its sum that way.
    Recordset rs = ConnAdmin->Query(sql, p);
    // With no row the sum is 0.
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("precio"));
}

// A sum of stored amounts as money, whatever its sign: to the centavo once.
Dinero montoSumado(const QString& sql, const Parametros& p = {})
{
    Recordset rs = ConnAdmin->Query(sql, p);
    // The absolute value is taken on the finished sum, not row by row. With no row the result is
    // an empty Dinero.
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("precio"))).Abs();
}

// A stored amount as the cash papers show it, with its centavos.
QString moneda(const QVariant& campo)
{
    // Always two decimals, with the currency symbol.
    return Dinero::DeCampo(campo).TextoSimbolo(2);
}

QString claseVenta(const QString& idMesa)
{
    return NombreClaseVenta(ClaseVentaMesa(idMesa), true);
}

int minutoDelDia(const QTime& t)
{
    // Seconds are dropped.
    return t.hour() * 60 + t.minute();
}

// Minutes from a stamp to now, across midnight when the stamp is later than now.
int minutosDesde(const QString& hora, const QTime& ahora)
{
    // Only the first eight characters are parsed as "HH:mm:ss". A stamp that does not parse counts
    // as 0 minutes.
    const QTime t = QTime::fromString(hora.left(8), QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        return 0;
    // Example: a stamp at 23:50 and now at 00:10 give d = 10 − 1430 = −1420. Because now is
    // earlier than the stamp, 1440 is added, which gives 20 minutes.
    int d = minutoDelDia(ahora) - minutoDelDia(t);
    if (ahora < t)
        d += 1440;
    return d;
}

// The window of a discount: from and to, across midnight when from is later than to.
QString ventana(const QString& desde, const QString& hasta, Parametros& p)
{
    // The two bounds are pushed in this order, matching the two placeholders of the text returned
    // below.
    p << desde << hasta;
    // A window such as 22:00 to 02:00 has from later than to, so it becomes "Hora >= 22:00 OR Hora
    // <= 02:00" and covers both sides of midnight.
    return desde <= hasta ? QStringLiteral("(C.Hora >= ? AND C.Hora <= ?)") : QStringLiteral("(C.Hora >= ? OR C.Hora <= ?)");
}

QString horaCompleta(const QString& h)
{
    const QString hora = h.trimmed();
    // A bare hour such as "9" is read as "9:00". Text that still does not parse as "H:mm" gives
    // "00:00:00".
    const QTime t = QTime::fromString(hora.contains(QLatin1Char(':')) ? hora : hora + QStringLiteral(":00"), QStringLiteral("H:mm"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("00:00:00");
}

} // namespace

Dinero DAO_Comandas::totalVentas(const QString& Hora)
{
    Parametros p;
    // The filter is appended after the fixed WHERE clause. p holds a value only when the filter
    // exists.
    const QString f = despuesDe(Hora, p);
    // Each line's value is taken as absolute before summing, so the sign a line is stored with
    // does not change the total.
    return montoSumado(QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANDAS WHERE Concepto = 'Ventas'") + f, p);
}

Dinero DAO_Comandas::VentasPorFacturar()
{
    return montoSumado(QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Pendiente'"));
}

Dinero DAO_Comandas::totalEfectivo(const QString& Hora)
{
    // Only an empty time takes this branch, which sums the sales lines paid in cash. Any other
    // time, "00:00:00" included, takes the second query over the received-cash rows.
    if (Hora.isEmpty())
        return montoSumado(QStringLiteral("SELECT SUM(ABS(Valor)) AS precio FROM COMANDAS WHERE Concepto = 'Ventas' AND Especie = 'Efectivo'"));
    Parametros p;
    const QString f = despuesDe(Hora, p);
    return montoSumado(QStringLiteral(
        "SELECT SUM(ABS(Valor)) AS precio FROM COMANDAS WHERE NombreProducto = 'Valor recibido ventas' AND Especie = 'Efectivo'") + f, p);
}

Dinero DAO_Comandas::totalTarjeta(const QString& Hora)
{
    Parametros p;
    const QString f = despuesDe(Hora, p);
    // Values are summed with their sign. montoSumado then takes the absolute value of the total.
    return montoSumado(QStringLiteral(
        "SELECT SUM(Valor) AS precio FROM COMANDAS WHERE Especie = 'Tarjeta' AND NombreProducto = 'Valor recibido ventas'") + f, p);
}

TotalPropinas DAO_Comandas::totalPropinas(const QString& Hora)
{
    Parametros p;
    const QString f = despuesDe(Hora, p);
    // The time filter must come before GROUP BY, so the statement is built in that order.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Especie, SUM(Valor) AS precio FROM COMANDAS WHERE NombreProducto = 'Valor recibido propinas'") + f +
                                        QStringLiteral(" GROUP BY Especie"), p);
    TotalPropinas t;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString e = rs.Texto(QStringLiteral("Especie"));
        // The payment kind is matched without regard to case. A tip of any other kind is not
        // counted in either total.
        if (e.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0)
            t.Efectivo = Dinero::DeCampo(rs.Field(QStringLiteral("precio"))).Abs();
        else if (e.compare(QLatin1String("Tarjeta"), Qt::CaseInsensitive) == 0)
            t.Tarjeta = Dinero::DeCampo(rs.Field(QStringLiteral("precio"))).Abs();
    }
    return t;
}

QString DAO_Comandas::MensajePropinas()
{
    // The whole day, with no time filter. Only cash and card tips are shown, one line per kind, in
    // alphabetical order.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Especie, SUM(Valor) AS VAL FROM COMANDAS WHERE NombreProducto = 'Valor recibido propinas' "
        "AND (Especie = 'Efectivo' OR Especie = 'Tarjeta') GROUP BY NombreProducto, Especie ORDER BY Especie"));
    if (rs.Eof())
        return QStringLiteral("No hay propinas registradas");
    QString t;
    // Each line reads "kind, two spaces, amount" and ends in CR LF. The amount is the stored sum
    // with its sign.
    for (; !rs.Eof(); rs.MoveNext())
        t += rs.Texto(QStringLiteral("Especie")) + QStringLiteral("  ") + moneda(rs.Field(QStringLiteral("VAL"))) + QStringLiteral("\r\n");
    return t;
}

QVector<RegistroComanda> DAO_Comandas::getValoresRecibidos()
{
    // Only rows with a negative value are read. Grouping by name, detail and kind can still give
    // two rows that must merge below.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, Detalle, Especie, SUM(ABS(Valor)) AS VAL FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Valor < 0 "
        "GROUP BY NombreProducto, Detalle, Especie ORDER BY NombreProducto DESC, Detalle, Especie"));
    QVector<RegistroComanda> r;
    QMap<QString, int> posicion;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        const QString detalle = rs.Texto(QStringLiteral("Detalle"));
        // The detail names the concept; when the detail is empty, the payment kind does.
        const QString concepto = detalle.isEmpty() ? rs.Texto(QStringLiteral("Especie")) : detalle;
        // The key ignores case. The separator character keeps a pair like "ab"+"c" from matching
        // "a"+"bc". Rows whose name and concept differ only in case are added into one record.
        const QString clave = nombre.toCaseFolded() + QChar(1) + concepto.toCaseFolded();
        if (posicion.contains(clave)) {
            r[posicion.value(clave)].Valor += Dinero::DeCampo(rs.Field(QStringLiteral("VAL")));
            continue;
        }
        RegistroComanda e;
        // The shown name drops its first 15 characters.
        e.NombreProducto = nombre.mid(15);
        e.Detalle = concepto;
        e.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("VAL")));
        posicion.insert(clave, int(r.size()));
        r << e;
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroComanda> DAO_Comandas::getVentasProductos(const QString&)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT C.CodigoAB, C.NombreProducto AS nombre, SUM(ABS(C.Cantidad)) AS numero, SUM(ABS(C.Valor)) AS precio, P.Categoria "
        "FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.Concepto = 'Ventas' AND NOT C.Valor = 0 "
        "GROUP BY C.CodigoAB, C.NombreProducto, P.Categoria ORDER BY ") +
                                    (::ajustes().cierre.AgrupaVentasLinea ? QStringLiteral("P.Categoria, C.NombreProducto") : QStringLiteral("C.NombreProducto")));
    // The vector starts with one empty element. The result always has that blank first record,
    // followed by one record per product row.
    QVector<RegistroComanda> r(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda e;
        e.CodigoABTexto = rs.Texto(QStringLiteral("CodigoAB"));
        // The numeric code is parsed from the text. Text that is not a number gives 0, while
        // CodigoABTexto keeps the original.
        e.CodigoAB = e.CodigoABTexto.toLongLong();
        e.Cantidad = rs.Doble(QStringLiteral("numero"));
        e.NombreProducto = rs.Texto(QStringLiteral("nombre"));
        e.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
        e.Categoria = rs.Texto(QStringLiteral("Categoria"));
        r << e;
    }
    return r;
}

QVector<RegistroImpuesto> DAO_Comandas::getImpuestosVentas()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT ImpX AS IMPUESTO, SUM(BImp) AS BASE, SUM(ImpVr) AS IVA, COUNT(*) AS CANTIDAD FROM COMANDAS "
        "WHERE Concepto = 'Ventas' AND Estado = 'Cancelado' AND LENGTH(ImpX) > 1 AND BImp IS NOT NULL GROUP BY ImpX ORDER BY ImpX"));
    return LeerImpuestos(rs);
}

QVector<RegistroImpuesto> DAO_Comandas::LeerImpuestos(Recordset& rs)
{
    QVector<RegistroImpuesto> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroImpuesto i;
        i.Impuesto = rs.Texto(QStringLiteral("IMPUESTO"));
        // Base and tax are read unrounded. Example: base 10.004 and tax 1.904 give Base 10.00 and
        // Iva 1.90, but Valor is 11.91, from rounding 11.908 once.
        const double base = rs.Doble(QStringLiteral("BASE")), iva = rs.Doble(QStringLiteral("IVA"));
        i.Base = Dinero::AlCentavo(base);
        i.Iva = Dinero::AlCentavo(iva);
        i.Valor = Dinero::AlCentavo(base + iva);   // bases scaled by a discount keep their fractions: one rounding
        i.Cantidad = int(rs.Entero(QStringLiteral("CANTIDAD")));
        r << i;
    }
    // With no tax rows the answer is one empty record, not an empty vector.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

namespace {

// One row per invoice, table number and payment kind of the open day's sales, in the list's
// order: by invoice, within each class of sale when grouped. The base is the lines' stored base,
// after the invoice's discount, as the invoice prints it; the total is before the discount, which
// the list shows apart.
struct GrupoFactura {
    // The invoice number; the first part of the group's key.
    qlonglong factura;
    // The table's number as NumerosComanda::Mesa gives it. Table texts that give the same number
    // fall into one group.
    double mesa;
    QString especie;
    // The class of sale of the table; the list groups by it when asked.
    QString clase;
    Dinero total, base, impuesto;
};

// Groups the open day's settled sales lines with an invoice number by invoice, table number and
// payment kind. A line with no stored base uses Valor − ImpVr as its base.
std::vector<GrupoFactura> gruposFacturas(bool agrupa)
{
    // A day's lines are sorted by these texts: each one lowered once, not at every comparison.
    using namespace texto_sin_mayusculas;
    Recordset rs = ConnAdmin->Query(
        QStringLiteral("SELECT IdFactura, %1 AS IdMesa, %2 AS Especie, SUM(Valor) AS TOTAL, SUM(COALESCE(BImp, Valor - ImpVr)) AS BASE, "
                       "SUM(ImpVr) AS IMPUESTO FROM COMANDAS WHERE NOT IdFactura = 0 AND %3 AND %4 GROUP BY IdFactura, %5, %6")
            .arg(Muestra(QStringLiteral("IdMesa")), Muestra(QStringLiteral("Especie")),
                 Igual(QStringLiteral("Estado"), QStringLiteral("Cancelado")), Igual(QStringLiteral("Concepto"), QStringLiteral("Ventas")),
                 Clave(QStringLiteral("IdMesa")), Clave(QStringLiteral("Especie"))));
    // Column positions are looked up once; the loop reads fields by index.
    const int cFactura = rs.FieldIndex(QStringLiteral("IdFactura")), cMesa = rs.FieldIndex(QStringLiteral("IdMesa")),
              cEspecie = rs.FieldIndex(QStringLiteral("Especie")), cTotal = rs.FieldIndex(QStringLiteral("TOTAL")),
              cBase = rs.FieldIndex(QStringLiteral("BASE")), cImpuesto = rs.FieldIndex(QStringLiteral("IMPUESTO"));
    // A day has a few tables and thousands of invoices: each table's number and class are
    // worked out once.
    QHash<QString, std::pair<double, QString>> mesas;
    // The tuple key keeps the groups ordered by invoice, then table number, then kind. The sort
    // below relies on this order.
    std::map<std::tuple<qlonglong, double, QString>, GrupoFactura> grupos;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString idMesa = rs.Texto(cMesa);
        auto m = mesas.constFind(idMesa);
        if (m == mesas.constEnd())
            m = mesas.insert(idMesa, {NumerosComanda::Mesa(idMesa), claseVenta(idMesa)});
        // SQL rows whose table texts differ but give the same table number share this key, so
        // their sums are added together.
        auto clave = std::make_tuple(rs.Entero(cFactura), m->first, rs.Texto(cEspecie));
        auto g = grupos.find(clave);
        if (g == grupos.end())
            g = grupos.emplace(clave, GrupoFactura{std::get<0>(clave), m->first, std::get<2>(clave), {}, {}, {}, {}}).first;
        // When several table texts share one group, the group keeps the class of the last one
        // read.
        g->second.clase = m->second;
        g->second.total += Dinero::DeCampo(rs.Field(cTotal));
        g->second.base += Dinero::DeCampo(rs.Field(cBase));
        g->second.impuesto += Dinero::DeCampo(rs.Field(cImpuesto));
    }
    std::vector<GrupoFactura> lista;
    lista.reserve(grupos.size());
    // The groups are moved out of the map, which is not read again.
    for (auto& [c, g] : grupos)
        lista.push_back(std::move(g));
    // A stable sort keeps the map's order (table number, then kind) within one invoice. With
    // agrupa set, classes come first in name order.
    std::stable_sort(lista.begin(), lista.end(), [agrupa](const GrupoFactura& a, const GrupoFactura& b) {
        if (agrupa && a.clase != b.clase)
            return a.clase < b.clase;
        return a.factura < b.factura;
    });
    return lista;
}

} // namespace

Recordset DAO_Comandas::RelacionFaturas(bool agrupa)
{
    // The regime decides the layout. Under the common regime rows carry base and tax, and totals
    // keep their sign. Otherwise only the absolute total is shown.
    const bool comun = RegimenComun();
    QVector<QVariantList> filas;
    for (const GrupoFactura& g : gruposFacturas(agrupa))
        filas << (comun ? QVariantList{g.factura, g.total.Campo(), g.base.Campo(), g.impuesto.Campo(), g.clase, g.especie}
                        : QVariantList{g.factura, g.total.Abs().Campo(), g.clase, g.especie});
    // The MESA column holds the class of sale, not the table number.
    return comun ? RecordsetMemoria({QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"), QStringLiteral("BASE"), QStringLiteral("IMPUESTO"),
                                     QStringLiteral("MESA"), QStringLiteral("ESPECIE")}, filas)
                 : RecordsetMemoria({QStringLiteral("IDFACTURA"), QStringLiteral("TOTAL"), QStringLiteral("MESA"), QStringLiteral("ESPECIE")}, filas);
}

QVector<RegistroRVent> DAO_Comandas::getClasificacionVentas()
{
    const bool comun = RegimenComun();
    QVector<RegistroRVent> r;
    const QDate fecha = FechaTrabajo();
    // The invoice list's rows, class by class, without making the list itself.
    for (const GrupoFactura& f : gruposFacturas(true)) {
        if (r.isEmpty() || r.last().NombreProducto != f.clase) {
            RegistroRVent g;
            g.Concepto = QStringLiteral("Clasificacion Ventas");
            g.NombreProducto = f.clase;
            g.Fecha = fecha;
            r << g;
        }
        RegistroRVent& g = r.last();
        // The count is one per invoice group (invoice, table number, kind). An invoice paid in two
        // kinds counts twice.
        g.Cantidad += 1;
        // The common regime adds the signed total and the base. Otherwise both figures are the
        // absolute total.
        g.Valor += comun ? f.total : f.total.Abs();
        g.SubTotal += comun ? f.base : f.total.Abs();
    }
    if (r.isEmpty())
        r.resize(1);
    return r;
}

Recordset DAO_Comandas::RelacionFaturasDescuentos()
{
    // Reads the discount lines from COMANCYG, one row per invoice, in the order of each invoice's
    // first line.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IdFactura AS IDFACTURA, SUM(Valor) AS DESCUENTO FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' "
        "GROUP BY IdFactura ORDER BY MIN(IDCOMANDA)"));
}

QVector<RegistroFactura> DAO_Comandas::getListaFacturas()
{
    // One row per invoice and table. Sales are summed as absolute values, and so are the
    // received-payment rows.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdFactura, IdMesa, SUM(CASE WHEN Concepto = 'Ventas' THEN ABS(Valor) ELSE 0 END) AS total, "
        "SUM(CASE WHEN NombreProducto = 'Valor recibido ventas' THEN ABS(Valor) ELSE 0 END) AS Pago "
        "FROM COMANDAS WHERE NOT IdFactura = 0 AND Estado = 'Cancelado' GROUP BY IdFactura, IdMesa ORDER BY IdFactura, IdMesa"));
    QVector<RegistroFactura> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroFactura f;
        f.Mesa = rs.Texto(QStringLiteral("IdMesa"));
        f.IdFactura = int(rs.Entero(QStringLiteral("IdFactura")));
        f.Subtotal = Dinero::DeCampo(rs.Field(QStringLiteral("total")));
        f.Pagado = Dinero::DeCampo(rs.Field(QStringLiteral("Pago")));
        r << f;
    }
    // With no settled invoice, one empty record is returned and discounts are not read.
    if (r.isEmpty())
        return QVector<RegistroFactura>(1);
    // Each discount goes to the first record with that invoice number. An invoice split over two
    // tables gets it only on its first table, in table order.
    for (Recordset d = RelacionFaturasDescuentos(); !d.Eof(); d.MoveNext()) {
        const int factura = int(NumerosComanda::LeerO(d.Field(QStringLiteral("IDFACTURA"))));
        for (RegistroFactura& f : r)
            if (f.IdFactura == factura) {
                f.DescuentoGlobal = Dinero::DeCampo(d.Field(QStringLiteral("DESCUENTO")));
                break;
            }
    }
    return r;
}

// ---- Staff, floor and tips ----

Recordset DAO_Comandas::ProductosMeseros(const QString& Negocio)
{
    Parametros p;
    // Sold lines carry their units negative: the waiter's units sold are shown positive.
    QString sql = QStringLiteral("SELECT NombreProducto, Nick, -Cantidad AS Cantidad FROM COMANDAS WHERE Concepto = 'Ventas'");
    if (!Negocio.isEmpty()) {
        sql += QStringLiteral(" AND Negocio = ?");
        p << Negocio;
    }
    // Rows are keyed by product name, with one column per nick holding the quantities. The loop
    // below treats column 0 as the name and every later column as a number.
    Recordset cruzada = TablaCruzada(ConnAdmin->Query(sql + QStringLiteral(" ORDER BY NombreProducto, IDCOMANDA"), p),
                                     {QStringLiteral("NombreProducto")}, QStringLiteral("Nick"), QStringLiteral("Cantidad"));
    // The total of each product after its name.
    QStringList campos = cruzada.Campos();
    campos.insert(1, QStringLiteral("TOTAL"));
    QVector<QVariantList> filas;
    for (QVariantList f : cruzada.Filas()) {
        // Summed before TOTAL is inserted, so only the nick columns count. An empty cell converts
        // to 0.
        double total = 0;
        for (int i = 1; i < f.size(); ++i)
            total += f.at(i).toDouble();
        // Inserted at position 1 in each row, as in the field names, so the columns stay aligned.
        f.insert(1, total);
        filas << f;
    }
    return RecordsetMemoria(campos, filas);
}

Recordset DAO_Comandas::getVentaCajeroRs()
{
    // Non-zero receipts pivoted by name and cashier, with one column per detail. The values are
    // absolute.
    return TablaCruzada(ConnAdmin->Query(QStringLiteral(
                            "SELECT NombreProducto, Mesero, Detalle, ABS(Valor) AS Valor FROM COMANDAS WHERE Concepto = 'Caja Recibido' "
                            "AND Valor <> 0 ORDER BY Mesero, NombreProducto, IDCOMANDA")),
                        {QStringLiteral("NombreProducto"), QStringLiteral("Mesero")}, QStringLiteral("Detalle"), QStringLiteral("Valor"));
}

Recordset DAO_Comandas::getVentaAreaRs()
{
    // Inner joins leave out any line whose table has no MESAS row or whose zone has no ZONAS row.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Z.Nombre, C.NombreProducto, C.Detalle, ABS(SUM(C.Valor)) AS Valor FROM COMANDAS C "
        "INNER JOIN MESAS M ON M.idmesa = C.IdMesa INNER JOIN ZONAS Z ON Z.id = M.Zona "
        "WHERE C.Concepto = 'Caja Recibido' AND C.Valor <> 0 GROUP BY Z.Nombre, C.NombreProducto, C.Detalle "
        "ORDER BY Z.Nombre, C.NombreProducto, C.Detalle"));
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas)
        f[3] = moneda(f.at(3));
    return RecordsetMemoria(rs.Campos(), filas);
}

Recordset DAO_Comandas::RepartoPropinasHoy()
{
    QVector<RepartoPropinas::Venta> ventas;
    // The sales are signed sums per invoice, waiter and business. The invoice number becomes text,
    // the key shared with the tips.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT IdFactura, Mesero, Negocio, SUM(Valor) AS VENTA FROM COMANDAS WHERE Concepto = 'Ventas' "
             "GROUP BY IdFactura, Mesero, Negocio ORDER BY IdFactura, Mesero, Negocio"));
         !rs.Eof(); rs.MoveNext())
        ventas << RepartoPropinas::Venta{QString::number(rs.Entero(QStringLiteral("IdFactura"))), rs.Texto(QStringLiteral("Mesero")),
                                         rs.Field(QStringLiteral("Negocio")), Dinero::DeCampo(rs.Field(QStringLiteral("VENTA")))};
    QVector<RepartoPropinas::Propina> propinas;
    // Every tip row, in the order it was recorded, keyed by the same invoice text as the sales.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT IdFactura, Valor FROM COMANDAS WHERE NombreProducto = 'Valor recibido propinas' ORDER BY IDCOMANDA"));
         !rs.Eof(); rs.MoveNext())
        propinas << RepartoPropinas::Propina{QString::number(rs.Entero(QStringLiteral("IdFactura"))), Dinero::DeCampo(rs.Field(QStringLiteral("Valor")))};
    // The formatter turns each amount into currency text with two decimals.
    return RepartoPropinas::Repartir(ventas, propinas, [](Dinero x) { return QVariant(x.TextoSimbolo(2)); });
}

Recordset DAO_Comandas::getTiemposServicioRs()
{
    // Only sales lines with Tdc above 0 count. Multiplying by 1.0 keeps the average from being an
    // integer division.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, MAX(Tdc) AS maximo, MIN(Tdc) AS minimo, SUM(Tdc) * 1.0 / COUNT(*) AS PROMEDIO, COUNT(*) AS DATOS "
        "FROM COMANDAS WHERE Concepto = 'Ventas' AND Tdc > 0 GROUP BY NombreProducto ORDER BY NombreProducto"));
    // The first two headings contain the quotes as part of their names.
    return RecordsetMemoria({QStringLiteral("NombreProducto"), QStringLiteral("'TIEMPO MAXIMO'"), QStringLiteral("'TIEMPO MINIMO'"),
                             QStringLiteral("PROMEDIO"), QStringLiteral("DATOS")},
                            rs.Filas());
}

Recordset DAO_Comandas::getTiemposMesaRs()
{
    // The overload with an explicit time gives the same figures at any chosen moment.
    return getTiemposMesaRs(QTime::currentTime());
}

Recordset DAO_Comandas::getTiemposMesaRs(const QTime& ahora)
{
    struct Mesa { Dinero consumo; QString llegada, ultimo; double personas = 0; };
    QMap<QString, Mesa> mesas;
    // Ordering by IDCOMANDA makes each table's first row its arrival and its last row its latest
    // order.
    for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa, Valor, Hora, Detalle2 FROM PENDIENTES ORDER BY IDCOMANDA"));
         !rs.Eof(); rs.MoveNext()) {
        Mesa& m = mesas[rs.Texto(QStringLiteral("IdMesa"))];
        m.consumo += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        if (m.llegada.isEmpty())
            m.llegada = rs.Texto(QStringLiteral("Hora"));
        m.ultimo = rs.Texto(QStringLiteral("Hora"));
        // People are added from every pending row of the table.
        m.personas += NumerosComanda::LeerO(rs.Field(QStringLiteral("Detalle2")));
    }
    QVector<QVariantList> filas;
    for (auto it = mesas.cbegin(); it != mesas.cend(); ++it)
        filas << QVariantList{it.key(), it->consumo.Campo(), it->ultimo, it->llegada, it->personas, minutosDesde(it->llegada, ahora),
                              minutosDesde(it->ultimo, ahora)};
    return RecordsetMemoria({QStringLiteral("IdMesa"), QStringLiteral("CONSUMO"), QStringLiteral("ULTIMO"), QStringLiteral("LLEGADA"),
                             QStringLiteral("personas"), QStringLiteral("PERMANENCIA"), QStringLiteral("PEDIDO")},
                            filas);
}

double DAO_Comandas::cantidadVendida(const QString& Nombre)
{
    // Sums the signed quantities of every row with that name, whatever its concept. The result is
    // 0 when there is no row.
    return suma(QStringLiteral("SELECT SUM(Cantidad) AS precio FROM COMANDAS WHERE NombreProducto = ?"), {Nombre});
}

int DAO_Comandas::getOcupacionClientes()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Detalle2 FROM COMANDAS WHERE Estado = 'Pendiente'"));
    double total = 0;
    // Detalle2 of every pending line is added up. The total is truncated to an integer.
    for (const auto& f : rs.Filas())
        total += NumerosComanda::LeerO(f.at(0));
    return int(total);
}

int DAO_Comandas::getOcupacionMesa()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT COUNT(DISTINCT IdMesa) AS n FROM COMANDAS WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'"));
    return rs.Eof() ? 0 : int(rs.Entero(QStringLiteral("n")));
}

Recordset DAO_Comandas::getListaMediosPagoRs()
{
    // Each receipt is joined to the means-of-payment rows whose Vr equals its Ok.
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS C INNER JOIN %1 X ON C.Ok = X.Vr WHERE C.Concepto = 'Caja Recibido' "
                                           "ORDER BY C.Detalle, C.IdFactura")
                                .arg(DAO_XX0100::SubconsultaMediosPago()));
}

Recordset DAO_Comandas::ListaFacturasCredito()
{
    // Only credit rows dated on the working date that have an invoice number and whose employee
    // exists in TERCEROS.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT C.IdFactura AS IDFACTURA, C.IdEmpleado AS IDEMPLEADO, T.Nombre AS NOMBRE, C.Nombre AS EMPLEADO FROM CXPG C "
        "INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado WHERE LENGTH(C.IdFactura) > 0 AND C.Fecha = ? ORDER BY C.IDCOMANDA"),
                            {FechaTrabajoTexto()});
}

Recordset DAO_Comandas::getRendimientoEstilistaRs(const QDate& fInicial, const QDate& fFinal)
{
    const QString hoy = FechaTrabajoTexto();
    const QString desde = FechaSql(fInicial), hasta = FechaSql(fFinal);
    // History comes from CONGEN between the two dates. The value is base plus tax, under cash or
    // card by payment kind.
    QString sql = QStringLiteral(
        "SELECT IDCOMANDA, mesero AS MESERO, NombreProducto AS NOMBREPRODUCTO, cantidad AS CNT, "
        "CASE WHEN Especie = 'Efectivo' THEN COALESCE(BImp, 0) + COALESCE(ImpVr, 0) ELSE 0 END AS EFECTIVO, "
        "CASE WHEN Especie = 'Efectivo' THEN 0 ELSE COALESCE(BImp, 0) + COALESCE(ImpVr, 0) END AS TARJETA, fecha AS FECHA, 0.0 AS DESCUENTO "
        "FROM CONGEN WHERE concepto = 'Ventas' AND fecha >= ? AND fecha <= ?");
    Parametros p{desde, hasta};
    // The open day is added only when one of the bounds is the working date. Its lines get today's
    // date and the cost of their side dishes as DESCUENTO.
    if (desde == hoy || hasta == hoy) {
        sql += QStringLiteral(
            " UNION ALL SELECT C.IDCOMANDA, C.Mesero, C.NombreProducto, C.Cantidad, "
            "CASE WHEN C.Especie = 'Efectivo' THEN COALESCE(C.BImp, 0) + COALESCE(C.ImpVr, 0) ELSE 0 END, "
            "CASE WHEN C.Especie = 'Efectivo' THEN 0 ELSE COALESCE(C.BImp, 0) + COALESCE(C.ImpVr, 0) END, ?, "
            "COALESCE((SELECT SUM(A.COSTO) FROM ACOMPANAMIENTOS A WHERE A.IDCOMANDA = C.IDCOMANDA), 0.0) "
            "FROM COMANDAS C WHERE C.Concepto = 'Ventas'");
        // This parameter fills the date column of the second SELECT. It follows the two range
        // bounds, matching the order of the placeholders.
        p << hoy;
    }
    // Rows are ordered by waiter, then by line id.
    return ConnAdmin->Query(sql + QStringLiteral(" ORDER BY 2, 1"), p);
}

Dinero DAO_Comandas::getDescuentoHoraFeliz(const QString& idmesa)
{
    // The table comes first, then the window's two bounds, matching the order of the placeholders.
    Parametros p{idmesa};
    const QString w = ventana(::ajustes().horaFeliz.HoraFelizInicio, ::ajustes().horaFeliz.HoraFelizFin, p);
    // A product counts when a category row named "HFC " plus its category exists. Only pending
    // lines of the table whose time falls inside the window count.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT SUM(C.Valor) AS TOTAL FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
        "INNER JOIN %1 X ON X.Nombre = 'HFC ' || P.Categoria "
        "WHERE C.IdMesa = ? AND C.Estado = 'Pendiente' AND C.Valor <> 0 AND ").arg(DAO_XX0100::SubconsultaCategoriasHoraFeliz()) + w, p);
    if (rs.Eof())
        return {};
    // The sum times the percentage, over 100, then rounded by RedondeoValores. Example: 50 000 at
    // 10 % gives 5 000 before rounding.
    return Dinero::RedondeoValores(rs.Doble(QStringLiteral("TOTAL")) * ::ajustes().horaFeliz.HoraFelizDescuento / 100, true);
}

Dinero DAO_Comandas::getDescuentoConvenio(const QString& idmesa, const QString& DtoConvenio)
{
    DAO_XX0100 ajustes;
    // The agreement's hours and percentage are kept per weekday of the working date.
    const QString dia = QString::number(DiaSemana(FechaTrabajo()));
    // The text holds "from**to". A missing part becomes an empty string, and horaCompleta turns
    // that into "00:00:00".
    const QStringList horas = ajustes.getValor(QStringLiteral("DtoCD ") + DtoConvenio, dia).split(QStringLiteral("**"));
    const double porcentaje = ajustes.getVr2(QStringLiteral("DtoCD ") + DtoConvenio, dia);
    const SubconsultaXX0100 categorias = DAO_XX0100::SubconsultaCategoriasConvenio(DtoConvenio);
    // The category subquery comes first in the statement, so its parameters go first, then the
    // table, then the window.
    Parametros p = categorias.parametros;
    p << idmesa;
    const QString w = ventana(horaCompleta(horas.value(0)), horaCompleta(horas.value(1)), p);
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT SUM(C.Valor) AS TOTAL FROM COMANDAS C INNER JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB "
        "INNER JOIN %1 X ON P.Categoria = X.Categoria "
        "WHERE C.IdMesa = ? AND C.Estado = 'Pendiente' AND C.Valor <> 0 AND ").arg(categorias.sql) + w, p);
    if (rs.Eof())
        return {};
    return Dinero::RedondeoValores(rs.Doble(QStringLiteral("TOTAL")) * porcentaje / 100, true);
}

QVector<RegistroEstadoMesa> DAO_Comandas::getEstadoPendientes()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdMesa, Ok, Detalle1 FROM COMANDAS WHERE Estado = 'Pendiente' ORDER BY IDCOMANDA"));
    QVector<RegistroEstadoMesa> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        // A line whose Ok is anything other than "0" belongs to a table that asked for its bill.
        // Only then is Detalle1 shown.
        const bool cuenta = rs.Texto(QStringLiteral("Ok")) != QLatin1String("0");
        // One record per pending line, not per table: a table appears once for each of its lines.
        r << RegistroEstadoMesa{rs.Texto(QStringLiteral("IdMesa")), cuenta ? QStringLiteral("cuenta") : QStringLiteral("ocumpada"),
                                cuenta ? rs.Texto(QStringLiteral("Detalle1")) : QString()};
    }
    return r;
}
