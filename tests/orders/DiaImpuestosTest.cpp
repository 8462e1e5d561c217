// A fixed day of sales with centavos (two taxes, line and account discounts, tips): the rows the
// settlement stores and the invoices' papers, figure by figure.
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "../pos_printing/AjustesPos.h"
#include "data/Runtime.h"
#include "pos_printing/Cuentas.h"

namespace {

// One taxed line: value, tax amount, tax name and line discount.
struct LineaDia {
    double valor, impuesto;
    const char* impx;
    double descuento;
};

// One table's account: its lines, a discount on the whole account and a tip.
struct CuentaDia {
    const char* mesa;
    QVector<LineaDia> lineas;
    double descuentoCuenta, propina;
};

class DiaImpuestos : public PruebaComandas {};

TEST_P(DiaImpuestos, StoredRowsAndPapersOfADay)
{
    // Decimal invoicing keeps centavos. Under the 'Comun' regime the paper lists each tax with its
    // base and value.
    FijarAjuste([&](::Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    FijarAjuste([&](::Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });   // the papers show each tax
    const CuentaDia dia[] = {
        {"21", {{1190.50, 190.0798, "IVA 19%", 100.25}, {3500.40, 259.2889, "IMPOCONSUMO", 0}}, 0, 450.00},
        {"22", {{2380.75, 380.1197, "IVA 19%", 0}, {1620.30, 120.0222, "IMPOCONSUMO", 405.08}, {999.99, 159.6623, "IVA 19%", 0}}, 457.40, 0},
        {"23", {{1085.36, 80.3970, "IMPOCONSUMO", 217.07}, {1085.36, 80.3970, "IMPOCONSUMO", 217.07}, {1085.36, 80.3970, "IMPOCONSUMO", 217.07}},
         0, 325.50},
    };
    for (const CuentaDia& c : dia) {
        QVector<clsComandas> pedido;
        for (const LineaDia& l : c.lineas)
            pedido << lineaGravada(l.valor, l.impuesto, QString::fromUtf8(l.impx), l.descuento);
        guardar(QString::fromUtf8(c.mesa), pedido);
        int n = 0;
        QString m = QString::fromUtf8(c.mesa);
        // n as 0 with the table name looks the account up by table, with the account discount cut
        // to the centavo.
        RegistroFactura f = dao.getResumenFactura(n, m, Dinero::AlCentavo(c.descuentoCuenta));
        f.Subtotal = f.PorPagar;
        // The tip is rounded half to even at two decimals, and cash covers total plus tip: 4590.65
        // + 450.00 = 5040.65 for table 21.
        f.Propina = Dinero::DeValor(c.propina, 2, Dinero::Redondeo::MitadPar);
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar + f.Propina)};
        ASSERT_GT(dao.CancelarCuenta(f, {}), 0) << c.mesa;
    }
    // Each sale row as stored. Before, a discounted line kept its tax rounded to the peso and an
    // undiscounted one its four decimals, and the invoice added those up.
    struct Fila {
        int factura;
        double base, impuesto;
        const char* antes;   // what moved
    };
    // Table 23's three equal lines split the group's 2411.05 base and 192.95 tax as 803.68, 803.68
    // and 803.69, and 64.32, 64.32 and 64.31.
    const Fila filas[] = {
        {1, 915.93, 174.07, "916 / 174: the discounted line's tax to the peso, 7 centavos short"},
        {1, 3241.11, 259.29, "3.241,1111 / 259,2889: the same money at the centavo"},
        {2, 1801.52, 342.29, "1.801,5232 / 342,2894"},
        {2, 1013.02, 81.06, "1.013,0375 / 81,0430: the discounted line's tax to the peso before the account's share, 2 centavos short"},
        {2, 756.70, 143.77, "756,6964 / 143,7724"},
        {3, 803.68, 64.32, "804 / 64: each discounted line's tax to the peso, 95 centavos short in all"},
        {3, 803.68, 64.32, "804 / 64"},
        {3, 803.69, 64.31, "804 / 64: the leftover centavo of the group goes to the last line"},
    };
    // Ordering by IDCOMANDA makes the rows follow the order the lines were saved, matching filas.
    Recordset rs = Conn().Query(QStringLiteral("SELECT IdFactura, Valor, BImp, ImpVr FROM COMANDAS WHERE Concepto = 'Ventas' ORDER BY IDCOMANDA"));
    ASSERT_EQ(rs.RecordCount(), int(std::size(filas)));
    for (const Fila& e : filas) {
        // The text is shown only when a check in this row fails.
        SCOPED_TRACE(e.antes);
        EXPECT_EQ(rs.Entero(QStringLiteral("IdFactura")), e.factura);
        // Base and tax are compared as Dinero values built from fields 2 (BImp) and 3 (ImpVr).
        EXPECT_EQ(Dinero::DeCampo(rs.Field(2)), Dinero::DeValor(e.base));
        EXPECT_EQ(Dinero::DeCampo(rs.Field(3)), Dinero::DeValor(e.impuesto));
        rs.MoveNext();
    }

    // The papers: only the tax figures named move; the totals and payments stay.
    struct Papel {
        QStringList impuestos, siguen;
    };
    const Papel papeles[] = {
        {{QStringLiteral("IMPOCONSUMO     3.241,11         259,29"), QStringLiteral("IVA 19%           915,93         174,07")},   // was 916,00 174,00
         {QStringLiteral("TOTAL                          4.590,65"), QStringLiteral("TOTAL PAGADO                   5.040,65")}},
        {{QStringLiteral("IMPOCONSUMO     1.013,02          81,06"), QStringLiteral("IVA 19%         2.558,22         486,06")},   // was 1.013,04 81,04
         {QStringLiteral("SUB TOTAL                      4.595,96"), QStringLiteral("Descuento en Ventas             -457,40"),
          QStringLiteral("TOTAL                          4.138,56"), QStringLiteral("TOTAL PAGADO                   4.138,56")}},
        {{QStringLiteral("IMPOCONSUMO     2.411,05         192,95")},   // was 2.412,00 192,00
         {QStringLiteral("TOTAL                          2.604,87"), QStringLiteral("TOTAL PAGADO                   2.930,37")}},
    };
    for (int factura = 1; factura <= 3; ++factura) {
        SCOPED_TRACE(factura);
        int n = factura;
        QString m;
        // With n set to the invoice and an empty table name, the summary is read back by invoice
        // number.
        const RegistroFactura f = dao.getResumenFactura(n, m, {});
        CuentasPos::OpcionesFactura o;
        o.numero = factura;
        const QStringList l = CuentasPos::Factura(f, o, ContextoDePrueba()).Lineas();
        // The tax lines come right after this header. Comparing that slice and then requiring a
        // "====" rule proves no extra tax line appears.
        const qsizetype titulo = l.indexOf(QStringLiteral("IMPUESTO            BASE          VALOR"));
        ASSERT_GE(titulo, 0);
        const Papel& e = papeles[factura - 1];
        EXPECT_EQ(l.mid(titulo + 1, e.impuestos.size()), e.impuestos);
        EXPECT_TRUE(l.value(titulo + 1 + e.impuestos.size()).startsWith(QLatin1String("====")));
        // Totals and payments only need to appear somewhere on the paper.
        for (const QString& x : e.siguen)
            EXPECT_TRUE(l.contains(x)) << x.toStdString();
    }
}

INSTANCIAR_MOTORES(DiaImpuestos);

} // namespace
