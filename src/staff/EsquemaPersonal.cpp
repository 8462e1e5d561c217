#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The staff day book: one row per person and business date, and the date's goal row.
static const RegistroEsquema registroEsquemaPersonal(QStringLiteral("personal"), 190, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Program (Nombre {TEXTO} NOT NULL, Fecha {FECHA} NOT NULL, Funcion {TEXTO}, lugar {TEXTO}, "
            "Entrada {HORA}, Salida {HORA}, Accesos {ENTERO}, Dia {TEXTO}, Confirmacion {TEXTO}, Detalle {TEXTO}, "
            "Comision {DOBLE}, PRIMARY KEY (Nombre, Fecha))"));
    },
    [](clsConnAdmin& c) {
        // Every log-in reads the whole business date first.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PROGRAM_FECHA ON Program (Fecha)"));

        // The commission lines each close copied; they only grow.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Comisiones (IDEMPLEADO {LARGO}, EMPLEADO {TEXTO}, NOMBREPRODUCTO {TEXTO}, VENTA {DOBLE} NOT NULL DEFAULT 0, "
            "DESCUENTOS {DOBLE} NOT NULL DEFAULT 0, COMISION {DOBLE} NOT NULL DEFAULT 0, TURNO {DOBLE} NOT NULL DEFAULT 0, FECHA {FECHA})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMISIONES_FECHA ON Comisiones (FECHA, IDEMPLEADO)"));

        // The open day's settled sale lines of the people of the staff register. What was paid
        // is the line's value, or its stored base plus tax when a discount brought that down by
        // 10 or more (a line without a stored base keeps its value); the cash part is the line's share of its invoice's cash payments. The
        // rate is the person's Base in percent. No IDTERCERO or NOMBRE column: readers join PW
        // and name those without a prefix.
        Esquema::Vista(c, QStringLiteral("RendimientoEmpleado"), QStringLiteral(
            "SELECT L.IDCOMANDA AS IDCOMANDA, L.MESERO AS MESERO, L.NOMBREPRODUCTO AS NOMBREPRODUCTO, L.CNT AS CNT, "
            "L.PAGADO * COALESCE(P.FRACCION, 0) AS EFECTIVO, L.PAGADO - L.PAGADO * COALESCE(P.FRACCION, 0) AS TARJETA, "
            "L.VALOR - L.PAGADO AS DESCUENTOS, L.COMISION AS COMISION, L.PAGADO * L.COMISION AS TURNO "
            "FROM (SELECT C.IDCOMANDA AS IDCOMANDA, C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO, C.Cantidad AS CNT, "
            "C.IdFactura AS FACTURA, COALESCE(C.Valor, 0) AS VALOR, "
            "CASE WHEN C.BImp IS NOT NULL AND COALESCE(C.Valor, 0) - (COALESCE(C.ImpVr, 0) + C.BImp) >= 10 "
            "THEN COALESCE(C.ImpVr, 0) + C.BImp ELSE COALESCE(C.Valor, 0) END AS PAGADO, "
            "(SELECT COALESCE(MAX(W.Base), 0) FROM PW W WHERE W.Nombre = C.Mesero) / 100.0 AS COMISION "
            "FROM COMANDAS C WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado' "
            "AND EXISTS (SELECT 1 FROM PW W WHERE W.Nombre = C.Mesero)) L "
            "LEFT JOIN (SELECT IdFactura AS FACTURA, "
            "SUM(CASE WHEN Especie = 'Efectivo' THEN ABS(Valor) ELSE 0 END) / SUM(ABS(Valor)) AS FRACCION "
            "FROM COMANDAS WHERE Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas' "
            "GROUP BY IdFactura HAVING SUM(ABS(Valor)) > 0) P ON P.FACTURA = L.FACTURA"));
    },
});
