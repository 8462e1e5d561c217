// The credit-sales screen over a table settled on credit: listed, its bill shown, paid by card.
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "orders/FixtureComandas.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "payment/screens/frmCreditos.h"
#include "ui/grids/FlexGridReport.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Fixture over the orders fixture that adds one customer to be debited; the scripted person
// answers the screen's questions and records each message it shows.
class PantallaCreditos : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        RegistroTercero t;
        t.Nombre = QStringLiteral("Marta Ríos");
        t.IdDocumento = QStringLiteral("52000111");
        t.cliente = true;
        // The new customer's id, kept for the debit the test registers against that customer.
        marta = DAO_Terceros().InsertarTercero(t);
    }
    PersonaGuionada persona;
    int marta = 0;
};

TEST_P(PantallaCreditos, ACreditSaleIsListedShownAndPaidByCard)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Credito"), 28000)});
    // Settling the account with all 28,000 on "Credito" returns the invoice number n, which then
    // names the debit's concept and the later legalization message.
    const int n = dao.CancelarCuenta(f, {});
    // This debit is what the screen lists: one customer row under the titles, with the same
    // concept text that the chosen credit shows below.
    DAO_CxPg().RegistrarDebito(marta, UsuarioActual().Nombre(), Dinero::DePesos(28000), QStringLiteral("Consumo Factura N° %1").arg(n),
                               QStringLiteral("ND"), QString::number(n), 0, QString());

    frmCreditos w;
    // The window lives on the stack; with the attribute off, closing it can never make Qt delete
    // it a second time.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("CONSULTA Y PAGO DE VENTAS A CREDITO"));
    EXPECT_EQ(w.dtpFechaInicial->date(), FechaTrabajo());
    w.Consultar();
    // Two rows: the titles plus the one credit, whose name column shows the customer's name in
    // capitals.
    ASSERT_EQ(w.fgrCreditos->rows(), 2);
    EXPECT_EQ(w.fgrCreditos->TextMatrix(1, QStringLiteral("NOMBRE")), QStringLiteral("MARTA RÍOS"));
    // Until a credit row is chosen the pay buttons stay hidden.
    EXPECT_TRUE(w.cmdPagoTarjeta->isHidden());
    w.ElegirCredito(0);   // the titles choose nothing
    EXPECT_TRUE(w.cmdPagoTarjeta->isHidden());

    w.ElegirCredito(1);
    EXPECT_EQ(w.lblConcepto->text(), QStringLiteral("Consumo Factura N° %1").arg(n));
    EXPECT_FALSE(w.cmdPagoEfectivo->isHidden());
    EXPECT_FALSE(w.cmdPagoTarjeta->isHidden());
    // The bill grid ends in a total row whose amount is the account's 28,000, with a dot grouping
    // the thousands.
    const int ultima = w.msgDetalleFactura->rowCount() - 1;
    ASSERT_GT(ultima, 0);
    EXPECT_EQ(w.msgDetalleFactura->item(4, 1)->text(), QStringLiteral("1"));   // served, not the stored sign
    EXPECT_EQ(w.msgDetalleFactura->item(ultima, 0)->text(), QStringLiteral("Total Cuenta"));
    EXPECT_EQ(w.msgDetalleFactura->item(ultima, 2)->text(), QStringLiteral("28.000"));
    GuardarCaptura(&w, QStringLiteral("parties"), QStringLiteral("frmCreditos"));

    // The first scripted answer declines the payment's confirmation, so nothing is paid; the
    // second accepts it.
    persona.respuestas = {false};
    w.Pagar(QStringLiteral("Tarjeta"));
    EXPECT_EQ(w.fgrCreditos->rows(), 2);   // declined: still owed
    persona.respuestas = {true};
    w.Pagar(QStringLiteral("Tarjeta"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Factura %1 correctamente legalizada").arg(n));
    // Once paid, only the titles row remains and, with nothing chosen, the card button hides
    // again; the database then holds exactly one CXPG row cancelled by card.
    EXPECT_EQ(w.fgrCreditos->rows(), 1);
    EXPECT_TRUE(w.cmdPagoTarjeta->isHidden());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND Especie = 'Tarjeta'")), 1);
}

// A database whose means for credit sales was switched off (a new one holds it active): the
// screen says which one to activate, and says nothing once a means charged to CLIENTE is active.
TEST_P(PantallaCreditos, ItTellsWhichMeansCreditSalesNeed)
{
    // Hiding every payment-means row charged to CLIENTE leaves credit sales with no active means.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET visible = 0 WHERE Nombre LIKE 'Medios de Pago%' AND Usuario LIKE 'CLIENTE%'"));
    // The warning is checked at both till sizes and grabbed at each of them on the SQLite run
    // only.
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        frmCreditos w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.resize(tamano);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(w.lblAvisoCredito->isVisible());
        EXPECT_TRUE(w.lblAvisoCredito->text().contains(QStringLiteral("CLIENTE"))) << w.lblAvisoCredito->text().toStdString();
        EXPECT_TRUE(w.lblAvisoCredito->text().contains(QStringLiteral("Medios de Pago Facturacion")));
        if (GetParam() == Motor::SQLite)
            GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("creditos_aviso_medio_%1").arg(tamano.width()));
    }
    // Naming slot 2 of the card means "Credito", charging it to CLIENTE and making it visible
    // gives credit sales an active means again.
    Conn().comando(QStringLiteral("UPDATE XX0100 SET Descripcion = 'Credito', Usuario = 'CLIENTE, ', visible = 1 "
                                  "WHERE Nombre = 'Medios de Pago Tarjeta' AND Vr = '2'"));
    frmCreditos w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    // isHidden needs no show(): the warning is already hidden while the screen is being built.
    EXPECT_TRUE(w.lblAvisoCredito->isHidden());
}

INSTANCIAR_MOTORES(PantallaCreditos);

}
