// The tax of each group of lines (same tax) is rounded once from the lines' exact taxes, and the
// stored lines, the invoice's summary and the order screen all show that one amount.
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "data/Runtime.h"
#include "order_screen/TotalesCuenta.h"
#include "orders/ReglasFactura.h"

#include <QMap>
#include <tuple>

namespace {

struct LineaCaso {
    double valor;       // with its tax inside
    double impuesto;    // the tax inside, to four decimals as the order screen stores it
    QString impx;
    double descuento = 0;
};

struct Caso {
    const char* nombre;
    QVector<LineaCaso> lineas;
    double descuentoCuenta;          // money off the account
    QMap<QString, double> esperado;  // each group's tax, exact and rounded once
};

class ImpuestoGrupo : public PruebaComandas {
protected:
    // Each group's stored tax after the settlement, summed from the rows.
    QMap<QString, Dinero> guardados(int factura)
    {
        QMap<QString, Dinero> r;
        Recordset rs = Conn().Query(QStringLiteral("SELECT ImpX, ImpVr FROM COMANDAS WHERE IdFactura = ? AND Concepto = 'Ventas' "
                                                   "AND ImpX <> '0'"), {factura});
        for (; !rs.Eof(); rs.MoveNext())
            r[rs.Texto(QStringLiteral("ImpX"))] += Dinero::DeCampo(rs.Field(1));
        return r;
    }
    static QMap<QString, Dinero> delResumen(const RegistroFactura& f)
    {
        QMap<QString, Dinero> r;
        for (const RegistroImpuesto& i : f.Impuestos)
            if (!i.Impuesto.isEmpty())
                r[i.Impuesto] += i.Valor;
        return r;
    }
};

// Accounts with centavos where adding each line's rounded tax missed the group's exact tax.
TEST_P(ImpuestoGrupo, EachGroupTaxIsTheExactTaxRoundedOnceEverywhere)
{
    FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    const QString iva = QStringLiteral("IVA 19%"), inc = QStringLiteral("IMPOCONSUMO");
    const Caso casos[] = {
        // 174,0729...: the discounted line's tax was rounded to the peso (174,00).
        {"descuento de linea con centavos", {{1190.50, 190.0798, iva, 100.25}}, 0, {{iva, 174.07}}},
        // 64,3177... a line after its 20 % discount, 192,9532 the three: each was rounded to the peso (192,00).
        {"tres lineas con descuento", {{1085.36, 80.3970, inc, 217.07}, {1085.36, 80.3970, inc, 217.07}, {1085.36, 80.3970, inc, 217.07}},
         0, {{inc, 192.95}}},
        // Two taxes, one line discounted, and money off the account (the discounted line's tax was
        // 90,00 before the account's share: 81,04).
        {"dos impuestos y descuento de cuenta", {{2380.75, 380.1197, iva, 0}, {1620.30, 120.0222, inc, 405.08}, {999.99, 159.6623, iva, 0}},
         457.40, {{iva, 486.06}, {inc, 81.06}}},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString mesa = QString::number(10 + k++);
        QVector<clsComandas> pedido;
        QVector<LineaPedido> pantalla;
        for (const LineaCaso& l : c.lineas) {
            pedido << lineaGravada(l.valor, l.impuesto, l.impx, l.descuento);
            LineaPedido p;
            p.Valor = Dinero::AlCentavo(l.valor);
            p.ImpuestoValor = l.impuesto;
            p.ImpuestoNombre = l.impx;
            if (l.descuento > 0)
                p.Descuento = Dinero::AlCentavo(l.descuento);
            pantalla << p;
        }
        guardar(mesa, pedido);
        QMap<QString, Dinero> esperado;
        for (auto it = c.esperado.cbegin(); it != c.esperado.cend(); ++it)
            esperado[it.key()] = Dinero::DeValor(it.value());

        // The order screen, with the account's discount as the percentage it stands for.
        double neto = 0;
        for (const LineaCaso& l : c.lineas)
            neto += l.valor - l.descuento;
        TotalesCuenta::Entrada e;
        e.IdMesa = mesa;
        e.PorcentajeDescuento = c.descuentoCuenta / neto * 100;
        const TotalesCuenta::Resultado r = TotalesCuenta::Calcular(pantalla, e);
        ASSERT_EQ(r.ValorDescuentoCuenta, Dinero::DeValor(c.descuentoCuenta));
        QMap<QString, Dinero> enPantalla;
        for (const TotalesCuenta::GrupoImpuesto& g : r.Impuestos)
            enPantalla[g.Nombre] = g.Impuesto;
        EXPECT_EQ(enPantalla, esperado);

        int n = 0;
        QString m = mesa;
        RegistroFactura f = dao.getResumenFactura(n, m, Dinero::AlCentavo(c.descuentoCuenta));
        EXPECT_EQ(delResumen(f), esperado) << "antes de cobrar";
        f.Subtotal = f.PorPagar;
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
        const int factura = dao.CancelarCuenta(f, {});
        ASSERT_GT(factura, 0);
        EXPECT_EQ(guardados(factura), esperado) << "filas guardadas";
        n = factura;
        m = mesa;
        EXPECT_EQ(delResumen(dao.getResumenFactura(n, m, {})), esperado) << "factura numerada";
    }
}

// A pending line keeps the four decimals of its tax as written, on either engine; only the
// settlement replaces it, by its share of its group's tax in whole centavos.
TEST_P(ImpuestoGrupo, APendingLineKeepsItsTaxAsWrittenUntilTheSettlementSharesIt)
{
    FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    const auto leer = [this](const QString& filtro, const Parametros& p) {
        Recordset rs = Conn().Query(QStringLiteral("SELECT ImpVr, BImp FROM COMANDAS WHERE Concepto = 'Ventas' AND ") + filtro, p);
        return std::pair{rs.Field(0).toDouble(), rs.Field(1).toDouble()};
    };
    guardar(QStringLiteral("30"), {lineaGravada(1190.50, 190.0798, QStringLiteral("IVA 19%"))});
    const auto [impuesto, base] = leer(QStringLiteral("IdMesa = ?"), {QStringLiteral("30")});
    EXPECT_DOUBLE_EQ(impuesto, 190.0798);
    EXPECT_DOUBLE_EQ(base, 1190.50 - 190.0798);
    int n = 0;
    QString mesa = QStringLiteral("30");
    RegistroFactura f = dao.getResumenFactura(n, mesa, {});
    EXPECT_DOUBLE_EQ(f.Lineas[1].ImpVr, 190.0798);
    f.Subtotal = f.PorPagar;
    f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
    const int factura = dao.CancelarCuenta(f, {});
    ASSERT_GT(factura, 0);
    const auto [compartido, resto] = leer(QStringLiteral("IdFactura = ?"), {factura});
    EXPECT_DOUBLE_EQ(compartido, 190.08);
    EXPECT_DOUBLE_EQ(resto, 1000.42);
}

// The tax lines of discounted accounts (several rates, a discount that leaves centavos) as the
// summary shows them before and after the settlement, the pending account's taxes scaled by the
// discount's factor and the withholding base drawn from them: figures that stay as they are.
TEST_P(ImpuestoGrupo, TheTaxLinesOfADiscountedAccountKeepTheirFigures)
{
    FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    const QString iva = QStringLiteral("IVA 19%"), iva5 = QStringLiteral("IVA 5%"), inc = QStringLiteral("IMPOCONSUMO");
    using Filas = QVector<std::tuple<QString, qint64, qint64>>;   // tax, base and tax in centavos
    const auto centavos = [](const QVector<RegistroImpuesto>& impuestos) {
        Filas r;
        for (const RegistroImpuesto& i : impuestos)
            r << std::tuple{i.Impuesto, i.Base.Centavos(), i.Valor.Centavos()};
        return r;
    };
    struct Caso {
        const char* nombre;
        double descuentoCuenta;
        Filas resumen, pendiente, numerada;
        qint64 baseRetencion;
    };
    const Caso casos[] = {
        {"3.333,33 off", 3333.33,
         {{inc, 1415966, 113277}, {iva, 2681127, 509414}, {iva5, 849538, 42478}},
         {{inc, 1415965, 113277}, {iva, 2681127, 509414}, {iva5, 943962, 47198}},
         {{inc, 1415966, 113277}, {iva, 2681127, 509414}, {iva5, 849538, 42478}}, 4758412},
        {"10.000,07 off", 10000.07,
         {{inc, 1247752, 99820}, {iva, 2362614, 448897}, {iva5, 748614, 37432}},
         {{inc, 1247752, 99820}, {iva, 2362615, 448897}, {iva5, 831821, 41591}},
         {{inc, 1247752, 99820}, {iva, 2362614, 448897}, {iva5, 748614, 37432}}, 3694989},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString mesa = QString::number(40 + k++);
        guardar(mesa, {lineaGravada(23800.55, 3800.0878, iva), lineaGravada(10500.33, 500.0157, iva5, 1050.03),
                       lineaGravada(16200.77, 1200.0570, inc), lineaGravada(9999.99, 1596.6371, iva)});
        int n = 0;
        QString m = mesa;
        RegistroFactura f = dao.getResumenFactura(n, m, Dinero::AlCentavo(c.descuentoCuenta));
        const double factor = ReglasFactura::FactorDescuento(f.DescuentoGlobal, f.PorPagar);
        // The stored rows' sums scaled by the factor: the line's own discount is not in them.
        const QVector<RegistroImpuesto> pendiente = dao.getImpuestosFactura(0, mesa, factor);
        const Dinero base = ReglasFactura::BaseRetencion(pendiente, factor);
        EXPECT_EQ(centavos(f.Impuestos), c.resumen) << "resumen";
        EXPECT_EQ(centavos(pendiente), c.pendiente) << "factor " << factor;
        EXPECT_EQ(base.Centavos(), c.baseRetencion);
        f.Subtotal = f.PorPagar;
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
        const int factura = dao.CancelarCuenta(f, {});
        ASSERT_GT(factura, 0);
        n = factura;
        m = mesa;
        const Filas numerada = centavos(dao.getResumenFactura(n, m, {}).Impuestos);
        EXPECT_EQ(numerada, c.numerada) << "factura numerada";
    }
}

INSTANCIAR_MOTORES(ImpuestoGrupo);

} // namespace
