#include "data/clsConnAdmin.h"
#include "data/NombresColumnas.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

thread_local clsConnAdmin* ConnAdmin = nullptr;

DireccionServidor DireccionServidor::Leer(const QString& ruta)
{
    QUrl url(ruta.trimmed());
    DireccionServidor d;
    d.usuario = url.userName(QUrl::FullyDecoded);
    d.clave = url.password(QUrl::FullyDecoded);
    d.host = url.host().isEmpty() ? QStringLiteral("localhost") : url.host();
    d.puerto = url.port(5432);
    d.base = url.path().mid(1);
    d.esquema = QUrlQuery(url).queryItemValue(QStringLiteral("schema"));
    return d;
}

clsConnAdmin::clsConnAdmin(const QString& ruta, bool crear)
    : m_nombre(QStringLiteral("pelmar-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_ruta(ruta),
      m_motor(DireccionServidor::Es(ruta) ? Motor::PostgreSQL : Motor::SQLite)
{
    if (m_motor == Motor::PostgreSQL) {
        const auto d = DireccionServidor::Leer(ruta);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombre);
        m_db.setHostName(d.host);
        m_db.setPort(d.puerto);
        m_db.setDatabaseName(d.base);
        m_db.setUserName(d.usuario);
        m_db.setPassword(d.clave);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        if (!m_db.open()) {
            const QString e = m_db.lastError().text();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_nombre);
            throw ErrorBD(-1, QStringLiteral("No se pudo abrir la base de datos del servidor %1:%2/%3: %4")
                                  .arg(d.host).arg(d.puerto).arg(d.base, e));
        }
        comando(QStringLiteral("SET client_min_messages TO warning"));
        if (!d.esquema.isEmpty())
            comando(QStringLiteral("SET search_path TO \"%1\", public").arg(QString(d.esquema).remove('"')));
    } else {
        if (!crear && !QFileInfo::exists(ruta))
            throw ErrorBD(-1, QStringLiteral("No existe la base de datos %1").arg(ruta));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        m_db.setDatabaseName(ruta);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!m_db.open()) {
            const QString e = m_db.lastError().text();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_nombre);
            throw ErrorBD(-1, QStringLiteral("No se pudo abrir la base de datos %1: %2").arg(ruta, e));
        }
        // A file that is not a database opens fine and fails at the first read: find out now.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QString e = q.lastError().text();
            q = QSqlQuery();
            m_db.close();
            m_db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_nombre);
            throw ErrorBD(-1, QStringLiteral("El archivo %1 no es una base de datos válida: %2").arg(ruta, e));
        }
    }
}

clsConnAdmin::~clsConnAdmin()
{
    Cerrar();
}

void clsConnAdmin::Cerrar()
{
    if (!m_db.isValid())
        return;
    if (m_transaccion)
        m_db.rollback();
    m_transaccion = false;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nombre);
}

bool clsConnAdmin::Abierta() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString clsConnAdmin::ValidarSql(const QVariant& v)
{
    QString s = v.toString();
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return s;
}

namespace {

// The value a parameter binds, or raises for a type the layer cannot bind.
QVariant valorParametro(const QVariant& v, int posicion)
{
    if (!v.isValid())
        return QVariant(QMetaType::fromType<QString>());
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString s = v.toString();
        const int sep = s.indexOf(QLatin1String("::"));
        if (sep >= 0) {
            // "name::value": the value, as text, up to a further "::"
            QString valor = s.mid(sep + 2);
            const int otro = valor.indexOf(QLatin1String("::"));
            if (otro >= 0)
                valor.truncate(otro);
            return valor;
        }
        return v;
    }
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
        if (v.isNull() && v.typeId() != QMetaType::QByteArray)
            return QVariant(v.metaType());
        return v;
    case QMetaType::Float:
        return double(v.toFloat());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::QDate:
        return v.toDate().isValid() ? QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd")))
                                    : QVariant(QMetaType::fromType<QString>());
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                        : QVariant(QMetaType::fromType<QString>());
    case QMetaType::QTime:
        return v.toTime().isValid() ? QVariant(v.toTime().toString(QStringLiteral("HH:mm:ss")))
                                    : QVariant(QMetaType::fromType<QString>());
    default:
        throw ErrorBD(-2, QStringLiteral("El parámetro %1 es de un tipo que no se puede enviar a la base de datos (%2)")
                              .arg(posicion + 1).arg(QString::fromLatin1(v.typeName())));
    }
}

bool conexionPerdida(const QSqlError& e, const QSqlDatabase& db)
{
    if (e.type() == QSqlError::ConnectionError)
        return true;
    const QString t = e.text().toLower();
    if (t.contains(QLatin1String("server closed the connection")) || t.contains(QLatin1String("no connection to the server"))
        || t.contains(QLatin1String("connection to server")) || t.contains(QLatin1String("terminating connection")))
        return true;
    return db.driverName() == QLatin1String("QPSQL") && !db.isOpen();
}

} // namespace

void clsConnAdmin::fallar(const QSqlError& e, const QString& sSql)
{
    if (m_motor == Motor::PostgreSQL && conexionPerdida(e, m_db)) {
        m_transaccion = false;
        m_diferidos.clear();
        throw ErrorConexion(-3, QStringLiteral("Se perdió la conexión con el servidor de la base de datos; la última acción no se completó. (%1)")
                                    .arg(e.text().trimmed()));
    }
    bool ok = false;
    int numero = e.nativeErrorCode().toInt(&ok);
    throw ErrorBD(ok ? numero : -1, QStringLiteral("%1 [%2]").arg(e.text().trimmed(), sSql.simplified().left(300)));
}

void clsConnAdmin::ejecutar(QSqlQuery& q, const QString& sSql, const Parametros& p)
{
    if (!Abierta())
        throw ErrorBD(-4, QStringLiteral("La conexión con la base de datos está cerrada"));
    q.setForwardOnly(true);
    if (p.isEmpty()) {
        if (!q.exec(sSql))
            fallar(q.lastError(), sSql);
        return;
    }
    if (!q.prepare(sSql))
        fallar(q.lastError(), sSql);
    for (int i = 0; i < p.size(); ++i)
        q.addBindValue(valorParametro(p.at(i), i));
    if (!q.exec())
        fallar(q.lastError(), sSql);
}

QString clsConnAdmin::nombreOriginal(const QString& sSql, const QString& nombre)
{
    // PostgreSQL folds unquoted names to lower case; give back the spelling the statement
    // (or the table's definition) used, so that captions read the same on both engines.
    if (m_motor == Motor::SQLite)
        return nombre;
    auto it = m_nombresSql.find(sSql);
    if (it == m_nombresSql.end()) {
        static const QRegularExpression ident(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        QStringList nombres;
        auto m = ident.globalMatch(sSql);
        while (m.hasNext())
            nombres << m.next().captured(0);
        if (m_nombresSql.size() > 2000)
            m_nombresSql.clear();
        it = m_nombresSql.insert(sSql, nombres);
    }
    for (const QString& n : *it)
        if (n.compare(nombre, Qt::CaseInsensitive) == 0 && n != n.toLower())
            return n;
    return NombresColumnas::Original(nombre);
}

Recordset clsConnAdmin::leer(QSqlQuery& q, const QString& sSql, const std::function<bool(int)>& progreso)
{
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    const QSqlRecord r = q.record();
    const int n = r.count();
    for (int i = 0; i < n; ++i)
        d->campos << nombreOriginal(sSql, r.fieldName(i));
    while (q.next()) {
        QVariantList fila;
        fila.reserve(n);
        for (int i = 0; i < n; ++i)
            fila << q.value(i);
        d->filas.push_back(std::move(fila));
        if (progreso && d->filas.size() % 500 == 0 && !progreso(int(d->filas.size())))
            break;
    }
    if (q.lastError().isValid() && q.lastError().type() != QSqlError::NoError)
        fallar(q.lastError(), sSql);
    if (progreso)
        progreso(int(d->filas.size()));
    d->pos = 0;
    return Recordset(d);
}

Recordset clsConnAdmin::Query(const QString& sSql, const Parametros& p)
{
    QSqlQuery q(m_db);
    ejecutar(q, sSql, p);
    return leer(q, sSql, {});
}

void clsConnAdmin::QueryProgres(const QString& sSql, Recordset& rs, const Parametros& p,
                                const std::function<bool(int)>& progreso)
{
    QSqlQuery q(m_db);
    ejecutar(q, sSql, p);
    rs = leer(q, sSql, progreso);
}

Recordset clsConnAdmin::QueryUpdate(const QString& sSqlOTabla, const Parametros& p)
{
    static const QRegularExpression soloNombre(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*$"));
    static const QRegularExpression desde(QStringLiteral("\\bFROM\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString sql = sSqlOTabla;
    QString tabla;
    if (auto m = soloNombre.match(sSqlOTabla); m.hasMatch()) {
        tabla = m.captured(1);
        sql = QStringLiteral("SELECT * FROM ") + tabla;
    } else if (auto m2 = desde.match(sSqlOTabla); m2.hasMatch()) {
        tabla = m2.captured(1);
    }
    Recordset rs = Query(sql, p);
    auto d = rs.datos();
    d->conn = this;
    d->tabla = tabla;
    d->clave = tabla.isEmpty() ? QString() : ClavePrimaria(tabla);
    return rs;
}

int clsConnAdmin::comando(const QString& sSql, const Parametros& p)
{
    QSqlQuery q(m_db);
    ejecutar(q, sSql, p);
    const int n = q.numRowsAffected();
    return n < 0 ? 0 : n;
}

qlonglong clsConnAdmin::Insert(const QString& sSql, const Parametros& p)
{
    if (m_motor == Motor::SQLite) {
        QSqlQuery q(m_db);
        ejecutar(q, sSql, p);
        const QVariant id = q.lastInsertId();
        return id.isValid() ? id.toLongLong() : -1;
    }
    // One round trip: the key comes back with the insert itself.
    static const QRegularExpression en(QStringLiteral("^\\s*INSERT\\s+INTO\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = en.match(sSql);
    const QString clave = m.hasMatch() ? ClavePrimaria(m.captured(1)) : QString();
    if (clave.isEmpty() || sSql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive)) {
        QSqlQuery q(m_db);
        ejecutar(q, sSql, p);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    QSqlQuery q(m_db);
    ejecutar(q, sSql + QStringLiteral(" RETURNING ") + clave, p);
    return q.next() ? q.value(0).toLongLong() : -1;
}

bool clsConnAdmin::TableExists(const QString& tabla)
{
    if (m_motor == Motor::SQLite) {
        Recordset rs = Query(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"), {tabla});
        return !rs.Eof();
    }
    Recordset rs = Query(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() AND table_name = lower(?)"), {tabla});
    return !rs.Eof();
}

QString clsConnAdmin::ClavePrimaria(const QString& tabla)
{
    const QString k = tabla.toLower();
    if (auto it = m_claves.find(k); it != m_claves.end())
        return *it;
    QString clave;
    if (m_motor == Motor::SQLite) {
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(tabla).remove('"')))) {
            while (q.next())
                if (q.value(5).toInt() == 1) {
                    clave = q.value(1).toString();
                    break;
                }
        }
    } else {
        Recordset rs = Query(QStringLiteral(
            "SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
            "WHERE i.indrelid = to_regclass(lower(?)) AND i.indisprimary"), {tabla});
        if (!rs.Eof())
            clave = NombresColumnas::Original(rs.Field(0).toString());
    }
    m_claves.insert(k, clave);
    return clave;
}

void clsConnAdmin::BeginTrans()
{
    if (m_transaccion)
        throw ErrorBD(-5, QStringLiteral("Ya hay una transacción abierta"));
    if (m_motor == Motor::SQLite) {
        // Take the write lock at once, so that two terminals never both read then write.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            fallar(q.lastError(), QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!m_db.transaction()) {
        fallar(m_db.lastError(), QStringLiteral("BEGIN"));
    }
    m_transaccion = true;
}

void clsConnAdmin::CommitTrans()
{
    if (!m_transaccion)
        return;
    bool ok;
    QSqlError e;
    if (m_motor == Motor::SQLite) {
        QSqlQuery q(m_db);
        ok = q.exec(QStringLiteral("COMMIT"));
        e = q.lastError();
    } else {
        ok = m_db.commit();
        e = m_db.lastError();
    }
    if (!ok) {
        if (m_motor == Motor::SQLite) {
            QSqlQuery q(m_db);
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            m_db.rollback();
        }
        m_transaccion = false;
        correrDiferidos();
        fallar(e, QStringLiteral("COMMIT"));
    }
    m_transaccion = false;
    correrDiferidos();
}

void clsConnAdmin::RollbackTrans()
{
    if (!m_transaccion)
        return;
    if (m_motor == Motor::SQLite) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
    m_transaccion = false;
    correrDiferidos();
}

void clsConnAdmin::FueraDeTransaccion(std::function<void()> trabajo)
{
    if (m_transaccion)
        m_diferidos << std::move(trabajo);
    else
        trabajo();
}

void clsConnAdmin::correrDiferidos()
{
    const auto lista = std::exchange(m_diferidos, {});
    for (const auto& f : lista)
        f();
}

qlonglong clsConnAdmin::Incrementar(const QString& tabla, const QString& columna, const QString& condicion,
                                    const Parametros& p, qlonglong paso)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + %3 WHERE %4 RETURNING %2")
                            .arg(tabla, columna).arg(paso).arg(condicion);
    QSqlQuery q(m_db);
    ejecutar(q, sql, p);
    if (!q.next())
        throw ErrorBD(-6, QStringLiteral("No se encontró el registro del contador %1.%2").arg(tabla, columna));
    return q.value(0).toLongLong();
}

void clsConnAdmin::setMaxlocksperfile(int sizeeBuffeer)
{
    // The engines here lock rows or the whole file on their own; only the SQLite cache follows the value.
    if (m_motor == Motor::SQLite && sizeeBuffeer > 0)
        comando(QStringLiteral("PRAGMA cache_size = %1").arg(sizeeBuffeer));
}
