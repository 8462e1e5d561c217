#include "shell/screens/RegistroOpcion.h"

#include <QHash>
#include <QPointer>

namespace {
QHash<QString, RegistroOpcion::Fabrica>& fabricas()
{
    static QHash<QString, RegistroOpcion::Fabrica> f;
    return f;
}
QHash<QString, QPointer<QWidget>>& abiertas()
{
    static QHash<QString, QPointer<QWidget>> a;
    return a;
}
}

RegistroOpcion::RegistroOpcion(const QString& caption, Fabrica fabrica)
{
    fabricas().insert(caption, std::move(fabrica));
}

bool Opciones::Registrada(const QString& caption)
{
    return fabricas().contains(caption);
}

QWidget* Opciones::Abierta(const QString& caption)
{
    return abiertas().value(caption).data();
}

QWidget* Opciones::Abrir(const QString& caption)
{
    if (!Registrada(caption))
        return nullptr;
    QPointer<QWidget>& w = abiertas()[caption];
    if (!w) {
        w = fabricas().value(caption)();
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
