/*
 * Reads the CXPG ledger: balances, statements, debt lists, supplier invoices, prepaid accounts,
 * credits and due dates. Date arguments go through fecha(). A blank text means no date limit, or
 * is refused by some callers; a text that is no date is reported and gives an empty or absent
 * result. Most queries are reshaped into RecordsetMemoria with formatted money and display dates.
 * deudas feeds both ListaDeudas and getCarteraPorEdades. pagoDe serves both payment lookups,
 * taking the caller's filter and parameters.
 */
#include "data/ErrorBD.h"
#include "data/Dinero.h"
#include "data/Busqueda.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"

namespace cxpg_consultas {

// A date argument that may be empty: its stored form, or nullopt (told under the title) when
// the text is no date.
std::optional<QString> fecha(const QString& texto, const QString& titulo)
{
    // Blank or spaces only gives an empty text. CuentaTercero and CuentaCerradaTercero read it as
    // no date limit, while listaTotales, listaFiltro, totalCxPg and getCreditos return nothing for
    // it.
    if (texto.trimmed().isEmpty())
        return QString();
    const QString f = LibroCuentas::FechaIso(texto);
    // FechaIso gives an empty text for input it cannot read as a date.
    if (f.isEmpty()) {
        MsgInformacion(QStringLiteral("La fecha \"%1\" no es válida").arg(texto), titulo);
        return std::nullopt;
    }
    return f;
}

// Turns a stored date into a display value: the parsed date when FechaDeValor recognizes it,
// otherwise a null QVariant, so the cell stays blank.
QVariant fechaDe(const QVariant& v)
{
    const auto f = FechaDeValor(v);
    return f ? QVariant(*f) : QVariant();
}

// One account's pending total and latest due date, joined to its TERCEROS row.
struct Deuda {
    int id;
    QString nombre, documento;
    Dinero total;
    QString fechaPago;   // stored form, "" when none
};

// The balances of ListaDeudas as numbers: accounts that TERCEROS holds, by name.
QVector<Deuda> deudas(bool clientes, bool proveedores, bool empleados)
{
    // Only the first flag that is true applies. Example: clientes and proveedores both true
    // filters on customers only. All three false means no filter.
    const QString filtro = clientes      ? QStringLiteral(" WHERE T.cliente <> 0")
                           : proveedores ? QStringLiteral(" WHERE T.proveedor <> 0")
                           : empleados   ? QStringLiteral(" WHERE T.empleado <> 0")
                                         : QString();
    // Summed by account first, then named: grouping by the names would compare texts row by row.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT C.IdEmpleado, T.Nombre, T.IdDocumento, C.TOTAL, C.FECHAPAGO FROM (SELECT IdEmpleado, SUM(Valor) AS TOTAL, "
        "MAX(FechaPago) AS FECHAPAGO FROM CXPG WHERE Estado = 'Pendiente' GROUP BY IdEmpleado) C "
        "INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado")
                                        + filtro + QStringLiteral(" ORDER BY T.Nombre, C.IdEmpleado"));
    // The inner join drops accounts whose id has no TERCEROS row, so their balances reach neither
    // list.
    QVector<Deuda> r;
    r.reserve(rs.RecordCount());
    for (const QVariantList& f : rs.Filas())
        r.append({f.at(0).toInt(), f.at(1).toString(), f.at(2).toString(), Dinero::DeCampo(f.at(3)), f.at(4).toString()});
    return r;
}

} // namespace cxpg_consultas

Dinero DAO_CxPg::getSaldoTercero(int idTercero)
{
    // Sums every pending entry of the account, whatever its concept or document. A positive result
    // is owed to the business.
    return Dinero::DeCampo(ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente'"),
                                            {idTercero})
                               .Field(QStringLiteral("SALDO")));
}

Recordset DAO_CxPg::CuentaTercero(int idTercero, const QString& fecha)
{
    // A date that does not parse ends here with an empty recordset after the message. A blank one
    // drops the date condition.
    const auto hasta = cxpg_consultas::fecha(fecha, QStringLiteral("Error CxPg Cuenta tercero"));
    if (!hasta)
        return Recordset();
    // Parameters follow the placeholders: the id, then the date only when the date clause is
    // appended.
    Parametros p{idTercero};
    if (!hasta->isEmpty())
        p << *hasta;
    return ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA AS idcomanda, IdEmpleado AS idempleado, Fecha AS fecha, Concepto AS concepto, "
                                           "Valor AS valor, Supervisor, Hora FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente'")
                                + (hasta->isEmpty() ? QString() : QStringLiteral(" AND Fecha <= ?"))
                                + QStringLiteral(" ORDER BY Fecha, IDCOMANDA"),
                            p);
}

Recordset DAO_CxPg::ListaDeudas(bool clientes, bool proveedores, bool empleados, bool)
{
    QVector<QVariantList> filas;
    // What parties owe the business and what it owes them are two totals: netted, a customer's
    // debt would hide as much of a supplier's bill.
    Dinero porCobrar, porPagar;
    bool hayCobrar = false, hayPagar = false;
    const auto deudas = cxpg_consultas::deudas(clientes, proveedores, empleados);
    for (const auto& d : deudas) {
        // Example: balances +100, -40 and 0 give TOTAL POR COBRAR 100 and TOTAL POR PAGAR -40. The
        // zero account is still listed but counts toward neither total.
        if (d.total.EsNegativo()) {
            porPagar += d.total;
            hayPagar = true;
        } else if (!d.total.EsCero()) {
            porCobrar += d.total;
            hayCobrar = true;
        }
        // i is 0 on party rows and 1 on the total rows that follow them.
        filas.append({d.id, d.nombre, d.documento, LibroCuentas::Moneda(d.total), cxpg_consultas::fechaDe(d.fechaPago), 0});
    }
    // A total is no party: its document is left empty.
    if (hayCobrar)
        filas.append({0, QStringLiteral("TOTAL POR COBRAR"), QString(), LibroCuentas::Moneda(porCobrar), QStringLiteral(" "), 1});
    if (hayPagar)
        filas.append({0, QStringLiteral("TOTAL POR PAGAR"), QString(), LibroCuentas::Moneda(porPagar), QStringLiteral(" "), 1});
    // With no party at all, the TOTAL cell is empty; when every balance is zero, it shows zero as
    // money.
    if (!hayCobrar && !hayPagar)
        filas.append({0, QStringLiteral("TOTAL"), QString(), deudas.isEmpty() ? QString() : LibroCuentas::Moneda(Dinero()),
                      QStringLiteral(" "), 1});
    return RecordsetMemoria({QStringLiteral("IDEMPLEADO"), QStringLiteral("NOMBRE"), QStringLiteral("Documento"), QStringLiteral("TOTAL"),
                             QStringLiteral("Fecha Pago"), QStringLiteral("i")},
                            filas);
}

Recordset DAO_CxPg::CuentasProveedores()
{
    // Only pending entries with a document and one of the two purchase concepts count, summed per
    // supplier and sorted by name.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT P.idTercero, P.Nombre, SUM(C.Valor) AS CUENTA FROM CXPG C INNER JOIN TERCEROS P ON P.idTercero = C.IdEmpleado "
        "WHERE C.Estado = 'Pendiente' AND (C.Concepto = 'Compras y Gastos' OR C.Concepto = 'Abono compra ') AND C.IdFactura <> '' "
        "GROUP BY P.idTercero, P.Nombre ORDER BY P.Nombre"));
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs.Filas()) {
        const Dinero v = Dinero::DeCampo(f.at(2));
        // Patron formats the magnitude, and the minus sign is put before "$" here. It is left off
        // when the pattern gives an empty text.
        const QString t = LibroCuentas::Patron(v.Abs().Valor());
        filas.append({f.at(0), f.at(1), (v.EsNegativo() && !t.isEmpty() ? QStringLiteral("-$") : QStringLiteral("$")) + t});
    }
    return RecordsetMemoria({QStringLiteral("IDTERCERO"), QStringLiteral("NOMBRE"), QStringLiteral("CUENTA")}, filas);
}

Recordset DAO_CxPg::FacturasCuentasProveedores(int idTercero)
{
    // Invoices sort by their earliest date, then by their earliest entry key, so invoices of the
    // same day keep their entry order.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdFactura, SUM(Valor) AS CUENTA, MIN(Fecha) AS FECHA FROM CXPG WHERE Estado = 'Pendiente' AND IdEmpleado = ? "
        "GROUP BY IdFactura ORDER BY MIN(Fecha), MIN(IDCOMANDA)"),
                                    {idTercero});
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs.Filas())
        filas.append({f.at(0), LibroCuentas::Moneda(f.at(1).toDouble()), cxpg_consultas::fechaDe(f.at(2))});
    return RecordsetMemoria({QStringLiteral("NUMERO FACTURA"), QStringLiteral("CUENTA"), QStringLiteral("FECHA REGISTRO")}, filas);
}

bool DAO_CxPg::ExisteFacturaProveedor(const QVariant& factura, int idProveedor)
{
    // The invoice text is trimmed. The supplier clause and its parameter are added together only
    // for an id above 0, so placeholders and values stay aligned.
    Parametros p{factura.toString().trimmed()};
    if (idProveedor > 0)
        p << idProveedor;
    // LIMIT 1, because only whether a row exists matters.
    return !ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM CXPG WHERE IdFactura = ? AND Concepto = 'Compras y Gastos' "
                                            "AND Estado = 'Cancelado'")
                                 + (idProveedor > 0 ? QStringLiteral(" AND IdEmpleado = ?") : QString()) + QStringLiteral(" LIMIT 1"),
                             p)
                .Eof();
}

Recordset DAO_CxPg::listaTotales(const QString& nombre, const QString& fecha)
{
    // Unlike CuentaTercero, a blank date returns an empty recordset instead of every date.
    const auto hasta = cxpg_consultas::fecha(fecha, QStringLiteral("Error CxPg lista totales"));
    if (!hasta || hasta->isEmpty())
        return Recordset();
    // Entries are matched by the stored Nombre text, not by account id, and summed per concept.
    return ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS precio, Concepto AS concepto FROM CXPG WHERE Nombre = ? "
                                           "AND Estado = 'Pendiente' AND Fecha <= ? GROUP BY Concepto ORDER BY Concepto"),
                            {nombre, *hasta});
}

Recordset DAO_CxPg::listaFiltro(const QString& nombre, const QString& fecha, const QString& texto)
{
    const auto hasta = cxpg_consultas::fecha(fecha, QStringLiteral("Error CxPg lista filtro"));
    if (!hasta || hasta->isEmpty())
        return Recordset();
    // Busqueda::Condicion adds one placeholder, filled by Busqueda::Contiene(texto) as the third
    // parameter.
    return ConnAdmin->Query(QStringLiteral("SELECT Fecha AS fecha, Cantidad AS cantidad, Concepto AS concepto, Valor AS valor, Ok AS ok "
                                           "FROM CXPG WHERE Nombre = ? AND Estado = 'Pendiente' AND Fecha <= ? AND ")
                                + Busqueda::Condicion({QStringLiteral("Concepto")}) + QStringLiteral(" ORDER BY Fecha, IDCOMANDA"),
                            {nombre, *hasta, Busqueda::Contiene(texto)});
}

Dinero DAO_CxPg::totalCxPg(const QString& fecha)
{
    // Counts entries paid in "Efectivo" on exactly that day, pending or settled. A blank or
    // unreadable date gives an empty Dinero.
    const auto dia = cxpg_consultas::fecha(fecha, QStringLiteral("Error pago proveedores en CxPg"));
    if (!dia || dia->isEmpty())
        return {};
    return Dinero::DeCampo(
        ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS precio FROM CXPG WHERE IdProducto = 'Efectivo' AND Fecha = ?"), {*dia})
            .Field(QStringLiteral("precio")));
}

// ---- prepaid accounts, credits and receivables ---------------------------------------------

Dinero DAO_CxPg::getSaldoPrePago(const QString& tipo, const QString& id)
{
    // A prepaid account is found by the concept "tipo - id" under account 2. Example: tipo "A" and
    // id "77" match "A - 77". Entries of every state count.
    return Dinero::DeCampo(ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE Concepto = ? AND IdEmpleado = ?"),
                                            {tipo + QStringLiteral(" - ") + id, CuentaPrepago})
                               .Field(QStringLiteral("SALDO")));
}

Recordset DAO_CxPg::getCuentaPrePago(const QString& tipo, const QString& id)
{
    // The statement matches on the concept alone, in entry order.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor, IdProducto, IdFactura, Fecha FROM CXPG WHERE Concepto = ? ORDER BY IDCOMANDA"),
                                    {tipo + QStringLiteral(" - ") + id});
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs.Filas()) {
        // IdProducto "ND" marks a consumption, shown with its invoice number; any other value is
        // shown as the kind of a top-up.
        const QString detalle = f.at(1).toString() == QLatin1String("ND") ? QStringLiteral("CONSUMO FACTURA N° ") + f.at(2).toString()
                                                                          : QStringLiteral("ABONO ") + f.at(1).toString();
        // Amounts are shown with the sign reversed: a stored -200 displays as 200.
        filas.append({LibroCuentas::Moneda(-f.at(0).toDouble()), detalle, cxpg_consultas::fechaDe(f.at(3))});
    }
    return RecordsetMemoria({QStringLiteral("VAL"), QStringLiteral("DETALLE"), QStringLiteral("FECHA")}, filas);
}

std::optional<Recordset> DAO_CxPg::CuentaCerradaTercero(int idTercero, const QString& desde, const QString& hasta)
{
    const QString titulo = QStringLiteral("Error CxPg Cuenta tercero");
    const auto inicio = cxpg_consultas::fecha(desde, titulo);
    // The second date is parsed only when the first is valid, so at most one message is shown.
    const auto fin = inicio ? cxpg_consultas::fecha(hasta, titulo) : std::nullopt;
    if (!inicio || !fin)
        return std::nullopt;
    // One date missing: every settled entry.
    const bool periodo = !inicio->isEmpty() && !fin->isEmpty();
    // The two dates are appended only when both are present, matching the two added placeholders.
    Parametros p{idTercero};
    if (periodo)
        p << *inicio << *fin;
    return ConnAdmin->Query(QStringLiteral("SELECT Fecha, Concepto, Valor, IdProducto, FechaPago FROM CXPG "
                                           "WHERE IdEmpleado = ? AND Estado = 'Cancelado'")
                                + (periodo ? QStringLiteral(" AND Fecha >= ? AND Fecha <= ?") : QString())
                                + QStringLiteral(" ORDER BY Fecha, IDCOMANDA"),
                            p);
}

Recordset DAO_CxPg::getCuentaCerradaTerceroRs(int idTercero, const QString& desde, const QString& hasta)
{
    // Same settled entries as CuentaCerradaTercero, with dates made display values and amounts
    // shown as money. A bad date gives an empty recordset.
    const auto rs = CuentaCerradaTercero(idTercero, desde, hasta);
    if (!rs)
        return Recordset();
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs->Filas())
        filas.append({cxpg_consultas::fechaDe(f.at(0)), f.at(1), LibroCuentas::Moneda(f.at(2).toDouble()), f.at(3),
                      cxpg_consultas::fechaDe(f.at(4))});
    return RecordsetMemoria({QStringLiteral("fecha"), QStringLiteral("concepto"), QStringLiteral("VALORES"), QStringLiteral("TIPO"),
                             QStringLiteral("fechapago")},
                            filas);
}

Recordset DAO_CxPg::getCreditos(const QString& desde, const QString& hasta)
{
    const QString titulo = QStringLiteral("Error CxPg Creditos");
    const auto inicio = cxpg_consultas::fecha(desde, titulo);
    const auto fin = inicio ? cxpg_consultas::fecha(hasta, titulo) : std::nullopt;
    // Both dates are required here; a blank one returns an empty recordset without any message.
    if (!inicio || !fin || inicio->isEmpty() || fin->isEmpty())
        return Recordset();
    // Pending consumption and courtesy credits within the range, in entry order.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA, Nombre, Valor, Concepto, Fecha FROM CXPG WHERE (Concepto LIKE 'Consumo Factura%' OR Concepto LIKE "
        "'Cortesia Factura%') AND Estado = 'Pendiente' AND Fecha >= ? AND Fecha <= ? ORDER BY IDCOMANDA"),
                                    {*inicio, *fin});
    QVector<QVariantList> filas;
    for (const QVariantList& f : rs.Filas()) {
        const QString concepto = f.at(3).toString();
        // From the 20th character: the number after "Consumo Factura N° ".
        filas.append({f.at(0), f.at(1), LibroCuentas::Patron(f.at(2).toDouble()), concepto.mid(19), cxpg_consultas::fechaDe(f.at(4)),
                      concepto});
    }
    return RecordsetMemoria({QStringLiteral("ID"), QStringLiteral("NOMBRE"), QStringLiteral("DEUDA"), QStringLiteral("FACTURA N°"),
                             QStringLiteral("FECHA"), QStringLiteral("CONCEPTO")},
                            filas);
}

QString DAO_CxPg::getFechaLimitePago(int idFactura, const QDate& fecha)
{
    // The invoice is matched as decimal text and the day in ISO form. The first matching
    // consumption entry gives the due date.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE 'Consumo Factura N°%' "
                                                   "AND Fecha = ? ORDER BY IDCOMANDA LIMIT 1"),
                                    {QString::number(idFactura), fecha.toString(Qt::ISODate)});
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("FechaPago"));
}

Dinero DAO_CxPg::getValorFactura(const QString& factura, int idTercero)
{
    // Only that party's pending entries of the invoice are summed.
    return Dinero::DeCampo(
        ConnAdmin->Query(QStringLiteral("SELECT SUM(Valor) AS TOTAL FROM CXPG WHERE IdFactura = ? AND IdEmpleado = ? AND Estado = 'Pendiente'"),
                         {factura, idTercero})
            .Field(QStringLiteral("TOTAL")));
}

namespace cxpg_consultas {
RegistroCxPg pagoDe(const QString& filtro, const Parametros& p)
{
    // The caller's filter is spliced in before the settled-state condition, so its placeholders
    // must match p in order. Only the earliest settled entry is read.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdEmpleado, Valor, Fecha, Nombre, Especie, FechaPago FROM CXPG WHERE ") + filtro
                                        + QStringLiteral(" AND Estado = 'Cancelado' ORDER BY IDCOMANDA LIMIT 1"),
                                    p);
    RegistroCxPg r;
    // No settled entry: a default-built record is returned.
    if (rs.Eof())
        return r;
    r.Valor = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
    r.Fecha = rs.Texto(QStringLiteral("Fecha"));
    r.Nombre = rs.Texto(QStringLiteral("Nombre"));
    r.Especie = rs.Texto(QStringLiteral("Especie"));
    r.FechaPago = rs.Texto(QStringLiteral("FechaPago"));
    return r;
}
} // namespace cxpg_consultas

RegistroCxPg DAO_CxPg::getPagosProveedor(int idTercero, const QString& factura)
{
    // Settled purchase entry of that supplier and invoice.
    return cxpg_consultas::pagoDe(QStringLiteral("Concepto = 'Compras y Gastos' AND IdEmpleado = ? AND IdFactura = ?"), {idTercero, factura});
}

RegistroCxPg DAO_CxPg::getPagosCreditoFactura(int idFactura)
{
    // The invoice number is passed as its decimal text to match IdFactura.
    return cxpg_consultas::pagoDe(QStringLiteral("(Concepto LIKE 'Consumo Factura N°%' OR Concepto LIKE 'Cortesia Factura N°%') AND IdFactura = ?"),
                                  {QString::number(idFactura)});
}

QVector<RegistroCxPg> DAO_CxPg::getCarteraPorEdades()
{
    QVector<RegistroCxPg> r;
    // deudas with no role filter, so every account joined to a party is considered.
    for (const auto& d : cxpg_consultas::deudas(false, false, false)) {
        // The rounded balance decides. Example: a balance that rounds to 0 or below is skipped, as
        // is one whose latest due date does not parse.
        const Dinero valor = d.total.Redondeado();
        if (valor <= Dinero() || LibroCuentas::FechaIso(d.fechaPago).isEmpty())
            continue;
        RegistroCxPg c;
        c.IdEmpleado = d.id;
        c.Nombre = d.nombre;
        c.Valor = valor;
        c.Documento = d.documento;
        // The due date is kept in its normalized ISO form.
        c.FechaPago = LibroCuentas::FechaIso(d.fechaPago);
        r.append(c);
    }
    // A single default element signals an empty result; callers recognize it by its empty Nombre.
    if (r.isEmpty())
        r.append(RegistroCxPg());
    return r;
}
