#include "cash/Dao_Caja.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"

#include <cmath>

namespace dao_caja {
double suma(const QString& sql)
{
    Recordset rs = ConnAdmin->Query(sql);
    return rs.Eof() ? 0 : RedondearPar(std::abs(rs.Doble(QStringLiteral("total"))), 2);
}
} // namespace dao_caja

double Dao_Caja::getIngresosEfectivo()
{
    return RedondearPar(
        dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANDAS WHERE Especie = 'Efectivo' AND Concepto = 'Caja Recibido'")) +
            dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
                                          "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')")),
        2);
}

double Dao_Caja::getEgresosEfectivo()
{
    return RedondearPar(
        dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
                                      "AND Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas'")) +
            dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor < 0 "
                                          "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')")),
        2);
}

double Dao_Caja::getPagos()
{
    // A sales discount or withholding is money the customer did not pay, not cash paid out.
    return dao_caja::suma(QStringLiteral(
        "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 AND COALESCE(Concepto, '') <> 'Descuentos en Ventas' "
        "AND COALESCE(NombreProducto, '') <> 'Descuentos en Ventas'"));
}

double Dao_Caja::saldoActual()
{
    DAO_Comandas comandas;
    double recibido = 0;
    for (const RegistroComanda& e : comandas.getValoresRecibidos())
        if (e.Detalle == QLatin1String("Efectivo"))
            recibido += e.Valor;
    DAO_ComanCyG salidas;
    return comandas.saldoInicial() - salidas.totalComprasGastos().Efectivo + salidas.totalTraslados({}) + recibido +
           salidas.totalPagoProveedores({}).Efectivo;
}
