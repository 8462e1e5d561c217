#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The ledger of accounts with third parties. Columns in the order the outbox copies them.
static const RegistroEsquema registroEsquemaCxPg(QStringLiteral("cxpg"), 120, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE CXPG (IDCOMANDA {ID}, IdEmpleado {LARGO}, NombreProducto {TEXTO}, Nombre {TEXTO}, Cantidad {ENTERO}, "
            "Valor {DOBLE}, Fecha {FECHA}, Hora {HORA}, Estado {TEXTO}, Concepto {TEXTO}, Ok {ENTERO} DEFAULT 0, "
            "IdProducto {TEXTO}, Supervisor {TEXTO}, IdFactura {TEXTO}, Codigo {DOBLE} DEFAULT 0, Tercero {TEXTO}, "
            "FechaPago {FECHA}, Especie {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CXPG_FACTURA ON CXPG (IdFactura)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CXPG_CUENTA ON CXPG (IdEmpleado, Estado)"));
    },
    // The remote account movements are read from the inbox at every poll of the tablet
    // monitor: finding none among the other rows must cost one index probe.
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_COMUNICACIONES_TABLA ON COMUNICACIONES (Tabla)"));
        // The balances of everybody are read from the index alone.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CXPG_SALDOS ON CXPG (Estado, IdEmpleado, Valor, FechaPago)"));
    },
});
