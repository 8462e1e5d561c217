#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "ledger/ResumenDiaVentas.h"

// The daily summary ledger. Columns in the order the outbox copies them.
static const RegistroEsquema registroEsquemaVentas(QStringLiteral("ventas"), 160, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVENT (Id {ID}, Concepto {TEXTO}, NombreProducto {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, "
            "Hora {HORA}, Fecha {FECHA}, Item {DOBLE}, Costo {DOBLE} DEFAULT 0, SubTotal {DOBLE}, Codigo {TEXTO}, "
            "Tercero {TEXTO}, Area {TEXTO}, CATEGORIA {TEXTO}, CodigoC {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVENT_FECHA ON RVENT (Fecha, Concepto)"));
    },
    [](clsConnAdmin& c) {
        // The monthly consolidation: one row per concept, name, code and account of a month,
        // dated its last day. TNpMes is the text the month report of the close writes.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVMES (CONCEPTO {TEXTO}, NOMBREPRODUCTO {TEXTO}, CANTIDAD {DOBLE}, VALOR {DOBLE}, FECHA {FECHA}, "
            "CODIGO {TEXTO}, CODIGOC {TEXTO}, TNpMes {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVMES_FECHA ON RVMES (FECHA, CONCEPTO)"));
        // Readers select by concept over a range of dates.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVENT_CONCEPTO ON RVENT (Concepto, Fecha)"));
    },
    [](clsConnAdmin& c) {
        // The sales and purchase rows summed per day x name, code and account, and the days
        // summarised; filled from the rows an existing database already holds.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVDIA (Fecha {FECHA}, Concepto {TEXTO}, NombreProducto {TEXTO}, Codigo {TEXTO}, CodigoC {TEXTO}, "
            "Cantidad {DOBLE}, Unidades {DOBLE}, Valor {DOBLE}, SubTotal {DOBLE}, Costo {DOBLE})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVDIA_CONCEPTO ON RVDIA (Concepto, Fecha)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVDIA_FECHA ON RVDIA (Fecha)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE RVDIAS (Fecha {FECHA} PRIMARY KEY)"));
    },
    [](clsConnAdmin& c) {
        // Every row summed per day x concept and name, for the close summary and the payment
        // means, and the tip split's weights; every day is summarised again, in all of them.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVDIAC (Fecha {FECHA}, Concepto {TEXTO}, NombreProducto {TEXTO}, Cantidad {DOBLE}, Valor {DOBLE}, "
            "SubTotal {DOBLE}, AbsValor {DOBLE}, CantidadC {DOBLE}, ValorC {DOBLE}, SubTotalC {DOBLE}, NC {ENTERO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVDIAC_FECHA ON RVDIAC (Fecha)"));
        // The tip split's weights per day x waiter and business line, in the order the split met them.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RVDIAP (Fecha {FECHA}, Orden {ENTERO}, Mesero {TEXTO}, Negocio {TEXTO}, Peso {DOBLE}, Repartido {DOBLE})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RVDIAP_FECHA ON RVDIAP (Fecha, Orden)"));
        // The sales summaries are filled by the next step, with the column it adds.
        ResumenDiaVentas::LlenarCierre(c);
    },
    [](clsConnAdmin& c) {
        // The values summed without sign, for the statistics by item and day: the month is then
        // read from the day summaries instead of every ledger row.
        Esquema::Ejecutar(c, QStringLiteral("ALTER TABLE RVDIA ADD COLUMN AbsValor {DOBLE}"));
        ResumenDiaVentas::LlenarProductos(c);
    },
});
