#pragma once
#include "Capturas.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>

// Saves what the widget shows as shell/<nombre>.png among the run's screenshots.
inline void captura(QWidget* w, const QString& nombre) { GuardarCaptura(w, QStringLiteral("shell"), nombre); }

// Runs `paso` on the modal dialog of type T as soon as it is up.
template <typename T>
void alAbrirse(std::function<void(T*)> paso)
{
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, paso] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            paso(d);
        }
    });
    t->start();
}
