// The supply register at the size of a large business: 20,000 supplies (5,000 of them products,
// 5,000 presentations of others) over 3 inventories. The supply search box typed 200 times, 10,000
// detailed lookups, the inventory table per supply and the balances list, on SQLite and, when
// PELMAR_PG_TEST names a server, on PostgreSQL; beside them, each engine's own library doing the same reads.
#include "FechaBench.h"
#include "BaseBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Indices 0 to 4,999 are products, 15,000 to 19,999 are presentations, and the 10,000 between are
// plain supplies that the recipes draw on.
constexpr int kInsumos = 20000;
constexpr int kProductos = 5000;
constexpr int kPresentaciones = 5000;

const char* const kPalabras[] = {"ARROZ", "ACEITE", "HARINA", "AZUCAR", "CAFE", "LECHE", "QUESO", "POLLO", "CARNE", "PAPA",
                                 "TOMATE", "CEBOLLA", "VINO", "CERVEZA", "GASEOSA", "JUGO", "PAN", "SALSA", "PASTA", "FRIJOL"};

// Example: i = 0 gives 15110001, i = 9,998 gives 15119999, i = 9,999 starts the next prefix at
// 15120001, and i = 19,999 gives 15130002.
QString codigo(int i)
{
    // Eight digits under the prefixes 1511, 1512, ... (9,999 items each).
    return QString::number(1511 + i / 9999) + QStringLiteral("%1").arg(i % 9999 + 1, 4, 10, QLatin1Char('0'));
}

// Two words picked by i, then i itself, which keeps every name distinct: i = 25 gives "LECHE
// ACEITE 25".
QString nombre(int i)
{
    // The first arg fills %1 and %2; the chained arg(i) fills the remaining %3.
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(kPalabras[i % 20]), QString::fromLatin1(kPalabras[(i / 20) % 20]))
        .arg(i);
}

// Fills the register once, in its constructor, on conn; base() passes an empty server for SQLite
// and the PELMAR_PG_TEST value for PostgreSQL.
struct Base : motores_bench::BaseBench {
    explicit Base(const QString& servidor) : BaseBench(servidor, QStringLiteral("insumos"))
    {
        // One transaction around about 35,000 statements, so they all commit together at
        // CommitTrans.
        conn->BeginTrans();
        // a new database already names its stores
        conn->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        // Three stores, Inventario1 to Inventario3, which the non-product supplies are spread over
        // by 1 + i % 3.
        for (int n = 1; n <= 3; ++n)
            conn->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                          {QStringLiteral("Inventario%1").arg(n), QStringLiteral("INVENTARIO %1").arg(n)});
        // Main supplies first, then the presentations of the first 5,000 of them.
        for (int i = 0; i < kInsumos; ++i) {
            const bool presentacion = i >= kInsumos - kPresentaciones;
            const QString c = codigo(i);
            // A presentation points at the supply 15,000 places before it, so i = 15,000 hangs
            // under 15110001, a product; a main supply is its own parent.
            const QString padre = presentacion ? codigo(i - (kInsumos - kPresentaciones)) : c;
            // Products sit in inventory 0 and the others cycle through stores 1 to 3; a
            // presentation counts 12 units where a main supply counts 1.
            const bool producto = i < kProductos;
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, "
                                         "Costo, EsProducto, UInvC, UInvF, CantKal) VALUES (?, ?, 'PEPS', ?, ?, 'Unidad', ?, ?, ?, ?, 0, "
                                         "'2024-01-01', ?)"),
                          {c, nombre(i), presentacion ? 12.0 : 1.0,
                           producto ? QStringLiteral("Producto Terminado") : QStringLiteral("Materia Prima"), producto ? 0 : 1 + i % 3,
                           padre, 100.0 + i % 500, producto, double(i % 40)});
            // Each product also gets a catalogue row under the same code and a two-line recipe.
            if (producto) {
                conn->comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) "
                                             "VALUES (?, ?, 'PLATOS', 'COCINA', 10000)"),
                              {c, nombre(i)});
                for (int k = 0; k < 2; ++k) {
                    // Ingredients come only from the plain supplies 5,000 to 14,999: for i = 3, k
                    // = 1, 3 * 7 + 1 = 22 gives supply 5,022.
                    const int insumo = kProductos + (i * 7 + k) % (kInsumos - kProductos - kPresentaciones);
                    conn->comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo) "
                                                 "VALUES (?, ?, ?, ?, 0.2, 'Unidad', 'FIJO')"),
                                  {c, codigo(insumo), nombre(i), nombre(insumo)});
                }
            }
        }
        conn->CommitTrans();
    }
};

// Built lazily, one per engine (0 SQLite, 1 PostgreSQL), and kept for every benchmark that
// follows; main releases them.
std::unique_ptr<Base> bases[2];

// Returns null only for PostgreSQL with no server named; otherwise builds the base on first use.
Base* base(int motor)
{
    if (!bases[motor]) {
        const QString servidor = qEnvironmentVariable("PELMAR_PG_TEST");
        if (motor == 1 && servidor.isEmpty())
            return nullptr;
        bases[motor] = std::make_unique<Base>(motor == 1 ? servidor : QString());
    }
    // Repointed on every call, not only when building, since the benchmarks alternate engines and
    // the queries below run on ConnAdmin.
    ConnAdmin = bases[motor]->conn.get();
    return bases[motor].get();
}

// A fixed seed gives the same 200 LIKE patterns to every engine and run; each is the first 2 to 4
// letters of a word between % signs, e.g. "%ARR%" from ARROZ with length 3.
QStringList fragmentos()
{
    std::mt19937 azar(5);
    QStringList f;
    for (int i = 0; i < 200; ++i) {
        const QString palabra = QString::fromLatin1(kPalabras[azar() % 20]);
        const int largo = 2 + int(azar() % 3);
        f << QStringLiteral("%") + palabra.left(largo) + QStringLiteral("%");
    }
    return f;
}

bool preparar(benchmark::State& st)
{
    // Argument 0 is the engine; a missing server skips the benchmark instead of failing it.
    if (!base(int(st.range(0)))) {
        st.SkipWithError("sin servidor: PELMAR_PG_TEST está vacía");
        return false;
    }
    // The 4 and 4 match codigo's four-digit prefix and four-digit number.
    CambiarAjustes([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 0; });
    return true;
}

// The search box of the supply screens, typed 200 times; the figure is per search.
void BuscarInsumos(benchmark::State& st)
{
    if (!preparar(st))
        return;
    const QString sql = DAO_Inventar().getNombresInsumosSql(0, true);
    const QStringList f = fragmentos();
    // Rows are summed and handed to DoNotOptimize so the searches' results are used.
    qint64 filas = 0;
    QElapsedTimer t;
    t.start();
    for (auto _ : st)
        for (const QString& p : f)
            filas += ConnAdmin->Query(sql, {p, p, p, p}).RecordCount();
    st.SetItemsProcessed(st.iterations() * f.size());
    // The timer spans all iterations: two iterations taking 800 ms give 800 / (2 * 200) = 2 ms per
    // search.
    st.counters["ms_por_busqueda"] = double(t.nsecsElapsed()) / 1e6 / double(st.iterations() * f.size());
    benchmark::DoNotOptimize(filas);
}
BENCHMARK(BuscarInsumos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// 10,000 lookups with details (classification, children, relations, recipe).
void InsumoConDetalles(benchmark::State& st)
{
    if (!preparar(st))
        return;
    // Seed 9 draws the same 10,000 codes, repeats allowed, from all 20,000 supplies before timing
    // starts.
    std::mt19937 azar(9);
    QStringList codigos;
    for (int i = 0; i < 10000; ++i)
        codigos << codigo(int(azar() % kInsumos));
    DAO_Inventar inv;
    QElapsedTimer t;
    t.start();
    for (auto _ : st)
        for (const QString& c : codigos)
            benchmark::DoNotOptimize(inv.getInsumo(c, true));
    st.SetItemsProcessed(st.iterations() * codigos.size());
    // With one iteration this divides by 10,000 lookups.
    st.counters["ms_por_insumo"] = double(t.nsecsElapsed()) / 1e6 / double(st.iterations() * codigos.size());
}
BENCHMARK(InsumoConDetalles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void TablaCategorias(benchmark::State& st)
{
    if (!preparar(st))
        return;
    // No fixed iteration count here or in SaldosInsumos: the library chooses how many runs to
    // time.
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Inventar().getTablaCategorias().RecordCount());
}
BENCHMARK(TablaCategorias)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SaldosInsumos(benchmark::State& st)
{
    if (!preparar(st))
        return;
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Inventar().getSaldosInsumosRs(0).RecordCount());
}
BENCHMARK(SaldosInsumos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The bare engine (sqlite3 or libpq) on the same database: the same 200 searches over the
// supplies alone, one supply with its children, and every supply row read whole. Arguments: the
// engine (0 SQLite, 1 PostgreSQL) and the work (0, 1, 2 as listed).
void Directo(benchmark::State& st)
{
    if (!preparar(st))
        return;
    // preparar has already built this engine's base, so bases[] is indexed directly; the bare
    // handle lives only for this benchmark.
    const std::unique_ptr<motores_bench::Motor> bruto = bases[st.range(0)]->Bruto();
    const QStringList f = fragmentos();
    const int tipo = int(st.range(1));
    for (auto _ : st) {
        // Work 1 walks the first 10,000 codes in order; since a main supply is its own Padre, the
        // children query returns the row itself, plus its presentation for each product.
        if (tipo == 0)
            for (const QString& p : f)
                benchmark::DoNotOptimize(bruto->Filas("SELECT Codigo, Nombre, medida, Categoria FROM INSUMOS WHERE Codigo || Nombre LIKE ? ORDER BY Nombre",
                                                      {p.toStdString()}));
        else if (tipo == 1)
            for (int i = 0; i < 10000; ++i) {
                benchmark::DoNotOptimize(bruto->Filas("SELECT * FROM INSUMOS WHERE Codigo = ?", {codigo(i).toStdString()}));
                benchmark::DoNotOptimize(bruto->Filas("SELECT * FROM INSUMOS WHERE Padre = ?", {codigo(i).toStdString()}));
            }
        else
            benchmark::DoNotOptimize(bruto->Filas("SELECT * FROM INSUMOS ORDER BY Codigo", {}));
    }
}
// Six cases: each engine with each of the three works.
BENCHMARK(Directo)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before the bases go so the global never points at a freed connection; the bases are
    // reset here, while app still exists, instead of at static destruction after main returns.
    ConnAdmin = nullptr;
    bases[0].reset();
    bases[1].reset();
    return 0;
}
