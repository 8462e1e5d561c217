/*
 * Rebuilds the cash reconciliation of a past date as a list of rows, reading the CONGEN, RVENT,
 * COMANDAS and CXPG tables. Construir emits a caption row, then a cash band and a card band. Each
 * band is built by its own Reporte, which queries the date's CONGEN rows of one payment kind,
 * appends sections of receipts and signed movements, and adds their totals to a running saldo
 * shown in the band's closing row. The debit and credit notes band lists CXPG rows directly, and a
 * closing row ends the list. Amounts are rounded to whole pesos, and a zero amount shows as an
 * empty cell.
 */
#include "cash/CuadreHistorico.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/RegistroControl.h"

#include <functional>
#include <optional>

namespace cuadre_historico {

// Fills the cells of total and balance rows that carry no amount.
const QString Raya = QStringLiteral("========================");

// Zero gives an empty string, not "0", so sections with nothing in a column leave it blank; any
// other value goes through FormatoValor with the thousands pattern.
QString monto(Dinero v)
{
    return v.EsCero() ? QString() : FormatoValor(v.Valor(), QStringLiteral("###,###,###,###"));
}

// A stored amount in whole pesos, half to even.
Dinero entero(const QVariant& v)
{
    // With half to even, 2.5 becomes 2 and 3.5 becomes 4.
    return Dinero::DeValor(ValorNumerico(v), 0, Dinero::Redondeo::MitadPar);
}

// One band of the report for one payment kind; sections append to filas in call order, and saldo
// is the band's running balance, which Construir may seed before calling banda.
class Reporte {
public:
    Reporte(const QDate& fecha, const QString& especie) : m_fecha(fecha), m_especie(especie) {}
    QVector<FilaCuadre> filas;
    Dinero saldo;

    void fila(FilaCuadre::Tipo t, const QString& c, const QString& i = {}, const QString& e = {}, const QString& tot = {})
    {
        filas.push_back({t, c, i, e, tot});
    }
    // The caller's condition must hold exactly one "?", the Especie, because m_especie binds the
    // first placeholder and m_fecha the second. The two-argument arg fills %1 and %2 in one pass,
    // so text inside donde is not substituted again.
    Recordset congen(const QString& donde, const QString& orden)
    {
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM CONGEN WHERE %1 AND Fecha = ? ORDER BY %2").arg(donde, orden),
                                {m_especie, m_fecha});
    }
    // The rows of one kind of outflow paid by the report's means.
    Recordset salidas(const char* concepto, const QString& orden)
    {
        // The Concepto match goes through texto_sin_mayusculas::Igual instead of a plain SQL
        // equality.
        return congen(
            QStringLiteral("Especie = ? AND ") + texto_sin_mayusculas::Igual(QStringLiteral("Concepto"), QString::fromLatin1(concepto)), orden);
    }
    // Receipts: each row an amount under Ingresos; the total row always, into the balance.
    void recibos(const QString& titulo, const QString& totalTitulo, Recordset rs, const std::function<QString(const Recordset&)>& texto,
                 const std::function<Dinero(const Recordset&)>& valor)
    {
        fila(FilaCuadre::Tipo::Seccion, titulo);
        Dinero total;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Dinero v = valor(rs);
            fila(FilaCuadre::Tipo::Detalle, texto(rs), monto(v));
            total += v;
        }
        fila(FilaCuadre::Tipo::Total, totalTitulo, Raya, Raya, monto(total));
        // Every receipt section adds to the balance, even with no rows, where it adds zero.
        saldo += total;
    }
    // Signed rows: income-first puts a positive value under Ingresos, expense-first under
    // Egresos. Without rows the section is its caption alone.
    Dinero firmados(const QString& titulo, Recordset rs, bool ingresoPrimero, const std::function<QString(const Recordset&)>& texto,
                    bool alSaldo, const QString& totalTitulo, bool totalPlano = false)
    {
        fila(FilaCuadre::Tipo::Seccion, titulo);
        // An empty section returns zero with no total row and leaves saldo untouched.
        if (rs.Eof())
            return {};
        Dinero total;
        for (; !rs.Eof(); rs.MoveNext()) {
            const Dinero v = entero(rs.Field(QStringLiteral("Valor")));
            const bool positivo = v > Dinero();
            const Dinero a = v.Abs();
            // Example: with ingresoPrimero true, Valor -500 is not positive, so 500 goes under
            // Egresos and the total falls by 500. With ingresoPrimero false, Valor 300 is
            // positive, so it also goes under Egresos. A zero Valor lands in the column chosen for
            // non-positive values and shows blank either way.
            const Dinero ingreso = (positivo == ingresoPrimero) ? a : Dinero();
            const Dinero egreso = (positivo == ingresoPrimero) ? Dinero() : a;
            fila(FilaCuadre::Tipo::Detalle, texto(rs), monto(ingreso), monto(egreso));
            total += ingreso - egreso;
        }
        // The plain total goes under Egresos as an ungrouped integer, so zero shows as "0".
        // Dividing Centavos by 100 is exact because entero already rounded each value to whole
        // pesos.
        if (totalPlano)
            fila(FilaCuadre::Tipo::Total, totalTitulo, Raya, QString::number(total.Centavos() / 100), Raya);
        else
            fila(FilaCuadre::Tipo::Total, totalTitulo, Raya, Raya, monto(total));
        // Only a section called with alSaldo false is shown without moving the band's balance.
        if (alSaldo)
            saldo += total;
        return total;
    }

    void banda(bool efectivo)
    {
        // Under the "Comun" regime sales are split into a base section and a tax section, both
        // read from the same query.
        const bool comun = ajustes().identidad.RegimenEstablecimiento == QLatin1String("Comun");
        const QString tarjeta = efectivo ? QString() : QStringLiteral("Tarjeta ");
        // Builds a row-to-text reader for the given column, for sections whose detail is a single
        // field.
        const auto texto = [](const char* campo) { return [c = QString::fromLatin1(campo)](const Recordset& r) { return r.Texto(c); }; };
        const auto factura = [](const Recordset& r) { return r.Texto(QStringLiteral("IdFactura")); };
        if (comun) {
            // Only rows whose trimmed ImpX is longer than two characters count as taxed sales.
            const QString ventas = QStringLiteral("Concepto = 'Ventas' AND Especie = ? AND LENGTH(TRIM(ImpX)) > 2");
            recibos(QStringLiteral("Ventas"), QStringLiteral("Valor recibido ventas"), congen(ventas, QStringLiteral("IdFactura, IDCOMANDA")),
                    [&](const Recordset& r) { return QStringLiteral("Ventas Factura Numero ") + factura(r); },
                    [](const Recordset& r) { return entero(r.Field(QStringLiteral("BImp"))); });
            recibos(QStringLiteral("Impuestos"), QStringLiteral("Valor recibido Impuestos"), congen(ventas, QStringLiteral("IdFactura, IDCOMANDA")),
                    [&](const Recordset& r) { return QStringLiteral("Factura Numero ") + factura(r) + QLatin1Char(' ') + r.Texto(QStringLiteral("ImpX")); },
                    [](const Recordset& r) { return entero(r.Field(QStringLiteral("ImpVr"))); });
        } else {
            // Outside the Comun regime, sales come from the rows named "Valor recibido ventas",
            // and the stored Valor is negated before it counts as a receipt.
            recibos(QStringLiteral("Ventas"), QStringLiteral("Valor recibido ventas"),
                    congen(QStringLiteral("NombreProducto = 'Valor recibido ventas' AND Especie = ?"), QStringLiteral("IdFactura, IDCOMANDA")),
                    [&](const Recordset& r) {
                        // In the card band each line also names "Tarjeta " and the row's Detalle.
                        return QStringLiteral("Ventas Factura Numero ") + factura(r) + (efectivo ? QString() : tarjeta + r.Texto(QStringLiteral("Detalle")));
                    },
                    [](const Recordset& r) { return -entero(r.Field(QStringLiteral("Valor"))); });
        }
        recibos(QStringLiteral("Propinas"), QStringLiteral("Valor recibido Propinas"),
                congen(QStringLiteral("NombreProducto = 'Valor recibido Propinas' AND Especie = ?"), QStringLiteral("IdFactura, IDCOMANDA")),
                [&](const Recordset& r) {
                    return QStringLiteral("Propinas Factura Numero ") + factura(r) + (efectivo ? QString() : tarjeta + r.Texto(QStringLiteral("Detalle")));
                },
                [](const Recordset& r) { return -entero(r.Field(QStringLiteral("Valor"))); });
        // Supplier payments are income-first, so a positive stored value is shown as money in.
        firmados(QStringLiteral("Movimiento de Terceros"), salidas("Pago Proveedores", QStringLiteral("IDCOMANDA")),
                 true, [](const Recordset& r) { return r.Texto(QStringLiteral("Mesero")) + QLatin1Char(' ') + r.Texto(QStringLiteral("Detalle")); },
                 true, QStringLiteral("Valor Neto Terceros"));
        // Purchases are expense-first: a positive stored value is money out.
        firmados(QStringLiteral("Compras y Gastos"), salidas("Compras y Gastos", QStringLiteral("CodigoC, NombreProducto, IDCOMANDA")),
                 false,
                 [efectivo](const Recordset& r) {
                     return r.Texto(QStringLiteral("NombreProducto")) + (efectivo ? QString() : QStringLiteral("  ") + r.Texto(QStringLiteral("Especie")));
                 },
                 true, QStringLiteral("Valor Pagado Compras"));
        firmados(QStringLiteral("Traslados Efectivo"), salidas("Traslado Efectivo", QStringLiteral("NombreProducto, IDCOMANDA")),
                 true, texto("NombreProducto"), true, QStringLiteral("Valor Neto Traslado Efectivo"));
        // Discounts are listed with a plain total but kept out of the balance.
        firmados(QStringLiteral("Descuentos en Ventas"), salidas("Descuentos en Ventas", QStringLiteral("NombreProducto, IDCOMANDA")),
                 false,
                 [efectivo](const Recordset& r) {
                     return r.Texto(QStringLiteral("NombreProducto")) + (efectivo ? QStringLiteral(" Factura Nº ") : QStringLiteral("  ")) +
                            r.Texto(QStringLiteral("IdFactura"));
                 },
                 false, QStringLiteral("Valor Descuentos en Ventas"), true);
        // Catch-all for the band's rows under any concept not covered above; "Caja Recibido" rows
        // are left out entirely.
        firmados(QStringLiteral("Otros Conceptos"),
                 congen(QStringLiteral("Especie = ? AND Concepto <> 'Descuentos en Ventas' AND Concepto <> 'Traslado Efectivo' AND "
                                       "Concepto <> 'Compras y Gastos' AND Concepto <> 'Pago Proveedores' AND Concepto <> 'Ventas' AND "
                                       "Concepto <> 'Caja Recibido'"),
                        QStringLiteral("IDCOMANDA")),
                 true, texto("NombreProducto"), true, QStringLiteral("Valor Otros Conceptos"));
    }

private:
    QDate m_fecha;
    QString m_especie;
};

// Returns nullopt when the date has no such RVENT row, so a missing figure stays apart from a zero
// one. With several rows, the lowest Id wins.
std::optional<Dinero> primeraRvent(const QString& nombre, const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor FROM RVENT WHERE NombreProducto = ? AND Fecha = ? ORDER BY Id LIMIT 1"),
                                    {nombre, fecha});
    if (rs.Eof())
        return std::nullopt;
    return entero(rs.Field(QStringLiteral("Valor")));
}

} // namespace cuadre_historico

QString CuadreHistorico::Titulo(const QDate& fecha)
{
    // The three parts are separated by CRLF line breaks.
    return ajustes().identidad.NombreEstablecimiento + QStringLiteral("\r\nCuadre de Caja\r\n") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QVector<FilaCuadre> CuadreHistorico::Construir(const QDate& fecha)
{
    using namespace cuadre_historico;
    using T = FilaCuadre::Tipo;
    QVector<FilaCuadre> filas;
    filas.push_back({T::Titulo, QStringLiteral("Concepto"), QStringLiteral("Ingresos"), QStringLiteral("Egresos"), QStringLiteral("Total")});
    // The stored closing figure goes under Ingresos of the cash band's last row, next to the
    // computed balance under Total, so the two can be compared.
    const std::optional<Dinero> nuevo = primeraRvent(QStringLiteral("Nuevo Saldo"), fecha);

    Reporte efectivo(fecha, QStringLiteral("Efectivo"));
    efectivo.fila(T::Banda, QStringLiteral("Efectivo"));
    // Without a stored opening figure the cash band starts from zero and shows no opening row.
    if (const auto inicial = primeraRvent(QStringLiteral("Saldo Inicial"), fecha)) {
        efectivo.saldo = *inicial;
        efectivo.fila(T::Saldo, QStringLiteral("Saldo Inicial "), {}, {}, monto(efectivo.saldo));
    }
    efectivo.banda(true);
    efectivo.fila(T::Saldo, QStringLiteral("Nuevo Saldo"), nuevo ? monto(*nuevo) : QString(), Raya, monto(efectivo.saldo));
    filas += efectivo.filas;

    Reporte tarjeta(fecha, QStringLiteral("Tarjeta"));
    tarjeta.fila(T::Banda, QStringLiteral("Tarjetas y Bancos"));
    // The card band's opening row reads "0" and appears only when COMANDAS holds a row matching
    // RegistroControl::Condicion(). That query is not limited to the date.
    if (!ConnAdmin->Query(QStringLiteral("SELECT 1 FROM COMANDAS WHERE ") + RegistroControl::Condicion()).Eof())
        tarjeta.fila(T::Saldo, QStringLiteral("Saldo Inicial "), {}, {}, QStringLiteral("0"));
    tarjeta.banda(false);
    // The card band has no stored closing figure, so only the computed balance is shown.
    tarjeta.fila(T::Saldo, QStringLiteral("Nuevo Saldo"), Raya, Raya, monto(tarjeta.saldo));
    filas += tarjeta.filas;

    filas.push_back({T::Banda, QStringLiteral("Notas Debito y Credito"), {}, {}, {}});
    // CXPG notes of the date: a positive value goes under Ingresos, any other value is negated
    // under Egresos. The notes have no total and touch no balance.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, IdProducto, Valor FROM CXPG WHERE Fecha = ? ORDER BY Nombre, IDCOMANDA"), {fecha});
    for (; !rs.Eof(); rs.MoveNext()) {
        const Dinero v = entero(rs.Field(QStringLiteral("Valor")));
        const bool entra = v > Dinero();
        filas.push_back({T::Detalle, rs.Texto(QStringLiteral("Nombre")) + QStringLiteral("  ") + rs.Texto(QStringLiteral("IdProducto")),
                         monto(entra ? v : Dinero()), monto(entra ? Dinero() : -v), {}});
    }
    filas.push_back({T::Cierre, QStringLiteral("Fin del Movimiento ") + fecha.toString(QStringLiteral("dd/MM/yyyy")), {}, {}, {}});
    return filas;
}
