/*
 * Tests the tablet control form FrmPDA: its status icon and timers right after construction, and
 * which terminal modes load it during the second start-up stage, frmPreLoad::EjecutarTareas. The
 * fixture unloads the shared instance and clears ModoTerminal after each test, so no form carries
 * over between tests. The last check shows a loaded form consuming a tablet row of COMUNICACIONES
 * (Tabla 23) within five seconds.
 */
#include "BaseDatosPrueba.h"
#include "PersonaGuionada.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "remote/screens/FrmPDA.h"
#include "shell/Acceso.h"
#include "shell/frmPreLoad.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FrmPDA, TheIconSaysConnectingAndThenAlternates)
{
    // Constructed but never shown; both timers must already be running.
    FrmPDA f;
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.EstadoIcono(), 0);
    EXPECT_EQ(f.TextoIcono(), QStringLiteral("Conectando"));
    EXPECT_EQ(f.TmrIcono().interval(), 1000);
    EXPECT_TRUE(f.TmrIcono().isActive());
    EXPECT_TRUE(f.Monitor().Timer2().isActive());
    EXPECT_EQ(f.Monitor().Timer2().interval(), 25);
    // Each tick flips the icon state 0→1→0→1. After the first tick the text reads "Conectado" and
    // stays so.
    const int estados[] = {1, 0, 1};
    for (int e : estados) {
        f.TmrIcono_Timer();
        EXPECT_EQ(f.EstadoIcono(), e);
        EXPECT_EQ(f.TextoIcono(), QStringLiteral("Conectado"));
    }
    // The two state images must differ, or the alternation would not be visible.
    EXPECT_NE(FrmPDA::Imagen(0).toImage(), FrmPDA::Imagen(1).toImage());
}

// The second start-up stage loads the tablet control on the terminals that serve tablets, and
// the control takes the tablets' orders in at its own pace.
class ArranqueTabletas : public ::testing::Test {
protected:
    void TearDown() override
    {
        FrmPDA::Descargar();
        ModoTerminal.clear();
    }
    BaseDatosPrueba bd{Motor::SQLite};
    PersonaGuionada persona;
    ImpresorasPrueba impresoras;
};

TEST_F(ArranqueTabletas, OnlyTheTerminalsThatServeTabletsLoadIt)
{
    // The start-up tasks use ConnAdmin, pointed at the test database here and reset to null at the
    // end.
    ConnAdmin = &bd.Conn();
    VariablesEntorno();
    const struct {
        const char* modo;
        bool carga;
    } casos[] = {{"MAESTRO", true}, {"SOPORTE", true}, {"CAJACOLEGIO", true}, {"CAJERO", false}, {"TERMINAL", false}, {"", false}};
    for (const auto& c : casos) {
        ModoTerminal = QString::fromLatin1(c.modo);
        frmPreLoad::EjecutarTareas();
        EXPECT_EQ(FrmPDA::Instancia() != nullptr, c.carga) << c.modo;
        // Loading it twice keeps one.
        frmPreLoad::EjecutarTareas();
        int formas = 0;
        // Counting FrmPDA among the top-level widgets proves the second run made no second form.
        for (QWidget* w : QApplication::topLevelWidgets())
            formas += qobject_cast<FrmPDA*>(w) ? 1 : 0;
        EXPECT_EQ(formas, c.carga ? 1 : 0) << c.modo;
        FrmPDA::Descargar();
    }

    ModoTerminal = QStringLiteral("MAESTRO");
    frmPreLoad::EjecutarTareas();
    ASSERT_TRUE(FrmPDA::Instancia());
    // A tablet row in table 23; the loaded form must take it in, which the poll sees as the table
    // emptying within 5 s.
    bd.Conn().comando(QStringLiteral("INSERT INTO COMUNICACIONES (Tabla, Funcion, Servicio, Campo1, Campo2, Campo3, Campo4) "
                                     "VALUES (23, 'A', 1, '5', 'Impresion Cuenta', '', '')"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return bd.Conn().Query(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 23")).Field(0).toInt() == 0;
    }, 5000));
    FrmPDA::Descargar();
    ConnAdmin = nullptr;
}

} // namespace
