/*
 * Maps each identifier's lower-case form to its spelling as written, in one map shared behind a
 * mutex; names come singly or scraped from DDL.
 */
#include "data/NombresColumnas.h"
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace {
QMutex mutex;
QHash<QString, QString>& mapa()
{
    static QHash<QString, QString> m;
    return m;
}
}

void NombresColumnas::Registrar(const QString& nombre)
{
    // Lower-case names need no entry, because Original already returns its argument unchanged.
    if (nombre == nombre.toLower())
        return;
    QMutexLocker l(&mutex);
    mapa().insert(nombre.toLower(), nombre);
}

void NombresColumnas::RegistrarDdl(const QString& ddl)
{
    static const QRegularExpression ident(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    static const QRegularExpression token(QStringLiteral("\\{[A-Z]+\\}"));
    // Brace tokens of capitals are dropped first, so their letters never register as names.
    auto m = ident.globalMatch(QString(ddl).remove(token));
    while (m.hasNext()) {
        Registrar(m.next().captured(0));
    }
}

QString NombresColumnas::Original(const QString& nombre)
{
    QMutexLocker l(&mutex);
    return mapa().value(nombre.toLower(), nombre);
}

QStringList NombresColumnas::Todos()
{
    QMutexLocker l(&mutex);
    return mapa().values();
}
