/*
 * Keeps the names of the hooks set so far in one process-wide set. A name met twice stops the
 * program, and the names can be listed sorted.
 */
#include "data/Enlaces.h"

#include <QSet>
#include <QtGlobal>

namespace enlaces {
QSet<QString>& marcados()
{
    // Built on first use, so registrations made during static initialisation find it ready.
    static QSet<QString> m;
    return m;
}
}

void Enlaces::Falta(const char* nombre)
{
    qFatal("El enlace %s se usó sin haberse puesto al arrancar el programa", nombre);
}

void Enlaces::DosVeces(const char* nombre)
{
    qFatal("El enlace %s se puso dos veces", nombre);
}

void Enlaces::Marcar(const char* nombre)
{
    const QString n = QString::fromUtf8(nombre);
    if (enlaces::marcados().contains(n))
        DosVeces(nombre);
    enlaces::marcados().insert(n);
}

bool Enlaces::Marcado(const char* nombre)
{
    return enlaces::marcados().contains(QString::fromUtf8(nombre));
}

QStringList Enlaces::Marcados()
{
    QStringList r(enlaces::marcados().begin(), enlaces::marcados().end());
    r.sort();
    return r;
}
