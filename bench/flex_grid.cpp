// The report grid with a large result: 100,000 rows of 8 columns loaded from a query, and a typed
// filter that keeps about 1 % of them, beside the bare read of the same query into memory.
// Build with -DPELMAR_BENCH=ON; run build/bin/bench_flex_grid.
#include "FechaBench.h"
#include "MotoresBench.h"
#include "data/clsConnAdmin.h"
#include "ui/grids/FlexGridReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The row count Preparar inserts; it is also the total shown in the filter label and the summary.
constexpr int Filas = 100000;
// ORDER BY Id makes every load return the rows in the same order.
const QString Consulta = QStringLiteral(
    "SELECT Id, Codigo, Nombre, Categoria, Precio, Cantidad, Fecha, Activo FROM BancoGrilla ORDER BY Id");
// One name in a hundred carries each flavour: the filter keeps about 1 %.
const QString Clave = QStringLiteral("sabor07");

// Global because the benchmarks and main share them. main releases grilla, then clears ConnAdmin,
// then releases conexion.
std::unique_ptr<QTemporaryDir> carpeta;
std::unique_ptr<clsConnAdmin> conexion;
std::unique_ptr<FlexGridReport> grilla;

// Builds the table, points the global ConnAdmin at it, loads the grid's widget and lays it out
// once before any timing starts.
void Preparar()
{
    carpeta = std::make_unique<QTemporaryDir>();
    conexion = std::make_unique<clsConnAdmin>(carpeta->filePath(QStringLiteral("banco.db")));
    ConnAdmin = conexion.get();
    conexion->comando(QStringLiteral(
        "CREATE TABLE BancoGrilla (Id INTEGER PRIMARY KEY, Codigo TEXT, Nombre TEXT, Categoria TEXT, "
        "Precio REAL, Cantidad INTEGER, Fecha TEXT, Activo INTEGER)"));
    const QStringList categorias{QStringLiteral("Bebidas"), QStringLiteral("Platos fuertes"), QStringLiteral("Entradas"),
                                 QStringLiteral("Postres"), QStringLiteral("Materia Prima")};
    // The 100,000 inserts share one transaction, so they are committed together rather than one at
    // a time.
    conexion->BeginTrans();
    // Row i = 7, for example, gets code P000007, name "Producto 7 sabor07 presentación", category
    // "Entradas" (7 % 5 = 2), price 1087.5, quantity 7, date 2024-08-08 and Activo 1. Every i with
    // i % 100 == 7 carries sabor07, which is 1,000 names.
    for (int i = 1; i <= Filas; ++i) {
        conexion->comando(QStringLiteral("INSERT INTO BancoGrilla (Codigo, Nombre, Categoria, Precio, Cantidad, Fecha, Activo) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          {QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')),
                           QStringLiteral("Producto %1 sabor%2 presentación").arg(i).arg(i % 100, 2, 10, QLatin1Char('0')),
                           categorias[i % categorias.size()], 1000.0 + (i % 977) * 12.5, i % 50,
                           QStringLiteral("2024-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                           i % 2});
    }
    conexion->CommitTrans();
    // The widget is sized, given its filter, shown and has its events drained, so the first layout
    // does not fall inside a timed run.
    grilla = std::make_unique<FlexGridReport>();
    grilla->resize(1000, 700);
    grilla->setFiltro(true);
    grilla->show();
    QApplication::processEvents();
}

// The rows read to memory with every value built, as the grid shows them all: the layer builds a
// value only when it is asked for.
void LeerConsulta()
{
    // Walks every row and asks for every column through DoNotOptimize, so every value is built, as
    // when the grid loads.
    Recordset rs = ConnAdmin->Query(Consulta);
    for (; !rs.Eof(); rs.MoveNext())
        for (int c = 0; c < rs.FieldCount(); ++c)
            benchmark::DoNotOptimize(rs.Field(c));
}

void BM_LecturaConsulta(benchmark::State& s)
{
    for (auto _ : s)
        LeerConsulta();
    s.SetLabel("la consulta leída a memoria, sin grilla");
}

void BM_CargarGrilla(benchmark::State& s)
{
    for (auto _ : s) {
        grilla->CargarTablaSql(Consulta, {});
        // Draining events inside the timed loop makes the view's update part of the load time.
        QApplication::processEvents();
        benchmark::DoNotOptimize(grilla->rows());
    }
    s.SetLabel("CargarTablaSql: la consulta, la grilla y su vista");
}

// The grid is loaded once, outside the loop. Each iteration times only the filter, and the untimed
// clearing filter (empty text) restores all rows, so every iteration starts from the full set.
void BM_FiltrarGrilla(benchmark::State& s)
{
    grilla->CargarTablaSql(Consulta, {});
    int filas = 0;
    for (auto _ : s) {
        grilla->Filtrar(Clave, QStringLiteral("Nombre"));
        QApplication::processEvents();
        // rows() minus one is what the label reports as the rows left.
        filas = grilla->rows() - 1;
        s.PauseTiming();
        grilla->Filtrar(QString(), QStringLiteral("Nombre"));
        QApplication::processEvents();
        s.ResumeTiming();
    }
    s.SetLabel(QStringLiteral("Filtrar \"%1\" deja %2 de %3 filas").arg(Clave).arg(filas).arg(Filas).toStdString());
}

// Fixed iteration counts keep these heavy runs short: 5 reads, 5 loads and 10 filters.
BENCHMARK(BM_LecturaConsulta)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CargarGrilla)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FiltrarGrilla)->Unit(benchmark::kMillisecond)->Iterations(10);

// The median of a few runs, for the summary line.
double Mediana(int veces, const std::function<void()>& trabajo, const std::function<void()>& despues = {})
{
    // Each run is timed in milliseconds (nanoseconds / 1e6). despues runs after the time is taken,
    // so it is not counted, and the median of the times is returned.
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        trabajo();
        t.push_back(reloj.nsecsElapsed() / 1e6);
        if (despues)
            despues();
    }
    return motores_bench::Mediana(t);
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // Keeps an existing platform setting, otherwise uses offscreen so the widget needs no display.
    // It must be set before QApplication is created.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Preparar comes after QApplication because it creates and shows a widget.
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Fifteen pairs of a grid load and a bare read. The summary prints motor as the read, programa
    // as the load and veces as load / read, on both the wall clock and the processor clock.
    constexpr int NumeroPares = 15;
    const motores_bench::Pareo par = motores_bench::Parear(
        NumeroPares,
        [] {
            grilla->CargarTablaSql(Consulta, {});
            QApplication::processEvents();
        },
        [] { LeerConsulta(); });
    int quedan = 0;
    // The filter median over 9 runs, each followed by an untimed clear. quedan keeps the row count
    // of the last run.
    const double filtro = Mediana(
        9,
        [&] {
            grilla->Filtrar(Clave, QStringLiteral("Nombre"));
            QApplication::processEvents();
            quedan = grilla->rows() - 1;
        },
        [] {
            grilla->Filtrar(QString(), QStringLiteral("Nombre"));
            QApplication::processEvents();
        });
    std::printf("\n%d filas x 8 columnas\n", Filas);
    std::printf("  mediana de %d pares lectura / carga, medidas una tras otra   reloj        procesador\n", NumeroPares);
    std::printf("  lectura de la consulta a memoria   : %8.1f ms  %8.1f ms\n", par.motor, par.motorCpu);
    std::printf("  carga de la grilla (CargarTablaSql): %8.1f ms  %8.1f ms\n", par.programa, par.programaCpu);
    std::printf("  carga / lectura                    : %8.2f     %8.2f     (meta: 1,5 o menos)\n", par.veces, par.vecesCpu);
    std::printf("  filtro tecleado (%d filas quedan) : %8.1f ms  (meta: muy por debajo de 100 ms)\n", quedan, filtro);

    // The grid is released before ConnAdmin is cleared and the connection closed.
    grilla.reset();
    ConnAdmin = nullptr;
    conexion.reset();
    benchmark::Shutdown();
    return 0;
}
