/*
 * Checks the main window's start-up and a failed start-up. The first test loads against an empty
 * program folder: the window becomes the single instance and passes itself to the log-in hook. It
 * then titles itself and leaves the database file in that folder. Shown, it covers the screen
 * without a frame, and closing it drops the connection and runs the end-of-program hook once. The
 * second test points the access file at an unreachable database and checks that loading fails
 * before the log-in hook and names the path. Each test puts back the global hooks and paths it
 * set.
 */
#include "PersonaGuionada.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/Acceso.h"
#include "data/RutaPrograma.h"
#include "shell/FinPrograma.h"
#include "shell/screens/MDIForm1.h"

#include <QApplication>
#include <QDir>
#include "AyudasShell.h"
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MDIForm1, StartUpTitlesTheWindowAndHandsOverToTheLogIn)
{
    // A temporary folder as the program path, so the database file created on load lands there and
    // goes away with the folder.
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    PersonaGuionada persona;
    int finales = 0;
    // Counts calls of the end-of-program hook, so the check after close can prove it ran exactly
    // once.
    InstalarFinPrograma([&] { ++finales; });
    MDIForm1* recibida = nullptr;
    // The hook keeps the form it receives, to compare with the window built below.
    MDIForm1::RegistrarInicioSesion([&](MDIForm1* p) { recibida = p; });
    {
        // Kept in its own block so the window is destroyed before the checks that follow the
        // block.
        MDIForm1 w;
        EXPECT_EQ(MDIForm1::Instancia(), &w);
        // On failure the streamed text is the last message the scripted person was shown, which
        // usually explains why loading stopped.
        ASSERT_TRUE(w.Cargar()) << persona.Ultimo().toStdString();
        EXPECT_EQ(recibida, &w);
        // The title joins the fixed prefix, the establishment name from the settings and a
        // bracketed part that is empty here.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("PelmarPOS / 1.0.363 - ") + ajustes().identidad.NombreEstablecimiento + QStringLiteral(" ()"));
        EXPECT_TRUE(QFile::exists(programa.filePath(QStringLiteral("Pelmar.db"))));
        // The till's whole screen, without a frame, also where no window manager maximises it.
        w.Mostrar();
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(w.geometry(), w.screen()->geometry());
        // With the previous line, this only holds where the test screen measures 1366 by 768.
        EXPECT_EQ(w.size(), QSize(1366, 768));
        captura(&w, QStringLiteral("MDIForm1"));
        EXPECT_EQ(MDIForm1::imgEditar().size(), QSize(20, 20));
        EXPECT_EQ(MDIForm1::imgEliminar().size(), QSize(16, 16));

        // Closing the window ends the run, so the global connection must already be null on the
        // next line.
        w.close();   // the end of the run: the connection closes
        EXPECT_EQ(ConnAdmin, nullptr);
        EXPECT_EQ(finales, 1);
    }
    // Swaps the hook for one that does nothing, because the installed lambda refers to a local
    // counter that goes out of scope with this test.
    InstalarFinPrograma([] {});
    // Destroying the window at the end of the block cleared the instance pointer.
    EXPECT_EQ(MDIForm1::Instancia(), nullptr);
    MDIForm1::RegistrarInicioSesion({});
    RutaBaseDatos.clear();
}

TEST(MDIForm1, AStartUpThatCannotOpenTheDatabaseStops)
{
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    QFile f(programa.filePath(QStringLiteral("acceso")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is the database path and the second sets the terminal mode, which is why the
    // test clears both globals at the end.
    f.write("/no/existe/Negocio.db\nTerminal No:1 MAESTRO\n");
    f.close();
    PersonaGuionada persona;
    bool sesion = false;
    MDIForm1::RegistrarInicioSesion([&](MDIForm1*) { sesion = true; });
    MDIForm1 w;
    // Loading must stop here without raising anything, and the hook below must stay unused.
    EXPECT_FALSE(w.Cargar());
    EXPECT_FALSE(sesion);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("/no/existe/Negocio.db")));
    MDIForm1::RegistrarInicioSesion({});
    RutaBaseDatos.clear();
    ModoTerminal.clear();
}

} // namespace
