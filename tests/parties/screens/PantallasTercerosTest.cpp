/*
 * Checks the third-party screens that keep records and balances against a seeded ledger: the list
 * of accounts by role and by age, the supplier dialog, the customer registration dialog (including
 * its name search over an empty or mixed party table) and the industrial credit-customer dialog.
 * The fixture can seed a small portfolio with balances both ways and due dates. It clears the
 * static account-opening hook after each test. Each test builds its screens after fixing the
 * settings they read, then drives them through their public slots and checks the grid cells, the
 * last message and the stored party.
 */
#include "AjustesPrueba.h"
#include "../FixtureTerceros.h"
#include "Capturas.h"
#include "parties/screens/dlgClienteCreditoIndustrial.h"
#include "parties/screens/dlgProveedor.h"
#include "parties/screens/dlgRegistroCliente.h"
#include "parties/screens/frmCCxPg.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class PantallasTerceros : public PruebaTerceros {
protected:
    // The static account-opening hook is cleared first, since a test's lambda captures its locals
    // and must not outlive them.
    void TearDown() override
    {
        frmCCxPg::RegistrarCuentaTercero({});
        PruebaTerceros::TearDown();
    }
    // A few parties with balances both ways and a due date.
    void cartera()
    {
        // Due dates are turned on here because the age view below reads them.
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = true; });
        zoe = tercero(QStringLiteral("Zoe Castaño Ruiz"), QStringLiteral("43111222"));
        acme = tercero(QStringLiteral("Distribuidora Acme S.A.S."), QStringLiteral("900123456-1"), false, true);
        const int beto = tercero(QStringLiteral("Alberto Gómez"), QStringLiteral("80222333"));
        // Owed to us, due 28 February. With the working day 9 March, that is 10 days late.
        entrada(zoe, 185000, QStringLiteral("Consumo Factura N° 1"), QStringLiteral("1"), QStringLiteral("2024-02-10"),
                QStringLiteral("Pendiente"), QStringLiteral("2024-02-28"));
        // Owed to us, due 15 March. That is still ahead of the 9th, so it shows 0 days, not a
        // negative count.
        entrada(beto, 42500, QStringLiteral("Consumo Factura N° 2"), QStringLiteral("2"), QStringLiteral("2024-03-01"),
                QStringLiteral("Pendiente"), QStringLiteral("2024-03-15"));
        // Owed by us to the supplier, with no due date.
        entrada(acme, -1250000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-88"));
    }
    int zoe = 0, acme = 0;
};

TEST_P(PantallasTerceros, TheListOfAccountsByRoleAndByAge)
{
    cartera();
    QList<int> abiertas;
    // Records which party ids the list asks to open.
    frmCCxPg::RegistrarCuentaTercero([&](int id) { abiertas << id; });
    frmCCxPg w;
    // A fixed size keeps the grab comparable between runs.
    w.resize(1366, 720);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lista Cuentas por Cobrar y por Pagar"));
    EXPECT_TRUE(w.Opt3[4]->isChecked());   // "Todos"
    FlexGridReport* g = w.mfgListaTerceros;
    // The rows are sorted by name, so the supplier sits in row 2, between the two customers.
    ASSERT_EQ(g->rows(), 6);                // heading, three parties, what is owed either way
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("ALBERTO GÓMEZ"));
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("TOTAL POR COBRAR"));
    EXPECT_EQ(g->TextMatrix(5, 1), QStringLiteral("TOTAL POR PAGAR"));
    EXPECT_LE(g->ColWidth(0), 10);   // the id is there, practically hidden
    GuardarCaptura(&w, QStringLiteral("parties"), QStringLiteral("frmCCxPg-saldos"));

    // A touch on a party opens its account; on the heading or the total, nothing.
    w.SeleccionarFila(2);
    w.SeleccionarFila(4);
    w.SeleccionarFila(5);
    w.SeleccionarFila(0);
    EXPECT_EQ(abiertas, QList<int>{acme});

    // A role shows at once.
    w.Opt3[2]->click();   // "Proveedores"
    EXPECT_EQ(g->rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("DISTRIBUIDORA ACME S.A.S."));

    // The age view lists the debtors with due dates and a days-late column, and it disables the
    // option at index 1.
    w.chkEdades->setChecked(true);
    ASSERT_EQ(g->rows(), 3);   // the two debtors with due dates
    EXPECT_EQ(g->TextMatrix(0, 5), QStringLiteral("Días de Mora"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("0"));    // due on the 15th, worked on the 9th
    EXPECT_EQ(g->TextMatrix(2, 5), QStringLiteral("10"));
    EXPECT_FALSE(w.Opt3[1]->isEnabled());
    GuardarCaptura(&w, QStringLiteral("parties"), QStringLiteral("frmCCxPg-deudores"));

    // Without due dates the box is not offered.
    FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = false; });
    // The setting is read when the screen is built, so a new screen hides the age box.
    frmCCxPg sinFechas;
    EXPECT_TRUE(sinFechas.chkEdades->isHidden());
}

TEST_P(PantallasTerceros, TheSupplierDialog)
{
    dlgProveedor nuevo;
    // Loading with no id set prepares a new supplier, with the delete button and the tax frame
    // hidden.
    nuevo.Cargar();
    EXPECT_TRUE(nuevo.cmdEliminar->isHidden());
    EXPECT_TRUE(nuevo.frmImpuestos->isHidden());
    GuardarCaptura(&nuevo, QStringLiteral("parties"), QStringLiteral("dlgProveedor-nuevo"));
    nuevo.txtsDocumento->setText(QStringLiteral("900"));
    // A document without a name is refused.
    nuevo.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe ingresar un nombre de proveedor"));
    EXPECT_EQ(nuevo.result(), 0);

    RegistroTercero t;
    t.Nombre = QStringLiteral("Distribuidora Acme");
    t.IdDocumento = QStringLiteral("900123456-1");
    t.regimen = QStringLiteral("Comun");
    t.proveedor = true;
    t.Telefono1 = QStringLiteral("6014445566");
    t.Ciudad = QStringLiteral("Bogotá");
    const int id = terceros.InsertarTercero(t);
    dlgProveedor d;
    // The id to edit is set before Cargar, which loads that record and shows delete.
    d.idTerceroEdicion = id;
    d.Cargar();
    EXPECT_FALSE(d.cmdEliminar->isHidden());
    // The name shows with three leading spaces but is saved trimmed, as the last check proves.
    EXPECT_EQ(d.txtsNombre->Text(), QStringLiteral("   DISTRIBUIDORA ACME"));
    EXPECT_FALSE(d.frmImpuestos->isHidden());   // common regime
    GuardarCaptura(&d, QStringLiteral("parties"), QStringLiteral("dlgProveedor-editar"));
    // The tax frame follows the regime: it is shown for "Comun" and hidden once "Simplificado" is
    // picked.
    d.cboRegimen->setCurrentText(QStringLiteral("Simplificado"));
    EXPECT_TRUE(d.frmImpuestos->isHidden());
    d.chkGranContribiyente->setChecked(true);
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Modificacion de informacion correcta"));
    const RegistroTercero l = terceros.CargarTercero(id);
    EXPECT_EQ(l.regimen, QStringLiteral("Simplificado"));
    EXPECT_TRUE(l.GranContribuyente);
    EXPECT_EQ(l.Nombre, QStringLiteral("DISTRIBUIDORA ACME"));
}

TEST_P(PantallasTerceros, TheCustomerDialog)
{
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = false; });
    dlgRegistroCliente d;
    d.Cargar();
    // Without credit limits the box is not offered (a disabled one left the cursor in the address).
    EXPECT_TRUE(d.txtCupo->isHidden());
    EXPECT_TRUE(d.lblCupo->isHidden());
    // Two words with a double space between them still count as two, so the name is refused.
    d.TextNombre->setText(QStringLiteral("Juan  Perez"));
    d.TextDocumento->setText(QStringLiteral("1020"));
    d.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El nombre debe tener minimo 3 palabras"));
    GuardarCaptura(&d, QStringLiteral("parties"), QStringLiteral("dlgRegistroCliente-nuevo"));
    d.TextNombre->setText(QStringLiteral("Juan Perez Gil"));
    d.TextTelefono1->setText(QStringLiteral("3001234567"));
    d.Grabar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    const RegistroTercero t = terceros.IdTerceroPorDocumento(QStringLiteral("1020"));
    EXPECT_TRUE(t.cliente);

    // With limits on, an edited customer gets an enabled, visible limit box, and its value is
    // stored as money.
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = true; });
    dlgRegistroCliente e;
    e.idTerceroEdicion = t.idTercero;
    e.Cargar();
    EXPECT_TRUE(e.txtCupo->isEnabled());
    EXPECT_FALSE(e.txtCupo->isHidden());
    EXPECT_EQ(e.TextTelefono1->text(), QStringLiteral("3001234567"));
    e.txtCupo->setText(QStringLiteral("300000"));
    GuardarCaptura(&e, QStringLiteral("parties"), QStringLiteral("dlgRegistroCliente-editar"));
    e.Grabar();
    EXPECT_EQ(terceros.CargarTercero(t.idTercero).Cupo, Dinero::DePesos(300000));
}

// The very first customer: the name box offers the parties already registered as the name is
// typed, and there are none yet. Its timer searches an empty list: the dialog stays and saves.
TEST_P(PantallasTerceros, TheFirstCustomerIsTypedOverAnEmptyList)
{
    // The party table is emptied so the name search has nothing to offer.
    Conn().comando(QStringLiteral("DELETE FROM TERCEROS"));
    dlgRegistroCliente d;
    d.show();
    // The window must be exposed before typing so that focus and the search timer work.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_EQ(d.TextNombre->Tabla2()->rowCount(), 0);
    d.TextNombre->TextBuscar()->setFocus();
    QTest::keyClicks(d.TextNombre->TextBuscar(), QStringLiteral("Juan Perez Gil"));
    // Typing starts the search timer. The test waits up to 2 s for it to stop before checking the
    // results.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.TextNombre->Temporizador()->isActive(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(d.TextNombre->NumeroResultados(), 0);
    EXPECT_EQ(d.TextNombre->Text(), QStringLiteral("JUAN PEREZ GIL"));
    // Return and Down on an empty result list must leave the typed name and the dialog as they
    // are, so Grabar still accepts.
    QTest::keyClick(d.TextNombre->TextBuscar(), Qt::Key_Return);
    QTest::keyClick(d.TextNombre->TextBuscar(), Qt::Key_Down);
    d.TextDocumento->setText(QStringLiteral("79555111"));
    d.Grabar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted)) << persona.Ultimo().toStdString();
    EXPECT_TRUE(terceros.IdTerceroPorDocumento(QStringLiteral("79555111")).cliente);
}

// The new-customer dialog offers the customers already registered, never a supplier or an
// employee: one taken from there would be saved a second time as a customer.
TEST_P(PantallasTerceros, TheNewCustomerDialogOffersOnlyCustomers)
{
    const struct {
        const char* nombre;
        bool cliente, proveedor, empleado;
        bool ofrecido;
    } casos[] = {
        {"Carnes Del Sur Sas", false, true, false, false},
        {"Marta Lucia Rios", true, false, false, true},
        {"Lacteos Del Valle", true, true, false, true},   // a supplier who also buys
        {"Pedro Cajero Diaz", false, false, true, false},
    };
    for (const auto& c : casos) {
        RegistroTercero t;
        t.Nombre = QString::fromUtf8(c.nombre);
        // The first six letters of each name serve as the document, and they differ between the
        // cases.
        t.IdDocumento = t.Nombre.left(6);
        t.cliente = c.cliente;
        t.proveedor = c.proveedor;
        t.empleado = c.empleado;
        ASSERT_GT(terceros.InsertarTercero(t), 0);
    }
    dlgRegistroCliente d;
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QStringList ofrecidos;
    // Every cell of the first four columns of the offered list is gathered, and each name is
    // looked up there in capitals.
    for (int f = 0; f < d.TextNombre->Tabla2()->Rows(); ++f)
        for (int col = 0; col < 4; ++col)
            ofrecidos << d.TextNombre->Tabla2()->TextMatrix(f, col);
    for (const auto& c : casos)
        EXPECT_EQ(ofrecidos.contains(QString::fromUtf8(c.nombre).toUpper()), c.ofrecido) << c.nombre << "\n" << ofrecidos.join(u'|').toStdString();
}

TEST_P(PantallasTerceros, TheCreditCustomerDialog)
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("Constructora Andina");
    t.IdDocumento = QStringLiteral("901555");
    // A common-regime party, so the dialog ticks chkComun and shows the tax frame.
    t.regimen = QStringLiteral("Comun");
    t.Telefono1 = QStringLiteral("6017778899");
    t.Direccion = QStringLiteral("Cra 7 # 71-21");
    const int id = terceros.InsertarTercero(t);
    dlgClienteCreditoIndustrial d;
    GuardarCaptura(&d, QStringLiteral("parties"), QStringLiteral("dlgClienteCreditoIndustrial-nuevo"));
    d.Elegir({QString::number(id), QStringLiteral("901555"), QStringLiteral("CONSTRUCTORA ANDINA")});
    EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("CONSTRUCTORA ANDINA  "));
    EXPECT_EQ(d.TextTelefono->text(), QStringLiteral("6017778899"));
    EXPECT_TRUE(d.chkComun->isChecked());
    EXPECT_FALSE(d.frmImpuestos->isHidden());
    // The rate is typed with a decimal comma and read as 0.966.
    d.txtIcaP->setText(QStringLiteral("0,966"));
    GuardarCaptura(&d, QStringLiteral("parties"), QStringLiteral("dlgClienteCreditoIndustrial-elegido"));
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.idCliente(), id);
    EXPECT_EQ(d.Nombre(), QStringLiteral("CONSTRUCTORA ANDINA"));
    EXPECT_DOUBLE_EQ(d.valorICAP(), 0.966);
    EXPECT_TRUE(terceros.CargarTercero(id).cliente);

    dlgClienteCreditoIndustrial cerrado;
    cerrado.Elegir({QString::number(id)});
    // Closing after a choice leaves no customer: the id returns to 0.
    cerrado.Cerrar();
    EXPECT_EQ(cerrado.idCliente(), 0);
}

// Every TEST_P above runs once for each parameter this macro instantiates.
INSTANCIAR_MOTORES(PantallasTerceros);

} // namespace
