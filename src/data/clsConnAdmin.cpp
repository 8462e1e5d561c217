#include "data/clsConnAdmin.h"
#include "data/Interlocutor.h"
#include "data/MotorPostgres.h"
#include "data/MotorSqlite.h"
#include "data/NombresColumnas.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QMutex>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

thread_local clsConnAdmin* ConnAdmin = nullptr;

namespace {

// A limit of the address: milliseconds, or a number with "ms", "s" or "min"; -1 when malformed.
int milisegundosDe(const QString& valor)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,9})\\s*(ms|s|min)?$"));
    const auto m = forma.match(valor.trimmed());
    if (!m.hasMatch())
        return -1;
    const qlonglong n = m.captured(1).toLongLong();
    const QString unidad = m.captured(2);
    const qlonglong ms = unidad == QLatin1String("s") ? n * 1000 : unidad == QLatin1String("min") ? n * 60000 : n;
    return ms > std::numeric_limits<int>::max() ? -1 : int(ms);
}

// The port as written between the host and the path ("" when none is written).
QString puertoEscrito(const QString& direccion)
{
    QString autoridad = direccion.mid(direccion.indexOf(QLatin1String("://")) + 3);
    autoridad = autoridad.left(int(autoridad.indexOf(QRegularExpression(QStringLiteral("[/?#]")))));
    autoridad = autoridad.mid(int(autoridad.lastIndexOf(u'@')) + 1);
    const int cierre = int(autoridad.lastIndexOf(u']'));
    if (autoridad.startsWith(u'[') && cierre < 0)
        return {};
    const int dosPuntos = int(autoridad.indexOf(u':', cierre + 1));
    return dosPuntos < 0 ? QString() : autoridad.mid(dosPuntos + 1);
}

} // namespace

DireccionServidor DireccionServidor::Leer(const QString& ruta)
{
    const QString texto = ruta.trimmed();
    DireccionServidor d;
    const QUrl url(texto, QUrl::StrictMode);
    const QString puerto = puertoEscrito(texto);
    bool numero = !puerto.isEmpty();
    for (const QChar c : puerto)
        numero = numero && c >= u'0' && c <= u'9';
    if (!puerto.isEmpty() && (!numero || puerto.size() > 5 || puerto.toInt() < 1 || puerto.toInt() > 65535)) {
        d.problema = QStringLiteral("el puerto \u00AB%1\u00BB no es válido: debe ser un número de 1 a 65535").arg(puerto);
        return d;
    }
    if (!url.isValid()) {
        d.problema = QStringLiteral("la dirección está mal formada (los caracteres de la clave que no sean letras, números o "
                                    "-._~ se escriben codificados, como %40 en lugar de @)");
        return d;
    }
    d.usuario = url.userName(QUrl::FullyDecoded);
    d.clave = url.password(QUrl::FullyDecoded);
    d.host = url.host();
    d.puerto = url.port(5432);
    d.base = url.path(QUrl::FullyDecoded).mid(1);
    if (d.host.isEmpty())
        d.problema = QStringLiteral("falta el equipo del servidor (su nombre o dirección, después de «@»)");
    else if (d.base.isEmpty())
        d.problema = QStringLiteral("falta el nombre de la base de datos (después de «/»)");
    else if (d.base.contains(u'/'))
        d.problema = QStringLiteral("el nombre de la base de datos «%1» no puede llevar «/»").arg(d.base);
    else if (url.hasFragment())
        d.problema = QStringLiteral("la dirección no puede llevar «#»");
    if (!d.problema.isEmpty())
        return d;
    const auto ajustes = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& [nombre, valor] : ajustes) {
        int* limite = nombre == QLatin1String("lock_timeout")                          ? &d.esperaBloqueo
                      : nombre == QLatin1String("idle_in_transaction_session_timeout") ? &d.transaccionInactiva
                      : nombre == QLatin1String("statement_timeout")                   ? &d.sentencia
                                                                                       : nullptr;
        static const QStringList modosSsl{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                          QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
        if (nombre == QLatin1String("schema")) {
            d.esquema = valor;
        } else if (nombre == QLatin1String("sslmode")) {
            // Encryption between the terminal and the server, as libpq names its modes.
            if (!modosSsl.contains(valor)) {
                d.problema = QStringLiteral("el valor «%1» de sslmode no es válido: debe ser %2").arg(valor, modosSsl.join(QStringLiteral(", ")));
                return d;
            }
            d.modoSsl = valor;
        } else if (!limite) {
            d.problema = QStringLiteral("el ajuste «%1» no se reconoce (se admiten schema, sslmode, lock_timeout, "
                                        "idle_in_transaction_session_timeout y statement_timeout)").arg(nombre);
            return d;
        } else if ((*limite = milisegundosDe(valor)) < 0) {
            d.problema = QStringLiteral("el valor «%1» de %2 no es válido: debe ser un número de milisegundos, o con ms, s o min")
                             .arg(valor, nombre);
            return d;
        }
    }
    return d;
}

QString DireccionServidor::Visible(const QString& ruta)
{
    // user:password@host -> user:***@host; the user part ends at the last "@" before the settings
    QString r = ruta.trimmed();
    const int inicio = int(r.indexOf(QLatin1String("://")));
    if (inicio < 0)
        return r;
    int fin = int(r.indexOf(QRegularExpression(QStringLiteral("[?#]")), inicio + 3));
    if (fin < 0)
        fin = int(r.size());
    const int arroba = int(r.lastIndexOf(u'@', fin - 1));
    const int dosPuntos = int(r.indexOf(u':', inicio + 3));
    if (arroba > inicio && dosPuntos > inicio && dosPuntos < arroba)
        r = r.left(dosPuntos + 1) + QStringLiteral("***") + r.mid(arroba);
    return r;
}

namespace {

// The value a parameter binds, or raises for a type the layer cannot bind.
QVariant valorParametro(const QVariant& v, int posicion)
{
    if (!v.isValid())
        return QVariant(QMetaType::fromType<QString>());
    // The server's text ends at a NUL and would keep only what comes before it: such a text is
    // refused on both engines rather than stored cut.
    const auto sinNulo = [posicion](const QString& t) {
        if (t.contains(QChar(u'\0')))
            throw ErrorBD(-2, QStringLiteral("El texto del parámetro %1 lleva un carácter nulo: no se puede guardar ni buscar "
                                             "así. Quítelo e inténtelo de nuevo.").arg(posicion + 1));
    };
    if (v.metaType() == QMetaType::fromType<ValorNombrado>()) {
        const QString t = v.value<ValorNombrado>().valor;
        sinNulo(t);
        return t;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        sinNulo(v.toString());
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

// SQLite would store NULL or ±Inf and the server "nan" or "-Infinity", after which every sum is
// nan or infinite: no amount, stock or ledger row is written with a value that is not a finite
// number.
void exigirFinito(double x, int posicion)
{
    if (!std::isfinite(x))
        throw ErrorBD(-2, QStringLiteral("El valor del parámetro %1 no es un número finito (%2): no se puede guardar ni buscar así.")
                              .arg(posicion + 1).arg(std::isnan(x) ? QStringLiteral("no es un número")
                                                     : x > 0 ? QStringLiteral("infinito") : QStringLiteral("menos infinito")));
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
const QString AvisoGuardadaAlVolver = QStringLiteral(
    "Volvió la conexión con el servidor de la base de datos: la acción que se estaba guardando cuando se perdió SÍ "
    "quedó guardada.");
const QString AvisoNoGuardadaAlVolver = QStringLiteral(
    "Volvió la conexión con el servidor de la base de datos: la acción que se estaba guardando cuando se perdió NO "
    "quedó guardada; repítala.");
const QString TextoTransaccionAnulada = QStringLiteral(
    "La transacción se anuló por un error anterior; no se guardó nada de ella");

// "20 segundos", "1 segundo", "0,5 segundos".
QString duracion(int ms)
{
    if (ms == 1000)
        return QStringLiteral("1 segundo");
    QString n = QString::number(ms / 1000.0, 'f', ms % 1000 == 0 ? 0 : ms % 100 == 0 ? 1 : 3);
    return n.replace(u'.', u',') + QStringLiteral(" segundos");
}

LimitesSesion limitesPorDefecto;
QString nombreAplicacion = QStringLiteral("Pelmar");
QMutex mutexLimites;

// Keepalives on both ends and a limit on unanswered data: a terminal or a server that vanished
// from the network is noticed in about half a minute, by the other side too. The server's JIT
// compiler stays off: the program's statements run in milliseconds, and the planner's cost
// guesses over a year of history made it compile for hundreds of them.
constexpr int EsperaKeepalive = 10, IntervaloKeepalive = 5, CuentaKeepalive = 3, EsperaAcuse = 30000;

QString opcionesConexion(const LimitesSesion& l)
{
    return QStringLiteral("connect_timeout=5;keepalives=1;keepalives_idle=%1;keepalives_interval=%2;keepalives_count=%3;"
                          "tcp_user_timeout=%4;options='-c lock_timeout=%5 -c idle_in_transaction_session_timeout=%6 "
                          "-c statement_timeout=%7 -c tcp_keepalives_idle=%1 -c tcp_keepalives_interval=%2 "
                          "-c tcp_keepalives_count=%3 -c tcp_user_timeout=%4 -c jit=off'")
        .arg(EsperaKeepalive).arg(IntervaloKeepalive).arg(CuentaKeepalive).arg(EsperaAcuse)
        .arg(l.esperaBloqueo).arg(l.transaccionInactiva).arg(l.sentencia);
}

} // namespace

namespace conn_admin {

// What the library's words on a connection that failed mean, in Spanish; empty when unknown.
QString causaApertura(const QString& e, const DireccionServidor& d)
{
    static const QRegularExpression sinBase(QStringLiteral("database \"[^\"]*\" does not exist"));
    static const QRegularExpression sinRol(QStringLiteral("role \"[^\"]*\" does not exist"));
    if (e.contains(QLatin1String("password authentication failed")) || e.contains(QLatin1String("no password supplied")))
        return QStringLiteral("el servidor no aceptó la clave del usuario «%1»").arg(d.usuario);
    if (e.contains(sinRol))
        return QStringLiteral("el servidor no tiene el usuario «%1»").arg(d.usuario);
    if (e.contains(sinBase))
        return QStringLiteral("el servidor no tiene la base de datos «%1»").arg(d.base);
    if (e.contains(QLatin1String("no pg_hba.conf entry")))
        return QStringLiteral("el servidor no deja entrar a este equipo (falta su línea en pg_hba.conf)");
    if (e.contains(QLatin1String("Connection refused")))
        return QStringLiteral("nada responde en %1, puerto %2: el servidor no está en marcha o no escucha en esa dirección")
            .arg(d.host).arg(d.puerto);
    if (e.contains(QLatin1String("could not translate host name")) || e.contains(QLatin1String("timeout expired"))
        || e.contains(QLatin1String("No route to host")))
        return QStringLiteral("no se llega al equipo %1").arg(d.host);
    return {};
}

} // namespace conn_admin

LimitesSesion clsConnAdmin::LimitesPorDefecto()
{
    QMutexLocker l(&mutexLimites);
    return limitesPorDefecto;
}

void clsConnAdmin::setLimitesPorDefecto(const LimitesSesion& l)
{
    QMutexLocker m(&mutexLimites);
    limitesPorDefecto = l;
}

QString clsConnAdmin::NombreAplicacion()
{
    QMutexLocker l(&mutexLimites);
    return nombreAplicacion;
}

void clsConnAdmin::setNombreAplicacion(const QString& nombre)
{
    QMutexLocker l(&mutexLimites);
    // The server keeps 63 bytes of plain ASCII: the rest would read as "?".
    QString n = nombre.simplified();
    for (QChar& c : n)
        if (c.unicode() > 126)
            c = u'?';
    nombreAplicacion = n.left(63);
}

QString clsConnAdmin::explicar(const FalloSentencia& f) const
{
    const QString& estado = f.estado;
    const QString accion = m_nivel > 0 ? QStringLiteral("No se guardó nada de la última acción; inténtela de nuevo.")
                                       : QStringLiteral("La operación no se completó; inténtela de nuevo.");
    if (estado == QLatin1String("23505"))
        return QStringLiteral("Ya existe un registro con el mismo valor en la clave");
    if (estado == QLatin1String("23502"))
        return QStringLiteral("Falta un dato obligatorio");
    if (estado == QLatin1String("23503"))
        return QStringLiteral("El registro está relacionado con otros");
    if (estado == QLatin1String("23514"))
        return QStringLiteral("Un dato no cumple las reglas de la tabla");
    if (estado == QLatin1String("55P03")) {
        const QString que = f.relacion.isEmpty() ? QStringLiteral("los datos que necesita")
                                                 : QStringLiteral("la tabla %1").arg(f.relacion.toUpper());
        const QString espera = m_limites.esperaBloqueo > 0 ? duracion(m_limites.esperaBloqueo) + QStringLiteral(" ") : QString();
        return QStringLiteral("La base de datos está ocupada por otra terminal: esta terminal esperó %1por %2 y desistió. %3")
            .arg(espera, que, accion);
    }
    if (estado == QLatin1String("57014"))
        return QStringLiteral("La base de datos tardó más de %1 en responder y la consulta se canceló. %2")
            .arg(duracion(m_limites.sentencia), accion);
    if (estado == QLatin1String("25P02"))
        return TextoTransaccionAnulada;
    if (estado == QLatin1String("53100") || estado == QLatin1String("53000"))
        return QStringLiteral("El disco del equipo donde está la base de datos está lleno. %1 Libere espacio en ese disco "
                              "(respaldos o archivos viejos) y avise al encargado del equipo si vuelve a pasar.")
            .arg(accion);
    return {};
}

// Failures whose Spanish says all a person can do: the engine's words and the statement go to
// the program's log, not to the box.
static bool SoloEnEspanol(const QString& estado)
{
    static const QStringList estados{QStringLiteral("55P03"), QStringLiteral("57014"), QStringLiteral("53100"), QStringLiteral("53000")};
    return estados.contains(estado);
}

namespace {
// Every statement's rows and texts are allocated and freed at once. The C library handed the
// freed top of a thread's heap back to the kernel each time, and each such return stops every
// thread of the program to flush its address tables: with terminals' connections on several
// threads that cost more than the statements themselves. Freed memory up to these sizes is kept
// for the next statement instead.
void conservarMemoriaLiberada()
{
#ifdef __GLIBC__
    static std::once_flag una;
    std::call_once(una, [] {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    });
#endif
}
} // namespace

clsConnAdmin::clsConnAdmin(const QString& ruta, bool crear)
    : m_nombre(QStringLiteral("pelmar-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_ruta(ruta),
      m_motor(DireccionServidor::Es(ruta) ? Motor::PostgreSQL : Motor::SQLite),
      m_limites(LimitesPorDefecto())
{
    conservarMemoriaLiberada();
    if (m_motor == Motor::PostgreSQL)
        abrirServidor();
    else
        abrirArchivo(crear);
}

void clsConnAdmin::abrirServidor()
{
    const auto d = DireccionServidor::Leer(m_ruta);
    // A bad address is named as written, never replaced by another server.
    if (!d.problema.isEmpty())
        throw ErrorConexion(-1, QStringLiteral("La dirección del servidor de la base de datos no es válida: %1").arg(d.problema));
    for (auto [desde, hacia] : {std::pair{d.esperaBloqueo, &m_limites.esperaBloqueo},
                                std::pair{d.transaccionInactiva, &m_limites.transaccionInactiva},
                                std::pair{d.sentencia, &m_limites.sentencia}})
        if (desde >= 0)
            *hacia = desde;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombre);
    m_db.setHostName(d.host);
    m_db.setPort(d.puerto);
    m_db.setDatabaseName(d.base);
    m_db.setUserName(d.usuario);
    m_db.setPassword(d.clave);
    m_db.setConnectOptions(opcionesConexion(m_limites) + (d.modoSsl.isEmpty() ? QString() : QStringLiteral(";sslmode=") + d.modoSsl));
    pg_conn* conn = nullptr;
    if (!m_db.open() || !(conn = manejador<pg_conn>(m_db, {"pg_conn*", "PGconn*"}))) {
        const QString e = m_db.lastError().text().simplified();
        const QString causa = conn_admin::causaApertura(e, d);
        soltarConexion();
        // A cause told in Spanish needs no library words in the box: they go to the log.
        if (!causa.isEmpty())
            qWarning("%s", qPrintable(e));
        throw ErrorConexion(-1, QStringLiteral("No se pudo abrir la base de datos del servidor %1:%2/%3: %4")
                                    .arg(d.host).arg(d.puerto).arg(d.base, causa.isEmpty() ? e : causa + QStringLiteral(
                                        ". Revise la primera línea del archivo acceso y que el servidor esté en marcha; si sigue "
                                        "igual, avise al encargado del servidor.")));
    }
    m_pg = std::make_unique<MotorPostgres>(conn);
    if (const auto f = configurarSesion()) {
        soltarConexion();
        throw ErrorConexion(-1, QStringLiteral("No se pudo preparar la sesión en el servidor %1:%2/%3: %4")
                                    .arg(d.host).arg(d.puerto).arg(d.base, f->texto));
    }
}

// What every new session of the server needs; the limits came with the connection itself.
std::optional<FalloSentencia> clsConnAdmin::configurarSesion()
{
    const auto d = DireccionServidor::Leer(m_ruta);
    ResultadoSentencia r;
    if (auto f = m_pg->Ejecutar(QStringLiteral("SET client_min_messages TO warning"), {}, false, r))
        return f;
    // pg_stat_activity tells the terminals apart.
    if (auto f = m_pg->Ejecutar(QStringLiteral("SELECT set_config('application_name', ?, false)"), {NombreAplicacion()}, false, r))
        return f;
    if (!d.esquema.isEmpty())
        return m_pg->Ejecutar(QStringLiteral("SET search_path TO \"%1\", public").arg(QString(d.esquema).remove('"')), {}, false, r);
    return std::nullopt;
}

void clsConnAdmin::abrirArchivo(bool crear)
{
    if (!crear && !QFileInfo::exists(m_ruta))
        throw ErrorBD(-1, QStringLiteral("No existe la base de datos %1").arg(m_ruta));
    // A new file is its owner's alone (it holds every PIN); the engine gives its -wal and -shm
    // the file's own permissions.
    if (!m_ruta.startsWith(u':') && !QFileInfo::exists(m_ruta)) {
        QFile nuevo(m_ruta);
        if (nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            nuevo.close();
        QFile::setPermissions(m_ruta, QFile::ReadOwner | QFile::WriteOwner);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
    m_db.setDatabaseName(m_ruta);
    sqlite3* db = nullptr;
    if (!m_db.open() || !(db = manejador<sqlite3>(m_db, {"sqlite3*"}))) {
        const QString e = m_db.lastError().text();
        soltarConexion();
        throw ErrorBD(-1, QStringLiteral("No se pudo abrir la base de datos %1: %2").arg(m_ruta, e));
    }
    m_sqlite = std::make_unique<MotorSqlite>(db);
    m_sqlite->setEsperaMaxima(m_limites.esperaBloqueo);
    // A file that is not a database opens fine and fails at the first read: find out now.
    try {
        Query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const ErrorBD& e) {
        soltarConexion();
        throw ErrorBD(-1, QStringLiteral("El archivo %1 no es una base de datos válida: %2").arg(m_ruta, e.Descripcion()));
    }
    // Readers never hold up a writer in the write-ahead log, and a commit writes the log alone:
    // a second process (the synchroniser, another window) slows a sale far less. Every commit
    // still reaches the disk before it returns.
    try {
        Query(QStringLiteral("PRAGMA journal_mode = WAL"));
        comando(QStringLiteral("PRAGMA synchronous = FULL"));
    } catch (const ErrorBD& e) {
        // a file the log cannot sit beside (read-only folder) keeps working as it is
        qWarning("%s", qPrintable(e.Descripcion()));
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
    m_avisos.clear();
    soltarConexion();
}

bool clsConnAdmin::Abierta() const
{
    // A server connection that dropped still counts as open: the next statement opens it again.
    return m_db.isValid() && (m_sqlite || m_pg);
}

int clsConnAdmin::MaximoParametros() const
{
    // The server's Bind message counts its values in 16 bits.
    if (m_motor == Motor::SQLite)
        return m_sqlite ? m_sqlite->MaximoParametros() : 999;
    return 65535;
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
    // The person reads it in Spanish; the library's own words follow, for whoever fixes it.
    const QString texto = detalle.isEmpty() ? aviso : QStringLiteral("%1\n\n(%2)").arg(aviso, detalle.simplified());
    PerdidaConexion::Contar(texto);
    throw ErrorConexion(-3, texto);
}

void clsConnAdmin::asegurarServidor()
{
    if (m_transaccionPerdida)
        throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
    // Inside a transaction a server found gone loses the transaction whether it is found now or
    // by the statement's own failure, which says so as well: the socket is not asked before each
    // statement of a loop. Outside one it is, so that nothing is sent to a closed connection.
    if (m_nivel > 0 || m_pg->Viva())
        return;
    // Gone while idle. Inside a transaction its changes are lost with it; outside one nothing
    // was sent yet, so opening again and carrying on loses nothing.
    if (m_nivel > 0)
        perderConexion(AvisoPerdidaEnTransaccion, {});
    if (!reconectar())
        perderConexion(AvisoPerdida, m_db.lastError().text().trimmed());
    if (m_pendiente)
        resolverPendiente();
}

// Opens the server connection again; false when the server cannot be reached.
bool clsConnAdmin::reconectar()
{
    m_pg->setConexion(nullptr);
    m_db.close();
    pg_conn* conn = nullptr;
    if (!m_db.open() || !(conn = manejador<pg_conn>(m_db, {"pg_conn*", "PGconn*"})))
        return false;
    m_pg->setConexion(conn);
    configurarSesion();
    return true;
}

// What became of a transaction whose COMMIT got no answer, asked on a new connection. While
// its old server process still holds it open (the COMMIT is on its way, or was never sent),
// that process is ended: the transaction then is either kept or undone for good.
clsConnAdmin::Desenlace clsConnAdmin::desenlace(const TransaccionServidor& t)
{
    if (t.id <= 0)
        return Desenlace::Desconocido;
    const auto inicio = std::chrono::steady_clock::now();
    const auto limite = inicio + std::chrono::seconds(10);
    bool terminada = false;
    for (;;) {
        ResultadoSentencia r;
        if (m_pg->Ejecutar(QStringLiteral("SELECT txid_status(?)"), {t.id}, true, r) || r.CuantasFilas() == 0)
            return Desenlace::Desconocido;
        const QString estado = r.Filas().first().value(0).toString();
        if (estado == QLatin1String("committed"))
            return Desenlace::Guardada;
        if (estado == QLatin1String("aborted"))
            return Desenlace::NoGuardada;
        if (estado != QLatin1String("in progress") || std::chrono::steady_clock::now() > limite)
            return Desenlace::Desconocido;
        // a COMMIT that has just reached it gets a moment to finish first
        if (!terminada && std::chrono::steady_clock::now() - inicio > std::chrono::milliseconds(300)) {
            ResultadoSentencia x;
            m_pg->Ejecutar(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                          "WHERE pid = ? AND CAST(CAST(backend_xid AS TEXT) AS BIGINT) = ?"),
                           {t.proceso, t.id % (Q_INT64_C(1) << 32)}, true, x);
            terminada = true;
        }
        QThread::msleep(10);
    }
}

// The outcome of a commit left unknown is told once the server answers again.
void clsConnAdmin::resolverPendiente()
{
    const TransaccionServidor t = *std::exchange(m_pendiente, std::nullopt);
    const Desenlace d = desenlace(t);
    if (d == Desenlace::Desconocido) {
        if (!m_pg->Viva())
            m_pendiente = t;   // gone again: asked at the next connection
        else
            m_alConocerDesenlace = nullptr;   // the server cannot say: its owner finds out its own way
        return;
    }
    if (auto aviso = std::exchange(m_alConocerDesenlace, nullptr)) {
        aviso(d == Desenlace::Guardada);
        return;
    }
    if (d == Desenlace::Guardada)
        MsgExito(AvisoGuardadaAlVolver);
    else
        MsgDesenlace(AvisoNoGuardadaAlVolver);
}

void clsConnAdmin::AlConocerDesenlace(std::function<void(bool guardada)> aviso)
{
    m_alConocerDesenlace = m_pendiente ? std::move(aviso) : nullptr;
}

bool clsConnAdmin::ConsultarDesenlace()
{
    if (!m_pendiente)
        return true;
    if (!m_pg || m_nivel > 0)
        return false;
    if (!m_pg->Viva() && !reconectar())
        return false;
    resolverPendiente();
    return !m_pendiente;
}

ResultadoSentencia clsConnAdmin::correr(const QString& sSql, const Parametros& p, bool leer,
                                        const std::function<bool(int)>& progreso)
{
    if (!Abierta())
        throw ErrorBD(-4, QStringLiteral("La conexión con la base de datos está cerrada"));
    if (m_transaccionFallida)
        throw ErrorBD(-7, m_primerError.isEmpty() ? TextoTransaccionAnulada + QStringLiteral(" [%1]").arg(sSql.simplified().left(300))
                                                  : anulada(),
                      QStringLiteral("25P02"));
    // A loop runs one text row after row: the text checked last is not read again. (The copy
    // kept holds its characters, so the same address and length are the same text.)
    if (sSql.constData() != m_textoRevisado.constData() || sSql.size() != m_textoRevisado.size()) {
        if (sSql.contains(QChar(u'\0')))
            throw ErrorBD(-2, QStringLiteral("La sentencia lleva un carácter nulo [%1]").arg(sSql.left(sSql.indexOf(QChar(u'\0')))));
        m_textoRevisado = sSql;
    }
    // Texts and numbers go as they are (shared, not copied); a text is only checked, and other
    // kinds are converted.
    using valores_sentencia::Como;
    QVariantList valores = p;
    for (int i = 0; i < p.size(); ++i) {
        const QVariant& v = p.at(i);
        switch (v.typeId()) {
        case QMetaType::QString:
            if (Como<QString>(v).contains(QChar(u'\0')))
                valorParametro(v, i);   // refuses it, in its words
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            break;
        case QMetaType::Double:
            // (a double made empty of its value holds 0)
            exigirFinito(Como<double>(v), i);
            break;
        default:
            valores[i] = valorParametro(v, i);
            if (valores.at(i).typeId() == QMetaType::Double)
                exigirFinito(Como<double>(valores.at(i)), i);
        }
    }
    ResultadoSentencia r;
    std::optional<FalloSentencia> f;
    ++m_sentencias;
    if (m_sqlite) {
        f = m_sqlite->Ejecutar(sSql, valores, leer, r, progreso);
    } else {
        asegurarServidor();
        f = m_pg->Ejecutar(sSql, valores, leer, r, progreso);
    }
    if (f)
        fallar(*f, sSql);
    if (progreso)
        progreso(r.CuantasFilas());
    return r;
}

void clsConnAdmin::fallar(const FalloSentencia& f, const QString& sSql)
{
    if (m_pg && f.conexionPerdida)
        perderConexion(m_nivel > 0 ? AvisoPerdidaEnTransaccion : AvisoPerdida, f.texto);
    // The engines differ here (PostgreSQL gives up the whole transaction, SQLite only the
    // statement); both end up as PostgreSQL does, so that no caller commits half a change.
    const QString espanol = explicar(f);
    // Spanish first; the engine's own words after it, for whoever looks into it.
    QString texto = espanol.isEmpty() ? f.texto : QStringLiteral("%1 (%2)").arg(espanol, f.texto);
    QString descripcion = QStringLiteral("%1 [%2]").arg(texto, sSql.simplified().left(300));
    if (!espanol.isEmpty() && SoloEnEspanol(f.estado)) {
        qWarning("%s", qPrintable(descripcion));
        descripcion = espanol;
    }
    if (m_nivel > 0) {
        // What follows in the spoilt transaction fails only because of this: it is what is told.
        if (!m_transaccionFallida)
            m_primerError = descripcion;
        m_transaccionFallida = true;
    }
    throw ErrorBD(f.numero, descripcion, f.estado);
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
    if (m_motor == Motor::SQLite) {
        d->campos = r.campos;   // spelled as the statement spells them
    } else {
        d->campos.reserve(r.campos.size());
        for (const QString& c : r.campos)
            d->campos << nombreOriginal(sSql, c);
    }
    d->PonerCrudas(std::move(r.crudas));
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
        if (r.CuantasFilas() == 0 || r.crudas->Columnas() == 0)
            return -1;
        QVariant v;
        r.crudas->Poner(r.CuantasFilas() - 1, 0, v);
        bool ok = false;
        const qlonglong id = v.toLongLong(&ok);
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
    // A level inside a transaction the server lost would run on a new connection, in a
    // transaction of its own: its work would be kept while the outer one's was undone. It fails
    // like every statement of the lost transaction, until the outermost level rolls back.
    if (m_transaccionPerdida)
        throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
    if (m_nivel > 0)
        return ++m_nivel;
    if (m_pg) {
        comenzarServidor();
    } else {
        // On SQLite take the write lock at once, so that two terminals never both read then write.
        correr(QStringLiteral("BEGIN IMMEDIATE"), {}, false);
    }
    m_nivel = 1;
    // Numbered across every connection: a new connection at a freed one's address never repeats one.
    static std::atomic<quint64> series{0};
    m_serieTransaccion = ++series;
    m_transaccionFallida = false;
    m_primerError.clear();
    return m_nivel;
}

void clsConnAdmin::comenzarServidor()
{
    if (!Abierta())
        throw ErrorBD(-4, QStringLiteral("La conexión con la base de datos está cerrada"));
    asegurarServidor();
    qlonglong id = 0;
    ++m_sentencias;
    if (const auto f = m_pg->Comenzar(id))
        fallar(*f, QStringLiteral("BEGIN"));
    m_transaccion = {id, m_pg->ProcesoServidor()};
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
            throw ErrorBD(-7, anulada(), QStringLiteral("25P02"));
        return;
    }
    if (m_transaccionPerdida) {
        terminado();
        throw ErrorConexion(-3, AvisoPerdidaEnTransaccion);
    }
    if (m_transaccionFallida) {
        const QString texto = anulada();
        terminarTransaccion("ROLLBACK");
        throw ErrorBD(-7, texto, QStringLiteral("25P02"));
    }
    if (m_pg) {
        confirmarServidor();
        return;
    }
    try {
        correr(QStringLiteral("COMMIT"), {}, false);
    } catch (const ErrorBD&) {
        terminarTransaccion("ROLLBACK");
        throw;
    }
    terminado();
}

void clsConnAdmin::confirmarServidor()
{
    if (!m_pg->Viva()) {
        // Gone before the commit was sent: the server has undone the whole transaction.
        terminado();
        perderConexion(AvisoPerdidaEnTransaccion, {});
    }
    const TransaccionServidor t = m_transaccion;
    ResultadoSentencia r;
    ++m_sentencias;
    const auto f = m_pg->Ejecutar(QStringLiteral("COMMIT"), {}, false, r);
    if (!f) {
        terminado();
        return;
    }
    if (!f->conexionPerdida) {
        terminarTransaccion("ROLLBACK");
        fallar(*f, QStringLiteral("COMMIT"));
    }
    // The answer to COMMIT was lost: the server may or may not have kept the changes. It is
    // asked on a new connection, and the caller hears the truth: a commit that was kept is a
    // commit like any other.
    m_nivel = 0;
    const Desenlace d = reconectar() ? desenlace(t) : Desenlace::Desconocido;
    if (d == Desenlace::Desconocido && !m_pg->Viva()) {
        m_pendiente = t;
        m_alConocerDesenlace = nullptr;   // its owner, if any, says so after this
    }
    terminado();
    if (d == Desenlace::Guardada)
        return;
    PerdidaConexion::Olvidar();   // the outcome of this commit is news, whatever was told before
    perderConexion(d == Desenlace::NoGuardada ? AvisoPerdidaEnTransaccion : AvisoPerdidaAlConfirmar, f->texto);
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
    ++m_sentencias;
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
    m_primerError.clear();
    // The boxes first, in the order they were asked for, as the person's own action; the
    // timers' work after them.
    for (const auto& aviso : std::exchange(m_avisos, {})) {
        try {
            aviso();
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }
    correrDiferidos();
}

bool clsConnAdmin::AvisarAlTerminar(std::function<void()> aviso)
{
    if (m_nivel == 0)
        return false;
    m_avisos << std::move(aviso);
    return true;
}

QString clsConnAdmin::anulada() const
{
    return m_primerError.isEmpty() ? TextoTransaccionAnulada : m_primerError;
}

void clsConnAdmin::FueraDeTransaccion(std::function<void()> trabajo)
{
    if (m_nivel > 0) {
        m_diferidos << std::move(trabajo);
    } else {
        // A refresh nobody asked for: a lost server waits for the person's next action.
        const PerdidaConexion::Fondo fondo;
        trabajo();
    }
}

void clsConnAdmin::correrDiferidos()
{
    // A timer's own failure is its own: it must not turn a finished commit into an error.
    const auto lista = std::exchange(m_diferidos, {});
    const PerdidaConexion::Fondo fondo;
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
    if (r.CuantasFilas() == 0)
        throw ErrorBD(-6, QStringLiteral("No se encontró el registro del contador %1.%2").arg(tabla, columna));
    QVariant v;
    r.crudas->Poner(0, 0, v);
    return v.toLongLong();
}

void clsConnAdmin::setMaxlocksperfile(int sizeeBuffeer)
{
    // The engines here lock rows or the whole file on their own; only the SQLite cache follows the value.
    if (m_motor == Motor::SQLite && sizeeBuffeer > 0)
        comando(QStringLiteral("PRAGMA cache_size = %1").arg(sizeeBuffeer));
}
