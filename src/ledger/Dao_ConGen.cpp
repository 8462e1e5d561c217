// History ledger: invoice lists, invoice parts, waiter and product crosstabs, supplier statement.
#include "ledger/Dao_ConGen.h"
#include "data/Dinero.h"
#include "data/ErrorBD.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/CentavosDiario.h"
#include "ledger/CruzadaTotal.h"
#include "ledger/DaoConGenComun.h"
#include "orders/Numeros.h"
#include "orders/PagosFactura.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace dcg = dao_congen;

// ---- dao_congen: what the members of the class share ------------------------------------

QDate dao_congen::Fin(const QDate& desde, const QDate& hasta)
{
    // A default, invalid hasta makes the range a single day.
    return hasta.isValid() ? hasta : desde;
}

// Marks are appended in the order of their conditions. An empty mesa or an invalid date adds
// neither text nor mark, and with neither of them the result is empty.
QString dao_congen::Condiciones(const QString& mesa, const QDate& fecha, Parametros& p)
{
    QString r;
    if (!mesa.isEmpty()) {
        r += QStringLiteral(" AND idmesa = ?");
        p << mesa;
    }
    if (fecha.isValid()) {
        r += QStringLiteral(" AND fecha = ?");
        p << fecha;
    }
    return r;
}

// ValorNumerico is given 0 as its fallback, so a non-numeric invoice text sorts as 0.
double dao_congen::NumeroFactura(const QVariant& v)
{
    return ValorNumerico(v, 0);
}

// A text that NumeroDeTexto reads as a number is returned as a qlonglong; any other value is
// returned unchanged.
QVariant dao_congen::ValorFactura(const QVariant& v)
{
    const auto n = NumeroDeTexto(v.toString());
    return n ? QVariant(qlonglong(*n)) : v;
}

QHash<QString, QVariantList> dao_congen::ClientesPorTercero(const QStringList& terceros)
{
    // Only the texts a customer's id is written as: "0", blanks and other texts are no customer.
    QList<qlonglong> ids;
    QSet<qlonglong> vistos;
    for (const QString& t : terceros) {
        bool ok = false;
        const qlonglong id = t.toLongLong(&ok);
        // The round-trip test rejects forms such as "007", "+7" or " 7", and it also rejects 0 and
        // negatives. Repeated ids are kept once, in the order they were first seen.
        if (ok && id > 0 && QString::number(id) == t && !vistos.contains(id)) {
            vistos.insert(id);
            ids << id;
        }
    }
    // A fixed number of marks per statement keeps its text the same (and prepared); the unused
    // ones take 0, an id no customer has.
    constexpr int porSentencia = 32;
    // The text is built once, on the first call, and it is the same for every batch.
    static const QString sql = [] {
        QString marcas = QStringLiteral("?");
        for (int i = 1; i < porSentencia; ++i)
            marcas += QStringLiteral(", ?");
        return QStringLiteral("SELECT idTercero, Nombre, IdDocumento, Direccion, Telefono1 FROM TERCEROS WHERE idTercero IN (") + marcas +
               QStringLiteral(")");
    }();
    QHash<QString, QVariantList> r;
    // Example: 40 ids run two statements, the second with the last 8 ids and 24 zeros.
    for (int desde = 0; desde < ids.size(); desde += porSentencia) {
        Parametros p;
        for (int i = desde; i < desde + porSentencia; ++i)
            p << (i < ids.size() ? ids.at(i) : qlonglong(0));
        const Recordset rs = ConnAdmin->Query(sql, p);
        // The key is the id as decimal text, which equals the input texts because they passed the
        // round-trip test. The value is the four columns after idTercero.
        for (const QVariantList& f : rs.Filas())
            r.insert(QString::number(f.at(0).toLongLong()), f.mid(1));
    }
    return r;
}

void dao_congen::AvisarError(const ErrorBD& e, const QString& titulo)
{
    MsgInformacion(e.Descripcion(), titulo);
}

// ---- members ----------------------------------------------------------------------------

Recordset Dao_ConGen::FacturasDia(const QDate& desde, const QDate& hasta)
{
    // The grouping makes one row per date, invoice, table, Especie and customer. Rows without
    // BImp, zero-valued rows and invoice '0' are left out.
    const QDate fin = dcg::Fin(desde, hasta);
    // Grouped by date first, so that the date index answers alone: grouped by number first, the
    // engine walks the number index over the whole history to save a sort. The customers are
    // looked up once each after grouping, not matched against every sale row.
    // The total is what the invoice charged: the lines' base and tax, which carry its discount.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT idmesa, idfactura, SUM(COALESCE(BImp, 0) + COALESCE(ImpVr, 0)), SUM(BImp), SUM(ImpVr), MAX(hora), fecha, Tercero, Especie "
        "FROM CONGEN WHERE (concepto = 'Ventas' OR Especie = 'Cortesia') AND Valor <> 0 AND idfactura <> '0' AND fecha >= ? "
        "AND fecha <= ? AND BImp IS NOT NULL GROUP BY fecha, idfactura, idmesa, Especie, Tercero"),
                                    {desde, fin});
    // The hour and the means of each invoice are those of its payment, not of its order: one
    // means by its own name, several as "Mixto".
    QHash<QString, std::pair<QVariant, QString>> pagos;
    // Payment rows are those whose concept matches 'Caja Recibido' through tsm::Igual. The key is
    // the first ten characters of fecha, a bar and the invoice, such as "2024-05-03|118", so a
    // fecha stored with a time still matches.
    for (Recordset p = ConnAdmin->Query(QStringLiteral(
             "SELECT fecha, idfactura, MAX(hora) AS hora, COUNT(DISTINCT Detalle) AS medios, MAX(Detalle) AS medio FROM CONGEN "
             "WHERE %1 AND Valor <> 0 AND fecha >= ? AND fecha <= ? GROUP BY fecha, idfactura")
                                            .arg(texto_sin_mayusculas::Igual(QStringLiteral("concepto"), QStringLiteral("Caja Recibido"))),
                                        {desde, fin});
         !p.Eof(); p.MoveNext())
        pagos.insert(p.Texto(QStringLiteral("fecha")).left(10) + QLatin1Char('|') + p.Texto(QStringLiteral("idfactura")),
                     {p.Field(QStringLiteral("hora")),
                      p.Entero(QStringLiteral("medios")) > 1 ? QStringLiteral("Mixto") : p.Texto(QStringLiteral("medio"))});
    // Positions from here on: 0 table, 1 invoice, 2 total, 3 base, 4 tax, 5 hour, 6 date, 7
    // customer, 8 Especie.
    QVector<QVariantList> filas = rs.Filas();
    for (QVariantList& f : filas) {
        const auto it = pagos.constFind(f.at(6).toString().left(10) + QLatin1Char('|') + f.at(1).toString());
        // An invoice with no payment row, and every courtesy invoice, keeps the hour of its order
        // and its own Especie.
        if (it == pagos.constEnd() || f.at(8).toString() == QLatin1String("Cortesia"))
            continue;
        f[5] = it->first;
        // An empty means name keeps the stored Especie.
        if (!it->second.isEmpty())
            f[8] = it->second;
    }
    QStringList terceros;
    for (const QVariantList& f : filas)
        terceros << f.at(7).toString();
    const QHash<QString, QVariantList> clientes = dcg::ClientesPorTercero(terceros);
    // Four empty values fill the customer columns of a row with no customer found.
    static const QVariantList sinCliente(4);
    for (QVariantList& f : filas) {
        const QVariantList& c = clientes.value(f.at(7).toString(), sinCliente);
        const QVariant especie = f.at(8);
        // Each row is rebuilt into the twelve output columns. Especie is read before the row is
        // overwritten because it moves from position 8 to 11.
        f = QVariantList{f.at(0), dcg::ValorFactura(f.at(1)), f.at(2), f.at(3), f.at(4), f.at(5), f.at(6), c.at(0), c.at(1), c.at(2),
                         c.at(3), especie};
    }
    // The sort is stable and goes by invoice number as a number, then table without case, then
    // date text, then Especie without case. So "9" comes before "10", and a non-numeric number
    // sorts as 0.
    std::stable_sort(filas.begin(), filas.end(), [](const QVariantList& a, const QVariantList& b) {
        const double x = dcg::NumeroFactura(a.at(1)), y = dcg::NumeroFactura(b.at(1));
        if (x != y)
            return x < y;
        const int m = a.at(0).toString().compare(b.at(0).toString(), Qt::CaseInsensitive);
        if (m != 0)
            return m < 0;
        if (a.at(6).toString() != b.at(6).toString())
            return a.at(6).toString() < b.at(6).toString();
        return a.at(11).toString().compare(b.at(11).toString(), Qt::CaseInsensitive) < 0;
    });
    return RecordsetMemoria({QStringLiteral("Mesa"), QStringLiteral("id"), QStringLiteral("Total"), QStringLiteral("SubTotal"),
                             QStringLiteral("Impuesto"), QStringLiteral("Hrs"), QStringLiteral("FECHA"), QStringLiteral("Nombre"),
                             QStringLiteral("Documento"), QStringLiteral("Direccion"), QStringLiteral("Telefono"), QStringLiteral("Especie")},
                            filas);
}

Recordset Dao_ConGen::VentasMeseroMes(int mes, int anio)
{
    try {
        // A month outside 1..12 makes primero invalid, which gives an empty set with only the two
        // captions.
        const QDate primero(anio, mes, 1);
        if (!primero.isValid())
            return RecordsetMemoria({QStringLiteral("MESERO"), QStringLiteral("TOTAL")}, {});
        // Because a NULL mesero makes the NOT condition null, rows with an empty or NULL mesero
        // are dropped. Values are summed by CentavosDiario::SumaPesos, and the lambda formats each
        // cell as "$###,###,###".
        return CruzadaConTotal(QStringLiteral(
            "SELECT mesero AS MESERO, SUBSTR(fecha, 9, 2) AS PIVOTE, %1 AS VALOR FROM CONGEN "
            "WHERE concepto = 'Ventas' AND fecha >= ? AND fecha < ? AND NOT mesero = '' "
            "GROUP BY mesero, SUBSTR(fecha, 9, 2) ORDER BY mesero").arg(CentavosDiario::SumaPesos(QStringLiteral("Valor"))),
                               {primero, primero.addMonths(1)}, {QStringLiteral("MESERO")}, QStringLiteral("TOTAL"), ValoresCruzada::Dinero, {},
                               [](double x) { return QVariant(FormatoValor(x, QStringLiteral("$###,###,###"))); });
    } catch (const ErrorBD& e) {
        // The error is shown in a box and an empty Recordset is returned, so the exception does
        // not rise to the caller.
        dcg::AvisarError(e, QStringLiteral("Error ConGen ventas mesero mes"));
        return Recordset();
    }
}

Recordset Dao_ConGen::ventasProductoMesero(const QDate& desde, const QDate& hasta, const QString& negocio)
{
    // Both dates are inclusive, and hasta is used as given, with no Fin fallback.
    Parametros p{desde, hasta};
    QString sql = QStringLiteral("SELECT C.NombreProducto AS NOMBREPRODUCTO, C.mesero AS PIVOTE, -SUM(C.cantidad) AS VALOR FROM CONGEN C ");
    // PRODUCTOS is joined only for a business line, so without one, products missing from the
    // catalogue still count.
    if (!negocio.isEmpty())
        sql += QStringLiteral("INNER JOIN PRODUCTOS P ON P.NombreProducto = C.NombreProducto ");
    sql += QStringLiteral("WHERE C.concepto = 'Ventas' AND C.fecha >= ? AND C.fecha <= ? ");
    if (!negocio.isEmpty()) {
        sql += QStringLiteral("AND P.Negocio = ? ");
        p << negocio;
    }
    sql += QStringLiteral("GROUP BY C.NombreProducto, C.mesero ORDER BY C.NombreProducto");
    return CruzadaConTotal(sql, p, {QStringLiteral("NOMBREPRODUCTO")}, QStringLiteral("TOTAL"), ValoresCruzada::Cifras);
}

Recordset Dao_ConGen::ListaFacturasCredito(const QDate& desde, const QDate& hasta)
{
    // Only credit rows with a non-empty IdFactura are listed, each joined to the customer through
    // IdEmpleado.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT C.IdFactura AS IDFACTURA, T.idTercero AS IDTERCERO, T.Nombre AS NOMBRE, T.empleado AS EMPLEADO "
        "FROM CXPG C INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado "
        "WHERE LENGTH(C.IdFactura) > 0 AND C.Fecha >= ? AND C.Fecha <= ?"),
                            {desde, dcg::Fin(desde, hasta)});
}

Dinero Dao_ConGen::getDescuentoFactura(int idFactura, const QString& /*mesa*/, const QDate& fecha)
{
    try {
        // The invoice is compared as text because idfactura is stored as text. The mesa argument
        // takes no part.
        Parametros p{QString::number(idFactura)};
        QString sql = QStringLiteral("SELECT SUM(Valor) AS precio FROM CONGEN WHERE NombreProducto = 'Descuentos en Ventas' AND idfactura = ?");
        if (fecha.isValid()) {
            sql += QStringLiteral(" AND fecha = ?");
            p << fecha;
        }
        Recordset rs = ConnAdmin->Query(sql, p);
        // The discount comes back positive, as the absolute value of the sum, and a NULL sum gives
        // a zero Dinero.
        return rs.Eof() || rs.Field(QStringLiteral("precio")).isNull() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("precio"))).Abs();
    } catch (const ErrorBD& e) {
        dcg::AvisarError(e, QStringLiteral("Error DescuentoFactura Compras y Gastos"));
        return {};
    }
}

QVector<RegistroComanda> Dao_ConGen::getVentasProductosFechas(const QDate& desde, const QDate& hasta)
{
    // Products only, as the close prints them: the discount is no line of sale, and with it the
    // lines would not add up to the gross sales printed under them.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto AS nombre, SUM(ABS(Cantidad)) AS numero, %1 AS precio, CATEGORIA AS Categoria FROM RVENT "
        "WHERE Concepto = 'Ventas' "
        "AND Fecha >= ? AND Fecha <= ? GROUP BY NombreProducto, CATEGORIA ORDER BY CATEGORIA, NombreProducto")
                                        .arg(CentavosDiario::SumaPesos(QStringLiteral("ABS(Valor)"))),
                                    {desde, hasta});
    // The vector starts with one default record, so the products begin at index 1.
    QVector<RegistroComanda> r(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroComanda c;
        c.NombreProducto = rs.Texto(QStringLiteral("nombre"));
        c.Cantidad = rs.Doble(QStringLiteral("numero"));
        c.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
        c.Categoria = rs.Texto(QStringLiteral("Categoria"));
        r << c;
    }
    return r;
}

QVector<RegistroComanda> Dao_ConGen::getLineasFacturaHistorico(int idFactura, const QString& mesa, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcg::Condiciones(mesa, fecha, p);
    // Condiciones adds its marks after the invoice mark, following the order in the text.
    // IDCOMANDA order decides which spelling of a name is kept.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT NombreProducto, cantidad, Valor, ImpVr, detalle1 FROM CONGEN WHERE idfactura = ? AND concepto = 'Ventas'")
                                        + condiciones + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    return dcg::LineasFactura(rs);
}

QVector<RegistroComanda> dao_congen::LineasFactura(Recordset& rs)
{
    // Grouped by name as the database groups texts; the discount is a text that counts when it
    // holds a number, added up as money.
    QVector<RegistroComanda> lineas;
    QVector<Dinero> descuentos;
    QHash<QString, int> posicion;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString nombre = rs.Texto(QStringLiteral("NombreProducto"));
        // Names are matched case-folded, and the first spelling seen names the line.
        auto it = posicion.constFind(nombre.toCaseFolded());
        int i = it == posicion.constEnd() ? -1 : *it;
        if (i < 0) {
            i = int(lineas.size());
            posicion.insert(nombre.toCaseFolded(), i);
            RegistroComanda l;
            l.NombreProducto = nombre;
            lineas << l;
            descuentos << Dinero();
        }
        lineas[i].Cantidad += ValorNumerico(rs.Field(QStringLiteral("cantidad")));
        lineas[i].Valor += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        lineas[i].ImpVr += ValorNumerico(rs.Field(QStringLiteral("ImpVr")));
        const QVariant d = rs.Field(QStringLiteral("detalle1"));
        // A detalle1 that holds no number is ignored.
        if (EsNumerico(d))
            descuentos[i] += Dinero::DeCampo(d);
    }
    for (int i = 0; i < lineas.size(); ++i)
        lineas[i].Descuento = NumerosComanda::Texto(descuentos[i].Valor());
    std::stable_sort(lineas.begin(), lineas.end(), [](const RegistroComanda& a, const RegistroComanda& b) {
        return a.NombreProducto.compare(b.NombreProducto, Qt::CaseInsensitive) < 0;
    });
    // The empty first record keeps the same index-1 convention as getVentasProductosFechas.
    lineas.prepend(RegistroComanda());
    return lineas;
}

QVector<RegistroImpuesto> Dao_ConGen::getImpuestosFacturaHistorico(int idFactura, const QString& mesa)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcg::Condiciones(mesa, {}, p);
    // Only cancelled sale lines with a tax name are read, and there is no date condition.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT Impx, BImp, ImpVr FROM CONGEN WHERE Impx <> '' AND concepto = 'Ventas' AND estado = 'Cancelado' AND idfactura = ?")
                                        + condiciones + QStringLiteral(" ORDER BY IDCOMANDA"), p);
    return dcg::ImpuestosFactura(rs);
}

QVector<RegistroImpuesto> dao_congen::ImpuestosFactura(Recordset& rs)
{
    QVector<RegistroImpuesto> r;
    QVector<double> impuestos;   // the lines' taxes as stored, rounded once per tax
    QHash<QString, int> posicion;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString impuesto = rs.Texto(QStringLiteral("Impx"));
        auto it = posicion.constFind(impuesto.toCaseFolded());
        int i = it == posicion.constEnd() ? -1 : *it;
        if (i < 0) {
            i = int(r.size());
            posicion.insert(impuesto.toCaseFolded(), i);
            RegistroImpuesto x;
            x.Impuesto = impuesto;
            r << x;
            impuestos << 0;
        }
        // Each line's base is whole before it is added.
        r[i].Base += Dinero::DeValor(rs.Doble(QStringLiteral("BImp")), 0, Dinero::Redondeo::MitadPar);
        impuestos[i] += rs.Doble(QStringLiteral("ImpVr"));
    }
    for (int i = 0; i < r.size(); ++i)
        r[i].Valor = Dinero::AlCentavo(impuestos[i]);
    std::stable_sort(r.begin(), r.end(), [](const RegistroImpuesto& a, const RegistroImpuesto& b) {
        return a.Impuesto.compare(b.Impuesto, Qt::CaseInsensitive) < 0;
    });
    // An invoice without taxed lines still gives one empty record.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroPago> Dao_ConGen::getPagosFacturaHistorico(int idFactura, const QString& mesa, const QDate& fecha)
{
    // p starts empty, so PagosFactura::Leer receives only the marks of Condiciones, together with
    // the invoice as text.
    Parametros p;
    const QString condiciones = dcg::Condiciones(mesa, fecha, p);
    return PagosFactura::Leer(QStringLiteral("CONGEN"), QString::number(idFactura), condiciones, p);
}

