/*
 * Tests TotalesCuenta::Calcular. It turns order lines and an Entrada into the rows the order
 * screen shows, plus the account and tip values. The Entrada holds the table id, account discount,
 * given tip, tip switches, service percentage and delivery fee. The cases pin the row texts, the
 * account discount split among tax groups, and the group order through
 * CalculoCuenta::AntesImpuesto. They also check that each tax shown equals what
 * LiquidacionCuenta::Calcular stores for the same bill. The fixture turns off invoice decimals and
 * tip rounding, so every figure is whole pesos.
 */
#include "AjustesPrueba.h"
#include "LineaCuentaPrueba.h"
#include "data/VariablesEntorno.h"
#include "order_screen/TotalesCuenta.h"
#include "orders/CalculoCuenta.h"
#include "orders/LiquidacionCuenta.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// The value goes through Dinero::AlCentavo while the tax stays a plain double. A discount is set
// only when one is given, so std::nullopt leaves the line's own default.
LineaPedido lineaTotales(double valor, double impuesto, const QString& nombreImpuesto, std::optional<double> descuento = std::nullopt)
{
    LineaPedido l;
    l.Valor = Dinero::AlCentavo(valor);
    l.ImpuestoValor = impuesto;
    l.ImpuestoNombre = nombreImpuesto;
    if (descuento)
        l.Descuento = Dinero::AlCentavo(*descuento);
    return l;
}

// A tip of -1 means none was given: Propina keeps its default and the tip comes from the 10 %
// service. Zero or more is a given tip. Every entry has tips on and a 3000 delivery fee.
TotalesCuenta::Entrada entradaTotales(const QString& mesa, double porcentaje = 0, double propina = -1)
{
    TotalesCuenta::Entrada e;
    e.IdMesa = mesa;
    e.PorcentajeDescuento = porcentaje;
    if (propina >= 0)
        e.Propina = Dinero::DeValor(propina);
    e.PropinaActiva = true;
    e.PorcentajeServicio = 10;
    e.ValorDomicilio = Dinero::DePesos(3000);
    return e;
}

// Shapes each row as "label: text" joined by " | ", so the label, the formatting and the row order
// are all compared.
QString filasTexto(const TotalesCuenta::Resultado& r)
{
    QStringList t;
    for (const TotalesCuenta::Fila& f : r.Filas)
        t << f.Etiqueta + QStringLiteral(": ") + f.Texto;
    return t.join(QStringLiteral(" | "));
}

class TotalesCuentaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.propinas.RedondearValores = false; });
    }
};

TEST_F(TotalesCuentaTest, RowsFollowTheAccountKindDiscountsAndTaxes)
{
    // Line a has value 11900 with tax 1900 under X, so its base is 10000. Line b is a tax-free
    // 10000 under E.
    const LineaPedido a = lineaTotales(11900, 1900, QStringLiteral("X"));
    const LineaPedido b = lineaTotales(10000, 0, QStringLiteral("E"));
    struct Caso {
        const char* nombre;
        QVector<LineaPedido> lineas;
        TotalesCuenta::Entrada entrada;
        const char* filas;
        double cuenta, propina;
    };
    TotalesCuenta::Entrada mostrador = entradaTotales(QStringLiteral("MOSTRADOR"));
    TotalesCuenta::Entrada mostradorConPropina = mostrador;
    mostradorConPropina.PropinaMostrador = true;
    TotalesCuenta::Entrada sinPropina = entradaTotales(QStringLiteral("5"));
    sinPropina.PropinaActiva = false;
    TotalesCuenta::Entrada domicilio = sinPropina;
    domicilio.IdMesa = QStringLiteral("2003");
    TotalesCuenta::Entrada groupon = entradaTotales(QStringLiteral("5"));
    groupon.CantidadGroupon = 2;
    TotalesCuenta::Entrada mostradorCuarto = mostrador;
    mostradorCuarto.PorcentajeDescuento = 25;
    // In the worked example the total is 21900 and the tip is 10 % of the bases 20000, which is
    // 2000. A 1190 discount on a scales its tax to 1710 and its base to 9000, giving 20710 with a
    // tip of 1900. An account discount of 10 % takes 2190 and leaves bases of 9000 each and a
    // total of 19710.
    const Caso casos[] = {
        {"the worked example", {a, b}, entradaTotales(QStringLiteral("5")),
         "Base E: 10.000 | Base X: 10.000 | X: 1.900 | Total Cuenta: 21.900 | Valor Propina: 2.000 | Valor Cuenta mas Propina: 23.900", 21900, 2000},
        {"a line discount of 1190 on the taxed line", {lineaTotales(11900, 1900, QStringLiteral("X"), 1190), b}, entradaTotales(QStringLiteral("5")),
         "Descuento por producto: 1.190 | Base E: 10.000 | Base X: 9.000 | X: 1.710 | Total Cuenta: 20.710 | Valor Propina: 1.900 | "
         "Valor Cuenta mas Propina: 22.610", 20710, 1900},
        {"an account discount of 10 %", {a, b}, entradaTotales(QStringLiteral("5"), 10),
         "Descuento 10%: 2.190 | Base E: 9.000 | Base X: 9.000 | X: 1.710 | Total Cuenta: 19.710 | Valor Propina: 1.800 | "
         "Valor Cuenta mas Propina: 21.510", 19710, 1800},
        {"a line without tax description hides every tax row", {a, lineaTotales(5000, 0, QString())}, entradaTotales(QStringLiteral("5")),
         "Total Cuenta: 16.900 | Valor Propina: 1.500 | Valor Cuenta mas Propina: 18.400", 16900, 1500},
        {"a group whose tax adds up to nothing shows only its base", {b}, entradaTotales(QStringLiteral("5")),
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Propina: 1.000 | Valor Cuenta mas Propina: 11.000", 10000, 1000},
        {"a delivery shows its fee, whatever the tips", {b}, domicilio,
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Domiciio: 3.000 | Valor Cuenta mas Domicilio: 13.000", 10000, 3000},
        {"a delivery being taken", {b}, entradaTotales(QStringLiteral("DOMICILIO")),
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Domiciio: 3.000 | Valor Cuenta mas Domicilio: 13.000", 10000, 3000},
        {"a counter sale charges no tip", {b}, mostrador, "Base E: 10.000 | Total Cuenta: 10.000", 10000, 0},
        {"unless the counter shows tips", {b}, mostradorConPropina,
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Propina: 1.000 | Valor Cuenta mas Propina: 11.000", 10000, 1000},
        {"a tip given as 0 shows no tip", {b}, entradaTotales(QStringLiteral("5"), 0, 0), "Base E: 10.000 | Total Cuenta: 10.000", 10000, 0},
        {"a tip given is taken as it is", {b}, entradaTotales(QStringLiteral("5"), 0, 5000),
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Propina: 5.000 | Valor Cuenta mas Propina: 15.000", 10000, 5000},
        {"groupon units show their zero tip first", {b}, groupon,
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Propina Groupon: 0 | Valor Propina: 1.000 | Valor Cuenta mas Propina: 11.000", 10000, 1000},
        // A's net 918 keeps 688,5 after the account's 25 %: to the even peso, not to 689 by the
        // binary noise of taking each line's discount as a share of its value.
        {"a group's share of the account discount is rounded half to even",
         {lineaTotales(5100, 0, QStringLiteral("A"), 4182), lineaTotales(400, 0, QStringLiteral("B")), lineaTotales(300, 0, QStringLiteral("B"), 137),
          lineaTotales(7500, 0, QStringLiteral("B"), 5989), lineaTotales(3500, 0, QStringLiteral("C"))},
         mostradorCuarto,
         "Descuento por producto: 10.308 | Descuento 25%: 1.623 | Base A: 688 | Base B: 1.556 | Base C: 2.625 | Total Cuenta: 4.869", 4869, 0},
        {"a line without value counts nothing and divides nothing", {b, lineaTotales(0, 0, QStringLiteral("E"), 500)}, entradaTotales(QStringLiteral("5")),
         "Base E: 10.000 | Total Cuenta: 10.000 | Valor Propina: 1.000 | Valor Cuenta mas Propina: 11.000", 10000, 1000},
    };
    for (const Caso& c : casos) {
        const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(c.lineas, c.entrada);
        EXPECT_EQ(filasTexto(r), QString::fromUtf8(c.filas)) << c.nombre;
        EXPECT_EQ(r.ValorCuenta, Dinero::DeValor(c.cuenta)) << c.nombre;
        EXPECT_EQ(r.ValorPropina, Dinero::DeValor(c.propina)) << c.nombre;
    }
}

TEST_F(TotalesCuentaTest, AnEmptyAccountComputesNothing)
{
    // With no lines, Calculado stays false, no rows are made and both values are the empty Dinero.
    const TotalesCuenta::Resultado r = TotalesCuenta::Calcular({}, entradaTotales(QStringLiteral("5")));
    EXPECT_FALSE(r.Calculado);
    EXPECT_TRUE(r.Filas.isEmpty());
    EXPECT_EQ(r.ValorCuenta, Dinero());
    EXPECT_EQ(r.ValorPropina, Dinero());
}

TEST_F(TotalesCuentaTest, TaxGroupsGoInTheirDescriptionsOrder)
{
    const QStringList ordenados{QString(), QStringLiteral("5"), QStringLiteral("19"), QStringLiteral("iva"), QStringLiteral("IVA 19%"),
                                QStringLiteral("X")};
    // Each adjacent pair is checked both ways, so the order is strict. Empty comes first, numbers
    // go by value, then text in the listed order.
    for (int i = 0; i + 1 < ordenados.size(); ++i) {
        EXPECT_TRUE(CalculoCuenta::AntesImpuesto(ordenados[i], ordenados[i + 1])) << ordenados[i].toStdString();
        EXPECT_FALSE(CalculoCuenta::AntesImpuesto(ordenados[i + 1], ordenados[i])) << ordenados[i].toStdString();
    }
}

// Descriptions the order holds equal ("iva", "IVA") stay in the lines' order and each
// spelling starts a group of its own; numbers go by their value.
TEST_F(TotalesCuentaTest, LinesGoToTheirGroupsInTheDescriptionsOrderWhateverTheirOwnOrder)
{
    const QVector<LineaPedido> lineas{lineaTotales(1000, 0, QStringLiteral("iva")), lineaTotales(2000, 0, QStringLiteral("19")),
                                      lineaTotales(3000, 0, QStringLiteral("IVA")), lineaTotales(4000, 0, QStringLiteral("5")),
                                      lineaTotales(5000, 0, QStringLiteral("iva")), lineaTotales(6000, 0, QStringLiteral("19"))};
    // At the counter no tip rows follow. The two "19" lines merge into 8000, but the two "iva"
    // lines stay apart because "IVA" falls between them in line order.
    const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(lineas, entradaTotales(QStringLiteral("MOSTRADOR")));
    EXPECT_EQ(filasTexto(r), QStringLiteral("Base 5: 4.000 | Base 19: 8.000 | Base iva: 1.000 | Base IVA: 3.000 | Base iva: 5.000 | "
                                            "Total Cuenta: 21.000"));
}

// What the order screen shows of each tax is what the settlement stores on the lines of the
// invoice that follows, whatever the discounts and the signs of the lines.
TEST_F(TotalesCuentaTest, TheScreenShowsEachTaxTheSettlementStores)
{
    struct Caso {
        const char* nombre;
        QVector<LiquidacionCuenta::LineaGravada> lineas;
        double porcentaje;
    };
    const Caso casos[] = {
        {"two taxes, a line discount and the account's", {lineaCuenta(1, "IVA 19%", 11900, 10000, 1900, 1190), lineaCuenta(2, "IMPO", 10800, 10000, 800),
                                                          lineaCuenta(3, "IVA 19%", 3570, 3000, 570)}, 12.5},
        // The settlement gives a negative tax no share of its tax's amount: 1.900 stored, and shown.
        {"a returned line of negative tax", {lineaCuenta(1, "X", 11900, 10000, 1900), lineaCuenta(2, "X", -5950, -5000, -950)}, 0},
        {"a returned line and a discount", {lineaCuenta(1, "X", 23800, 20000, 3800), lineaCuenta(2, "X", -5950, -5000, -950)}, 10},
    };
    for (const Caso& c : casos) {
        // Builds the screen's lines from the same taxed lines the settlement receives, copying the
        // discount only when conDescuento is set.
        QVector<LineaPedido> pedido;
        for (const LiquidacionCuenta::LineaGravada& l : c.lineas) {
            LineaPedido p;
            p.Valor = l.valor;
            p.ImpuestoValor = l.impuesto;
            p.ImpuestoNombre = l.impx;
            if (l.conDescuento)
                p.Descuento = l.descuento;
            pedido << p;
        }
        TotalesCuenta::Entrada enPantalla;
        enPantalla.IdMesa = QStringLiteral("MOSTRADOR");
        enPantalla.PorcentajeDescuento = c.porcentaje;
        const TotalesCuenta::Resultado pantalla = TotalesCuenta::Calcular(pedido, enPantalla);

        // The bill the payment control hands to the settlement.
        RegistroFactura factura;
        // The settlement gets the screen's account value, account discount and line discounts,
        // exactly as the bill would carry them.
        factura.Subtotal = pantalla.ValorCuenta;
        factura.DescuentoGlobal = pantalla.ValorDescuentoCuenta;
        factura.DescuentoLineas = pantalla.DescuentoProductos;
        const LiquidacionCuenta::Liquidacion liquidacion = LiquidacionCuenta::Calcular(factura, c.lineas);
        QMap<QString, Dinero> guardados, mostrados;
        // Each stored base is matched to its line by id to find the tax name. Its tax is rounded
        // to cents and summed per name, then both maps are compared name by name.
        for (const LiquidacionCuenta::BaseLinea& b : liquidacion.bases)
            for (const LiquidacionCuenta::LineaGravada& l : c.lineas)
                if (l.id == b.id)
                    guardados[l.impx] += Dinero::AlCentavo(b.impuesto);
        for (const TotalesCuenta::GrupoImpuesto& g : pantalla.Impuestos)
            mostrados[g.Nombre] += g.Impuesto;
        EXPECT_EQ(mostrados, guardados) << c.nombre;
    }
}

} // namespace
