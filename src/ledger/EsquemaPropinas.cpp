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
});
