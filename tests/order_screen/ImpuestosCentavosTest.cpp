// Taxes billed to the centavo: random accounts (prices and quantities with decimals, IVA 19 % and
// impoconsumo 8 %, line and percent discounts) stored as the order screen stores its lines, then
// summed by the screen and by the settlement. Each tax must be its lines' exact tax rounded once,
// a half to the even neighbour, against a reference computed apart in integers and long doubles.
#include "AjustesPrueba.h"
#include "../orders/FixtureComandas.h"
#include "CentavosPrueba.h"
#include "FixturePedido.h"
#include "data/Dinero.h"
#include "order_screen/CuentaPedido.h"
#include "order_screen/TotalesCuenta.h"

#include <QMap>
#include <cmath>
#include <cstdint>
#include <random>

namespace impuestos_centavos {

using centavos_prueba::divisionPar;
using centavos_prueba::nombreTasa;

struct LineaAzar {
    std::int64_t centavos = 0;    // unit price
    std::int64_t milesimas = 0;   // quantity in thousandths
    int tasa = 0;                 // 19, 8 or 0
    std::int64_t valor = 0;       // centavos: price x quantity, half to even
    std::int64_t descuento = 0;   // centavos off the line
};

struct CuentaAzar {
    QVector<LineaAzar> lineas;
    int porcentajeDecimas = 0;    // account discount, tenths of a percent
};

CuentaAzar cuentaAzar(std::mt19937_64& g)
{
    auto entre = [&g](std::int64_t a, std::int64_t b) { return std::uniform_int_distribution<std::int64_t>(a, b)(g); };
    CuentaAzar c;
    const int n = int(entre(1, 8));
    for (int i = 0; i < n; ++i) {
        LineaAzar l;
        l.centavos = entre(0, 1) == 0 ? entre(100, 9999999) : entre(1, 4000) * 250;
        l.milesimas = entre(0, 2) == 0 ? entre(50, 2500) : entre(1, 6) * 1000;
        const int t = int(entre(0, 2));
        l.tasa = t == 0 ? 19 : t == 1 ? 8 : 0;
        l.valor = divisionPar(l.centavos * l.milesimas, 1000);
        if (l.valor > 100 && entre(0, 4) == 0)
            l.descuento = entre(1, l.valor / 2);
        c.lineas << l;
    }
    if (entre(0, 2) == 0)
        c.porcentajeDecimas = int(entre(1, 500));
    return c;
}

// The lines as the order screen holds them: the value to the centavo and, inside it, the tax the
// line's rate gives that value.
QVector<LineaPedido> lineasPedido(const CuentaAzar& c)
{
    QVector<LineaPedido> r;
    int fila = 0;
    for (const LineaAzar& a : c.lineas) {
        LineaPedido l;
        l.Codigo = QStringLiteral("103");
        l.Nombre = QStringLiteral("ENSALADA");
        l.Area = QStringLiteral("BAR");
        l.Fila = ++fila;
        l.Cnt = double(a.milesimas) / 1000;
        l.Valor = Dinero::DeCentavos(a.valor);
        l.ImpuestoNombre = nombreTasa(a.tasa);
        l.ImpuestoValor = l.Valor.Valor() * a.tasa / (100.0 + a.tasa);
        if (a.descuento > 0)
            l.Descuento = Dinero::DeCentavos(a.descuento);
        r << l;
    }
    return r;
}

struct Referencia {
    std::int64_t descuento = 0;                    // centavos
    QMap<QString, long double> impuestos;          // centavos, exact up to long double
};

Referencia referencia(const CuentaAzar& c)
{
    Referencia r;
    std::int64_t neto = 0;
    for (const LineaAzar& l : c.lineas)
        neto += l.valor - l.descuento;
    r.descuento = divisionPar(neto * c.porcentajeDecimas, 1000);
    for (const LineaAzar& l : c.lineas) {
        if (l.tasa == 0 || l.valor == 0)
            continue;
        const long double queda = (long double)(l.valor - l.descuento) / l.valor;
        const long double cuenta = neto != 0 ? (long double)(neto - r.descuento) / neto : 1;
        r.impuestos[nombreTasa(l.tasa)] += (long double)(l.valor) * l.tasa / (100 + l.tasa) * queda * cuenta;
    }
    return r;
}

// The centavo nearest x (in centavos), a half to even; a value closer to a half than long double
// tells apart is a tie either way and gives nothing.
std::optional<Dinero> centavoPar(long double x)
{
    const long double piso = std::floor(x), fraccion = x - piso;
    if (std::fabs(fraccion - 0.5L) < 1e-7L)
        return std::nullopt;
    const std::int64_t c = std::int64_t(piso);
    return Dinero::DeCentavos(fraccion < 0.5L ? c : c + 1);
}

QMap<QString, Dinero> esperados(const Referencia& ref)
{
    QMap<QString, Dinero> m;
    for (auto it = ref.impuestos.cbegin(); it != ref.impuestos.cend(); ++it)
        if (const std::optional<Dinero> d = centavoPar(it.value()); d && !d->EsCero())
            m[it.key()] = *d;
    return m;
}

// A tax whose exact amount lies this close to a half centavo is where a rounding along the way
// shows: the settlement sample takes every such account.
bool cercaDeMedio(const Referencia& ref)
{
    for (const long double x : ref.impuestos)
        if (std::fabs(x - std::floor(x) - 0.5L) < 0.005L)
            return true;
    return false;
}

// The taxes whose reference is no tie, as a calculation gives them.
QMap<QString, Dinero> comparables(const QMap<QString, Dinero>& calculados, const Referencia& ref)
{
    QMap<QString, Dinero> m;
    for (auto it = calculados.cbegin(); it != calculados.cend(); ++it)
        if (!ref.impuestos.contains(it.key()) || centavoPar(ref.impuestos.value(it.key())))
            if (!it.value().EsCero())
                m[it.key()] = it.value();
    return m;
}

std::string texto(const QMap<QString, Dinero>& m)
{
    QStringList t;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        t << it.key() + QStringLiteral(" ") + it.value().Texto(2);
    return t.join(QStringLiteral("; ")).toStdString();
}

class ImpuestosCentavos : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    }
    EleccionesGuionadas elecciones;
    CuentaPedido cuenta{elecciones};
};

TEST_P(ImpuestosCentavos, EachTaxIsItsLinesExactTaxRoundedOnce)
{
    std::mt19937_64 g(20261214);
    const int cuentas = 10000;
    int diferencias = 0, liquidadas = 0;
    for (int i = 0; i < cuentas; ++i) {
        const CuentaAzar c = cuentaAzar(g);
        const Referencia ref = referencia(c);
        const QMap<QString, Dinero> esperado = esperados(ref);
        const QString mesa = QString::number(1 + i % 900);
        cuenta.Lineas = lineasPedido(c);
        cuenta.IdMesaActual = mesa;

        // The lines as the order screen stores them, and the account as it reads them back.
        const QVector<clsComandas> guardadas = cuenta.LeerLineasPedido(0);
        QVector<LineaPedido> leidas = cuenta.Lineas;
        for (int k = 0; k < leidas.size(); ++k)
            leidas[k].ImpuestoValor = guardadas[k].ImpVr;
        TotalesCuenta::Entrada e;
        e.IdMesa = mesa;
        e.PorcentajeDescuento = c.porcentajeDecimas / 10.0;
        const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(leidas, e);
        ASSERT_EQ(r.ValorDescuentoCuenta, Dinero::DeCentavos(ref.descuento)) << "cuenta " << i;
        QMap<QString, Dinero> enPantalla;
        for (const TotalesCuenta::GrupoImpuesto& x : r.Impuestos)
            if (!x.Nombre.isEmpty())
                enPantalla[x.Nombre] = x.Impuesto;
        if (comparables(enPantalla, ref) != esperado) {
            ++diferencias;
            ADD_FAILURE() << "cuenta " << i << ": " << texto(comparables(enPantalla, ref)) << " en pantalla, " << texto(esperado)
                          << " exactos";
        }

        // A sample, and every account near a half centavo, goes through the real settlement: the
        // stored lines and the numbered invoice hold the same taxes.
        if (i % 100 != 0 && !cercaDeMedio(ref))
            continue;
        ++liquidadas;
        guardar(mesa, guardadas);
        int n = 0;
        QString m = mesa;
        RegistroFactura f = dao.getResumenFactura(n, m, r.ValorDescuentoCuenta);
        f.Subtotal = f.PorPagar;
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
        const int factura = dao.CancelarCuenta(f, {});
        ASSERT_GT(factura, 0) << "cuenta " << i;
        QMap<QString, double> filas;
        for (Recordset rs = Conn().Query(QStringLiteral("SELECT ImpX, ImpVr FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                                                        "AND ImpX <> '0'"),
                                         {factura});
             !rs.Eof(); rs.MoveNext())
            filas[rs.Texto(QStringLiteral("ImpX"))] += rs.Field(1).toDouble();
        QMap<QString, Dinero> guardados;
        for (auto it = filas.cbegin(); it != filas.cend(); ++it)
            guardados[it.key()] = Dinero::DeValor(it.value(), 2, Dinero::Redondeo::MitadPar);
        EXPECT_EQ(comparables(guardados, ref), esperado) << "cuenta " << i << ", filas guardadas";
        n = factura;
        m = mesa;
        QMap<QString, Dinero> enFactura;
        for (const RegistroImpuesto& x : dao.getResumenFactura(n, m, {}).Impuestos)
            if (!x.Impuesto.isEmpty() && x.Impuesto != QLatin1String("0"))
                enFactura[x.Impuesto] = x.Valor;
        EXPECT_EQ(comparables(enFactura, ref), esperado) << "cuenta " << i << ", factura numerada";
    }
    EXPECT_EQ(diferencias, 0);
    EXPECT_GT(liquidadas, 100);
}

INSTANCIAR_MOTORES(ImpuestosCentavos);

} // namespace impuestos_centavos
