/*
 * Tests the order screen's small dialogs: the option picker, the note composer, the preference
 * editor, the weighed-quantity entry, the discount and payment-means choosers, the courtesy report
 * and concept picker, and the table and pending-order boards. Each test first seeds the database,
 * the preferences or the settings. It then builds the dialog, saves a screenshot through captura,
 * calls the dialog's handlers directly and checks its public fields, buttons and grids. Messages a
 * dialog shows are read back from the fixture's persona.
 */
#include "AjustesPrueba.h"
#include "Capturas.h"
#include "catalogue/DAO_Productos.h"
#include "order_screen/FixturePedido.h"
#include "order_screen/screens/DialogCortesias.h"
#include "order_screen/screens/DialogDetalleComanda.h"
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "parties/screens/DialogosVecinos.h"
#include "order_screen/screens/Frmmesas.h"
#include "order_screen/screens/dlgPreferencias.h"
#include "order_screen/screens/frmCantidad.h"
#include "order_screen/screens/frmPendientesComanda.h"
#include "payment/screens/dlgCortesiaNombres.h"
#include "payment/screens/dlgDescuento.h"
#include "payment/screens/dlgMediosPago.h"
#include "shell/Utilidades.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Fixture that adds only a screenshot helper to PruebaPedido.
class DialogosPedido : public PruebaPedido {
protected:
    // The widget is shown and pending events are processed before the grab, so the screenshot and
    // any size checks after it see the laid-out dialog and not an unshown one.
    static void captura(QWidget* w, const QString& nombre)
    {
        w->show();
        QApplication::processEvents();
        GuardarCaptura(w, QStringLiteral("order_screen"), nombre);
    }
};

TEST_P(DialogosPedido, TheOptionPickerOffersTheGroupsOptionsAndReturnsTheOneTouched)
{
    DialogOpcionesComanda d;
    d.producto = QString::fromLatin1(kHamburguesa);
    d.NombreProducto = QStringLiteral("HAMBURGUESA");
    d.Variable = QStringLiteral("VARIABLE 1");
    // With "VARIABLE 1" the hamburger's group has options, so Cargar succeeds and builds one
    // button per option.
    ASSERT_TRUE(d.Cargar());
    ASSERT_EQ(d.CommandFoto.size(), 2);
    EXPECT_EQ(d.LabelTitulo->text(), QStringLiteral("ACOMPAÑANTE"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("OPCIONES DE HAMBURGUESA"));   // the product by its name
    EXPECT_EQ(d.CommandFoto[0]->text(), QStringLiteral("PAPA COCIDA"));   // by name
    // The first option is shown but cannot be touched.
    EXPECT_FALSE(d.CommandFoto[0]->isEnabled());   // blocked
    captura(&d, QStringLiteral("opciones"));
    // Touch targets are checked only after captura has shown the dialog, because sizes are settled
    // by layout.
    EXPECT_GE(d.CommandFoto[1]->height(), 60);
    // Touching the disabled option chooses nothing, so the chosen code stays empty. Touching
    // option 1 then fills code, name and a quantity of 1.
    d.Elegir(0);
    EXPECT_TRUE(d.CodigoAcompanamiento.isEmpty());
    d.Elegir(1);
    EXPECT_EQ(d.CodigoAcompanamiento, QStringLiteral("15110001"));
    EXPECT_EQ(d.NombreAcompanamiento, QStringLiteral("PAPAS FRANCESAS"));
    EXPECT_EQ(d.CantidadAcompanamiento, 1);
    // A variable with no options makes Cargar return false.
    d.Variable = QStringLiteral("VARIABLE 9");
    EXPECT_FALSE(d.Cargar());
}

TEST_P(DialogosPedido, TheNoteDialogComposesItsNoteFromPreferencesAndTypedText)
{
    DAO_Productos p;
    // Three preferences are stored: one for the category, one for the product and one for an
    // unrelated category. Only the first two must reach the dialog.
    p.setPreferencia(QStringLiteral("PLATOS"), QStringLiteral("Término medio"));
    p.setPreferencia(QStringLiteral("HAMBURGUESA"), QStringLiteral("Sin cebolla 'por favor'"));
    p.setPreferencia(QStringLiteral("BEBIDAS"), QStringLiteral("Con hielo"));
    DialogDetalleComanda d;
    d.NombreProducto = QStringLiteral("HAMBURGUESA");
    d.NombreCategoria = QStringLiteral("PLATOS");
    d.Cargar();
    ASSERT_EQ(d.CommandDetalle.size(), 2);
    // The product's own preference comes before the category's. The quote in it checks that stored
    // text is not altered.
    EXPECT_EQ(d.CommandDetalle[0]->text(), QStringLiteral("Sin cebolla 'por favor'"));
    captura(&d, QStringLiteral("detalles-pedido"));
    d.Preferencia(0);
    d.Preferencia(1);
    // The typed text joins the last touched preference, and touched preferences are joined by CRLF
    // in the order they were touched.
    d.AgregarTexto(QStringLiteral(" y bien asada 🔥"));
    d.CargarDetalle();
    EXPECT_EQ(d.detalle, QStringLiteral("Sin cebolla 'por favor'\r\nTérmino medio y bien asada 🔥"));
}

TEST_P(DialogosPedido, ThePreferenceEditorFilesUnderTheProductOrTheCategory)
{
    // The category has one preference before the editor opens, so the grid starts with it and the
    // "Incluir uno Nuevo" row: 2 rows.
    DAO_Productos().setPreferencia(QStringLiteral("PLATOS"), QStringLiteral("Para llevar"));
    dlgPreferencias d;
    d.producto = QStringLiteral("HAMBURGUESA");
    d.Categoria = QStringLiteral("PLATOS");
    captura(&d, QStringLiteral("preferencias"));
    ASSERT_EQ(d.mfgPreferencias->Rows(), 2);
    EXPECT_EQ(d.mfgPreferencias->TextMatrix(1, 0), QStringLiteral("Incluir uno Nuevo"));
    // Touching the "new" row reveals the text box. AgregarNueva then inserts the typed preference
    // above that row and hides the box again.
    d.Tocar(1, 0);
    EXPECT_FALSE(d.txtPreferencia->isHidden());
    d.txtPreferencia->setText(QStringLiteral("Sin sal d'ahora"));
    d.AgregarNueva();
    ASSERT_EQ(d.mfgPreferencias->Rows(), 3);
    EXPECT_EQ(d.mfgPreferencias->TextMatrix(1, 0), QStringLiteral("Sin sal d'ahora"));
    EXPECT_TRUE(d.txtPreferencia->isHidden());
    // The category's own preference is listed but is not the product's to delete.
    d.Tocar(0, 1);
    EXPECT_EQ(d.mfgPreferencias->Rows(), 3);
    // Column 1 of the product's own row deletes it, bringing the grid back to 2 rows.
    d.Tocar(1, 1);
    EXPECT_EQ(d.mfgPreferencias->Rows(), 2);
    // Reading the product's preferences back from the database shows that the delete reached
    // storage and not only the grid.
    EXPECT_EQ(DAO_Productos().getPreferencias(QStringLiteral("HAMBURGUESA"), QString()), QStringList{QString()});
}

TEST_P(DialogosPedido, TheWeighedQuantityComesFromTheScaleOrTheKeypad)
{
    frmCantidad d;
    captura(&d, QStringLiteral("cantidad-pesada"));
    // Manual entry is the starting mode.
    EXPECT_TRUE(d.optManual->isChecked());
    d.optBascula->setChecked(true);
    // Accepting scale mode with no reading shows a message and switches back to manual.
    d.Aceptar();   // no reading: told, and back to typing
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Verifique la conexion de la bascula o ingrese el peso en la siguiente opcion:"));
    EXPECT_TRUE(d.optManual->isChecked());
    for (const char* t : {"0", ",", "5"})
        d.Tecla(QString::fromLatin1(t));
    EXPECT_EQ(d.txtManual->text(), QStringLiteral("0,5"));
    // After "Sign" the typed text becomes the entered quantity.
    d.Tecla(QStringLiteral("Sign"));
    EXPECT_EQ(d.CantidadIngresada, QStringLiteral("0,5"));
    d.Tecla(QStringLiteral("Clear"));
    d.Tecla(QStringLiteral("0"));
    // The earlier quantity is cleared so the next check cannot pass on the stale "0,5".
    d.CantidadIngresada.clear();
    d.Aceptar();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Cantidad no valida"));
    EXPECT_TRUE(d.CantidadIngresada.isEmpty());
    // A scale reading of 1250 g becomes 1,25 in the scale box: grams divided by 1000, written with
    // a comma.
    d.MensajeBascula(QStringLiteral("ST 1250 g"));
    EXPECT_EQ(d.txtBascula->text(), QStringLiteral("1,25"));
    d.optBascula->setChecked(true);
    d.Aceptar();
    EXPECT_EQ(d.CantidadIngresada, QStringLiteral("1,25"));
}

TEST_P(DialogosPedido, TheDiscountAndPaymentMeansChoosers)
{
    dlgDescuento d;
    captura(&d, QStringLiteral("descuento"));
    // Button 9 is the last of the discount percentages.
    EXPECT_EQ(d.mtzDescuentos->Caption(9), QStringLiteral("50%"));
    // Choosing a percentage sets it and zeroes any value discount.
    d.Porcentaje(2);
    EXPECT_EQ(d.descuentoPorcentaje, 15);
    EXPECT_EQ(d.descuentoValor, Dinero());
    struct Caso {
        const char* texto;
        Dinero valor;
    };
    // Each typed value resets the percentage to 0. A positive amount becomes that many pesos,
    // while text or a negative number gives a zero discount.
    for (const Caso c : {Caso{"2500", Dinero::DePesos(2500)}, Caso{"abc", Dinero()}, Caso{"-100", Dinero()}}) {
        d.TextValidador1->setText(QString::fromLatin1(c.texto));
        d.AceptarValor();
        EXPECT_EQ(d.descuentoPorcentaje, 0) << c.texto;
        EXPECT_EQ(d.descuentoValor, c.valor) << c.texto;
    }

    // The payment-means list is emptied first so that the dialog shows exactly the three entries
    // added below.
    FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
    for (const char* m : {"Efectivo", "Tarjeta Débito", "Bono"}) {
        RegistroMedioPago r;
        r.Descripcion = QString::fromUtf8(m);
        FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago << r; });
    }
    dlgMediosPago medios;
    captura(&medios, QStringLiteral("medios-pago"));
    ASSERT_EQ(medios.BtnMedioPago.size(), 3);
    EXPECT_GE(medios.BtnMedioPago[2]->height(), 60);
    medios.Elegir(1);
    EXPECT_EQ(medios.NombreMedioPago, QStringLiteral("Tarjeta Débito"));
    // The list is emptied again so that later tests do not see these entries.
    FijarAjuste([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
}

TEST_P(DialogosPedido, TheCourtesyReportListsAndReprintsEachCourtesy)
{
    const QString dia = FechaTrabajoTexto();
    // Two courtesies are stored for the working date, both under invoice 3, with the same concept
    // and hour.
    for (const char* producto : {"HAMBURGUESA", "CERVEZA"})
        Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Estado, Concepto, IdProducto, idFactura, "
                                      "HoraCorrec, Responsable) VALUES (?, -1, 10000, ?, 'Enviado Cortesia', 'Consumo Empleados', 3, 3, '12:00:00', 'ANA')"),
                       {QString::fromLatin1(producto), dia});
    QStringList reimpresas;
    // The print hook is saved because the replacement captures the local reimpresas by reference
    // and must not outlive this test.
    const auto programa = DialogosVecinos::Instancia().ImprimirCortesia;
    DialogosVecinos::Instancia().ImprimirCortesia = [&](int n, const QString& fecha, const QString& concepto, const QString& hora) {
        reimpresas << QStringLiteral("%1 %2 %3 %4").arg(n).arg(fecha, concepto, hora);
    };
    DialogCortesias d;
    d.Consultar();
    EXPECT_EQ(d.TablaVentas->rows(), 3);
    ASSERT_EQ(d.fgrUnaUna->rows(), 2);
    // The export name is "Cortesias " followed by the working date as dd-MM-yyyy.
    EXPECT_EQ(d.NombreExportacion(), QStringLiteral("Cortesias ") + FechaTrabajo().toString(QStringLiteral("dd-MM-yyyy")));
    captura(&d, QStringLiteral("cortesias"));
    d.pestanas->setCurrentIndex(1);
    captura(&d, QStringLiteral("cortesias-una-a-una"));
    d.TocarLista(1, 0);   // the date: nothing
    EXPECT_TRUE(reimpresas.isEmpty());
    // Column 5 reprints: the hook receives the invoice number, the date, the concept and the hour
    // as stored.
    d.TocarLista(1, 5);
    EXPECT_EQ(reimpresas, QStringList{QStringLiteral("3 ") + dia + QStringLiteral(" Consumo Empleados 12:00:00")});
    // The saved hook is put back.
    DialogosVecinos::Instancia().ImprimirCortesia = programa;

    dlgCortesiaNombres conceptos;
    captura(&conceptos, QStringLiteral("conceptos-cortesia"));
    ASSERT_EQ(conceptos.Conceptos.size(), 3);
    conceptos.Elegir(1);
    EXPECT_EQ(conceptos.Cortesia, QStringLiteral("Consumo Administrativo"));
    // Showing the concept dialog again clears the earlier choice.
    conceptos.show();
    QApplication::processEvents();
    EXPECT_TRUE(conceptos.Cortesia.isEmpty());
    EXPECT_EQ(dlgTipoCortesia().windowTitle(), QStringLiteral("Cortesias"));
}

TEST_P(DialogosPedido, TheBoardsShowTheOpenAccounts)
{
    // The order lines are dated 45 minutes back, both as a clock time and as minutes of the
    // working day.
    const QString ahora = QTime::currentTime().addSecs(-45 * 60).toString(QStringLiteral("HH:mm:ss"));
    const int minuto = int(MinutosJornadaHora()) - 45;
    for (const char* mesa : {"5", "7"})
        Conn().comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Estado, Concepto, Nick, DespCoc, Desp, "
                                      "IdProducto, Hora, Detalle2, Mesero) VALUES (?, 'SANCOCHO DE GALLINA', '13110002', -2, 43200, 'Pendiente', "
                                      "'Ventas', 'LUIS', 'Y', 'X', ?, ?, '4', 'LUIS MESERO')"),
                       {QString::fromLatin1(mesa), minuto, ahora});
    Frmmesas mesas;
    captura(&mesas, QStringLiteral("estado-mesas"));
    ASSERT_EQ(mesas.MSFlexGrid1->Rows(), 3);
    // The value appears with a dot as thousands separator.
    EXPECT_EQ(mesas.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("43.200"));

    frmPendientesComanda pendientes;
    pendientes.CargarLista();
    captura(&pendientes, QStringLiteral("pendientes"));
    ASSERT_EQ(pendientes.msgListaPendientes->Rows(), 3);
    EXPECT_EQ(pendientes.msgListaPendientes->TextMatrix(1, 7), QStringLiteral("Procesando"));
    // Touching a pending line moves its column 7 status from "Procesando" to "En la Mesa".
    pendientes.Tocar(1);
    EXPECT_EQ(pendientes.msgListaPendientes->TextMatrix(1, 7), QStringLiteral("En la Mesa"));
}

// TEST_P cases run only once the parameterized suite is instantiated.
INSTANCIAR_MOTORES(DialogosPedido);

} // namespace
