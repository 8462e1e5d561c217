// The cash-side screens of third parties at the size of a busy business: 5,000 third parties
// and 200,000 ledger entries, one party holding 2,000 of them. Opening the register on that
// party (statement, last payments, attendance), its account up to the working date, and the
// customer search box filtered by a typed fragment, each beside the bare engine running the
// same statements. SQLite always; PostgreSQL when PELMAR_PG_TEST names a server.
#include "FechaBench.h"
#include "MotoresBench.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/EstadoCuentaTercero.h"
#include "parties/PagoCuentaTercero.h"
#include "parties/RegistroCuentaTercero.h"
#include "shell/clsUsuario.h"
#include "ui/grids/TextSearch.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"
#include "staff/EnlacesPersonal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace motores_bench;

constexpr int Terceros = 5000;
constexpr int Entradas = 200000;
constexpr int EntradasDelTercero = 2000;
// The parties are numbered PrimerTercero + i for i from 1 to 5,000, so their ids run 11 to 5010.
// Elegido is the row of i = 1, named 'TERCERO 1', with IdDocumento 1000001.
constexpr int PrimerTercero = 10;
constexpr int Elegido = PrimerTercero + 1;   // the party with 2,000 entries
// The fragment occurs in 'TERCERO 12', in 'TERCERO 120' to '129' and in 'TERCERO 1200' to '1299'.
const char* const Fragmento = "ERO 12";

// One database per engine, filled once, holding both the program's connection layer and a bare
// engine over the same tables, so each pair of benchmarks reads identical data.
struct Base {
    QTemporaryDir dir;
    QString ruta;
    QString esquema;
    std::unique_ptr<clsConnAdmin> capa;
    std::unique_ptr<motores_bench::Motor> motor;   // not the connection's engine kind

    explicit Base(const QString& servidor)
    {
        // With no server, SQLite uses a file in the temporary directory. Otherwise a schema named
        // after the process id keeps two runs at once from sharing tables.
        if (servidor.isEmpty()) {
            ruta = dir.filePath(QStringLiteral("terceros.db"));
        } else {
            esquema = QStringLiteral("bench_terceros_caja_%1").arg(QCoreApplication::applicationPid());
            clsConnAdmin(servidor).comando(QStringLiteral("CREATE SCHEMA ") + esquema);
            ruta = motores_bench::ConEsquema(servidor, esquema);
        }
        capa = std::make_unique<clsConnAdmin>(ruta);
        Esquema::CrearOActualizar(*capa);
        // The working date is fixed to 9 March 2024, after every February entry, so the account
        // read up to the working date sees all of the chosen party's pending rows.
        motores_bench::FijarFechaTrabajo(*capa, QDate(2024, 3, 9));
        llenar(servidor.isEmpty());
        // The bare engine opens only after the data is committed and analysed.
        if (servidor.isEmpty())
            motor = std::make_unique<motores_bench::MotorSqlite>(ruta);
        else
            motor = std::make_unique<motores_bench::MotorPg>(servidor, esquema);
    }

    void llenar(bool sqlite)
    {
        // Gives a row source with column i from 1 to n under the alias s: a recursive CTE on
        // SQLite, generate_series on PostgreSQL. The same INSERT ... SELECT text then runs on both
        // engines.
        auto serie = [&](int n) {
            return sqlite ? QStringLiteral("(WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) SELECT i FROM g) s")
                                .arg(n)
                          : QStringLiteral("generate_series(1, %1) AS s(i)").arg(n);
        };
        clsConnAdmin& c = *capa;
        c.BeginTrans();
        // i % 3 gives each party exactly one of cliente, proveedor or empleado. For example i = 3
        // is a client, and i = 1 (the chosen party) is a supplier.
        c.comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente, proveedor, empleado, Direccion, Telefono1) "
                                 "SELECT i + %1, 'TERCERO ' || CAST(i AS VARCHAR(10)), CAST(1000000 + i AS VARCHAR(10)), "
                                 "CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 3 = 1 THEN 1 ELSE 0 END, "
                                 "CASE WHEN i % 3 = 2 THEN 1 ELSE 0 END, 'CALLE ' || CAST(i AS VARCHAR(10)), "
                                 "'300' || CAST(i AS VARCHAR(10)) FROM ")
                      .arg(PrimerTercero)
                  + serie(Terceros));
        // The chosen party holds the first 2,000 entries, half of them settled on 20 days; the
        // rest spread over everybody.
        c.comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, "
                                 "IdProducto, Supervisor, IdFactura, Codigo, Tercero, FechaPago) "
                                 "SELECT CASE WHEN i <= %3 THEN %4 ELSE %1 + 1 + i % %2 END, 'Cuenta Por Cobrar', 'TERCERO', 1, "
                                 "(i % 7 - 3) * 1000.5, '2024-02-' || CASE WHEN i % 28 < 9 THEN '0' ELSE '' END || CAST(i % 28 + 1 AS VARCHAR(2)), "
                                 "'10:00:00', CASE WHEN i % 2 = 0 THEN 'Cancelado' ELSE 'Pendiente' END, "
                                 "'Consumo Factura N° ' || CAST(i AS VARCHAR(10)), 0, 'ND', 'ANA', CAST(i AS VARCHAR(10)), 0, '0', "
                                 "CASE WHEN i % 2 = 0 THEN '2024-03-' || CASE WHEN i % 20 < 9 THEN '0' ELSE '' END "
                                 "|| CAST(i % 20 + 1 AS VARCHAR(2)) END FROM ")
                      .arg(PrimerTercero)
                      .arg(Terceros)
                      .arg(EntradasDelTercero)
                      .arg(Elegido)
                  + serie(Entradas));
        // 1,000 attendance rows named 'TERCERO ' plus i % 50, dated in March on day i / 50 + 1, so
        // days 1 to 21. 'TERCERO 1' gets i = 1, 51, …, 951, which is 20 rows on days 1 to 20.
        c.comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Entrada, Salida, Accesos, Dia) "
                                 "SELECT 'TERCERO ' || CAST(i % 50 AS VARCHAR(10)), '2024-03-' || CASE WHEN i / 50 < 9 THEN '0' ELSE '' END "
                                 "|| CAST(i / 50 + 1 AS VARCHAR(2)), '08:00:00', '17:30:00', 2, 'Abierto' FROM ")
                  + serie(1000));
        // Committed before statistics are gathered: PostgreSQL's VACUUM cannot run inside a
        // transaction block. ANALYZE gives both planners the row counts of the filled tables.
        c.CommitTrans();
        c.comando(sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
    }
};

// Slot 0 is SQLite and slot 1 is PostgreSQL. Slot 1 stays empty when PELMAR_PG_TEST is unset.
std::unique_ptr<Base> bases[2];

// The chosen id as text, bound as the parameter of the bare engine's statements.
const std::string elegido = std::to_string(Elegido);

// ---- the register opened on the party -----------------------------------------------------

void RegistroCapa(benchmark::State& st, Base* b)
{
    // The program's classes read the global ConnAdmin. Each layer benchmark points it at its own
    // base, since both bases share the global.
    ConnAdmin = b->capa.get();
    for (auto _ : st) {
        RegistroCuentaTercero r;
        r.ElegirTercero(Elegido, QStringLiteral("TERCERO 1"));
        const auto pagos = EstadoCuentaTercero::CargarUltimosPagos(Elegido);
        const auto dias = EstadoCuentaTercero::CargarAsistenciaTercero(QStringLiteral("TERCERO 1"), FechaTrabajo());
        // The chosen party also gets the ledger rows with i = 5000, 10000, …, 200000, because 11 +
        // i % 5000 = 11 for them. All 40 have even i and are therefore 'Cancelado', so exactly the
        // 1,000 odd i up to 2,000 stay pending. A short count marks the run as an error.
        if (r.estado().entradas.size() != EntradasDelTercero / 2 || pagos.filas.isEmpty() || dias.isEmpty())
            st.SkipWithError("faltan filas");
    }
}

void RegistroMotor(benchmark::State& st, Base* b)
{
    for (auto _ : st) {
        // Pending entries of the party, then its settled ones, then its March attendance: 1,000,
        // 1,040 and 20 rows.
        benchmark::DoNotOptimize(b->motor->Filas("SELECT IDCOMANDA AS idcomanda, IdEmpleado AS idempleado, Fecha AS fecha, Concepto AS concepto, "
                                                 "Valor AS valor, Supervisor, Hora FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' "
                                                 "ORDER BY Fecha, IDCOMANDA",
                                                 {elegido}));
        benchmark::DoNotOptimize(b->motor->Filas("SELECT Fecha, Concepto, Valor, IdProducto, FechaPago FROM CXPG "
                                                 "WHERE IdEmpleado = ? AND Estado = 'Cancelado' ORDER BY Fecha, IDCOMANDA",
                                                 {elegido}));
        benchmark::DoNotOptimize(b->motor->Filas("SELECT Nombre, Fecha, Entrada, Salida, Accesos FROM Program "
                                                 "WHERE Nombre = ? AND Fecha >= ? AND Fecha < ? ORDER BY Fecha",
                                                 {"TERCERO 1", "2024-03-01", "2024-04-01"}));
    }
}

// ---- the account up to the working date ---------------------------------------------------

void CuentaCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    for (auto _ : st) {
        PagoCuentaTercero p;
        p.Cargar(Elegido, FechaTrabajo());
        if (p.filas().size() != EntradasDelTercero / 2)
            st.SkipWithError("faltan entradas");
    }
}

void CuentaMotor(benchmark::State& st, Base* b)
{
    for (auto _ : st) {
        // The second column of the party's row keys the SUCYAGEN lookup, so this expects the party
        // to exist.
        const auto t = b->motor->Filas("SELECT * FROM TERCEROS WHERE idTercero = ?", {elegido});
        benchmark::DoNotOptimize(b->motor->Filas("SELECT * FROM SUCYAGEN WHERE Tercero = ?", {t[0][1]}));
        // Every entry is dated in February, so Fecha <= '2024-03-09' keeps all 1,000 pending rows.
        benchmark::DoNotOptimize(b->motor->Filas("SELECT IDCOMANDA AS idcomanda, IdEmpleado AS idempleado, Fecha AS fecha, Concepto AS concepto, "
                                                 "Valor AS valor, Supervisor, Hora FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente' "
                                                 "AND Fecha <= ? ORDER BY Fecha, IDCOMANDA",
                                                 {elegido, "2024-03-09"}));
    }
}

// ---- the customer search box, a fragment typed ---------------------------------------------

void BusquedaCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    // The box and its query are set up once. Each iteration only sets the text and searches,
    // filtering on column 1 and keeping at most 5 results.
    TextSearch caja;
    caja.CargarConsulta(DAO_Terceros::ListaClienteTelefono(true));
    caja.setColumnaFiltro(1);
    caja.setNumeroResultados(5);
    for (auto _ : st) {
        caja.setText(QString::fromLatin1(Fragmento));
        caja.Buscar();
        if (caja.NumeroResultados() == 0)
            st.SkipWithError("sin resultados");
    }
}

void BusquedaMotor(benchmark::State& st, Base* b)
{
    // The layer's @Item placeholder becomes a positional ? so the bare engine can bind the
    // fragment, wrapped in % on both sides.
    const std::string sql = DAO_Terceros::ListaClienteTelefono(true).replace(QStringLiteral("@Item"), QStringLiteral("?")).toStdString();
    for (auto _ : st)
        benchmark::DoNotOptimize(b->motor->Filas(sql, {std::string("%") + Fragmento + "%"}));
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // The printouts the stores ask for and the attendance of the statement, as the program
    // registers them at start-up.
    RegistrarImpresionComandas();
    RegistrarImpresionInformes();
    RegistrarAsistenciaTerceros();
    // Set before QApplication exists, so widgets such as TextSearch can be built without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    // The program path and the current user 'ANA' are set before any base is built or any
    // benchmark runs.
    setRutaPrograma(carpeta.path());
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA"));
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
    } pruebas[] = {{"registro en un tercero de 2.000 entradas", RegistroCapa, RegistroMotor},
                   {"su cuenta hasta la fecha de trabajo", CuentaCapa, CuentaMotor},
                   {"busqueda de clientes por fragmento", BusquedaCapa, BusquedaMotor}};
    // Names are "engine/test/side". The side is "capa" or "motor", and its first letter chooses
    // which of the pair's functions runs.
    for (int m = 0; m < 2; ++m) {
        if (!bases[m])
            continue;
        for (const Prueba& p : pruebas)
            for (const char* lado : {"capa", "motor"}) {
                auto* x = benchmark::RegisterBenchmark((std::string(nombres[m]) + "/" + p.nombre + "/" + lado).c_str(),
                                                      lado[0] == 'c' ? p.capa : p.motor, bases[m].get());
                x->Unit(benchmark::kMillisecond);
            }
    }
    benchmark::Initialize(&argc, argv);
    Recolector r;
    // Recolector keeps each run's time in seconds by name, which the table below looks up.
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\n%-58s %12s %12s %8s\n", "", "capa", "motor solo", "razón");
    for (int m = 0; m < 2; ++m)
        for (const Prueba& p : pruebas) {
            const std::string base = std::string(nombres[m]) + "/" + p.nombre;
            const auto capa = r.segundos.find(base + "/capa"), motor = r.segundos.find(base + "/motor");
            if (capa == r.segundos.end() || motor == r.segundos.end())
                continue;
            // The ratio is layer time over bare engine time. For example 6 ms against 2 ms prints
            // 3.00. A test missing either side, as on an engine not built, prints no row.
            std::printf("%-58s %9.3f ms %9.3f ms %8.2f\n", base.c_str(), capa->second * 1e3, motor->second * 1e3, capa->second / motor->second);
        }
    // ConnAdmin points into a base's layer, so it is cleared before the bases go. The PostgreSQL
    // base is closed before a fresh connection drops its schema with everything in it.
    ConnAdmin = nullptr;
    bases[1].reset();
    bases[0].reset();
    if (!servidor.isEmpty())
        clsConnAdmin(servidor).comando(QStringLiteral("DROP SCHEMA bench_terceros_caja_%1 CASCADE").arg(QCoreApplication::applicationPid()));
    return 0;
}
