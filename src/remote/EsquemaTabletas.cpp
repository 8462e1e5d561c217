#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The tablet monitor asks after the tablets' rows and the print marks forty times a second: an
// idle poll must find them by index, not by reading the day's lines and the outbox.
static const RegistroEsquema registroEsquemaTabletas(QStringLiteral("tabletas"), 200, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_COMUNICACIONES_TABLA ON COMUNICACIONES (Tabla)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_COMANDAS_IMPRM ON COMANDAS (ImprM)"));
    },
});
