#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The tablet monitor asks after the tablets' rows and the print marks forty times a second: an
// idle poll must find them by index, not by reading the day's lines and the outbox.
static const RegistroEsquema registroEsquemaTabletas(QStringLiteral("tabletas"), 200, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_COMUNICACIONES_TABLA ON COMUNICACIONES (Tabla)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_COMANDAS_IMPRM ON COMANDAS (ImprM)"));
    },
    [](clsConnAdmin& c) {
        // Only two kinds of row are ever looked for by kind, and they are few: an index of every
        // kind was kept up for each of the thousands of rows the close queues for the server.
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IF EXISTS IX_COMUNICACIONES_TABLA"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMUNICACIONES_TABLETAS ON COMUNICACIONES (ID) WHERE Tabla = 23"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_COMUNICACIONES_CUENTAS ON COMUNICACIONES (ID) WHERE Tabla = 101"));
    },
});
