/*
 * Reads the open day's order lines and regroups them for the sales dialog. PagosNoEfectivo queries
 * COMANDAS directly for card receipts of sales and tips and folds them into one entry per invoice.
 * MediosDePago splits the DAO's payment rows into runs that share one means. Productos copies the
 * DAO's product lines. Stored amounts are negated on the way out, so the results are positive.
 */
#include "ledger/VentasEnCurso.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"

#include <QHash>

QVector<VentasEnCurso::PagoNoEfectivo> VentasEnCurso::PagosNoEfectivo()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdFactura, NombreProducto, Valor, Hora, Mesero FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND Especie = 'Tarjeta' "
        "AND (NombreProducto = 'Valor recibido ventas' OR NombreProducto = 'Valor recibido propinas') ORDER BY IDCOMANDA"));
    QVector<PagoNoEfectivo> r;
    // posicion maps each invoice to its index in r. Rows of one invoice add into a single entry,
    // and r keeps the order of each invoice's first row in the IDCOMANDA ordering.
    QHash<QString, int> posicion;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString factura = rs.Texto(QStringLiteral("IdFactura"));
        auto it = posicion.constFind(factura);
        if (it == posicion.constEnd()) {
            it = posicion.insert(factura, int(r.size()));
            PagoNoEfectivo p;
            p.Factura = factura;
            r << p;
        }
        PagoNoEfectivo& p = r[*it];
        // Subtracting the stored amount adds it with its sign flipped. For example, a sale row of
        // -30000 and a tip row of -5000 give a Valor of 35000.
        p.Valor -= Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        // Hora and Cajero are overwritten on every row, so the invoice's last row in IDCOMANDA
        // order decides them.
        p.Hora = rs.Texto(QStringLiteral("Hora"));
        p.Cajero = rs.Texto(QStringLiteral("Mesero"));
    }
    QVector<PagoNoEfectivo> conValor;
    // Invoices whose rows cancel out to zero are left out of the result.
    for (const PagoNoEfectivo& p : r)
        if (!p.Valor.EsCero())
            conValor << p;
    return conValor;
}

QVector<VentasEnCurso::GrupoMedio> VentasEnCurso::MediosDePago()
{
    QVector<GrupoMedio> r;
    for (Recordset rs = DAO_Comandas().getListaMediosPagoRs(); !rs.Eof(); rs.MoveNext()) {
        const QString medio = rs.Texto(QStringLiteral("Detalle"));
        // A new group starts only when Detalle differs from the previous row. One group per means
        // therefore depends on the recordset arriving ordered by means; an unordered feed would
        // produce separate groups for the same means.
        if (r.isEmpty() || r.last().Medio != medio) {
            GrupoMedio g;
            g.Medio = medio;
            r << g;
        }
        Pago p;
        p.Factura = rs.Texto(QStringLiteral("IdFactura"));
        // Negated so the payment, and the group Total it adds to, come out positive.
        p.Valor = -Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        p.Hora = rs.Texto(QStringLiteral("Hora"));
        p.Medio = medio;
        p.Cajero = rs.Texto(QStringLiteral("Mesero"));
        r.last().Pagos << p;
        r.last().Total += p.Valor;
    }
    return r;
}

QVector<VentasEnCurso::Producto> VentasEnCurso::Productos()
{
    QVector<Producto> r;
    const QVector<RegistroComanda> v = DAO_Comandas().getVentasProductos();
    // The loop starts at index 1, so the vector's first entry never reaches the result. A vector
    // with zero or one entry gives an empty list.
    for (int i = 1; i < v.size(); ++i)
        r << Producto{v[i].Cantidad, v[i].NombreProducto, v[i].Valor};
    return r;
}
