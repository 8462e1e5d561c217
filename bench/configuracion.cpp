// The configuration panel on a settings table of 3,000 rows and a catalogue of 5,000 products:
// opening it (its model, and the screen with its fifteen pages), loading the product tax grid,
// and applying a handful of changes (which queues the whole settings table for the central
// server). Beside each, the bare engine doing the same rows in the same run: reading the
// settings table, and writing the changed rows with 3,000 outbox rows in one transaction.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench starts one).
#include "FechaBench.h"
#include "MotoresBench.h"
#include "config/ModeloConfiguracion.h"
#include "config/screens/DialogConfiguracion.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Settings rows the table is padded up to; the bare reads skip with an error when they return
// fewer.
constexpr int kFilasAjustes = 3000;
// Products inserted by llenar; productosImpuesto requires the tax grid to hold exactly this many.
constexpr int kProductos = 5000;

// Settings rows up to 3,000 (the panel's own keys are made by its first apply) and the products.
void llenar(clsConnAdmin& c)
{
    // Set before the schema and the model are used, as every benchmark below sets it again before
    // making a model or a dialog.
    ConnAdmin = &c;
    Esquema::CrearOActualizar(c);
    ModeloConfiguracion primero;
    primero.Cargar();
    // This first apply also writes rows into COMUNICACIONES, which is why that table is emptied at
    // the end.
    primero.Aplicar();
    // All product and padding inserts go in one transaction.
    c.BeginTrans();
    // Codes run from 13110001 to 13115000, and names are zero-padded to five digits (i = 7 gives
    // "PRODUCTO 00007"). There are 25 categories and 6 areas, and the price is 1000 + i.
    for (int i = 0; i < kProductos; ++i)
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) VALUES (?, ?, ?, ?, ?, 1)"),
                  {QString::number(13110001 + i), QStringLiteral("PRODUCTO %1").arg(i, 5, 10, QLatin1Char('0')),
                   QStringLiteral("CATEGORIA %1").arg(i % 25), QStringLiteral("AREA %1").arg(i % 6), 1000.0 + i});
    // Counts what the first apply left, so only the difference is added: 200 existing rows means
    // 2,800 inserts. If there are already 3,000 or more, none are added.
    const int hay = c.Query(QStringLiteral("SELECT COUNT(*) FROM XX0100")).Field(0).toInt();
    for (int i = hay; i < kFilasAjustes; ++i)
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES (?, ?, ' ')"),
                  {QStringLiteral("Ajuste de otro sistema %1").arg(i), QStringLiteral("valor %1").arg(i)});
    c.CommitTrans();
    // Runs after the commit, so every benchmark starts with an empty outbox.
    c.comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
}

// ---- the bases ----------------------------------------------------------------------------

struct BaseSqlite {
    // Declared before ruta, which is built from it; member order makes dir exist first. The
    // directory and its file go away when the base is destroyed.
    QTemporaryDir dir;
    QString ruta = dir.filePath(QStringLiteral("configuracion.db"));
    std::unique_ptr<clsConnAdmin> capa;
    // A second, bare handle on the same file, used by the engine-only benchmarks.
    sqlite3* db = nullptr;
    BaseSqlite()
    {
        capa = std::make_unique<clsConnAdmin>(ruta);
        llenar(*capa);
        // Opened after llenar, so it sees the filled file. The 5,000 ms busy timeout makes it wait
        // on a lock held by the layer's connection instead of returning SQLITE_BUSY at once.
        sqlite3_open(ruta.toUtf8().constData(), &db);
        sqlite3_busy_timeout(db, 5000);
    }
    ~BaseSqlite()
    {
        // Bare handle closed first, then the layer's connection.
        sqlite3_close(db);
        capa.reset();
    }
};

// Works in a schema named after the process id, so two runs at once don't share tables. The schema
// is dropped on destruction.
struct BasePg {
    QString esquema = QStringLiteral("bench_config_%1").arg(QCoreApplication::applicationPid());
    PGconn* pg = nullptr;
    std::unique_ptr<clsConnAdmin> capa;
    explicit BasePg(const QString& direccion)
    {
        QUrl u(direccion);
        // The bare libpq connection gets the address without its query part; the layer gets the
        // original address through ConEsquema.
        u.setQuery(QString());
        pg = PQconnectdb(u.toString().toUtf8().constData());
        // With no server there is nothing to measure, so the run ends here with the server's
        // message.
        if (PQstatus(pg) != CONNECTION_OK) {
            std::fprintf(stderr, "No se pudo abrir %s: %s\n", qPrintable(direccion), PQerrorMessage(pg));
            std::exit(1);
        }
        // Keeps the notices that DROP ... IF EXISTS and CASCADE print out of the output.
        ejecutar("SET client_min_messages TO warning");
        // Clears a schema left by an earlier run that had the same process id.
        ejecutar(("DROP SCHEMA IF EXISTS " + esquema + " CASCADE").toStdString());
        ejecutar(("CREATE SCHEMA " + esquema).toStdString());
        capa = std::make_unique<clsConnAdmin>(motores_bench::ConEsquema(direccion, esquema));
        llenar(*capa);
        // Set on the bare connection only, so the unqualified table names in the bare queries find
        // the bench schema first.
        ejecutar(("SET search_path TO " + esquema + ", public").toStdString());
    }
    ~BasePg()
    {
        // The layer is closed before the schema it uses is dropped.
        capa.reset();
        ejecutar(("DROP SCHEMA " + esquema + " CASCADE").toStdString());
        PQfinish(pg);
    }
    // Runs a statement and frees its result without reading it.
    void ejecutar(const std::string& sql) { PQclear(PQexec(pg, sql.c_str())); }
};

// Globals so the plain-function benchmarks and imprimir can reach the bases; pgBase stays null
// without a server.
std::unique_ptr<BaseSqlite> sqliteBase;
std::unique_ptr<BasePg> pgBase;

// ---- through the panel ------------------------------------------------------------------------

void abrirModelo(benchmark::State& st, clsConnAdmin& c)
{
    // The same function serves both engines, so it points the global at this base's layer each
    // time.
    ConnAdmin = &c;
    for (auto _ : st) {
        // A fresh model each iteration, so each one pays the full load.
        ModeloConfiguracion m;
        m.Cargar();
        benchmark::DoNotOptimize(m.Texto(QStringLiteral("Nombre Establecimiento")));
    }
}

void abrirPantalla(benchmark::State& st, clsConnAdmin& c)
{
    ConnAdmin = &c;
    for (auto _ : st) {
        // The dialog is built and destroyed inside the loop, so each iteration times a whole
        // opening.
        DialogConfiguracion w;
        benchmark::DoNotOptimize(w.SSTab1->count());
    }
}

void productosImpuesto(benchmark::State& st, clsConnAdmin& c)
{
    ConnAdmin = &c;
    // One dialog built outside the loop; only the grid load is timed.
    DialogConfiguracion w;
    for (auto _ : st) {
        w.Frame3_Click();
        if (w.modelo.ProductosImpuesto().size() != kProductos)
            st.SkipWithError("faltan productos");
    }
}

// Five settings, a tax slot, a printer and ten product slots changed, then applied.
void aplicar(benchmark::State& st, clsConnAdmin& c)
{
    ConnAdmin = &c;
    int vuelta = 0;
    for (auto _ : st) {
        // Emptying the outbox, loading and making the changes are untimed; only Aplicar is
        // measured.
        st.PauseTiming();
        c.comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
        ModeloConfiguracion m;
        m.Cargar();
        m.CargarProductosImpuesto();
        // The values change each round, so every apply has real differences. Round 3 gives
        // "Restaurante 3", phone 3100003, both checks on (3 % 2 = 1) and "3" for service and tax.
        ++vuelta;
        m.PonerTexto(QStringLiteral("Nombre Establecimiento"), QStringLiteral("Restaurante %1").arg(vuelta));
        m.PonerTexto(QStringLiteral("Telefono 1"), QString::number(3100000 + vuelta));
        m.Marcar(QStringLiteral("Clave Adicional"), vuelta % 2);
        m.Marcar(QStringLiteral("Imprimir Comanda"), vuelta % 2);
        m.PonerTexto(QStringLiteral("Servicio"), QString::number(vuelta % 20));
        m.PonerImpuesto(2, QStringLiteral("IVA %1").arg(vuelta % 20), QString::number(vuelta % 20));
        // Odd rounds pick "Ninguna", even rounds the first route's primary printer.
        m.PonerImpresora(0, true, vuelta % 2 ? QStringLiteral("Ninguna") : m.Rutas().value(0).primaria);
        for (int i = 0; i < 10; ++i)
            m.CambiarImpuesto(i * 400);
        st.ResumeTiming();
        if (!m.Aplicar())
            st.SkipWithError("no se aplicó");
    }
}

// ---- the bare engines, the same rows -------------------------------------------------------------

// The panel's one read: every setting, and the printer, payment-means and agreement rows among them.
const char* const LeerAjustes = "SELECT Nombre, Descripcion, Vr, Vr2, visible, Usuario, acceso, Imagen FROM XX0100 ORDER BY Id";
// The first seven columns are read as text and the eighth, Imagen, as a blob.
constexpr int ColumnasAjustes = 8;
// Used by the apply side, which copies only the first nine columns of each row.
const char* const LeerTodo = "SELECT * FROM XX0100 ORDER BY Id";

int leerSqlitePuro()
{
    sqlite3* db = sqliteBase->db;
    sqlite3_stmt* s = nullptr;
    // Prepared on each call, so its cost is inside the timing, as it is for the panel's load.
    sqlite3_prepare_v2(db, LeerAjustes, -1, &s, nullptr);
    int filas = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < ColumnasAjustes - 1; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(s, i));
        benchmark::DoNotOptimize(sqlite3_column_blob(s, ColumnasAjustes - 1));
        ++filas;
    }
    sqlite3_finalize(s);
    return filas;
}

void abrirSqlitePuro(benchmark::State& st)
{
    for (auto _ : st)
        if (leerSqlitePuro() < kFilasAjustes)
            st.SkipWithError("faltan filas");
}

// The changed rows updated and every settings row copied into the outbox, in one transaction.
void aplicarSqlitePuro(benchmark::State& st)
{
    // The bare handle, not the layer's connection.
    sqlite3* db = sqliteBase->db;
    // The nine placeholders take the first nine columns of each settings row.
    const QString insertar = QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1, Campo2, Campo3, "
                                            "Campo4, Campo5, Campo6, Campo7, Campo8, Campo9) VALUES (2, 26, 'x', '000000000000000', 'A', ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : st) {
        st.PauseTiming();
        sqlite3_exec(db, "DELETE FROM COMUNICACIONES", nullptr, nullptr, nullptr);
        st.ResumeTiming();
        // IMMEDIATE takes the write lock when the transaction starts, not at the first write.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Eight updates to one settings row and ten to one product row. Each assigns a column its
        // own value, so rows are written while their contents stay the same.
        for (int k = 0; k < 8; ++k)
            sqlite3_exec(db, "UPDATE XX0100 SET Descripcion = Descripcion WHERE Nombre = 'Telefono 1'", nullptr, nullptr, nullptr);
        for (int k = 0; k < 10; ++k)
            sqlite3_exec(db, "UPDATE PRODUCTOS SET ImpX = ImpX WHERE CodigoAB = '13110001'", nullptr, nullptr, nullptr);
        sqlite3_stmt* leer = nullptr;
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, LeerTodo, -1, &leer, nullptr);
        sqlite3_prepare_v2(db, insertar.toUtf8().constData(), -1, &ins, nullptr);
        while (sqlite3_step(leer) == SQLITE_ROW) {
            for (int i = 0; i < 9; ++i) {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(leer, i));
                // A NULL column is bound as an empty string. SQLITE_TRANSIENT makes SQLite copy
                // the text, which is valid only until the next step.
                sqlite3_bind_text(ins, i + 1, t ? t : "", -1, SQLITE_TRANSIENT);
            }
            sqlite3_step(ins);
            // The reset lets the one prepared insert serve the next row; its bindings are all
            // overwritten there.
            sqlite3_reset(ins);
        }
        sqlite3_finalize(leer);
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

int leerPgPuro()
{
    PGresult* r = PQexecParams(pgBase->pg, LeerAjustes, 0, nullptr, nullptr, nullptr, nullptr, 0);
    const int n = PQntuples(r);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < ColumnasAjustes; ++i)
            benchmark::DoNotOptimize(PQgetvalue(r, k, i));
    PQclear(r);
    return n;
}

void abrirPgPuro(benchmark::State& st)
{
    for (auto _ : st)
        if (leerPgPuro() < kFilasAjustes)
            st.SkipWithError("faltan filas");
}

// Same work as aplicarSqlitePuro, over libpq: 3,000 inserts, each its own round trip.
void aplicarPgPuro(benchmark::State& st)
{
    PGconn* pg = pgBase->pg;
    const char* insertar = "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1, Campo2, Campo3, Campo4, Campo5, "
                           "Campo6, Campo7, Campo8, Campo9) VALUES (2, 26, 'x', '000000000000000', 'A', $1, $2, $3, $4, $5, $6, $7, $8, $9)";
    for (auto _ : st) {
        st.PauseTiming();
        pgBase->ejecutar("DELETE FROM COMUNICACIONES");
        st.ResumeTiming();
        pgBase->ejecutar("BEGIN");
        for (int k = 0; k < 8; ++k)
            pgBase->ejecutar("UPDATE XX0100 SET Descripcion = Descripcion WHERE Nombre = 'Telefono 1'");
        for (int k = 0; k < 10; ++k)
            pgBase->ejecutar("UPDATE PRODUCTOS SET ImpX = ImpX WHERE CodigoAB = '13110001'");
        // Read inside the transaction, after the updates.
        PGresult* r = PQexecParams(pg, LeerTodo, 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (int k = 0; k < PQntuples(r); ++k) {
            const char* valores[9];
            for (int i = 0; i < 9; ++i)
                valores[i] = PQgetvalue(r, k, i);
            // No parameter types are given, so the server infers them; all values are sent as
            // text.
            PQclear(PQexecParams(pg, insertar, 9, nullptr, valores, nullptr, nullptr, 0));
        }
        PQclear(r);
        pgBase->ejecutar("COMMIT");
    }
}

// ---- the figures, side by side --------------------------------------------------------------

using motores_bench::Recolector;

// Opening the panel beside the bare read, in pairs (see Parear): the ratio machine load moves least.
constexpr int ParesApertura = 15;
// Runs the model load and the bare read in ParesApertura pairs. It is called from imprimir, after
// all benchmarks have run.
motores_bench::Pareo parearApertura(clsConnAdmin& c, int (*puro)())
{
    ConnAdmin = &c;
    return motores_bench::Parear(
        ParesApertura,
        [] {
            ModeloConfiguracion m;
            m.Cargar();
            benchmark::DoNotOptimize(m.Texto(QStringLiteral("Nombre Establecimiento")));
        },
        [puro] { benchmark::DoNotOptimize(puro()); });
}

void imprimir(const Recolector& r)
{
    // Milliseconds per iteration, or 0 when a benchmark didn't run (a filter left it out).
    auto t = [&](const std::string& n) {
        const auto it = r.segundos.find(n);
        return it == r.segundos.end() ? 0.0 : it->second * 1e3;
    };
    std::printf("\n%-52s %12s %12s\n", "3.000 filas de ajustes, 5.000 productos", "panel", "motor solo");
    for (const char* m : {"SQLite", "PostgreSQL"}) {
        const std::string s(m);
        // Skips an engine whose model benchmark has no time, such as PostgreSQL without a server.
        if (t("AbrirModelo" + s) <= 0)
            continue;
        std::printf("%-52s %9.1f ms %9.1f ms\n", (s + ": abrir (leer los ajustes)").c_str(), t("AbrirModelo" + s), t("AbrirPuro" + s));
        // Pairs are measured only when that engine's base exists.
        if (const bool pg = s == "PostgreSQL"; pg ? pgBase != nullptr : sqliteBase != nullptr) {
            const motores_bench::Pareo a = pg ? parearApertura(*pgBase->capa, leerPgPuro) : parearApertura(*sqliteBase->capa, leerSqlitePuro);
            std::printf("%-52s %9.1f ms %9.1f ms  = %.2f veces (mediana de %d pares; meta: 5 o menos)\n",
                        (s + ": abrir, en pares").c_str(), a.programa, a.motor, a.veces, ParesApertura);
            if (!pg)   // the engine runs in the program: its processor time is the whole work
                std::printf("%-52s %9.1f ms %9.1f ms  = %.2f veces\n", (s + ": abrir, en pares, tiempo de procesador").c_str(),
                            a.programaCpu, a.motorCpu, a.vecesCpu);
        }
        std::printf("%-52s %9.1f ms\n", (s + ": abrir la pantalla con sus 15 paginas").c_str(), t("AbrirPantalla" + s));
        std::printf("%-52s %9.1f ms\n", (s + ": cargar los 5.000 productos de impuestos").c_str(), t("ProductosImpuesto" + s));
        std::printf("%-52s %9.1f ms %9.1f ms\n", (s + ": aplicar (cambios y 3.000 filas a la bandeja)").c_str(), t("Aplicar" + s),
                    t("AplicarPuro" + s));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // Set before QApplication is built, so the dialogs can be made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Consumes the benchmark flags from argc/argv before the rest run.
    benchmark::Initialize(&argc, argv);
    using benchmark::kMillisecond;
    sqliteBase = std::make_unique<BaseSqlite>();
    // A raw pointer captured by the lambdas; valid until sqliteBase is reset after the run and the
    // table.
    clsConnAdmin* s = sqliteBase->capa.get();
    benchmark::RegisterBenchmark("AbrirModeloSQLite", [s](benchmark::State& st) { abrirModelo(st, *s); })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("AbrirPuroSQLite", abrirSqlitePuro)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("AbrirPantallaSQLite", [s](benchmark::State& st) { abrirPantalla(st, *s); })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("ProductosImpuestoSQLite", [s](benchmark::State& st) { productosImpuesto(st, *s); })->Unit(kMillisecond);
    // A fixed ten iterations, since each apply writes 3,000 outbox rows; PostgreSQL gets five.
    benchmark::RegisterBenchmark("AplicarSQLite", [s](benchmark::State& st) { aplicar(st, *s); })->Unit(kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("AplicarPuroSQLite", aplicarSqlitePuro)->Unit(kMillisecond)->Iterations(10);
    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    // With the variable empty, only the SQLite benchmarks are registered.
    if (!direccion.isEmpty()) {
        pgBase = std::make_unique<BasePg>(direccion);
        clsConnAdmin* p = pgBase->capa.get();
        benchmark::RegisterBenchmark("AbrirModeloPostgreSQL", [p](benchmark::State& st) { abrirModelo(st, *p); })->Unit(kMillisecond);
        benchmark::RegisterBenchmark("AbrirPuroPostgreSQL", abrirPgPuro)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("AbrirPantallaPostgreSQL", [p](benchmark::State& st) { abrirPantalla(st, *p); })->Unit(kMillisecond);
        benchmark::RegisterBenchmark("ProductosImpuestoPostgreSQL", [p](benchmark::State& st) { productosImpuesto(st, *p); })->Unit(kMillisecond);
        benchmark::RegisterBenchmark("AplicarPostgreSQL", [p](benchmark::State& st) { aplicar(st, *p); })->Unit(kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("AplicarPuroPostgreSQL", aplicarPgPuro)->Unit(kMillisecond)->Iterations(5);
    }
    Recolector r;
    // The collector keeps each benchmark's time by name for imprimir.
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    // Cleared before the bases are destroyed, so the global never points at a destroyed layer.
    ConnAdmin = nullptr;
    // The PostgreSQL base goes first, dropping its schema while the server connection is still
    // open.
    pgBase.reset();
    sqliteBase.reset();
    benchmark::Shutdown();
    return 0;
}
