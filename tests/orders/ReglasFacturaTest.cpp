#include "data/VariablesEntorno.h"
#include "orders/ReglasFactura.h"

#include <gtest/gtest.h>

namespace {

using R = Dinero::Redondeo;

class ReglasFacturaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_redondear = RedondearValores;
        m_decimales = FacturacionDecimales;
        m_regimen = RegimenEstablecimiento;
    }
    void TearDown() override
    {
        RedondearValores = m_redondear;
        FacturacionDecimales = m_decimales;
        RegimenEstablecimiento = m_regimen;
    }
    bool m_redondear = false, m_decimales = false;
    QString m_regimen;
};

// The service is a share of the value before taxes; an account discounted to nothing (its lines'
// taxes still shown) suggests none, never a negative tip.
TEST_F(ReglasFacturaTest, TheServiceIsAShareOfTheValueBeforeTaxesAndNeverBelowZero)
{
    RedondearValores = true;
    struct Caso { qint64 antes; qint64 pesos; };
    const Caso casos[] = {{45678, 4550}, {34000, 3400}, {0, 0}, {-1778, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(ReglasFactura::PropinaServicio(10, Dinero::DePesos(c.antes)), Dinero::DePesos(c.pesos)) << c.antes;
}

TEST_F(ReglasFacturaTest, TheWithholdingStartsAtItsThresholdAndTheAmountDueDropsTheCentavos)
{
    RegimenEstablecimiento = QStringLiteral("Comun");
    RedondearValores = false;
    FacturacionDecimales = true;
    RegistroTercero cliente;
    cliente.regimen = QStringLiteral("comun");
    cliente.ReteFuentePorcentaje = 0.025;
    RegistroImpuesto i;
    i.Base = 803330.99;
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente).Valor, Dinero());
    i.Base = 803331;
    const ReglasFactura::Retencion r = ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente);
    EXPECT_EQ(r.Valor, Dinero::DePesos(20083));   // 20.083,275
    EXPECT_EQ(r.Cuenta, QStringLiteral("236540003"));
    // A discount scales the base: 10 % off leaves 0,9 of it, under the threshold.
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero::DePesos(100000), Dinero::DePesos(900000), cliente).Valor, Dinero());
    cliente.regimen = QStringLiteral("Simplificado");
    EXPECT_EQ(ReglasFactura::RetencionCuenta({i}, Dinero(), Dinero::DePesos(900000), cliente).Valor, Dinero());

    EXPECT_EQ(ReglasFactura::PorPagar(Dinero::DeCentavos(4823370), Dinero()), Dinero::DeCentavos(4823370));
    EXPECT_EQ(ReglasFactura::PorPagar(Dinero::DeCentavos(4823370), Dinero::DePesos(10)), Dinero::DePesos(48223));
}

}
