#pragma once
#include "Capturas.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>

// Shared by the touch widget tests.
namespace ayudas {

// Runs `accion` on the first visible modal window of type T that opens, once the current code
// has entered its event loop (a box shown with exec()).
template <class T>
void AlAbrir(std::function<void(T*)> accion)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, accion] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        t->stop();
        t->deleteLater();
        accion(w);
    });
    t->start();
}

// Folder of the screenshots: the run's "touch" folder (CarpetaDeCapturas).
inline QString CarpetaCapturas()
{
    return CarpetaDeCapturas(QStringLiteral("touch"));
}

// Saves what the widget shows as touch/<nombre>.png among the run's screenshots.
inline void Captura(QWidget* w, const QString& nombre)
{
    GuardarCaptura(w, QStringLiteral("touch"), nombre);
}

}
