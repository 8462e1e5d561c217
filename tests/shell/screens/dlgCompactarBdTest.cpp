/*
 * Tests the compaction dialog. Its text depends on whether it is set for compaction or for a
 * consistency problem. Accepting with an existing database reports success, accepts and hides the
 * dialog, and keeps the file. With the file removed, the result is not a success, no success
 * message is shown and no file is left at that path.
 */
#include "Capturas.h"
#include "PersonaGuionada.h"
#include "data/clsConnAdmin.h"
#include "shell/screens/dlgCompactarBd.h"
#include "data/UbicacionBaseDatos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(dlgCompactarBd, ExplainsCompactsAndReportsTheOutcome)
{
    QTemporaryDir dir;
    RutaBaseDatos = dir.path() + QStringLiteral("/Pelmar.db");
    {
        // The block closes this connection before the dialog works on the file.
        clsConnAdmin c(RutaBaseDatos);
        c.comando(QStringLiteral("CREATE TABLE T (Id INTEGER PRIMARY KEY)"));
    }
    PersonaGuionada persona;
    dlgCompactarBd dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Compactar Base de Datos"));
    EXPECT_TRUE(dlg.lblText()->text().startsWith(QStringLiteral("El tamaño de la base de datos a excedido el limite")));
    dlg.setEsCompactacion(false);
    EXPECT_TRUE(dlg.lblText()->text().startsWith(QStringLiteral("La base de datos no esta consistente")));
    dlg.setEsCompactacion(true);
    dlg.show();
    QApplication::processEvents();
    GuardarCaptura(&dlg, QStringLiteral("shell"), QStringLiteral("dlgCompactarBd"));

    // A click on the Aceptar button runs the whole compaction before returning.
    dlg.cmdAceptar()->click();
    EXPECT_TRUE(dlg.Exito());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso finalizado con exito"));
    EXPECT_TRUE(QFile::exists(RutaBaseDatos));

    // A failure is told as a failure.
    persona.mostrados.clear();
    QFile::remove(RutaBaseDatos);
    dlgCompactarBd otro;
    otro.show();
    otro.cmdAceptar()->click();
    EXPECT_FALSE(otro.Exito());
    EXPECT_FALSE(persona.mostrados.contains(QStringLiteral("Proceso finalizado con exito")));
    // The failed run does not create a new, empty database at the path.
    EXPECT_FALSE(QFile::exists(RutaBaseDatos));
    RutaBaseDatos.clear();
}

} // namespace
