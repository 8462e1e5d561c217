/*
 * Tests how the sale catalogue is built and queried. CargarListaProductosVenta fills the global
 * ListaProductosVenta and CuantasListasPrecio, and ProductoVenta and ProductosVenta look codes up
 * in that list. DAO_Productos serves single lookups, sold-out and blocked lists and order notes.
 * BloqueoProductos keeps a time window per category as settings named BLQ plus the category, and
 * blocks add-on supplies on recipe lines. Because the catalogue lives in globals, the fixtures
 * clear it in TearDown so that one test's load cannot leak into the next.
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "catalogue/BloqueoProductos.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/DAO_XX0100.h"
#include "data/VariablesEntorno.h"
#include "shell/Acceso.h"
#include "shell/frmPreLoad.h"

namespace {

// Resets the global catalogue and the price-list count so the next test starts from nothing.
class CatalogoVenta : public PruebaCatalogo {
protected:
    void TearDown() override
    {
        ListaProductosVenta.clear();
        CuantasListasPrecio = 0;
        PruebaCatalogo::TearDown();
    }
};

TEST_P(CatalogoVenta, LoadsWhatIsForSaleWithListsGroupsAndTaxes)
{
    Comun();
    Impuesto(2, QStringLiteral("IMPOCONSUMO 8%"), 8);
    // Tax slot 1 is expected to be IVA 19%, included in the price: 23800 / 1.19 = 20000, so the
    // tax is 3800, and the second list price 11900 carries 1900.
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 23800, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 1, {11900});
    // At 8% included, 5400 / 1.08 = 5000, which leaves 400 of tax.
    Producto(QStringLiteral("13110002"), QStringLiteral("AREPA"), 5400, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 2);
    // The category NN and a price of 0 both keep a product out of the catalogue.
    Producto(QStringLiteral("13110003"), QStringLiteral("BOLSA"), 200, QStringLiteral("NN"));
    Producto(QStringLiteral("13110004"), QStringLiteral("CORTESIA"), 0);
    Producto(QStringLiteral("13110005"), QStringLiteral("SIN CATEGORIA"), 1000, QString());
    Producto(QStringLiteral("13110006"), QStringLiteral("SIN AREA"), 1000, QStringLiteral("PLATOS"), QString());
    Producto(QStringLiteral("13110007"), QStringLiteral("SIN IMPUESTO"), 1000, QStringLiteral("PLATOS"), QStringLiteral("COCINA"), 9);   // a slot no database holds
    Producto(QStringLiteral("13110008"), QStringLiteral("IMPUESTO NULO"), 1190, QStringLiteral("PLATOS"), QStringLiteral("COCINA"));
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = NULL WHERE CodigoAB = '13110008'"));
    Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 0, 1);
    // Groups are added out of order; the product is expected to list them sorted.
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 2"));
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    // A blocked product stays in the catalogue with its flag set.
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET Bloquear = 1, Precio2 = 0 WHERE CodigoAB = '13110002'"));

    CargarListaProductosVenta();
    // For sale: a price above 0 and a category other than "NN"; an empty category or business
    // line is no reason to leave the catalogue.
    QStringList nombres;
    for (const RegistroProducto& p : ListaProductosVenta)
        nombres << p.NombreProducto;
    EXPECT_EQ(nombres, (QStringList{QStringLiteral("AREPA"), QStringLiteral("BANDEJA"), QStringLiteral("IMPUESTO NULO"),
                                    QStringLiteral("SIN AREA"), QStringLiteral("SIN CATEGORIA")}));   // by name
    EXPECT_EQ(CuantasListasPrecio, 1);   // sums 11900, 0 and NULL

    const RegistroProducto* bandeja = ProductoVenta(QStringLiteral("13110001"));
    ASSERT_NE(bandeja, nullptr);
    EXPECT_EQ(bandeja->PrecioVenta, 23800);
    EXPECT_NEAR(bandeja->ImpVrVenta, 3800, 1e-9);
    EXPECT_NEAR(bandeja->ImpVrPrecio[0], 1900, 1e-9);
    EXPECT_EQ(bandeja->Descripcion, QStringLiteral("IVA 19%"));
    EXPECT_EQ(bandeja->GruposAcompanamiento, (QStringList{QStringLiteral("VARIABLE 1"), QStringLiteral("VARIABLE 2")}));
    // Leading zeros are expected to be ignored, so 0013110002 finds 13110002.
    const RegistroProducto* arepa = ProductoVenta(QStringLiteral("0013110002"));
    ASSERT_NE(arepa, nullptr);
    EXPECT_TRUE(arepa->Bloquear);
    EXPECT_NEAR(arepa->ImpVrVenta, 400, 1e-9);
    EXPECT_EQ(arepa->ImpXVenta, 2);
    // A product with no groups carries one empty group, not an empty list.
    EXPECT_EQ(arepa->GruposAcompanamiento, QStringList{QString()});
    for (const char* fuera : {"13110003", "13110004", "13110007", "99999999"})
        EXPECT_EQ(ProductoVenta(QString::fromLatin1(fuera)), nullptr) << fuera;
    // Without a tax number a product has tax 1, in the catalogue as in the lookup.
    const RegistroProducto* nulo = ProductoVenta(QStringLiteral("13110008"));
    ASSERT_NE(nulo, nullptr);
    EXPECT_EQ(nulo->ImpXVenta, 1);
    // With the tax taken as 19%, 1190 includes 190 of tax.
    EXPECT_NEAR(nulo->ImpVrVenta, 190, 1e-9);

    // The lookup by code still finds what the catalogue leaves out, and says why it cannot sell it.
    DAO_Productos dao;
    // A price-0 product is absent from the catalogue but still found by code.
    EXPECT_EQ(dao.getProducto(QStringLiteral("13110004")).NombreProducto, QStringLiteral("CORTESIA"));
    EXPECT_FALSE(dao.getProducto(QStringLiteral("13110007")).Vendible());
    const RegistroProducto nuloBuscado = dao.getProducto(QStringLiteral("13110008"));
    EXPECT_EQ(nuloBuscado.ImpX, nulo->ImpXVenta);
    EXPECT_EQ(nuloBuscado.Descripcion, nulo->Descripcion);
}

// Codes spaced so that many meet in the index's slots, among codes that are no number, each finds
// its own product; a catalogue emptied since it was indexed finds none.
TEST_P(CatalogoVenta, EveryCodeFindsItsOwnProductAmongMany)
{
    QStringList codigos;
    // The codes run from 13110000 to 13720304 in steps of 4096.
    for (int i = 0; i < 150; ++i)
        codigos << QString::number(13110000 + i * 4096);
    // Added to the numeric codes: a one-digit code, a code with letters and one too long for an
    // integer.
    codigos << QStringLiteral("7") << QStringLiteral("CAFE1") << QStringLiteral("1234567890123456789012");   // past a number's digits
    Conn().BeginTrans();
    for (const QString& c : codigos)
        Producto(c, QStringLiteral("P ") + c, 1000);
    Conn().CommitTrans();
    CargarListaProductosVenta();
    for (const QString& c : codigos) {
        const RegistroProducto* p = ProductoVenta(c);
        ASSERT_NE(p, nullptr) << c.toStdString();
        EXPECT_EQ(p->NombreProducto, QStringLiteral("P ") + c);
    }
    EXPECT_EQ(ProductoVenta(QStringLiteral("007"))->CodigoAB, QStringLiteral("7"));   // as the store normalises it
    // Near misses, such as 13110001 between two stored codes, must find nothing.
    for (const char* fuera : {"13110001", "8", "0", "CAFE2"})
        EXPECT_EQ(ProductoVenta(QString::fromLatin1(fuera)), nullptr) << fuera;
    // Looked up together, the same as one by one.
    const QStringList juntos = codigos + QStringList{QStringLiteral("007"), QStringLiteral("13110001"), QString(), QStringLiteral("CAFE2")};
    const std::vector<const RegistroProducto*> hallados = ProductosVenta(juntos);
    // One result per input, in input order, with null for a code not found or an empty one.
    ASSERT_EQ(hallados.size(), size_t(juntos.size()));
    for (qsizetype i = 0; i < juntos.size(); ++i)
        EXPECT_EQ(hallados[size_t(i)], ProductoVenta(juntos[i])) << juntos[i].toStdString();
    // After clearing, every lookup must return null and never a stale entry.
    ListaProductosVenta.clear();
    EXPECT_EQ(ProductoVenta(codigos.first()), nullptr);
    EXPECT_EQ(ProductosVenta(codigos), std::vector<const RegistroProducto*>(size_t(codigos.size()), nullptr));
}

TEST_P(CatalogoVenta, NothingForSaleLeavesOneEmptyElement)
{
    Producto(QStringLiteral("13110004"), QStringLiteral("CORTESIA"), 0);
    CargarListaProductosVenta();
    // With nothing for sale the list holds a single blank record, and the empty code still finds
    // nothing.
    ASSERT_EQ(ListaProductosVenta.size(), 1);
    EXPECT_TRUE(ListaProductosVenta[0].CodigoAB.isEmpty());
    EXPECT_EQ(ListaProductosVenta[0].GruposAcompanamiento, QStringList{QString()});
    EXPECT_EQ(ProductoVenta(QString()), nullptr);
    EXPECT_EQ(CuantasListasPrecio, 0);
}

TEST_P(CatalogoVenta, SoldOutAndBlockedProducts)
{
    Producto(QStringLiteral("12110001"), QStringLiteral("CERVEZA"), 5000, QStringLiteral("BEBIDAS"));
    Producto(QStringLiteral("13110001"), QStringLiteral("COMBO"), 15000);
    Producto(QStringLiteral("13110002"), QStringLiteral("HAMBURGUESA"), 12000);
    Supply(QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1, 0, 1);
    Supply(QStringLiteral("15110002"), QStringLiteral("PAN"), 1, 0, 1);
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    Linea(QStringLiteral("13110002"), QStringLiteral("15110002"), 1);
    // CERVEZA is tracked as its own stock with nothing left; COMBO runs out through its supply
    // PAPAS at -2, while HAMBURGUESA's PAN at 30 keeps it available.
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET Inventario = 1, CantKal = 0 WHERE Codigo = '12110001'"));
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = -2 WHERE Codigo = '15110001'"));
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = 30 WHERE Codigo = '15110002'"));
    DAO_Productos dao;
    QStringList agotados = dao.getProductosAgotados();
    agotados.sort();
    EXPECT_EQ(agotados, (QStringList{QStringLiteral("12110001"), QStringLiteral("13110001")}));

    // With nothing blocked the category's list is the single string 0.
    EXPECT_EQ(dao.getProductosCategoriaBloqueados(QStringLiteral("PLATOS")), QStringList{QStringLiteral("0")});
    dao.GuardarBloqueoProductos({{QStringLiteral("13110002"), true}, {QStringLiteral("12110001"), true}});
    // Only HAMBURGUESA is listed, because CERVEZA belongs to BEBIDAS.
    EXPECT_EQ(dao.getProductosCategoriaBloqueados(QStringLiteral("PLATOS")), QStringList{QStringLiteral("13110002")});
}

TEST_P(CatalogoVenta, OrderNotesOfACategoryAndOfAProduct)
{
    DAO_Productos dao;
    // With no notes the result is one empty string.
    EXPECT_EQ(dao.getPreferencias(QStringLiteral("HAMBURGUESA"), QStringLiteral("PLATOS")), QStringList{QString()});
    EXPECT_TRUE(dao.setPreferencia(QStringLiteral("PLATOS"), QStringLiteral("SIN SAL")));
    EXPECT_TRUE(dao.setPreferencia(QStringLiteral("HAMBURGUESA"), QStringLiteral("BIEN ASADA")));
    EXPECT_TRUE(dao.setPreferencia(QStringLiteral("SOPAS"), QStringLiteral("CALIENTE")));
    // The product's notes come before its category's; notes for other categories, such as SOPAS,
    // are left out.
    EXPECT_EQ(dao.getPreferencias(QStringLiteral("HAMBURGUESA"), QStringLiteral("PLATOS")),
              (QStringList{QStringLiteral("BIEN ASADA"), QStringLiteral("SIN SAL")}));
    EXPECT_TRUE(dao.EliminarPreferencia(QStringLiteral("PLATOS"), QStringLiteral("SIN SAL")));
    EXPECT_EQ(dao.preferencias(QStringLiteral("HAMBURGUESA"), QStringLiteral("PLATOS")), QStringList{QStringLiteral("BIEN ASADA")});
}

class VentanasBloqueo : public PruebaCatalogo {};

// A window is enabled when either hour differs from 00; two empty hours count as disabled.
TEST(VentanaBloqueo, EnabledWhenEitherHourIsNotMidnightAndStoredAsTwoHours)
{
    struct Caso {
        const char* inicio;
        const char* fin;
        bool habilitada;
    };
    for (const Caso& c : {Caso{"00", "00", false}, Caso{"00", "14", true}, Caso{"22", "03", true}, Caso{"", "", false}}) {
        VentanaBloqueo v;
        v.HoraInicial = QString::fromLatin1(c.inicio);
        v.HoraFinal = QString::fromLatin1(c.fin);
        EXPECT_EQ(v.Habilitada(), c.habilitada) << c.inicio << "-" << c.fin;
    }
    // Stored as start, **, end; a value without the separator reads as ending at 00.
    EXPECT_EQ(BloqueoProductos::Valor(QStringLiteral("22"), QStringLiteral("03")), QStringLiteral("22**03"));
    EXPECT_EQ(BloqueoProductos::LeerValor(QStringLiteral("22**03")), qMakePair(QStringLiteral("22"), QStringLiteral("03")));
    EXPECT_EQ(BloqueoProductos::LeerValor(QStringLiteral("15")), qMakePair(QStringLiteral("15"), QStringLiteral("00")));
    EXPECT_EQ(BloqueoProductos::Horas().size(), 24);
    EXPECT_EQ(BloqueoProductos::Horas().last(), QStringLiteral("23"));
}

TEST_P(VentanasBloqueo, WindowsAreRewrittenWholeForTheCategoriesThatExist)
{
    Producto(QStringLiteral("12110001"), QStringLiteral("CERVEZA"), 5000, QStringLiteral("BEBIDAS"));
    Producto(QStringLiteral("13110001"), QStringLiteral("SOPA"), 8000, QStringLiteral("ENTRADAS"));
    Producto(QStringLiteral("13110002"), QStringLiteral("BOLSA"), 100, QStringLiteral("NN"));
    DAO_XX0100 ajustes;
    ajustes.setVariable(QStringLiteral("BLQ BEBIDAS"), QStringLiteral("22**03"));
    ajustes.setVariable(QStringLiteral("BLQ VIEJA"), QStringLiteral("10**11"));

    // One window per category that has products, except NN; BLQ VIEJA has no category and is
    // ignored, so ENTRADAS comes back disabled.
    auto ventanas = BloqueoProductos::CargarVentanas();
    ASSERT_EQ(ventanas.size(), 2);
    EXPECT_EQ(ventanas[0].Categoria, QStringLiteral("BEBIDAS"));
    EXPECT_EQ(ventanas[0].HoraInicial, QStringLiteral("22"));
    EXPECT_EQ(ventanas[0].HoraFinal, QStringLiteral("03"));
    EXPECT_FALSE(ventanas[1].Habilitada());

    ventanas[0].HoraInicial = QStringLiteral("00");
    ventanas[0].HoraFinal = QStringLiteral("00");
    ventanas[1].HoraFinal = QStringLiteral("14");
    // Saving rewrites every BLQ setting: the now-disabled BEBIDAS window and the orphan BLQ VIEJA
    // both go, leaving ENTRADAS alone.
    BloqueoProductos::GuardarVentanas(ventanas);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre LIKE 'BLQ%'")), 1);
    EXPECT_EQ(ajustes.getVariable(QStringLiteral("BLQ ENTRADAS")), QStringLiteral("00**14"));

    // Saving an empty list removes every window.
    BloqueoProductos::GuardarVentanas({});
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM XX0100 WHERE Nombre LIKE 'BLQ%'")), 0);
}

TEST_P(VentanasBloqueo, ProductsAreBlockedByCodeNotByName)
{
    Producto(QStringLiteral("12110001"), QStringLiteral("LIMONADA"), 3000, QStringLiteral("BEBIDAS"));
    Producto(QStringLiteral("12110002"), QStringLiteral("LIMONADA"), 3500, QStringLiteral("COCTELES"));
    Producto(QStringLiteral("12110003"), QStringLiteral("LIMONADA"), 100, QStringLiteral("NN"));
    // Three products share the name, but only the given code is blocked.
    DAO_Productos().GuardarBloqueoProductos({{QStringLiteral("12110001"), true}});
    EXPECT_EQ(Valor(QStringLiteral("SELECT CodigoAB FROM PRODUCTOS WHERE Bloquear <> 0")), QStringLiteral("12110001"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PRODUCTOS WHERE Bloquear <> 0")), 1);
}

TEST_P(VentanasBloqueo, AddOnSuppliesAreBlockedOnEveryLine)
{
    Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 1, QStringLiteral("VARIABLE 1"));
    Linea(QStringLiteral("13110002"), QStringLiteral("15110001"), 1, QStringLiteral("FIJO"));
    Linea(QStringLiteral("13110002"), QStringLiteral("15110002"), 1, QStringLiteral("VARIABLE 1"), QStringLiteral("B"));
    // The blocked supply is marked B on both lines that use it, and the unblocked one is marked X
    // even though its line was created with B.
    BloqueoProductos::GuardarAdicionales({{QStringLiteral("15110001"), true}, {QStringLiteral("15110002"), false}});
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM RZS WHERE IdInsumo = '15110001' AND Actualiza = 'B'")), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Actualiza FROM RZS WHERE IdInsumo = '15110002'")), QStringLiteral("X"));
}

INSTANCIAR_MOTORES(CatalogoVenta);
INSTANCIAR_MOTORES(VentanasBloqueo);

}

namespace {

class ArranqueCatalogo : public PruebaCatalogo {
protected:
    void TearDown() override
    {
        ListaProductosVenta.clear();
        PruebaCatalogo::TearDown();
    }
};

TEST_P(ArranqueCatalogo, SecondStageLoadsTheCatalogueExceptInModeFour)
{
    Producto(QStringLiteral("13110001"), QStringLiteral("BANDEJA"), 23800);
    ListaProductosVenta.clear();
    // Set before running the startup tasks, which are run here as a terminal.
    ModoTerminal = QStringLiteral("TERMINAL");
    // In mode 4 the second stage skips the catalogue; back in mode 0 it loads the single product.
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 4; });
    frmPreLoad::EjecutarTareas();
    EXPECT_TRUE(ListaProductosVenta.isEmpty());
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    frmPreLoad::EjecutarTareas();
    ASSERT_EQ(ListaProductosVenta.size(), 1);
    EXPECT_NE(ProductoVenta(QStringLiteral("13110001")), nullptr);
}

INSTANCIAR_MOTORES(ArranqueCatalogo);

}
