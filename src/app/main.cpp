#include "app/Registros.h"
#include "data/Interlocutor.h"
#include "shell/Arranque.h"
#include "shell/screens/MDIForm1.h"

#include <QApplication>
#include <QMessageBox>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // What the program writes (the database, acceso, the documents and their folders) is its
    // owner's alone: the database holds every PIN and acceso the server's password.
    umask(077);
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
