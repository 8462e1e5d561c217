#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The invoice history is searched by number: a year of closed days must answer at once.
static const RegistroEsquema registroEsquemaHistoricoFacturas(QStringLiteral("historico_facturas"), 115, {
    [](clsConnAdmin& c) { Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_IDFACTURA ON CONGEN (idfactura)")); },
    // An invoice is read by number and date: on the number alone the engine prefers the date and
    // kind of row, and walks the whole day. The plain number index is the daily close's own.
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IF EXISTS IX_CONGEN_IDFACTURA"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_FACTURA_FECHA ON CONGEN (idfactura, fecha)"));
    },
    // The server compares the case-blind number by lowering both texts at every step down the
    // tree: each close paid that some twenty times per line it copied. Its hash lowers each
    // number once, and every reader asks for one number.
    [](clsConnAdmin& c) {
        Esquema::CambiarIndiceServidor(c, QStringLiteral("IX_CONGEN_FACTURA_FECHA"),
                                       QStringLiteral("CREATE INDEX IX_CONGEN_FACTURA_HASH ON CONGEN USING HASH (idfactura)"));
    },
});
