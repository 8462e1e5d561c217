/*
 * Drives four account screens through their widgets the way a user would, against the database
 * that PruebaPago prepares, once per engine that INSTANCIAR_MOTORES instantiates. Each test types
 * into boxes and clicks with QTest, then checks three things: the last text recorded by persona,
 * the widgets' resulting state and, for some screens, the rows written to the database.
 * GuardarCaptura saves a picture of each screen under payment. The working date is pinned in
 * SetUp, so anything a screen dates uses 10 May 2024.
 */
#include "payment/FixturePago.h"
#include "Capturas.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/DAO_Terceros.h"
#include "parties/screens/DialogClienteFactura.h"
#include "payment/screens/dlgCuentaPersonal.h"
#include "payment/screens/dlgDevoluciones.h"
#include "payment/screens/frmRPrePago.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QScrollBar>

namespace {

class PantallasCuentas : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Runs after the base SetUp so the pinned date lands on the prepared fixture rather than
        // being overwritten by it.
        PonerFechaTrabajo(QDate(2024, 5, 10));
    }
};

TEST_P(PantallasCuentas, APrepaidCardIsToppedUpAndItsStatementRead)
{
    frmRPrePago w;
    w.resize(1000, 640);
    w.show();
    w.txtIdPrepago->setText(QStringLiteral("345"));
    w.txtValor->setText(QStringLiteral("50.000"));
    // Typed into the list instead of picked: no choice.
    w.cmbEspecie->setEditText(QStringLiteral("Efectivo"));
    w.cmbTipoPrepago->setCurrentIndex(0);
    // The first save must be refused because the species was only typed and not selected, and the
    // refusal keeps the typed card id in its box.
    QTest::mouseClick(w.cmdGrabar, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar la especie del medio de pago"));
    EXPECT_EQ(w.txtIdPrepago->text(), QStringLiteral("345"));
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("frmRPrePago-registro"));
    // Selecting index 0 makes the save go through, after which the form resets: the id box is
    // emptied and the species list shows "Seleccione Uno" again.
    w.cmbEspecie->setCurrentIndex(0);
    QTest::mouseClick(w.cmdGrabar, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Completo"));
    EXPECT_TRUE(w.txtIdPrepago->text().isEmpty());
    EXPECT_EQ(w.cmbEspecie->currentText(), QStringLiteral("Seleccione Uno"));

    // The second tab looks the card up by its id, and Return in the id box triggers the query. The
    // one top-up of "50.000" (dot as thousands separator, so 50000) shows as a single ABONO row
    // and as the total balance.
    w.SSTab->setCurrentIndex(1);
    w.cboTipoConsulta->setCurrentIndex(0);
    w.txtIdConsulta->setText(QStringLiteral("345"));
    QTest::keyClick(w.txtIdConsulta, Qt::Key_Return);
    ASSERT_EQ(w.fgrFacturasConsulta->rowCount(), 1);
    EXPECT_EQ(w.fgrFacturasConsulta->item(0, 1)->text(), QStringLiteral("ABONO Efectivo"));
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("Saldo Total ") + FormatoMoneda(50000));
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("frmRPrePago-consulta"));
}

TEST_P(PantallasCuentas, ThePersonalStatementIsColouredByWhoOwes)
{
    // Two pending entries for employee 7 give a grid of three rows: both entries plus a closing
    // row whose value is 1000 + 500 = 1500.
    for (double v : {1000.0, 500.0})
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, Valor, Fecha, Estado, Concepto, Supervisor, Hora) "
                                      "VALUES (7, ?, '2024-05-09', 'Pendiente', 'Comision mesas', 'ADMIN', '22:00:00')"),
                       {v});
    dlgCuentaPersonal w;
    w.show();
    // Lets the dialog finish sizing itself before its width and scroll-bar ranges are measured; a
    // scroll-bar maximum of 0 means all content fits.
    QApplication::processEvents();
    // Opened at its own size: every amount in sight, nothing behind a scroll bar.
    EXPECT_GE(w.width(), 560);
    EXPECT_LE(w.width(), 1024);
    EXPECT_EQ(w.fgrCuentaPersonal->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.fgrCuentaPersonal->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Estado de Cuenta - ANA CAJERA"));
    ASSERT_EQ(w.fgrCuentaPersonal->rowCount(), 3);
    const int concepto = 3, valor = 4;
    EXPECT_EQ(w.fgrCuentaPersonal->item(2, concepto)->text(), QStringLiteral("Saldo en contra del Proveedor"));
    EXPECT_EQ(w.fgrCuentaPersonal->item(2, valor)->text(), FormatoMoneda(1500));
    // The first row's amount cell is painted light green, and the hidden column 0 keeps its data
    // out of sight.
    EXPECT_EQ(w.fgrCuentaPersonal->item(0, valor)->background().color(), QColor(128, 255, 128));
    EXPECT_TRUE(w.fgrCuentaPersonal->isColumnHidden(0));
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("dlgCuentaPersonal"));
}

TEST_P(PantallasCuentas, TheInvoiceCustomerDialogIsTheOneTheScreensAssignWith)
{
    // The dialog can only be reached from other screens if the AsignarCliente hook of
    // DialogosVecinos has been filled in.
    ASSERT_TRUE(bool(DialogosVecinos::Instancia().AsignarCliente));
    RegistroTercero t;
    t.Nombre = QStringLiteral("Cadena Sur");
    t.IdDocumento = QStringLiteral("800555");
    t.SyA = true;
    const int id = DAO_Terceros().InsertarTercero(t);
    // Writes SyA = 1 straight into TERCEROS, whatever InsertarTercero stored for it.
    Conn().comando(QStringLiteral("UPDATE TERCEROS SET SyA = 1 WHERE idTercero = ?"), {id});

    DialogClienteFactura d;
    d.show();
    // The detail frame stays hidden until Elegir loads a third party from a row whose first cell
    // is its id; the document then shows with two leading spaces.
    EXPECT_FALSE(d.Frame->isVisible());
    QStringList fila{QString::number(id)};
    d.Elegir(fila);
    EXPECT_TRUE(d.Frame->isVisible());
    EXPECT_TRUE(d.BtnAdSucursal->isVisible());
    EXPECT_EQ(d.TextDocumento->Text(), QStringLiteral("  800555"));
    // The branch button opens the branch panel, and saving a branch closes it and adds exactly one
    // row to the list.
    QTest::mouseClick(d.BtnAdSucursal, Qt::LeftButton);
    EXPECT_TRUE(d.ControlPanelXP->isVisible());
    d.TextNombreSucursal->setText(QStringLiteral("Poblado"));
    d.TextUbicacion->setText(QStringLiteral("MEDELLÍN"));
    QTest::mouseClick(d.BtnGrabarSucursal, Qt::LeftButton);
    EXPECT_FALSE(d.ControlPanelXP->isVisible());
    ASSERT_EQ(d.ListaSucursales->rowCount(), 1);
    GuardarCaptura(&d, QStringLiteral("payment"), QStringLiteral("DialogClienteFactura"));
    // Accepting without a selected branch is refused with a message. Clicking the centre of the
    // branch's column-1 cell selects it, so the second Aceptar closes the dialog and marks the
    // chosen third party as a customer in the database.
    d.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe seleccionar un codigo de sucursal o Agencia"));
    QTest::mouseClick(d.ListaSucursales->viewport(), Qt::LeftButton, {}, d.ListaSucursales->visualItemRect(d.ListaSucursales->item(0, 1)).center());
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.cliente.idTercero, id);
    EXPECT_TRUE(DAO_Terceros().CargarTercero(id).cliente);
}

TEST_P(PantallasCuentas, AReturnIsRegisteredFromItsBoxes)
{
    // Elegir with a row holding code 102 and CERVEZA fills in the unit value 8.000. Quantity 3
    // followed by Return recomputes it as 3 × 8.000 = 24.000, and accepting writes one Devolucion
    // movement for code 102.
    dlgDevoluciones d;
    d.show();
    QStringList fila{QStringLiteral("102"), QStringLiteral("CERVEZA")};
    d.Elegir(fila);
    EXPECT_EQ(d.txtValor->text(), QStringLiteral("8.000"));
    d.txtCantidad->setText(QStringLiteral("3"));
    QTest::keyClick(d.txtCantidad, Qt::Key_Return);
    EXPECT_EQ(d.txtValor->text(), QStringLiteral("24.000"));
    d.txtIdFactura->setText(QStringLiteral("41"));
    GuardarCaptura(&d, QStringLiteral("payment"), QStringLiteral("dlgDevoluciones"));
    QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro correctamente almacenado"));
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Devolucion' AND Codigo = '102'")), 1);
}

INSTANCIAR_MOTORES(PantallasCuentas);

} // namespace
