#include "shell/frmPreLoad.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"

#include <algorithm>
#include <vector>

namespace {
struct Registrada {
    QString nombre;
    int orden;
    frmPreLoad::Tarea tarea;
};
QList<frmPreLoad*>& cargados()
{
    static QList<frmPreLoad*> c;
    return c;
}

std::vector<Registrada>& tareas()
{
    static std::vector<Registrada> t;
    return t;
}

// The second batch of settings (with the ticket routes) goes first: the other tasks read it.
const TareaArranque segundoLote(QStringLiteral("segundo lote de ajustes"), 10, [] { VariablesEntorno2(); });
}

void frmPreLoad::Registrar(const QString& nombre, int orden, Tarea tarea)
{
    auto& t = tareas();
    const Registrada r{nombre, orden, std::move(tarea)};
    // Stable by order: tasks of the same order run in the order they were registered.
    t.insert(std::upper_bound(t.begin(), t.end(), r, [](const Registrada& a, const Registrada& b) { return a.orden < b.orden; }), r);
}

QStringList frmPreLoad::Tareas()
{
    QStringList r;
    for (const auto& t : tareas())
        r << t.nombre;
    return r;
}

bool frmPreLoad::EjecutarTareas()
{
    // A failing step stops the stage: the later ones build on it (the catalogue on the
    // settings, the tablets on the catalogue). The person is told which step failed.
    for (const auto& t : tareas()) {
        try {
            t.tarea();
        } catch (const ErrorBD& e) {
            MsgInformacion(QStringLiteral("Error %1 (%2) al cargar %3").arg(e.Numero()).arg(e.Descripcion(), t.nombre));
            return false;
        } catch (const std::exception& e) {
            MsgInformacion(QStringLiteral("Error (%1) al cargar %2").arg(QString::fromLocal8Bit(e.what()), t.nombre));
            return false;
        }
    }
    return true;
}

frmPreLoad::frmPreLoad(QObject* parent) : QObject(parent)
{
    m_pulso.setSingleShot(true);
    m_pulso.setInterval(300);
    connect(&m_pulso, &QTimer::timeout, this, &frmPreLoad::trmPulso_Timer);
    cargados().append(this);
}

frmPreLoad::~frmPreLoad()
{
    cargados().removeAll(this);
}

void frmPreLoad::Descargar()
{
    const auto c = cargados();
    for (frmPreLoad* f : c)
        delete f;
}

frmPreLoad* frmPreLoad::Cargar(QObject* parent)
{
    auto* f = new frmPreLoad(parent);
    f->m_pulso.start();
    return f;
}

void frmPreLoad::trmPulso_Timer()
{
    cargados().removeAll(this);
    EjecutarTareas();
    emit Terminado();
    deleteLater();
}
