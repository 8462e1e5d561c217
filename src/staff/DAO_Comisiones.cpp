#include "staff/DAO_Comisiones.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <stdexcept>

void DAO_Comisiones::setComisionesDia()
{
    if (!ConnAdmin->EnTransaccion())
        throw std::logic_error("setComisionesDia runs only inside the daily close");
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO Comisiones (IdEmpleado, Empleado, NombreProducto, Venta, Descuentos, Comision, Turno, Fecha) "
        "SELECT P.IdTercero, R.MESERO, R.NOMBREPRODUCTO, R.EFECTIVO + R.TARJETA, R.DESCUENTOS, R.COMISION, R.TURNO, ? "
        "FROM RendimientoEmpleado R INNER JOIN PW P ON P.Nombre = R.MESERO"), {FechaTrabajo});
}

Recordset DAO_Comisiones::getComisionesDiaRs()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT P.IdTercero AS IDTERCERO, SUM(R.TURNO) AS VALOR, P.Nombre AS NOMBRE FROM RendimientoEmpleado R "
        "INNER JOIN PW P ON P.Nombre = R.MESERO GROUP BY P.IdTercero, P.Nombre ORDER BY P.Nombre"));
}

Recordset DAO_Comisiones::listaConfirmados()
{
    return ConnAdmin->Query(QStringLiteral(
        "SELECT W.IdTercero AS idTercero, W.Nombre AS usuario, W.Acceso AS cargo FROM Program P INNER JOIN PW W ON W.Nombre = P.Nombre "
        "WHERE P.Fecha = ? AND P.Confirmacion = 'Si' ORDER BY W.Nombre"), {FechaTrabajo});
}
