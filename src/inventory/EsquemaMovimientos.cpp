#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Stock movements: the open day in movinvhoy, closed days and counts in movinv (same columns,
// in the order the outbox copies them).
static const RegistroEsquema registroEsquemaMovimientos(QStringLiteral("movimientos"), 130, {
    [](clsConnAdmin& c) {
        for (const char* tabla : {"movinvhoy", "movinv"}) {
            Esquema::Ejecutar(c, QStringLiteral(
                "CREATE TABLE %1 (ID {ID}, Codigo {TEXTO}, Nombre {TEXTO}, Concepto {TEXTO}, Item {DOBLE} DEFAULT 0, "
                "Hora {HORA}, Fecha {FECHA}, Cantidad {DOBLE}, Detalle {TEXTO}, Usuario {TEXTO}, Unidad {TEXTO}, "
                "IdTercero {TEXTO}, SyA {TEXTO}, NumeroRR {TEXTO}, Control {TEXTO}, COSTO {DOBLE} DEFAULT 0, "
                "Antecedente {TEXTO}, Confirmado {BOOL} DEFAULT 0)").arg(QString::fromLatin1(tabla)));
            Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_%1_CODIGO ON %1 (Codigo, Fecha)").arg(QString::fromLatin1(tabla)));
        }
    },
    [](clsConnAdmin& c) {
        // The history is read by date (a day's movements, a month's differences, the close's costs).
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_movinv_FECHA ON movinv (Fecha, Concepto)"));
    },
    [](clsConnAdmin& c) {
        // Remissions and receipts are few among a year of movements: found by their concept first.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_movinv_CONCEPTO ON movinv (Concepto, Fecha)"));
    },
    [](clsConnAdmin& c) {
        // With the code after the concept, a supply's counts or purchases are one seek. SQLite
        // plans without statistics, and took the concept alone over the code for "a supply's
        // last count", walking every count of the year for each supply of a count sheet.
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IX_movinv_CONCEPTO"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_movinv_CONCEPTO_CODIGO ON movinv (Concepto, Codigo, Fecha)"));
    },
    [](clsConnAdmin& c) {
        // Cantidad is in the supply's own unit; the quantity as typed, in Unidad, stays beside
        // it for the papers. The rows of old are turned by the costs' module, after the rules.
        for (const char* tabla : {"movinvhoy", "movinv"})
            Esquema::Ejecutar(c, QStringLiteral("ALTER TABLE %1 ADD COLUMN CantidadRegistro {DOBLE}").arg(QString::fromLatin1(tabla)));
    },
    [](clsConnAdmin& c) {
        // A supply's movements summed by day or concept (balances at a date, the differences
        // between counts) are read from the index alone: a supply's rows lie one in every few
        // thousand of the table, each a page of its own to fetch. The server compares only the
        // code and date in the key.
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IX_movinv_CODIGO"));
        Esquema::Ejecutar(c, c.motor() == Motor::PostgreSQL
                                 ? QStringLiteral("CREATE INDEX IX_movinv_CODIGO ON movinv (Codigo, Fecha) INCLUDE (Concepto, Cantidad)")
                                 : QStringLiteral("CREATE INDEX IX_movinv_CODIGO ON movinv (Codigo, Fecha, Concepto, Cantidad)"));
    },
});
