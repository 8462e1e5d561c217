/*
 * Exercises product maintenance through DAO_Productos on a fixture database. It covers creating a
 * product under a code prefix or over an existing supply, refusing bad prices and control
 * characters, and undoing a failed creation. It also covers modifying, deleting with or without
 * the linked supply, and building the category, group and business lists. Tests seed rows with the
 * fixture's Producto and Supply helpers, call the DAO, then read PRODUCTOS, INSUMOS, CORRECCIONES
 * (audit rows) and COMUNICACIONES (outbox) through Contar, Valor or a Recordset. In the outbox,
 * Tabla 2 holds product events and Tabla 1 supply events, as the deletion counts below show.
 */
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"

#include <QFile>
#include <cmath>

namespace {

class Mantenimiento : public PruebaCatalogo {};

TEST_P(Mantenimiento, NewProductUnderAPrefixGetsItsOwnSupplyAndAuditRow)
{
    Comun();
    // An existing supply at 11110001 takes the first slot under prefix 1111, so the new product
    // must be given 11110002.
    Supply(QStringLiteral("11110001"), QStringLiteral("YA EXISTE"), 1, 0, 0, QStringLiteral("Unidad"), QString(),
           QStringLiteral("Producto Terminado"));
    RegistroProducto p;
    p.CodigoAB = QStringLiteral("1111");
    // 250 lowercase letters: the product row keeps only the first 200, uppercased, while the audit
    // row below carries all 250.
    p.NombreProducto = QString(250, QLatin1Char('a'));
    // The category is trimmed on creation, and a blank business is replaced by COCINA.
    p.Categoria = QStringLiteral("  PLATOS ");
    p.Negocio = QStringLiteral("   ");
    p.PrecioUnidad = 12000;
    p.Precio = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // NuevoProducto returns the chosen code and also writes it back into p.CodigoAB.
    const QString codigo = DAO_Productos().NuevoProducto(p);
    EXPECT_EQ(codigo, QStringLiteral("11110002"));
    EXPECT_EQ(p.CodigoAB, codigo);

    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM PRODUCTOS WHERE CodigoAB = ?"), {codigo});
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")), QString(200, QLatin1Char('A')));
    EXPECT_EQ(rs.Texto(QStringLiteral("Categoria")), QStringLiteral("PLATOS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Negocio")), QStringLiteral("COCINA"));
    EXPECT_EQ(rs.Entero(QStringLiteral("ImpX")), 1);   // 0 under "Comun" becomes 1
    EXPECT_EQ(rs.Doble(QStringLiteral("Precio9")), 9);
    EXPECT_EQ(rs.Texto(QStringLiteral("Actualiza")), QStringLiteral("X"));

    // Creation also adds a supply with the same code, flagged as a product, measured in units and
    // typed PEPS.
    const RegistroInsumo s = DAO_Inventar().getInsumo(codigo);
    EXPECT_EQ(s.Categoria, QStringLiteral("Producto Terminado"));
    EXPECT_EQ(s.medida, QStringLiteral("Unidad"));
    EXPECT_TRUE(s.EsProducto);
    EXPECT_EQ(s.tipo, QStringLiteral("PEPS"));
    // The product's audit row names it as code, " - " and the full uppercased name, not the name
    // cut to 200.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Nuevo Producto' AND Estado = 'Productos' "
                                    "AND NombreProducto = ?"), {codigo + QStringLiteral(" - ") + QString(250, QLatin1Char('A'))}),
              1);
    // The new supply gets one audit row of its own; the supply seeded by the fixture adds none.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Nuevo Inusmo'")), 1);
    // The product and its supply reach the outbox, the product's row as stored.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = 'A' AND Campo1 = ?"), {codigo}), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 1 AND Funcion = 'A' AND Campo1 = ?"), {codigo}), 1);
}

TEST_P(Mantenimiento, NewProductOverAnExistingSupplyRenamesItInsteadOfAddingOne)
{
    // A supply already sits at the exact code the product will use, with cost 500 and stock 2.
    Supply(QStringLiteral("12110001"), QStringLiteral("gaseosa"), 1, 500, 2, QStringLiteral("Unidad"));
    RegistroProducto p;
    p.CodigoAB = QStringLiteral("12110001");
    p.NombreProducto = QStringLiteral("Gaseosa Cola");
    p.Categoria = QStringLiteral("BEBIDAS");
    p.PrecioUnidad = 3000;
    // Given a full code rather than a prefix, NuevoProducto reuses that supply: it is renamed to
    // the uppercased product name and flagged as a product, its cost and stock stay, and no second
    // supply row appears.
    DAO_Productos().NuevoProducto(p);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 1);
    const RegistroInsumo s = DAO_Inventar().getInsumo(QStringLiteral("12110001"));
    EXPECT_EQ(s.Nombre, QStringLiteral("GASEOSA COLA"));
    EXPECT_TRUE(s.EsProducto);
    EXPECT_EQ(s.Costo, 500);
    EXPECT_EQ(s.Inventario, 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ImpX FROM PRODUCTOS")).toInt(), 0);   // not "Comun": stays 0
}

// Whoever writes a product row, a screen or an import, its prices keep the one rule for money and
// its texts carry no control character; one that does not is refused whole, with the reason.
TEST_P(Mantenimiento, APriceOutsideTheMoneyRuleOrAControlCharacterIsRefusedWhole)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("PIZZA"), 20000);
    // Each case spoils one field of an otherwise valid record, and aviso is the reason expected
    // after the "No se guardó el producto LASAGNA: " prefix. In the barcode case, "77" plus a NUL
    // puts the control character at position 3, counting from 1.
    const struct {
        void (*poner)(RegistroProducto&);
        const char* aviso;
    } casos[] = {
        {[](RegistroProducto& p) { p.PrecioUnidad = 999'999'999'999'999.0; },
         "precio de venta: El valor no puede ser mayor que 1.000.000.000."},
        {[](RegistroProducto& p) { p.PrecioUnidad = -1; }, "precio de venta: El valor no puede ser negativo."},
        {[](RegistroProducto& p) { p.PrecioUnidad = std::nan(""); }, "precio de venta: El valor no es un número."},
        {[](RegistroProducto& p) { p.Precio[2] = 1e10; }, "precio 3: El valor no puede ser mayor que 1.000.000.000."},
        {[](RegistroProducto& p) { p.CodigoBarras = QStringLiteral("77") + QChar(u'\0'); },
         "El código de barras lleva un carácter de control invisible (código 0, posición 3), que no se admite: quítelo."},
    };
    // Each case is tried on a new product and on a change to the existing 13110001, so both save
    // paths must apply the same checks.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        RegistroProducto nuevo;
        nuevo.CodigoAB = QStringLiteral("1311");
        nuevo.NombreProducto = QStringLiteral("LASAGNA");
        nuevo.PrecioUnidad = 15000;
        c.poner(nuevo);
        try {
            DAO_Productos().NuevoProducto(nuevo);
            ADD_FAILURE() << "saved";
        } catch (const ErrorBD& e) {
            EXPECT_EQ(e.Descripcion(), QStringLiteral("No se guardó el producto LASAGNA: ") + QString::fromUtf8(c.aviso));
        }
        RegistroProducto cambio = DAO_Productos().getProducto(QStringLiteral("13110001"));
        c.poner(cambio);
        EXPECT_THROW(DAO_Productos().ModificarProducto(cambio), ErrorBD);
    }
    // No attempt leaves anything behind: only the setup's product and supply remain, the price is
    // still 20000, and the outbox is empty.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS")).toDouble(), 20000);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

TEST_P(Mantenimiento, AFailedNewProductLeavesNeitherSupplyNorProduct)
{
    RegistroProducto p;
    p.CodigoAB = QStringLiteral("1111");
    p.NombreProducto = QStringLiteral("CON IMAGEN PERDIDA");
    p.Categoria = QStringLiteral("PLATOS");
    p.PrecioUnidad = 100;
    // A missing image file makes NuevoProducto throw. The transaction must then be closed and
    // every table left as before, including the supply and audit rows that a successful creation
    // writes.
    EXPECT_THROW(DAO_Productos().NuevoProducto(p, bd->Carpeta() + QStringLiteral("/no-existe.jpg")), ErrorBD);
    EXPECT_FALSE(Conn().EnTransaccion());
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

TEST_P(Mantenimiento, ModifyKeepsEmptyCategoryEmptyAndLeavesLaterListPrices)
{
    Producto(QStringLiteral("11110001"), QStringLiteral("SOPA"), 8000, QStringLiteral("ENTRADAS"), QStringLiteral("COCINA"), 1,
             {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // These bytes must end up in the Imagen column after the change.
    QFile imagen(bd->Carpeta() + QStringLiteral("/sopa.jpg"));
    ASSERT_TRUE(imagen.open(QIODevice::WriteOnly));
    imagen.write("JPEGDATA");
    imagen.close();
    DAO_Productos dao;
    RegistroProducto p = dao.getProducto(QStringLiteral("11110001"));
    p.NombreProducto = QString(250, QLatin1Char('s'));
    // Unlike creation, an emptied category and business stay empty on update.
    p.Categoria.clear();
    p.Negocio.clear();
    // Only the first three list prices are written by ModificarProducto: Precio3 becomes 30, while
    // Precio4 keeps the 4 it was created with.
    p.Precio = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    ASSERT_TRUE(dao.ModificarProducto(p, imagen.fileName()));
    Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM PRODUCTOS"));
    EXPECT_EQ(rs.Texto(QStringLiteral("Categoria")), QString());
    EXPECT_EQ(rs.Texto(QStringLiteral("Negocio")), QString());
    EXPECT_EQ(rs.Texto(QStringLiteral("NombreProducto")).size(), 250);   // not cut on update
    EXPECT_EQ(rs.Doble(QStringLiteral("Precio3")), 30);
    EXPECT_EQ(rs.Doble(QStringLiteral("Precio4")), 4);
    EXPECT_EQ(rs.Field(QStringLiteral("Imagen")).toByteArray(), QByteArray("JPEGDATA"));
    // With the only product's category emptied, the list is one empty entry, the same shape an
    // empty table gives.
    EXPECT_EQ(dao.getCategorias(QString()), QStringList{QString()});

    RegistroProducto ninguno;
    ninguno.CodigoAB = QStringLiteral("11110099");
    ninguno.NombreProducto = QStringLiteral("X");
    // A code with no row makes ModificarProducto return false and insert nothing.
    EXPECT_FALSE(dao.ModificarProducto(ninguno));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 1);
}

TEST_P(Mantenimiento, DeleteWithOrWithoutItsSupply)
{
    Producto(QStringLiteral("11110001"), QStringLiteral("D'ONOFRIO"), 8000);
    Producto(QStringLiteral("11110002"), QStringLiteral("ARROZ"), 8000);
    // ARROZ PORCION is a presentation of the ARROZ supply, so deleting ARROZ together with its
    // supply must remove both.
    Supply(QStringLiteral("11110003"), QStringLiteral("ARROZ PORCION"), 1, 0, 0, QStringLiteral("Unidad"), QStringLiteral("11110002"));
    DAO_Productos dao;
    ASSERT_TRUE(dao.setPreferencia(QStringLiteral("D'ONOFRIO"), QStringLiteral("SIN HIELO")));
    // Adding the same preference a second time returns false.
    EXPECT_FALSE(dao.setPreferencia(QStringLiteral("D'ONOFRIO"), QStringLiteral("SIN HIELO")));

    // A name with a quote no longer stops the deletion.
    EXPECT_TRUE(dao.Eliminar(QStringLiteral("11110001"), false));
    // The product's preference row goes with it.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PREFERENCIASX")), 0);
    // With false, the supply stays with its name but is no longer flagged as a product.
    const RegistroInsumo queda = DAO_Inventar().getInsumo(QStringLiteral("11110001"));
    EXPECT_EQ(queda.Nombre, QStringLiteral("D'ONOFRIO"));
    EXPECT_FALSE(queda.EsProducto);

    // With true, supply 11110002 and its presentation 11110003 are deleted as well.
    EXPECT_TRUE(dao.Eliminar(QStringLiteral("11110002"), true));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS WHERE Codigo IN ('11110002', '11110003')")), 0);
    // A second deletion of the same code finds nothing and returns false.
    EXPECT_FALSE(dao.Eliminar(QStringLiteral("11110002"), true));
    // Each deletion told once: two products, the supply and its presentation.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = 'E'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 1 AND Funcion = 'E'")), 2);
}

TEST_P(Mantenimiento, ListsLeaveOutThePlaceholderAndNN)
{
    // The product named * is the placeholder; its category X must not show up in the category
    // lists.
    Producto(QStringLiteral("11110001"), QStringLiteral("*"), 1, QStringLiteral("X"));
    Producto(QStringLiteral("11110002"), QStringLiteral("LIMONADA"), 3000, QStringLiteral("BEBIDAS > NATURALES"), QStringLiteral("BAR"));
    Producto(QStringLiteral("11110003"), QStringLiteral("CERVEZA"), 5000, QStringLiteral("BEBIDAS > ALCOHOL"), QStringLiteral("BAR"));
    Producto(QStringLiteral("11110004"), QStringLiteral("BEBIDAS FRIAS ESPECIALES"), 5000, QStringLiteral("BEBIDASFRIAS"));
    // A product whose category is NN is kept out of the category lists, but NN as a business still
    // appears in lista_negocio.
    Producto(QStringLiteral("11110005"), QStringLiteral("BOLSA"), 100, QStringLiteral("NN"), QStringLiteral("NN"));
    DAO_Productos dao;
    // Four of the five rows are counted.
    EXPECT_EQ(dao.cantidadProductosRegistrados(), 4);
    // A group lists its "GROUP > ..." categories in sorted order. OTROS lists categories with no "
    // > ", here BEBIDASFRIAS, which shares the letters of BEBIDAS but not the separator.
    EXPECT_EQ(dao.getCategorias(QStringLiteral("BEBIDAS")),
              (QStringList{QStringLiteral("BEBIDAS > ALCOHOL"), QStringLiteral("BEBIDAS > NATURALES")}));
    EXPECT_EQ(dao.getCategorias(QStringLiteral("OTROS")), QStringList{QStringLiteral("BEBIDASFRIAS")});
    EXPECT_EQ(dao.getCategorias(QString()).size(), 3);
    // Groups are OTROS, then the prefix found before " > ".
    EXPECT_EQ(dao.getGrupos(), (QStringList{QStringLiteral("OTROS"), QStringLiteral("BEBIDAS")}));
    // Businesses begin with an empty entry; COCINA appears only because some products were created
    // without a business.
    EXPECT_EQ(dao.lista_negocio(), (QStringList{QString(), QStringLiteral("BAR"), QStringLiteral("COCINA"), QStringLiteral("NN")}));
    // TODAS and an empty filter return the same 3 of the 5 rows; naming a category narrows the
    // result to its products.
    EXPECT_EQ(dao.ProductosBloqueados(QStringLiteral("TODAS")).RecordCount(), 3);
    EXPECT_EQ(dao.ProductosBloqueados(QString()).RecordCount(), 3);
    EXPECT_EQ(dao.ProductosBloqueados(QStringLiteral("BEBIDAS > ALCOHOL")).RecordCount(), 1);
    // The detail recordset keeps all 5 rows, while the names list has 4.
    EXPECT_EQ(dao.getDetalleProductosRs().RecordCount(), 5);
    EXPECT_EQ(dao.getAllNombresRs().RecordCount(), 4);

    // listaProductosBusqueda returns SQL with one parameter, bound here to a LIKE pattern; it
    // matches only CERVEZA and exposes its price as Precio.
    Recordset busca = Conn().Query(dao.listaProductosBusqueda(), {QStringLiteral("%CERV%")});
    ASSERT_EQ(busca.RecordCount(), 1);
    EXPECT_EQ(busca.Doble(QStringLiteral("Precio")), 5000);
}

// A category spelt in several cases is one category, listed in case-blind order; the
// placeholder product, "NN", empty and missing categories stay out.
TEST_P(Mantenimiento, CategoriesAreListedOnceWhateverTheirCase)
{
    Producto(QStringLiteral("11110001"), QStringLiteral("*"), 1, QStringLiteral("ENTRADAS"));
    Producto(QStringLiteral("11110002"), QStringLiteral("FLAN"), 3000, QStringLiteral("Postres"));
    Producto(QStringLiteral("11110003"), QStringLiteral("TORTA"), 3000, QStringLiteral("POSTRES"));
    Producto(QStringLiteral("11110004"), QStringLiteral("AGUA"), 2000, QStringLiteral("bebidas"));
    Producto(QStringLiteral("11110005"), QStringLiteral("JUGO"), 4000, QStringLiteral("Bebidas > Frias"));
    Producto(QStringLiteral("11110006"), QStringLiteral("LIMONADA"), 4000, QStringLiteral("BEBIDAS > FRIAS"));
    // Lowercase nn is treated like NN.
    Producto(QStringLiteral("11110007"), QStringLiteral("BOLSA"), 100, QStringLiteral("nn"));
    Producto(QStringLiteral("11110008"), QStringLiteral("VACIA"), 100, QStringLiteral(""));
    // A NULL category, written directly, must be skipped like an empty one.
    Conn().comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria) VALUES ('11110009', 'SIN CATEGORIA', NULL)"));
    DAO_Productos dao;
    // getCategorias may return any one spelling of a category, so results are compared in
    // lowercase.
    const auto enMinusculas = [](const QStringList& l) {
        QStringList r;
        for (const QString& x : l)
            r << x.toLower();
        return r;
    };
    // An empty group lists all three categories. The lowercase group "bebidas" still finds its
    // subcategory, and OTROS keeps only the categories without " > ".
    const struct {
        const char* grupo;
        QStringList esperadas;
    } casos[] = {
        {"", {QStringLiteral("bebidas"), QStringLiteral("bebidas > frias"), QStringLiteral("postres")}},
        {"bebidas", {QStringLiteral("bebidas > frias")}},
        {"OTROS", {QStringLiteral("bebidas"), QStringLiteral("postres")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.grupo);
        EXPECT_EQ(enMinusculas(dao.getCategorias(QString::fromUtf8(c.grupo))), c.esperadas);
    }
}

TEST_P(Mantenimiento, EmptyTableAnswersZeroAndEmptyLists)
{
    DAO_Productos dao;
    EXPECT_EQ(dao.cantidadProductosRegistrados(), 0);
    // With no rows, each list is still a single empty entry.
    EXPECT_EQ(dao.lista_negocio(), QStringList{QString()});
    EXPECT_EQ(dao.getCategorias(QString()), QStringList{QString()});
    EXPECT_EQ(dao.getGrupos(), QStringList{QString()});
}

// Runs every TEST_P above once for each parameter that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(Mantenimiento);

}
