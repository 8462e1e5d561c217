/*
 * Thin entry points: each load builds a DAO_XX0100 and calls its method of the same name, and the
 * support-program lookup returns the first listed path that is a regular file.
 */
#include "data/VariablesEntorno.h"
#include "data/DAO_XX0100.h"

#include <QFileInfo>

void VariablesEntorno()
{
    DAO_XX0100().VariablesEntorno();
}

void VariablesEntorno2()
{
    DAO_XX0100().VariablesEntorno2();
}

QStringList RutasTeamViewerConocidas()
{
    return {QStringLiteral("/opt/teamviewer/tv_bin/script/teamviewer"), QStringLiteral("/usr/bin/teamviewer"),
            QStringLiteral("/usr/local/bin/teamviewer")};
}

QString PrimeraRutaExistente(const QStringList& rutas)
{
    for (const QString& r : rutas)
        if (QFileInfo(r).isFile())
            return r;
    return QString();
}
