#include "cash/Dao_Caja.h"
#include "data/Runtime.h"
#include "data/TextoSinMayusculas.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "purchases/DAO_ComanCyG.h"

namespace dao_caja {
Dinero suma(const QString& sql)
{
    Recordset rs = ConnAdmin->Query(sql);
    return rs.Eof() ? Dinero() : Dinero::DeCampo(rs.Field(QStringLiteral("total"))).Abs();
}
} // namespace dao_caja

Dinero Dao_Caja::getIngresosEfectivo()
{
    // The open day's payments are thousands of rows: each text lowered once on the server.
    using texto_sin_mayusculas::Igual;
    return dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANDAS WHERE %1 AND %2")
                              .arg(Igual(QStringLiteral("Especie"), QStringLiteral("Efectivo")),
                                   Igual(QStringLiteral("Concepto"), QStringLiteral("Caja Recibido")))) +
           dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor > 0 "
                                         "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
}

Dinero Dao_Caja::getEgresosEfectivo()
{
    // A cash purchase pays its lines less what it withholds: the withholding stays in the till
    // until it is paid to the tax office.
    return dao_caja::suma(QStringLiteral("SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' "
                                         "AND Concepto = 'Compras y Gastos' AND NombreProducto <> 'Descuentos en Ventas'")) +
           dao_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND Valor < 0 "
                                         "AND (Concepto = 'Pago Proveedores' OR Concepto = 'Traslado Efectivo')"));
}

Dinero Dao_Caja::getPagos()
{
    // A sales discount is money the customer did not pay, not cash paid out; a purchase's
    // withholding is cash its supplier was not paid.
    return dao_caja::suma(QStringLiteral(
        "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Especie = 'Efectivo' AND (Valor > 0 OR Concepto = 'Compras y Gastos') "
        "AND COALESCE(Concepto, '') <> 'Descuentos en Ventas' AND COALESCE(NombreProducto, '') <> 'Descuentos en Ventas'"));
}

Dinero Dao_Caja::saldoActual()
{
    DAO_Comandas comandas;
    Dinero recibido;
    for (const RegistroComanda& e : comandas.getValoresRecibidos())
        if (e.Detalle == QLatin1String("Efectivo"))
            recibido += e.Valor;
    DAO_ComanCyG salidas;
    return comandas.saldoInicial() - salidas.totalComprasGastos().Efectivo + salidas.totalTraslados({}) +
           recibido + salidas.totalPagoProveedores({}).Efectivo;
}
