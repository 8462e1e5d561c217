#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The tip split reads a month of closed days: the sales of each invoice by waiter and business
// line, and the tips. Both read from these indexes alone, already in the order they are grouped,
// instead of every row of the month's history.
static const RegistroEsquema registroEsquemaPropinas(QStringLiteral("propinas"), 116, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_VENTAS ON CONGEN (fecha, idfactura, mesero, CODIGOC, Valor, concepto) "
                                            "WHERE concepto = 'Ventas'"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONGEN_PROPINAS ON CONGEN (fecha, idfactura, Valor, concepto, NombreProducto) "
                                            "WHERE concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido propinas'"));
    },
    [](clsConnAdmin& c) {
        // The server compares the case-blind type by lowering both texts each time: it groups a
        // month of sales by their exact texts, kept in this index in that order, instead. The
        // columns themselves ride along, so that a year of history is still read from the index
        // alone (the server does not take them from the texts).
        Esquema::CambiarIndiceServidor(c, QStringLiteral("IX_CONGEN_VENTAS"),
                                       QStringLiteral("CREATE INDEX IX_CONGEN_VENTAS_TEXTO ON CONGEN ((CAST(fecha AS TEXT)), (CAST(idfactura AS TEXT)), "
                                                      "(CAST(mesero AS TEXT)), (CAST(CODIGOC AS TEXT))) INCLUDE (fecha, idfactura, mesero, "
                                                      "CODIGOC, Valor) WHERE concepto = 'Ventas'"));
    },
    [](clsConnAdmin& c) {
        // Every sale line the close copies goes into this index: its texts compared byte by byte
        // instead of through the database's collation, whose order is the same for UTF-8.
        Esquema::CambiarIndiceServidor(c, QStringLiteral("IX_CONGEN_VENTAS_TEXTO"),
                                       QStringLiteral("CREATE INDEX IX_CONGEN_VENTAS_TEXTO ON CONGEN (fecha, (CAST(idfactura AS TEXT) COLLATE \"C\"), "
                                                      "(CAST(mesero AS TEXT) COLLATE \"C\"), (CAST(CODIGOC AS TEXT) COLLATE \"C\")) "
                                                      "INCLUDE (idfactura, mesero, CODIGOC, Valor) WHERE concepto = 'Ventas'"));
    },
});
