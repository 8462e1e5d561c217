#include "data/CompactacionBd.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "data/UbicacionBaseDatos.h"
#include "data/Utilidades.h"
#include "data/RutaPrograma.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>
#include <unistd.h>


namespace {

const QString TituloCompactacion = QStringLiteral("Compactación de la Base de Datos");

// One connection of our own to a file, closed and removed when it goes out of scope.
class Conexion {
public:
    explicit Conexion(const QString& ruta)
        : m_nombre(QStringLiteral("compactar-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        db.setDatabaseName(ruta);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open())
            throw ErrorBD(-1, QStringLiteral("No se pudo abrir %1: %2").arg(ruta, db.lastError().text()));
    }
    ~Conexion()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_nombre, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_nombre);
    }
    QSqlQuery ejecutar(const QString& sql, const QVariantList& p = {})
    {
        QSqlQuery q(QSqlDatabase::database(m_nombre, false));
        q.prepare(sql);
        for (const auto& v : p)
            q.addBindValue(v);
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            throw ErrorBD(e.nativeErrorCode().toInt(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
        }
        return q;
    }
    // "ok", or the first problems the check found.
    QString integridad()
    {
        QSqlQuery q = ejecutar(QStringLiteral("PRAGMA integrity_check"));
        QStringList r;
        while (q.next() && r.size() < 5)
            r << q.value(0).toString();
        return r.join(QStringLiteral("; "));
    }

private:
    QString m_nombre;
};

void borrarCopia(const QString& copia)
{
    for (const char* resto : {"", "-journal", "-wal", "-shm"})
        QFile::remove(copia + QLatin1String(resto));
}

// Rebuilds the file into the copy, checks the copy, then swaps. Raises ErrorBD on any failure,
// the original file untouched.
void reconstruir(const QString& ruta, const QDateTime& momento, bool reparar)
{
    if (!QFileInfo(ruta).isFile())
        throw ErrorBD(-1, QStringLiteral("No existe la base de datos %1").arg(ruta));
    const QString carpeta = QFileInfo(ruta).absolutePath() + u'/';
    const QString copia = carpeta + QStringLiteral("copia.mdb");
    borrarCopia(copia);
    try {
        Conexion origen(ruta);
        // Held until the end: another program using the file makes this fail instead of
        // writing into a file about to be replaced.
        origen.ejecutar(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        try {
            origen.ejecutar(QStringLiteral("BEGIN EXCLUSIVE"));
            origen.ejecutar(QStringLiteral("COMMIT"));
        } catch (const ErrorBD& e) {
            if (e.Numero() != 5 && e.Numero() != 6)   // busy or locked
                throw;
            throw ErrorBD(e.Numero(), QStringLiteral("La base de datos está en uso en otro programa o terminal; ciérrelo e intente de nuevo"));
        }
        // What the write-ahead log still holds (a program that ended without closing the file)
        // goes into the file itself: the backup is the whole database, and no log is left beside
        // the compacted copy to be read into it.
        QSqlQuery punto = origen.ejecutar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const bool ocupada = punto.next() && punto.value(0).toInt() != 0;
        punto.finish();
        if (ocupada)
            throw ErrorBD(5, QStringLiteral("La base de datos está en uso en otro programa o terminal; ciérrelo e intente de nuevo"));
        origen.ejecutar(QStringLiteral("VACUUM INTO ?"), {copia});
        {
            Conexion nueva(copia);
            QString estado = nueva.integridad();
            if (estado != QLatin1String("ok") && reparar) {
                nueva.ejecutar(QStringLiteral("REINDEX"));
                estado = nueva.integridad();
            }
            if (estado != QLatin1String("ok"))
                throw ErrorBD(11, QStringLiteral("La copia de la base de datos no pasó la revisión de integridad (%1); la base de datos original no se modificó").arg(estado));
        }
        const QString respaldo = RutaRespaldo(ruta, momento);
        QFile::remove(respaldo);
        // The original stays whole under the backup's name (a second name of the same file, or
        // a full copy where the disk has no such names); then the copy replaces it at once.
        if (::link(QFile::encodeName(ruta).constData(), QFile::encodeName(respaldo).constData()) != 0
            && !QFile::copy(ruta, respaldo))
            throw ErrorBD(-1, QStringLiteral("No se pudo guardar el respaldo %1").arg(respaldo));
        if (std::rename(QFile::encodeName(copia).constData(), QFile::encodeName(ruta).constData()) != 0)
            throw ErrorBD(-1, QStringLiteral("No se pudo reemplazar %1 por la copia compactada; la base de datos original no se modificó").arg(ruta));
    } catch (...) {
        borrarCopia(copia);
        throw;
    }
}

bool ejecutar(const QString& ruta, const QDateTime& momento, bool reparar)
{
    if (DireccionServidor::Es(ruta)) {
        MsgInformacion(QStringLiteral("La base de datos está en un servidor PostgreSQL: la compactación y la reparación "
                                      "no se aplican, el servidor mantiene sus archivos por sí mismo."),
                       TituloCompactacion);
        return false;
    }
    try {
        reconstruir(ruta, momento, reparar);
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure CompactarBase of Módulo de clase DAO_XX0100").arg(e.Numero()).arg(e.Descripcion()));
        return false;
    }
    MsgInformacion(reparar ? QStringLiteral("La reparación de la Base de Datos ha finalizado con exito, el sistema se cerrara")
                           : QStringLiteral("La compactación de la Base de Datos ha finalizado con exito, el sistema se cerrara"),
                   TituloCompactacion);
    return true;
}

} // namespace

QString RutaRespaldo(const QString& rutaBaseDatos, const QDateTime& momento)
{
    return QFileInfo(rutaBaseDatos).absolutePath() + u'/' + momento.toString(QStringLiteral("yyyyMMddhh")) + QStringLiteral(".MDB");
}

bool CompactarBase(const QString& rutaBaseDatos, const QDateTime& momento)
{
    return ejecutar(rutaBaseDatos, momento, false);
}

bool RepararBd(const QString& rutaBaseDatos, const QDateTime& momento)
{
    return ejecutar(rutaBaseDatos, momento, true);
}

bool CompactarBase() { return CompactarBase(RutaBaseDatos); }
bool RepararBd() { return RepararBd(RutaBaseDatos); }

QString NombreProgramaSincronizador()
{
    if (!ajustes().sucursal.NombreSincronizador.isEmpty())
        return ajustes().sucursal.NombreSincronizador;
    return QStringLiteral("SincronizadorPelmar");
}

QString RutaProgramaSincronizador()
{
    const QDir carpeta(RutaAplicacion());
    const QString ruta = carpeta.filePath(NombreProgramaSincronizador());
    const QString conExe = ruta + QStringLiteral(".exe");
    return !QFileInfo::exists(ruta) && QFileInfo::exists(conExe) ? conExe : ruta;
}

bool AceptarCompactacion(bool esCompactacion)
{
    TerminarPrograma(RutaProgramaSincronizador());
    const bool ok = esCompactacion ? CompactarBase() : RepararBd();
    if (ok)
        MsgInformacion(QStringLiteral("Proceso finalizado con exito"));
    return ok;
}
