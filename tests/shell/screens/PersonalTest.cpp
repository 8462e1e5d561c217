/*
 * Exercises the staff access screens against a test database. The screens are the user list with
 * its registration and deletion dialog, the hidden add button for a person without the right, and
 * the profile editor. The fixture sets employee 101's password to 2468 and opens a session with
 * "1012468", the code followed by that password, so every test starts logged in. The scripted
 * person answers prompts from the queued responses and records the messages shown. Dialog
 * callbacks installed with alAbrirse run when the next dialog of that type opens, so each is set
 * before the click that opens it.
 */
#include "AyudasShell.h"
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "shell/DAO_Accesos.h"
#include "shell/Dao_Pw.h"
#include "shell/Sesion.h"
#include "parties/screens/FrmAcceso.h"
#include "parties/screens/dlgAcceso.h"
#include "shell/screens/frmConfigAccesos.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QFontMetrics>
#include <QTableView>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {
// The click goes to the inner cmdGeneral button, because that is the widget inside BtnGeneral that
// receives it.
void pulsar(BtnGeneral* b) { QTest::mouseClick(b->cmdGeneral, Qt::LeftButton); }

class Personal : public PruebaBD {
protected:
    PersonaGuionada persona;
    void SetUp() override
    {
        PruebaBD::SetUp();
        VariablesEntorno();
        Conn().comando(QStringLiteral("UPDATE PW SET PW = '2468' WHERE IdEmpleado = 101"));
        // Replaces whatever session was open, so each test starts as employee 101.
        Sesion::Intentar(QStringLiteral("1012468"), false);
    }
    void TearDown() override
    {
        // Closes the session before the database fixture tears down, so no session outlives its
        // database.
        Sesion::CerrarSesion();
        PruebaBD::TearDown();
    }
    // Scans from row 1, skipping the header row, and compares column 2 exactly. It returns -1 when
    // the name is absent, so the ASSERT_GT(…, 0) calls below mean "found".
    int filaDe(FlexGridReport* g, const QString& nombre)
    {
        for (int f = 1; f < g->rows(); ++f)
            if (g->TextMatrix(f, 2) == nombre)
                return f;
        return -1;
    }
};
}

TEST_P(Personal, ListaRegistroYBorradoDeUnUsuario)
{
    FrmAcceso lista;
    lista.resize(1100, 680);
    lista.show();
    lista.CargarLista();
    EXPECT_TRUE(lista.btnAdicionar->isVisible());
    ASSERT_GT(filaDe(lista.TablaUsuarios, QStringLiteral("ADMINISTRADOR")), 0);
    // The access level is read whole: its column is wider than the twips it starts with.
    EXPECT_GT(lista.TablaUsuarios->TablaConsulta()->columnWidth(3),
              QFontMetrics(FuenteGrilla(PuntosLecturaGrilla)).horizontalAdvance(QStringLiteral("ADMINISTRADOR")));

    // A new person: the dialog opens for registration with the next free code.
    alAbrirse<dlgAcceso>([this](dlgAcceso* d) {
        EXPECT_TRUE(d->Registrando());
        // The new code follows the codes already in use. Here only 101 is registered, so it is
        // 102.
        EXPECT_EQ(d->TextCodigo->text(), QStringLiteral("102"));
        EXPECT_EQ(d->TextBase->text(), QStringLiteral("0"));
        EXPECT_EQ(d->cmbAcceso->currentIndex(), 1);
        // Deletion is disabled while registering, since there is no stored record yet.
        EXPECT_FALSE(d->btnEliminar->Enabled());
        captura(d, QStringLiteral("dlgAcceso-nuevo"));
        d->TextCedula->setText(QStringLiteral("52123"));
        d->TextNombre->setText(QStringLiteral("Maria Perez"));
        d->TextNick->setText(QStringLiteral("Mari"));
        d->cmbAcceso->setCurrentText(QStringLiteral("MESERO"));
        pulsar(d->btnModificar);
    });
    // This click opens the dialog. The callback above fills it and presses Modificar, and control
    // returns here once the dialog is done.
    pulsar(lista.btnAdicionar);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Datos Correctamente Almacenados"));
    // Typed as "Maria Perez", the name is found upper-cased in the list.
    const int fila = filaDe(lista.TablaUsuarios, QStringLiteral("MARIA PEREZ"));
    ASSERT_GT(fila, 0);
    // Column 1 holds the employee code; column 0, read below, holds the record's id.
    EXPECT_EQ(lista.TablaUsuarios->TextMatrix(fila, 1), QStringLiteral("102"));
    captura(&lista, QStringLiteral("FrmAcceso"));

    // Opened from the list: its data; the code box edited to another's code deletes nobody else.
    const int id = lista.TablaUsuarios->TextMatrix(fila, 0).toInt();
    // Queued first, so it answers the confirmation the delete button asks for.
    persona.respuestas << true;
    alAbrirse<dlgAcceso>([](dlgAcceso* d) {
        EXPECT_FALSE(d->Registrando());
        EXPECT_EQ(d->TextNick->text(), QStringLiteral("Mari"));
        // 101 is the logged-in administrator's code. The checks at the end show that the record
        // opened from the list is the one deleted, not the one whose code is typed here.
        d->TextCodigo->setText(QStringLiteral("101"));
        pulsar(d->btnEliminar);
        EXPECT_TRUE(d->TextNombre->Text().isEmpty());   // the empty record, the dialog still open
        EXPECT_TRUE(d->isVisible());
        // Rejecting closes the dialog so that the double-click below returns.
        d->reject();
    });
    // Selecting the row before emitting DblClk makes the dialog open on that person's record.
    lista.TablaUsuarios->setRow(fila);
    emit lista.TablaUsuarios->DblClk();
    // An idTercero of 0 means no password record is left for that id.
    EXPECT_EQ(Dao_Pw().getPw(id).idTercero, 0);
    EXPECT_EQ(filaDe(lista.TablaUsuarios, QStringLiteral("MARIA PEREZ")), -1);
    EXPECT_GT(filaDe(lista.TablaUsuarios, QStringLiteral("ADMINISTRADOR")), 0);
}

TEST_P(Personal, SinElDerechoNoSeAgregan)
{
    // Employee 120, ANA, password 3690, with the MESERO profile.
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, PW, Acceso) VALUES (700, 120, 'ANA', '3690', 'MESERO')"));
    // Logging in as ANA replaces the fixture's administrator session.
    Sesion::Intentar(QStringLiteral("1203690"), false);
    ASSERT_EQ(UsuarioActual().Nombre(), QStringLiteral("ANA"));
    FrmAcceso lista;
    lista.show();
    // A MESERO session must not see the add button.
    EXPECT_FALSE(lista.btnAdicionar->isVisible());
}

TEST_P(Personal, EditorDePerfiles)
{
    // A fresh editor has no profile loaded, so every function row shows "No".
    frmConfigAccesos e;
    e.resize(760, 660);
    e.show();
    EXPECT_EQ(e.cmbAccesos->currentText(), QStringLiteral("-- Seleccione Uno --"));
    for (const auto& f : e.Filas())
        EXPECT_TRUE(f.Encabezado() || f.habilitado == QLatin1String("No"));

    // "Cargar Acceso" with nothing chosen does nothing; with MESERO shows its functions.
    pulsar(e.cmdCargar);
    // With the placeholder selected, loading leaves the current profile empty.
    EXPECT_TRUE(e.AccesoActual().isEmpty());
    e.cmbAccesos->setCurrentText(QStringLiteral("MESERO"));
    pulsar(e.cmdCargar);
    EXPECT_EQ(e.AccesoActual(), QStringLiteral("MESERO"));
    int preCuenta = -1;
    // Filas()[i] is drawn on grid row i + 1, because row 0 of msgFunciones is the header. The +1
    // turns the list index into the row that TextMatrix reads.
    for (int i = 0; i < e.Filas().size(); ++i)
        if (e.Filas()[i].funcion == QLatin1String("Imprimir Pre-Cuenta"))
            preCuenta = i + 1;
    ASSERT_GT(preCuenta, 0);
    // Column 3 holds the Si/No of each function.
    EXPECT_EQ(e.msgFunciones->TextMatrix(preCuenta, 3), QStringLiteral("Si"));
    captura(&e, QStringLiteral("frmConfigAccesos"));

    // A touch on the heading of "Caja" enables its functions; a new profile takes them.
    int caja = -1;
    for (int i = 0; i < e.Filas().size(); ++i)
        if (e.Filas()[i].Encabezado() && e.Filas()[i].funcion == QLatin1String("Caja"))
            caja = i + 1;
    ASSERT_GT(caja, 0);
    // TocarFila takes a grid row. With caja = i + 1, Filas()[caja] on the next line is the first
    // function under the Caja heading, which the touch has turned on.
    e.TocarFila(caja);
    EXPECT_EQ(e.Filas()[caja].habilitado, QStringLiteral("Si"));
    // The queued text answers the prompt for the new profile's name; it is stored upper-cased as
    // BARRA.
    persona.respuestas << QStringLiteral("Barra");
    pulsar(e.cmdGuardar);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Correcto"));
    EXPECT_TRUE(DAO_Accesos().getAccesos().contains(QStringLiteral("BARRA")));
    const auto barra = DAO_Accesos().getListaFunciones(QStringLiteral("BARRA"));
    // The new profile keeps what MESERO had enabled as well as what the Caja heading turned on,
    // and leaves other functions off.
    EXPECT_TRUE(barra.Item(QStringLiteral("Imprimir Pre-Cuenta")).Habilitado);
    EXPECT_TRUE(barra.Item(QStringLiteral("Cierre")).Habilitado);
    EXPECT_FALSE(barra.Item(QStringLiteral("Modificar Accesos")).Habilitado);
    // Saving unloads the profile that was on screen, which is why "Modificar" below has nothing
    // loaded.
    EXPECT_TRUE(e.AccesoActual().isEmpty());

    // "Modificar" with no profile loaded writes nothing.
    const auto mesero = DAO_Accesos().getListaFunciones(QStringLiteral("MESERO"));
    pulsar(e.cmdModificar);
    const auto despues = DAO_Accesos().getListaFunciones(QStringLiteral("MESERO"));
    EXPECT_EQ(despues.Item(QStringLiteral("Imprimir Pre-Cuenta")).Habilitado, mesero.Item(QStringLiteral("Imprimir Pre-Cuenta")).Habilitado);

    // A name that exists is not created twice.
    persona.respuestas << QStringLiteral("mesero");
    pulsar(e.cmdGuardar);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Ya existe un acceso con ese nombre"));
}

// Instantiates the parameterised Personal tests; a TEST_P without an instantiation does not run.
INSTANCIAR_MOTORES(Personal);
