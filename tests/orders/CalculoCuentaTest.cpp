/*
 * Checks CalculoCuenta::Calcular against a table of cases, each filling an Entrada and comparing
 * every figure of the Resultado. SetUp fixes the settings the figures depend on: no decimals, no
 * rounding of tips and the establishment's regime set to "Comun". Tax groups are compared as one
 * joined string, so order, names and both amounts must all match.
 */
#include "AjustesPrueba.h"
#include "LineaCuentaPrueba.h"
#include "data/VariablesEntorno.h"
#include "orders/CalculoCuenta.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using CalculoCuenta::Entrada;
using CalculoCuenta::Linea;
using CalculoCuenta::Resultado;

// The groups as "name value/tax", to compare them whole.
QString textoGrupos(const Resultado& r)
{
    // Each group reads as "name value/tax" in Dinero's text, joined by " | "; an empty list gives
    // an empty string.
    QStringList t;
    for (const CalculoCuenta::Grupo& g : r.grupos)
        t << QStringLiteral("%1 %2/%3").arg(g.nombre, g.valor.Texto(), g.impuesto.Texto());
    return t.join(QStringLiteral(" | "));
}

// A customer of the given regime with a 3.5 % withholding; case 3 withholds 3.5 % of the 900000
// base, which is 31500.
RegistroTercero clienteDeRegimen(const char* regimen)
{
    RegistroTercero c;
    c.regimen = QString::fromUtf8(regimen);
    c.ReteFuentePorcentaje = 0.035;
    return c;
}

class CalculoCuentaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FijarAjuste([](Ajustes& a) {
            a.facturaDatos.FacturacionDecimales = false;
            a.propinas.RedondearValores = false;
            a.identidad.RegimenEstablecimiento = QStringLiteral("Comun");
        });
    }
};

// From the lines, or from what the bill was shown with, to the total, each tax, the withholding,
// what is owed and what the bill carries beside it.
TEST_F(CalculoCuentaTest, TheAccountsFiguresFromItsLinesOrFromTheBillShown)
{
    // The cases bear out 10 as the service percentage and 3000 as the delivery fee charged
    // whatever tip is given.
    const ReglasFactura::AjustesCargo propinas{true, 10, false, Dinero::DePesos(3000)};
    // The bill's shown tax with a base of 1000000, which yields the 31500 withheld in the
    // payment's case.
    RegistroImpuesto mostrado{QStringLiteral("X")};
    mostrado.Base = Dinero::DePesos(1000000);
    // Fields before the "expected" mark feed the Entrada; an unset optional leaves the Entrada's
    // own default in place.
    struct Caso {
        const char* nombre;
        QVector<Linea> lineas;
        double porcentaje;
        std::optional<qint64> descuento, valor;
        std::optional<QVector<RegistroImpuesto>> impuestos;
        const char* regimen;
        ClaseVenta clase;
        std::optional<qint64> propina;
        qint64 adicional;
        // expected
        qint64 descuentoLineas, descuentoCuenta, valorCuenta;
        const char* grupos;
        qint64 retencion, porPagar, cargo;
    };
    // Case 1 traced: the lines are 11900−1190 and 10000, giving 20710. The 10 % discount is 2071,
    // leaving 18639. X's tax goes 1900→1710→1539, and the tip is 10 % of the 17100 untaxed, 1710.
    const Caso casos[] = {
        {"a line discount, then the account's 10 % scales each tax; the tip is the service before taxes",
         {lineaCuenta(1, "X", 11900, 10000, 1900, 1190), lineaCuenta(2, "E", 10000, 10000, 0)}, 10, {}, {}, {}, "", ClaseVenta::Mesa, {}, 0,
         1190, 2071, 18639, "E 9.000/0 | X 9.639/1.539", 0, 18639, 1710},
        {"an amount off and the value the bill showed take the place of the percentage and the lines' sum",
         {lineaCuenta(1, "E", 10000, 10000, 0)}, 50, 1000, 9000, {}, "", ClaseVenta::Mesa, 0, 0, 0, 1000, 9000, "E 9.000/0", 0, 9000, 0},
        {"a withheld customer: on the bases after the discount, what is owed down to the hundred",
         {lineaCuenta(1, "X", 1190000, 1000000, 190000)}, 10, {}, {}, {}, "COMUN", ClaseVenta::Mostrador, {}, 0,
         0, 119000, 1071000, "X 1.071.000/171.000", 31500, 1039500, 0},
        {"a customer of the other regime is not withheld", {lineaCuenta(1, "X", 1190000, 1000000, 190000)}, 10, {}, {}, {}, "SIMPLIFICADO",
         ClaseVenta::Mostrador, {}, 0, 0, 119000, 1071000, "X 1.071.000/171.000", 0, 1071000, 0},
        {"the payment's account: no lines, the taxes the bill was shown with", {}, 0, 119000, 1071000,
         QVector<RegistroImpuesto>{mostrado}, "COMUN", ClaseVenta::Mostrador, {}, 0, 0, 119000, 1071000, "", 31500, 1039500, 0},
        {"a delivery carries its fee whatever tip is given", {lineaCuenta(1, "E", 10000, 10000, 0)}, 0, {}, {}, {}, "",
         ClaseVenta::Domicilio, 500, 0, 0, 0, 10000, "E 10.000/0", 0, 10000, 3000},
        {"a tip given, and the groupon's addition", {lineaCuenta(1, "E", 10000, 10000, 0)}, 0, {}, {}, {}, "", ClaseVenta::Mesa, 500, 200,
         0, 0, 10000, "E 10.000/0", 0, 10000, 700},
        {"a line without value counts nothing and divides nothing",
         {lineaCuenta(1, "E", 0, 0, 0, 500), lineaCuenta(2, "E", 10000, 10000, 0)}, 0, {}, {}, {}, "", ClaseVenta::Mostrador, {}, 0,
         0, 0, 10000, "E 10.000/0", 0, 10000, 0},
        // The settlement gives a line of negative tax no share of its tax: the groups show the same.
        {"a line whose tax is below nothing carries none",
         {lineaCuenta(1, "X", 11900, 10000, 1900), lineaCuenta(2, "X", -5950, -5000, -950)}, 0, {}, {}, {}, "", ClaseVenta::Mostrador, {}, 0,
         0, 0, 5950, "X 5.950/1.900", 0, 5950, 0},
    };
    // Optional inputs are copied only when a case sets them, so Calcular sees its defaults
    // otherwise.
    for (const Caso& c : casos) {
        Entrada e;
        e.lineas = c.lineas;
        e.porcentajeDescuento = c.porcentaje;
        if (c.descuento)
            e.descuentoCuenta = Dinero::DePesos(*c.descuento);
        if (c.valor)
            e.valorCuenta = Dinero::DePesos(*c.valor);
        e.impuestos = c.impuestos;
        e.cliente = clienteDeRegimen(c.regimen);
        e.clase = c.clase;
        e.ajustesCargo = propinas;
        if (c.propina)
            e.propina = Dinero::DePesos(*c.propina);
        e.propinaAdicional = Dinero::DePesos(c.adicional);
        const Resultado r = CalculoCuenta::Calcular(e);
        EXPECT_EQ(r.descuentoLineas, Dinero::DePesos(c.descuentoLineas)) << c.nombre;
        EXPECT_EQ(r.descuentoCuenta, Dinero::DePesos(c.descuentoCuenta)) << c.nombre;
        EXPECT_EQ(r.valorCuenta, Dinero::DePesos(c.valorCuenta)) << c.nombre;
        EXPECT_EQ(textoGrupos(r), QString::fromUtf8(c.grupos)) << c.nombre;
        EXPECT_EQ(r.retencion.Valor, Dinero::DePesos(c.retencion)) << c.nombre;
        EXPECT_EQ(r.porPagar, Dinero::DePesos(c.porPagar)) << c.nombre;
        // The charge beside the bill is the tip, the delivery fee or the tip plus the addition,
        // depending on the case.
        EXPECT_EQ(r.propina, Dinero::DePesos(c.cargo)) << c.nombre;
    }
}

} // namespace
