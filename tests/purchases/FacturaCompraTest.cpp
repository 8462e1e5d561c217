// The arithmetic of a purchase invoice and its cell editors, without database or screen.
#include "AjustesPrueba.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "purchases/EditorFacturaCompra.h"
#include "purchases/FacturaCompra.h"

#include <gtest/gtest.h>

namespace {

namespace efc = EditorFacturaCompra;

// Fixture for pure calculations. Each test starts under the "Comun" establishment regime and with
// whole-number amounts, because several tests below switch these settings with FijarAjuste and the
// next test must not inherit them.
class ModeloFacturaCompra : public ::testing::Test {
protected:
    void SetUp() override
    {
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
    }
    // Only the regime is restored here. A test that turns decimals on switches them back off
    // itself, and the next SetUp does so as well.
    void TearDown() override { FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); }); }

    // Builds a line of quantity "1" whose fields stay as text, the way the editor stores them, so
    // amounts may carry a decimal comma such as "122963,89".
    static LineaFacturaCompra linea(const char* nombre, const char* impuesto, const char* base, const char* total)
    {
        LineaFacturaCompra l;
        l.Nombre = QString::fromUtf8(nombre);
        l.Cantidad = QStringLiteral("1");
        l.Impuesto = QString::fromUtf8(impuesto);
        l.Base = QString::fromUtf8(base);
        l.Total = QString::fromUtf8(total);
        return l;
    }
    // Builds a supplier record in memory without touching the database. The cree argument goes
    // into Sangre, and the tests below expect the CREE share on the totals label to come from it.
    static RegistroTercero proveedor(const char* regimen, double rete, double cree = 0)
    {
        RegistroTercero t;
        t.idTercero = 60;
        t.Nombre = QStringLiteral("DISTRIBUIDORA");
        t.regimen = QString::fromLatin1(regimen);
        t.ReteFuentePorcentaje = rete;
        t.Sangre = cree;
        return t;
    }
    // Rows of tax name and value. The two "Ninguno" rows are there so that the list the editor
    // offers can be checked to leave them out.
    const QVector<efc::TipoImpuesto> tipos{{QStringLiteral("Excento"), QStringLiteral("0")},
                                           {QStringLiteral("IVA 19%"), QStringLiteral("19")},
                                           {QStringLiteral("Impoconsumo"), QStringLiteral("0")},
                                           {QStringLiteral("Ninguno"), QStringLiteral("0")},
                                           {QStringLiteral("Ninguno"), QStringLiteral("0")}};
};

// With tasa true, r is a percentage, so 100 at 19 gives 119. With tasa false, r is a fixed amount
// added, so 10000 plus 500 gives 10500. Each case runs in both directions, so BaseDesdeTotal must
// undo TotalDesdeBase.
TEST_F(ModeloFacturaCompra, TaxArithmeticBothWays)
{
    struct Caso {
        double base, r;
        bool tasa;
        double total;
    };
    const Caso casos[] = {{100, 19, true, 119}, {10000, 500, false, 10500}, {5000, 0, true, 5000}, {5000, 0, false, 5000}};
    for (const Caso& c : casos) {
        EXPECT_EQ(FacturaCompra::Centavos(FacturaCompra::TotalDesdeBase(c.base, c.r, c.tasa)), FacturaCompra::Centavos(c.total));
        EXPECT_EQ(FacturaCompra::Centavos(FacturaCompra::BaseDesdeTotal(c.total, c.r, c.tasa)), FacturaCompra::Centavos(c.base));
    }
    // The tax value is read from text. A percent sign is dropped, a dot groups thousands so
    // "1.500" is 1500, and an empty string counts as 0.
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(QStringLiteral("19%")), 19);
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(QStringLiteral("1.500")), 1500);
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(QStringLiteral("0")), 0);
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(QString()), 0);
}

TEST_F(ModeloFacturaCompra, WithholdingAccountByRate)
{
    // The 1.5% and 3.5% rates have their own accounts. Any other rate, 0 included, falls to the
    // third one.
    const std::pair<double, const char*> casos[] = {{0.015, "236540002"}, {0.035, "236540001"}, {0, "236540003"}, {0.025, "236540003"}};
    for (const auto& [tasa, cuenta] : casos)
        EXPECT_EQ(FacturaCompra::CuentaRetencion(tasa), QString::fromLatin1(cuenta)) << tasa;
}

TEST_F(ModeloFacturaCompra, TotalsByTaxInOrderOfAppearanceAndTheWithholdingAtSource)
{
    // The default line in fourth place ends the invoice, so "NO CUENTA" after it adds nothing. The
    // bases are therefore 500000 + 200000 + 103331 = 803331.
    const QVector<LineaFacturaCompra> lineas{linea("POLLO", "IVA 19%", "500000", "595000"), linea("ARROZ", "Excento", "200000", "200000"),
                                             linea("GASEOSA", "IVA 19%", "103331", "122963,89"), LineaFacturaCompra(),
                                             linea("NO CUENTA", "Excento", "999", "999")};
    // The typed withholding "1" is replaced by the computed one here. The fourth argument, 3000,
    // is taken off the net.
    TotalesFacturaCompra t = FacturaCompra::CalcularTotales(lineas, proveedor("COMUN", 0.025), QStringLiteral("1"), QStringLiteral("3000"));
    // Taxes are grouped by description in order of first appearance. "IVA 19%" sums 500000 +
    // 103331 in base and 95000 + 19632.89 in tax.
    ASSERT_EQ(t.Impuestos.size(), 2);
    EXPECT_EQ(t.Impuestos[0].Descripcion, QStringLiteral("IVA 19%"));
    EXPECT_EQ(FacturaCompra::Centavos(t.Impuestos[0].Base), FacturaCompra::Centavos(603331));
    EXPECT_EQ(FacturaCompra::Centavos(t.Impuestos[0].Impuesto), FacturaCompra::Centavos(95000 + 19632.89));
    EXPECT_EQ(t.Impuestos[1].Descripcion, QStringLiteral("Excento"));
    EXPECT_EQ(FacturaCompra::Centavos(t.Bases), FacturaCompra::Centavos(803331));
    // Bases reaching 803331 with both regimes "Comun": the bases times the supplier's rate.
    EXPECT_EQ(FacturaCompra::Centavos(t.ReteFuente), FacturaCompra::Centavos(20083));
    // The net is the sum of the line totals, 917963.89, less both withholdings.
    EXPECT_EQ(FacturaCompra::Centavos(t.Neto), FacturaCompra::Centavos(595000 + 200000 + 122963.89 - 20083 - 3000));

    struct Caso {
        const char* regimenProveedor;
        double tasa;
        const char* base;
        const char* tecleada;
        double esperada;
    };
    // The computed withholding, 803331 × 0.025 = 20083.275, needs the bases to reach 803331 under
    // a "Comun" supplier with a rate. Whenever it does not apply, the typed amount is used as
    // read.
    const Caso casos[] = {
        {"Comun", 0.025, "103330", "1234", 1234},         // one short of the minimum: the typed amount stays
        {"Simplificado", 0.025, "103331", "1234", 1234},  // a supplier of another regime
        {"comun", 0, "103331", "4321", 4321},             // a supplier read from the register carries no rate
        {"Comun", 0.025, "103331", "abc", 20083},
        {"Gran Contribuyente", 0.025, "103331", "abc", 0}, // a box that holds no number counts 0
    };
    for (const Caso& c : casos) {
        // Each case starts from a fresh copy of the lines and changes only the base of the third
        // one, so the other lines stay fixed.
        QVector<LineaFacturaCompra> l = lineas;
        l[2].Base = QString::fromLatin1(c.base);
        t = FacturaCompra::CalcularTotales(l, proveedor(c.regimenProveedor, c.tasa), QString::fromLatin1(c.tecleada), QString());
        EXPECT_EQ(FacturaCompra::Centavos(t.ReteFuente), FacturaCompra::Centavos(c.esperada)) << c.regimenProveedor << " " << c.base;
    }
}

// Under an establishment of regime "Simplificado" nothing is withheld, typed amounts included, and
// the net equals the 900000 total. Under "COMUN" in capitals the withholdings apply, and the typed
// 30000 leaves 870000.
TEST_F(ModeloFacturaCompra, AnotherRegimeHasNoWithholdingsAndCreeShowsItsShare)
{
    const QVector<LineaFacturaCompra> lineas{linea("HARINA", "Excento", "900000", "900000")};
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    TotalesFacturaCompra t = FacturaCompra::CalcularTotales(lineas, proveedor("Comun", 0.025), QStringLiteral("5000"), QStringLiteral("3000"));
    EXPECT_FALSE(t.ConRetenciones);
    EXPECT_DOUBLE_EQ(t.ReteFuente.Valor(), 0);
    EXPECT_DOUBLE_EQ(t.ReteIca.Valor(), 0);
    EXPECT_DOUBLE_EQ(t.Neto.Valor(), 900000);
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("COMUN"); });
    // A supplier with no withholding rate still shows its CREE share. The label starts with the
    // percentage and ends with 0.96 times the net, 835200, written by Monto.
    t = FacturaCompra::CalcularTotales(lineas, proveedor("Simplificado", 0, 0.04), QString(), QStringLiteral("30000"));
    EXPECT_TRUE(t.ConRetenciones);
    EXPECT_DOUBLE_EQ(t.Neto.Valor(), 870000);
    EXPECT_TRUE(t.Etiqueta.startsWith(QStringLiteral("CREE 4%\n"))) << t.Etiqueta.toStdString();
    EXPECT_TRUE(t.Etiqueta.endsWith(FacturaCompra::Monto(Dinero::DePesos(870000).Por(0.96)))) << t.Etiqueta.toStdString();
}

// The quantity is typed with decimals whatever the currency; amounts only when it has them.
TEST_F(ModeloFacturaCompra, TheQuantityTakesDecimalsAndAmountsTakeTheCurrencys)
{
    struct Caso { bool decimales; efc::Columna columna; bool esperado; };
    const Caso casos[] = {
        {false, efc::Cantidad, true},  {false, efc::BaseImpuesto, false}, {false, efc::Total, false},
        {true, efc::Cantidad, true},   {true, efc::BaseImpuesto, true},   {true, efc::VrImp, true},
    };
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        EXPECT_EQ(efc::ConDecimales(c.columna), c.esperado) << c.columna << (c.decimales ? " con decimales" : " sin decimales");
    }
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
}

// Walks one line through the editor. Each call returns a Paso whose Siguiente names the column to
// go to next, Aviso carries a message, and Completa says whether the line is done.
TEST_F(ModeloFacturaCompra, EditorStepsThroughALine)
{
    LineaFacturaCompra l;
    // Of the item's four texts, the third becomes CodigoC and the fourth becomes Medida.
    efc::Paso p = efc::ElegirItem(l, {QStringLiteral("1511"), QStringLiteral("POLLO"), QStringLiteral("143005"), QStringLiteral("Kilo")}, true);
    EXPECT_EQ(p.Siguiente, efc::Cantidad);
    EXPECT_EQ(l.Medida, QStringLiteral("Kilo"));
    EXPECT_EQ(l.CodigoC, QStringLiteral("143005"));

    // A base typed before the quantity goes back to the quantity; before the tax, to the tax.
    EXPECT_EQ(efc::AceptarNumero(l, efc::BaseImpuesto, QStringLiteral("100"), true).Siguiente, efc::Cantidad);
    // Zero, a lone comma, letters, empty text and a doubled comma are all refused, and each keeps
    // the cursor on the quantity.
    for (const char* malo : {"0", ",", "abc", "", "1,,5"}) {
        p = efc::AceptarNumero(l, efc::Cantidad, QString::fromLatin1(malo), true);
        EXPECT_EQ(p.Aviso, QStringLiteral("Valor no valido")) << malo;
        EXPECT_EQ(p.Siguiente, efc::Cantidad);
    }
    // The quantity is kept as typed, with its decimal comma.
    p = efc::AceptarNumero(l, efc::Cantidad, QStringLiteral("2,5"), true);
    EXPECT_EQ(l.Cantidad, QStringLiteral("2,5"));
    EXPECT_EQ(p.Siguiente, efc::Impuesto);
    EXPECT_EQ(efc::AceptarNumero(l, efc::Total, QStringLiteral("100"), true).Siguiente, efc::Impuesto);

    // A rate tax sets Tasa and copies its value, 19, into VrImp.
    EXPECT_EQ(efc::ElegirImpuesto(l, QStringLiteral("IVA 19%"), tipos).Siguiente, efc::BaseImpuesto);
    EXPECT_TRUE(l.Tasa);
    EXPECT_DOUBLE_EQ(FacturaCompra::ValorImpuesto(l.VrImp), 19);
    p = efc::AceptarNumero(l, efc::BaseImpuesto, QStringLiteral("100"), true);
    EXPECT_TRUE(p.Completa);
    // A whole amount comes grouped from its editor.
    EXPECT_TRUE(efc::AceptarNumero(l, efc::BaseImpuesto, QStringLiteral("1.000"), true).Completa);
    // A base of 1000 at 19% gives 1190.
    EXPECT_EQ(NumeroDeTexto(l.Total).value_or(0), 1190);
    efc::AceptarNumero(l, efc::BaseImpuesto, QStringLiteral("100"), true);
    EXPECT_EQ(NumeroDeTexto(l.Total).value_or(0), 119);
    // The unit value comes from the base, not the total: 100 / 2.5 = 40.
    EXPECT_EQ(NumeroDeTexto(l.VrUnitario).value_or(0), 40);
    // Typing the total works backwards to the base: 238 / 1.19 = 200.
    p = efc::AceptarNumero(l, efc::Total, QStringLiteral("238"), true);
    EXPECT_EQ(NumeroDeTexto(l.Base).value_or(0), 200);
    // An empty base sends to the total; a zero total back to the base.
    EXPECT_EQ(efc::AceptarNumero(l, efc::BaseImpuesto, QString(), true).Siguiente, efc::Total);
    EXPECT_EQ(efc::AceptarNumero(l, efc::Total, QStringLiteral("0"), true).Siguiente, efc::BaseImpuesto);
    // A zero total clears the field instead of storing "0".
    EXPECT_TRUE(l.Total.isEmpty());

    // The same tax again goes straight to the base; a fixed one asks its amount; two commas are empty.
    EXPECT_EQ(efc::ElegirImpuesto(l, QStringLiteral("IVA 19%"), tipos).Siguiente, efc::BaseImpuesto);
    EXPECT_EQ(efc::ElegirImpuesto(l, QStringLiteral("Impoconsumo"), tipos).Siguiente, efc::VrImp);
    // Actuo is false, meaning the input changed nothing.
    EXPECT_FALSE(efc::AceptarNumero(l, efc::VrImp, QStringLiteral("5,,0"), true).Actuo);
    EXPECT_EQ(efc::AceptarNumero(l, efc::VrImp, QStringLiteral("500"), true).Siguiente, efc::BaseImpuesto);
    efc::AceptarNumero(l, efc::BaseImpuesto, QStringLiteral("10000"), true);
    // With a fixed tax the amount is added to the base: 10000 + 500.
    EXPECT_EQ(NumeroDeTexto(l.Total).value_or(0), 10500);
    EXPECT_EQ(efc::ElegirImpuesto(l, QStringLiteral("Excento"), tipos).Siguiente, efc::BaseImpuesto);
    // Choosing an exempt tax writes "0" into VrImp.
    EXPECT_EQ(l.VrImp, QStringLiteral("0"));

    // ListaImpuestos leaves out both "Ninguno" rows and keeps the order of the rest.
    EXPECT_EQ(efc::ListaImpuestos(tipos), (QStringList{QStringLiteral("Excento"), QStringLiteral("IVA 19%"), QStringLiteral("Impoconsumo")}));
}

// Under regime "Simplificado" the line has no tax step. The item gets "Excento", the quantity
// leads straight to the total, and the base equals it, 9000.
TEST_F(ModeloFacturaCompra, AnotherRegimeGoesFromQuantityToTotal)
{
    FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    LineaFacturaCompra l;
    efc::ElegirItem(l, {QStringLiteral("0"), QStringLiteral("ASEO"), QStringLiteral("5195"), QStringLiteral("Unidad")}, false);
    EXPECT_EQ(l.Impuesto, QStringLiteral("Excento"));
    EXPECT_EQ(efc::AceptarNumero(l, efc::Cantidad, QStringLiteral("3"), false).Siguiente, efc::Total);
    EXPECT_TRUE(efc::AceptarNumero(l, efc::Total, QStringLiteral("9000"), false).Completa);
    EXPECT_EQ(NumeroDeTexto(l.Base).value_or(0), 9000);
    // The tax columns get no width, yet Titulos still names them.
    const QVector<int> anchos = efc::Anchos(false, 12000);
    EXPECT_EQ(anchos[efc::Impuesto], 0);
    EXPECT_EQ(anchos[efc::VrImp], 0);
    EXPECT_EQ(anchos[efc::BaseImpuesto], 0);
    EXPECT_EQ(efc::Titulos().value(efc::BaseImpuesto), QStringLiteral("Base Impuesto"));
}

} // namespace
