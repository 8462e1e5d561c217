#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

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
});
