#pragma once
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

// What a finger finds wrong on a window as it is shown: a button, box, list row, menu entry,
// scroll bar, check box or key smaller than a fingertip (Tactil::AltoDedo either way), a text
// wider or taller than its widget, a widget cut by its parent or by the screen, a target covered
// by a panel laid over it, a caption that asks for a mouse's right button.
namespace VerificacionTactil {

struct Falta {
    QString que;      // "pequeño", "texto cortado", "cortado por su padre", "cortado por la pantalla", "tapado",
                      // "pide clic derecho"
    QString objeto;   // object name
    QString clase;
    QString texto;    // caption or header, as shown
    QSize tamano;     // the widget's, or the row's or section's where that is the fault
    QString dentro;   // the nearest named widget around it, to find it on the screen
    QString Describir() const;
};

// The faults of the visible widgets under ventana, as they are laid out now; those named in the
// allow-list beside the check are left out.
QList<Falta> Revisar(QWidget* ventana);

// Revisar, every fault reported as one failure of the running test, headed by donde.
void Verificar(QWidget* ventana, const QString& donde);

// The faults found on ventana, if any, reported as one failure of the running test.
void Informar(const QList<Falta>& faltas, QWidget* ventana, const QString& donde);

}
