/*
 * Reads a delivery customer's purchase history from PreferenciasClientes, summed per product, for
 * the telephone and name given.
 */
#include "parties/DAO_Clientes.h"
#include "data/clsConnAdmin.h"

Recordset DAO_Clientes::getPreferenciasClienteRs(const QString& telefono, const QString& nombre)
{
    // Both keys are trimmed first, so stray spaces around either text still match the stored row.
    return ConnAdmin->Query(QStringLiteral("SELECT SUM(ABS(Cantidad)) AS CANT, Producto, SUM(Valor) AS VAL FROM PreferenciasClientes "
                                           "WHERE telefono = ? AND nombre = ? GROUP BY Producto ORDER BY Producto"),
                            {telefono.trimmed(), nombre.trimmed()});
}
