// What a settlement costs through the connection administrator, beside each engine's own library
// doing the same statements: a transaction that takes the invoice number (UPDATE ... RETURNING on
// the counter row), stores the invoice and commits. Through the layer the server transaction
// also carries its own number, so that a commit whose answer is lost can be asked about. And a
// type-ahead search over 20,000 products by name and barcode joined, as the search helper writes
// it, through the layer and bare. SQLite always; PostgreSQL when PELMAR_PG_TEST names a server.
#include "FechaBench.h"
#include "MotoresBench.h"
#include "data/Busqueda.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Productos = 20000;
const char* const Tablas[] = {
    "CREATE TABLE Consecutivos (Documento TEXT PRIMARY KEY, Ultimo BIGINT)",
    "CREATE TABLE Facturas (Numero BIGINT PRIMARY KEY, Terminal TEXT, Valor DOUBLE PRECISION)",
    "INSERT INTO Consecutivos VALUES ('FACTURA', 0)",
};
const char* const Tomar = "UPDATE Consecutivos SET Ultimo = COALESCE(Ultimo, 0) + 1 WHERE Documento = ? RETURNING Ultimo";
const char* const TomarPg = "UPDATE Consecutivos SET Ultimo = COALESCE(Ultimo, 0) + 1 WHERE Documento = $1 RETURNING Ultimo";
const char* const Guardar = "INSERT INTO Facturas (Numero, Terminal, Valor) VALUES (?, ?, ?)";
const char* const GuardarPg = "INSERT INTO Facturas (Numero, Terminal, Valor) VALUES ($1, $2, $3)";

QString busqueda()
{
    return QStringLiteral("SELECT Codigo, Nombre FROM Productos WHERE ")
           + Busqueda::Condicion({QStringLiteral("Nombre"), QStringLiteral("Barras")}) + QStringLiteral(" ORDER BY Nombre LIMIT 20");
}
const QString Buscado = Busqueda::Palabras(QStringLiteral("pan 7"));

// Each iteration is one transaction through EnTransaccion. The number read back from the counter
// row becomes the invoice key. The layer and bare runs share one database and one counter, so
// their keys keep climbing without colliding.
void liquidarCapa(benchmark::State& st, clsConnAdmin& c)
{
    for (auto _ : st) {
        EnTransaccion(c, [&] {
            const qlonglong n = c.Query(QString::fromLatin1(Tomar), {QStringLiteral("FACTURA")}).Field(0).toLongLong();
            c.comando(QString::fromLatin1(Guardar), {n, QStringLiteral("T1"), 28000.0});
        });
    }
}

// The SQL text is built once, before the timed loop, so only the query and its row check are
// measured.
void buscarCapa(benchmark::State& st, clsConnAdmin& c)
{
    const QString sql = busqueda();
    for (auto _ : st) {
        Recordset rs = c.Query(sql, {Buscado});
        if (rs.RecordCount() != 20)
            st.SkipWithError("la búsqueda no dio 20 filas");
    }
}

// ---- SQLite ------------------------------------------------------------------------------

struct BaseSqlite {
    // The member order matters: dir must be built before ruta, which takes its path, and is
    // destroyed last, which removes the file.
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("bench.db"));
    sqlite3* db = nullptr;
    std::unique_ptr<clsConnAdmin> capa;

    BaseSqlite()
    {
        capa = std::make_unique<clsConnAdmin>(ruta);   // the file in the layer's journal mode
        for (const char* t : Tablas)
            capa->comando(QString::fromLatin1(t));
        capa->comando(QStringLiteral("CREATE TABLE Productos (Codigo TEXT PRIMARY KEY, Nombre TEXT COLLATE NOCASE, Barras TEXT COLLATE NOCASE)"));
        // The recursive generator writes 20,000 rows. For example, i = 1 gives 'P1', 'PANELA 1',
        // '771' and i = 3 gives 'P3', 'Pan 3', '773'. The same rows are generated on PostgreSQL.
        capa->comando(QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) "
                                     "INSERT INTO Productos SELECT 'P' || i, CASE i % 3 WHEN 0 THEN 'Pan ' WHEN 1 THEN 'PANELA ' "
                                     "ELSE 'Queso ' END || i, '77' || i FROM g").arg(Productos));
        // A second connection is opened on the file only after the layer has created and filled
        // it. Its FULL synchronous setting makes each bare commit wait on the disk, like the row
        // label "disco sincronizado".
        sqlite3_open(ruta.toUtf8().constData(), &db);
        sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    ~BaseSqlite()
    {
        // The layer's connection is closed before the bare handle. The temporary directory is
        // removed after this body, when the members are destroyed.
        capa.reset();
        sqlite3_close(db);
    }
};

// The function-local static builds the database on the first call, which happens before any timed
// loop starts. Repeated runs of a benchmark function then reuse it.
BaseSqlite& sqlite()
{
    static BaseSqlite b;
    return b;
}

void LiquidarSqliteCapa(benchmark::State& st) { liquidarCapa(st, *sqlite().capa); }

// Both statements are prepared once, outside the loop, so each iteration measures only binding,
// stepping and the transaction.
void LiquidarSqlitePuro(benchmark::State& st)
{
    sqlite3* db = sqlite().db;
    sqlite3_stmt *tomar = nullptr, *guardar = nullptr;
    sqlite3_prepare_v2(db, Tomar, -1, &tomar, nullptr);
    sqlite3_prepare_v2(db, Guardar, -1, &guardar, nullptr);
    for (auto _ : st) {
        // BEGIN IMMEDIATE takes the write lock at the start rather than at the first write.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(tomar, 1, "FACTURA", -1, SQLITE_STATIC);
        sqlite3_step(tomar);
        // The number is read before the reset, because column values are only valid until the
        // statement is reset. The reset is also what lets the statement be bound again on the next
        // iteration.
        const sqlite3_int64 n = sqlite3_column_int64(tomar, 0);
        sqlite3_reset(tomar);
        sqlite3_bind_int64(guardar, 1, n);
        sqlite3_bind_text(guardar, 2, "T1", -1, SQLITE_STATIC);
        sqlite3_bind_double(guardar, 3, 28000.0);
        sqlite3_step(guardar);
        sqlite3_reset(guardar);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(tomar);
    sqlite3_finalize(guardar);
}

void BuscarSqliteCapa(benchmark::State& st) { buscarCapa(st, *sqlite().capa); }

// The bare engine with its own LIKE (A to Z only, no escape by default) on the same rows: what
// the layer's Unicode-aware comparison costs on top.
void BuscarSqlitePuro(benchmark::State& st)
{
    sqlite3* db = sqlite().db;
    // The byte arrays live outside the loop, which keeps the pointers bound with SQLITE_STATIC
    // valid for every step.
    const QByteArray sql = busqueda().toUtf8(), patron = Buscado.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    for (auto _ : st) {
        sqlite3_bind_text(s, 1, patron.constData(), int(patron.size()), SQLITE_STATIC);
        int filas = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The name text is copied on each row so that the read is actually done, as the layer
            // does when it fills its rows.
            benchmark::DoNotOptimize(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
            ++filas;
        }
        sqlite3_reset(s);
        if (filas != 20)
            st.SkipWithError("la búsqueda no dio 20 filas");
    }
    sqlite3_finalize(s);
}

// ---- PostgreSQL --------------------------------------------------------------------------

struct BasePg {
    QString direccion;
    // The schema name carries the process id, so two runs against the same server use different
    // schemas.
    QString esquema = QStringLiteral("bench_liq_%1").arg(QCoreApplication::applicationPid());
    PGconn* pg = nullptr;
    std::unique_ptr<clsConnAdmin> capa;

    explicit BasePg(const QString& d) : direccion(d)
    {
        // The query part of the address is dropped before it goes to libpq. The layer gets the
        // full address later through ConEsquema.
        QUrl u(direccion);
        u.setQuery(QString());
        pg = PQconnectdb(u.toString().toUtf8().constData());
        // On a failed connection the process exits before any PostgreSQL benchmark is registered.
        if (PQstatus(pg) != CONNECTION_OK) {
            std::fprintf(stderr, "No se pudo abrir %s: %s\n", qPrintable(direccion), PQerrorMessage(pg));
            std::exit(1);
        }
        // Raising the threshold hides the notices that IF EXISTS and CASCADE would otherwise
        // print.
        ejecutar("SET client_min_messages TO warning");
        // The extension supplies the CITEXT type, which gives the Productos columns
        // case-insensitive comparison, like NOCASE on SQLite.
        ejecutar("CREATE EXTENSION IF NOT EXISTS citext");
        ejecutar(("DROP SCHEMA IF EXISTS " + esquema + " CASCADE").toStdString());
        ejecutar(("CREATE SCHEMA " + esquema).toStdString());
        // Unqualified table names resolve into the new schema. Keeping public in the path is what
        // finds the citext type.
        ejecutar(("SET search_path TO " + esquema + ", public").toStdString());
        for (const char* t : Tablas)
            ejecutar(t);
        ejecutar("CREATE TABLE Productos (Codigo CITEXT PRIMARY KEY, Nombre CITEXT, Barras CITEXT)");
        ejecutar("INSERT INTO Productos SELECT 'P' || i, CASE i % 3 WHEN 0 THEN 'Pan ' WHEN 1 THEN 'PANELA ' ELSE 'Queso ' END || i, "
                 "'77' || i FROM generate_series(1, " + std::to_string(Productos) + ") i");
        // ANALYZE gives the planner statistics on the freshly inserted rows before any search is
        // timed.
        ejecutar("ANALYZE Productos");
        capa = std::make_unique<clsConnAdmin>(motores_bench::ConEsquema(direccion, esquema));
    }
    ~BasePg()
    {
        capa.reset();
        ejecutar(("DROP SCHEMA " + esquema + " CASCADE").toStdString());
        PQfinish(pg);
    }
    // Every result is freed at once without being inspected.
    void ejecutar(const std::string& sql) { PQclear(PQexec(pg, sql.c_str())); }
};

// This stays null unless PELMAR_PG_TEST is set. The PostgreSQL benchmarks are registered only
// after it is created.
std::unique_ptr<BasePg> servidor;

void LiquidarPgCapa(benchmark::State& st) { liquidarCapa(st, *servidor->capa); }

void LiquidarPgPuro(benchmark::State& st)
{
    PGconn* pg = servidor->pg;
    for (auto _ : st) {
        PQclear(PQexec(pg, "BEGIN"));
        const char* documento[] = {"FACTURA"};
        // Parameters go as text with no declared types, so the server infers them from the
        // statement.
        PGresult* r = PQexecParams(pg, TomarPg, 1, nullptr, documento, nullptr, nullptr, 0);
        // The value is copied before PQclear, which frees the memory PQgetvalue points into.
        const std::string n = PQgetvalue(r, 0, 0);
        PQclear(r);
        const char* valores[] = {n.c_str(), "T1", "28000"};
        PQclear(PQexecParams(pg, GuardarPg, 3, nullptr, valores, nullptr, nullptr, 0));
        PQclear(PQexec(pg, "COMMIT"));
    }
}

void BuscarPgCapa(benchmark::State& st) { buscarCapa(st, *servidor->capa); }

void BuscarPgPuro(benchmark::State& st)
{
    // Each '?' in the search text becomes $1, and exactly one value is bound.
    const QByteArray sql = busqueda().replace(QLatin1Char('?'), QLatin1String("$1")).toUtf8(), patron = Buscado.toUtf8();
    for (auto _ : st) {
        const char* valores[] = {patron.constData()};
        PGresult* r = PQexecParams(servidor->pg, sql.constData(), 1, nullptr, valores, nullptr, nullptr, 0);
        const int filas = PQntuples(r);
        for (int i = 0; i < filas; ++i)
            benchmark::DoNotOptimize(std::string(PQgetvalue(r, i, 1)));
        PQclear(r);
        if (filas != 20)
            st.SkipWithError("la búsqueda no dio 20 filas");
    }
}

// ---- the figures, side by side ----------------------------------------------------------

using motores_bench::Recolector;

// The lookup gives 0 for a benchmark that did not run, so its row is skipped. That is the case for
// the PostgreSQL rows without a server. Seconds are scaled to µs and divided: for example, 150 µs
// through the layer and 100 µs bare print 1.50.
void imprimir(const Recolector& r)
{
    auto t = [&](const std::string& n) {
        const auto it = r.segundos.find(n);
        return it == r.segundos.end() ? 0.0 : it->second;
    };
    std::printf("\n%-44s %12s %12s %8s\n", "", "capa", "motor solo", "razón");
    const struct { const char* nombre; const char* capa; const char* puro; } filas[] = {
        {"SQLite: una liquidación (disco sincronizado)", "LiquidarSqliteCapa", "LiquidarSqlitePuro"},
        {"SQLite: búsqueda en 20.000 productos", "BuscarSqliteCapa", "BuscarSqlitePuro"},
        {"PostgreSQL: una liquidación", "LiquidarPgCapa", "LiquidarPgPuro"},
        {"PostgreSQL: búsqueda en 20.000 productos", "BuscarPgCapa", "BuscarPgPuro"},
    };
    for (const auto& f : filas) {
        const double a = t(f.capa), b = t(f.puro);
        if (a > 0 && b > 0)
            std::printf("%-44s %9.1f µs %9.1f µs %8.2f\n", f.nombre, a * 1e6, b * 1e6, a / b);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    // Initialize takes the library's own flags out of argv before the benchmarks are registered.
    benchmark::Initialize(&argc, argv);
    using benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("LiquidarSqliteCapa", LiquidarSqliteCapa)->Unit(kMicrosecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("LiquidarSqlitePuro", LiquidarSqlitePuro)->Unit(kMicrosecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("BuscarSqliteCapa", BuscarSqliteCapa)->Unit(kMicrosecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("BuscarSqlitePuro", BuscarSqlitePuro)->Unit(kMicrosecond)->MinTime(1.0);
    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        // The server setup runs before the PostgreSQL benchmarks are registered, so a failed
        // connection exits without running anything.
        servidor = std::make_unique<BasePg>(direccion);
        benchmark::RegisterBenchmark("LiquidarPgCapa", LiquidarPgCapa)->Unit(kMicrosecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("LiquidarPgPuro", LiquidarPgPuro)->Unit(kMicrosecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("BuscarPgCapa", BuscarPgCapa)->Unit(kMicrosecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("BuscarPgPuro", BuscarPgPuro)->Unit(kMicrosecond)->MinTime(1.0);
    }
    Recolector r;
    // Recolector gathers each benchmark's time by name for the table printed next.
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    // The PostgreSQL schema is dropped and the SQLite layer closed here, while the application
    // object still exists, rather than leaving either to static destruction.
    servidor.reset();
    sqlite().capa.reset();
    benchmark::Shutdown();
    return 0;
}
