/*
 * Turns an invoice's "Caja Recibido" rows into payment records. Leer builds and runs the query,
 * DeFilas walks the recordset into a vector, and DeFila shapes each row into a payment.
 */
#include "orders/PagosFactura.h"
#include "data/Dinero.h"

namespace PagosFactura {

RegistroPago DeFila(const QVariant& nombre, const QVariant& detalle, const QVariant& valor, const QVariant& hora)
{
    const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    // "Valor recibido" is 14 letters: the label keeps the space after it (" ventas Efectivo").
    constexpr int Prefijo = 14;
    RegistroPago pago;
    pago.Concepto = texto(nombre);
    // A name shorter than the prefix leaves only the space and the detail.
    pago.Etiqueta = pago.Concepto.mid(Prefijo) + QLatin1Char(' ') + texto(detalle);
    // The value is made positive whatever the sign of the stored amount.
    pago.Valor = Dinero::DeCampo(valor).Abs();
    pago.Hora = texto(hora);
    return pago;
}

QVector<RegistroPago> DeFilas(Recordset& rs)
{
    QVector<RegistroPago> r;
    for (; !rs.Eof(); rs.MoveNext())
        r << DeFila(rs.Field(QStringLiteral("NombreProducto")), rs.Field(QStringLiteral("Detalle")), rs.Field(QStringLiteral("VAL")),
                    rs.Field(QStringLiteral("Hora")));
    // Callers get at least one element: a default payment when no row matched.
    if (r.isEmpty())
        r.resize(1);
    return r;
}

QVector<RegistroPago> Leer(const QString& tabla, const QVariant& idFactura, const QString& condiciones, const Parametros& p)
{
    // The table name and the extra conditions are pasted into the text; only the invoice id and
    // then the extra parameters are bound, so their order must follow the placeholders.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT NombreProducto, Detalle, ABS(Valor) AS VAL, Hora FROM %1 "
                                                   "WHERE Concepto = 'Caja Recibido' AND Valor <> 0 AND IdFactura = ?")
                                            .arg(tabla)
                                        + condiciones + QStringLiteral(" ORDER BY IDCOMANDA"),
                                    Parametros{idFactura} + p);
    return DeFilas(rs);
}

} // namespace PagosFactura
