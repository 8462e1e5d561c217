/*
 * Keeps two caption-keyed tables: the registered factories and the screens now open. Abrir checks
 * registration and the user's right, then reuses the open screen or builds one, fits it to the
 * screen and brings it forward. Open screens delete themselves on close, and their QPointer
 * entries then read null, so the next Abrir builds the screen afresh.
 */
#include "shell/screens/RegistroOpcion.h"

#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "shell/MenuPrincipal.h"
#include "shell/clsUsuario.h"

#include <QHash>
#include <QPointer>
#include <QScreen>

namespace registro_opcion {
QHash<QString, Opciones::Fabrica>& fabricas()
{
    static QHash<QString, Opciones::Fabrica> f;
    return f;
}
QHash<QString, QPointer<QWidget>>& abiertas()
{
    static QHash<QString, QPointer<QWidget>> a;
    return a;
}
// A screen laid out for a wider till is fitted to this one: never larger than the screen, never
// past its edges, so that none of its buttons is out of reach.
void caberEnPantalla(QWidget* w)
{
    const QScreen* s = w->isWindow() ? w->screen() : nullptr;
    if (!s)
        return;
    const QRect libre = s->availableGeometry();
    // Shrinks the window to the free area, but never below its minimum size, which wins when the
    // two clash.
    const QSize tamano = w->size().boundedTo(libre.size()).expandedTo(w->minimumSize());
    if (tamano != w->size())
        w->resize(tamano);
    QRect r(w->pos(), w->size());
    // Right and bottom are pulled in first, then left and top, so a window still larger than the
    // screen keeps its top-left corner visible. Example: with a free area 1024 pixels wide, a
    // window at x 900 that is 300 wide has its right edge moved to 1023 and its left edge to 724.
    r.moveRight(qMin(r.right(), libre.right()));
    r.moveLeft(qMax(r.left(), libre.left()));
    r.moveBottom(qMin(r.bottom(), libre.bottom()));
    r.moveTop(qMax(r.top(), libre.top()));
    if (r.topLeft() != w->pos())
        w->move(r.topLeft());
}

// Looks at the top-level captions and one level of sub-menu entries.
bool enMenu(const MenuUsuario& m, const QString& caption)
{
    if (m.Captions().contains(caption))
        return true;
    for (const ListaMenu& l : m.SubMenus)
        for (const EntradaMenu& e : l)
            if (e.Caption == caption)
                return true;
    return false;
}
}

void Opciones::Registrar(const QString& caption, Fabrica fabrica)
{
    if (registro_opcion::fabricas().contains(caption))
        qFatal("La pantalla \"%s\" se registró dos veces", qPrintable(caption));
    registro_opcion::fabricas().insert(caption, std::move(fabrica));
}

bool Opciones::Registrada(const QString& caption)
{
    return registro_opcion::fabricas().contains(caption);
}

QStringList Opciones::Registradas()
{
    QStringList r = registro_opcion::fabricas().keys();
    r.sort();
    return r;
}

QWidget* Opciones::Abierta(const QString& caption)
{
    return registro_opcion::abiertas().value(caption).data();
}

bool Opciones::Permitida(const QString& caption)
{
    if (!CaptionsConPantalla().contains(caption))
        return true;
    // The day's sales only decide whether the count of supplies is offered; the menu's own
    // refusal covers that case.
    const MenuUsuario m = CargarMenu(UsuarioActual(), ajustes().identidad.ModoFuncionamiento, Dinero());
    return registro_opcion::enMenu(m, caption);
}

QWidget* Opciones::Abrir(const QString& caption)
{
    if (!Registrada(caption))
        qFatal("Ninguna pantalla se registró para \"%s\"", qPrintable(caption));
    if (!Permitida(caption)) {
        MsgInformacion(QStringLiteral("Funcion no Habilidata"), ajustes().identidad.NombreEstablecimiento);
        return nullptr;
    }
    // operator[] inserts an empty entry for a new caption, so the lookup and the later assignment
    // share one slot.
    QPointer<QWidget>& w = registro_opcion::abiertas()[caption];
    if (!w) {
        w = registro_opcion::fabricas().value(caption)();
        // A factory that returns null leaves the entry empty and opens nothing.
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        registro_opcion::caberEnPantalla(w);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
