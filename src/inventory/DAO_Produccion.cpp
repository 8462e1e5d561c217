/*
 * Reads the open production runs from PRODUCCION, together with the parent supplies reached
 * through INSUMOS, as a list of codes with their summed quantities for
 * DAO_Produccion::getProduccionAbierta.
 */
#include "inventory/DAO_Produccion.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"

QVector<RegistroProduccion> DAO_Produccion::getProduccionAbierta()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IdProducto AS Codigo, SUM(ABS(Cantidad)) AS numero FROM PRODUCCION "
        "WHERE Concepto = 'Produccion' AND Estado = 'Abierto' GROUP BY IdProducto, Nombre "
        "UNION SELECT I.Padre, SUM(ABS(I.cantidad * P.Cantidad)) FROM PRODUCCION P INNER JOIN INSUMOS I ON I.Codigo = P.IdProducto "
        "WHERE P.Concepto = 'Produccion' AND P.Estado = 'Abierto' GROUP BY I.Padre ORDER BY 1, 2"));
    QVector<RegistroProduccion> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroProduccion p;
        p.Codigo = CodigoCatalogo::Normalizar(rs.Field(0));
        const QVariant n = rs.Field(1);
        // A sum that is not numeric, such as NULL, counts as 0.
        p.Cantidad = EsNumerico(n) ? ValorNumerico(n) : 0;
        r.append(p);
    }
    if (r.isEmpty())
        r.append(RegistroProduccion());
    return r;
}
