/*
 * Reads and removes the settlement rows that a sales invoice carries in COMANCYG under the names
 * "Descuentos en Ventas" and "Retencion Fuente". Both readers share one summing query, and the
 * public getters catch ErrorBD, show a message and return an empty Dinero. Both removals go
 * through Eliminar, which works in one EnTransaccion: it removes each matching row through
 * LibroComanCyG and queues it as 'E' for sync.
 */
#include "orders/DAO_SalidasFactura.h"
#include "data/Encolar.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "parties/LibroComanCyG.h"

namespace dao_salidas_factura {

// The settlement rows of that name of a sales invoice (a discount comes shared among the means
// that paid it); a purchase line of the same name and number is no settlement row.
const QString FilaLiquidacion = QStringLiteral(
    "SELECT SUM(ABS(Valor)) AS precio FROM COMANCYG WHERE NombreProducto = ? AND Concepto = 'Descuentos en Ventas' AND IdFactura = ?");

Dinero fila(const QString& nombre, int idFactura)
{
    // The invoice number is bound as text. A sum with no matching rows comes back null and gives
    // an empty Dinero rather than an error.
    Recordset rs = ConnAdmin->Query(FilaLiquidacion, {nombre, QString::number(idFactura)});
    return rs.Eof() || rs.Field(QStringLiteral("precio")).isNull() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
}

void eliminarFilasFactura(const QString& nombre, int idFactura)
{
    DAO_SalidasFactura::Eliminar(QStringLiteral("NombreProducto = ? AND IdFactura = ?"), {nombre, QString::number(idFactura)});
}

} // namespace dao_salidas_factura

Dinero DAO_SalidasFactura::getDescuentoFactura(int idFactura)
{
    try {
        return dao_salidas_factura::fila(QStringLiteral("Descuentos en Ventas"), idFactura);
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error DescuentoFactura Compras y Gastos"));
        return {};
    }
}

Dinero DAO_SalidasFactura::getRteFteFactura(int idFactura)
{
    try {
        return dao_salidas_factura::fila(QStringLiteral("Retencion Fuente"), idFactura);
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure getRteFteFactura of Módulo de clase DAO_ComanCyG").arg(e.Numero()).arg(e.Descripcion()));
        return {};
    }
}

void DAO_SalidasFactura::EliminarDescuentoFactura(int idFactura)
{
    dao_salidas_factura::eliminarFilasFactura(QStringLiteral("Descuentos en Ventas"), idFactura);
}

void DAO_SalidasFactura::EliminarRetencionFactura(int idFactura)
{
    dao_salidas_factura::eliminarFilasFactura(QStringLiteral("Retencion Fuente"), idFactura);
}

// The filter text is appended to the SQL as given, and p supplies its bound values. Rows are
// handled in IDCOMANDA order, and each read row is queued as 'E' after LibroComanCyG removes it.
// The result adds up the counts LibroComanCyG returns, and is 0 when nothing matches.
int DAO_SalidasFactura::Eliminar(const QString& filtro, const Parametros& p)
{
    return EnTransaccion(*ConnAdmin, [&] {
        int n = 0;
        for (Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE ") + filtro + QStringLiteral(" ORDER BY IDCOMANDA"), p);
             !rs.Eof(); rs.MoveNext()) {
            n += LibroComanCyG::Eliminar(rs.Entero(QStringLiteral("IDCOMANDA")));
            Encolar(rs, CodigoTabla::ComanCyG, QStringLiteral("E"));
        }
        return n;
    });
}
