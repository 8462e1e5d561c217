/*
 * Checks the inventory balances screen against each database engine. The fixture seeds one
 * inventory with two supplies and opens the screen, and the tests call its list methods directly,
 * then read the report grid's cells, its file name and the printed text. The first test goes in
 * order through the refusals with nothing chosen, the balances, the print button, the sold-out
 * list and the shopping list, and each list refills the grid the previous one left. The second
 * test seeds history rows and asks for the balances at an earlier date.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "inventory/screens/FrmVerInvt.h"
#include "ui/grids/FlexGridReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// One inventory, "BAR" (number 3): RON with 12 at the last close and a minimum of 20, HIELO sold out.
class SaldosPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // Clearing every inventory name first leaves "Inventario3" as the only one, so the
        // screen's combo offers exactly one entry.
        Conn().comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        Conn().comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES ('Inventario3', 'BAR')"));
        Supply(QStringLiteral("15110001"), QStringLiteral("RON"), 1, 35000, 3, QStringLiteral("BOTELLA"));
        Supply(QStringLiteral("15110002"), QStringLiteral("HIELO"), 1, 500, 3, QStringLiteral("BOLSA"));
        // CantKal 12 is the balance shown in column 6. Stock 20 and StockMx 48 feed the shopping
        // list, whose expected 36,00 equals 48 less the 12 on hand.
        Conn().comando(QStringLiteral("UPDATE INSUMOS SET CantKal = 12, Stock = 20, StockMx = 48 WHERE Codigo = '15110001'"));
        // The screen is created only after the rows it shows exist, and it must be exposed before
        // any isVisible check means anything.
        p = std::make_unique<FrmVerInvt>();
        p->resize(1340, 700);
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        // The screen is destroyed before the base teardown, so it goes away ahead of the fixture's
        // database.
        p.reset();
        PruebaInventario::TearDown();
    }
    // Row 0 of the report grid is the header, so data rows start at 1.
    QString celda(int fila, int col) const { return p->FlexGridReport1->TextMatrix(fila, col); }
    PersonaGuionada persona;
    std::unique_ptr<FrmVerInvt> p;   // made once the database is there
};

TEST_P(SaldosPantalla, BalancesSoldOutAndShoppingList)
{
    ASSERT_EQ(p->ComboTipo->count(), 1);   // a single inventory is offered, not hidden
    // Nothing chosen: both lists refuse, each under its own title.
    const struct {
        // Each list method is paired with the message-box title it must use, because the two
        // titles differ.
        void (FrmVerInvt::*ver)();
        const char* titulo;
    } rechazos[] = {{&FrmVerInvt::VerSaldos, "Error en los datos"}, {&FrmVerInvt::VerAgotados, "Error en Datos"}};
    for (const auto& r : rechazos) {
        (p.get()->*r.ver)();
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("Seleccione un Tipo de Inventario"));
        EXPECT_EQ(persona.titulos.last(), QString::fromUtf8(r.titulo));
    }

    p->ComboTipo->setCurrentIndex(0);
    p->VerSaldos();
    // The grid holds the header plus HIELO and RON, with HIELO listed first.
    ASSERT_EQ(p->FlexGridReport1->rows(), 3);
    EXPECT_EQ(celda(1, 1), QStringLiteral("HIELO"));
    EXPECT_EQ(celda(2, 1), QStringLiteral("RON"));
    // The balance is shown with a decimal comma and two places, so 12 becomes "12,00".
    EXPECT_EQ(celda(2, 6), QStringLiteral("12,00"));
    EXPECT_EQ(p->FlexGridReport1->NombreArchivo, QStringLiteral("Saldos de BAR"));
    EXPECT_FALSE(p->pgrCarga->isVisible());
    // Screenshots are taken only on the SQLite run, so each picture is saved once.
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("saldos"));

    // The grid's print button prints the balances shown, titled with the inventory and the day.
    ImpresorasPrueba impresoras;
    ASSERT_TRUE(p->FlexGridReport1->BotonImprimir()->isVisibleTo(p.get()));
    QTest::mouseClick(p->FlexGridReport1->BotonImprimir(), Qt::LeftButton);
    // ImpresorasPrueba collects the printed documents instead of printing them, so the text can be
    // searched.
    ASSERT_EQ(impresoras.Documentos().size(), 1);
    const QString impreso = impresoras.Documentos().first().Texto();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Saldo de BAR dia ") + FechaTrabajo().toString(QStringLiteral("dd/MM/yyyy")), Qt::CaseInsensitive))
        << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("RON"))) << impreso.toStdString();

    p->VerAgotados();
    // Only HIELO appears: it was supplied with no balance, while RON has 12.
    ASSERT_EQ(p->FlexGridReport1->rows(), 2);
    EXPECT_EQ(celda(1, 1), QStringLiteral("HIELO"));

    p->VerMercado();
    ASSERT_EQ(p->FlexGridReport1->rows(), 3);
    // The shopping list has its own layout of six columns, with the name in column 0.
    EXPECT_EQ(p->FlexGridReport1->Cols(), 6);
    EXPECT_EQ(celda(2, 0), QStringLiteral("RON"));
    EXPECT_EQ(celda(2, 4), QStringLiteral("36,00"));
    EXPECT_EQ(p->FlexGridReport1->NombreArchivo, QStringLiteral("Lista de mercado BAR"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("lista_mercado"));
    // The shopping list has no balances to print: it says so and prints nothing.
    p->ImprimirSaldos();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay saldos para imprimir"));
    // The count is still 1 from the earlier print, so nothing new was printed.
    EXPECT_EQ(impresoras.Documentos().size(), 1);
}

// Another date than the working one rebuilds the balances from the history.
TEST_P(SaldosPantalla, BalancesAtAPastDate)
{
    // The trace reaches RON's 9 at Dia(-1): 10 registered, 3 sold, then 2 bought gives 10 - 3 + 2
    // = 9.
    Historia(QStringLiteral("15110001"), QStringLiteral("Registro Inventario"), 10, Dia(-5));
    Historia(QStringLiteral("15110001"), QStringLiteral("Producto Vendido"), -3, Dia(-3));
    Historia(QStringLiteral("15110001"), QStringLiteral("Compra"), 2, Dia(-2), 36000);
    p->ComboTipo->setCurrentIndex(0);
    p->dtpFecha->setDate(Dia(-1));
    p->VerSaldos();
    ASSERT_EQ(p->FlexGridReport1->rows(), 3);
    // For a past date the balance header names the day of the close.
    EXPECT_EQ(celda(0, 6), QStringLiteral("Saldo al cierre ") + Dia(-1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(celda(2, 1), QStringLiteral("RON"));
    EXPECT_EQ(celda(2, 6), QStringLiteral("9,00"));
    // HIELO has no history rows, and its date column reads 01/01/2001.
    EXPECT_EQ(celda(1, 0), QStringLiteral("01/01/2001"));
    // The file name writes the date with dashes, while the header uses slashes.
    EXPECT_EQ(p->FlexGridReport1->NombreArchivo, QStringLiteral("Saldos de BAR Fecha ") + Dia(-1).toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_FALSE(p->pgrCarga->isVisible());
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("saldos_fecha"));
}

// Each test runs once per database engine.
INSTANCIAR_MOTORES(SaldosPantalla);

} // namespace
