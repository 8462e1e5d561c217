#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The invoice history is searched by number: a year of closed days must answer at once.
static const RegistroEsquema registroEsquemaHistoricoFacturas(QStringLiteral("historico_facturas"), 115, {
    [](clsConnAdmin& c) { Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_IDFACTURA ON CONGEN (idfactura)")); },
});
