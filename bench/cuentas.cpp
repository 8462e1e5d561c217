// The accounts ledger at the size of a busy business: 5,000 third parties, 200,000 entries and
// an inbox of 100,000 rows of other codes. One balance, the list of debtors, the empty poll of
// remote movements (40 a second on the tablet monitor) and credit sales paid in cash (the entry,
// its cash row and both outbox rows), each beside the bare engine doing the same statements.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench starts one).
#include "FechaBench.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_CxPg.h"
#include "shell/clsUsuario.h"
#include "MotoresBench.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Parties get ids from PrimerTercero + 1 to PrimerTercero + Terceros, 11 to 5010, and both the
// fill and cuenta() keep inside that range.
constexpr int Terceros = 5000;
constexpr int Entradas = 200000;
constexpr int Buzon = 100000;
// The debit benchmarks run exactly this many times, because each iteration commits rows and the
// tables grow as it goes.
constexpr int Debitos = 2000;
constexpr int PrimerTercero = 10;

// Named here, they hide the engine kind of the connection layer.
using motores_bench::encolar;
using motores_bench::Motor;
using motores_bench::MotorPg;
using motores_bench::MotorSqlite;
using motores_bench::Textos;

// One engine's database, filled, with the layer and the bare engine on it.
struct Base {
    // Holds the SQLite file. As the first member, it is destroyed last, after both connections
    // have closed.
    QTemporaryDir dir;
    QString ruta;
    // Stays empty for SQLite. For PostgreSQL it names the schema that everything is created in.
    QString esquema;
    std::unique_ptr<clsConnAdmin> capa;
    std::unique_ptr<Motor> motor;

    // An empty server string selects SQLite in a temporary file. Any other value creates a fresh
    // schema on that PostgreSQL server.
    explicit Base(const QString& servidor)
    {
        if (servidor.isEmpty()) {
            ruta = dir.filePath(QStringLiteral("cuentas.db"));
        } else {
            // The process id keeps runs that happen at the same time apart. main builds the same
            // name again to drop the schema at the end.
            esquema = QStringLiteral("bench_cuentas_%1").arg(QCoreApplication::applicationPid());
            clsConnAdmin(servidor).comando(QStringLiteral("CREATE SCHEMA ") + esquema);
            ruta = motores_bench::ConEsquema(servidor, esquema);
        }
        // The layer opens on the path and creates the tables, and the fill runs through it. The
        // bare engine opens only after the fill.
        capa = std::make_unique<clsConnAdmin>(ruta);
        Esquema::CrearOActualizar(*capa);
        motores_bench::FijarFechaTrabajo(*capa, QDate(2024, 3, 9));
        llenar(servidor.isEmpty());
        // The fill's pages reach the disk now, not during the first timed commits.
        ::sync();
        if (servidor.isEmpty())
            motor = std::make_unique<MotorSqlite>(ruta);
        else
            motor = std::make_unique<MotorPg>(servidor, esquema);
    }
    // The bare engine closes before the layer, and both close before the temporary directory is
    // removed.
    ~Base()
    {
        motor.reset();
        capa.reset();
    }

    // All three bulk inserts share one transaction, so the fill commits once instead of once per
    // row.
    void llenar(bool sqlite)
    {
        // A run of numbers 1..n on each engine.
        auto serie = [&](int n) {
            // Both forms give a column s.i from 1 to n. For example, n = 3 yields 1, 2, 3 on
            // either engine.
            return sqlite ? QStringLiteral("(WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) SELECT i FROM g) s")
                                .arg(n)
                          : QStringLiteral("generate_series(1, %1) AS s(i)").arg(n);
        };
        clsConnAdmin& c = *capa;
        c.BeginTrans();
        // Each party gets exactly one of the cliente, proveedor and empleado flags from i % 3. For
        // example, i = 3 is a customer, i = 4 a supplier, i = 5 an employee, and its id is i + 10.
        c.comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente, proveedor, empleado, Direccion, Telefono1) "
                                 "SELECT i + %1, 'TERCERO ' || CAST(i AS VARCHAR(10)), CAST(1000000 + i AS VARCHAR(10)), "
                                 "CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 3 = 1 THEN 1 ELSE 0 END, "
                                 "CASE WHEN i % 3 = 2 THEN 1 ELSE 0 END, 'CALLE ' || CAST(i AS VARCHAR(10)), '300' FROM ")
                      .arg(PrimerTercero)
                  + serie(Terceros));
        // IdEmpleado = 11 + i % 5000, so each party gets 40 entries. Valor runs from -3001.5 to
        // 3001.5. (i / 5000) % 4 == 0 marks an entry Cancelado, so i < 5000 and i from 20000 to
        // 24999 are cancelled. Every fifth entry has a FechaPago, and the rest leave it NULL.
        c.comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, "
                                 "IdProducto, Supervisor, IdFactura, Codigo, Tercero, FechaPago) "
                                 "SELECT %1 + 1 + i % %2, 'Cuenta Por Cobrar', 'TERCERO', 1, (i % 7 - 3) * 1000.5, '2024-03-01', '10:00:00', "
                                 "CASE WHEN (i / %2) % 4 = 0 THEN 'Cancelado' ELSE 'Pendiente' END, 'Consumo Factura N° ' || CAST(i AS VARCHAR(10)), 0, "
                                 "'ND', 'ANA', CAST(i AS VARCHAR(10)), 0, '0', CASE WHEN i % 5 = 0 THEN '2024-03-10' END FROM ")
                      .arg(PrimerTercero)
                      .arg(Terceros)
                  + serie(Entradas));
        // Every inbox row has Tabla 6, so a poll for Tabla 101 finds nothing.
        c.comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion, Campo1) "
                                 "SELECT 2, 6, 'CLAVE', '000000000000000', 'A', CAST(i AS VARCHAR(10)) FROM ")
                  + serie(Buzon));
        // The commit must come first, because PostgreSQL refuses VACUUM inside a transaction
        // block.
        c.CommitTrans();
        // As the server's autovacuum leaves a table that has settled.
        c.comando(sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
    }
};

// Index 0 is always filled. Index 1 is filled only when a server is given.
std::unique_ptr<Base> bases[2];   // SQLite, PostgreSQL

// The multiplier spreads consecutive iterations over the parties. For example, i = 0 gives 11, and
// i = 1 gives 11 + 7919 % 5000 = 2930.
int cuenta(int i) { return PrimerTercero + 1 + (i * 7919) % Terceros; }

// ---- one balance ---------------------------------------------------------------------------

void SaldoCapa(benchmark::State& st, Base* b)
{
    // The DAO works through this global connection, so it must point at this base before the DAO
    // is used.
    ConnAdmin = b->capa.get();
    DAO_CxPg cxpg;
    int i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(cxpg.getSaldoTercero(cuenta(i++)));
}

void SaldoMotor(benchmark::State& st, Base* b)
{
    int i = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(b->motor->Filas("SELECT SUM(Valor) AS SALDO FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente'",
                                                 {std::to_string(cuenta(i++))}));
}

// ---- the list of debtors -------------------------------------------------------------------

void ListaCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_CxPg cxpg;
    for (auto _ : st) {
        Recordset rs = cxpg.ListaDeudas(false, false, false, false);
        // Every party once, then the totals (what is owed to the business and what it owes apart).
        int partes = 0;
        // A row whose sixth column is 0 counts as a party row. Any other value is a total row. If
        // the count is not 5,000, the run is marked as failed instead of timing a wrong result.
        for (const QVariantList& f : rs.Filas())
            partes += f.at(5).toInt() == 0 ? 1 : 0;
        if (partes != Terceros)
            st.SkipWithError("faltan terceros");
    }
}

void ListaMotor(benchmark::State& st, Base* b)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(b->motor->Filas(
            "SELECT C.IdEmpleado, T.Nombre, T.IdDocumento, C.TOTAL, C.FECHAPAGO FROM (SELECT IdEmpleado, SUM(Valor) AS TOTAL, "
            "MAX(FechaPago) AS FECHAPAGO FROM CXPG WHERE Estado = 'Pendiente' GROUP BY IdEmpleado) C "
            "INNER JOIN TERCEROS T ON T.idTercero = C.IdEmpleado ORDER BY T.Nombre, C.IdEmpleado"));
}

// ---- the empty poll of remote movements ------------------------------------------------------

void SondeoCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_CxPg cxpg;
    for (auto _ : st)
        cxpg.aplicarMovimientoRemoto();
}

void SondeoMotor(benchmark::State& st, Base* b)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(b->motor->Filas("SELECT ID, Campo1, Campo2, Campo3 FROM COMUNICACIONES WHERE Tabla = 101 ORDER BY ID"));
}

// ---- credit sales paid in cash ---------------------------------------------------------------

void DebitoCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_CxPg cxpg;
    int i = 0;
    // Each call writes and commits real rows, which is why main fixes the iteration count for this
    // test.
    for (auto _ : st)
        cxpg.RegistrarDebito(cuenta(i++), QStringLiteral("ANA"), Dinero::DePesos(15000), QStringLiteral("Ajuste"), QStringLiteral("Efectivo"),
                             QStringLiteral("7"), 0, QString());
}


void DebitoMotor(benchmark::State& st, Base* b)
{
    Motor& m = *b->motor;
    int i = 0;
    for (auto _ : st) {
        const std::string id = std::to_string(cuenta(i++));
        // On SQLite, BEGIN IMMEDIATE takes the write lock at the start of the transaction rather
        // than at the first insert.
        m.Ejecutar(dynamic_cast<MotorSqlite*>(&m) ? "BEGIN IMMEDIATE" : "BEGIN");
        // t[0] assumes the party exists. This holds because cuenta() only yields ids that the fill
        // inserted.
        const auto t = m.Filas("SELECT * FROM TERCEROS WHERE idTercero = ?", {id});
        // The result is unused. The read is kept so the bare run issues the same statements.
        m.Filas("SELECT * FROM SUCYAGEN WHERE Tercero = ?", {t[0][1]});
        // Insertar returns the new IDCOMANDA, which the outbox row that follows refers to.
        const long long e = m.Insertar("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, "
                                       "Ok, IdProducto, Supervisor, IdFactura, Codigo, Tercero) VALUES (?, 'Cuenta Por Cobrar', ?, 1, 15000, "
                                       "'2024-03-09', '12:00:00', 'Pendiente', 'Ajuste', 0, 'Efectivo', 'ANA', '7', 0, ?)",
                                       {id, t[0][2], t[0][1]}, "IDCOMANDA");
        encolar(m, "CXPG", "IDCOMANDA", e, 11);
        const long long k = m.Insertar("INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Especie, Mesero, Estado, Hora, ok, "
                                       "Concepto, usuario, Detalle, IdFactura) VALUES ('Cuenta Por Cobrar', 1, -15000, '2024-03-09', "
                                       "'Efectivo', ?, 'Cancelado', '12:00:00', '7', 'Pago Proveedores', 'ANA', 'Ajuste', '7')",
                                       {t[0][2] + " " + id}, "IDCOMANDA");
        encolar(m, "COMANCYG", "IDCOMANDA", k, 9);
        // The entry, its cash row and both outbox rows commit together as one transaction.
        m.Ejecutar("COMMIT");
    }
}

// ---- the figures, side by side ---------------------------------------------------------------

using motores_bench::Recolector;

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // The printouts the stores ask for, as the program registers them at start-up.
    RegistrarImpresionComandas();
    RegistrarImpresionInformes();
    QCoreApplication app(argc, argv);
    // Gives the program a throwaway home directory for its files.
    QTemporaryDir carpeta;
    setRutaPrograma(carpeta.path());
    // The branch key matches the Origen of the filled inbox rows.
    CambiarAjustes([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("CLAVE"); });
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA"));
    // The current user matches the Supervisor and usuario values written by the bare debit.
    setUsuarioActual(u);

    const QString servidor = qEnvironmentVariable("PELMAR_PG_TEST");
    const char* nombres[2] = {"SQLite", "PostgreSQL"};
    bases[0] = std::make_unique<Base>(QString());
    if (!servidor.isEmpty())
        bases[1] = std::make_unique<Base>(servidor);
    struct Prueba {
        const char* nombre;
        void (*capa)(benchmark::State&, Base*);
        void (*motor)(benchmark::State&, Base*);
        // A nonzero value forces the same count on both the layer run and the bare run.
        int iteraciones;   // 0: Google Benchmark decides
    } pruebas[] = {{"saldo de un tercero", SaldoCapa, SaldoMotor, 0},
                   {"lista de deudas (5.000 terceros)", ListaCapa, ListaMotor, 0},
                   {"sondeo sin movimientos remotos", SondeoCapa, SondeoMotor, 0},
                   {"debito con fila de caja", DebitoCapa, DebitoMotor, Debitos}};
    for (int m = 0; m < 2; ++m) {
        if (!bases[m])
            continue;
        for (const Prueba& p : pruebas) {
            // The names take the form engine/test/capa and engine/test/motor. The summary table
            // looks them up by that form.
            auto* a = benchmark::RegisterBenchmark((std::string(nombres[m]) + "/" + p.nombre + "/capa").c_str(), p.capa, bases[m].get());
            auto* b = benchmark::RegisterBenchmark((std::string(nombres[m]) + "/" + p.nombre + "/motor").c_str(), p.motor, bases[m].get());
            for (auto* x : {a, b}) {
                x->Unit(benchmark::kMillisecond);
                if (p.iteraciones)
                    x->Iterations(p.iteraciones);
            }
        }
    }
    // Runs after registration, so command-line flags such as filters apply to the benchmarks
    // registered above.
    benchmark::Initialize(&argc, argv);
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\n%-52s %12s %12s %8s\n", "", "capa", "motor solo", "razón");
    for (int m = 0; m < 2; ++m)
        for (const Prueba& p : pruebas) {
            const std::string base = std::string(nombres[m]) + "/" + p.nombre;
            // A test filtered out on either side is left out of the table.
            const auto capa = r.segundos.find(base + "/capa"), motor = r.segundos.find(base + "/motor");
            if (capa == r.segundos.end() || motor == r.segundos.end())
                continue;
            // The ratio is the layer's time over the bare engine's time. For example, 2.0 ms over
            // 0.5 ms prints 4.00.
            std::printf("%-52s %9.3f ms %9.3f ms %8.2f\n", base.c_str(), capa->second * 1e3, motor->second * 1e3, capa->second / motor->second);
        }
    // The global pointer is cleared before the layers it points to are destroyed.
    ConnAdmin = nullptr;
    bases[1].reset();
    bases[0].reset();
    if (!servidor.isEmpty()) {
        // The process id is unchanged, so this rebuilds the name the constructor used.
        const QString esquema = QStringLiteral("bench_cuentas_%1").arg(QCoreApplication::applicationPid());
        clsConnAdmin(servidor).comando(QStringLiteral("DROP SCHEMA ") + esquema + QStringLiteral(" CASCADE"));
    }
    return 0;
}
