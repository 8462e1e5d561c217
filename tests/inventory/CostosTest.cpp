#include "inventory/FixtureInventario.h"
#include "data/Transaccion.h"
#include "inventory/DAO_Costos.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"

namespace {

class CostosInsumos : public PruebaInventario {
protected:
    DAO_Inventar inv;
    DAO_MovInv mov;

    // Flour and cheese bought by the kilo, salt bought once without a cost, and bread made of
    // 0.2 of flour and 0.1 of cheese.
    void cocina()
    {
        Supply(QStringLiteral("15110001"), QStringLiteral("HARINA"), 1, 1000, 1);
        Supply(QStringLiteral("15110002"), QStringLiteral("QUESO"), 1, 3000, 1);
        Supply(QStringLiteral("15110003"), QStringLiteral("SAL"), 1, 500, 1);
        Supply(QStringLiteral("13110001"), QStringLiteral("PAN"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
        Linea(QStringLiteral("13110001"), QStringLiteral("15110001"), 0.2);
        Linea(QStringLiteral("13110001"), QStringLiteral("15110002"), 0.1);
        Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) "
                                      "VALUES ('15110003', 'SAL', 'Compra', ?, 4, NULL)"), {Dia(-3)});
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = 2, UInvF = ? WHERE Codigo = '15110001'"), {Dia(-1)});
    }
    // The day to the history and the supplies costed, in one transaction as the close does.
    void costearDia()
    {
        EnTransaccion(Conn(), [&] {
            mov.setHistoricos();
            inv.ActualizaCostos();
        });
    }
    double costo(const QString& codigo) { return inv.getInsumo(codigo).Costo; }
    double costoMovimiento(const QString& concepto)
    {
        return Valor(QStringLiteral("SELECT COSTO FROM movinv WHERE Concepto = ? AND Fecha = ?"), {concepto, Dia(0)}).toDouble();
    }
};

TEST_P(CostosInsumos, ADaysMovementsAreCostedThroughTheClosesSteps)
{
    cocina();
    mov.setCompra(QStringLiteral("15110001"), 10, 15000);
    RegistroMovimiento vendido;
    vendido.Codigo = QStringLiteral("13110001");
    vendido.Nombre = QStringLiteral("PAN");
    vendido.Concepto = QStringLiteral("Producto Vendido");
    vendido.Cantidad = -4;
    mov.RegistrarMovimiento(vendido, 3);
    RegistroMovimiento harina = vendido;
    harina.Codigo = QStringLiteral("15110001");
    harina.Nombre = QStringLiteral("HARINA");
    harina.Concepto = QStringLiteral("Producto Preparado para la Venta");
    harina.Cantidad = -0.8;
    mov.RegistrarMovimiento(harina, 4);

    // The close: the day goes to the history, then its two cost steps, in its transaction.
    Conn().BeginTrans();
    mov.setHistoricos();
    inv.ActualizaCostos();
    mov.ActualizaCostos();
    Conn().CommitTrans();
    EXPECT_EQ(costo(QStringLiteral("15110001")), 1500);   // its latest purchase
    EXPECT_EQ(costo(QStringLiteral("15110002")), 3000);   // never bought: keeps its cost
    EXPECT_EQ(costo(QStringLiteral("15110003")), 500);    // bought without a cost: keeps it
    EXPECT_DOUBLE_EQ(costo(QStringLiteral("13110001")), 0.2 * 1500 + 0.1 * 3000);
    EXPECT_EQ(costoMovimiento(QStringLiteral("Compra")), 1500);
    EXPECT_DOUBLE_EQ(costoMovimiento(QStringLiteral("Producto Vendido")), 4 * 600);
    EXPECT_DOUBLE_EQ(costoMovimiento(QStringLiteral("Producto Preparado para la Venta")), 0.8 * 1500);

    // After the close, each supply's balance: its count and the history after it.
    inv.setSaldoCierre();
    EXPECT_DOUBLE_EQ(inv.getInsumo(QStringLiteral("15110001")).CantKal, 2 + 10 - 0.8);
    EXPECT_EQ(inv.getInsumo(QStringLiteral("15110003")).CantKal, 4);
    EXPECT_EQ(inv.getInsumo(QStringLiteral("15110002")).CantKal, 0);
}

// Recipes are costed in code order, each from the costs written before it: a sauce made in the
// house and stocked lends its new cost to the dish made with it.
TEST_P(CostosInsumos, ADishTakesTheNewCostOfTheSauceCostedBeforeIt)
{
    cocina();
    Supply(QStringLiteral("13110002"), QStringLiteral("SALSA"), 1, 100, 1);
    Supply(QStringLiteral("13110003"), QStringLiteral("PLATO"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
    Linea(QStringLiteral("13110002"), QStringLiteral("15110001"), 0.5);
    Linea(QStringLiteral("13110003"), QStringLiteral("13110002"), 1);
    Linea(QStringLiteral("13110003"), QStringLiteral("15110002"), 0.1);
    mov.setCompra(QStringLiteral("15110001"), 10, 15000);
    costearDia();
    EXPECT_DOUBLE_EQ(costo(QStringLiteral("13110002")), 0.5 * 1500);
    EXPECT_DOUBLE_EQ(costo(QStringLiteral("13110003")), 0.5 * 1500 + 0.1 * 3000);
}

// Recipe costs are worked out link by link and written together: past one statement's share each
// dish still takes the new cost of the one costed before it; a dish whose code comes before its
// sauce's takes the sauce's cost as it stood.
TEST_P(CostosInsumos, AChainOfRecipesLongerThanOneStatementIsCostedLinkByLink)
{
    constexpr int Eslabones = 250;
    EnTransaccion(Conn(), [&] {
        cocina();
        for (int i = 0; i < Eslabones; ++i) {
            const QString codigo = QString::number(13120000 + i);
            Supply(codigo, QStringLiteral("SALSA %1").arg(i), 1, 42, 1);
            Linea(codigo, QStringLiteral("15110001"), 0.5);
            if (i > 0)
                Linea(codigo, QString::number(13120000 + i - 1), 1);
        }
        Supply(QStringLiteral("13110005"), QStringLiteral("ANTES"), 1, 0, 0, QStringLiteral("Unidad"), QString(), QStringLiteral("Producto Terminado"));
        Linea(QStringLiteral("13110005"), QStringLiteral("13120005"), 1);
        Linea(QStringLiteral("13110005"), QStringLiteral("15110002"), 0.25);
    });
    mov.setCompra(QStringLiteral("15110001"), 3, 4500.3);
    costearDia();
    const double harina = costo(QStringLiteral("15110001"));
    EXPECT_DOUBLE_EQ(harina, 4500.3 / 3);
    double salsa = 0;
    for (int i = 0; i < Eslabones; ++i) {
        salsa = (i > 0 ? salsa : 0.0) + 0.5 * harina;
        ASSERT_EQ(costo(QString::number(13120000 + i)), salsa) << i;
    }
    EXPECT_EQ(costo(QStringLiteral("13110005")), 42 + 0.25 * 3000);
}

// The close writes the purchased costs many supplies to a statement: past the first statement's
// share every supply still takes its own latest purchase, and one never bought keeps its cost.
TEST_P(CostosInsumos, EverySupplyTakesItsLatestPurchaseHoweverManyWereBought)
{
    constexpr int Insumos = 450;
    EnTransaccion(Conn(), [&] {
        for (int i = 0; i < Insumos; ++i) {
            const QString codigo = QString::number(15120000 + i);
            Supply(codigo, QStringLiteral("INSUMO %1").arg(i), 1, 7, 1);
            if (i % 100 == 99)
                continue;
            for (int dia : {-3, -2})
                Conn().comando(QStringLiteral("INSERT INTO movinv (Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) VALUES (?, ?, 'Compra', ?, 1, ?)"),
                               {codigo, QStringLiteral("INSUMO %1").arg(i), Dia(dia), double(dia == -2 ? 100 + i : 1)});
        }
    });
    inv.ActualizaCostos();
    for (int i = 0; i < Insumos; ++i)
        ASSERT_EQ(costo(QString::number(15120000 + i)), i % 100 == 99 ? 7 : 100 + i) << i;
}

TEST_P(CostosInsumos, TheCostListInTwoPartsEach)
{
    cocina();
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 10, Dia(-5), 1000);
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 30, Dia(-2), 2000);
    Conn().comando(QStringLiteral("UPDATE INSUMOS SET CostoEstimado = 1800 WHERE Codigo = '15110001'"));
    const QVector<RegistroInsumo> lista = inv.getListaCostos();
    ASSERT_EQ(lista.size(), 4);
    struct Caso {
        QString codigo, categoria;
        double promedio, ueps, estimado;
    };
    const Caso casos[] = {
        {QStringLiteral("13110001"), QStringLiteral("Producto Terminado"), 0.2 * 1750 + 0.1 * 3000, 0.2 * 1000 + 0.1 * 3000, 0},
        {QStringLiteral("15110001"), QStringLiteral("Materia Prima"), 1750, 1000, 1800},
        {QStringLiteral("15110002"), QStringLiteral("Materia Prima"), 3000, 3000, 0},
        {QStringLiteral("15110003"), QStringLiteral("Materia Prima"), 500, 500, 0},
    };
    for (int i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE(casos[i].codigo.toStdString());
        EXPECT_EQ(lista[i].Codigo, casos[i].codigo);
        EXPECT_EQ(lista[i].Categoria, casos[i].categoria);
        EXPECT_DOUBLE_EQ(lista[i].CostoP, casos[i].promedio);
        EXPECT_DOUBLE_EQ(lista[i].CostoUEPS, casos[i].ueps);
        EXPECT_EQ(lista[i].CostoEstimado, casos[i].estimado);
        EXPECT_EQ(lista[i].CostoPEPS, 0);
        const RegistroInsumo uno = inv.getCostosInsumo(casos[i].codigo);
        EXPECT_DOUBLE_EQ(uno.CostoP, casos[i].promedio);
        EXPECT_DOUBLE_EQ(uno.Costo, casos[i].ueps);
    }
    EXPECT_TRUE(inv.getCostosInsumo(QStringLiteral("99990001")).Codigo.isEmpty());

    // Snapshots: one queued, then today's of every supply replacing those older than 90 days.
    DAO_Costos costos;
    EXPECT_EQ(costos.getAll().size(), 4);
    clsCosto c;
    c.Codigo = QStringLiteral("15110001");
    c.Nombre = QStringLiteral("HARINA");
    c.CostoUEPS = 1000;
    costos.setCosto(c);
    EXPECT_EQ(Cola(17, QStringLiteral("A")), 1);
    Conn().comando(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo) VALUES (?, '1')"), {Dia(-90)});
    Conn().comando(QStringLiteral("INSERT INTO COSTOS (Fecha, Codigo) VALUES (?, '2')"), {Dia(-89)});
    costos.setAllCosto();
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COSTOS")), 1 + 1 + 4);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM COSTOS WHERE Codigo = '1'")), 0);
}

TEST_P(CostosInsumos, AveragePurchaseCostFromTheHistoryLedger)
{
    const auto compra = [&](const QDate& f, double valor, double impuesto, double cantidad) {
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (NombreProducto, Concepto, Fecha, Valor, ImpVr, Cantidad) "
                                      "VALUES ('HARINA', 'Compras y Gastos', ?, ?, ?, ?)"),
                       {f, valor, impuesto, cantidad});
    };
    compra(Dia(-10), 11900, 1900, 10);
    compra(Dia(-5), 5000, 0, 0);   // no quantity: counts, adds nothing
    compra(Dia(-1), 6000, 0, 2);
    EXPECT_DOUBLE_EQ(inv.getCostoPromedioCompras(QStringLiteral("HARINA"), QString(), QString()), (1000 + 0 + 3000) / 3.0);
    EXPECT_DOUBLE_EQ(inv.getCostoPromedioCompras(QStringLiteral("HARINA"), Dia(-11).toString(Qt::ISODate), Dia(-1).toString(Qt::ISODate)),
                     (1000 + 0) / 2.0);
    EXPECT_EQ(inv.getCostoPromedioCompras(QString(), QString(), QString()), 0);
    EXPECT_EQ(inv.getCostoPromedioCompras(QStringLiteral("NADA"), QString(), QString()), 0);
}

INSTANCIAR_MOTORES(CostosInsumos);

} // namespace
