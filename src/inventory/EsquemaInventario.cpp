#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Tables of the inventory data layer that the catalogue needs from its first day: the supply
// register, the classification tree and the list of prepared items. Supply codes are text of
// digits in the one form the catalogue keeps (see catalogue/CodigoCatalogo.h). The module runs
// before the catalogue, whose rows refer to these codes.
namespace esquema_inventario {

void crearInsumos(clsConnAdmin& c)
{
    // Columns in the order the register gives them: the outbox copies rows in table order.
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE INSUMOS ("
        "Codigo {TEXTO} PRIMARY KEY, "
        "Nombre {TEXTO}, "
        "tipo {TEXTO}, "
        "cantidad {DOBLE} DEFAULT 1, "
        "Categoria {TEXTO}, "
        "medida {TEXTO}, "
        "Inventario {ENTERO} DEFAULT 0, "
        "Stock {DOBLE} DEFAULT 0, "
        "StockMx {DOBLE} DEFAULT 0, "
        "EsProducto {BOOL} DEFAULT 0, "
        "Padre {TEXTO}, "
        "UInvC {DOBLE} DEFAULT 0, "
        "UInvF {FECHA}, "
        "CostoEstimado {DOBLE} DEFAULT 0, "
        "Costo {DOBLE} DEFAULT 0, "
        "TipoCosto {TEXTO}, "
        "Empaque {TEXTO}, "
        "Standar {TEXTO}, "
        "lProduccion {TEXTO}, "
        "CantKal {DOBLE} DEFAULT 0)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_INSUMOS_Padre ON INSUMOS (Padre)"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_INSUMOS_Nombre ON INSUMOS (Nombre)"));
}

void crearPuAb(clsConnAdmin& c)
{
    Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE PuAb (Codigo {TEXTO} PRIMARY KEY, Nombre {TEXTO})"));
    // A first classification tree: one digit per level (the default "Digitos ... Inv" settings),
    // so that every level-2 group has its leaf "group + 11" that new products are numbered under.
    // No code starts with a zero: codes are whole numbers everywhere.
    const char* filas[][2] = {
        {"1", "CATALOGO"},
        {"11", "ALIMENTOS"},         {"111", "ALIMENTOS"},        {"1111", "ALIMENTOS"},
        {"12", "BEBIDAS"},           {"121", "BEBIDAS"},          {"1211", "BEBIDAS"},
        {"13", "PLATOS PREPARADOS"}, {"131", "PLATOS PREPARADOS"}, {"1311", "PLATOS PREPARADOS"},
        {"14", "POSTRES"},           {"141", "POSTRES"},          {"1411", "POSTRES"},
        {"15", "MATERIA PRIMA"},     {"151", "MATERIA PRIMA"},    {"1511", "MATERIA PRIMA"},
        {"16", "ASEO Y DESECHABLES"}, {"161", "ASEO Y DESECHABLES"}, {"1611", "ASEO Y DESECHABLES"},
        {"17", "OTROS"},             {"171", "OTROS"},            {"1711", "OTROS"},
    };
    for (const auto& f : filas)
        c.comando(QStringLiteral("INSERT INTO PuAb (Codigo, Nombre) VALUES (?, ?)"),
                  {QString::fromLatin1(f[0]), QString::fromLatin1(f[1])});
}

// Expense and concept items, with the rows every database holds: the two cash transfers (booked
// to the partners' account) and the placeholder "*". Items are found by name, so a name is one row.
void crearInventar(clsConnAdmin& c)
{
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE INVENTAR ("
        "idrg {ID}, Codigo {LARGO} DEFAULT 0, Nombre {TEXTO} NOT NULL, Porcion {TEXTO}, Tipo {TEXTO}, valor {ENTERO} DEFAULT 0, "
        "Fecha {FECHA}, Cantidad {DOBLE} DEFAULT 0, Numero {ENTERO} DEFAULT 0, entradas {ENTERO} DEFAULT 0, Costo {DOBLE} DEFAULT 0, "
        "saldo {DOBLE} DEFAULT 0, Control {ENTERO} DEFAULT 0, Filtro {ENTERO} DEFAULT 0, CantidadMedida {DOBLE} DEFAULT 1, "
        "Medida {TEXTO}, StockMin {DOBLE} DEFAULT 0, StockMax {DOBLE} DEFAULT 0, Actualiza {TEXTO})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE UNIQUE INDEX UX_INVENTAR_Nombre ON INVENTAR (Nombre)"));
    const struct { const char* nombre; qlonglong cuenta; const char* tipo; } filas[] = {
        {"RECIBIR EFECTIVO", 132505001, "ACTIVOS"},
        {"ENTREGAR EFECTIVO", 132505001, "ACTIVOS"},
        {"*", 0, ""},
    };
    for (const auto& f : filas)
        c.comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Porcion, Tipo, Fecha, Cantidad, Medida, CantidadMedida, Filtro) "
                                 "VALUES (?, ?, 'UNIDAD', ?, '2001-01-01', 0, 'UNIDAD', 1, 0)"),
                  {f.cuenta, QString::fromUtf8(f.nombre), QString::fromUtf8(f.tipo)});
}

// Production runs, open until the final close books them.
void crearProduccion(clsConnAdmin& c)
{
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE PRODUCCION (Id {ID}, IdProducto {TEXTO}, Nombre {TEXTO}, Cantidad {DOBLE}, Ubase {ENTERO} DEFAULT 1, "
        "Costo {DOBLE} DEFAULT 0, Usuario {TEXTO}, Fecha {FECHA}, Hora {HORA}, Lote {TEXTO}, Concepto {TEXTO}, Estado {TEXTO})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PRODUCCION_Estado ON PRODUCCION (Estado, IdProducto)"));
}

// Settings rows that terminals create while they work (a new inventory, the first document
// number) are one row per name: the insert decides between two terminals.
void settingsUnicos(clsConnAdmin& c)
{
    const QString familia = QStringLiteral(
        "(Nombre LIKE 'Inventario%' OR Nombre = 'Numero de Remision' OR Nombre = 'Numero de Recibo Productos y/o Insumos')");
    c.comando(QStringLiteral("DELETE FROM XX0100 WHERE %1 AND Id NOT IN (SELECT MIN(Id) FROM XX0100 WHERE %1 GROUP BY Nombre)")
                  .arg(familia));
    c.comando(QStringLiteral("CREATE UNIQUE INDEX UX_XX0100_Unicos ON XX0100 (Nombre) WHERE ") + familia);
}

const RegistroEsquema registroEsquemaInventario(QStringLiteral("inventario"), 45, {
    [](clsConnAdmin& c) {
        crearInsumos(c);
        crearPuAb(c);
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE PREPARACIONES (CODIGO {TEXTO} PRIMARY KEY)"));
        // Stock balance per stocked supply, as the sale catalogue asks for sold-out items: the
        // balance left by the last close. Supplies kept in no inventory are never sold out.
        Esquema::Vista(c, QStringLiteral("INSUMOSAGOTADOS"),
                       QStringLiteral("SELECT Codigo AS CODIGO, COALESCE(CantKal, 0) AS TOTAL FROM INSUMOS WHERE Inventario <> 0"));
    },
    [](clsConnAdmin& c) {
        crearInventar(c);
        crearProduccion(c);
        settingsUnicos(c);
    },
});

}
