// The accounting window and the staff day book at the size of several years of a busy business:
// a journal of 1,000,000 rows over 2023 and a day book of 200,000 rows. A month's trial balance
// beside the bare grouped sum of that month from the journal's monthly sums, the December month
// close (the whole year's carry-forward) beside the bare grouped sum of the year per account and
// month from those sums, and the clock-in at log-in beside the bare update of the person's row.
// The sums are also run bare from the journal's own rows, grouped by day and account first: the
// way they were read before the monthly sums were kept.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench starts one).
// PELMAR_BENCH_ESCALA (0 to 1, default 1) makes the journal and the day book smaller.
#include "FechaBench.h"
#include "MotoresBench.h"
#include "accounting/CierreContable.h"
#include "accounting/EstadosFinancieros.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/DiarioKonta.h"
#include "shell/clsUsuario.h"
#include "staff/DAO_Program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Any value that does not parse, is 0 or less, or is above 1 gives 1.0; "0.1" gives 0.1, while "2"
// or "abc" gives the full size.
double escala()
{
    bool ok = false;
    const double e = qEnvironmentVariable("PELMAR_BENCH_ESCALA").toDouble(&ok);
    return ok && e > 0 && e <= 1 ? e : 1.0;
}

// Computed once at static start-up and truncated toward zero: a scale of 0.1 gives 100,000 journal
// rows and 20,000 day book rows.
const qlonglong FilasDiario = qlonglong(1000000 * escala());
const qlonglong FilasProgram = qlonglong(200000 * escala());
// Each run of 200 consecutive rows in the day book shares one date, so 200,000 rows reach back
// 1,000 days before 2024-03-08.
constexpr int Personas = 200;

// The codes the daily close posts, each with the chart's parents.
const char* const Codigos[] = {"110505001", "111005001", "143010001", "220101001", "220501001", "237095001", "240801001",
                               "240811001", "360501001", "414015001", "417501001", "423510001", "511095001", "613575001"};

// Builds a single INSERT … SELECT over i = 0 … FilasDiario−1, from generate_series on PostgreSQL
// or a recursive CTE on SQLite. The date is 2023-01-01 plus i % 365 days, so every row falls in
// 2023. The code changes every 365 rows, cycling through the list. Even i carry only a debit and
// odd i only a credit. For example, i = 366 is dated 2023-01-02, takes the second code ((366/365)
// % 14 = 1), and debits 1000 × (1 + 366 % 37) = 34,000.
QString journal(bool pg)
{
    const int n = int(std::size(Codigos));
    QStringList casos;
    for (int i = 0; i < n; ++i)
        casos << QStringLiteral("WHEN %1 THEN '%2'").arg(i).arg(QLatin1String(Codigos[i]));
    const QString fecha = pg ? QStringLiteral("to_char(DATE '2023-01-01' + CAST(i % 365 AS INTEGER), 'YYYY-MM-DD')")
                             : QStringLiteral("date('2023-01-01', '+' || (i % 365) || ' days')");
    const QString select = QStringLiteral(
        "SELECT 'Aut', 'Diario', %1, CASE (i / 365) % %2 %3 END, 'Venta Diaria', "
        "CASE WHEN i % 2 = 0 THEN 1000.0 * (1 + i % 37) ELSE 0 END, CASE WHEN i % 2 = 1 THEN 1000.0 * (1 + i % 41) ELSE 0 END, "
        "'Venta Diaria', CAST(i % 500 AS TEXT) FROM %4")
                               .arg(fecha)
                               .arg(n)
                               .arg(casos.join(u' '))
                               .arg(pg ? QStringLiteral("generate_series(0, %1) AS g(i)").arg(FilasDiario - 1) : QStringLiteral("g"));
    // "Or" is quoted because OR is an SQL keyword.
    const QString insertar = QStringLiteral("INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Debito, Credito, Concepto, \"Or\") ");
    return pg ? insertar + select
              : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM g WHERE i < %1) ").arg(FilasDiario - 1) + insertar + select;
}

// One row per person and date, back from 2024-03-09; each date's attendance closed.
QString diario(bool pg)
{
    // Person i % 200 on the date i / 200 days back. For example, i = 450 gives 'PERSONA 50' on
    // 2024-03-06.
    const QString fecha = pg ? QStringLiteral("to_char(DATE '2024-03-08' - CAST(i / %1 AS INTEGER), 'YYYY-MM-DD')").arg(Personas)
                             : QStringLiteral("date('2024-03-08', '-' || (i / %1) || ' days')").arg(Personas);
    const QString select = QStringLiteral(
        "SELECT 'PERSONA ' || CAST(i % %1 AS TEXT), %2, 'SEDE', '08:00:00', '17:00:00', 2, 'Cerrado', 'Si' FROM %3")
                               .arg(Personas)
                               .arg(fecha)
                               .arg(pg ? QStringLiteral("generate_series(0, %1) AS g(i)").arg(FilasProgram - 1) : QStringLiteral("g"));
    const QString insertar = QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Salida, Accesos, Dia, Confirmacion) ");
    return pg ? insertar + select
              : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM g WHERE i < %1) ").arg(FilasProgram - 1) + insertar + select;
}

// The order matters. The working date is fixed first. The index is dropped so the bulk insert does
// not maintain it row by row, and it is rebuilt once over the full journal. The monthly sums are
// rebuilt only after the journal is complete. The ANA row is written last, and ANALYZE runs after
// every table is filled.
void llenar(clsConnAdmin& c)
{
    motores_bench::FijarFechaTrabajo(c, QDate(2024, 3, 9));
    QElapsedTimer t;
    t.start();
    // Selects the SQL dialect for the generated inserts.
    const bool pg = c.motor() == Motor::PostgreSQL;
    c.comando(QStringLiteral("DROP INDEX IX_KONTA_SALDOS"));
    c.comando(journal(pg));
    c.comando(QStringLiteral("CREATE INDEX IX_KONTA_SALDOS ON Konta (Fecha, Codigo, Concepto, Debito, Credito, CentroCosto)"));
    // Written bare, the journal gets its monthly sums as an existing database does.
    DiarioKonta::RehacerSaldosMes(c);
    c.comando(diario(pg));
    // The open day: the person has logged in once already.
    c.comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, lugar, Entrada, Accesos, Dia) VALUES ('ANA', '2024-03-09', 'SEDE', '08:00:00', 1, 'Abierto')"));
    // Gives the planner statistics for the large tables before anything is timed.
    c.comando(QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "%s: %lld filas del diario y %lld del libro de personal en %.0f s\n", pg ? "PostgreSQL" : "SQLite", FilasDiario,
                 FilasProgram, t.elapsed() / 1000.0);
}

// ---- bare reads ---------------------------------------------------------------------------

struct Base {
    // The program's connection, used by the benchmarks that go through the program's classes.
    std::unique_ptr<clsConnAdmin> capa;
    // Raw SQLite handle on the same file; it is null for the PostgreSQL entry.
    sqlite3* sq = nullptr;
    // Raw libpq connection; it is null for the SQLite entry.
    PGconn* pg = nullptr;
    // The per-run PostgreSQL schema; it stays empty for SQLite.
    QString esquema;

    // Runs the statement and reads every row's texts; the number of rows.
    size_t ejecutar(const char* sql, const std::vector<std::string>& p)
    {
        // Every value is copied out into strings, so the bare read pays for reading each row in
        // full rather than only stepping through them.
        std::vector<std::vector<std::string>> filas;
        if (sq) {
            sqlite3_stmt* s = nullptr;
            // Placeholders are bound from 1 with SQLITE_TRANSIENT, so SQLite keeps its own copy of
            // each text. A NULL column is read as an empty string.
            sqlite3_prepare_v2(sq, sql, -1, &s, nullptr);
            for (size_t i = 0; i < p.size(); ++i)
                sqlite3_bind_text(s, int(i) + 1, p[i].c_str(), int(p[i].size()), SQLITE_TRANSIENT);
            const int n = sqlite3_column_count(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<std::string> f;
                for (int i = 0; i < n; ++i) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
                    f.emplace_back(t ? t : "");
                }
                filas.push_back(std::move(f));
            }
            sqlite3_finalize(s);
        } else {
            std::string texto;
            int n = 0;
            // libpq takes numbered placeholders, so each '?' becomes $1, $2 … in order; "Mes >= ?
            // AND Mes <= ?" becomes "Mes >= $1 AND Mes <= $2". Every '?' is rewritten, so the
            // statements here carry none inside literals.
            for (const char* c = sql; *c; ++c) {
                if (*c == '?')
                    texto += '$' + std::to_string(++n);
                else
                    texto += *c;
            }
            std::vector<const char*> valores;
            for (const auto& v : p)
                valores.push_back(v.c_str());
            // With no parameter types given, the server infers them. The last argument 0 asks for
            // text results, matching the SQLite branch.
            PGresult* r = PQexecParams(pg, texto.c_str(), int(p.size()), nullptr, valores.data(), nullptr, nullptr, 0);
            for (int k = 0; k < PQntuples(r); ++k) {
                std::vector<std::string> f;
                for (int i = 0; i < PQnfields(r); ++i)
                    f.emplace_back(PQgetvalue(r, k, i));
                filas.push_back(std::move(f));
            }
            PQclear(r);
        }
        // Keeps the collected rows from being optimised away.
        benchmark::DoNotOptimize(filas);
        return filas.size();
    }
};

// Keyed by engine name. std::map orders "PostgreSQL" before "SQLite", so registration and printing
// follow that order.
std::map<std::string, std::unique_ptr<Base>> bases;

// at() throws for an engine that was never added.
Base& base(const std::string& motor) { return *bases.at(motor); }

// Points the program's global connection at this engine; only the program-side benchmarks need it.
void usar(Base& b) { ConnAdmin = b.capa.get(); }

// ---- the work and its bare twin ------------------------------------------------------------

const char* const SumaMes = "SELECT Codigo, SUM(CentroCosto), SUM(Debito), SUM(Credito) FROM KontaMes WHERE Mes >= ? AND Mes <= ? GROUP BY Codigo";
// substr(Mes, 6, 2) takes the month from 'YYYY-MM', so "2023-06" groups as "06".
const char* const SumaAnio = "SELECT Codigo, substr(Mes, 6, 2), SUM(Debito - Credito) FROM KontaMes WHERE Mes >= ? AND Mes <= ? "
                             "GROUP BY Codigo, substr(Mes, 6, 2)";
// The same sums from the journal's rows, grouped first by day and account, the order its index holds.
const char* const SumaMesDia = "SELECT Codigo, SUM(c), SUM(d), SUM(k) FROM (SELECT Fecha, Codigo, SUM(CentroCosto) AS c, SUM(Debito) AS d, "
                               "SUM(Credito) AS k FROM Konta WHERE Fecha >= ? AND Fecha < ? GROUP BY Fecha, Codigo) AS t GROUP BY Codigo";
// The upper date bound is exclusive, and ISO text compares in date order, so '2024-01-01' closes
// the year.
const char* const SumaAnioDia = "SELECT Codigo, substr(Fecha, 6, 2), SUM(s) FROM (SELECT Fecha, Codigo, SUM(Debito - Credito) AS s FROM Konta "
                                "WHERE Fecha >= ? AND Fecha < ? GROUP BY Fecha, Codigo) AS t GROUP BY Codigo, substr(Fecha, 6, 2)";
// Targets the open row that llenar writes for ANA on 2024-03-09.
const char* const Marcar = "UPDATE Program SET Salida = ?, Accesos = Accesos + 1 WHERE Nombre = ? AND Fecha = ?";

// June 2023 trial balance through the program, paired with BalancePuro over Mes
// "2023-06".."2023-06".
void Balance(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(EstadosFinancieros::Consultar(EstadosFinancieros::Estado::BalancePrueba, QDate(2023, 6, 1)));
}
// Runs straight on the raw handle, so it needs no ConnAdmin.
void BalancePuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).ejecutar(SumaMes, {"2023-06", "2023-06"});
}
void BalancePuroDia(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).ejecutar(SumaMesDia, {"2023-06-01", "2023-07-01"});
}
// Carries the whole of 2023 forward at its December close, once per iteration.
void Cierre(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        CierreContable::ArrastrarSaldos(2023, 12);
}
void CierrePuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).ejecutar(SumaAnio, {"2023-01", "2023-12"});
}
void CierrePuroDia(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).ejecutar(SumaAnioDia, {"2023-01-01", "2024-01-01"});
}
// The DAO is built once, outside the loop, so its construction is not timed.
void Ingreso(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    // Each iteration clocks in again on the same day, against the same open row.
    DAO_Program p;
    for (auto _ : st)
        p.setIngreso(QDate(2024, 3, 9), QTime(18, 0));
}
void IngresoPuro(benchmark::State& st, const std::string& m)
{
    // Each iteration adds 1 to Accesos on that row.
    for (auto _ : st)
        base(m).ejecutar(Marcar, {"18:00:00", "ANA", "2024-03-09"});
}

// ---- the figures, side by side ----------------------------------------------------------

using motores_bench::Recolector;

// One row of the printed table: a program-side benchmark and its bare twin.
struct Trabajo {
    const char* nombre;
    void (*capa)(benchmark::State&, const std::string&);
    void (*puro)(benchmark::State&, const std::string&);
    // When this is null, main registers no third benchmark and the column prints "-".
    void (*puroDia)(benchmark::State&, const std::string&);   // the bare sum by day first; none for the clock-in
    double limite;   // seconds
    // A fixed iteration count, passed to Iterations() for all of the work's benchmarks.
    int iteraciones;
};

// Limits are 0.5 s, 3 s and 5 ms, with 5, 3 and 200 iterations respectively.
const Trabajo Trabajos[] = {
    {"balance de prueba de un mes", Balance, BalancePuro, BalancePuroDia, 0.5, 5},
    {"cierre mensual de diciembre", Cierre, CierrePuro, CierrePuroDia, 3.0, 3},
    {"entrada al iniciar sesión", Ingreso, IngresoPuro, nullptr, 0.005, 200},
};

// Reads times under the keys motor/nombre, motor/nombre/puro and motor/nombre/puro_dia, all in
// seconds. A row is skipped when either of the first two is missing, for example when a filter ran
// only part of the benchmarks. The ratio is program time over bare time, so 12 ms against 4 ms
// prints 3.0. EXCEDE appears when the program's time is above the limit.
void imprimir(const Recolector& r)
{
    std::printf("\nDiario de %lld filas; libro de personal de %lld\n", FilasDiario, FilasProgram);
    std::printf("%-12s %-32s %12s %12s %8s %16s %10s\n", "motor", "trabajo", "capa", "motor solo", "razón", "diario por día", "límite");
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const auto a = r.segundos.find(motor + "/" + t.nombre), p = r.segundos.find(motor + "/" + t.nombre + "/puro");
            if (a == r.segundos.end() || p == r.segundos.end())
                continue;
            const auto d = r.segundos.find(motor + "/" + t.nombre + "/puro_dia");
            char dia[32] = "-";
            if (d != r.segundos.end())
                std::snprintf(dia, sizeof dia, "%.2f ms", d->second * 1e3);
            std::printf("%-12s %-32s %9.2f ms %9.2f ms %8.1f %16s %7.0f ms %s\n", motor.c_str(), t.nombre, a->second * 1e3, p->second * 1e3,
                        a->second / p->second, dia, t.limite * 1e3, a->second <= t.limite ? "" : "  EXCEDE");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Holds the SQLite file and serves as the program's path; QTemporaryDir removes it when main
    // returns.
    QTemporaryDir dir;
    setRutaPrograma(dir.path());
    // ANA is the name of the open row written by llenar and targeted by Marcar.
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA"));
    setUsuarioActual(u);

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
    // The schema has to exist before llenar writes into it.
    Esquema::CrearOActualizar(*sqlite->capa);
    llenar(*sqlite->capa);
    // The raw handle is opened only after filling, on the same file.
    sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
    bases["SQLite"] = std::move(sqlite);

    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        // Id128 gives 32 hex digits with no braces or dashes, so the schema name is a plain
        // identifier that is unique to this run.
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        // A temporary connection without the schema creates it.
        clsConnAdmin(direccion).comando(QStringLiteral("CREATE SCHEMA ") + pg->esquema);
        pg->capa = std::make_unique<clsConnAdmin>(motores_bench::ConEsquema(direccion, pg->esquema));
        Esquema::CrearOActualizar(*pg->capa);
        llenar(*pg->capa);
        // The query part of the address is dropped before libpq opens it. The schema is then
        // chosen through search_path, with public still reachable after it.
        QUrl u(direccion);
        u.setQuery(QString());
        pg->pg = PQconnectdb(u.toString().toUtf8().constData());
        PQclear(PQexec(pg->pg, ("SET search_path TO " + pg->esquema.toStdString() + ", public").c_str()));
        bases["PostgreSQL"] = std::move(pg);
    }

    // Registration only; benchmarks run later in RunSpecifiedBenchmarks. This is why the lambdas
    // capture the function pointers and the engine name by value.
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const std::string nombre = motor + "/" + t.nombre;
            const std::string m = motor;
            const auto capa = t.capa, puro = t.puro, puroDia = t.puroDia;
            benchmark::RegisterBenchmark(nombre.c_str(), [capa, m](benchmark::State& st) { capa(st, m); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(t.iteraciones);
            benchmark::RegisterBenchmark((nombre + "/puro").c_str(), [puro, m](benchmark::State& st) { puro(st, m); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(t.iteraciones);
            if (puroDia)
                benchmark::RegisterBenchmark((nombre + "/puro_dia").c_str(), [puroDia, m](benchmark::State& st) { puroDia(st, m); })
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(t.iteraciones);
        }
    }
    Recolector r;
    // The collector receives each benchmark's result for imprimir.
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    // The global is cleared before the connections it may point to are destroyed.
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg) {
            // The run's schema and everything in it are dropped through the raw connection, before
            // that connection is closed.
            PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
        // Closes the program's connection while the temporary directory still exists.
        b->capa.reset();
    }
    benchmark::Shutdown();
    return 0;
}
