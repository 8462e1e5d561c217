#include "ui/grids/clsMW.h"
#include "data/Interlocutor.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtDebug>

namespace {
// Set on a hooked window, so that a second hook on it is refused.
constexpr const char* PropiedadGancho = "_pelmar_rueda";
}

clsMW::clsMW(QObject* padre) : QObject(padre) {}

clsMW::~clsMW()
{
    // newest first, as they were put on
    for (int i = int(m_ganchos.size()) - 1; i >= 0; --i) {
        const auto& g = m_ganchos[i];
        if (g.receptor)
            g.receptor->removeEventFilter(this);
        if (g.ventana)
            g.ventana->setProperty(PropiedadGancho, QVariant());
    }
}

void clsMW::Reportar(const QString& rutina, const QString& mensaje)
{
    const QString texto = QStringLiteral("clsMW.") + rutina + QStringLiteral(": ") + mensaje;
    qWarning().noquote() << texto;
    MsgInformacion(mensaje + QLatin1Char('.'), QStringLiteral("Error in clsMW.") + rutina);
}

bool clsMW::Enganchada(QWidget* ventana)
{
    return ventana && ventana->property(PropiedadGancho).toBool();
}

bool clsMW::InitMouseWheel(QWidget* ventana)
{
    if (!ventana) {
        Reportar(QStringLiteral("ssc_Subclass"), QStringLiteral("Invalid window handle"));
        return false;
    }
    for (const auto& g : m_ganchos) {
        if (g.ventana == ventana) {
            Reportar(QStringLiteral("ssc_Subclass"), QStringLiteral("Window handle is already subclassed"));
            return false;
        }
    }
    QWidget* receptor = ventana;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(ventana))
        receptor = area->viewport();
    receptor->installEventFilter(this);
    ventana->setProperty(PropiedadGancho, true);
    m_ganchos.push_back({ventana, receptor});
    return true;
}

bool clsMW::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::Wheel)
        return false;
    auto* w = static_cast<QWheelEvent*>(e);
    // only the vertical wheel; a tilt sideways goes on as it came
    const int distancia = w->angleDelta().y();
    if (distancia == 0)
        return false;
    QWidget* ventana = nullptr;
    for (const auto& g : m_ganchos)
        if (g.receptor == o)
            ventana = g.ventana;
    if (!ventana)
        return false;

    QScrollBar* barra = nullptr;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(ventana))
        barra = area->verticalScrollBar();
    else if (auto* b = qobject_cast<QScrollBar*>(ventana))
        barra = b;
    if (!barra)
        return false;   // a window of another kind: hooked, nothing sent

    // a turn towards the person scrolls down; one line per message
    barra->triggerAction(distancia < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    // the view's own wheel handling would scroll again: the line sent is the whole scroll
    w->accept();
    return true;
}
