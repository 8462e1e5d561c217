#include "app/Registros.h"
#include "data/Interlocutor.h"
#include "shell/Arranque.h"
#include "shell/screens/MDIForm1.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PelmarPOS"));
    QApplication::setApplicationVersion(VersionPrograma());

    if (!InstanciaUnica()) {
        QMessageBox::warning(nullptr, QStringLiteral("PelmarPOS"), QStringLiteral("La Aplicación ya esta en ejecución"));
        return 0;
    }
    RegistrarPrograma();

    MDIForm1 principal;
    if (!principal.Cargar()) {
        LiberarInstancia();
        return 1;
    }
    principal.Mostrar();
    const int r = app.exec();
    TerminarSistema();
    LiberarInstancia();
    InstalarPersona(nullptr);
    return r;
}
