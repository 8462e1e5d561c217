#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Conversion.h"

// The open day's purchases, expenses, cash transfers, supplier payments and sales discounts.
// Columns in the order the outbox copies them.
static const RegistroEsquema registroEsquemaCompras(QStringLiteral("compras"), 150, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE COMANCYG (IDCOMANDA {ID}, IdMesa {TEXTO}, NombreProducto {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, "
            "Fecha {FECHA}, Hora {HORA}, Mesero {TEXTO}, Especie {TEXTO}, Estado {TEXTO}, IdFactura {TEXTO}, Concepto {TEXTO}, "
            "ok {TEXTO}, IdProducto {TEXTO}, Detalle {TEXTO}, Imp {DOBLE} DEFAULT 0, ImpVr {DOBLE} DEFAULT 0, ImpX {TEXTO}, "
            "Codigo {LARGO}, CantidadRegistro {DOBLE}, Medida {TEXTO}, MedidaRegistro {TEXTO}, CodigoC {TEXTO}, CodigoAB {TEXTO}, "
            "Tercero {TEXTO}, usuario {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMANCYG_FACTURA ON COMANCYG (IdFactura, NombreProducto)"));
    },
    [](clsConnAdmin& c) {
        // Purchases of old kept a supply's quantity as typed (two KILO, booked as two grams): it
        // becomes the supply's own unit, in the open day's rows and in history. What was typed
        // stays in CantidadRegistro and MedidaRegistro.
        const QString compras = QStringLiteral("Concepto = 'Compras y Gastos'");
        for (const auto& [codigo, factor] : DAO_Conversion::ConvertirGuardadas(
                 c, {QStringLiteral("COMANCYG"), QStringLiteral("CodigoAB"), QStringLiteral("MedidaRegistro"), QStringLiteral("CantidadRegistro"),
                     QStringLiteral("Cantidad"), compras})) {
            Q_UNUSED(factor);
            c.comando(QStringLiteral("UPDATE COMANCYG SET Medida = (SELECT I.medida FROM INSUMOS I WHERE I.Codigo = COMANCYG.CodigoAB) "
                                     "WHERE CodigoAB = ? AND %1").arg(compras), {codigo});
        }
        DAO_Conversion::ConvertirGuardadas(c, {QStringLiteral("CONGEN"), QStringLiteral("CodigoAB"), QStringLiteral("MedidaRegistro"),
                                               QStringLiteral("CantidadRegistro"), QStringLiteral("cantidad"), compras});
    },
});
