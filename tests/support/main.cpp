#include "ProcesoHijo.h"
#include "shell/FinPrograma.h"
#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs its widgets off screen, with a QApplication for the UI tests. Started
// with --proceso-hijo it runs one routine of a test in its own process instead.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (int codigo = 0; CorrerHijo(argc, argv, codigo))
        return codigo;
    // A screen that ends the program ends nothing here: the next test runs in the same process.
    InstalarFinPrograma([] {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
