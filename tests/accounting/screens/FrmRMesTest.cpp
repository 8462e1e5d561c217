// The accounting window: each statement of a small month, a voucher, the month close and what a
// person may type, with their screenshots.
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "accounting/FixtureContable.h"
#include "accounting/screens/FrmRMes.h"
#include "ui/touch/Tactil.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture for a March 2024 month posted through the journal's writer: opening balances, nine days
// of sales, one purchase, one expense and the lines of invoice 15, with the identity settings that
// head each statement.
class VentanaContable : public PruebaContable {
protected:
    // Records each message shown (Ultimo, UltimaCaja) and answers questions from its `respuestas`
    // queue; the close below runs first with that queue empty and expects nothing written.
    PersonaGuionada persona;
    void SetUp() override
    {
        PruebaContable::SetUp();
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.ActividadEconomica = QStringLiteral("Expendio a la mesa de comidas preparadas"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NitEstablecimiento = QStringLiteral("NIT"); });
        FijarAjuste([&](Ajustes& a) { a.identidad.NumeroIdentificacionEstablecimiento = QStringLiteral("900.123.456-7"); });
        // The chart is set before any posting so the statements can name each code's class, group
        // and account.
        planPequeno();
        // Cash and capital carry forward equal and opposite amounts, 2,500,000 and -2,500,000, so
        // the opening position balances.
        saldo(QDate(2024, 3, 1), "110505001", 2500000);
        saldo(QDate(2024, 3, 1), "310505001", -2500000);
        // Each day's sale balances: for d = 1, cash 1,201,900 equals income 1,010,000 plus tax
        // 191,900; over nine days income sums to 9,000,000 + 10,000 × 45 = 9,450,000.
        for (int d = 1; d <= 9; ++d) {
            asiento(QDate(2024, 3, d), "110505001", 1190000 + d * 11900, 0);
            asiento(QDate(2024, 3, d), "414015001", 0, 1000000 + d * 10000);
            asiento(QDate(2024, 3, d), "240801001", 0, 190000 + d * 1900);
        }
        // A purchase and an expense, each a debit matched by an equal credit on the same date, so
        // the trial balance still squares.
        asiento(QDate(2024, 3, 6), "140505001", 850000, 0, "Compra");
        asiento(QDate(2024, 3, 6), "220101001", 0, 850000, "Compra");
        asiento(QDate(2024, 3, 8), "513505001", 320000, 0, "Aseo");
        asiento(QDate(2024, 3, 8), "110505001", 0, 320000, "Aseo");
        // Invoice 15: base 50,000 plus tax 9,500 gives 59,500, and the second row records the same
        // amount received in cash as a negative value.
        congen({.factura = QStringLiteral("15"), .nombre = QStringLiteral("AJIACO"), .valor = 59500, .fecha = QDate(2024, 3, 8), .base = 50000,
                .impuesto = 9500, .impx = QStringLiteral("IVA 19%")});
        congen({.factura = QStringLiteral("15"), .concepto = QStringLiteral("Caja Recibido"), .nombre = QStringLiteral("Valor recibido ventas"),
                .cantidad = 0, .valor = -59500, .fecha = QDate(2024, 3, 8), .detalle = QStringLiteral("Efectivo")});
    }
    // The window opens maximized, so its state is cleared first; otherwise resize to a till's size
    // would not take effect.
    static void mostrar(FrmRMes& w)
    {
        w.setWindowState(Qt::WindowNoState);
        w.resize(1366, 768);
        w.show();
    }
};
}

TEST_P(VentanaContable, LosTresEstadosDelMesElegido)
{
    FrmRMes w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Movimiento Contable"));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // The menu bar in its order; the table generation holds its one entry.
    QStringList menu;
    for (QAction* a : w.Menu->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{QStringLiteral("&Informes"), QStringLiteral("&Generar Tabla"), QStringLiteral("&Cierre Mensual"),
                                 QStringLiteral("&Registro de Egreso")}));
    // The second entry must carry a submenu, and that submenu holds exactly one action.
    ASSERT_TRUE(w.Menu->actions().value(1)->menu());
    EXPECT_EQ(w.Menu->actions().value(1)->menu()->actions().size(), 1);
    mostrar(w);
    // Each menu's entries, open, a fingertip tall on either till (the check looks inside it).
    for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
        w.resize(tamano);
        QCoreApplication::processEvents();
        // Only the first two entries are opened; each popup stays up for its screenshot and is
        // hidden before the next, so only one menu is ever visible.
        for (int i = 0; i < 2; ++i) {
            QAction* a = w.Menu->actions().value(i);
            ASSERT_TRUE(a && a->menu());
            EXPECT_GE(w.Menu->actionGeometry(a).height(), Tactil::AltoDedo);
            a->menu()->popup(w.Menu->mapToGlobal(w.Menu->actionGeometry(a).bottomLeft()));
            QCoreApplication::processEvents();
            ASSERT_TRUE(a->menu()->isVisible());
            GuardarCaptura(&w, QStringLiteral("contabilidad"), QStringLiteral("menu-%1-%2").arg(i).arg(tamano.width()));
            a->menu()->hide();
        }
    }
    w.resize(1366, 768);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.cboMes->currentText(), QStringLiteral("Marzo"));
    EXPECT_EQ(w.txtAnio->Text(), QStringLiteral("2024"));
    // The close date is the day before the month shown: 2024 is a leap year, so February ends on
    // the 29th.
    EXPECT_EQ(w.FechaCierreMes, QDate(2024, 2, 29));
    EXPECT_FALSE(w.cpxCierre->isVisible());

    // Each case pairs a statement's button with its heading, column count and the label in column
    // 1 of its last row, where the total sits.
    struct Caso { BtnGeneral* boton; const char* captura; const char* titulo; int columnas; const char* total; } casos[] = {
        {w.cmdBalancePrueba, "balance-de-prueba", "Balance de prueba al 31 de Marzo de 2024", 6, "TOTAL"},
        {w.cmdBalanceGeneral, "balance-general", "Balance general al 31 de Marzo de 2024", 3, "TOTAL"},
        {w.cmdPyG, "estado-de-resultados", "Estado de Resultados al 31 de Marzo de 2024", 4, "UTILIDAD OPERATIVA"},
    };
    for (const auto& c : casos) {
        QTest::mouseClick(c.boton->cmdGeneral, Qt::LeftButton);
        EXPECT_EQ(w.lblTituloConsulta->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(w.msgPrincipal->Cols(), c.columnas);
        EXPECT_EQ(w.msgPrincipal->TextMatrix(w.msgPrincipal->rows() - 1, 1), QString::fromLatin1(c.total));
        EXPECT_TRUE(w.Label2->text().startsWith(QStringLiteral("Restaurante de Prueba\r\n")));
        // the heading and the keys whole on either till
        for (const QSize tamano : {QSize(1366, 768), QSize(1024, 768)}) {
            w.resize(tamano);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.width(), tamano.width());
            GuardarCaptura(&w, QStringLiteral("contabilidad"), QString::fromLatin1(c.captura) + (tamano.width() == 1366 ? QString() : QStringLiteral("-1024")));
        }
        w.resize(1366, 768);
    }
    // The loop ends on the income statement, so row 1 is class 4 with the 9,450,000 summed in
    // SetUp.
    EXPECT_EQ(w.msgPrincipal->TextMatrix(1, 0), QStringLiteral("4"));
    EXPECT_EQ(w.msgPrincipal->TextMatrix(1, 2), QStringLiteral("9.450.000"));   // income as earned

    // Another month than the working date's names that month.
    w.cboMes->setCurrentIndex(1);
    // Index 1 of the month list is February, a month with no movement in the fixture.
    QTest::mouseClick(w.cmdBalancePrueba->cmdGeneral, Qt::LeftButton);
    EXPECT_EQ(w.lblTituloConsulta->text(), QStringLiteral("Balance de prueba al 29 de Febrero de 2024"));
    // Only the title row and the total row remain.
    EXPECT_EQ(w.msgPrincipal->rows(), 2);   // no rows: the total alone

    // A month typed over, or a year that is not one: nothing is queried.
    w.cboMes->setEditText(QStringLiteral("Marzito"));
    // Text typed over the list matches no month, so the button only warns.
    QTest::mouseClick(w.cmdBalanceGeneral->cmdGeneral, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Seleccione un mes"));
    w.cboMes->setCurrentIndex(2);
    w.txtAnio->setText(QStringLiteral("2024,"));
    QTest::mouseClick(w.cmdBalanceGeneral->cmdGeneral, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Escriba un año válido"));
    // The heading still shows February, proving neither refused click ran a query.
    EXPECT_EQ(w.lblTituloConsulta->text(), QStringLiteral("Balance de prueba al 29 de Febrero de 2024"));

    // A new size keeps the statement on show.
    const int filas = w.msgPrincipal->rows();
    w.resize(1200, 700);
    QCoreApplication::processEvents();
    // A resize rebuilds the layout but leaves the grid's rows as they were.
    EXPECT_EQ(w.msgPrincipal->rows(), filas);
}

TEST_P(VentanaContable, ComprobanteDeUnaFacturaYCierreDelMes)
{
    FrmRMes w;
    mostrar(w);
    w.mnuFacturaVenta->trigger();
    EXPECT_TRUE(w.cxpFactura->isVisible());
    EXPECT_EQ(w.cxpFactura->Caption(), QStringLiteral("Facturas de Venta"));
    EXPECT_FALSE(w.txtProveedorCompra->isVisible());
    w.txtNumeroFactura->setText(QStringLiteral("15"));
    QTest::mouseClick(w.cmdBuscarFactura, Qt::LeftButton);
    // One title row plus three rows for invoice 15, the first on the income sub-account.
    ASSERT_EQ(w.fgrConsultaFactura->rows(), 1 + 3);
    EXPECT_EQ(w.fgrConsultaFactura->TextMatrix(1, QStringLiteral("Codigo")), QStringLiteral("414015001"));
    EXPECT_EQ(w.fgrConsultaFactura->NombreArchivo, QStringLiteral("Factura de venta No. 15"));
    GuardarCaptura(&w, QStringLiteral("contabilidad"), QStringLiteral("comprobante-factura-venta"));

    // A number that matches no invoice leaves only the title row, whose headings are still filled.
    w.txtNumeroFactura->setText(QStringLiteral("12a"));
    QTest::mouseClick(w.cmdBuscarFactura, Qt::LeftButton);
    EXPECT_EQ(w.fgrConsultaFactura->rows(), 1);   // the titles alone
    EXPECT_EQ(w.fgrConsultaFactura->TextMatrix(0, 1), QStringLiteral("Detalle"));

    // Switching to purchases clears the number typed for sales and shows the supplier field, which
    // the search then requires.
    w.mnuFacturaCompra->trigger();
    EXPECT_EQ(w.cxpFactura->Caption(), QStringLiteral("Facturas de Compra"));
    EXPECT_TRUE(w.txtProveedorCompra->isVisible());
    EXPECT_TRUE(w.txtNumeroFactura->text().isEmpty());
    w.txtNumeroFactura->setText(QStringLiteral("A-77"));
    QTest::mouseClick(w.cmdBuscarFactura, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un proveedor"));
    GuardarCaptura(&w, QStringLiteral("contabilidad"), QStringLiteral("comprobante-compra-sin-proveedor"));

    // Its header hides the panel and the statements come back.
    emit w.cxpFactura->Expand(false);
    EXPECT_FALSE(w.cxpFactura->isVisible());
    EXPECT_TRUE(w.frmComprobantes->isVisible());

    // It asks first: a "no" changes nothing; a "yes" says what it did.
    w.mnuCierreMensual->trigger();
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Pregunta);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Cierre contable de Marzo de 2024")));
    EXPECT_EQ(saldos().size(), 2);   // the two rows of 1 March, untouched
    // A queued yes lets the second trigger carry out the close.
    persona.respuestas << true;
    w.mnuCierreMensual->trigger();
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Proceso completo\r\n")));
    // April opens the day after the month closed, 31 March.
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("abren el 01/04/2024")));
    EXPECT_FALSE(w.cpxCierre->isVisible());
    // Only March moved: its four balance accounts and the result open April; the rows dated
    // 1 March had no movement behind them.
    EXPECT_EQ(saldos().size(), 5);
}

INSTANCIAR_MOTORES(VentanaContable);
