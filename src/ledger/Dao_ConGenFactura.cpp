// History ledger: one past invoice read back into the record the open day's summary fills.
#include "data/Runtime.h"
#include "parties/HistorialConGen.h"
#include "data/TablaCruzada.h"
#include "data/VariablesEntorno.h"
#include "orders/ClaseVenta.h"
#include "orders/ReglasFactura.h"
#include "data/Dinero.h"
#include "orders/PagosFactura.h"
#include "ledger/DaoConGenComun.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "shell/Utilidades.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace dcgf = dao_congen;

namespace dao_congen_factura {

// The first row of a lookup of one invoice, or an empty result.
Recordset primera(const QString& sql, Parametros p, const QString& orden = QStringLiteral("IDCOMANDA"))
{
    // The default IDCOMANDA gives the invoice's earliest matching row; "IDCOMANDA DESC" gives its
    // latest.
    return ConnAdmin->Query(sql + QStringLiteral(" ORDER BY ") + orden + QStringLiteral(" LIMIT 1"), p);
}

// Minute of the business day of a stored time; nothing for a text that is no time.
std::optional<double> minutoJornada(const QVariant& hora)
{
    // A null or blank time returns nothing before MinutosJornadaHora is asked, and a text it
    // rejects with invalid_argument returns nothing too, so permanencia skips such rows instead of
    // failing.
    if (hora.isNull() || hora.toString().trimmed().isEmpty())
        return std::nullopt;
    try {
        return MinutosJornadaHora(hora);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The rows of one past invoice, read once for its whole summary: each part takes the rows its
// own statement would select, texts compared as the database compares them (regardless of case)
// and the date as the stored text.
class FilasFactura {
public:
    // The order must match the SELECT list below, since rows are read by position.
    enum Col { Id, Mesa, Fecha, Concepto, Nombre, Cantidad, Valor, ImpVr, Detalle1, Detalle2, Detalle, Impx, BImp, Estado, Hora, Mesero, Tercero };

    // The id is bound as text like the other lookups, and ORDER BY IDCOMANDA makes the first and
    // last rows here the ones the single-row queries pick with LIMIT 1.
    explicit FilasFactura(int idFactura)
        : m_rs(ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA, idmesa, fecha, concepto, NombreProducto, cantidad, Valor, ImpVr, detalle1, "
                                               "detalle2, Detalle, Impx, BImp, estado, hora, mesero, Tercero FROM CONGEN "
                                               "WHERE idfactura = ? ORDER BY IDCOMANDA"),
                                {QString::number(idFactura)}))
    {
    }
    const QVector<QVariantList>& filas() const { return m_rs.Filas(); }

    static bool es(const QVariant& v, QStringView texto)
    {
        // A null field never matches; otherwise the texts must be equal ignoring case.
        return !v.isNull() && QStringView(v.toString()).compare(texto, Qt::CaseInsensitive) == 0;
    }
    // " AND idmesa = ?" and " AND fecha = ?", as Condiciones writes them.
    static bool cumple(const QVariantList& f, const QString& mesa, const QDate& fecha)
    {
        // An empty table or an invalid date drops that test; the date matches only when the stored
        // text equals its yyyy-MM-dd form.
        return (mesa.isEmpty() || es(f.at(Mesa), mesa))
            && (!fecha.isValid() || (!f.at(Fecha).isNull() && f.at(Fecha).toString() == textoFecha(fecha)));
    }
    // The date as stored, written once for all the rows it is compared with.
    static const QString& textoFecha(const QDate& fecha)
    {
        // Caches the last date's text per thread; the isNull test forces the first call to write
        // it even when fecha equals a default QDate. The reference changes on the next call on
        // that thread, so callers compare with it at once.
        thread_local QDate ultima;
        thread_local QString texto;
        if (fecha != ultima || texto.isNull()) {
            texto = fecha.toString(QStringLiteral("yyyy-MM-dd"));
            ultima = fecha;
        }
        return texto;
    }
    // The chosen columns of the rows that pass, as the part's statement returns them.
    Recordset parte(const QStringList& nombres, const QVector<Col>& columnas, const std::function<bool(const QVariantList&)>& pasa) const
    {
        // nombres and columnas must have the same length and order: each kept row is copied column
        // by column into a memory recordset, so helpers that read by field name see the layout the
        // statement would have returned.
        QVector<QVariantList> r;
        for (const QVariantList& f : filas()) {
            if (!pasa(f))
                continue;
            QVariantList x;
            for (Col c : columnas)
                x << f.at(c);
            r << x;
        }
        return RecordsetMemoria(nombres, r);
    }

private:
    Recordset m_rs;
};

// Minutes from the first sale to the last payment of the rows (concepto, hora) of an invoice.
int permanencia(Recordset& rs);
// The summary of the invoice whose rows were read, on that table and date (any when empty).
RegistroFactura resumen(const FilasFactura& todas, int idFactura, QString& mesa, const QDate& fecha);

} // namespace dao_congen_factura

namespace dcgfa = dao_congen_factura;

int Dao_ConGen::getPermanenciaFactura(int idFactura, const QString& mesa, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones(mesa, fecha, p);
    // Condiciones appends the table and date tests, and their values to p after the id.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT concepto, hora FROM CONGEN WHERE idfactura = ? AND (concepto = 'Ventas' OR concepto = 'Caja Recibido')") + condiciones, p);
    return dcgfa::permanencia(rs);
}

int dao_congen_factura::permanencia(Recordset& rs)
{
    // Starting at the largest double and at -1 lets the test after the loop tell whether any sale
    // or any payment with a readable time was seen.
    double primeraVenta = std::numeric_limits<double>::max(), ultimoPago = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto m = dcgfa::minutoJornada(rs.Field(QStringLiteral("hora")));
        if (!m)
            continue;
        // Every row that is not a sale counts as a payment, since the query and resumen's filter
        // keep only the two concepts.
        if (rs.Texto(QStringLiteral("concepto")).compare(QLatin1String("Ventas"), Qt::CaseInsensitive) == 0)
            primeraVenta = std::min(primeraVenta, *m);
        else
            ultimoPago = std::max(ultimoPago, *m);
    }
    if (ultimoPago < 0 || primeraVenta == std::numeric_limits<double>::max())
        return 0;
    // Minutes are floored before subtracting, and a payment earlier on the clock than the sale is
    // taken as the next day: sale at minute 1430 and payment at minute 10 give 10 + 1440 - 1430 =
    // 20.
    double b = std::floor(ultimoPago);
    const double a = std::floor(primeraVenta);
    if (b < a)
        b += 1440;
    return int(b - a);
}

void Dao_ConGen::MarcarFactura(const QString& idFactura)
{
    HistorialConGen::MarcarFacturaParaImprimir(idFactura);
}

int Dao_ConGen::IdCLienteFactura(int idFactura)
{
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT Tercero FROM CONGEN WHERE idfactura = ? AND concepto = 'Ventas'"), {QString::number(idFactura)});
    // The first sale row's Tercero, rounded to a whole number; 0 when the invoice has no sale row.
    return rs.Eof() ? 0 : int(Dinero::RedondearCifra(ValorNumerico(rs.Field(QStringLiteral("Tercero")))));
}

QDate Dao_ConGen::getFechaCuenta(int idFactura)
{
    // Invoice 0 gets the neutral date without a query; a row whose date cannot be read gives it
    // too.
    const QDate neutra(2000, 1, 1);
    if (idFactura == 0)
        return neutra;
    // The latest row by IDCOMANDA decides the date.
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT fecha FROM CONGEN WHERE idfactura = ?"), {QString::number(idFactura)},
                                  QStringLiteral("IDCOMANDA DESC"));
    const auto f = rs.Eof() ? std::nullopt : FechaDeValor(rs.Field(QStringLiteral("fecha")));
    return f ? *f : neutra;
}

int Dao_ConGen::setClienteFactura(int idTercero, int idFactura, const QDate& fecha)
{
    return HistorialConGen::PonerCliente(idTercero, idFactura, fecha);
}

QString Dao_ConGen::getMesaFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT idmesa FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + condiciones, p);
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("idmesa"));
}

QString Dao_ConGen::getMeseroFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT mesero FROM CONGEN WHERE TRIM(mesero) <> '' AND idfactura = ?") + condiciones, p);
    // The first row with a non-blank waiter; "NN" when no row has one.
    return rs.Eof() ? QStringLiteral("NN") : rs.Texto(QStringLiteral("mesero"));
}

int Dao_ConGen::getPersonasFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    double personas = 0;
    // Sums detalle2 over the sale rows, skipping values that are not numeric, then rounds: 2 and 3
    // on two lines give 5.
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Ventas' AND idfactura = ?") + condiciones, p);
    for (const QVariantList& f : rs.Filas())
        if (EsNumerico(f.at(0)))
            personas += ValorNumerico(f.at(0));
    return int(Dinero::RedondearCifra(personas));
}

int Dao_ConGen::getTerceroFacturaHistorico(int idFactura, const QDate& fecha)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    // MAX compares Tercero as text, so "9" wins over "10"; a result that is not numeric gives 0.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT MAX(Tercero) AS Id FROM CONGEN WHERE idfactura = ?") + condiciones, p);
    const QVariant id = rs.Eof() ? QVariant() : rs.Field(QStringLiteral("Id"));
    return EsNumerico(id) ? int(Dinero::RedondearCifra(ValorNumerico(id))) : 0;
}

Dinero Dao_ConGen::getCambioFacturaHistorico(int idFactura)
{
    const Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT detalle2, detalle1 FROM CONGEN WHERE Detalle = 'Efectivo' AND concepto = 'Caja Recibido' "
        "AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = 'Valor recibido propinas') AND idfactura = ? ORDER BY IDCOMANDA"),
                                          {QString::number(idFactura)});
    // The first payment row by IDCOMANDA with a numeric detalle2 decides: its detalle1 is the
    // change, or zero when that is not numeric; rows before it with a non-numeric detalle2 are
    // passed over.
    for (const QVariantList& f : rs.Filas())
        if (EsNumerico(f.at(0)))
            return EsNumerico(f.at(1)) ? Dinero::DeCampo(f.at(1)) : Dinero();
    return {};
}

Dinero Dao_ConGen::getPagoFacturaHistorico(int idFactura, const QString& mesa)
{
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones(mesa, {}, p);
    Dinero mayor;
    bool alguno = false;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT detalle2 FROM CONGEN WHERE concepto = 'Caja Recibido' AND idfactura = ?")
                                              + condiciones, p);
    for (const QVariantList& f : rs.Filas()) {
        const Dinero v = EsNumerico(f.at(0)) ? Dinero::DeCampo(f.at(0)) : Dinero();
        // The first row seeds the maximum rather than the default value, and a non-numeric
        // detalle2 counts as zero; no row gives the default Dinero.
        mayor = alguno ? std::max(mayor, v) : v;
        alguno = true;
    }
    return mayor;
}

QString Dao_ConGen::getHoraFacturaHistorico(int idFactura, const QDate& fecha)
{
    if (idFactura == 0)
        return Ahora();
    Parametros p{QString::number(idFactura)};
    const QString condiciones = dcgf::Condiciones({}, fecha, p);
    // The latest row by IDCOMANDA decides the time.
    Recordset rs = dcgfa::primera(QStringLiteral("SELECT hora FROM CONGEN WHERE idfactura = ?") + condiciones, p, QStringLiteral("IDCOMANDA DESC"));
    return rs.Eof() ? QStringLiteral("00:00:00") : rs.Texto(QStringLiteral("hora"));
}

RegistroFactura Dao_ConGen::getResumenFacturaHistorico(int idFactura, QString& mesa, const QDate& fecha)
{
    // Reads every row of the invoice once, any table and date, and filters them in memory.
    return dcgfa::resumen(dcgfa::FilasFactura(idFactura), idFactura, mesa, fecha);
}

RegistroFactura Dao_ConGen::getResumenFacturaUltimoDia(int idFactura, QString& mesa, QDate& fecha)
{
    // One read serves both the date and the summary.
    const dcgfa::FilasFactura todas(idFactura);
    // The date of its last row, as getFechaCuenta reads it.
    const auto& filas = todas.filas();
    // The last row by IDCOMANDA, the one getFechaCuenta takes; no row or an unreadable date gives
    // 1 January 2000.
    const auto f = filas.isEmpty() ? std::nullopt : FechaDeValor(filas.last().at(dcgfa::FilasFactura::Fecha));
    fecha = f ? *f : QDate(2000, 1, 1);
    return dcgfa::resumen(todas, idFactura, mesa, fecha);
}

RegistroFactura dao_congen_factura::resumen(const FilasFactura& todas, int idFactura, QString& mesa, const QDate& fecha)
{
    using F = dcgfa::FilasFactura;
    const auto& filas = todas.filas();
    RegistroFactura f;
    f.IdFactura = idFactura;
    // The table of the first sale row on the date is written back through the reference, so the
    // caller learns it.
    if (mesa.isEmpty()) {
        for (const QVariantList& r : filas)
            if (F::es(r.at(F::Concepto), u"Ventas") && F::cumple(r, {}, fecha)) {
                mesa = r.at(F::Mesa).isNull() ? QString() : r.at(F::Mesa).toString();
                break;
            }
    }
    f.Mesa = mesa;
    // A copy for the lambdas below, which filter on the table now settled.
    const QString m = mesa;
    {
        Recordset rs = todas.parte({QStringLiteral("NombreProducto"), QStringLiteral("cantidad"), QStringLiteral("Valor"), QStringLiteral("ImpVr"),
                                    QStringLiteral("detalle1")},
                                   {F::Nombre, F::Cantidad, F::Valor, F::ImpVr, F::Detalle1},
                                   [&](const QVariantList& r) { return F::es(r.at(F::Concepto), u"Ventas") && F::cumple(r, m, fecha); });
        f.Lineas = dcgf::LineasFactura(rs);
    }
    {
        // Taxes come from settled sale rows with a non-empty code, on that table and any date.
        Recordset rs = todas.parte({QStringLiteral("Impx"), QStringLiteral("BImp"), QStringLiteral("ImpVr")}, {F::Impx, F::BImp, F::ImpVr},
                                   [&](const QVariantList& r) {
                                       return !r.at(F::Impx).isNull() && !r.at(F::Impx).toString().isEmpty() && F::es(r.at(F::Concepto), u"Ventas")
                                           && F::es(r.at(F::Estado), u"Cancelado") && F::cumple(r, m, {});
                                   });
        f.Impuestos = dcgf::ImpuestosFactura(rs);
    }
    // Each discount row on the date, on any table, adds its absolute value.
    for (const QVariantList& r : filas)
        if (F::es(r.at(F::Nombre), u"Descuentos en Ventas") && F::cumple(r, {}, fecha))
            f.DescuentoGlobal += Dinero::DeCampo(r.at(F::Valor)).Abs();
    for (const RegistroComanda& l : f.Lineas)
        if (EsNumerico(l.Descuento))
            f.DescuentoLineas += Dinero::DeCampo(l.Descuento);
    {
        bool alguno = false;
        // The largest detalle2 of the payment rows on the table, any date, reckoned as
        // getPagoFacturaHistorico does.
        for (const QVariantList& r : filas)
            if (F::es(r.at(F::Concepto), u"Caja Recibido") && F::cumple(r, m, {})) {
                const Dinero v = EsNumerico(r.at(F::Detalle2)) ? Dinero::DeCampo(r.at(F::Detalle2)) : Dinero();
                f.PagoRegistrado = alguno ? std::max(f.PagoRegistrado, v) : v;
                alguno = true;
            }
    }
    // Element 0 is blank, so the sum starts at 1 and needs at least one real line; with none,
    // Subtotal and PorPagar keep their defaults.
    if (f.Lineas.size() > 1) {
        for (int i = 1; i < f.Lineas.size(); ++i)
            f.Subtotal += f.Lineas[i].Valor;
        f.PorPagar = f.Subtotal - f.DescuentoGlobal;
    }
    f.ConPagos = true;
    {
        QVector<QVariantList> pagos;
        // Only payment rows with a non-zero Valor on the table and date; the value is stored
        // positive under VAL in the layout handed to PagosFactura::DeFilas.
        for (const QVariantList& r : filas)
            if (F::es(r.at(F::Concepto), u"Caja Recibido") && !r.at(F::Valor).isNull() && r.at(F::Valor).toDouble() != 0 && F::cumple(r, m, fecha))
                pagos << QVariantList{r.at(F::Nombre), r.at(F::Detalle), Dinero::DeCampo(r.at(F::Valor)).Abs().Campo(), r.at(F::Hora)};
        Recordset rs = RecordsetMemoria({QStringLiteral("NombreProducto"), QStringLiteral("Detalle"), QStringLiteral("VAL"), QStringLiteral("hora")}, pagos);
        f.Pagos = PagosFactura::DeFilas(rs);
    }
    // An empty first label is the blank element given when there are no payments; then credit
    // text, cash, tip, paid and change keep their defaults.
    if (!f.Pagos.value(0).Etiqueta.isEmpty()) {
        for (const RegistroPago& p : f.Pagos)
            if (Like(p.Etiqueta, QStringLiteral("*Credito*"))) {
                // mid(7) drops the first seven characters of the trimmed label, the length of
                // "Credito", so a label that starts with that word keeps the rest, its leading
                // space included.
                f.TextoCredito = p.Etiqueta.trimmed().mid(7);
                break;
            }
        for (const RegistroPago& p : f.Pagos) {
            // A cash label adds to EfectivoRecibido whatever else it matches; each label then goes
            // to Propina when it contains "propina", otherwise to Pagado.
            if (Like(p.Etiqueta, QStringLiteral("*Efectivo*")))
                f.EfectivoRecibido += p.Valor;
            if (Like(p.Etiqueta, QStringLiteral("*propina*")))
                f.Propina += p.Valor;
            else
                f.Pagado += p.Valor;
        }
        // The change of the first matching cash row with a numeric detalle2, on any table and
        // date, as getCambioFacturaHistorico reads it; adding it afterwards makes EfectivoRecibido
        // the cash payments plus the change.
        for (const QVariantList& r : filas)
            if (F::es(r.at(F::Detalle), u"Efectivo") && F::es(r.at(F::Concepto), u"Caja Recibido")
                && (F::es(r.at(F::Nombre), u"Valor recibido ventas") || F::es(r.at(F::Nombre), u"Valor recibido propinas"))
                && EsNumerico(r.at(F::Detalle2))) {
                f.Cambio = EsNumerico(r.at(F::Detalle1)) ? Dinero::DeCampo(r.at(F::Detalle1)) : Dinero();
                break;
            }
        f.EfectivoRecibido += f.Cambio;
    }
    {
        double personas = 0;
        // The same sum as getPersonasFacturaHistorico, limited to the date: 2 and 3 give 5.
        for (const QVariantList& r : filas)
            if (F::es(r.at(F::Concepto), u"Ventas") && F::cumple(r, {}, fecha) && EsNumerico(r.at(F::Detalle2)))
                personas += ValorNumerico(r.at(F::Detalle2));
        f.NumeroPersonas = int(Dinero::RedondearCifra(personas));
    }
    f.NombreMesero = QStringLiteral("NN");
    // The first row on the date with a non-blank waiter, of any concept; "NN" stays when none.
    for (const QVariantList& r : filas)
        if (!r.at(F::Mesero).isNull() && !r.at(F::Mesero).toString().trimmed().isEmpty() && F::cumple(r, {}, fecha)) {
            f.NombreMesero = r.at(F::Mesero).toString();
            break;
        }
    {
        // Sales and payments on the table and date, handed to the same reckoning as
        // getPermanenciaFactura.
        Recordset rs = todas.parte({QStringLiteral("concepto"), QStringLiteral("hora")}, {F::Concepto, F::Hora}, [&](const QVariantList& r) {
            return (F::es(r.at(F::Concepto), u"Ventas") || F::es(r.at(F::Concepto), u"Caja Recibido")) && F::cumple(r, m, fecha);
        });
        f.MinutosMesa = dcgfa::permanencia(rs);
    }
    f.FechaFactura = fecha.isValid() ? FechaSql(fecha) : QString();
    // Invoice 0 takes the current time and skips the walk; otherwise the latest row on the date
    // gives the time, "00:00:00" when none and an empty text when its time is null.
    f.HoraUltima = idFactura == 0 ? Ahora() : QStringLiteral("00:00:00");
    for (auto r = filas.crbegin(); idFactura != 0 && r != filas.crend(); ++r)
        if (F::cumple(*r, {}, fecha)) {
            f.HoraUltima = r->at(F::Hora).isNull() ? QString() : r->at(F::Hora).toString();
            break;
        }
    if (f.Lineas.size() > 1) {
        // The reprint suggests what the bill suggested, by the one rule of the invoice's summary:
        // nothing at the counter, the delivery fee on a delivery, else the service on the value
        // before taxes.
        Dinero antesDeImpuestos = f.PorPagar;
        // Tax values are taken off the amount due: 119000 due with 19000 of tax gives 100000
        // before taxes.
        for (const RegistroImpuesto& i : f.Impuestos)
            antesDeImpuestos -= i.Valor;
        const ClaseVenta clase = ClaseVentaMesa(mesa);
        // The codes passed are 0 at the counter, 2 on a delivery and 1 for any other kind.
        f.PropinaSugerida = ReglasFactura::PropinaSugerida(clase == ClaseVenta::Mostrador ? 0 : clase == ClaseVenta::Domicilio ? 2 : 1, antesDeImpuestos);
    }
    // MAX(Tercero): the greatest text, regardless of case.
    QVariant tercero;
    // Only rows on the date count, compared as text: "9" wins over "10".
    for (const QVariantList& r : filas)
        if (!r.at(F::Tercero).isNull() && F::cumple(r, {}, fecha)
            && (tercero.isNull() || r.at(F::Tercero).toString().compare(tercero.toString(), Qt::CaseInsensitive) > 0))
            tercero = r.at(F::Tercero);
    // 0 is the sale without a customer: no party carries that number.
    const int cliente = EsNumerico(tercero) ? int(Dinero::RedondearCifra(ValorNumerico(tercero))) : 0;
    // Without a numeric, non-zero customer the record keeps its default Cliente and no party is
    // loaded.
    if (cliente != 0)
        f.Cliente = DAO_Terceros().CargarTercero(cliente);
    return f;
}
