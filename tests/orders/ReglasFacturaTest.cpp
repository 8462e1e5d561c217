/*
 * Checks the invoice rules in ReglasFactura against fixed amounts: the service share and its floor
 * at zero, which charge a bill carries for each sale kind, where the withholding starts, and the
 * amount due. Several rules read the global settings, so each test sets what it needs with
 * FijarAjuste. The fixture puts back the three settings it records, and a test that touches other
 * settings saves and restores them itself.
 */
#include "AjustesPrueba.h"
#include "data/VariablesEntorno.h"
#include "orders/ReglasFactura.h"

#include <gtest/gtest.h>

namespace {

using R = Dinero::Redondeo;

class ReglasFacturaTest : public ::testing::Test {
protected:
    // Records the three settings these tests overwrite before any test changes them. TearDown
    // writes the same values back, so a value set here does not leak into later tests that read
    // the shared settings.
    void SetUp() override
    {
        m_redondear = ::ajustes().propinas.RedondearValores;
        m_decimales = ::ajustes().facturaDatos.FacturacionDecimales;
        m_regimen = ::ajustes().identidad.RegimenEstablecimiento;
    }
    void TearDown() override
    {
        FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = m_redondear; });
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = m_decimales; });
        FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = m_regimen; });
    }
    // Both members are booleans read from the settings; m_decimales holds the FacturacionDecimales
    // flag, not a count of decimals.
    bool m_redondear = false, m_decimales = false;
    QString m_regimen;
};

// The service is a share of the value before taxes; an account discounted to nothing (its lines'
// taxes still shown) suggests none, never a negative tip.
TEST_F(ReglasFacturaTest, TheServiceIsAShareOfTheValueBeforeTaxesAndNeverBelowZero)
{
    // With rounding on, 10 % of 45678 (4567,8) is expected as 4550, while the next test, with
    // rounding off, expects 4568 for the same account; 34000 gives an exact 3400.
    FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = true; });
    struct Caso { qint64 antes; qint64 pesos; };
    const Caso casos[] = {{45678, 4550}, {34000, 3400}, {0, 0}, {-1778, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(ReglasFactura::PropinaServicio(10, Dinero::DePesos(c.antes)), Dinero::DePesos(c.pesos)) << c.antes;
}

// A delivery carries its fee whatever the tips; tips off carry nothing else; a counter sale
// carries the service only where the counter charges tips. The summary's suggestion does not
// look at the tip settings.
TEST_F(ReglasFacturaTest, ABillCarriesTheDeliveryFeeOrTheServiceOrNothing)
{
    // Rounding is off, so the 10 % share of 45678 stays at 4568, which is the value every tip case
    // below expects.
    FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = false; });
    using ReglasFactura::Cargo;
    ReglasFactura::AjustesCargo activa{true, 10, false, Dinero::DePesos(3500)};
    // The two variants each change one flag of activa: inactiva turns tips off, and mostrador lets
    // the counter charge them.
    ReglasFactura::AjustesCargo inactiva = activa;
    inactiva.PropinaActiva = false;
    ReglasFactura::AjustesCargo mostrador = activa;
    mostrador.PropinaMostrador = true;
    struct Caso {
        const char* nombre;
        ClaseVenta clase;
        ReglasFactura::AjustesCargo ajustes;
        Cargo tipo;
        qint64 pesos;
    };
    const Caso casos[] = {
        {"a table with tips on", ClaseVenta::Mesa, activa, Cargo::Propina, 4568},
        {"a table with tips off", ClaseVenta::Mesa, inactiva, Cargo::Ninguno, 0},
        {"a delivery with tips on", ClaseVenta::Domicilio, activa, Cargo::Domicilio, 3500},
        {"a delivery with tips off", ClaseVenta::Domicilio, inactiva, Cargo::Domicilio, 3500},
        {"a counter sale", ClaseVenta::Mostrador, activa, Cargo::Ninguno, 0},
        {"a counter sale where the counter charges tips", ClaseVenta::Mostrador, mostrador, Cargo::Propina, 4568},
        {"a counter sale charging tips with tips off", ClaseVenta::Mostrador, [&] { auto a = mostrador; a.PropinaActiva = false; return a; }(),
         Cargo::Ninguno, 0},
    };
    // Every case values the same 45678 account, so only the sale kind and the settings choose the
    // charge; the case name is printed on a failure.
    for (const Caso& c : casos) {
        const ReglasFactura::CargoCuenta r = ReglasFactura::CargoSugerido(c.clase, Dinero::DePesos(45678), c.ajustes);
        EXPECT_EQ(r.Tipo, c.tipo) << c.nombre;
        EXPECT_EQ(r.Valor, Dinero::DePesos(c.pesos)) << c.nombre;
    }
    // A table discounted to nothing suggests no service, never a negative one.
    EXPECT_EQ(ReglasFactura::CargoSugerido(ClaseVenta::Mesa, Dinero::DePesos(-1778), activa).Valor, Dinero());

    // PropinaSugerida reads the global settings instead of an AjustesCargo. The three settings it
    // uses are saved here and written back at the end, because the fixture does not restore them.
    const qint16 servicio = ::ajustes().propinas.PorcentajeServicio;
    const bool propinaActiva = ::ajustes().propinas.PropinaActiva;
    const double domicilio = ::ajustes().propinas.ValorDomicilio;
    FijarAjuste([&](::Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
    FijarAjuste([&](::Ajustes& a) { a.propinas.PropinaActiva = false; });
    FijarAjuste([&](::Ajustes& a) { a.propinas.ValorDomicilio = 2500; });
    // With PropinaActiva false, kinds 1 and 3 still give 10 % of 45678, kind 2 gives the 2500 set
    // as ValorDomicilio, and kind 0 gives nothing.
    EXPECT_EQ(ReglasFactura::PropinaSugerida(1, Dinero::DePesos(45678)), Dinero::DePesos(4568));
    EXPECT_EQ(ReglasFactura::PropinaSugerida(0, Dinero::DePesos(45678)), Dinero());
    EXPECT_EQ(ReglasFactura::PropinaSugerida(2, Dinero::DePesos(45678)), Dinero::DePesos(2500));
    EXPECT_EQ(ReglasFactura::PropinaSugerida(3, Dinero::DePesos(45678)), Dinero::DePesos(4568));
    FijarAjuste([&](::Ajustes& a) { a.propinas.PorcentajeServicio = servicio; });
    FijarAjuste([&](::Ajustes& a) { a.propinas.PropinaActiva = propinaActiva; });
    FijarAjuste([&](::Ajustes& a) { a.propinas.ValorDomicilio = domicilio; });
}

TEST_F(ReglasFacturaTest, TheWithholdingStartsAtItsThresholdAndTheAmountDueDropsTheCentavos)
{
    // The establishment is in the common regime. The client's lower-case 'comun' still draws a
    // withholding below, and switching the client to Simplificado removes it.
    FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = false; });
    FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    RegistroTercero cliente;
    cliente.regimen = QStringLiteral("comun");
    cliente.ReteFuentePorcentaje = 0.025;
    RegistroImpuesto i;
    // 80.333.099 centavos is 803.330,99 pesos, one centavo under the 803.331 base that does draw a
    // withholding, so this base expects none.
    i.Base = Dinero::DeCentavos(80333099);
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente).Valor, Dinero());
    i.Base = Dinero::DePesos(803331);
    const ReglasFactura::Retencion r = ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente);
    EXPECT_EQ(r.Valor, Dinero::DePesos(20083));   // 20.083,275
    EXPECT_EQ(r.Cuenta, QStringLiteral("236540003"));
    // A discount scales the base: 10 % off leaves 0,9 of it, under the threshold.
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero::DePesos(100000), Dinero::DePesos(900000), cliente).Valor, Dinero());
    cliente.regimen = QStringLiteral("Simplificado");
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente).Valor, Dinero());

    // With nothing withheld, 48.233,70 keeps its centavos. With 10 withheld it becomes 48.223,70,
    // and that comes out as 48.223 whole pesos.
    EXPECT_EQ(ReglasFactura::PorPagar(Dinero::DeCentavos(4823370), Dinero()), Dinero::DeCentavos(4823370));
    EXPECT_EQ(ReglasFactura::PorPagar(Dinero::DeCentavos(4823370), Dinero::DePesos(10)), Dinero::DePesos(48223));
}

}
