/*
 * Checks how DAO_Productos fills a RegistroProducto when it reads one. It covers the sale price
 * and the included tax, chosen by regime, operating mode, weekday of the working date and the list
 * prices. It also covers lookups by code, by code with leading zeros, by barcode and by name.
 * FijarAjuste and PonerFechaTrabajo set the settings before each read, and taxes come from the
 * Impuesto rows created first.
 */
#include "AjustesPrueba.h"
#include "FixtureCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/VariablesEntorno.h"

namespace {

class PreciosProducto : public PruebaCatalogo {};

// The price a product sells at, by regime, operating mode, weekday of the working date and the
// prices it carries.
TEST_P(PreciosProducto, SalePriceByRegimeModeWeekdayAndList)
{
    // One scenario per row: setup values, then the expected PrecioVenta, ImpVr, tax of list price
    // 1, and whether the product is sellable.
    struct Caso {
        const char* nombre;
        const char* regimen;
        int modo;
        int dia;                       // 1 = Sunday
        double precioUnidad;
        std::array<double, 9> precios;
        int impx;
        double impVrColumna;
        double precioVenta;
        double impVr;
        double impVrLista1;
        bool vendible;
    };
    // Share of tax already included in a price at 19%; for example 6000 × 19/119 ≈ 957.98.
    const double v19 = 19.0 / 119.0;
    // Under Comun in mode 0, Precio[dia-1] replaces PrecioUnidad when it is not zero: Sunday gives
    // 5000, Monday falls back to 6000, Saturday gives 7000. ImpVr stays on PrecioUnidad
    // throughout. In mode 4, Simplificado divides by Precio1 (12000/12 = 1000), while Comun adds
    // the tax (1000 × 1.19 = 1190, tax 190) and multiplies by Precio1 when set (3 × 1190 = 3570).
    const Caso casos[] = {
        {"domingo con precio del dia", "Comun", 0, 1, 6000, {5000}, 1, 0, 5000, 6000 * v19, 5000 * v19, true},
        {"lunes sin precio del dia", "Comun", 0, 2, 6000, {5000, 0}, 1, 0, 6000, 6000 * v19, 5000 * v19, true},
        {"sabado con precio del dia", "Comun", 0, 7, 6000, {0, 0, 0, 0, 0, 0, 7000}, 1, 0, 7000, 6000 * v19, 0, true},
        {"impuesto en cero", "Comun", 0, 1, 6000, {5000}, 3, 0, 5000, 0, 0, true},
        {"sin fila de impuesto", "Comun", 0, 2, 6000, {5000}, 9, 0, 6000, 0, 0, false},
        {"simplificado ignora el dia", "Simplificado", 0, 1, 6000, {5000}, 1, 0, 6000, 0, 0, true},
        {"modo 4 divide por Precio1", "Simplificado", 4, 2, 12000, {12}, 1, 0, 1000, 0, 0, true},
        {"modo 4 sin factor", "Simplificado", 4, 2, 12000, {0}, 1, 0, 12000, 0, 0, true},
        {"modo 4 comun suma el impuesto", "Comun", 4, 2, 1000, {0}, 1, 0, 1190, 190, 0, true},
        {"modo 4 comun con factor redondeado", "Comun", 4, 2, 1000, {3}, 1, 0, 3570, 570, 0, true},
        {"modo 4 comun sin tasa toma la columna", "Comun", 4, 2, 1000, {0}, 3, 77, 1000, 77, 0, true},
    };
    Impuesto(1, QStringLiteral("IVA 19%"), 19);
    Impuesto(3, QStringLiteral("Excento"), 0);
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QString::fromLatin1(c.regimen); });
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = c.modo; });
        PonerFechaTrabajo(DiaDeSemana(c.dia));
        // Each case gets a fresh code, so earlier rows cannot affect the read.
        const QString codigo = QString::number(11110001 + n++);
        Producto(codigo, QStringLiteral("PRODUCTO %1").arg(n), c.precioUnidad, QStringLiteral("PLATOS"), QStringLiteral("COCINA"),
                 c.impx, c.precios);
        // The stored ImpVr is only expected back in the mode-4 Comun case with a 0% tax, where 77
        // is returned as is.
        Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpVr = ? WHERE CodigoAB = ?"), {c.impVrColumna, codigo});
        const RegistroProducto p = DAO_Productos().getProducto(codigo);
        EXPECT_NEAR(p.PrecioVenta, c.precioVenta, 1e-9);
        EXPECT_NEAR(p.ImpVr, c.impVr, 1e-9);
        EXPECT_NEAR(p.ImpVrPrecio[0], c.impVrLista1, 1e-9);
        EXPECT_EQ(p.Vendible(), c.vendible);
        if (!c.vendible) {
            EXPECT_TRUE(p.MotivoNoVendible.contains(QStringLiteral("Impuesto9"))) << p.MotivoNoVendible.toStdString();
        }
    }
}

TEST_P(PreciosProducto, LookupOfMissingCodeAndBarcode)
{
    Comun();
    Producto(QStringLiteral("11110001"), QStringLiteral("HAMBURGUESA"), 12000);
    Conn().comando(QStringLiteral("UPDATE PRODUCTOS SET CodigoBarras = '7701234', ImpX = NULL"));
    DAO_Productos dao;
    // A missing code yields a record with CodigoAB and Descripcion "0", an empty name and price 0.
    const RegistroProducto nada = dao.getProducto(QStringLiteral("99990001"));
    EXPECT_EQ(nada.CodigoAB, QStringLiteral("0"));
    EXPECT_EQ(nada.Descripcion, QStringLiteral("0"));
    EXPECT_TRUE(nada.NombreProducto.isEmpty());
    EXPECT_EQ(nada.PrecioVenta, 0);

    // A NULL tax number reads as 1; leading zeros find the same product.
    const RegistroProducto p = dao.getProducto(QStringLiteral("0011110001"));
    EXPECT_EQ(p.CodigoAB, QStringLiteral("11110001"));
    EXPECT_EQ(p.ImpX, 1);
    EXPECT_EQ(p.Descripcion, QStringLiteral("IVA 19%"));
    // The classification is 1111, the code's leading four digits, named ALIMENTOS.
    EXPECT_EQ(p.CodigoClasificacion, 1111);
    EXPECT_EQ(p.NombreClasificacion, QStringLiteral("ALIMENTOS"));
    // No add-on groups still gives one empty entry.
    EXPECT_EQ(p.GruposAcompanamiento, QStringList{QString()});

    EXPECT_EQ(dao.getProductoCodigoBarras(QStringLiteral("7701234")).CodigoAB, QStringLiteral("11110001"));
    // An unknown or empty barcode gives an empty code.
    EXPECT_TRUE(dao.getProductoCodigoBarras(QStringLiteral("000")).CodigoAB.isEmpty());
    EXPECT_TRUE(dao.getProductoCodigoBarras(QString()).CodigoAB.isEmpty());

    Recordset fila = dao.getProductoRs(QStringLiteral("11110001"));
    ASSERT_FALSE(fila.Eof());
    EXPECT_EQ(fila.Texto(QStringLiteral("Descripcion")), QStringLiteral("IVA 19%"));
    EXPECT_TRUE(dao.getProductoRs(QStringLiteral("99990001")).Eof());

    // The name matches regardless of case, and the argument is rewritten in uppercase.
    QString nombre = QStringLiteral("hamburguesa");
    EXPECT_EQ(dao.getProductoNombre(nombre).CodigoAB, QStringLiteral("11110001"));
    EXPECT_EQ(nombre, QStringLiteral("HAMBURGUESA"));
}

TEST_P(PreciosProducto, ProductOutsideTheClassificationTreeIsStillFoundAndSaysSo)
{
    // 99990001 has no classification: the product is still read, with CodigoClasificacion 0, and a
    // message is left that persona.Ultimo() returns.
    Producto(QStringLiteral("99990001"), QStringLiteral("RARO"), 1000);
    const RegistroProducto p = DAO_Productos().getProducto(QStringLiteral("99990001"));
    EXPECT_EQ(p.NombreProducto, QStringLiteral("RARO"));
    EXPECT_EQ(p.CodigoClasificacion, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en la codificacion del producto"));
}

INSTANCIAR_MOTORES(PreciosProducto);

}
