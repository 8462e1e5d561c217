/*
 * Tests `Calcular`, which turns an invoice record and its taxed lines into a `Liquidacion`:
 * payment rows, means, per-line bases and taxes, the discount and the withholding. The text
 * helpers flatten rows, means and bases into strings, so a whole table is compared in one
 * assertion. The fixture saves three settings and pins them for each test: regime "Comun",
 * invoicing without decimals, and tips not rounded. It puts the saved values back afterwards. The
 * first test walks a table of cases. The second checks how one tax is shared over several lines
 * and how the withholding depends on the customer's regime.
 */
#include "AjustesPrueba.h"
#include "LineaCuentaPrueba.h"
#include "data/VariablesEntorno.h"
#include "orders/LiquidacionCuenta.h"

#include <gtest/gtest.h>

using namespace LiquidacionCuenta;

namespace {

// Builds one payment from a means code, a label and whole pesos. Code 0 with an empty label is
// used below as a payment that has no means.
RegistroPago pago(int codigo, const char* etiqueta, qint64 pesos)
{
    RegistroPago p;
    p.CodigoMedio = codigo;
    p.Etiqueta = QString::fromUtf8(etiqueta);
    p.Valor = Dinero::DePesos(pesos);
    return p;
}

// Two fixed decimals, so 8100 pesos reads "8100.00". Every expected string in the tables depends
// on this format.
QString pesos(Dinero d)
{
    return QString::number(d.Valor(), 'f', 2);
}

// The rows as text, to compare whole tables at once.
QStringList texto(const QVector<FilaPago>& filas)
{
    QStringList r;
    // Change and amount due are appended only to rows flagged as sale rows. Tip and delivery rows
    // therefore keep three fields, as in "Valor recibido domicilio|Tarjeta Debito|1500.00".
    for (const FilaPago& f : filas)
        r << QStringLiteral("%1|%2|%3").arg(f.nombre, f.pago.Etiqueta, pesos(f.monto))
                 + (f.ventas ? QStringLiteral("|cambio %1|por pagar %2").arg(pesos(f.cambio), pesos(f.porPagar)) : QString());
    return r;
}

QStringList texto(const QVector<ParteMedio>& medios)
{
    QStringList r;
    for (const ParteMedio& m : medios)
        r << QStringLiteral("%1|%2|%3").arg(m.especie).arg(m.ok).arg(pesos(m.pagado));
    return r;
}

QStringList texto(const QVector<BaseLinea>& bases)
{
    QStringList r;
    // Base and tax are doubles, not `Dinero`, so they are formatted straight from the double with
    // two decimals.
    for (const BaseLinea& b : bases)
        r << QStringLiteral("%1|%2|%3").arg(b.id).arg(QString::number(b.base, 'f', 2), QString::number(b.impuesto, 'f', 2));
    return r;
}

class CalculoLiquidacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saves the current values before overriding them. Without this, TearDown could not
        // restore them, and later tests in the same run would inherit the pinned settings.
        m_regimen = ajustes().identidad.RegimenEstablecimiento;
        m_decimales = ajustes().facturaDatos.FacturacionDecimales;
        m_redondear = ajustes().propinas.RedondearValores;
        // The expected amounts in both tests were worked out under these three settings.
        FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = false; });
    }
    void TearDown() override
    {
        // Restores in the same order the settings were pinned.
        FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = m_regimen; });
        FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = m_decimales; });
        FijarAjuste([&](::Ajustes& a) { a.propinas.RedondearValores = m_redondear; });
    }
    QString m_regimen;
    bool m_decimales = false, m_redondear = false;
};

} // namespace

// The means of the rows, the tip taken out of the payments in order, the change with the first
// payment of the sale, each line's base and tax after the discounts, and the means that paid.
TEST_F(CalculoLiquidacion, TheInvoiceComesFromTheAccountAlone)
{
    // Amounts are whole pesos and go through `Dinero::DePesos` in the loop. The fields filas,
    // medios and bases hold the text the helpers above must produce.
    struct Caso {
        const char* nombre;
        QVector<RegistroPago> pagos;
        qint64 propina, cambio, porPagar, descuentoGlobal, descuentoLineas, subtotal;
        int claseMesa;
        QVector<LineaGravada> lineas;
        const char* especie;
        const char* especieSalidas;
        int okSalidas;
        QStringList filas, medios, bases;
    };
    // Third case, worked: the tip of 2000 takes the whole 1500 card payment and then 500 of the
    // cash. The remaining 14500 cash pays the 14000 due with 500 change. ClaseMesa 2 labels those
    // tip rows "domicilio". Fourth case: the means merge, giving 4000 + 2000 = 6000 cash, and the
    // 1000 discount on 10000 leaves a base of 9000.
    const Caso casos[] = {
        {"cash, a taxed line keeps its base and tax", {pago(1, "Efectivo", 20000)}, 0, 8100, 11900, 0, 0, 11900, 0,
         {lineaCuenta(7, "IVA 19%", 11900, 10000, 1900)}, "Efectivo", "Efectivo", 0,
         {"Valor recibido ventas|Efectivo|20000.00|cambio 8100.00|por pagar 11900.00"}, {"Efectivo|0|20000.00"},
         {"7|10000.00|1900.00"}},
        {"an untaxed line without discount is left as it is", {pago(1, "Efectivo", 5000)}, 0, 0, 5000, 0, 0, 5000, 0,
         {lineaCuenta(3, "", 5000, 5000, 0)}, "Efectivo", "Efectivo", 0,
         {"Valor recibido ventas|Efectivo|5000.00|cambio 0.00|por pagar 5000.00"}, {"Efectivo|0|5000.00"}, {}},
        {"a card first: the tip empties it and goes on into the cash; a delivery's tip is its fee",
         {pago(4, "Tarjeta Debito", 1500), pago(1, "Efectivo", 15000)}, 2000, 500, 14000, 0, 0, 14000, 2,
         {lineaCuenta(1, "", 14000, 14000, 0)}, "Tarjeta", "Tarjeta", 99,
         {"Valor recibido domicilio|Tarjeta Debito|1500.00", "Valor recibido domicilio|Efectivo|500.00",
          "Valor recibido ventas|Efectivo|14500.00|cambio 500.00|por pagar 14000.00"},
         {"Efectivo|0|14500.00"}, {}},
        {"cash first of two is mixed; the account's discount scales every line; one means paying twice is one",
         {pago(1, "Efectivo", 4000), pago(5, "Visa", 3000), pago(1, "Efectivo", 2000)}, 0, 0, 9000, 1000, 0, 9000, 0,
         {lineaCuenta(1, "", 10000, 10000, 0)}, "Mixto", "Tarjeta", 99,
         {"Valor recibido ventas|Efectivo|4000.00|cambio 0.00|por pagar 9000.00",
          "Valor recibido ventas|Visa|3000.00|cambio 0.00|por pagar 9000.00",
          "Valor recibido ventas|Efectivo|2000.00|cambio 0.00|por pagar 9000.00"},
         {"Efectivo|0|6000.00", "Tarjeta|99|3000.00"}, {"1|9000.00|0.00"}},
        {"a line's own discount takes its share of base and tax", {pago(1, "Efectivo", 10710)}, 0, 0, 10710, 0, 1190, 10710, 0,
         {lineaCuenta(2, "IVA 19%", 11900, 10000, 1900, 1190)}, "Efectivo", "Efectivo", 0,
         {"Valor recibido ventas|Efectivo|10710.00|cambio 0.00|por pagar 10710.00"}, {"Efectivo|0|10710.00"},
         {"2|9000.00|1710.00"}},
        {"a tip beyond the payments is not recorded, a payment without a means pays no sale", {pago(0, "", 1000)}, 3000, 0, 0, 0, 0,
         0, 0, {}, "Tarjeta", "Tarjeta", 99, {"Valor recibido propinas||1000.00"}, {}, {}},
    };
    for (const Caso& c : casos) {
        RegistroFactura f;
        f.Pagos = c.pagos;
        f.Propina = Dinero::DePesos(c.propina);
        f.Cambio = Dinero::DePesos(c.cambio);
        f.PorPagar = Dinero::DePesos(c.porPagar);
        f.DescuentoGlobal = Dinero::DePesos(c.descuentoGlobal);
        f.DescuentoLineas = Dinero::DePesos(c.descuentoLineas);
        f.Subtotal = Dinero::DePesos(c.subtotal);
        f.ClaseMesa = c.claseMesa;
        // `Calcular` sees only the invoice record and the lines, so each case is independent of
        // the others.
        const Liquidacion l = Calcular(f, c.lineas);
        EXPECT_EQ(l.especie, QString::fromUtf8(c.especie)) << c.nombre;
        EXPECT_EQ(l.especieSalidas, QString::fromUtf8(c.especieSalidas)) << c.nombre;
        EXPECT_EQ(l.okSalidas, c.okSalidas) << c.nombre;
        // The expected discount is always the account's discount plus the lines' own discount.
        EXPECT_EQ(l.descuento, Dinero::DePesos(c.descuentoGlobal + c.descuentoLineas)) << c.nombre;
        EXPECT_EQ(texto(l.pagos), c.filas) << c.nombre;
        EXPECT_EQ(texto(l.medios), c.medios) << c.nombre;
        EXPECT_EQ(texto(l.bases), c.bases) << c.nombre;
        // No case sets a customer, and every case expects an empty withholding account.
        EXPECT_TRUE(l.retencion.Cuenta.isEmpty()) << c.nombre;
    }
}

// Taxes shared over their lines add up to the tax rounded once; the withholding is taken on the
// bases scaled by the account's discount, for a withheld customer only.
TEST_F(CalculoLiquidacion, TaxesAddUpPerTaxAndTheWithholdingFollowsTheDiscount)
{
    RegistroFactura f;
    f.Pagos = {pago(1, "Efectivo", 2000000)};
    f.PorPagar = Dinero::DePesos(2000000);
    // 2000000 due minus the 200000 account discount. The discount scales every line by 0.9.
    f.Subtotal = Dinero::DePesos(1800000);
    f.DescuentoGlobal = Dinero::DePesos(200000);
    RegistroImpuesto iva{QStringLiteral("IVA 19%")};
    iva.Base = Dinero::DePesos(1680672);
    // The single tax record carries the base the withholding is computed on.
    f.Impuestos = {iva};
    // Three lines of one tax whose exact shares do not fall on whole centavos.
    const QVector<LineaGravada> lineas{lineaCuenta(1, "IVA 19%", 666667, 560224.37, 106442.63),
                                       lineaCuenta(2, "IVA 19%", 666667, 560224.37, 106442.63),
                                       lineaCuenta(3, "IVA 19%", 666666, 560223.53, 106442.47)};
    const struct {
        const char* regimen;
        double tasa;
        const char* cuenta;
        qint64 retencion;
    } clientes[] = {{"COMUN", 0.035, "236540001", 52941}, {"SIMPLIFICADO", 0.035, "", 0}};
    for (const auto& c : clientes) {
        f.Cliente.regimen = QString::fromUtf8(c.regimen);
        f.Cliente.ReteFuentePorcentaje = c.tasa;
        const Liquidacion l = Calcular(f, lineas);
        EXPECT_EQ(l.retencion.Cuenta, QString::fromUtf8(c.cuenta)) << c.regimen;
        // Compared as an absolute value rounded to pesos, so neither the sign nor the centavos of
        // the withholding matter.
        EXPECT_EQ(l.retencion.Valor.Abs().Redondeado(), Dinero::DePesos(c.retencion)) << c.regimen;
        ASSERT_EQ(l.bases.size(), 3) << c.regimen;
        // Sums are kept as doubles and converted once at the end, so rounding happens only in the
        // comparison.
        double impuestos = 0, valor = 0;
        for (const BaseLinea& b : l.bases) {
            impuestos += b.impuesto;
            valor += b.base + b.impuesto;
            EXPECT_EQ(Dinero::AlCentavo(b.impuesto), Dinero::DeValor(b.impuesto)) << "a line's tax is whole centavos";
        }
        // 319327.73 × 0.9, rounded once.
        EXPECT_EQ(Dinero::DeValor(impuestos), Dinero::DeValor(287394.96)) << c.regimen;
        // The lines total 666667 + 666667 + 666666 = 2000000, and scaled by 0.9 base plus tax must
        // give the 1800000 subtotal exactly.
        EXPECT_EQ(Dinero::DeValor(valor), Dinero::DePesos(1800000)) << c.regimen;
    }
}
