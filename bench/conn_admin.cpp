// What the connection administrator costs over each engine's own library, on the same work in
// the same run: a Query of 100,000 rows of 10 columns read to the end (value by value, and whole
// as a grid asks for them), 10,000 parameterised inserts through comando in one transaction, and
// one round trip. SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench
// starts one).
//
// The bare side does the same work the layer does: it keeps every row in memory (the layer's
// result is fully fetched), each value by its type, texts as strings. The layer keeps a statement
// it runs again prepared (on both engines), so the bare side prepares each statement once too; and
// the insert's text is made once, as a caller's literal is. Its SQLite connection is
// opened as the layer's driver opens its own (no mutex: one thread uses it), and both sides run
// under one allocator setting that keeps freed memory in the process (see main).
//
// The table's figures come from pairs: the layer and the bare side run one right after the other,
// in turn which goes first, each after an untimed run of both, and each figure is the median of
// the pairs'. Two benchmarks of a second each, one after the other, met different loads of a
// shared machine and swung the ratio between runs (1,03 to 1,25 on the same code).
#include "FechaBench.h"
#include "MotoresBench.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <cstdio>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int FilasLeidas = 100000;
constexpr int FilasInsertadas = 10000;
constexpr int Columnas = 10;

using Valor = std::variant<std::monostate, long long, double, std::string>;
using Fila = std::vector<Valor>;

const char* const Tabla = "(Id INTEGER PRIMARY KEY, T1 TEXT, T2 TEXT, T3 TEXT, E1 INTEGER, E2 INTEGER, E3 INTEGER, "
                          "D1 DOUBLE PRECISION, D2 DOUBLE PRECISION, D3 DOUBLE PRECISION)";
const char* const Insertar = "INSERT INTO Altas (Id, T1, T2, T3, E1, E2, E3, D1, D2, D3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const char* const InsertarPg = "INSERT INTO Altas (Id, T1, T2, T3, E1, E2, E3, D1, D2, D3) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)";
const char* const Leer = "SELECT Id, T1, T2, T3, E1, E2, E3, D1, D2, D3 FROM Filas";

Parametros valoresFila(int i)
{
    return {i, QStringLiteral("Producto %1").arg(i), QStringLiteral("Categoría %1").arg(i % 40), QStringLiteral("Nota"),
            i % 7, i * 3, -i, i * 0.5, i / 3.0, 1.25};
}

// ---- SQLite ------------------------------------------------------------------------------

struct BaseSqlite {
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("bench.db"));
    sqlite3* db = nullptr;
    std::unique_ptr<clsConnAdmin> capa;

    BaseSqlite()
    {
        sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(db, (std::string("CREATE TABLE Filas ") + Tabla).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, (std::string("CREATE TABLE Altas ") + Tabla).c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < 100000) "
                         "INSERT INTO Filas SELECT i, 'Producto ' || i, 'Categoría ' || (i % 40), 'Nota', i % 7, i * 3, -i, "
                         "i * 0.5, i / 3.0, 1.25 FROM g",
                     nullptr, nullptr, nullptr);
        capa = std::make_unique<clsConnAdmin>(ruta);
    }
    ~BaseSqlite()
    {
        capa.reset();
        sqlite3_close(db);
    }
    void vaciarAltas() { sqlite3_exec(db, "DELETE FROM Altas", nullptr, nullptr, nullptr); }
};

BaseSqlite& sqlite()
{
    static BaseSqlite b;
    return b;
}

// Each body below is one run of its work, false when a row is missing; the benchmarks and the
// pairs run the same bodies.
bool leerCapa(clsConnAdmin& c)
{
    Recordset rs = c.Query(QString::fromLatin1(Leer));
    qlonglong suma = 0;
    while (!rs.Eof()) {
        for (int i = 0; i < Columnas; ++i)
            benchmark::DoNotOptimize(rs.Field(i));
        suma += rs.Field(0).toLongLong();
        rs.MoveNext();
    }
    benchmark::DoNotOptimize(suma);
    return rs.RecordCount() == FilasLeidas;
}

// The same rows asked for whole, as a grid or an export asks (every value made at once).
bool leerFilasCapa(clsConnAdmin& c)
{
    Recordset rs = c.Query(QString::fromLatin1(Leer));
    const QVector<QVariantList>& filas = rs.Filas();
    qlonglong suma = 0;
    for (const QVariantList& f : filas)
        suma += f.at(0).toLongLong();
    benchmark::DoNotOptimize(suma);
    return filas.size() == FilasLeidas;
}

bool insertarCapa(clsConnAdmin& c)
{
    static const QString sql = QString::fromLatin1(Insertar);
    c.BeginTrans();
    for (int i = 0; i < FilasInsertadas; ++i)
        c.comando(sql, valoresFila(i));
    c.CommitTrans();
    return true;
}

// A body run in a benchmark's timed loop, with what it needs before each run left out of the time.
void enBucle(benchmark::State& st, const std::function<bool()>& cuerpo, const std::function<void()>& antes = {})
{
    for (auto _ : st) {
        if (antes) {
            st.PauseTiming();
            antes();
            st.ResumeTiming();
        }
        if (!cuerpo())
            st.SkipWithError("faltan filas");
    }
}

bool leerSqlitePuro()
{
    sqlite3* db = sqlite().db;
    std::vector<Fila> filas;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, Leer, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        Fila f;
        f.reserve(Columnas);
        for (int i = 0; i < Columnas; ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER: f.emplace_back(static_cast<long long>(sqlite3_column_int64(s, i))); break;
            case SQLITE_FLOAT: f.emplace_back(sqlite3_column_double(s, i)); break;
            case SQLITE_TEXT:
                f.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), size_t(sqlite3_column_bytes(s, i))));
                break;
            default: f.emplace_back(std::monostate{});
            }
        }
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(filas);
    return filas.size() == size_t(FilasLeidas);
}

bool insertarSqlitePuro()
{
    sqlite3* db = sqlite().db;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, Insertar, -1, &s, nullptr);
    for (int i = 0; i < FilasInsertadas; ++i) {
        // the same values, made the same way, as the layer's caller makes them
        const Parametros p = valoresFila(i);
        sqlite3_bind_int64(s, 1, p[0].toLongLong());
        for (int k = 1; k <= 3; ++k) {
            const QByteArray t = p[k].toString().toUtf8();
            sqlite3_bind_text(s, k + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        for (int k = 4; k <= 6; ++k)
            sqlite3_bind_int64(s, k + 1, p[k].toLongLong());
        for (int k = 7; k <= 9; ++k)
            sqlite3_bind_double(s, k + 1, p[k].toDouble());
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return true;
}

void vaciarSqlite() { sqlite().vaciarAltas(); }

void LeerSqliteCapa(benchmark::State& st) { enBucle(st, [] { return leerCapa(*sqlite().capa); }); }
void LeerSqliteFilas(benchmark::State& st) { enBucle(st, [] { return leerFilasCapa(*sqlite().capa); }); }
void LeerSqlitePuro(benchmark::State& st) { enBucle(st, leerSqlitePuro); }
void InsertarSqliteCapa(benchmark::State& st) { enBucle(st, [] { return insertarCapa(*sqlite().capa); }, vaciarSqlite); }
void InsertarSqlitePuro(benchmark::State& st) { enBucle(st, insertarSqlitePuro, vaciarSqlite); }

void IdaVueltaSqliteCapa(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(sqlite().capa->Query(QStringLiteral("SELECT 1")));
}

// ---- PostgreSQL --------------------------------------------------------------------------

struct BasePg {
    QString direccion;
    QString esquema = QStringLiteral("bench_%1").arg(QCoreApplication::applicationPid());
    PGconn* pg = nullptr;
    std::unique_ptr<clsConnAdmin> capa;

    explicit BasePg(const QString& d) : direccion(d)
    {
        QUrl u(direccion);
        u.setQuery(QString());
        pg = PQconnectdb(u.toString().toUtf8().constData());
        if (PQstatus(pg) != CONNECTION_OK) {
            std::fprintf(stderr, "No se pudo abrir %s: %s\n", qPrintable(direccion), PQerrorMessage(pg));
            std::exit(1);
        }
        ejecutar("SET client_min_messages TO warning");
        ejecutar(("DROP SCHEMA IF EXISTS " + esquema + " CASCADE").toStdString());
        ejecutar(("CREATE SCHEMA " + esquema).toStdString());
        ejecutar(("SET search_path TO " + esquema).toStdString());
        ejecutar(std::string("CREATE TABLE Filas ") + Tabla);
        ejecutar(std::string("CREATE TABLE Altas ") + Tabla);
        ejecutar("INSERT INTO Filas SELECT i, 'Producto ' || i, 'Categoría ' || (i % 40), 'Nota', i % 7, i * 3, -i, "
                 "i * 0.5, i / 3.0, 1.25 FROM generate_series(1, 100000) i");
        ejecutar("ANALYZE Filas");
        capa = std::make_unique<clsConnAdmin>(motores_bench::ConEsquema(direccion, esquema));
    }
    ~BasePg()
    {
        capa.reset();
        ejecutar(("DROP SCHEMA " + esquema + " CASCADE").toStdString());
        PQfinish(pg);
    }
    void ejecutar(const std::string& sql) { PQclear(PQexec(pg, sql.c_str())); }
};

std::unique_ptr<BasePg> servidor;

bool leerPgPuro()
{
    std::vector<Fila> filas;
    PGresult* r = PQexecPrepared(servidor->pg, "leer", 0, nullptr, nullptr, nullptr, 0);
    const int n = PQntuples(r);
    filas.reserve(size_t(n));
    std::vector<Oid> tipos(Columnas);
    for (int i = 0; i < Columnas; ++i)
        tipos[size_t(i)] = PQftype(r, i);
    for (int k = 0; k < n; ++k) {
        Fila f;
        f.reserve(Columnas);
        for (int i = 0; i < Columnas; ++i) {
            const char* v = PQgetvalue(r, k, i);
            const int largo = PQgetlength(r, k, i);
            if (PQgetisnull(r, k, i)) {
                f.emplace_back(std::monostate{});
            } else if (tipos[size_t(i)] == 23 || tipos[size_t(i)] == 20) {
                long long x = 0;
                std::from_chars(v, v + largo, x);
                f.emplace_back(x);
            } else if (tipos[size_t(i)] == 701) {
                double x = 0;
                std::from_chars(v, v + largo, x);
                f.emplace_back(x);
            } else {
                f.emplace_back(std::string(v, size_t(largo)));
            }
        }
        filas.push_back(std::move(f));
    }
    PQclear(r);
    benchmark::DoNotOptimize(filas);
    return filas.size() == size_t(FilasLeidas);
}

bool insertarPgPuro()
{
    servidor->ejecutar("BEGIN");
    for (int i = 0; i < FilasInsertadas; ++i) {
        const Parametros p = valoresFila(i);
        QByteArray textos[Columnas];
        const char* valores[Columnas];
        for (int k = 0; k < Columnas; ++k) {
            textos[k] = p[k].toString().toUtf8();
            valores[k] = textos[k].constData();
        }
        PQclear(PQexecPrepared(servidor->pg, "insertar", Columnas, valores, nullptr, nullptr, 0));
    }
    servidor->ejecutar("COMMIT");
    return true;
}

void vaciarPg() { servidor->ejecutar("TRUNCATE Altas"); }

// The bare side's statements, prepared once as the layer keeps its own.
void prepararPg()
{
    servidor->ejecutar("DEALLOCATE ALL");
    PQclear(PQprepare(servidor->pg, "leer", Leer, 0, nullptr));
    PQclear(PQprepare(servidor->pg, "insertar", InsertarPg, Columnas, nullptr));
    PQclear(PQprepare(servidor->pg, "uno", "SELECT 1", 0, nullptr));
}

void LeerPgCapa(benchmark::State& st) { enBucle(st, [] { return leerCapa(*servidor->capa); }); }
void LeerPgFilas(benchmark::State& st) { enBucle(st, [] { return leerFilasCapa(*servidor->capa); }); }
void LeerPgPuro(benchmark::State& st) { enBucle(st, leerPgPuro); }
void InsertarPgCapa(benchmark::State& st) { enBucle(st, [] { return insertarCapa(*servidor->capa); }, vaciarPg); }
void InsertarPgPuro(benchmark::State& st) { enBucle(st, insertarPgPuro, vaciarPg); }

void IdaVueltaPgCapa(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(servidor->capa->Query(QStringLiteral("SELECT 1")));
}

void IdaVueltaPgPuro(benchmark::State& st)
{
    for (auto _ : st)
        PQclear(PQexecPrepared(servidor->pg, "uno", 0, nullptr, nullptr, nullptr, 0));
}

// ---- the figures, side by side ----------------------------------------------------------

// Keeps each benchmark's time per iteration, for the table printed at the end: the median of
// the repetitions when there are several, else the one run.
class Recolector : public motores_bench::Recolector {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        motores_bench::Recolector::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
    void Finalize() override
    {
        motores_bench::Recolector::Finalize();
        for (const auto& [nombre, s] : medianas)
            segundos[nombre] = s;
    }

private:
    std::map<std::string, double> medianas;
};

// One side's run timed, after what it needs (emptying a table) is done outside the time.
double cronometrar(const std::function<bool()>& lado, const std::function<void()>& antes)
{
    if (antes)
        antes();
    const auto t0 = std::chrono::steady_clock::now();
    if (!lado())
        std::fprintf(stderr, "faltan filas\n");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Par {
    double capa = 0, puro = 0, razon = 0;   // seconds, seconds, the median of the pairs' ratios
};

// n pairs, one side right after the other and in turn which goes first, after one untimed run of
// each (whatever a first call costs, on either side, stays out).
Par pares(int n, const std::function<bool()>& capa, const std::function<bool()>& puro, const std::function<void()>& antes = {})
{
    cronometrar(capa, antes);
    cronometrar(puro, antes);
    std::vector<double> a, b, r;
    for (int i = 0; i < n; ++i) {
        double x, y;
        if (i % 2 == 0) {
            x = cronometrar(capa, antes);
            y = cronometrar(puro, antes);
        } else {
            y = cronometrar(puro, antes);
            x = cronometrar(capa, antes);
        }
        a.push_back(x);
        b.push_back(y);
        r.push_back(x / y);
    }
    return {motores_bench::Mediana(a), motores_bench::Mediana(b), motores_bench::Mediana(r)};
}

bool idaVueltaCapa()
{
    for (int i = 0; i < 1000; ++i)
        benchmark::DoNotOptimize(servidor->capa->Query(QStringLiteral("SELECT 1")));
    return true;
}

bool idaVueltaPuro()
{
    for (int i = 0; i < 1000; ++i)
        PQclear(PQexecPrepared(servidor->pg, "uno", 0, nullptr, nullptr, nullptr, 0));
    return true;
}

// The table: each row measured again in pairs, when both of its benchmarks ran (a filter leaves
// the others out).
void imprimir(const Recolector& r, bool conServidor)
{
    auto t = [&](const std::string& n) {
        const auto it = r.segundos.find(n);
        return it == r.segundos.end() ? 0.0 : it->second;
    };
    constexpr int Pares = 15, ParesLentos = 9;
    std::printf("\nmedianas de %d pares (%d las inserciones en PostgreSQL), capa y motor solo uno tras otro\n", Pares, ParesLentos);
    std::printf("%-40s %12s %12s %8s\n", "", "capa", "motor solo", "razón");
    const struct Renglon {
        const char* nombre;
        const char* capa;
        const char* puro;
        double unidad;
        const char* u;
        int pares;
        std::function<bool()> deCapa, dePuro;
        std::function<void()> antes;
    } filas[] = {
        {"SQLite: leer 100.000 filas x 10", "LeerSqliteCapa", "LeerSqlitePuro", 1e3, "ms", Pares,
         [] { return leerCapa(*sqlite().capa); }, leerSqlitePuro, {}},
        {"SQLite: las mismas, enteras (Filas)", "LeerSqliteFilas", "LeerSqlitePuro", 1e3, "ms", Pares,
         [] { return leerFilasCapa(*sqlite().capa); }, leerSqlitePuro, {}},
        {"SQLite: 10.000 inserciones", "InsertarSqliteCapa", "InsertarSqlitePuro", 1e3, "ms", Pares,
         [] { return insertarCapa(*sqlite().capa); }, insertarSqlitePuro, vaciarSqlite},
        {"PostgreSQL: leer 100.000 filas x 10", "LeerPgCapa", "LeerPgPuro", 1e3, "ms", Pares,
         [] { return leerCapa(*servidor->capa); }, leerPgPuro, {}},
        {"PostgreSQL: las mismas, enteras (Filas)", "LeerPgFilas", "LeerPgPuro", 1e3, "ms", Pares,
         [] { return leerFilasCapa(*servidor->capa); }, leerPgPuro, {}},
        {"PostgreSQL: 10.000 inserciones", "InsertarPgCapa", "InsertarPgPuro", 1e3, "ms", ParesLentos,
         [] { return insertarCapa(*servidor->capa); }, insertarPgPuro, vaciarPg},
        {"PostgreSQL: ida y vuelta (SELECT 1)", "IdaVueltaPgCapa", "IdaVueltaPgPuro", 1e3, "µs", Pares, idaVueltaCapa,
         idaVueltaPuro, {}},   // 1.000 idas y vueltas por lado: ms de las mil, µs de cada una
    };
    for (const Renglon& f : filas) {
        if (t(f.capa) <= 0 || t(f.puro) <= 0)
            continue;
        const Par p = pares(f.pares, f.deCapa, f.dePuro, f.antes);
        std::printf("%-40s %9.2f %s %9.2f %s %8.2f\n", f.nombre, p.capa * f.unidad, f.u, p.puro * f.unidad, f.u, p.razon);
        std::fflush(stdout);
    }
    const double sq = t("IdaVueltaSqliteCapa"), pg = t("IdaVueltaPgCapa");
    if (conServidor && sq > 0 && pg > 0)
        std::printf("\nUna ida y vuelta por la capa: SQLite %.1f µs, PostgreSQL local %.1f µs (%.0f veces más)\n",
                    sq * 1e6, pg * 1e6, pg / sq);
    std::printf("\nSQLite, lado a lado con PostgreSQL (Google Benchmark):\n%-24s %12s %12s\n", "", "SQLite", "PostgreSQL");
    if (conServidor) {
        std::printf("%-24s %9.2f ms %9.2f ms\n", "leer 100.000 filas", t("LeerSqliteCapa") * 1e3, t("LeerPgCapa") * 1e3);
        std::printf("%-24s %9.2f ms %9.2f ms\n", "10.000 inserciones", t("InsertarSqliteCapa") * 1e3, t("InsertarPgCapa") * 1e3);
        std::printf("%-24s %9.2f µs %9.2f µs\n", "ida y vuelta", sq * 1e6, pg * 1e6);
    } else {
        std::printf("(sin servidor: PELMAR_PG_TEST está vacía; scripts/bench inicia uno)\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Freed memory stays in the process for both sides alike. Left to itself, glibc moves its
    // thresholds as large blocks come and go and hands a result's pages back to the system, to
    // fault them in again on the next read, by amounts that depend on which side ran before.
    // The layer sets thresholds of its own when its first connection opens, so that opens
    // first: these then hold for every run, not only for those after the layer's first.
    sqlite();
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    using benchmark::kMillisecond;
    using benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("LeerSqliteCapa", LeerSqliteCapa)->Unit(kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("LeerSqlitePuro", LeerSqlitePuro)->Unit(kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("LeerSqliteFilas", LeerSqliteFilas)->Unit(kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("InsertarSqliteCapa", InsertarSqliteCapa)->Unit(kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("InsertarSqlitePuro", InsertarSqlitePuro)->Unit(kMillisecond)->MinTime(1.0);
    benchmark::RegisterBenchmark("IdaVueltaSqliteCapa", IdaVueltaSqliteCapa)->Unit(kMicrosecond);
    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        servidor = std::make_unique<BasePg>(direccion);
        prepararPg();
        benchmark::RegisterBenchmark("LeerPgCapa", LeerPgCapa)->Unit(kMillisecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("LeerPgPuro", LeerPgPuro)->Unit(kMillisecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("LeerPgFilas", LeerPgFilas)->Unit(kMillisecond)->MinTime(1.0);
        benchmark::RegisterBenchmark("InsertarPgCapa", InsertarPgCapa)->Unit(kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("InsertarPgPuro", InsertarPgPuro)->Unit(kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("IdaVueltaPgCapa", IdaVueltaPgCapa)->Unit(kMicrosecond);
        benchmark::RegisterBenchmark("IdaVueltaPgPuro", IdaVueltaPgPuro)->Unit(kMicrosecond);
    }
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r, servidor != nullptr);
    servidor.reset();
    sqlite().capa.reset();
    benchmark::Shutdown();
    return 0;
}
