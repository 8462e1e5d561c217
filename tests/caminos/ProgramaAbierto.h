#pragma once
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "PersonaGuionada.h"
#include "app/Registros.h"
#include "data/VariablesEntorno.h"
#include "order_screen/screens/Frmmesero.h"
#include "shell/Sesion.h"
#include "ui/touch/TecladoEnPantalla.h"

#include <QApplication>
#include <QTimer>
#include <memory>

// The program as it starts, for the tests that walk its screens: the start-up registrations, the
// texts going to a script, one printer "Caja", and a watch that looks at the screen every 15 ms
// (what it does there is each test's own). Every window left open is closed at the end.
namespace programa_abierto {

inline QString Nombre(const QWidget* w)
{
    const QString clase = QString::fromLatin1(w->metaObject()->className());
    return w->objectName().isEmpty() ? clase : clase + QLatin1Char('/') + w->objectName();
}

class ProgramaAbierto : public PruebaBD {
protected:
    std::unique_ptr<PersonaGuionada> persona;
    std::unique_ptr<ImpresorasPrueba> impresoras;
    QTimer vigia;

    // What the watch does at each look.
    virtual void vigilar() = 0;

    void SetUp() override
    {
        PruebaBD::SetUp();
        RegistrarPrograma();
        persona = std::make_unique<PersonaGuionada>();
        VariablesEntorno();
        impresoras = std::make_unique<ImpresorasPrueba>(QStringList{QStringLiteral("Caja")}, QStringLiteral("Caja"));
        vigia.setInterval(15);
        QObject::connect(&vigia, &QTimer::timeout, &vigia, [this] { vigilar(); });
        vigia.start();
    }
    void TearDown() override
    {
        vigia.stop();
        TecladoEnPantalla::Ocultar();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete Frmmesero::Instancia();
        Sesion::CerrarSesion();
        FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
        impresoras.reset();
        persona.reset();
        PruebaBD::TearDown();
    }
};

} // namespace programa_abierto
