// The reads of the concept catalogue INVENTAR that the purchase and expense windows use.
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

// The rows take the column shape of the supply lists: code 0, measure "Unidad" and kind 2 mark
// them as expense items.
Recordset DAO_Inventar::getNombresGastos()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT 0 AS CODIGOAB, Nombre, Codigo AS CODIGOC, 'Unidad' AS Medida, 2 AS Tipo FROM INVENTAR "
        "WHERE Nombre NOT IN ('RECIBIR EFECTIVO', 'ENTREGAR EFECTIVO', '*') ORDER BY Nombre"));
}

Recordset DAO_Inventar::getHistoricoGastos(const QString& nombre)
{
    // Lines of the open day (COMANCYG) come without a date limit; ledger lines (RVENT) only from
    // 90 days before the working date. UNION also merges identical lines.
    return ConnAdmin->Query(QStringLiteral(
                                "SELECT NombreProducto AS NOMBREPRODUCTO, Cantidad AS CANTIDAD, Valor AS VALORES, Fecha AS FECHA FROM COMANCYG "
                                "WHERE NombreProducto = ? UNION "
                                "SELECT NombreProducto, Cantidad, Valor, Fecha FROM RVENT WHERE NombreProducto = ? AND Fecha >= ? "
                                "ORDER BY FECHA DESC"),
                            {nombre, nombre, FechaTrabajo.addDays(-90)});
}

QString DAO_Inventar::getNombresCyGSQL()
{
    // The caller binds @Item with a LIKE pattern: raw materials, only those with codes longer than
    // 4 characters, match on "code name", items on name alone.
    return QStringLiteral(
        "SELECT CODIGO, NOMBRE, CODIGOC, MEDIDA FROM ("
        "SELECT Codigo AS CODIGO, Nombre AS NOMBRE, '143010001' AS CODIGOC, medida AS MEDIDA FROM INSUMOS "
        "WHERE Categoria = 'Materia Prima' AND LENGTH(Codigo) > 4 AND Codigo || ' ' || COALESCE(Nombre, '') LIKE @Item "
        "UNION ALL "
        "SELECT '0', Nombre, CAST(Codigo AS VARCHAR(20)), 'Unidad' FROM INVENTAR "
        "WHERE Nombre NOT IN ('RECIBIR EFECTIVO', 'ENTREGAR EFECTIVO', '*') AND Nombre LIKE @Item"
        ") AS items ORDER BY NOMBRE");
}
