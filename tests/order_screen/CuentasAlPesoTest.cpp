// Random accounts (decimal prices, weighed quantities, line and percent discounts, IVA 19 % and
// impoconsumo 8 %, tips) against a reference computed apart with integers: the lines, the invoice
// and the payments agree to the peso, and each tax is its base's tax rounded once, the same on the
// screen, in the stored lines and on the invoice.
#include "../orders/FixtureComandas.h"
#include "CentavosPrueba.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "order_screen/TotalesCuenta.h"
#include "orders/ReglasFactura.h"

#include <QMap>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using centavos_prueba::divisionPar;
using centavos_prueba::nombreTasa;

struct LineaAzar {
    std::int64_t centavos = 0;    // unit price in cents
    std::int64_t milesimas = 0;   // quantity in thousandths (grams of a weighed product)
    int tasa = 0;                 // 19, 8 or 0
    std::int64_t descuento = 0;   // pesos off the line
    std::int64_t valor = 0;       // pesos: price x quantity, half to even
};

struct CuentaAzar {
    QVector<LineaAzar> lineas;
    int porcentajeDecimas = 0;    // account discount, tenths of a percent
    double propina = -1;          // below 0: the service percentage
};

CuentaAzar cuentaAzar(std::mt19937_64& g)
{
    auto entre = [&g](std::int64_t a, std::int64_t b) { return std::uniform_int_distribution<std::int64_t>(a, b)(g); };
    CuentaAzar c;
    const int n = int(entre(1, 6));
    for (int i = 0; i < n; ++i) {
        LineaAzar l;
        l.centavos = entre(0, 2) == 0 ? entre(100, 9999999) : entre(1, 2000) * 5000;   // some decimal, most whole
        l.milesimas = entre(0, 3) == 0 ? entre(50, 2500) : entre(1, 6) * 1000;         // a quarter are weighed
        const int t = int(entre(0, 2));
        l.tasa = t == 0 ? 19 : t == 1 ? 8 : 0;
        l.valor = divisionPar(l.centavos * l.milesimas, 100000);
        if (l.valor > 1 && entre(0, 4) == 0)
            l.descuento = entre(1, l.valor / 2);
        c.lineas << l;
    }
    if (entre(0, 2) == 0)
        c.porcentajeDecimas = int(entre(1, 500));
    if (entre(0, 3) == 0)
        c.propina = double(entre(0, 20) * 500);
    return c;
}

// The lines as the order screen holds them: the value at the currency's decimals, the tax inside
// it as the quantity times the unit tax.
QVector<LineaPedido> lineasPedido(const CuentaAzar& c)
{
    QVector<LineaPedido> r;
    for (const LineaAzar& a : c.lineas) {
        LineaPedido l;
        const double precio = double(a.centavos) / 100, cantidad = double(a.milesimas) / 1000;
        l.Cnt = cantidad;
        l.Valor = Dinero::DeValor(precio * cantidad, 0, Dinero::Redondeo::MitadPar);
        l.ImpuestoNombre = nombreTasa(a.tasa);
        l.ImpuestoValor = cantidad * (precio * a.tasa / (100 + a.tasa));
        if (a.descuento > 0)
            l.Descuento = Dinero::DePesos(a.descuento);
        r << l;
    }
    return r;
}

struct Referencia {
    std::int64_t neto = 0, descuento = 0, total = 0;
    QMap<QString, long double> impuestos;   // exact up to long double, before rounding
};

Referencia referencia(const CuentaAzar& c)
{
    Referencia r;
    for (const LineaAzar& l : c.lineas)
        r.neto += l.valor - l.descuento;
    r.descuento = divisionPar(r.neto * c.porcentajeDecimas, 1000);
    r.total = r.neto - r.descuento;
    for (const LineaAzar& l : c.lineas) {
        if (l.tasa == 0 || l.valor == 0)
            continue;
        const long double bruto = (long double)(l.centavos) * l.milesimas * l.tasa / (100000.0L * (100 + l.tasa));
        const long double queda = (long double)(l.valor - l.descuento) / l.valor;
        const long double cuenta = r.neto != 0 ? (long double)(r.total) / r.neto : 1;
        r.impuestos[nombreTasa(l.tasa)] += bruto * queda * cuenta;
    }
    return r;
}

// The whole peso nearest x, a half to even; a value closer to a half than long double can tell
// apart is a tie either way and gives nullopt.
std::optional<std::int64_t> pesoPar(long double x)
{
    const long double piso = std::floor(x), fraccion = x - piso;
    if (std::fabs(fraccion - 0.5L) < 1e-7L)
        return std::nullopt;
    return std::int64_t(fraccion < 0.5L ? piso : piso + 1);
}

TotalesCuenta::Entrada entrada(const CuentaAzar& c, const QString& mesa)
{
    TotalesCuenta::Entrada e;
    e.IdMesa = mesa;
    e.PorcentajeDescuento = c.porcentajeDecimas / 10.0;
    if (c.propina >= 0)
        e.Propina = Dinero::DeValor(c.propina);
    e.PropinaActiva = true;
    e.PorcentajeServicio = 10;
    return e;
}

// Each tax with an amount, by name: as the order screen shows it and as an invoice's summary does.
QMap<QString, Dinero> impuestosPantalla(const TotalesCuenta::Resultado& r)
{
    QMap<QString, Dinero> m;
    for (const TotalesCuenta::GrupoImpuesto& g : r.Impuestos)
        if (!g.Nombre.isEmpty() && !g.Impuesto.EsCero())
            m[g.Nombre] = g.Impuesto;
    return m;
}

// The summary's figures at the currency's decimals, as its paper prints them.
QMap<QString, Dinero> impuestosResumen(const RegistroFactura& f)
{
    QMap<QString, Dinero> m;
    for (const RegistroImpuesto& i : f.Impuestos)
        if (!i.Impuesto.isEmpty() && i.Impuesto != QLatin1String("0"))
            if (const Dinero d = i.Valor.Redondeado(); !d.EsCero())
                m[i.Impuesto] = d;
    return m;
}

class CuentasAlPeso : public PruebaComandas {};

TEST_P(CuentasAlPeso, LinesInvoiceAndPaymentsAgreeAndEachTaxIsRoundedOnce)
{
    std::mt19937_64 g(20261212);
    const int cuentas = 10000, liquidadas = 200;
    for (int i = 0; i < cuentas; ++i) {
        const CuentaAzar c = cuentaAzar(g);
        const QVector<LineaPedido> lineas = lineasPedido(c);
        const Referencia ref = referencia(c);
        const QString mesa = QString::number(1 + i % 900);
        const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(lineas, entrada(c, mesa));
        ASSERT_EQ(r.ValorDescuentoCuenta, Dinero::DePesos(ref.descuento)) << "cuenta " << i;
        ASSERT_EQ(r.ValorCuenta, Dinero::DePesos(ref.total)) << "cuenta " << i;
        Dinero suma;
        for (const TotalesCuenta::GrupoImpuesto& x : r.Impuestos) {
            suma += x.Base + x.Impuesto;
            if (x.Nombre.isEmpty())
                continue;
            const std::optional<std::int64_t> esperado = pesoPar(ref.impuestos.value(x.Nombre));
            if (esperado) {
                ASSERT_EQ(x.Impuesto, Dinero::DePesos(*esperado)) << "cuenta " << i << " " << x.Nombre.toStdString();
            }
        }
        ASSERT_EQ(suma, r.ValorCuenta) << "cuenta " << i;

        // A sample goes through the real settlement: stored lines, discount row and payments.
        if (i % (cuentas / liquidadas) != 0)
            continue;
        QVector<clsComandas> pedido;
        for (const LineaPedido& l : lineas) {
            clsComandas x = linea(QStringLiteral("103"), l.Cnt);
            x.valor = l.Valor;
            x.ImpX = l.ImpuestoNombre.isEmpty() ? QStringLiteral("0") : l.ImpuestoNombre;
            x.ImpVr = Dinero::RedondearCifra(l.ImpuestoValor, 4);
            x.BImp = x.valor.Valor() - x.ImpVr;
            x.descuento = l.DescuentoValor();
            pedido << x;
        }
        guardar(mesa, pedido);
        int n = 0;
        QString m = mesa;
        RegistroFactura f = dao.getResumenFactura(n, m, r.ValorDescuentoCuenta);
        ASSERT_EQ(f.PorPagar, r.ValorCuenta) << "cuenta " << i;
        const QMap<QString, Dinero> enPantalla = impuestosPantalla(r);
        EXPECT_EQ(impuestosResumen(f), enPantalla) << "cuenta " << i << ", antes de cobrar";
        f.Subtotal = f.PorPagar;   // the account's value as the payment control hands it
        f.Propina = r.ValorPropina;
        f.PropinaSugerida = r.ValorPropina;
        f.Pagos = {pago(QStringLiteral("Efectivo"), r.ValorCuenta + r.ValorPropina)};
        const int factura = dao.CancelarCuenta(f, {});
        ASSERT_GT(factura, 0) << "cuenta " << i;
        const double lineasGuardadas = Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas'"), {factura}).Field(0).toDouble();
        const double descuentos = Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE IdFactura = ? "
                                                              "AND NombreProducto = 'Descuentos en Ventas'"), {QString::number(factura)}).Field(0).toDouble();
        const double pagos = -Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? "
                                                          "AND NombreProducto = 'Valor recibido ventas'"), {factura}).Field(0).toDouble();
        const double propinas = -Conn().Query(QStringLiteral("SELECT SUM(Valor) FROM COMANDAS WHERE IdFactura = ? "
                                                             "AND NombreProducto = 'Valor recibido propinas'"), {factura}).Field(0).toDouble();
        EXPECT_EQ(Dinero::DeValor(lineasGuardadas - descuentos, 0, Dinero::Redondeo::MitadPar), r.ValorCuenta) << "cuenta " << i;
        EXPECT_EQ(Dinero::DeValor(pagos, 2, Dinero::Redondeo::MitadPar), r.ValorCuenta) << "cuenta " << i;
        EXPECT_EQ(Dinero::DeValor(propinas, 2, Dinero::Redondeo::MitadPar), r.ValorPropina) << "cuenta " << i;
        EXPECT_EQ(f.Pagado, f.PorPagar) << "cuenta " << i;
        // Each tax as the stored lines add it up and as the numbered invoice shows it.
        QMap<QString, double> filas;
        Recordset rs = Conn().Query(QStringLiteral("SELECT ImpX, ImpVr FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                                                   "AND ImpX <> '0'"), {factura});
        for (; !rs.Eof(); rs.MoveNext())
            filas[rs.Texto(QStringLiteral("ImpX"))] += rs.Field(1).toDouble();
        QMap<QString, Dinero> guardados;
        for (auto it = filas.cbegin(); it != filas.cend(); ++it)
            if (const Dinero d = Dinero::DeValor(it.value()); !d.EsCero())
                guardados[it.key()] = d;
        EXPECT_EQ(guardados, enPantalla) << "cuenta " << i << ", filas guardadas";
        n = factura;
        m = mesa;
        EXPECT_EQ(impuestosResumen(dao.getResumenFactura(n, m, {})), enPantalla) << "cuenta " << i << ", factura numerada";
    }
}

INSTANCIAR_MOTORES(CuentasAlPeso);

} // namespace
