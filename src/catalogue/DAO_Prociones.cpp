#include "catalogue/DAO_Prociones.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/clsConnAdmin.h"

namespace {

// The purchase-based cost: the value of a purchase over its quantity in the item's measure.
// The expense items (INVENTAR) belong to the inventory screens; without them there is none.
double costoCompras(const QString& nombre)
{
    if (!ConnAdmin->TableExists(QStringLiteral("INVENTAR")) || !ConnAdmin->TableExists(QStringLiteral("CONGEN")))
        return 0;
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT C.Valor * 1.0 / NULLIF(C.cantidad * I.CANTIDADMEDIDA, 0) AS numero FROM CONGEN AS C "
        "INNER JOIN INVENTAR AS I ON C.NombreProducto = I.NOMBRE WHERE C.concepto = 'Compras y Gastos' AND C.NombreProducto = ? "
        "ORDER BY C.IDCOMANDA LIMIT 1"), {nombre});
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("numero"));
}

}

double DAO_Prociones::CostoInsumo(const QString& nombre)
{
    try {
        Recordset rs = ConnAdmin->Query(QStringLiteral(
            "SELECT CostoPorcion * 1.0 / NULLIF(cantidad * pesounidad, 0) AS costo FROM PORCIONES WHERE nombre = ? "
            "ORDER BY fecha DESC, Id DESC LIMIT 1"), {nombre});
        if (rs.Eof())
            return costoCompras(nombre);
        return rs.Doble(QStringLiteral("costo"));
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), QStringLiteral("Error Porciones costo Insumos"));
        return 0;
    }
}
