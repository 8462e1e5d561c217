// The cash-side screens of third parties over a small ledger: the register and its lists, an
// account and its payment, the closed-account history, supplier instalments, the customer
// dialogs of the order screen and the customer and supplier lists. Every screen is grabbed.
#include "AjustesPrueba.h"
#include "../FixtureTerceros.h"
#include "Capturas.h"
#include "parties/screens/DialogosVecinos.h"
#include "parties/screens/DialogClienteFactura.h"
#include "parties/screens/DialogCxPProveedores.h"
#include "parties/screens/DialogDomicilios.h"
#include "parties/screens/FrmCProvee.h"
#include "parties/screens/FrmInfoClientes.h"
#include "parties/screens/FrmRCxP.h"
#include "parties/screens/dlgAsignarCliene.h"
#include "parties/screens/dlgClienteCredito.h"
#include "parties/screens/dlgHistoricoCxPg.h"
#include "purchases/screens/frmComprasProveedor.h"
#include "shell/clsAccesoUsuario.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Every test starts with two parties whose ids are kept below. As the list test shows, neither
// appears in the customer list, and only the second appears in the supplier list.
class PantallasCaja : public PruebaTerceros {
protected:
    void SetUp() override
    {
        // Everything below relies on the base fixture having prepared the connection and ledger
        // helpers, so it must run first.
        PruebaTerceros::SetUp();
        luis = tercero(QStringLiteral("Luis Mesa"), QStringLiteral("1010"), false);
        acme = tercero(QStringLiteral("Distribuidora Acme"), QStringLiteral("900123456-1"), false, true);
        // The account screen reads the working date from the open day's control row.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajoTexto()});
    }
    // Grabs go into the "parties" group under the given name.
    static void captura(QWidget* w, const QString& nombre) { GuardarCaptura(w, QStringLiteral("parties"), nombre); }
    // Shows a screen as the menu does, without deleting it when it closes.
    static void mostrar(QWidget* w)
    {
        // These screens live on the stack, and some close themselves on success (Grabar,
        // PagarCuentaTercero). With delete-on-close left on, a close would queue the deletion of
        // an object the test still owns and will reopen.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
    }
    // Gives the current user an access set holding one enabled function, "Registrar Cuentas por
    // Pagar". In the settle test the screen built before this call shows its pay button disabled,
    // and the one built after shows it enabled, so it is called before building the screen.
    void conDerechoPagar()
    {
        ColeccionOrdenada<clsFuncion> funciones;
        clsFuncion f;
        f.Habilitado = true;
        funciones.Add(QStringLiteral("Registrar Cuentas por Pagar"), f);
        auto acceso = QSharedPointer<clsAccesoUsuario>::create();
        acceso->setFunciones(funciones);
        UsuarioActual().setAcceso(acceso);
    }
    // Returns every cell text of row f, with an empty string where the cell has no item. This lets
    // value(n) and list comparisons run without touching a null item.
    static QStringList fila(const QTableWidget* t, int f)
    {
        QStringList r;
        for (int c = 0; c < t->columnCount(); ++c)
            r << (t->item(f, c) ? t->item(f, c)->text() : QString());
        return r;
    }
    // Zero until SetUp stores the ids of the two parties.
    int luis = 0, acme = 0;
};

TEST_P(PantallasCaja, TheRegisterRevealsItsPartsAndBooksOneEntry)
{
    // The first entry stays pending. The second is marked cancelled below, so the account detail
    // holds only one entry row.
    entrada(luis, 30000, QStringLiteral("Prestamo quincena"), QStringLiteral("0"), QStringLiteral("2024-03-01"));
    const qlonglong pagada = entrada(luis, -12000, QStringLiteral("Horas extra"), QStringLiteral("0"), QStringLiteral("2024-02-27"));
    Conn().comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', FechaPago = '2024-02-28' WHERE IDCOMANDA = ?"), {pagada});
    // An attendance row that crosses midnight: from 18:30 to 24:00 is 5:30, and then to 02:15 adds
    // 2:15, giving the 7:45 checked in the attendance grid.
    Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Entrada, Salida, Accesos, Dia) VALUES "
                                  "('LUIS MESA', '2024-03-03', '18:30:00', '02:15:00', 3, 'Abierto')"));
    FrmRCxP w;
    mostrar(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Control de Terceros"));
    // The sign frame stays hidden until a party is chosen.
    EXPECT_TRUE(w.frmSigno->isHidden());
    captura(&w, QStringLiteral("FrmRCxP-inicio"));

    // The choice arrives as a search row of id, document and name. It locks the name box, shows
    // the sign frame and fills the account, the payments and the attendance.
    w.ElegirTercero({QString::number(luis), QStringLiteral("1010"), QStringLiteral("LUIS MESA")});
    EXPECT_FALSE(w.txtNombreTercero->Enabled());
    EXPECT_FALSE(w.frmSigno->isHidden());
    EXPECT_TRUE(w.FrameOpcionesCredito->isHidden());
    ASSERT_EQ(w.msgDetalleCuenta->rows(), 3);   // titles, the entry, the balance
    EXPECT_EQ(w.msgDetalleCuenta->TextMatrix(2, 3), QStringLiteral("Valor a Cobrar  es "));
    EXPECT_EQ(w.msgListaPagos->rowCount(), 2);
    EXPECT_EQ(fila(w.msgListaPagos, 1).value(1), QStringLiteral("Valor Total  "));
    EXPECT_EQ(w.fgrAsistencia->TextMatrix(1, 3), QStringLiteral("7:45"));
    captura(&w, QStringLiteral("FrmRCxP-tercero"));
    w.SSTab1->setCurrentIndex(1);
    captura(&w, QStringLiteral("FrmRCxP-asistencia"));
    w.SSTab1->setCurrentIndex(0);

    // Side 1 opens the credit options, whose third button is the debit note. Choosing medium 2
    // then shows the value boxes and the save button, and turns the payment list into a list of
    // concepts with their codes.
    w.ElegirLado(1);
    EXPECT_FALSE(w.FrameOpcionesCredito->isHidden());
    EXPECT_EQ(w.MatOp1[2]->text(), QStringLiteral("Nota Debito"));
    w.ElegirMedio(2);
    EXPECT_FALSE(w.frmValores->isHidden());
    EXPECT_FALSE(w.cmdGrabar->isHidden());
    ASSERT_EQ(w.msgListaPagos->rowCount(), 2);
    EXPECT_EQ(fila(w.msgListaPagos, 1), (QStringList{QStringLiteral("Consumo Restaurante"), QStringLiteral("429506001")}));
    w.TextConcepto->setText(QStringLiteral("Almuerzo"));
    // Choosing a concept appends its name to what was already typed, two spaces apart.
    w.ElegirConcepto(1);
    EXPECT_EQ(w.TextConcepto->text(), QStringLiteral("Almuerzo  Consumo Restaurante"));
    w.TextValor->setText(QStringLiteral("abc"));
    captura(&w, QStringLiteral("FrmRCxP-nota"));
    // A non-numeric value is refused with a message, and the screen stays open with the concept
    // intact.
    w.Grabar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un valor valido"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TextConcepto->text(), QStringLiteral("Almuerzo  Consumo Restaurante"));   // nothing lost

    w.TextValor->setText(QStringLiteral("18000"));
    // A valid value books one entry and closes the screen. The entry has IdProducto "ND", the
    // typed value, and the chosen concept's code as Codigo.
    w.Grabar();
    EXPECT_FALSE(w.isVisible());
    Recordset e = entradas(QStringLiteral("Concepto = ?"), {QStringLiteral("Almuerzo  Consumo Restaurante")});
    ASSERT_EQ(e.RecordCount(), 1);
    EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QStringLiteral("ND"));
    EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Valor")), 18000);
    EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Codigo")), 429506001);

    // The next opening starts afresh.
    w.show();
    // Showing the same object again clears the party, the concept and the record held by the
    // screen.
    EXPECT_TRUE(w.txtNombreTercero->Enabled());
    EXPECT_TRUE(w.TextConcepto->text().isEmpty());
    EXPECT_EQ(w.registro().idTercero(), 0);
}

TEST_P(PantallasCaja, AnAccountIsSettledByAnEntitledUser)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // The entry dated the 12th falls after the screen's cut-off date, so at first only the entry
    // on the 1st is listed, totalling -$250.000.
    entrada(acme, -250000, QStringLiteral("Mantenimiento cocina"), QStringLiteral("0"), QStringLiteral("2024-03-01"));
    entrada(acme, -40000, QStringLiteral("Repuesto"), QStringLiteral("0"), QStringLiteral("2024-03-12"));

    // Built before the payment right is granted, so only print and reset are usable.
    FrmCProvee sinDerecho(acme);
    EXPECT_FALSE(sinDerecho.cmdPagar->Enabled());
    EXPECT_TRUE(sinDerecho.cmdImprimir->Enabled());
    EXPECT_TRUE(sinDerecho.cmdReiniciar->Enabled());

    conDerechoPagar();
    FrmCProvee w(acme);
    mostrar(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Proveedor --> DISTRIBUIDORA ACME"));
    ASSERT_EQ(w.msgDetalleCuenta->rowCount(), 1);   // the later entry is past the cut-off date
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("Por Pagar -$250.000"));
    captura(&w, QStringLiteral("FrmCProvee"));

    // A date moved without filtering is listed before it is paid.
    w.DTPickerFecha->setDate(QDate(2024, 3, 12));
    // Starting the payment re-reads the list with the date now in the picker, so both entries are
    // listed. It also swaps the pay button for the payment frame.
    w.IniciarPago();
    EXPECT_EQ(w.msgDetalleCuenta->rowCount(), 2);
    EXPECT_FALSE(w.Frame3->isHidden());
    EXPECT_TRUE(w.cmdPagar->isHidden());
    // Medium 1 is the card, as the confirm button's caption shows.
    w.ElegirMedio(1);
    EXPECT_EQ(w.Command6->text(), QStringLiteral("Confirmar este pago en Tarjeta"));
    captura(&w, QStringLiteral("FrmCProvee-pago"));
    // Paying settles every listed entry, so nothing stays pending. It closes the screen and books
    // one cash row of -250000 + -40000 = -290000.
    w.PagarCuentaTercero();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Pendiente'")), 0);
    EXPECT_DOUBLE_EQ(caja().Doble(QStringLiteral("Valor")), -290000);
}

TEST_P(PantallasCaja, TheClosedAccountHistory)
{
    // Entered on 2 March and settled on 20 March in cash, so the filter dates can tell the two
    // dates apart.
    const qlonglong a = entrada(acme, -5000, QStringLiteral("Flete"), QStringLiteral("0"), QStringLiteral("2024-03-02"));
    Conn().comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', Especie = 'Efectivo', FechaPago = '2024-03-20' WHERE IDCOMANDA = ?"),
                   {a});
    dlgHistoricoCxPg d;
    // Querying with no party chosen only asks for one.
    d.Consultar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Elija primero el tercero"));
    d.ElegirTercero({QString::number(acme), QStringLiteral("900123456-1"), QStringLiteral("DISTRIBUIDORA ACME")});
    d.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    // From 1 March the grid holds the title row and the one closed entry.
    d.Consultar();
    ASSERT_EQ(d.fgrHistorico->rows(), 2);
    EXPECT_EQ(d.fgrHistorico->TextMatrix(1, 1), QStringLiteral("Flete"));
    captura(&d, QStringLiteral("dlgHistoricoCxPg"));
    // From 5 March the entry of the 2nd drops out, although it was settled on the 20th.
    d.dtpFechaInicial->setDate(QDate(2024, 3, 5));
    d.Consultar();
    EXPECT_EQ(d.fgrHistorico->rows(), 1);   // the entry date counts, not the settlement's
}

TEST_P(PantallasCaja, ASupplierInvoiceTakesItsInstalmentsOnTheScreen)
{
    // Two invoices of the same supplier, so the supplier list below shows one row.
    entrada(acme, -900000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-7"), QStringLiteral("2024-03-01"));
    entrada(acme, -150000, QStringLiteral("Compras y Gastos"), QStringLiteral("F-9"), QStringLiteral("2024-03-04"));
    DialogCxPProveedores d;
    mostrar(&d);
    ASSERT_EQ(d.msgCuentasProveedores->rowCount(), 1);
    EXPECT_EQ(fila(d.msgCuentasProveedores, 0).value(1), QStringLiteral("DISTRIBUIDORA ACME"));
    // Choosing the supplier row fills the invoice table and labels the note with the supplier's
    // name.
    d.ElegirProveedor(0);
    EXPECT_EQ(d.LabelNota->text(), QStringLiteral("Proveedor DISTRIBUIDORA ACME"));   // its name, not its number
    ASSERT_EQ(d.TablaFacturas->rows(), 3);
    // Index 0 picks invoice F-7, as the instalment state reports.
    d.ElegirFactura(0);
    EXPECT_EQ(d.abonos().factura(), QStringLiteral("F-7"));
    // only the ledger holds F-7: no purchase lines to lay out, said so
    d.ImprimirFactura();
    EXPECT_EQ(persona.Ultimo(),
              QStringLiteral("La factura de compra F-7 de ese proveedor no tiene productos en el día abierto ni en el historial"));
    captura(&d, QStringLiteral("DialogCxPProveedores"));

    // Starting a payment shows the payment frame and hides the pay button.
    d.IniciarPago();
    EXPECT_FALSE(d.FrmPago->isHidden());
    EXPECT_TRUE(d.cmdPagar->isHidden());
    d.txtAbono->setText(QStringLiteral("abc"));
    // A non-numeric instalment is refused with a message, so the payment is started again before
    // the real one.
    d.RegistrarAbono();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un valor valido"));
    d.IniciarPago();
    d.ElegirMedio(1);
    d.txtAbono->setText(QStringLiteral("300000"));
    captura(&d, QStringLiteral("DialogCxPProveedores-pago"));
    // Paying 300000 on the -900000 invoice leaves -600000 owed. The payment frame then closes.
    d.RegistrarAbono();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_TRUE(d.FrmPago->isHidden());
    EXPECT_DOUBLE_EQ(cxpg.getValorFactura(QStringLiteral("F-7"), acme).Valor(), -600000);
    // The same invoice stays chosen: the next instalment settles it.
    d.IniciarPago();
    d.txtAbono->setText(QStringLiteral("600000"));
    d.RegistrarAbono();
    EXPECT_EQ(d.TablaFacturas->rows(), 2);   // only F-9 is still owed
    captura(&d, QStringLiteral("DialogCxPProveedores-saldada"));
}

TEST_P(PantallasCaja, TheDeliveryCustomerDialog)
{
    // The neighbouring-dialog registry must hold a delivery-customer opener.
    EXPECT_TRUE(bool(DialogosVecinos::Instancia().ClienteDomicilio));
    // The customer is stored directly, with a document the dialog never shows, so the final check
    // can prove that accepting keeps it.
    RegistroTercero t;
    t.Nombre = QStringLiteral("Marta Ríos");
    t.Telefono1 = QStringLiteral("3105550000");
    t.Direccion = QStringLiteral("Calle 45 # 12-30");
    t.IdDocumento = QStringLiteral("52000111");
    t.cliente = true;
    const int marta = terceros.InsertarTercero(t);
    DialogDomicilios d;
    EXPECT_FALSE(d.CommandCargarRegistro->isHidden());
    captura(&d, QStringLiteral("DialogDomicilios-nuevo"));
    // With a one-word name the load button is hidden. A second word brings it back.
    d.txtNombre->setText(QStringLiteral("Juan"));
    EXPECT_TRUE(d.CommandCargarRegistro->isHidden());
    d.txtNombre->setText(QStringLiteral("Juan Perez"));
    EXPECT_FALSE(d.CommandCargarRegistro->isHidden());

    // Choosing by id, name and phone loads the stored record. The name and address come back in
    // capitals.
    d.Elegir({QString::number(marta), QStringLiteral("MARTA RÍOS"), QStringLiteral("3105550000")}, true);
    EXPECT_EQ(d.idCliente(), marta);
    EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("MARTA RÍOS"));
    EXPECT_EQ(d.txtDireccion->Text(), QStringLiteral("CALLE 45 # 12-30"));
    captura(&d, QStringLiteral("DialogDomicilios-elegido"));
    d.txtDireccion->setText(QString());
    // An empty address is refused and the dialog is not accepted.
    d.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un valor de dirección"));
    EXPECT_EQ(d.result(), 0);
    d.txtDireccion->setText(QStringLiteral("Calle 46 # 1-2"));
    // Accepting with a new address keeps the same customer id and leaves its stored document
    // untouched.
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.idCliente(), marta);
    EXPECT_EQ(terceros.CargarTercero(marta).IdDocumento, QStringLiteral("52000111"));
}

// "Agregar Cliente" of the delivery dialog opens the customer form with the phone, name and
// address typed so far; a form closed without a customer leaves them where they were.
TEST_P(PantallasCaja, AddingTheDeliveryCustomerStartsFromWhatWasTyped)
{
    // A reference, so that assigning to it changes what the dialog calls. The copy on the next
    // line restores it afterwards.
    auto& ranura = DialogosVecinos::Instancia().SeleccionTerceros;
    const auto programa = ranura;
    QStringList enElFormulario;
    // The slot is replaced by one that opens the customer form on what was typed and grabs it. It
    // records the form's name, phone and address boxes, then returns an empty choice, as a form
    // closed without a customer would.
    ranura = [&](QWidget* padre, const TerceroElegido& escrito) {
        DialogClienteFactura f(padre);
        f.Escrito(escrito);
        f.show();
        captura(&f, QStringLiteral("DialogClienteFactura-escrito"));
        enElFormulario = {f.TextNombre->Text(), f.TextTelefono->text(), f.TextDireccion->text()};
        return TerceroElegido{};
    };
    DialogDomicilios d;
    d.txtTelefono->setText(QStringLiteral("3001234567"));
    d.txtNombre->setText(QStringLiteral("PEDRO PÉREZ"));
    d.txtDireccion->setText(QStringLiteral("Calle 10 # 5-20"));
    // The dialog hands the slot its phone, name and address as typed.
    d.ImageSelectCliente->click();
    // The slot is restored right after the click, so the replacement and its captures of locals
    // never reach another test.
    ranura = programa;
    const QStringList escritos{QStringLiteral("PEDRO PÉREZ"), QStringLiteral("3001234567"), QStringLiteral("Calle 10 # 5-20")};
    EXPECT_EQ(enElFormulario, escritos);
    // The form received the three values, and after the empty answer the dialog keeps them exactly
    // as typed, the address included.
    EXPECT_EQ((QStringList{d.txtNombre->Text(), d.txtTelefono->Text(), d.txtDireccion->Text()}), escritos);
}

// The touch keyboard types into the box touched last, under its caption, as a keyboard would:
// the name box writes capitals and checks the name on what was typed; an empty answer empties
// the box, a cancelled keyboard leaves it as it was.
TEST_P(PantallasCaja, TheDeliveryDialogTypedByTheTouchKeyboard)
{
    DialogDomicilios d;
    d.show();
    // Found by object name. With no focus policy, a click does not take the focus away from the
    // box touched last, which is the box the keyboard types into.
    auto* teclado = d.findChild<QPushButton*>(QStringLiteral("cmdTeclado"));
    ASSERT_TRUE(teclado);
    EXPECT_EQ(teclado->focusPolicy(), Qt::NoFocus);
    d.txtNombre->setText(QStringLiteral("Juan"));
    // One word in the name hides the accept button. The first case below types two.
    EXPECT_TRUE(d.CommandCargarRegistro->isHidden());

    d.txtTelefono->setText(QStringLiteral("3001234567"));
    // Each case focuses a box, queues one answer for the keyboard and clicks it. It then checks
    // the prompt caption and the text left in the box.
    const struct {
        QLineEdit* caja;
        QVariant respuesta;   // invalid: the keyboard cancelled
        QString queda;
        QString pregunta;
    } casos[] = {
        {d.txtNombre->TextBuscar(), QStringLiteral("Rosa Peña"), QStringLiteral("ROSA PEÑA"), QStringLiteral("Nombre")},   // as its keys write
        {d.txtDireccion->Entrada(), QStringLiteral("Cra 7 # 12-30"), QStringLiteral("Cra 7 # 12-30"), QStringLiteral("Direccion")},
        {d.txtTelefono->TextBuscar(), QString(), QString(), QStringLiteral("Telefono")},
        {d.txtDireccion->Entrada(), QVariant(), QStringLiteral("Cra 7 # 12-30"), QStringLiteral("Direccion")},
    };
    for (const auto& c : casos) {
        c.caja->setFocus();
        // The answer the keyboard receives. An empty string empties the phone box, and an invalid
        // QVariant leaves the address as the previous case left it.
        persona.respuestas = {c.respuesta};
        teclado->click();
        EXPECT_EQ(persona.Ultimo(), c.pregunta);
        EXPECT_EQ(c.caja->text(), c.queda) << c.pregunta.toStdString();
    }
    // The first case typed a two-word name, so the accept button is shown again.
    EXPECT_FALSE(d.CommandCargarRegistro->isHidden()) << "two words typed show the accept button";
}

TEST_P(PantallasCaja, TheBillCustomerDialog)
{
    EXPECT_TRUE(bool(DialogosVecinos::Instancia().AsignarCliente));
    dlgAsignarCliene d;
    // The clear-list button stays hidden until a customer is chosen.
    EXPECT_TRUE(d.cmdLimpiarLista->isHidden());
    captura(&d, QStringLiteral("dlgAsignarCliene-nuevo"));
    // A choice holding only the id is enough: the dialog loads the name, which shows with two
    // trailing spaces, and a visit count of 0.
    d.Elegir({QString::number(acme)});
    EXPECT_EQ(d.txtNombre->Text(), QStringLiteral("DISTRIBUIDORA ACME  "));
    EXPECT_EQ(d.txtVisitas->text(), QStringLiteral("0"));
    EXPECT_FALSE(d.cmdLimpiarLista->isHidden());
    captura(&d, QStringLiteral("dlgAsignarCliene-elegido"));
    d.LimpiarLista();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso de reinicio terminado"));
    // The e-mail typed here is written to the party's record when the dialog is accepted.
    d.txtEmail->setText(QStringLiteral("compras@acme.co"));
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.asignacion().idTercero, acme);
    EXPECT_EQ(terceros.CargarTercero(acme).Mail, QStringLiteral("compras@acme.co"));

    dlgAsignarCliene vacio;
    vacio.txtNombre->setText(QStringLiteral("Sin Documento"));
    // A name without a document number is refused, and the dialog stays unaccepted.
    vacio.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un numero de documento"));
    EXPECT_EQ(vacio.result(), 0);
}

TEST_P(PantallasCaja, TheCreditCustomerDialog)
{
    EXPECT_TRUE(bool(DialogosVecinos::Instancia().ClienteCredito));
    // The setting is fixed before each dialog is built. The payment date picker and its label show
    // only when due dates are on, and this is checked both ways.
    for (const bool conFecha : {false, true}) {
        FijarAjuste([&](Ajustes& a) { a.creditos.FechaPagoCreditoVentas = conFecha; });
        dlgClienteCredito d;
        EXPECT_EQ(d.dtpFechaPago->isHidden(), !conFecha);
        EXPECT_EQ(d.lblFechaPago->isHidden(), !conFecha);
    }
    dlgClienteCredito d;
    captura(&d, QStringLiteral("dlgClienteCredito-nuevo"));
    // Accepting with no customer asks for a document.
    d.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Debe escribir un numero de documento"));
    // A bare id loads the customer, whose document shows with two trailing spaces.
    d.Elegir({QString::number(luis)});
    EXPECT_EQ(d.TextDocumento->Text(), QStringLiteral("1010  "));
    d.dtpFechaPago->setDate(QDate(2024, 3, 30));
    d.ComboMedioPago->setCurrentText(QStringLiteral("Cheque"));
    captura(&d, QStringLiteral("dlgClienteCredito-elegido"));
    // The accepted result carries the party id, the date in ISO form and the chosen payment
    // medium, and the party is marked as a customer.
    d.Aceptar();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.cliente().idTercero, luis);
    EXPECT_EQ(d.cliente().fechaPago, QStringLiteral("2024-03-30"));
    EXPECT_EQ(d.cliente().especie, QStringLiteral("Cheque"));
    EXPECT_TRUE(terceros.CargarTercero(luis).cliente);
}

TEST_P(PantallasCaja, TheCustomerAndSupplierLists)
{
    // With credit limits on, the list has seven columns, one of them "Cupo Creditos".
    FijarAjuste([&](Ajustes& a) { a.creditos.CupoCrediticioClientes = true; });
    // The list is owned by the unique_ptr, so its delete-on-close is cleared to keep it the only
    // owner.
    std::unique_ptr<ListaInfoTerceros> clientes(InfoTerceros::FrmInfoClientes());
    clientes->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(clientes->windowTitle(), QStringLiteral("Informacion de Clientes"));
    EXPECT_EQ(clientes->FlexGrid->rows(), 1);   // only the titles: nobody is a customer yet
    EXPECT_EQ(clientes->FlexGrid->Cols(), 7);
    QList<int> abiertos;
    // The opener is replaced to record each id it is given. Id 0 is a new record, for which this
    // opener registers a customer the way the form would.
    clientes->setAbrir([&](QWidget*, int id) {
        abiertos << id;
        if (id == 0)
            tercero(QStringLiteral("Nueva Clienta"), QStringLiteral("4040"));
    });
    // After the opener returns, the list is read again and now shows the new customer with a zero
    // limit.
    clientes->Nuevo();
    ASSERT_EQ(clientes->FlexGrid->rows(), 2);   // read again once the record closed
    EXPECT_EQ(clientes->FlexGrid->TextMatrix(1, QStringLiteral("NOMBRE")), QStringLiteral("NUEVA CLIENTA"));
    EXPECT_EQ(clientes->FlexGrid->TextMatrix(1, QStringLiteral("Cupo Creditos")), QStringLiteral("$0,00"));
    // Row 1 opens the new customer's id, which is greater than 0. Row 0 is the titles and opens
    // nothing, so only two openings are recorded.
    clientes->AbrirFila(1);
    clientes->AbrirFila(0);   // the titles open nothing
    ASSERT_EQ(abiertos.size(), 2);
    EXPECT_GT(abiertos[1], 0);
    captura(clientes.get(), QStringLiteral("FrmInfoClientes"));

    // Only the supplier from SetUp is listed, below the titles.
    std::unique_ptr<ListaInfoTerceros> proveedores(InfoTerceros::FrmInfoProveedores());
    proveedores->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(proveedores->FlexGrid->rows(), 2);
    EXPECT_EQ(proveedores->FlexGrid->TextMatrix(1, QStringLiteral("NOMBRE")), QStringLiteral("DISTRIBUIDORA ACME"));
    captura(proveedores.get(), QStringLiteral("FrmInfoProveedores"));
}

TEST_P(PantallasCaja, PurchasesByItemAndBySupplier)
{
    Conn().comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Inventario, Categoria, cantidad, medida) VALUES "
                                  "('15110001', 'ARROZ', 0, 'Materia Prima', 1, 'Unidad')"));
    const int otro = tercero(QStringLiteral("Granos del Sur"), QStringLiteral("800555"), false, true);
    // One purchase-ledger row. Detail fills both the product name and the detail, and the supplier
    // id is stored as text.
    struct Compra {
        const char* detalle;
        double cantidad, valor;
        const char* fecha;
        const char* codigo;
        const char* concepto;
        int proveedor;
        const char* factura;
    };
    const Compra compras[] = {
        {"ARROZ", 10, 25000, "2024-03-02", "15110001", "Compras y Gastos", acme, "F-1"},
        {"ARROZ", 4, 12000, "2024-03-05", "15110001", "Compras y Gastos", otro, "G-7"},
        {"ARROZ", 0, 3000, "2024-03-06", "15110001", "Compras y Gastos", otro, "G-8"},    // no quantity: no unit price
        {"ARROZ", 5, 15000, "2024-02-20", "15110001", "Compras y Gastos", acme, "F-0"},    // before the range
        {"FLETE", 1, 8000, "2024-03-02", "", "Compras y Gastos", acme, "F-1"},              // an expense item
        {"ABONO", 1, 20000, "2024-03-04", "", "Pago Proveedores", acme, "F-1"},
    };
    for (const Compra& c : compras)
        Conn().comando(QStringLiteral("INSERT INTO CONGEN (NombreProducto, Detalle, cantidad, Valor, fecha, CodigoAB, concepto, Tercero, idfactura) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {QString::fromUtf8(c.detalle), QString::fromUtf8(c.detalle), c.cantidad, c.valor, QString::fromUtf8(c.fecha),
                        QString::fromUtf8(c.codigo), QString::fromUtf8(c.concepto), QString::number(c.proveedor), QString::fromUtf8(c.factura)});

    frmComprasProveedor w;
    mostrar(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Compras por proveedor"));
    // The end date starts at the fixture's working day, 9 March.
    EXPECT_EQ(w.dtpFechaFinal->date(), QDate(2024, 3, 9));
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    // The item is chosen by code and name. With the range 1–9 March, F-1, G-7 and G-8 are listed
    // after the titles, while F-0 of 20 February is left out.
    w.ElegirInsumo({QStringLiteral("15110001"), QStringLiteral("ARROZ")});
    EXPECT_EQ(w.txtInsumo->Text(), QStringLiteral("ARROZ"));
    w.ConsultarInsumo();
    ASSERT_EQ(w.fgrInsumo->rows(), 4);
    EXPECT_EQ(w.fgrInsumo->TextMatrix(1, QStringLiteral("idFactura")), QStringLiteral("F-1"));
    EXPECT_EQ(w.fgrInsumo->TextMatrix(3, QStringLiteral("idFactura")), QStringLiteral("G-8"));
    captura(&w, QStringLiteral("frmComprasProveedor-insumo"));

    // An expense item has no code: the rows without one are listed.
    w.ElegirInsumo({QStringLiteral("0"), QStringLiteral("FLETE")});
    EXPECT_TRUE(w.compras().codigoInsumo().isEmpty());
    w.ConsultarInsumo();
    ASSERT_EQ(w.fgrInsumo->rows(), 2);
    EXPECT_EQ(w.fgrInsumo->TextMatrix(1, 0), QStringLiteral("FLETE"));

    // Before any supplier is chosen nothing of anybody is listed; then every row of the supplier.
    w.SSTab1->setCurrentIndex(1);
    // With no supplier chosen yet, the supplier grid holds only its titles.
    w.ConsultarProveedor();
    EXPECT_EQ(w.fgrProveedor->rows(), 1);
    w.ElegirProveedor({QString::number(acme), QStringLiteral("900123456-1"), QStringLiteral("DISTRIBUIDORA ACME"), QStringLiteral("PROVEEDOR")});
    EXPECT_EQ(w.txtProvedor->Text(), QStringLiteral("DISTRIBUIDORA ACME"));
    w.dtpFechaInicialProveedor->setDate(QDate(2024, 3, 1));
    // From 1 March the supplier's March rows are listed, and F-0 of February is not.
    w.ConsultarProveedor();
    ASSERT_EQ(w.fgrProveedor->rows(), 4);   // the rice, the freight and the payment of March
    captura(&w, QStringLiteral("frmComprasProveedor-proveedor"));

    // The item search offers the supplies of raw material and the expense items, told apart.
    Conn().comando(QStringLiteral("INSERT INTO INVENTAR (Codigo, Nombre, Tipo) VALUES (519595001, 'FLETE DE COMPRAS', 'GASTOS')"));
    // Keyed by name, each entry holds the code (field 0) and the kind (field 4).
    QMap<QString, std::pair<QString, QString>> clases;   // name: code, kind
    for (Recordset n = ComprasProveedor::NombresCompra(); !n.Eof(); n.MoveNext())
        clases[n.Texto(QStringLiteral("Nombre"))] = {n.Field(0).toString(), n.Field(4).toString()};
    // The raw-material supply keeps its code and kind "1". The expense item gets code "0" and kind
    // "2".
    EXPECT_EQ(clases.value(QStringLiteral("ARROZ")), std::make_pair(QStringLiteral("15110001"), QStringLiteral("1")));
    EXPECT_EQ(clases.value(QStringLiteral("FLETE DE COMPRAS")), std::make_pair(QStringLiteral("0"), QStringLiteral("2")));
}

// Every TEST_P above runs once for each parameter this macro instantiates.
INSTANCIAR_MOTORES(PantallasCaja);

}
