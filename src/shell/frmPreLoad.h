#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

// The hidden start-up form: loaded at start-up, it returns at once and, 300 ms later, runs the
// start-up tasks in order (second batch of settings, floor-plan zones, sale catalogue, the
// tablet-control form...) and unloads. Each subsystem registers its own task in its own file:
//
//   static const TareaArranque tarea(QStringLiteral("catalogo de venta"), 50, [] { ... });
//
// A task that raises is reported to the person and the stage stops there.
class frmPreLoad : public QObject {
    Q_OBJECT
public:
    using Tarea = std::function<void()>;
    static void Registrar(const QString& nombre, int orden, Tarea tarea);
    // Names of the registered tasks, in the order they run.
    static QStringList Tareas();
    // Runs the tasks now, in order (what the timer does), up to the first that fails; false
    // when one failed (the person has been told which).
    static bool EjecutarTareas();

    // Loads the form: starts the one-shot timer and returns.
    static frmPreLoad* Cargar(QObject* parent = nullptr);
    // Unloads a form whose timer has not run yet (the run is ending).
    static void Descargar();
    QTimer& trmPulso() { return m_pulso; }

signals:
    // The tasks have run; the form unloads itself after this.
    void Terminado();

private:
    explicit frmPreLoad(QObject* parent);
    ~frmPreLoad() override;
    QTimer m_pulso;
    void trmPulso_Timer();
};

struct TareaArranque {
    TareaArranque(const QString& nombre, int orden, frmPreLoad::Tarea tarea)
    {
        frmPreLoad::Registrar(nombre, orden, std::move(tarea));
    }
};
