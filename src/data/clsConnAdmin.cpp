#include "data/clsConnAdmin.h"
#include "data/Interlocutor.h"
#include "data/MotorPostgres.h"
#include "data/MotorSqlite.h"
#include "data/NombresColumnas.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>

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

namespace {

// The value a parameter binds, or raises for a type the layer cannot bind.
QVariant valorParametro(const QVariant& v, int posicion)
{
    if (!v.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (v.metaType() == QMetaType::fromType<ValorNombrado>())
        return v.value<ValorNombrado>().valor;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v;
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

// The driver's own handle of the connection (sqlite3* or PGconn*).
template <typename T>
T* manejador(const QSqlDatabase& db, std::initializer_list<const char*> tipos)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || std::none_of(tipos.begin(), tipos.end(), [&](const char* t) { return qstrcmp(h.typeName(), t) == 0; }))
        return nullptr;
    return *static_cast<T* const*>(h.constData());
}

const QString AvisoPerdidaEnTransaccion = QStringLiteral(
    "Se perdió la conexión con el servidor de la base de datos. La última acción no se completó y no se guardó "
    "ninguno de sus cambios; repítala cuando vuelva la conexión.");
const QString AvisoPerdida = QStringLiteral(
    "Se perdió la conexión con el servidor de la base de datos. La última acción no se completó; repítala cuando "
    "vuelva la conexión.");
const QString AvisoPerdidaAlConfirmar = QStringLiteral(
    "Se perdió la conexión con el servidor de la base de datos mientras se guardaba la última acción: no se sabe "
    "si quedó guardada. Revísela cuando vuelva la conexión.");
const QString TextoTransaccionAnulada = QStringLiteral(
    "La transacción se anuló por un error anterior; no se guardó nada de ella");

QString explicacion(const QString& estado)
{
    if (estado == QLatin1String("23505"))
        return QStringLiteral("Ya existe un registro con el mismo valor en la clave");
    if (estado == QLatin1String("23502"))
        return QStringLiteral("Falta un dato obligatorio");
    if (estado == QLatin1String("23503"))
        return QStringLiteral("El registro está relacionado con otros");
    if (estado == QLatin1String("23514"))
        return QStringLiteral("Un dato no cumple las reglas de la tabla");
    if (estado == QLatin1String("55P03"))
        return QStringLiteral("La base de datos está ocupada por otra terminal; inténtelo de nuevo");
    if (estado == QLatin1String("25P02"))
        return TextoTransaccionAnulada;
    return {};
}

} // namespace

clsConnAdmin::clsConnAdmin(const QString& ruta, bool crear)
    : m_nombre(QStringLiteral("pelmar-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_ruta(ruta),
      m_motor(DireccionServidor::Es(ruta) ? Motor::PostgreSQL : Motor::SQLite)
{
    if (m_motor == Motor::PostgreSQL)
        abrirServidor();
    else
        abrirArchivo(crear);
}

void clsConnAdmin::abrirServidor()
{
    const auto d = DireccionServidor::Leer(m_ruta);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombre);
    m_db.setHostName(d.host);
    m_db.setPort(d.puerto);
    m_db.setDatabaseName(d.base);
    m_db.setUserName(d.usuario);
    m_db.setPassword(d.clave);
    m_db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    pg_conn* conn = nullptr;
    if (!m_db.open() || !(conn = manejador<pg_conn>(m_db, {"pg_conn*", "PGconn*"}))) {
        const QString e = m_db.lastError().text().trimmed();
        soltarConexion();
        throw ErrorConexion(-1, QStringLiteral("No se pudo abrir la base de datos del servidor %1:%2/%3: %4")
                                    .arg(d.host).arg(d.puerto).arg(d.base, e));
    }
    m_pg = std::make_unique<MotorPostgres>(conn);
    try {
        comando(QStringLiteral("SET client_min_messages TO warning"));
        if (!d.esquema.isEmpty())
            comando(QStringLiteral("SET search_path TO \"%1\", public").arg(QString(d.esquema).remove('"')));
    } catch (...) {
        soltarConexion();
        throw;
    }
}

void clsConnAdmin::abrirArchivo(bool crear)
{
    if (!crear && !QFileInfo::exists(m_ruta))
        throw ErrorBD(-1, QStringLiteral("No existe la base de datos %1").arg(m_ruta));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
    m_db.setDatabaseName(m_ruta);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    sqlite3* db = nullptr;
    if (!m_db.open() || !(db = manejador<sqlite3>(m_db, {"sqlite3*"}))) {
        const QString e = m_db.lastError().text();
        soltarConexion();
        throw ErrorBD(-1, QStringLiteral("No se pudo abrir la base de datos %1: %2").arg(m_ruta, e));
    }
    m_sqlite = std::make_unique<MotorSqlite>(db);
    // A file that is not a database opens fine and fails at the first read: find out now.
    try {
        Query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const ErrorBD& e) {
        soltarConexion();
        throw ErrorBD(-1, QStringLiteral("El archivo %1 no es una base de datos válida: %2").arg(m_ruta, e.Descripcion()));
    }
}

void clsConnAdmin::soltarConexion()
{
    // Statements kept by the engine go first: the driver cannot close a connection that has them.
    m_sqlite.reset();
    m_pg.reset();
    if (m_db.isValid())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nombre);
}

clsConnAdmin::~clsConnAdmin()
{
    Cerrar();
}

void clsConnAdmin::Cerrar()
{
    if (!m_db.isValid())
        return;
    if (m_nivel > 0 && !m_transaccionPerdida) {
        ResultadoSentencia r;
        if (m_sqlite)
            m_sqlite->Ejecutar(QStringLiteral("ROLLBACK"), {}, false, r);
        else if (m_pg && m_pg->Viva())
            m_pg->Ejecutar(QStringLiteral("ROLLBACK"), {}, false, r);
    }
    m_nivel = 0;
    m_transaccionFallida = m_transaccionPerdida = false;
    m_diferidos.clear();
    soltarConexion();
}

bool clsConnAdmin::Abierta() const
{
    // A server connection that dropped still counts as open: the next statement opens it again.
    return m_db.isValid() && (m_sqlite || m_pg);
}

QString clsConnAdmin::ValidarSql(const QVariant& v)
{
    QString s = v.toString();
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return s;
}

void clsConnAdmin::perderConexion(const QString& aviso, const QString& detalle)
{
    if (m_nivel > 0)
        m_transaccionPerdida = true;
    if (!m_avisado) {
        m_avisado = true;
        MsgInformacion(aviso);
    }
    throw ErrorConexion(-3, detalle.isEmpty() ? aviso : QStringLiteral("%1 (%2)").arg(aviso, detalle));
}

void clsConnAdmin::asegurarServidor()
{
    if (m_transaccionPerdida)
        throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
    if (m_pg->Viva())
        return;
    // Gone while idle. Inside a transaction its changes are lost with it; outside one nothing
    // was sent yet, so opening again and carrying on loses nothing.
    if (m_nivel > 0)
        perderConexion(AvisoPerdidaEnTransaccion, {});
    m_pg->setConexion(nullptr);
    m_db.close();
    pg_conn* conn = nullptr;
    if (!m_db.open() || !(conn = manejador<pg_conn>(m_db, {"pg_conn*", "PGconn*"})))
        perderConexion(AvisoPerdida, m_db.lastError().text().trimmed());
    m_pg->setConexion(conn);
    m_avisado = false;
    const auto d = DireccionServidor::Leer(m_ruta);
    ResultadoSentencia r;
    m_pg->Ejecutar(QStringLiteral("SET client_min_messages TO warning"), {}, false, r);
    if (!d.esquema.isEmpty())
        m_pg->Ejecutar(QStringLiteral("SET search_path TO \"%1\", public").arg(QString(d.esquema).remove('"')), {}, false, r);
}

ResultadoSentencia clsConnAdmin::correr(const QString& sSql, const Parametros& p, bool leer,
                                        const std::function<bool(int)>& progreso)
{
    if (!Abierta())
        throw ErrorBD(-4, QStringLiteral("La conexión con la base de datos está cerrada"));
    if (m_transaccionFallida)
        throw ErrorBD(-7, TextoTransaccionAnulada + QStringLiteral(" [%1]").arg(sSql.simplified().left(300)),
                      QStringLiteral("25P02"));
    // Texts and numbers go as they are (shared, not copied); only other kinds are converted.
    QVariantList valores = p;
    for (int i = 0; i < p.size(); ++i) {
        switch (p.at(i).typeId()) {
        case QMetaType::QString:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            break;
        default:
            valores[i] = valorParametro(p.at(i), i);
        }
    }
    ResultadoSentencia r;
    std::optional<FalloSentencia> f;
    if (m_sqlite) {
        f = m_sqlite->Ejecutar(sSql, valores, leer, r, progreso);
    } else {
        asegurarServidor();
        f = m_pg->Ejecutar(sSql, valores, leer, r, progreso);
    }
    if (f)
        fallar(*f, sSql);
    if (progreso)
        progreso(int(r.filas.size()));
    return r;
}

void clsConnAdmin::fallar(const FalloSentencia& f, const QString& sSql)
{
    if (m_pg && f.conexionPerdida)
        perderConexion(m_nivel > 0 ? AvisoPerdidaEnTransaccion : AvisoPerdida, f.texto);
    // The engines differ here (PostgreSQL gives up the whole transaction, SQLite only the
    // statement); both end up as PostgreSQL does, so that no caller commits half a change.
    if (m_nivel > 0)
        m_transaccionFallida = true;
    const QString espanol = explicacion(f.estado);
    QString texto = espanol.isEmpty() ? f.texto : QStringLiteral("%1: %2").arg(espanol, f.texto);
    throw ErrorBD(f.numero, QStringLiteral("%1 [%2]").arg(texto, sSql.simplified().left(300)), f.estado);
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

Recordset clsConnAdmin::leer(const QString& sSql, const Parametros& p, const std::function<bool(int)>& progreso)
{
    ResultadoSentencia r = correr(sSql, p, true, progreso);
    auto d = QSharedPointer<Recordset::Datos>::create();
    d->abierto = true;
    d->campos.reserve(r.campos.size());
    for (const QString& c : r.campos)
        d->campos << nombreOriginal(sSql, c);
    d->filas = std::move(r.filas);
    d->pos = 0;
    return Recordset(d);
}

Recordset clsConnAdmin::Query(const QString& sSql, const Parametros& p)
{
    return leer(sSql, p, {});
}

void clsConnAdmin::QueryProgres(const QString& sSql, Recordset& rs, const Parametros& p,
                                const std::function<bool(int)>& progreso)
{
    rs = leer(sSql, p, progreso);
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
    return correr(sSql, p, false).afectadas;
}

qlonglong clsConnAdmin::Insert(const QString& sSql, const Parametros& p)
{
    static const QRegularExpression devuelve(QStringLiteral("\\bRETURNING\\s+[A-Za-z_*]"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression en(QStringLiteral("^\\s*INSERT\\s+INTO\\s+([A-Za-z_][A-Za-z0-9_]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString sql = sSql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    const auto ultima = [](const ResultadoSentencia& r) -> qlonglong {
        if (r.filas.isEmpty() || r.filas.last().isEmpty())
            return -1;
        bool ok = false;
        const qlonglong id = r.filas.last().first().toLongLong(&ok);
        return ok ? id : -1;
    };
    if (sql.contains(devuelve))
        return ultima(correr(sql, p, true));
    if (m_motor == Motor::SQLite) {
        const ResultadoSentencia r = correr(sql, p, false);
        return r.afectadas > 0 ? r.ultimaClave : -1;
    }
    // One round trip: the key comes back with the insert itself.
    const auto m = en.match(sql);
    const QString clave = m.hasMatch() ? ClavePrimaria(m.captured(1)) : QString();
    if (clave.isEmpty()) {
        correr(sql, p, false);
        return -1;
    }
    return ultima(correr(sql + QStringLiteral(" RETURNING ") + clave, p, true));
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
        Recordset rs = Query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 1"), {tabla});
        if (!rs.Eof())
            clave = rs.Field(0).toString();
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

int clsConnAdmin::BeginTrans()
{
    if (m_transaccionPerdida) {
        // The caller never ended the transaction the server lost; this is a new action.
        m_nivel = 0;
        m_transaccionPerdida = m_transaccionFallida = false;
    }
    if (m_nivel > 0)
        return ++m_nivel;
    // On SQLite take the write lock at once, so that two terminals never both read then write.
    correr(m_motor == Motor::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"), {}, false);
    m_nivel = 1;
    m_transaccionFallida = false;
    return m_nivel;
}

void clsConnAdmin::CommitTrans()
{
    if (m_nivel == 0)
        return;
    if (m_nivel > 1) {
        // The outer commit decides; a level that cannot be kept says so now.
        --m_nivel;
        if (m_transaccionPerdida)
            throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
        if (m_transaccionFallida)
            throw ErrorBD(-7, TextoTransaccionAnulada, QStringLiteral("25P02"));
        return;
    }
    if (m_transaccionPerdida) {
        terminado();
        throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
    }
    if (m_transaccionFallida) {
        terminarTransaccion("ROLLBACK");
        throw ErrorBD(-7, TextoTransaccionAnulada, QStringLiteral("25P02"));
    }
    if (m_pg && !m_pg->Viva()) {
        // Gone before the commit was sent: the server has undone the whole transaction.
        terminado();
        perderConexion(AvisoPerdidaEnTransaccion, {});
    }
    try {
        correr(QStringLiteral("COMMIT"), {}, false);
    } catch (const ErrorConexion&) {
        // The answer to COMMIT was lost: the server may or may not have kept the changes.
        terminado();
        throw ErrorConexion(-3, AvisoPerdidaAlConfirmar);
    } catch (const ErrorBD&) {
        terminarTransaccion("ROLLBACK");
        throw;
    }
    terminado();
}

void clsConnAdmin::RollbackTrans()
{
    if (m_nivel == 0)
        return;
    if (m_nivel > 1) {
        // A nested level cannot be undone alone: the whole transaction is lost.
        --m_nivel;
        m_transaccionFallida = true;
        return;
    }
    if (m_transaccionPerdida) {
        // The server already rolled it back when the connection dropped.
        terminado();
        return;
    }
    terminarTransaccion("ROLLBACK");
}

// Ends the transaction quietly, whatever state the engine is in.
void clsConnAdmin::terminarTransaccion(const char* sentencia)
{
    ResultadoSentencia r;
    if (m_sqlite)
        m_sqlite->Ejecutar(QString::fromLatin1(sentencia), {}, false, r);
    else if (m_pg && m_pg->Viva())
        m_pg->Ejecutar(QString::fromLatin1(sentencia), {}, false, r);
    terminado();
}

// No transaction any more: the work that waited for its end runs.
void clsConnAdmin::terminado()
{
    m_nivel = 0;
    m_transaccionFallida = m_transaccionPerdida = false;
    correrDiferidos();
}

void clsConnAdmin::FueraDeTransaccion(std::function<void()> trabajo)
{
    if (m_nivel > 0)
        m_diferidos << std::move(trabajo);
    else
        trabajo();
}

void clsConnAdmin::correrDiferidos()
{
    // A timer's own failure is its own: it must not turn a finished commit into an error.
    const auto lista = std::exchange(m_diferidos, {});
    for (const auto& f : lista) {
        try {
            f();
        } catch (const ErrorBD& e) {
            qWarning("%s", qPrintable(e.Descripcion()));
        }
    }
}

qlonglong clsConnAdmin::Incrementar(const QString& tabla, const QString& columna, const QString& condicion,
                                    const Parametros& p, qlonglong paso)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + %3 WHERE %4 RETURNING %2")
                            .arg(tabla, columna).arg(paso).arg(condicion);
    const ResultadoSentencia r = correr(sql, p, true);
    if (r.filas.isEmpty())
        throw ErrorBD(-6, QStringLiteral("No se encontró el registro del contador %1.%2").arg(tabla, columna));
    return r.filas.first().first().toLongLong();
}

void clsConnAdmin::setMaxlocksperfile(int sizeeBuffeer)
{
    // The engines here lock rows or the whole file on their own; only the SQLite cache follows the value.
    if (m_motor == Motor::SQLite && sizeeBuffeer > 0)
        comando(QStringLiteral("PRAGMA cache_size = %1").arg(sizeeBuffeer));
}
