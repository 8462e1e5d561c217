/*
 * Checks the inventory movements screen by clicking its kind buttons, choosing a supply through
 * the selection handler, typing into the quantity and detail boxes and pressing accept. Each test
 * then looks at the rows in movinvhoy and at the movement list. A scripted person records the
 * messages shown and answers the questions, so the tests read persona.Ultimo() and
 * persona.mostrados. Each step depends on the state the screen was left in by the step before it.
 * The signed-in user is saved and restored, because one test installs a user who holds the delete
 * function.
 */
#include "inventory/FixtureInventario.h"
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "inventory/screens/FrmMInventarios.h"
#include "shell/clsAccesoUsuario.h"
#include "shell/clsUsuario.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace traslados_pantalla_test {

// RON in inventory 1 and a box of 24 beers that opens into CERVEZA.
class TrasladosPantalla : public PruebaInventario {
protected:
    void SetUp() override
    {
        PruebaInventario::SetUp();
        // The user is kept so TearDown can put it back after a test replaces it.
        usuario = UsuarioActual();
        Supply(QStringLiteral("15110001"), QStringLiteral("RON"), 1, 0, 1, QStringLiteral("BOTELLA"));
        Supply(QStringLiteral("15110011"), QStringLiteral("CERVEZA"), 1, 0, 1, QStringLiteral("BOTELLA"));
        // The last argument ties the box to CERVEZA. With 24 to a box, opening 3 boxes shows 72 in
        // the list.
        Supply(QStringLiteral("15110010"), QStringLiteral("CAJA CERVEZA"), 24, 0, 1, QStringLiteral("CAJA"), QStringLiteral("15110011"));
        Supply(QStringLiteral("15110021"), QStringLiteral("ROMERO"), 1, 0, 1, QStringLiteral("GRAMO"), QString(),
               QStringLiteral("Producto en Proceso"));
        p = std::make_unique<FrmMInventarios>();
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    }
    void TearDown() override
    {
        p.reset();
        // Restoring the user keeps a granted delete function from leaking into later tests.
        setUsuarioActual(usuario);
        PruebaInventario::TearDown();
    }
    void elegir(int opcion, const QString& codigo, const QString& nombre)
    {
        // Clicks the kind first, then hands the code and name to the handler a chosen search
        // result would call.
        p->optTraslado[opcion]->click();
        p->txtNombreInsumo_SelectOption({codigo, nombre});
    }
    void escribir(QWidget* w, const QString& texto)
    {
        // keyClicks sends real key events, so the quantity box's character rule sees each one.
        QTest::keyClicks(w, texto);
    }
    // Counts the rows the screen wrote to movinvhoy.
    int movimientos() { return Contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")); }
    clsUsuario usuario;
    std::unique_ptr<FrmMInventarios> p;
};

TEST_P(TrasladosPantalla, SendingThenOpeningThroughTheScreen)
{
    // When idle, the entry frame is disabled and the accept button and quantity box are hidden.
    EXPECT_FALSE(p->Frame->isEnabled());
    EXPECT_FALSE(p->cmdAceptar->isVisible());
    EXPECT_FALSE(p->txtCantidad->isVisible());
    if (GetParam() == Motor::SQLite) {
        p->optTraslado[1]->click();
        p->txtNombreInsumo->setText(QStringLiteral("RO"));
        p->txtNombreInsumo->Buscar();
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("traslados_busqueda"));
        // Form_Activate returns the screen to idle after the search screenshot, so both engines
        // start the entry from the same state.
        p->Form_Activate();
    }

    elegir(1, QStringLiteral("15110001"), QStringLiteral("RON"));
    // Option 1 is the "Enviado" kind.
    EXPECT_EQ(p->TipoTraslado(), QStringLiteral("Enviado"));
    EXPECT_TRUE(p->Frame->isEnabled());
    // Once an item is chosen, the search box is locked until the entry resets.
    EXPECT_FALSE(p->txtNombreInsumo->Enabled());
    EXPECT_EQ(p->txtNombreInsumo->Text(), QStringLiteral("RON"));
    EXPECT_EQ(p->LabelMedia->text(), QStringLiteral("BOTELLA"));
    // Accept stays hidden until both a quantity and a detail are present, as the check after
    // typing "barra" shows.
    EXPECT_FALSE(p->cmdAceptar->isVisible());
    // A letter is refused with the rule of number boxes; what was typed before it stays.
    escribir(p->txtCantidad->Entrada(), QStringLiteral("1a"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal."));
    // Only the letter is refused, so the "1" typed before it stays.
    EXPECT_EQ(p->txtCantidad->Text(), QStringLiteral("1"));
    p->txtCantidad->setText(QString());
    persona.mostrados.clear();
    escribir(p->txtCantidad->Entrada(), QStringLiteral("2.5"));
    // The text keeps the point as typed, but the value is 2,5: the send appears as -2,5 in the
    // list.
    EXPECT_EQ(p->txtCantidad->Text(), QStringLiteral("2.5"));   // as typed, read as 2,5
    escribir(p->TxtDetalle, QStringLiteral("barra"));
    EXPECT_TRUE(p->cmdAceptar->isVisible());
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("traslados_listo"));
    p->cmdAceptar_Click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT Concepto FROM movinvhoy")), QStringLiteral("Inventario Enviado POS"));
    // An accepted send shows no message, unlike the opening below.
    EXPECT_TRUE(persona.mostrados.isEmpty());
    // Back to idle, the entry cleared away.
    EXPECT_FALSE(p->Frame->isEnabled());
    EXPECT_FALSE(p->txtCantidad->isVisible());
    EXPECT_FALSE(p->optTraslado[1]->isChecked());
    EXPECT_EQ(p->LabelMedia->text(), QStringLiteral("Medida de Insumo"));
    // The list holds the header plus the one movement.
    ASSERT_EQ(p->ListaMov->Rows(), 2);
    EXPECT_EQ(p->ListaMov->TextMatrix(1, 4), QStringLiteral("-2,5"));

    // Opening a box: the detail names the parent and the accept button shows at once.
    elegir(0, QStringLiteral("15110010"), QStringLiteral("CAJA CERVEZA"));
    // Opening (option 0) fills the detail with the parent's name, so no detail needs typing.
    EXPECT_EQ(p->TxtDetalle->text(), QStringLiteral("Abierto para CERVEZA"));
    EXPECT_TRUE(p->cmdAceptar->isVisible());
    escribir(p->txtCantidad->Entrada(), QStringLiteral("3"));
    p->cmdAceptar_Click();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro de movimiento correcto"));
    // One row from the send plus the opening's rows gives 3, and the list shows them under a
    // header: 4 rows.
    EXPECT_EQ(movimientos(), 3);
    ASSERT_EQ(p->ListaMov->Rows(), 4);
    EXPECT_EQ(p->ListaMov->TextMatrix(1, 2), QStringLiteral("CAJA CERVEZA"));
    // Row 2 shows 72, which is the 3 boxes times 24 bottles.
    EXPECT_EQ(p->ListaMov->TextMatrix(2, 4), QStringLiteral("72"));
    // After an opening the boxes stay, empty, and the measure stays until the next choice.
    EXPECT_TRUE(p->txtCantidad->isVisible());
    EXPECT_EQ(p->LabelMedia->text(), QStringLiteral("CAJA"));
    if (GetParam() == Motor::SQLite)
        GuardarCaptura(p.get(), QStringLiteral("inventory"), QStringLiteral("traslados_historial"));

    // A kind clicked with the boxes still showing but no item chosen since the reset.
    p->optTraslado[2]->click();
    escribir(p->txtCantidad->Entrada(), QStringLiteral("4"));
    escribir(p->TxtDetalle, QStringLiteral("x"));
    p->cmdAceptar_Click();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Busque y elija el insumo o producto que va a mover: no se registró nada"));
    EXPECT_EQ(movimientos(), 3);
    EXPECT_TRUE(p->Frame->isEnabled());   // the entry stays to be mended
}

TEST_P(TrasladosPantalla, LeavingMidEntryAndChangingKindAndDeleting)
{
    // Option 3 is chosen first, then option 2 replaces it, and the stored concept shows option 2
    // means "Recibido".
    elegir(3, QStringLiteral("15110001"), QStringLiteral("RON"));
    escribir(p->txtCantidad->Entrada(), QStringLiteral("1"));
    // Another kind after choosing: it takes effect with the item kept.
    p->optTraslado[2]->click();
    escribir(p->TxtDetalle, QStringLiteral("llega"));
    p->cmdAceptar_Click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT Concepto FROM movinvhoy")), QStringLiteral("Inventario Recibido POS"));

    elegir(1, QStringLiteral("15110001"), QStringLiteral("RON"));
    escribir(p->txtCantidad->Entrada(), QStringLiteral("7"));
    // Activating mid-entry throws away the unsaved entry and the chosen code.
    p->Form_Activate();
    EXPECT_FALSE(p->Frame->isEnabled());
    EXPECT_TRUE(p->txtCantidad->Text().isEmpty());
    EXPECT_TRUE(p->CodigoElegido().isEmpty());
    p->optTraslado[1]->click();
    EXPECT_TRUE(p->txtNombreInsumo->Enabled());   // a new search can start

    // Enter moves on without adding a character.
    elegir(1, QStringLiteral("15110001"), QStringLiteral("RON"));
    // The Return key is not added to the text.
    QTest::keyClick(p->txtCantidad->Entrada(), Qt::Key_Return);
    EXPECT_TRUE(p->txtCantidad->Text().isEmpty());

    // Double clicks delete only for a user who holds the function, and only on Yes.
    ASSERT_EQ(p->ListaMov->Rows(), 2);
    p->ListaMov->setRow(1);
    p->ListaMov_DblClick();
    // Without the delete function, the double click does nothing and shows no message.
    EXPECT_TRUE(persona.mostrados.isEmpty());
    clsUsuario u = UsuarioActual();
    // Builds a user whose access lists "Eliminar Traslados" as enabled.
    ColeccionOrdenada<clsFuncion> c;
    clsFuncion f;
    f.Habilitado = true;
    c.Add(QStringLiteral("Eliminar Traslados"), f);
    auto acceso = QSharedPointer<clsAccesoUsuario>::create();
    acceso->setFunciones(c);
    u.setAcceso(acceso);
    setUsuarioActual(u);
    // The scripted answer says Yes to the delete question.
    persona.respuestas = {true};
    p->ListaMov->setRow(1);
    p->ListaMov_DblClick();
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(p->ListaMov->Rows(), 1);
    p->ListaMov_DblClick();   // nothing left to delete
    // With only the header row left, exactly one message has been recorded.
    EXPECT_EQ(persona.mostrados.size(), 1);
}

// Each test runs once per database engine.
INSTANCIAR_MOTORES(TrasladosPantalla);

} // namespace traslados_pantalla_test
