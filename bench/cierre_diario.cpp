// The final daily close of a day of 2,000 invoices and 20,000 order lines with side dishes,
// 200 purchases and 50 expenses, and 3,000 stock movements on 1,500 supplies, beside the bare
// copy of the same rows into history with plain statements through each engine's own library,
// taken in pairs in the same run. SQLite always; PostgreSQL when PELMAR_PG_TEST names a server.
#include "FechaBench.h"
#include "BaseBench.h"
#include "CierreBruto.h"
#include "MotoresBench.h"
#include "cash/CierreDiario.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/FinPrograma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QDate Dia(2024, 3, 9);

struct Base {
    std::unique_ptr<clsConnAdmin> capa;
    sqlite3* sq = nullptr;
    PGconn* pg = nullptr;
    QString esquema;
    // The server's processes behind the layer's connection and the bare one; 0 on SQLite.
    int procesoCapa = 0, procesoPuro = 0;
    // A plain statement through the engine's own library; a failure is shown, since a bare
    // side that silently does less would flatter the close.
    void bare(const char* sql)
    {
        // PELMAR_PASOS_CIERRE=1 prints each statement's time, as the close's steps.
        static const bool pasos = qEnvironmentVariableIsSet("PELMAR_PASOS_CIERRE");
        QElapsedTimer reloj;
        reloj.start();
        ejecutar(sql);
        if (pasos)
            std::fprintf(stderr, "%-10s %7.1f ms  %.70s\n", sq ? "SQLite" : "PostgreSQL", reloj.nsecsElapsed() / 1e6, sql);
    }
    void ejecutar(const char* sql)
    {
        if (sq) {
            char* error = nullptr;
            if (sqlite3_exec(sq, sql, nullptr, nullptr, &error) != SQLITE_OK) {
                std::fprintf(stderr, "SQLite: %s\n  %s\n", error, sql);
                sqlite3_free(error);
            }
        } else {
            PGresult* r = PQexec(pg, sql);
            if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "PostgreSQL: %s  %s\n", PQresultErrorMessage(r), sql);
            PQclear(r);
        }
    }
};
std::map<std::string, std::unique_ptr<Base>> bases;

QString serie(int n)
{
    return QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) ").arg(n);
}

// Processor time in ms of this process, and of a server process when the server runs on this
// machine (0 when it cannot be read). A loaded machine makes the wall time of one pair differ from
// the next by half; the processor time each side spends, much less.
double procesadorPropio()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double procesadorServidor(int proceso)
{
    if (proceso <= 0)
        return 0;
    std::ifstream f("/proc/" + std::to_string(proceso) + "/stat");
    std::string linea;
    if (!std::getline(f, linea) || linea.rfind(')') == std::string::npos)
        return 0;
    // After the name: state is the third field; user and system time the 14th and 15th.
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string c;
    double usuario = 0, sistema = 0;
    for (int i = 3; i <= 15 && campos >> c; ++i) {
        if (i == 14)
            usuario = std::stod(c);
        if (i == 15)
            sistema = std::stod(c);
    }
    return (usuario + sistema) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// PELMAR_FILAS_CIERRE=1 prints, on the server, the rows each side inserted, updated and deleted
// per table in each run: the bare side must write the rows the close writes.
using Filas = std::map<std::string, std::array<long long, 3>>;
Filas filasServidor(Base& b)
{
    Filas r;
    if (!b.pg || !qEnvironmentVariableIsSet("PELMAR_FILAS_CIERRE"))
        return r;
    // Each backend hands its counts over when it next waits for a statement.
    b.capa->Query(QStringLiteral("SELECT pg_stat_force_next_flush() AS x"));
    PQclear(PQexec(b.pg, "SELECT pg_stat_force_next_flush()"));
    PQclear(PQexec(b.pg, "SELECT pg_stat_clear_snapshot()"));
    PGresult* q = PQexec(b.pg, "SELECT relname, n_tup_ins, n_tup_upd, n_tup_del FROM pg_stat_user_tables "
                               "WHERE schemaname = current_schema()");
    for (int i = 0; i < PQntuples(q); ++i)
        r[PQgetvalue(q, i, 0)] = {std::atoll(PQgetvalue(q, i, 1)), std::atoll(PQgetvalue(q, i, 2)), std::atoll(PQgetvalue(q, i, 3))};
    PQclear(q);
    return r;
}
void mostrarFilas(const char* lado, const Filas& antes, const Filas& despues)
{
    if (despues.empty())
        return;
    std::fprintf(stderr, "%s: tabla insertadas actualizadas borradas\n", lado);
    for (const auto& [tabla, n] : despues) {
        const auto a = antes.count(tabla) ? antes.at(tabla) : std::array<long long, 3>{};
        if (n != a)
            std::fprintf(stderr, "  %-24s %8lld %8lld %8lld\n", tabla.c_str(), n[0] - a[0], n[1] - a[1], n[2] - a[2]);
    }
}

// The open day, as the till leaves it before the close.
void llenarDia(clsConnAdmin& c)
{
    ConnAdmin = &c;
    c.comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    c.comando(QStringLiteral("DELETE FROM COMANCYG"));
    c.comando(QStringLiteral("DELETE FROM movinvhoy"));
    c.comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 100000 WHERE NombreProducto = 'Registro de Control'"), {Dia});
    c.comando(serie(20000) + QStringLiteral(
        "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, "
        "Negocio, BImp, ImpX, ImpVr, IdFactura, Detalle2) SELECT CAST(i % 40 AS TEXT), 'PRODUCTO ' || CAST(i % 100 AS TEXT), "
        "CAST(20000000 + i % 100 AS TEXT), -1, 10800, ?, '12:30:00', 'MESERO', 'Efectivo', 'Cancelado', 'Ventas', 'COCINA', 10000, "
        "'IVA 8', 800, 1000 + (i - 1) / 10, '2' FROM g"), {Dia});
    c.comando(serie(2000) + QStringLiteral(
        "INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, IdFactura, "
        "Detalle) SELECT '1', 'Valor recibido ventas', 1, -108000, ?, '12:40:00', 'CAJA', CASE WHEN i % 3 = 0 THEN 'Tarjeta' "
        "ELSE 'Efectivo' END, 'Cancelado', 'Caja Recibido', 1000 + i - 1, 'Efectivo' FROM g"), {Dia});
    c.comando(QStringLiteral(
        "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD) "
        "SELECT IDCOMANDA, NombreProducto, CodigoAB, 'INSUMO 7', '10000007', 1 FROM COMANDAS WHERE Concepto = 'Ventas' "
        "AND IDCOMANDA % 4 = 0"));
    c.comando(serie(250) + QStringLiteral(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
        "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) SELECT '87', 'INSUMO ' || CAST(i AS TEXT), 5, 25000, ?, '10:00:00', 'CAJA', "
        "CASE WHEN i % 2 = 0 THEN 'Efectivo' ELSE 'Credito' END, 'Cancelado', CAST(500 + i AS TEXT), 'Compras y Gastos', 0, "
        "CASE WHEN i <= 200 THEN '143505001' ELSE '519595001' END, CASE WHEN i <= 200 THEN CAST(10000000 + i AS TEXT) ELSE '0' END, "
        "'0', 'Contado' FROM g"), {Dia});
    c.comando(serie(3000) + QStringLiteral(
        "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, NumeroRR, COSTO) "
        "SELECT CAST(10000000 + i % 1500 AS TEXT), 'INSUMO ' || CAST(i % 1500 AS TEXT), 'De Baja', 0, '09:00:00', ?, -1, 'x', 'CAJA', "
        "'Unidad', '0', '0', 0 FROM g"), {Dia});
}

// What an earlier run closed or copied for the day goes, so that every run closes the same day
// from the same history: the close reads the history and journal of its date back.
void limpiarHistoria(clsConnAdmin& c)
{
    for (const char* tabla : {"CONGEN", "RVENT", "COSTOS", "movinv"})
        c.comando(QStringLiteral("DELETE FROM %1 WHERE Fecha = ?").arg(QLatin1String(tabla)), {Dia});
    // With the balances carried to the next month's first day: left there, each run's close
    // would queue more journal rows than the last.
    c.comando(QStringLiteral("DELETE FROM Konta WHERE Fecha >= ?"), {Dia});
    c.comando(QStringLiteral("DELETE FROM movinv2"));
    c.comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
}

void catalogo(clsConnAdmin& c)
{
    c.comando(serie(1500) + QStringLiteral(
        "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Inventario, Costo, cantidad, Padre) SELECT CAST(10000000 + i AS TEXT), "
        "'INSUMO ' || CAST(i AS TEXT), 'Materia Prima', 1, 100 + i % 50, 1, CAST(10000000 + i AS TEXT) FROM g"));
    c.comando(serie(100) + QStringLiteral(
        "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Inventario, Costo, cantidad, Padre) SELECT CAST(20000000 + i - 1 AS TEXT), "
        "'PRODUCTO ' || CAST(i - 1 AS TEXT), 'Producto Terminado', 0, 0, 1, CAST(20000000 + i - 1 AS TEXT) FROM g"));
    c.comando(serie(100) + QStringLiteral(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) SELECT CAST(20000000 + i - 1 AS TEXT), "
        "'PRODUCTO ' || CAST(i - 1 AS TEXT), 'COMIDAS', 'COCINA', 10800 FROM g"));
    c.comando(serie(300) + QStringLiteral(
        "INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Producto, Cantidad, Tipo) SELECT CAST(20000000 + (i - 1) % 100 AS TEXT), "
        "CAST(10000000 + i AS TEXT), 'INSUMO ' || CAST(i AS TEXT), 'PRODUCTO', 0.25, 'FIJO' FROM g"));
}

// The same day to close again, from the same history, and the engine's files in the same state
// before each side. On the server the rows the last run deleted are vacuumed away, as its
// background vacuuming would have done in a day (the test server has none, and the dead rows of
// earlier runs slowed each later one), and its log is checkpointed: otherwise the checkpoint the
// log's size calls for fell inside whichever side came next. On SQLite the write-ahead file is
// emptied into the database for the same reason: the filling and the last side left frames there,
// which the next side's commit would copy back.
void prepararDia(Base& b)
{
    limpiarHistoria(*b.capa);
    llenarDia(*b.capa);
    if (b.pg) {
        b.capa->comando(QStringLiteral("VACUUM"));
        b.ejecutar("CHECKPOINT");
    } else {
        b.ejecutar("PRAGMA wal_checkpoint(TRUNCATE)");
    }
}

// One close of the day, its wall time in ms; negative when it failed. procesador takes the
// processor time of the program and its server process.
double cerrar(Base& b, const std::string& motor, double& procesador)
{
    prepararDia(b);
    b.capa->comando(QStringLiteral("DELETE FROM CONTADORES WHERE Nombre = 'Cierres'"));
    CierreDiario cierre(false);
    // PELMAR_PASOS_CIERRE=1 prints how long each step of the close took, and the program's own
    // processor time in it: on a loaded machine the first says little.
    QElapsedTimer reloj;
    QString anterior;
    double paso = 0;
    if (qEnvironmentVariableIsSet("PELMAR_PASOS_CIERRE")) {
        paso = procesadorPropio();
        cierre.Progreso = [&](const QString& texto) {
            const double ahora = procesadorPropio();
            std::fprintf(stderr, "%-10s %7lld ms %7.1f ms cpu  %s\n", motor.c_str(), reloj.restart(), ahora - paso,
                         qPrintable(anterior));
            paso = ahora;
            anterior = texto;
        };
    }
    const Filas filasAntes = filasServidor(b);
    const double antes = procesadorPropio() + procesadorServidor(b.procesoCapa);
    QElapsedTimer total;
    total.start();
    reloj.start();
    const bool hecho = cierre.Ejecutar();
    const double ms = total.nsecsElapsed() / 1e6;
    procesador = procesadorPropio() + procesadorServidor(b.procesoCapa) - antes;
    mostrarFilas("cierre", filasAntes, filasServidor(b));
    return hecho ? ms : -1;
}

// The bare copy of the same day, its wall time in ms; procesador as for the close.
double copiar(Base& b, double& procesador)
{
    prepararDia(b);
    const Filas filasAntes = filasServidor(b);
    const double antes = procesadorPropio() + procesadorServidor(b.procesoPuro);
    QElapsedTimer reloj;
    reloj.start();
    motores_bench::CierreBruto([&b](const char* sql) { b.bare(sql); }, Dia);
    const double ms = reloj.nsecsElapsed() / 1e6;
    procesador = procesadorPropio() + procesadorServidor(b.procesoPuro) - antes;
    mostrarFilas("copia pura", filasAntes, filasServidor(b));
    return ms;
}

// The close and the bare copy in pairs, one right after the other (in turn which goes first), so
// that both meet the same load of the machine: a loaded machine made single runs of each differ
// by half. Each figure is the median of the pairs'. A first pair is not counted: the bare
// connection's server process has not yet read the tables' definitions nor planned anything,
// while the program's has filled the day; that pair swung from 1× to 2,7×.
constexpr int Pares = 15;
struct Medida {
    std::vector<double> cierre, copia, veces, procesadorCierre, procesadorCopia, vecesProcesador;
};
std::map<std::string, Medida> medidas;

void pares(benchmark::State& st, const std::string& motor)
{
    Base& b = *bases[motor];
    Medida& m = medidas[motor];
    for (auto _ : st) {
        double pc = 0, pp = 0;
        if (cerrar(b, motor, pc) < 0) {
            st.SkipWithError("the close failed");
            return;
        }
        copiar(b, pp);
        for (int i = 0; i < Pares; ++i) {
            double c = 0, p = 0, pc = 0, pp = 0;
            if (i % 2 == 0) {
                c = cerrar(b, motor, pc);
                p = copiar(b, pp);
            } else {
                p = copiar(b, pp);
                c = cerrar(b, motor, pc);
            }
            if (c < 0) {
                st.SkipWithError("the close failed");
                return;
            }
            m.cierre.push_back(c);
            m.copia.push_back(p);
            m.veces.push_back(c / p);
            m.procesadorCierre.push_back(pc);
            m.procesadorCopia.push_back(pp);
            if (pp > 0)
                m.vecesProcesador.push_back(pc / pp);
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
    QTemporaryDir dir;
    setRutaPrograma(dir.path());
    InstalarFinPrograma([] {});
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    if (motores_bench::Preparado("SQLite", [&] {
            sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
            Esquema::CrearOActualizar(*sqlite->capa);
            catalogo(*sqlite->capa);
            sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
            sqlite3_busy_timeout(sqlite->sq, 10000);
        }))
        bases["SQLite"] = std::move(sqlite);

    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        // A server that cannot be prepared is reported and left out; SQLite's figures still print.
        if (motores_bench::PrepararServidor(direccion, *pg, [](clsConnAdmin& c) { catalogo(c); })) {
            pg->procesoCapa = int(pg->capa->Query(QStringLiteral("SELECT pg_backend_pid() AS p")).Entero(QStringLiteral("p")));
            pg->procesoPuro = PQbackendPID(pg->pg);
            bases["PostgreSQL"] = std::move(pg);
        }
    }
    // SQLite first: the server's own background writing after its side would otherwise fall on
    // SQLite's pairs, and never the other way round.
    for (const std::string m : {"SQLite", "PostgreSQL"}) {
        if (!bases.count(m))
            continue;
        benchmark::RegisterBenchmark((m + "/cierre_y_copia_pura").c_str(), [m](benchmark::State& st) {
            ConnAdmin = bases[m]->capa.get();
            motores_bench::Protegido(st, [&] { pares(st, m); });
        })->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    // Both ratios: of the two sides' medians, and the median of each pair's own ratio.
    std::printf("\nmedianas de %d pares\n%-12s %14s %14s %8s %8s\n", Pares, "motor", "cierre", "copia pura", "veces",
                "pares");
    for (const auto& [motor, m] : medidas) {
        std::printf("%-12s %11.1f ms %11.1f ms %8.2f %8.2f   pares:", motor.c_str(), motores_bench::Mediana(m.cierre),
                    motores_bench::Mediana(m.copia), motores_bench::Mediana(m.cierre) / motores_bench::Mediana(m.copia),
                    motores_bench::Mediana(m.veces));
        for (size_t i = 0; i < m.veces.size(); ++i)
            std::printf(" %.0f/%.0f", m.cierre[i], m.copia[i]);
        std::printf("\n");
    }
    // The same pairs by processor time: the program's and, on a server of this machine, its
    // server process's; each side's work, whatever else the machine was doing.
    std::printf("procesador (programa y servidor)\n");
    for (const auto& [motor, m] : medidas) {
        if (m.vecesProcesador.empty())
            continue;
        std::printf("%-12s %11.1f ms %11.1f ms %8.2f %8.2f   pares:", motor.c_str(), motores_bench::Mediana(m.procesadorCierre),
                    motores_bench::Mediana(m.procesadorCopia),
                    motores_bench::Mediana(m.procesadorCierre) / motores_bench::Mediana(m.procesadorCopia),
                    motores_bench::Mediana(m.vecesProcesador));
        for (size_t i = 0; i < m.procesadorCierre.size(); ++i)
            std::printf(" %.0f/%.0f", m.procesadorCierre[i], m.procesadorCopia[i]);
        std::printf("\n");
    }
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg && qEnvironmentVariableIsSet("PELMAR_BENCH_CONSERVAR")) {
            // Left with the day filled, to look at the close's statements and plans afterwards.
            ConnAdmin = b->capa.get();
            prepararDia(*b);
            ConnAdmin = nullptr;
            std::printf("esquema conservado: %s\n", qPrintable(b->esquema));
            PQfinish(b->pg);
        } else if (b->pg) {
            PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
        b->capa.reset();
    }
    benchmark::Shutdown();
    return 0;
}
