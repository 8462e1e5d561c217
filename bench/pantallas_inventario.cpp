// The inventory screens at the size of a large kitchen: 5,000 supplies in 4 inventories (2,000 in
// the first), a year of history (2,000,000 movinv rows; PELMAR_BENCH_HISTORIA sets fewer) and an
// open day of 20,000 movements. The first inventory's current balances, its balances at a past
// date, one kardex (the median of 100), saving 2,000 counts and recalculating their differences,
// on SQLite and, when PELMAR_PG_TEST names a server, on PostgreSQL; beside them the bare engine
// reading the same rows.
#include "FechaBench.h"
#include "BaseBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/ConteoInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/KardexBuilder.h"
#include "inventory/SaldosActuales.h"
#include "inventory/SaldosFecha.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int kInsumos = 5000;
constexpr int kPrimero = 2000;   // supplies of inventory 1
constexpr int kHoy = 20000;
const QString kFechaTrabajo = QStringLiteral("2024-03-01");
const QString kFechaPasada = QStringLiteral("2024-01-15");

int historia()
{
    const int n = qEnvironmentVariableIntValue("PELMAR_BENCH_HISTORIA");
    return n > 0 ? n : 2000000;
}

QString codigo(int i)
{
    return QString::number(15110001 + i);
}

int inventario(int i)
{
    return i < kPrimero ? 1 : 2 + (i - kPrimero) % 3;
}

struct Base : motores_bench::BaseBench {
    std::unique_ptr<motores_bench::Motor> bare;

    explicit Base(const QString& direccionServidor) : BaseBench(direccionServidor, QStringLiteral("pantallas_inventario"))
    {
        conn->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Inventario%'"));
        for (int n = 1; n <= 4; ++n)
            conn->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, ?)"),
                          {QStringLiteral("Inventario%1").arg(n), QStringLiteral("INVENTARIO %1").arg(n)});
        conn->BeginTrans();
        for (int i = 0; i < kInsumos; ++i)
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, Costo, "
                                         "UInvC, UInvF, CantKal, Stock, StockMx) VALUES (?, ?, 'PEPS', 1, 'Materia Prima', 'Unidad', ?, ?, "
                                         "1000, 100, '2024-02-20', 100, 20, 200)"),
                          {codigo(i), QStringLiteral("INSUMO %1").arg(i), inventario(i), codigo(i)});
        // Each supply one row a day: a count every 30 days, a purchase a week, shortages after
        // some counts, sales the other days; the history ends the day before the working date.
        const int n = historia();
        const int dias = std::max(1, n / kInsumos);
        HistoriaInventario(n, kInsumos, QDate::fromString(kFechaTrabajo, Qt::ISODate).addDays(-dias));
        conn->comando(QStringLiteral(
            "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, NumeroRR, COSTO) "
            "SELECT CAST(15110001 + x % %1 AS TEXT), 'INSUMO', 'Inventario Enviado POS', 0, '12:00:00', '%2', -1, 'Traslado', 'PRUEBA', "
            "'Unidad', '0', '0', 0 FROM (%3) AS serie")
                          .arg(kInsumos).arg(kFechaTrabajo, Serie(kHoy)));
        conn->CommitTrans();
        Asentar();
        bare = Bruto();
    }
};

std::unique_ptr<Base> bases[2];

Base* base(int motor)
{
    if (!bases[motor]) {
        const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
        if (motor == 1 && direccion.isEmpty())
            return nullptr;
        bases[motor] = std::make_unique<Base>(motor == 1 ? direccion : QString());
    }
    ConnAdmin = bases[motor]->conn.get();
    motores_bench::FijarFechaTrabajo(*ConnAdmin, QDate::fromString(kFechaTrabajo, Qt::ISODate));
    CambiarAjustes([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
    return bases[motor].get();
}

Base* preparar(benchmark::State& st)
{
    Base* b = base(int(st.range(0)));
    if (!b)
        st.SkipWithError("sin servidor: PELMAR_PG_TEST está vacía");
    return b;
}

void SaldosActualesInventario(benchmark::State& st)
{
    if (!preparar(st))
        return;
    for (auto _ : st) {
        SaldosActuales s;
        s.Cargar(1);
        benchmark::DoNotOptimize(s.Filas().size());
    }
}
BENCHMARK(SaldosActualesInventario)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void SaldosFechaPasada(benchmark::State& st)
{
    if (!preparar(st))
        return;
    for (auto _ : st) {
        SaldosFecha s;
        s.Cargar(1, QDate::fromString(kFechaPasada, Qt::ISODate));
        benchmark::DoNotOptimize(s.Filas().size());
    }
}
BENCHMARK(SaldosFechaPasada)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bare engine reading what both balance loads read: the inventory's supplies and its
// history summed per supply and concept up to the date.
void LecturaDirecta(benchmark::State& st)
{
    Base* b = preparar(st);
    if (!b)
        return;
    for (auto _ : st) {
        const auto insumos = b->bare->Filas("SELECT * FROM INSUMOS WHERE Inventario = ? ORDER BY Nombre", {"1"});
        const auto sumas = b->bare->Filas("SELECT m.Codigo, m.Concepto, SUM(m.Cantidad) FROM movinv m INNER JOIN INSUMOS i ON i.Codigo = m.Codigo "
                                          "WHERE i.Inventario = ? AND m.Fecha <= ? GROUP BY m.Codigo, m.Concepto",
                                          {"1", kFechaPasada.toStdString()});
        benchmark::DoNotOptimize(insumos.size() + sumas.size());
    }
}
BENCHMARK(LecturaDirecta)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// One supply's stock card, 100 times over the first inventory; the median in milliseconds.
void Kardex100(benchmark::State& st)
{
    if (!preparar(st))
        return;
    std::mt19937 azar(5);
    QVector<double> ms;
    for (auto _ : st)
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            benchmark::DoNotOptimize(KardexBuilder::Construir(codigo(int(azar() % kPrimero)), kFechaTrabajo, false).Filas.size());
            ms << double(t.nsecsElapsed()) / 1e6;
        }
    std::sort(ms.begin(), ms.end());
    st.counters["mediana_ms"] = ms.at(ms.size() / 2);
}
BENCHMARK(Kardex100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bare engine reading one supply's history from its base date, 100 times.
void KardexDirecto100(benchmark::State& st)
{
    Base* b = preparar(st);
    if (!b)
        return;
    std::mt19937 azar(5);
    for (auto _ : st)
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(b->bare->Filas("SELECT * FROM movinv WHERE Codigo = ? AND Fecha >= ? ORDER BY Fecha, ID",
                                                    {codigo(int(azar() % kPrimero)).toStdString(), "2024-01-01"})
                                         .size());
}
BENCHMARK(KardexDirecto100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The count sheet of the first inventory saved with every supply counted.
void GuardarConteo(benchmark::State& st)
{
    if (!preparar(st))
        return;
    for (auto _ : st) {
        st.PauseTiming();
        ConteoInventario c;
        c.Cargar(1);
        for (int f = 0; f < c.Filas().size(); ++f)
            c.Confirmar(f, QString::number(90 + f % 20));
        st.ResumeTiming();
        c.Guardar(false);
    }
    st.SetItemsProcessed(st.iterations() * kPrimero);
}
BENCHMARK(GuardarConteo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The differences of every counted supply of the first inventory written again.
void RecalcularDiferencias(benchmark::State& st)
{
    if (!preparar(st))
        return;
    const QVector<RegistroInsumo> insumos = DAO_Inventar().getInsumosInventario(1);
    DAO_MovInv mov;
    for (auto _ : st)
        mov.RecalcularDiferencias(insumos);
    st.SetItemsProcessed(st.iterations() * insumos.size());
}
BENCHMARK(RecalcularDiferencias)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // The printouts the stores ask for, as the program registers them at start-up.
    RegistrarImpresionComandas();
    RegistrarImpresionInformes();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ConnAdmin = nullptr;
    bases[0].reset();
    bases[1].reset();
    return 0;
}
