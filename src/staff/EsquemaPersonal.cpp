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
        // The commission lines each close settles, per person and product.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Comisiones (Id {ID}, IdEmpleado {ENTERO}, Empleado {TEXTO}, NombreProducto {TEXTO}, Venta {DOBLE} DEFAULT 0, "
            "Descuentos {DOBLE} DEFAULT 0, Comision {DOBLE} DEFAULT 0, Turno {DOBLE} DEFAULT 0, Fecha {FECHA})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMISIONES_FECHA ON Comisiones (Fecha, IdEmpleado)"));
        // One row per settled sales line of a person of the staff register: what was paid for it
        // (its base and tax when the line's value passes them by 10 or more), split between cash
        // and card as its invoice's payments were, and the person's commission on it.
        Esquema::Vista(c, QStringLiteral("RendimientoEmpleado"), QStringLiteral(
            "SELECT C.Mesero AS MESERO, C.NombreProducto AS NOMBREPRODUCTO, C.IdFactura AS IDFACTURA, "
            "X.Pagado * CASE WHEN P.Total > 0 THEN P.Efectivo / P.Total ELSE 0 END AS EFECTIVO, "
            "X.Pagado - X.Pagado * CASE WHEN P.Total > 0 THEN P.Efectivo / P.Total ELSE 0 END AS TARJETA, "
            "C.Valor - X.Pagado AS DESCUENTOS, COALESCE(W.Base, 0) / 100.0 AS COMISION, "
            "X.Pagado * COALESCE(W.Base, 0) / 100.0 AS TURNO "
            "FROM COMANDAS C INNER JOIN PW W ON W.Nombre = C.Mesero "
            "INNER JOIN (SELECT IDCOMANDA, CASE WHEN Valor - (COALESCE(ImpVr, 0) + COALESCE(BImp, 0)) >= 10 "
            "THEN COALESCE(ImpVr, 0) + COALESCE(BImp, 0) ELSE Valor END AS Pagado FROM COMANDAS) X ON X.IDCOMANDA = C.IDCOMANDA "
            "LEFT JOIN (SELECT IdFactura, SUM(CASE WHEN Especie = 'Efectivo' THEN ABS(Valor) ELSE 0 END) AS Efectivo, "
            "SUM(ABS(Valor)) AS Total FROM COMANDAS WHERE NombreProducto = 'Valor recibido ventas' GROUP BY IdFactura) P "
            "ON P.IdFactura = C.IdFactura "
            "WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado'"));
    },
});
