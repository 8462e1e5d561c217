#pragma once
#include "data/ErrorBD.h"
#include "data/Recordset.h"
#include "data/Sentencia.h"
#include <QSqlDatabase>
#include <QString>
#include <QMetaType>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

// Parameters of a statement, in "?" order: plain values (QString, int, double, bool, QDate...),
// each bound as it is given; a text holding "::" is a text like any other.
using Parametros = QVariantList;

// "?, ?, ?": the markers of a list of n values, each bound as it is given.
inline QString MarcasSql(qsizetype n)
{
    return QStringLiteral("?, ").repeated(int(n)).chopped(2);
}

// A value that carries a name, as the search box's query mode binds its pattern. The binding knows
// it by its type: the value is bound as text, whatever it looks like; the name only says what it is.
struct ValorNombrado {
    QString nombre;
    QString valor;
    operator QVariant() const { return QVariant::fromValue(*this); }
};
Q_DECLARE_METATYPE(ValorNombrado)

class MotorSqlite;
class MotorPostgres;

enum class Motor { SQLite, PostgreSQL };

// How long one terminal may keep the others waiting, and how long it waits for them, in
// milliseconds (0: no limit). On the server each session takes them as its own settings; SQLite
// only waits for the file's write lock.
struct LimitesSesion {
    int esperaBloqueo = 20000;        // a row or table another terminal holds (lock_timeout; SQLite's busy wait)
    int transaccionInactiva = 15000;  // a transaction left open with nothing running (idle_in_transaction_session_timeout)
    int sentencia = 120000;           // one statement (statement_timeout)
};

// The one connection of the run. A path names an SQLite file; a postgresql:// address names
// the server database that several terminals share.
class clsConnAdmin {
public:
    // Opens the database. Raises ErrorBD when it cannot. A missing SQLite file is created
    // only when crear is true.
    explicit clsConnAdmin(const QString& ruta, bool crear = true);
    ~clsConnAdmin();
    clsConnAdmin(const clsConnAdmin&) = delete;
    clsConnAdmin& operator=(const clsConnAdmin&) = delete;

    Recordset Query(const QString& sSql, const Parametros& p = {});
    Recordset QueryUpdate(const QString& sSqlOTabla, const Parametros& p = {});
    // Fills the caller's recordset, telling the caller every so many rows; the callback
    // returns false to stop.
    void QueryProgres(const QString& sSql, Recordset& rs, const Parametros& p = {},
                      const std::function<bool(int filas)>& progreso = {});
    int comando(const QString& sSql, const Parametros& p = {});
    // Runs an insert and returns the key it generated, -1 when none.
    qlonglong Insert(const QString& sSql, const Parametros& p = {});
    static QString ValidarSql(const QVariant& v);
    bool TableExists(const QString& tabla);
    void Cerrar();
    bool Abierta() const;

    // Inside an open transaction BeginTrans opens a nesting level of it and reports the level
    // (1 for the outermost). Committing a nested level keeps its work for the outer commit to
    // decide; rolling one back spoils the whole transaction, which then can only roll back (the
    // outer commit raises). Only the outermost commit or rollback reaches the database.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool EnTransaccion() const { return m_nivel > 0; }
    int NivelTransaccion() const { return m_nivel; }
    // Which transaction is open: each outermost BEGIN of any connection takes a new number.
    quint64 SerieTransaccion() const { return m_serieTransaccion; }
    // The open transaction can only roll back: a statement failed in it, or the server went away
    // with it. A handler then runs nothing more in it and lets the first error rise.
    bool TransaccionAnulada() const { return m_nivel > 0 && (m_transaccionFallida || m_transaccionPerdida); }
    // A COMMIT got no answer and the server could not be asked yet whether it was kept.
    bool DesenlacePendiente() const { return m_pendiente.has_value(); }
    // Statements sent to the engine on this connection so far, BEGIN and COMMIT included: what a
    // piece of work costs in round trips is the difference before and after it.
    qulonglong Sentencias() const { return m_sentencias; }
    // Who left that commit in doubt tells its outcome itself (true: kept), once the server says
    // it; the general notice is then not shown. It runs inside whatever statement found the
    // server back, outside any transaction.
    void AlConocerDesenlace(std::function<void(bool guardada)> aviso);
    // Asks the server now (outside a transaction) what became of a commit left in doubt, and
    // tells it. False while the server is still away.
    bool ConsultarDesenlace();
    // Work of a timer handler: runs now, or after the open transaction ends, so that it never
    // joins (and rolls back with) a transaction it knows nothing of.
    void FueraDeTransaccion(std::function<void()> trabajo);
    // A box for the person waits for the open transaction to end (committed or rolled back):
    // while it waited, the server would end the transaction or another terminal would wait for
    // it. False when no transaction is open (the box is shown now).
    bool AvisarAlTerminar(std::function<void()> aviso);

    // Adds 1 to a counter column of one row and returns the new value, atomically across
    // terminals: a single UPDATE ... RETURNING on both engines.
    qlonglong Incrementar(const QString& tabla, const QString& columna, const QString& condicion,
                          const Parametros& p = {}, qlonglong paso = 1);

    void setMaxlocksperfile(int sizeeBuffeer);

    // The limits this connection works with: the program's, or those its address sets.
    LimitesSesion Limites() const { return m_limites; }
    static LimitesSesion LimitesPorDefecto();
    static void setLimitesPorDefecto(const LimitesSesion& l);
    // How every later session names itself to the server (application_name): the terminal's
    // label and mode.
    static QString NombreAplicacion();
    static void setNombreAplicacion(const QString& nombre);

    Motor motor() const { return m_motor; }
    // The most values one statement may bind: the SQLite library's limit, the server protocol's.
    int MaximoParametros() const;
    QString ruta() const { return m_ruta; }
    QSqlDatabase& db() { return m_db; }
    // Primary key of a table ("" when none), cached.
    QString ClavePrimaria(const QString& tabla);

private:
    QSqlDatabase m_db;
    QString m_nombre;
    QString m_ruta;
    Motor m_motor;
    std::unique_ptr<MotorSqlite> m_sqlite;
    std::unique_ptr<MotorPostgres> m_pg;
    LimitesSesion m_limites;
    quint64 m_serieTransaccion = 0;
    int m_nivel = 0;                     // nesting level of the open transaction; 0 when none
    qulonglong m_sentencias = 0;
    bool m_transaccionFallida = false;   // a statement or a nested level failed: only a rollback ends it
    bool m_transaccionPerdida = false;   // the server went away with it
    QString m_primerError;               // what spoilt the open transaction, told again by what follows it
    // A server transaction's own number (taken when it begins) and the server process that ran
    // it: when the answer to its COMMIT is lost, the server says after reconnecting whether it
    // was kept.
    struct TransaccionServidor {
        qlonglong id = 0;
        int proceso = 0;
    };
    enum class Desenlace { Guardada, NoGuardada, Desconocido };
    TransaccionServidor m_transaccion;
    std::optional<TransaccionServidor> m_pendiente;   // its outcome still to be told
    std::function<void(bool)> m_alConocerDesenlace;   // who tells it, when not the general notice
    QList<std::function<void()>> m_diferidos;
    QList<std::function<void()>> m_avisos;   // boxes asked for inside the open transaction
    QHash<QString, QString> m_claves;
    QString m_textoRevisado;   // the statement text last found without a NUL
    QHash<QString, QStringList> m_nombresSql;
    QString anulada() const;
    void abrirServidor();
    void abrirArchivo(bool crear);
    void soltarConexion();
    void asegurarServidor();
    bool reconectar();
    std::optional<FalloSentencia> configurarSesion();
    void comenzarServidor();
    void confirmarServidor();
    Desenlace desenlace(const TransaccionServidor& t);
    void resolverPendiente();
    QString explicar(const FalloSentencia& f) const;
    ResultadoSentencia correr(const QString& sSql, const Parametros& p, bool leer,
                              const std::function<bool(int)>& progreso = {});
    Recordset leer(const QString& sSql, const Parametros& p, const std::function<bool(int)>& progreso);
    [[noreturn]] void fallar(const FalloSentencia& f, const QString& sSql);
    [[noreturn]] void perderConexion(const QString& aviso, const QString& detalle);
    void terminarTransaccion(const char* sentencia);
    void terminado();
    void correrDiferidos();
    QString nombreOriginal(const QString& sSql, const QString& nombre);
};

// The global administrator of the run (null until start-up opens the database). One per
// thread: a Qt connection never crosses threads, so a worker opens its own and points this at it.
extern thread_local clsConnAdmin* ConnAdmin;

// Parts of a postgresql:// address. Besides "schema" and "sslmode", the address may set the session limits
// with the server's own names (lock_timeout, idle_in_transaction_session_timeout,
// statement_timeout), in milliseconds or with "ms", "s" or "min".
struct DireccionServidor {
    QString usuario, clave, host, base, esquema;
    QString modoSsl;    // sslmode, as libpq takes it; empty: libpq's own default
    int puerto = 5432;
    int esperaBloqueo = -1, transaccionInactiva = -1, sentencia = -1;   // -1: not in the address
    QString problema;   // what is wrong with the address, in Spanish; empty when it is good
    static bool Es(const QString& ruta) { return ruta.trimmed().startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive); }
    static DireccionServidor Leer(const QString& ruta);
    // The address as written, its password hidden, to name it in a message.
    static QString Visible(const QString& ruta);
};
