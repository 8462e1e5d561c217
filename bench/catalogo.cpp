// Loading the sale catalogue from a database of 5,000 products, 20,000 recipe lines and three
// price lists, and looking products up in it by code; beside them, the bare time to read the
// same rows straight from the engine, in the same run. SQLite always; then the server
// PELMAR_PG_TEST names, in a schema of its own.
#include "BaseBench.h"
#include "FechaBench.h"
#include "MotoresBench.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <random>

namespace {

// With 5,000 products every index stays under 9,999, so all product codes fall under the prefix
// 1311, from 13110001 to 13115000.
constexpr int kProductos = 5000;
// Each product gets this many RZS rows, so the recipe table holds 5,000 × 4 = 20,000 lines.
constexpr int kLineasPorProducto = 4;   // two fixed lines and two add-on options
// The supply codes run from 15110001 to 15110200, and each recipe line points at one of them drawn
// at random.
constexpr int kInsumos = 200;

// Worked through: i = 0 gives "1311" + "0001" = "13110001"; i = 9999 gives "1312" + "0001" =
// "13120001".
QString codigoProducto(int i)
{
    // Eight digits under the prefixes 1311, 1312, ... (9,999 items each).
    return QString::number(1311 + i / 9999) + QStringLiteral("%1").arg(i % 9999 + 1, 4, 10, QLatin1Char('0'));
}

// Builds one engine's database once: the settings, the two tax slots, the supplies, then the
// products with their recipes, all in a single transaction before Asentar.
struct Base : motores_bench::BaseBench {
    // direccion: the server's, empty for SQLite.
    explicit Base(const QString& direccion) : BaseBench(direccion, QStringLiteral("catalogo"))
    {
        CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        conn->BeginTrans();
        conn->comando(QStringLiteral("DELETE FROM XX0100 WHERE Nombre LIKE 'Impuesto%'"));   // in place of the slots a new database holds
        // The products below take ImpX 1 or 2 by turns, the two slots written here.
        conn->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Impuesto1', 'IVA 19%', '19')"));
        conn->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Impuesto2', 'IMPOCONSUMO 8%', '8')"));
        for (int i = 0; i < kInsumos; ++i)
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, cantidad, Categoria, medida, Inventario, Padre, Costo) "
                                         "VALUES (?, ?, 1, 'Materia Prima', 'Unidad', 1, ?, ?)"),
                          {QString::number(15110001 + i), QStringLiteral("INSUMO %1").arg(i), QString::number(15110001 + i), 100.0 + i});
        // The fixed seed gives every engine and every run the same prices and recipe picks. Each
        // product draws one price and then four supplies, so reordering the draws changes all of
        // the data.
        std::mt19937 azar(7);
        for (int i = 0; i < kProductos; ++i) {
            const QString codigo = codigoProducto(i);
            // The draw modulo 40 gives prices from 1,000 to 40,000 in steps of 1,000.
            const double precio = 1000.0 * (1 + int(azar() % 40));
            // A product goes to the BAR when i is a multiple of 3 and to the COCINA otherwise. Its
            // three list prices are 90%, 80% and 110% of the unit price: 10,000 gives 9,000, 8,000
            // and 11,000.
            conn->comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, "
                                         "Precio1, Precio2, Precio3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {codigo, QStringLiteral("PRODUCTO %1").arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("CATEGORIA %1").arg(i % 25), i % 3 ? QStringLiteral("COCINA") : QStringLiteral("BAR"), precio,
                           1 + i % 2, precio * 0.9, precio * 0.8, precio * 1.1});
            for (int k = 0; k < kLineasPorProducto; ++k) {
                const int insumo = int(azar() % kInsumos);
                // k = 0 and 1 give FIJO, k = 2 gives "VARIABLE 1" and k = 3 gives "VARIABLE 2".
                // These VARIABLE groups are what the fourth direct query groups by product.
                const QString tipo = k < 2 ? QStringLiteral("FIJO") : QStringLiteral("VARIABLE %1").arg(k - 1);
                conn->comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Producto, Insumo, Cantidad, Medida, Tipo, NombreGrupo) "
                                             "VALUES (?, ?, ?, ?, ?, 'Unidad', ?, ?)"),
                              {codigo, QString::number(15110001 + insumo), QStringLiteral("PRODUCTO %1").arg(i),
                               QStringLiteral("INSUMO %1").arg(insumo), 1.0 + k, tipo, tipo});
            }
        }
        // One commit covers about 25,000 inserts rather than one commit for each.
        conn->CommitTrans();
        Asentar();
    }
};

// Set by main's per-engine setup and reset after that engine's benchmarks. base() dereferences it
// unchecked, so the benchmarks must run only while it holds a database.
std::unique_ptr<Base> laBase;

Base& base() { return *laBase; }

void CargarCatalogo(benchmark::State& st)
{
    base();
    for (auto _ : st) {
        // Each iteration reloads the whole list into the global ListaProductosVenta. The counters
        // after the loop read the last load.
        CargarListaProductosVenta();
        benchmark::DoNotOptimize(ListaProductosVenta.data());
    }
    st.counters["productos"] = double(ListaProductosVenta.size());
    st.counters["listas"] = double(CuantasListasPrecio);
}

// The same rows read straight from the engine: the products with their prices, the add-on groups
// and the sums of the list prices, every column fetched.
const char* const Consultas[] = {
        "SELECT PrecioUnidad, NombreProducto, CodigoAB, Negocio, Categoria, Imagen, Bloquear, ImpX, ImpVr, "
        "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9 FROM PRODUCTOS "
        "WHERE Categoria <> 'NN' AND Categoria <> '' AND Negocio <> '' AND NombreProducto <> '*' AND PrecioUnidad > 0 "
        "ORDER BY NombreProducto",
        "SELECT Nombre, Descripcion, Vr FROM XX0100 WHERE Nombre LIKE 'Impuesto%'",
        "SELECT SUM(Precio1), SUM(Precio2), SUM(Precio3) FROM PRODUCTOS",
        "SELECT IdProducto, Tipo FROM RZS WHERE Tipo LIKE 'VARIABLE%' GROUP BY IdProducto, Tipo ORDER BY IdProducto, Tipo",
};
// On a server this goes through the base's raw connection. On SQLite it opens the file read-only
// through the C library and fetches every column of every row as text, so the engine converts each
// value as the catalogue load would have to.
void LecturaDirecta(benchmark::State& st)
{
    if (base().servidor) {
        const auto motor = base().Bruto();
        for (auto _ : st) {
            size_t filas = 0;
            for (const char* sql : Consultas)
                filas += motor->Filas(sql).size();
            benchmark::DoNotOptimize(filas);
        }
        return;
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(base().ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : st) {
        qint64 filas = 0;
        for (const char* sql : Consultas) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(s); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                ++filas;
            }
            sqlite3_finalize(s);
        }
        benchmark::DoNotOptimize(filas);
    }
    sqlite3_close(db);
}

void BuscarPorCodigo(benchmark::State& st)
{
    base();
    CargarListaProductosVenta();
    std::mt19937 azar(11);
    QStringList codigos;
    // The codes are drawn with seed 11 only from the 5,000 products seeded, so every lookup should
    // find its product.
    for (int i = 0; i < 100000; ++i)
        codigos << codigoProducto(int(azar() % kProductos));
    for (auto _ : st) {
        int hallados = 0;
        for (const QString& c : codigos)
            hallados += ProductoVenta(c) != nullptr;
        benchmark::DoNotOptimize(hallados);
    }
    // Each iteration counts 100,000 lookups.
    st.SetItemsProcessed(st.iterations() * codigos.size());
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // PorMotor takes four callbacks: one builds the base for a server address (or SQLite), one
    // registers this engine's three benchmarks, one does nothing, and the last tears down.
    const int estado = motores_bench::PorMotor(
        argc, argv, [](const QString& direccion) { laBase = std::make_unique<Base>(direccion); },
        [](const std::string& motor) {
            benchmark::RegisterBenchmark((motor + "/CargarCatalogo").c_str(), CargarCatalogo)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((motor + "/LecturaDirecta").c_str(), LecturaDirecta)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((motor + "/BuscarPorCodigo").c_str(), BuscarPorCodigo)->Unit(benchmark::kMillisecond);
        },
        [](const std::string&) {},
        [] {
            // The global list and connection are cleared before the base is destroyed, so neither
            // is left pointing into a database that is gone.
            ListaProductosVenta.clear();
            ConnAdmin = nullptr;
            laBase.reset();
        });
    benchmark::Shutdown();
    return estado;
}
