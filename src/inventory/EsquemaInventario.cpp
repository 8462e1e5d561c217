#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Tables of the inventory data layer that the catalogue needs from its first day: the supply
// register, the classification tree and the list of prepared items. Supply codes are text of
// digits in the one form the catalogue keeps (see catalogue/CodigoCatalogo.h). The module runs
// before the catalogue, whose rows refer to these codes.
namespace {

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
});

}
