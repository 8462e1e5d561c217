/*
 * Loads the pending credit-sale receivables of a date range, supplies the grid's column widths,
 * finds the bill behind a chosen entry and turns it into three-column rows, and settles an entry
 * in full. OrigenFactura picks the store FacturaDe reads: the correction log for a courtesy, the
 * open day when the entry was registered on the working date, otherwise history. FilasFactura
 * takes the RegistroFactura that FacturaDe returns. Pagar works on its own, closing the entry by
 * id after a confirmation. The functions keep no state, and the caller passes the working date in.
 */
#include "payment/CreditosVentas.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "parties/DAO_CxPg.h"
#include "parties/LibroCuentas.h"

#include <cmath>

namespace creditos_ventas {

QString valor(double v)
{
    // Amounts go through Dinero, so each figure shows at the currency's rounding and format.
    return Dinero::DeValor(v).Texto();
}

} // namespace creditos_ventas

Recordset CreditosVentas::CargarCreditos(const QDate& desde, const QDate& hasta)
{
    // Both dates reach the reader as yyyy-MM-dd text.
    return DAO_CxPg().getCreditos(desde.toString(Qt::ISODate), hasta.toString(Qt::ISODate));
}

QVector<std::pair<QString, int>> CreditosVentas::Anchos()
{
    // A width of 0 keeps the ID column in the grid but hidden, so the row still carries the id
    // that Pagar closes by.
    return {{QStringLiteral("ID"), 0},
            {QStringLiteral("NOMBRE"), 3000},
            {QStringLiteral("DEUDA"), 800},
            {QStringLiteral("FACTURA N°"), 1000},
            {QStringLiteral("CONCEPTO"), 2000}};
}

CreditosVentas::Origen CreditosVentas::OrigenFactura(const Credito& c, const QDate& fechaTrabajo)
{
    // The courtesy test comes before the date test, so a courtesy registered on the working date
    // is still read from the correction log.
    if (Like(c.concepto, QStringLiteral("*Cortesia*")))
        return Origen::Cortesia;
    const auto f = FechaDeValor(c.fecha);
    // A date that does not parse counts as Historia, not Dia.
    return f && *f == fechaTrabajo ? Origen::Dia : Origen::Historia;
}

RegistroFactura CreditosVentas::FacturaDe(const Credito& c, const QDate& fechaTrabajo)
{
    bool ok = false;
    // Trimmed because a courtesy's number is listed with a blank before it. A number that does not
    // parse gives a default RegistroFactura, and no reader is called.
    int numero = c.factura.trimmed().toInt(&ok);
    if (!ok)
        return {};
    // The readers fill the table as an out-parameter; the value is not used here.
    QString mesa;
    switch (OrigenFactura(c, fechaTrabajo)) {
    case Origen::Cortesia:
        return DAO_Correcciones().getCorreccionesFactura(numero, false);
    case Origen::Historia:
        return Dao_ConGen().getResumenFacturaHistorico(numero, mesa, FechaDeValor(c.fecha).value_or(QDate()));
    case Origen::Dia:
        break;
    }
    // Origen::Dia breaks out of the switch and reads the bill from the open day.
    return DAO_Comandas().getResumenFactura(numero, mesa, {});
}

QVector<QStringList> CreditosVentas::FilasFactura(const RegistroFactura& f)
{
    using creditos_ventas::valor;
    QVector<QStringList> r;
    // Element 0 of the lines is a blank placeholder, so a size of 1 or less means the bill has no
    // real line. The empty result tells the caller the entry cannot be paid.
    if (f.Lineas.size() <= 1)
        return r;
    r << QStringList{QStringLiteral("Mesa:"), f.Mesa, QString()};
    r << QStringList{QStringLiteral("Hora:"), f.HoraUltima, QString()};
    r << QStringList{QString(), QString(), QString()};
    r << QStringList{QStringLiteral("Nombre"), QStringLiteral("Cantidad"), QStringLiteral("Valor")};
    // Sold lines are stored with a negative quantity; the bill shows what was served.
    for (int i = 1; i < f.Lineas.size(); ++i)
        r << QStringList{f.Lineas[i].NombreProducto, TextoNumero(std::abs(f.Lineas[i].Cantidad)), valor(f.Lineas[i].Valor.Valor())};
    r << QStringList{QString(), QString(), QString()};
    // The tip gets its own rows only when it is positive. For example, a subtotal of 20000 and a
    // tip of 2000 give Sub Total 20000, Propina 2000 and Total Cuenta 22000. With no tip, a single
    // Total Cuenta row shows the subtotal.
    if (f.Propina > Dinero()) {
        r << QStringList{QStringLiteral("Sub Total"), QString(), valor(f.Subtotal.Valor())};
        r << QStringList{QStringLiteral("Propina"), QString(), valor(f.Propina.Valor())};
        r << QStringList{QStringLiteral("Total Cuenta"), QString(), valor((f.Subtotal + f.Propina).Valor())};
    } else {
        r << QStringList{QStringLiteral("Total Cuenta"), QString(), valor(f.Subtotal.Valor())};
    }
    return r;
}

CreditosVentas::Pago CreditosVentas::Pagar(const Credito& c, const QString& especie)
{
    // Only the exact text "Efectivo" gets the cash wording. The means is passed to the close
    // exactly as given.
    const bool efectivo = especie == QLatin1String("Efectivo");
    if (!MsgPregunta(efectivo ? QStringLiteral("Esta seguro que esea cerrar esta cuenta en efectivo")
                              : QStringLiteral("Esta seguro que esea cerrar esta cuenta en Tarjeta")))
        return Pago::Desistido;
    // Another terminal may have collected it meanwhile: that is said, not a second payment.
    if (c.id <= 0 || !DAO_CxPg().setCerrarRegistro(c.id, especie)) {
        // An id of 0 or below short-circuits before any write and is reported the same way as an
        // entry that is no longer pending.
        MsgInformacion(QStringLiteral("La cuenta de la factura %1 ya no está pendiente").arg(c.factura.trimmed()));
        return Pago::NoPendiente;
    }
    // Success is told only after the close reported that it took effect.
    MsgExito(QStringLiteral("Factura ") + c.factura + QStringLiteral(" correctamente legalizada"));
    return Pago::Pagado;
}
