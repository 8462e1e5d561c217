/*
 * Reads and writes commission figures. Every figure comes from RendimientoEmpleado joined to PW by
 * the seller's name. The close copies the lines into Comisiones; the reports read the open day's
 * totals per person and a range's history.
 */
#include "staff/DAO_Comisiones.h"
#include "data/ErrorBD.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

void DAO_Comisiones::setComisionesDia()
{
    // Refusing outside a transaction keeps the copy tied to the close's commit or rollback.
    if (!ConnAdmin->EnTransaccion())
        throw ErrorBD(-1, QStringLiteral("Las comisiones del día se guardan solo dentro del cierre"));
    // The inner join leaves out sellers with no PW row. VENTA is cash plus card.
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO Comisiones (IDEMPLEADO, EMPLEADO, NOMBREPRODUCTO, VENTA, DESCUENTOS, COMISION, TURNO, FECHA) "
        "SELECT P.IdTercero, R.MESERO, R.NOMBREPRODUCTO, R.EFECTIVO + R.TARJETA, R.DESCUENTOS, R.COMISION, R.TURNO, ? "
        "FROM RendimientoEmpleado R INNER JOIN PW P ON P.Nombre = R.MESERO"),
                       {FechaTrabajo()});
}

Recordset DAO_Comisiones::getComisionesDiaRs()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT IDTERCERO, SUM(TURNO) AS VALOR, NOMBRE FROM RendimientoEmpleado AS R INNER JOIN PW AS P ON P.NOMBRE = R.MESERO "
        "GROUP BY IDTERCERO, NOMBRE"));
}

Recordset DAO_Comisiones::getComisionesHistoricasRs(const QDate& desde, const QDate& hasta)
{
    // The ledger entries count when the person has commission lines inside the range itself;
    // their concept carries the entry's date as the screens show dates.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT EMPLEADO, NOMBREPRODUCTO AS CONCEPTO, SUM(VENTA) AS VENDIDO, SUM(DESCUENTOS) AS DESCUENTO, COMISION, SUM(TURNO) AS HONORARIOS "
        "FROM Comisiones WHERE FECHA >= ? AND FECHA <= ? GROUP BY EMPLEADO, NOMBREPRODUCTO, COMISION "
        "UNION "
        "SELECT C.Nombre AS EMPLEADO, COALESCE(C.Concepto, '') || ' ' || "
        "substr(C.Fecha, 9, 2) || '/' || substr(C.Fecha, 6, 2) || '/' || substr(C.Fecha, 1, 4) AS CONCEPTO, 0 AS VENDIDO, 0 AS DESCUENTO, "
        "0 AS COMISION, SUM(C.Valor * -1) AS HONORARIOS FROM CXPG AS C "
        "WHERE C.Fecha >= ? AND C.Fecha <= ? AND C.Concepto <> 'COMISION' "
        "AND EXISTS (SELECT 1 FROM Comisiones AS CO WHERE CO.FECHA >= ? AND CO.FECHA <= ? AND CO.IDEMPLEADO = C.IdEmpleado) "
        "GROUP BY C.Nombre, C.Concepto, C.Fecha, C.Valor * -1 "
        "ORDER BY EMPLEADO"),
                            {desde, hasta, desde, hasta, desde, hasta});
}
