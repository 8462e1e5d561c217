/*
 * Two totals read straight from ConnAdmin for the shell's summary.
 */
#include "shell/EntornoShell.h"
#include "data/clsConnAdmin.h"

double EntornoShell::VentasDelDia()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT SUM(ABS(Valor)) AS Total FROM COMANDAS WHERE Concepto = ?"),
                                    {QStringLiteral("Ventas")});
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("Total"));
}

int EntornoShell::ProductosRegistrados()
{
    // A database without the PRODUCTOS table counts 0 rather than failing.
    if (!ConnAdmin->TableExists(QStringLiteral("PRODUCTOS")))
        return 0;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS N FROM PRODUCTOS WHERE NombreProducto <> ?"), {QStringLiteral("*")});
    return int(rs.Entero(QStringLiteral("N")));
}
