#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Tables of the product catalogue: products, order notes and recipe lines. Codes are text of
// digits in one form (catalogue/CodigoCatalogo.h). Columns keep the order their owners give,
// since the outbox copies rows in table order.
namespace {

const RegistroEsquema registroEsquemaCatalogo(QStringLiteral("catalogo"), 50, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE PRODUCTOS ("
            "CodigoAB {TEXTO} PRIMARY KEY, "
            "NombreProducto {TEXTO}, "
            "Categoria {TEXTO}, "
            "Negocio {TEXTO}, "
            "PrecioUnidad {DOBLE} DEFAULT 0, "
            "ImpX {ENTERO} DEFAULT 0, "
            "ImpVr {DOBLE} DEFAULT 0, "
            "CodigoBarras {TEXTO}, "
            "Precio1 {DOBLE}, Precio2 {DOBLE}, Precio3 {DOBLE}, Precio4 {DOBLE}, Precio5 {DOBLE}, "
            "Precio6 {DOBLE}, Precio7 {DOBLE}, Precio8 {DOBLE}, Precio9 {DOBLE}, "
            "Imagen {BINARIO}, "
            "Bloquear {BOOL} DEFAULT 0, "
            "Actualiza {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PRODUCTOS_Nombre ON PRODUCTOS (NombreProducto)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PRODUCTOS_Barras ON PRODUCTOS (CodigoBarras)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PRODUCTOS_Categoria ON PRODUCTOS (Categoria)"));

        // Order notes of a category or of one product (by its name); the pair is the key.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE PREFERENCIASX (Categoria {TEXTO} NOT NULL, Preferencia {TEXTO} NOT NULL, "
            "PRIMARY KEY (Categoria, Preferencia))"));

        // Recipe lines. A line has no natural key (one supply may stand in two add-on groups of
        // one product), so it gets a number of its own, last, after the columns replicated.
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RZS ("
            "IdProducto {TEXTO}, "
            "IdInsumo {TEXTO}, "
            "Producto {TEXTO}, "
            "Insumo {TEXTO}, "
            "Cantidad {DOBLE}, "
            "Medida {TEXTO}, "
            "Tipo {TEXTO}, "
            "Actualiza {TEXTO}, "
            "NombreGrupo {TEXTO}, "
            "IdRzs {ID})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RZS_Producto ON RZS (IdProducto, Tipo)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_RZS_Insumo ON RZS (IdInsumo)"));
    },
    [](clsConnAdmin& c) {
        // Portions of a supply, as they were costed on a date (the system only reads them).
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE PORCIONES (Id {ID}, nombre {TEXTO}, fecha {FECHA}, CostoPorcion {DOBLE}, cantidad {DOBLE}, "
            "pesounidad {DOBLE})"));
    },
    [](clsConnAdmin& c) {
        // The list of categories is read from the index alone, without visiting each product.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_PRODUCTOS_CategoriaNombre ON PRODUCTOS (Categoria, NombreProducto)"));
        Esquema::Ejecutar(c, QStringLiteral("DROP INDEX IX_PRODUCTOS_Categoria"));
    },
});

}
