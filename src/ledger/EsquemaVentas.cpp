#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The daily summary ledger. Columns in the order the outbox copies them.
static const RegistroEsquema registroEsquemaVentas(QStringLiteral("ventas"), 160, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVENT (Id {ID}, Concepto {TEXTO}, NombreProducto {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, "
            "Hora {HORA}, Fecha {FECHA}, Item {DOBLE}, Costo {DOBLE} DEFAULT 0, SubTotal {DOBLE}, Codigo {TEXTO}, "
            "Tercero {TEXTO}, Area {TEXTO}, CATEGORIA {TEXTO}, CodigoC {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVENT_FECHA ON RVENT (Fecha, Concepto)"));
    },
});
