/*
 * Tests EditorProducto, which validates, saves, reloads and deletes a catalogue item described by
 * a DatosArticulo. The item's flags decide which rows it spans: a supply in INSUMOS, a PRODUCTOS
 * row under the same code when sold, and RZS lines for a recipe or add-ons. Each Editor test
 * builds or reloads a DatosArticulo, then calls Validar or Guardar. It checks the stored rows
 * through the DAOs or raw SQL counts, and uses Cargar to show that a save round-trips. Refusals
 * arrive as ErrorBD from Guardar or Eliminar, and the tests then check that nothing was written.
 * The two plain tests at the end cover the cents question, which depends on the invoice-decimals
 * setting, and the picture size limit.
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/EditorProducto.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/InventariosDefinidos.h"

namespace {

// Adds nothing to PruebaCatalogo; it gives the parameterised tests below their own fixture name
// for INSTANCIAR_MOTORES.
class Editor : public PruebaCatalogo {};

// A minimal item with no flag ticked. 1311 is the prefix a new item is numbered under: the first
// bought item saved this way comes back as 13110001.
DatosArticulo nuevo(const QString& nombre)
{
    DatosArticulo d;
    d.Codigo = QStringLiteral("1311");
    d.Nombre = nombre;
    return d;
}

// Each step clears the problem Validar just reported, so the next rule is reached: an empty name,
// then the missing characteristic, then a duplicate name.
TEST_P(Editor, ChecksBeforeSaving)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("ARROZ"));
    DatosArticulo d = nuevo(QString());
    d.LoCompro = true;
    EXPECT_EQ(EditorProducto::Validar(d)->texto, QStringLiteral("Debe escribir un nombr de producto"));
    d.Nombre = QStringLiteral("arroz");
    d.LoCompro = false;
    d.Presentacion = true;
    d.Combo = true;
    EXPECT_TRUE(EditorProducto::Validar(d)->texto.startsWith(QStringLiteral("Debe seleccionar una caracteristica")));
    d.LoCompro = true;
    // The stored name is ARROZ and the typed one is arroz, yet they still collide, so the
    // duplicate check does not depend on case.
    EXPECT_EQ(EditorProducto::Validar(d)->texto, QStringLiteral("El nombre del producto ya esta registrado"));
    d.Codigo.clear();
    d.Nombre = QStringLiteral("FRIJOL");
    // With the code cleared there is no prefix to number the item under, and Validar reports that
    // even for a fresh name.
    EXPECT_TRUE(EditorProducto::Validar(d).has_value());   // no classification to number it under
    d.Codigo = QStringLiteral("15110001");
    d.Nombre = QStringLiteral("ARROZ");
    // A name matching the item's own code is not a duplicate, so reopening and saving an item
    // keeps passing validation.
    EXPECT_FALSE(EditorProducto::Validar(d).has_value());   // the item's own name
}

TEST_P(Editor, NewBoughtItemIsOnlyASupply)
{
    DatosArticulo d = nuevo(QStringLiteral("aceite"));
    d.LoCompro = true;
    d.Unidad = QStringLiteral("Centimetos Cubicos");
    const QString codigo = EditorProducto::Guardar(d);
    // The code is the 1311 prefix followed by the first sequence number, because the database
    // holds no other item under 1311.
    EXPECT_EQ(codigo, QStringLiteral("13110001"));
    const RegistroInsumo s = DAO_Inventar().getInsumo(codigo);
    EXPECT_EQ(s.Nombre, QStringLiteral("ACEITE"));
    EXPECT_EQ(s.Categoria, QStringLiteral("Materia Prima"));
    EXPECT_EQ(s.medida, QStringLiteral("Centimetos Cubicos"));
    // A bought-only item writes only its supply row; no product row and no RZS line are made.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS")), 0);
}

TEST_P(Editor, NewSoldAndCountedItemGetsItsProductRowUnderTheSameCode)
{
    Comun();
    DatosArticulo d = nuevo(QStringLiteral("hamburguesa"));
    d.LoVendo = true;
    d.LoCuento = true;
    d.Precio = QStringLiteral("12000");
    // The three list prices map to Precio[0..2]; an empty one is stored as 0.
    d.PreciosLista = {QStringLiteral("11000"), QString(), QString()};
    d.Categoria = QStringLiteral("PLATOS");
    d.Area = QStringLiteral("COCINA");
    // The editor's tax index 0 is stored as ImpX 1 on the product row, as the check below shows.
    d.IndiceImpuesto = 0;
    d.Inventario = 2;
    d.StockMinimo = QStringLiteral("5");
    d.StockMaximo = QStringLiteral("50");
    const QString codigo = EditorProducto::Guardar(d);
    const RegistroInsumo s = DAO_Inventar().getInsumo(codigo);
    EXPECT_EQ(s.Categoria, QStringLiteral("Producto Terminado"));
    EXPECT_EQ(s.medida, QStringLiteral("Unidad"));
    EXPECT_EQ(s.Inventario, 2);
    EXPECT_EQ(s.StockMx, 50);
    const RegistroProducto p = DAO_Productos().getProducto(codigo);
    EXPECT_EQ(p.NombreProducto, QStringLiteral("HAMBURGUESA"));
    EXPECT_EQ(p.ImpX, 1);
    EXPECT_EQ(p.Precio[0], 11000);
    EXPECT_EQ(p.Precio[1], 0);
    // Guardar takes the DatosArticulo by reference and marks it as having a product row once that
    // row is written.
    EXPECT_TRUE(d.TieneProducto);
}

// A new database holds one count list, which the editor's list box cannot offer: a supply ticked
// "Lo cuento" with no list chosen is kept counted on the first list, so the count screen lists it.
TEST_P(Editor, ACountedSupplyWithNoListChosenStaysCountedOnTheFirstList)
{
    // The test depends on a new database holding exactly one defined count list.
    ASSERT_EQ(InventariosDefinidos().size(), 1);
    const InventarioDefinido primero = InventariosDefinidos().first();
    DatosArticulo d = nuevo(QStringLiteral("sal"));
    d.LoCompro = true;
    d.LoCuento = true;
    // Inventario 0 means no list chosen; Guardar stores the first list's number instead, so the
    // supply shows on that list's count.
    d.Inventario = 0;
    const QString codigo = EditorProducto::Guardar(d);
    EXPECT_EQ(DAO_Inventar().getInsumo(codigo).Inventario, primero.Numero);
    EXPECT_TRUE(EditorProducto::Cargar(codigo).LoCuento);
    QStringList contados;
    for (const RegistroInsumo& s : DAO_Inventar().getInsumosInventario(qint16(primero.Numero)))
        contados << s.Nombre;
    EXPECT_EQ(contados, QStringList{QStringLiteral("SAL")});

    // Unticked, it leaves the count.
    d = EditorProducto::Cargar(codigo);
    d.LoCuento = false;
    EditorProducto::Guardar(d);
    EXPECT_EQ(DAO_Inventar().getInsumo(codigo).Inventario, 0);
}

TEST_P(Editor, AProductPricedOnlyByItsListsKeepsItsRowAndAddOnsWhenSavedAsOpened)
{
    // A product whose unit price is 0 and that is priced only through its list price 9000, with
    // one VARIABLE 1 line that loads as an add-on.
    Producto(QStringLiteral("13110001"), QStringLiteral("COMBO"), 0, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 0, {9000});
    Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 0, 1);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"), QStringLiteral("ACOMP"));
    DatosArticulo d = EditorProducto::Cargar(QStringLiteral("13110001"));
    EXPECT_TRUE(d.LoVendo);
    EXPECT_TRUE(d.Combo);
    ASSERT_EQ(d.Adicionales.size(), 1);
    // Saving unchanged must neither drop nor duplicate the product row, and must keep the add-on's
    // Actualiza value B.
    EditorProducto::Guardar(d);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '13110001'")), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Precio1 FROM PRODUCTOS")).toDouble(), 9000);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Actualiza FROM RZS WHERE Tipo = 'VARIABLE 1'")), QStringLiteral("B"));
}

// Selling is a PRODUCTOS row under the supply's code. Ticking LoVendo creates it with the supply's
// name, and unticking deletes it while the INSUMOS row stays.
TEST_P(Editor, SellingIsSwitchedOnAndOffThroughTheProductRow)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("GASEOSA"), 1, 900, 1);
    DatosArticulo d = EditorProducto::Cargar(QStringLiteral("15110001"));
    EXPECT_FALSE(d.LoVendo);
    EXPECT_TRUE(d.LoCompro);
    d.LoVendo = true;
    d.Precio = QStringLiteral("2500");
    d.Categoria = QStringLiteral("BEBIDAS");
    d.Area = QStringLiteral("BAR");
    EditorProducto::Guardar(d);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS WHERE CodigoAB = '15110001'")), QStringLiteral("GASEOSA"));

    d = EditorProducto::Cargar(QStringLiteral("15110001"));
    d.LoVendo = false;
    EditorProducto::Guardar(d);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 0);
    EXPECT_FALSE(DAO_Inventar().getInsumo(QStringLiteral("15110001")).Nombre.isEmpty());
}

TEST_P(Editor, RecipeCostComesFromTheSavedLines)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("CARNE"), 1, 1500, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("QUESO"), 1, 4000, 1);
    DatosArticulo d = nuevo(QStringLiteral("SALSA"));
    d.LoPreparo = true;
    d.Receta = {{QStringLiteral("15110001"), QStringLiteral("CARNE"), QStringLiteral("2"), QStringLiteral("Unidad")},
                {QStringLiteral("15110002"), QStringLiteral("QUESO"), QStringLiteral("0,5"), QStringLiteral("Unidad")}};
    d.CostoUnitarioReceta = {1500, 4000};
    // TotalReceta sums quantity times CostoUnitarioReceta over the lines, reading the comma as the
    // decimal separator: 2 × 1500 + 0,5 × 4000 = 5000.
    EXPECT_EQ(EditorProducto::TotalReceta(d), 5000);
    // The cost changes after the grid was filled: the stored cost follows the supplies now.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 2000 WHERE Codigo = '15110001'"));
    const QString codigo = EditorProducto::Guardar(d);
    // The stored cost is recomputed from the supplies in the database, not from the grid: 2 × 2000
    // + 0,5 × 4000 = 6000.
    EXPECT_EQ(DAO_Inventar().getInsumo(codigo).Costo, 6000);
    const DatosArticulo otra = EditorProducto::Cargar(codigo);
    EXPECT_TRUE(otra.LoPreparo);
    EXPECT_EQ(otra.Receta.size(), 2);
    EXPECT_EQ(EditorProducto::TotalReceta(otra), 6000);

    // Unticking LoPreparo on a copy of the reloaded item must remove the recipe lines, which are
    // the FIJO rows of RZS.
    DatosArticulo sin = otra;
    sin.LoPreparo = false;
    EditorProducto::Guardar(sin);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE Tipo = 'FIJO'")), 0);
}

TEST_P(Editor, PresentationsAreChildSuppliesThatKeepWhatTheRowDoesNotCarry)
{
    Supply(QStringLiteral("15110001"), QStringLiteral("VINO"), 750, 30, 1, QStringLiteral("cc"));
    // VINO COPA names 15110001 as its parent, so VINO loads with Presentacion set and one
    // presentation.
    Supply(QStringLiteral("15110002"), QStringLiteral("VINO COPA"), 5, 0, 1, QStringLiteral("cc"), QStringLiteral("15110001"));
    // Cost and maximum stock are set on the child directly; the presentation row in the editor
    // does not carry them, so saving must leave them alone.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Costo = 7000, StockMx = 12 WHERE Codigo = '15110002'"));
    DatosArticulo d = EditorProducto::Cargar(QStringLiteral("15110001"));
    ASSERT_TRUE(d.Presentacion);
    ASSERT_EQ(d.Presentaciones.size(), 1);
    d.Presentaciones[0].Cantidad = QStringLiteral("6");
    // A row with an empty code is a new presentation. It becomes a child supply whose Padre is the
    // parent's code and whose name is in capitals.
    d.Presentaciones.append({QString(), QStringLiteral("vino media"), QStringLiteral("2"), QStringLiteral("cc")});
    EditorProducto::Guardar(d);
    const RegistroInsumo copa = DAO_Inventar().getInsumo(QStringLiteral("15110002"));
    EXPECT_EQ(copa.cantidad, 6);
    EXPECT_EQ(copa.Costo, 7000);
    EXPECT_EQ(copa.StockMx, 12);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Padre FROM INSUMOS WHERE Nombre = 'VINO MEDIA'")), QStringLiteral("15110001"));
    EXPECT_TRUE(EditorProducto::Cargar(QStringLiteral("15110002")).EsPresentacion);
}

TEST_P(Editor, DeletionTakesEverythingOfTheItemOrRefusesWithAReason)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("PIZZA"), 20000);
    Supply(QStringLiteral("15110001"), QStringLiteral("QUESO"), 1, 0, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("QUESO TAJADA"), 1, 0, 1, QStringLiteral("Unidad"), QStringLiteral("15110001"));
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    ASSERT_TRUE(DAO_Productos().setPreferencia(QStringLiteral("PIZZA"), QStringLiteral("SIN OREGANO")));

    // QUESO is used by PIZZA's lines, so the reason names PIZZA. Eliminar refuses with ErrorBD,
    // and all three supplies stay.
    EXPECT_TRUE(EditorProducto::MotivoNoEliminar(QStringLiteral("15110001")).contains(QStringLiteral("PIZZA")));
    EXPECT_THROW(EditorProducto::Eliminar(QStringLiteral("15110001")), ErrorBD);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 3);
    // Its presentation is used by nobody and goes alone.
    EditorProducto::Eliminar(QStringLiteral("15110002"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 2);
    // A reason is also returned for 1311, a code that no stored item has.
    EXPECT_FALSE(EditorProducto::MotivoNoEliminar(QStringLiteral("1311")).isEmpty());

    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 1);   // the presentation
    // One call removes everything of PIZZA: product row, both RZS lines, its preference and its
    // own supply row. The removals are logged in COMUNICACIONES, after which QUESO has no users
    // left.
    EditorProducto::Eliminar(QStringLiteral("13110001"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 2 AND Funcion = 'E'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 3 AND Funcion = 'E'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PREFERENCIASX")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS WHERE Codigo = '13110001'")), 0);
    EXPECT_TRUE(EditorProducto::MotivoNoEliminar(QStringLiteral("15110001")).isEmpty());
    EditorProducto::Eliminar(QStringLiteral("15110001"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 0);
}

TEST_P(Editor, AFailedSaveLeavesTheItemAsItWas)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("PIZZA"), 20000);
    Supply(QStringLiteral("15110001"), QStringLiteral("QUESO"), 1, 0, 1);
    DatosArticulo d = EditorProducto::Cargar(QStringLiteral("13110001"));
    d.Nombre = QStringLiteral("PIZZA GRANDE");
    d.Precio = QStringLiteral("30000");
    d.Combo = true;
    d.Adicionales = {{QStringLiteral("15110001"), QStringLiteral("QUESO"), QStringLiteral("1"), QStringLiteral("Unidad"),
                      QStringLiteral("EXTRA"), QString()}};
    d.OrdenGrupos = {QStringLiteral("EXTRA")};
    // The picture path names a file that is not in the database folder, so Guardar throws. The
    // name, price and add-on changes made in the same save must not remain afterwards.
    d.RutaImagen = bd->Carpeta() + QStringLiteral("/borrada.jpg");
    EXPECT_THROW(EditorProducto::Guardar(d), ErrorBD);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NombreProducto FROM PRODUCTOS")), QStringLiteral("PIZZA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT PrecioUnidad FROM PRODUCTOS")).toDouble(), 20000);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Nombre FROM INSUMOS WHERE Codigo = '13110001'")), QStringLiteral("PIZZA"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);
}

// An item for sale is saved with its product row and the price as typed, or refused with the
// money rule's reason before anything is written: never a supply alone that was meant to sell.
TEST_P(Editor, AnItemForSaleNeedsAPriceWithinTheMoneyRule)
{
    // The text expected when there is neither a sale price nor a list price; an empty aviso in the
    // table below stands for it.
    const QString sinPrecio = QStringLiteral("Escriba el precio de venta: un producto que se vende (Lo vendo) necesita un precio.");
    const struct {
        const char* precio;
        std::array<const char*, 3> listas;
        const char* aviso;   // nullptr: saved
        double guardado;
    } casos[] = {
        {"abc", {}, "Precio de venta \"abc\": El valor no es un número.", 0},
        {"-1", {}, "Precio de venta \"-1\": El valor debe ser mayor que 0.", 0},
        {"0", {}, "Precio de venta \"0\": El valor debe ser mayor que 0.", 0},
        {"NaN", {}, "Precio de venta \"NaN\": El valor no es un número.", 0},
        {"", {}, "", 0},
        {"   ", {}, "", 0},
        {"999.999.999.999.999", {}, "Precio de venta \"999.999.999.999.999\": El valor no puede ser mayor que 1.000.000.000.", 0},
        {"1.000.000.000,01", {}, "Precio de venta \"1.000.000.000,01\": El valor no puede ser mayor que 1.000.000.000.", 0},
        {"0,004", {}, "Precio de venta \"0,004\": El valor debe ser al menos 0,01.", 0},
        {"12000", {"x"}, "Precio 1 \"x\": El valor no es un número.", 0},
        {"12000", {"", "-5"}, "Precio 2 \"-5\": El valor no puede ser negativo.", 0},
        {"12000", {"", "", "5000000000"}, "Precio 3 \"5000000000\": El valor no puede ser mayor que 1.000.000.000.", 0},
        {"0", {"0"}, "Precio de venta \"0\": El valor debe ser mayor que 0.", 0},
        {"1.000.000.000", {}, nullptr, 1e9},   // the limit itself
        {"12.500", {}, nullptr, 12500},
        {"0", {"9000"}, nullptr, 0},   // sold through its list
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.precio);
        // Each case gets a fresh name, so the duplicate-name rule never fires between cases.
        DatosArticulo d = nuevo(QStringLiteral("PLATO %1").arg(++n));
        d.LoVendo = true;
        d.Precio = QString::fromUtf8(c.precio);
        for (size_t i = 0; i < 3; ++i)
            d.PreciosLista[i] = QString::fromUtf8(c.listas[i]);
        d.Categoria = QStringLiteral("PLATOS");
        d.Area = QStringLiteral("COCINA");
        // Counts taken before the attempt show that a refused case wrote nothing.
        const int insumos = Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS"));
        const int productos = Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS"));
        if (c.aviso) {
            const QString aviso = *c.aviso ? QString::fromUtf8(c.aviso) : sinPrecio;
            const auto a = EditorProducto::Validar(d);
            ASSERT_TRUE(a.has_value());
            EXPECT_EQ(a->texto, aviso);
            // Guardar repeats the check itself and throws with the same text, so a caller that
            // skips Validar still cannot save a bad price.
            try {
                EditorProducto::Guardar(d);
                ADD_FAILURE() << "saved";
            } catch (const ErrorBD& e) {
                EXPECT_EQ(e.Descripcion(), aviso);
            }
            EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), insumos);
            EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), productos);
        } else {
            EXPECT_FALSE(EditorProducto::Validar(d).has_value());
            const QString codigo = EditorProducto::Guardar(d);
            EXPECT_EQ(DAO_Productos().getProducto(codigo).PrecioUnidad, c.guardado);
            EXPECT_TRUE(EditorProducto::Cargar(codigo).LoVendo);
        }
    }

    // A stored supply put on sale is refused the same way and stays as it was.
    Supply(QStringLiteral("15110001"), QStringLiteral("GASEOSA"), 1, 900, 1);
    DatosArticulo d = EditorProducto::Cargar(QStringLiteral("15110001"));
    d.LoVendo = true;
    d.Nombre = QStringLiteral("GASEOSA LITRO");
    d.Precio = QStringLiteral("abc");
    // The rename and the sale are refused together: the supply keeps its old name and gets no
    // product row.
    EXPECT_THROW(EditorProducto::Guardar(d), ErrorBD);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Nombre FROM INSUMOS WHERE Codigo = '15110001'")), QStringLiteral("GASEOSA"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE CodigoAB = '15110001'")), 0);
}

// A NUL or another control character in a text of the item is refused with a message naming
// the box, before anything is written.
TEST_P(Editor, AControlCharacterInATextIsRefusedBeforeAnythingIsWritten)
{
    // Appends one control character to a UTF-8 prefix. Positions in the messages count from 1:
    // HAMBURGUESA has 11 characters, so the added character is at position 12.
    const auto con = [](const char* antes, char16_t c) { return QString::fromUtf8(antes) + QChar(c); };
    const struct {
        // poner stores the text in the field under test, so one loop covers the name, barcode,
        // area and a presentation name.
        void (*poner)(DatosArticulo&, const QString&);
        QString texto;
        const char* aviso;
    } casos[] = {
        {[](DatosArticulo& d, const QString& t) { d.Nombre = t; }, con("HAMBURGUESA", u'\0'),
         "El nombre lleva un carácter de control invisible (código 0, posición 12), que no se admite: quítelo."},
        {[](DatosArticulo& d, const QString& t) { d.Nombre = t; }, con("HAMBURGUESA", u'\t'),
         "El nombre no puede llevar tabuladores: quite el de la posición 12."},
        {[](DatosArticulo& d, const QString& t) { d.CodigoBarras = t; }, con("0107702", u'\x1d'),
         "El código de barras lleva un carácter de control invisible (código 29, posición 8), que no se admite: quítelo."},
        {[](DatosArticulo& d, const QString& t) { d.Area = t; }, con("COCINA", u'\n'),
         "El área de preparación debe ser de una sola línea: quite el salto de línea (posición 7)."},
        {[](DatosArticulo& d, const QString& t) {
             d.Presentacion = true;
             d.Presentaciones = {{QString(), t, QStringLiteral("1"), QStringLiteral("Unidad")}};
         },
         con("MEDIA", u'\x7f'), "El nombre de la presentación lleva un carácter de control invisible (código 127, posición 6), que no se admite: quítelo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        DatosArticulo d = nuevo(QStringLiteral("HAMBURGUESA"));
        d.LoVendo = true;
        d.Precio = QStringLiteral("12000");
        c.poner(d, c.texto);
        const auto a = EditorProducto::Validar(d);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->texto, QString::fromUtf8(c.aviso));
        EXPECT_THROW(EditorProducto::Guardar(d), ErrorBD);
    }
    // Checked once after every case: no refused save added a supply or a product.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM INSUMOS")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS")), 0);
}

INSTANCIAR_MOTORES(Editor);

// A price with cents on a till that invoices whole pesos is asked about before it is saved.
TEST(EditorProducto, CentsOfAPriceAreAskedAboutWhenInvoicesCarryNone)
{
    // The setting is shared, so it is saved here and put back after the loop for later tests.
    const bool antes = ajustes().facturaDatos.FacturacionDecimales;
    struct Caso { const char* precio; bool vende; bool decimales; const char* pregunta; } casos[] = {
        {"4500,5", true, false, "El precio 4.500,50 tiene centavos y las facturas se hacen sin decimales: se venderá a 4.500."},
        {"4500,75", true, false, "El precio 4.500,75 tiene centavos y las facturas se hacen sin decimales: se venderá a 4.501."},
        {"4500", true, false, ""},
        {"4500,5", true, true, ""},    // invoices with decimals sell it as typed
        {"4500,5", false, false, ""},  // not sold: no price to round
        {"", true, false, ""},
    };
    for (const auto& c : casos) {
        DatosArticulo d = nuevo(QStringLiteral("JUGO"));
        d.LoVendo = c.vende;
        d.Precio = QString::fromUtf8(c.precio);
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        const QString p = EditorProducto::PreguntaCentavos(d);
        // Only the first line of the question is compared; anything after the first newline is not
        // checked.
        EXPECT_EQ(p.section(u'\n', 0, 0), QString::fromUtf8(c.pregunta)) << c.precio << " " << c.vende << c.decimales;
    }
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = antes; });
}

TEST(EditorProducto, PictureOfAtMost4999Bytes)
{
    QTemporaryDir dir;
    for (int tam : {4999, 5000}) {
        QFile f(dir.filePath(QString::number(tam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tam, 'x'));
    }
    // A 4999-byte file of plain x characters passes, so its content does not have to decode as a
    // picture; 5000 bytes is over the limit.
    EXPECT_TRUE(EditorProducto::MotivoImagenNoValida(dir.filePath(QStringLiteral("4999"))).isEmpty());
    EXPECT_TRUE(EditorProducto::MotivoImagenNoValida(dir.filePath(QStringLiteral("5000"))).startsWith(QStringLiteral("El tamaño")));
    // A path with no file gives the generic invalid-picture text.
    EXPECT_EQ(EditorProducto::MotivoImagenNoValida(dir.filePath(QStringLiteral("x"))), QStringLiteral("Imagen no Valida"));
}

}
