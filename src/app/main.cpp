#include "printing/reports/InformesCajaImpresos.h"
#include "printing/reports/RemisionInsumos.h"
#include "shell/Arranque.h"
#include "shell/screens/MDIForm1.h"
#include "shell/screens/UtilidadesPantalla.h"
#include "ui/touch/InterlocutorTactil.h"
#include "ui/touch/Tactil.h"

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
    InterlocutorTactil persona;
    InstalarPersona(&persona);
    InstalarAbridorEscritorio();
    Tactil::InstalarEnAplicacion();
    RegistrarInformesCaja();
    RegistrarImpresionRemision();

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
