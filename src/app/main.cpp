#include "ui/touch/InterlocutorTactil.h"
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InterlocutorTactil persona;
    InstalarPersona(&persona);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("PelmarPOS"));
    w.show();
    return app.exec();
}
