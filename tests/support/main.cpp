#include "AjustesPrueba.h"
#include "ProcesoHijo.h"
#include "app/Registros.h"
#include "data/RutaPrograma.h"
#include "shell/FinPrograma.h"
#include "ui/touch/Tactil.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Every test program runs its widgets off screen, on a screen of a till (1366 x 768 at 96 dpi),
// with a QApplication for the UI tests. Started with --proceso-hijo it runs one routine of a
// test in its own process instead.
int main(int argc, char** argv)
{
    // Files a test leaves in the temporary folder (exports, reports) go to a folder of this run,
    // removed at the end, not to the machine's /tmp. Child processes share it.
    std::unique_ptr<QTemporaryDir> temporal;
    if (qEnvironmentVariableIsEmpty("PELMAR_TEMPORAL_PRUEBA")) {
        temporal = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pelmar-prueba-XXXXXX")));
        if (temporal->isValid()) {
            qputenv("TMPDIR", QFile::encodeName(temporal->path()));
            qputenv("PELMAR_TEMPORAL_PRUEBA", "1");
        }
        // No test reaches the machine's print scheduler, whatever it has (a queue named as the
        // tests name theirs would print their invoices): the run's scheduler is a socket in its
        // own folder where nothing answers, unless a test starts one there (CupsFalso). It is
        // set before anything asks the printing library, and child processes inherit it.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath(QStringLiteral("cups-%1.sock").arg(QCoreApplication::applicationPid()))));
        // nor takes the machine's default printer
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    // A test without a database of its own keeps the program's files (exports, documents) in this
    // run's folder: in the build's one, two test processes exporting in the same second wrote one file.
    const QString programa = QDir::temp().filePath(QStringLiteral("programa"));
    QDir().mkpath(programa);
    setRutaPrograma(programa);
    QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty())
        plataforma = "offscreen";
    const QByteArray elegida = plataforma;
    QString pantalla;
    if (plataforma == "offscreen") {
        pantalla = QDir::temp().filePath(QStringLiteral("pelmar-pantalla-%1.json").arg(QCoreApplication::applicationPid()));
        // PELMAR_PANTALLA ("1024x768") gives a run on a till of another size.
        int ancho = 1366, alto = 768;
        if (const QList<QByteArray> t = qgetenv("PELMAR_PANTALLA").split('x'); t.size() == 2 && t[0].toInt() > 0 && t[1].toInt() > 0) {
            ancho = t[0].toInt();
            alto = t[1].toInt();
        }
        QFile f(pantalla);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QStringLiteral(R"({"screens": [{"name": "Caja", "x": 0, "y": 0, "width": %1, "height": %2,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})").arg(ancho).arg(alto).toUtf8());
            f.close();
            plataforma += ":configfile=" + QFile::encodeName(pantalla);
        }
    }
    qputenv("QT_QPA_PLATFORM", plataforma);
    QApplication app(argc, argv);
    // Processes this one starts make their own screen file.
    qputenv("QT_QPA_PLATFORM", elegida);
    if (!pantalla.isEmpty())
        QFile::remove(pantalla);
    // The screens, slots and hooks the program registers at start-up, for the child routines too.
    RegistrarEnlaces();
    if (int codigo = 0; CorrerHijo(argc, argv, codigo))
        return codigo;
    // Screens are composed as in the program: lists dragged, drop-downs, dates, calendars and
    // check boxes for the finger.
    Tactil::InstalarEnAplicacion();
    // A screen that ends the program ends nothing here: the next test runs in the same process.
    InstalarFinPrograma([] {});
    ::testing::InitGoogleTest(&argc, argv);
    InstalarAjustesPorPrueba();
    return RUN_ALL_TESTS();
}
