// The reservation book of a business with years of history: 100,000 reservations and 150,000
// deposit entries in the ledger. A registration with a deposit in cash and card (the
// reservation, two ledger entries, two outflow rows and their four outbox rows, one
// transaction) and the lists the screens read: the day's reservations, the marked days of a
// month, the overdue ones and the log-in summary; each beside the bare engine doing the same
// statements. Figures are medians of single calls. SQLite always; PostgreSQL when
// PELMAR_PG_TEST names a server (scripts/bench starts one).
#include "FechaBench.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "reservations/DAO_Reservas.h"
#include "shell/clsUsuario.h"
#include "MotoresBench.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Reservas = 100000;
// Ledger rows: the first 100,000 are one cash entry per reservation, and the remaining 50,000
// (Entradas - Reservas) are the card parts of reservations 1 to 50,000, the ones marked 'Mixto'.
constexpr int Entradas = 150000;
// Fixed iteration count for the registration pair, so each side inserts the same number of
// reservations.
constexpr int Registros = 500;
const QDate Hoy(2024, 3, 9);

// Named here, they hide the engine kind of the connection layer.
using motores_bench::encolar;
using motores_bench::Motor;
using motores_bench::MotorPg;
using motores_bench::MotorSqlite;
using motores_bench::Textos;

// One engine's database, filled, with the layer and the bare engine on it.
struct Base {
    // Declared first, so it is destroyed last: the database file is closed by motor and capa
    // before the directory is removed.
    QTemporaryDir dir;
    QString ruta;
    std::unique_ptr<clsConnAdmin> capa;
    std::unique_ptr<Motor> motor;

    // An empty servidor means a SQLite file in the temporary directory. Otherwise a schema is
    // created on the server and ruta carries it. The layer fills the data before the bare engine
    // opens, so both see the same rows.
    Base(const QString& servidor, const QString& esquema)
    {
        const bool sqlite = servidor.isEmpty();
        if (sqlite) {
            ruta = dir.filePath(QStringLiteral("reservas.db"));
        } else {
            clsConnAdmin(servidor).comando(QStringLiteral("CREATE SCHEMA ") + esquema);
            ruta = motores_bench::ConEsquema(servidor, esquema);
        }
        capa = std::make_unique<clsConnAdmin>(ruta);
        Esquema::CrearOActualizar(*capa);
        // The working date is fixed before the fill, so every list below reads against the same
        // day whatever the clock says.
        motores_bench::FijarFechaTrabajo(*capa, Hoy);
        llenar(sqlite);
        ::sync();
        if (sqlite)
            motor = std::make_unique<MotorSqlite>(ruta);
        else
            motor = std::make_unique<MotorPg>(servidor, esquema);
    }

    void llenar(bool sqlite)
    {
        // A row source numbering i from 1 to %1 under the alias s(i), written the way each engine
        // can produce it.
        const QString serie = sqlite
            ? QStringLiteral("(WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) SELECT i FROM g) s")
            : QStringLiteral("generate_series(1, %1) AS s(i)");
        // A day counted from the first of June 2021.
        auto dia = [&](const QString& dias) {
            // Both forms yield text 'YYYY-MM-DD', so the columns compare the same on either
            // engine.
            return sqlite ? QStringLiteral("date('2021-06-01', '+' || (%1) || ' days')").arg(dias)
                          : QStringLiteral("to_char(DATE '2021-06-01' + (%1), 'YYYY-MM-DD')").arg(dias);
        };
        clsConnAdmin& c = *capa;
        // One transaction for the whole fill. For i = 123: Fecha is day 1, FechaReserva is day 1 +
        // 3 = 4, Hora is '13:00', Personas is 4, Mesa is '4', Abono is 15000 'Mixto' (123 <=
        // 50,000), and Estado is 'Cumplida'.
        c.BeginTrans();
        // A hundred registrations a day for the days before the working date, each for one of the
        // next thirty days; one in ten still pending; every one with a cash deposit, the first
        // half also with a card part.
        c.comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, FechaReserva, Hora, Personas, Mesa, Abono, "
                                 "Detalles, Especie, Estado, IdTercero, IdFactura) SELECT i, %1, 'CLIENTE ' || CAST(i AS VARCHAR(10)), "
                                 "'300', %2, CASE WHEN i % 2 = 0 THEN '19:30' ELSE '13:00' END, 1 + i % 8, CAST(1 + i % 40 AS VARCHAR(10)), "
                                 "CASE WHEN i <= %4 THEN 15000 ELSE 10000 END, 'Mesa junto a la ventana', "
                                 "CASE WHEN i <= %4 THEN 'Mixto' ELSE 'Efectivo' END, "
                                 "CASE WHEN i % 10 = 0 THEN 'Pendiente' ELSE 'Cumplida' END, 0, 0 FROM %3")
                      .arg(dia(QStringLiteral("i / 100")), dia(QStringLiteral("i / 100 + i % 30")), serie.arg(Reservas))
                      .arg(Entradas - Reservas));
        // Ledger row i points at reservation 1 + (i - 1) % 100,000. Row 100,001 falls on
        // reservation 1 as a -5000 card entry, beside its -10000 cash entry, which adds up to that
        // reservation's 15000 Abono.
        c.comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, "
                                 "IdProducto, Supervisor, IdFactura, Codigo, Tercero) SELECT 1, 'Cuenta Por Pagar', 'CENTRAL RESERVAS', 1, "
                                 "CASE WHEN i <= %1 THEN -10000 ELSE -5000 END, %2, '10:00:00', 'Pendiente', 'Abono Reserva', 0, "
                                 "CASE WHEN i <= %1 THEN 'Efectivo' ELSE 'Tarjeta' END, 'ANA', "
                                 "CAST(1 + (i - 1) % %1 AS VARCHAR(10)), 0, '0' FROM %3")
                      .arg(Reservas)
                      .arg(dia(QStringLiteral("((i - 1) % %1 + 1) / 100").arg(Reservas)), serie.arg(Entradas)));
        // Explicit IdCodigo values do not move a PostgreSQL serial sequence. Without this, the
        // first registration would draw 1 and clash with an existing reservation.
        if (!sqlite)
            c.Query(QStringLiteral("SELECT setval(pg_get_serial_sequence('reservas', 'idcodigo'), %1)").arg(Reservas));
        c.CommitTrans();
        // Statistics are gathered after the commit so the planners see the real table sizes.
        // VACUUM cannot run inside a transaction on PostgreSQL.
        c.comando(sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("VACUUM ANALYZE"));
    }
};

// A slot stays null when no server is named, and both the registration loop and the table skip it.
std::unique_ptr<Base> bases[2];   // SQLite, PostgreSQL

// Each call timed on its own; the median goes into the counter the table below reads.
template <class F>
void medir(benchmark::State& st, F&& llamada)
{
    // One entry per iteration. The iteration count is fixed in main, so the vector's size is known
    // in advance.
    std::vector<double> ms;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        llamada();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Partial sort: only the middle element is put in place. With an even count, the upper of the
    // two middle values is taken; for example, 300 calls give element 150.
    std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
    st.counters["mediana_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
}

// ISO text is bound as the parameter, matching how the fill stores its dates.
std::string dia(const QDate& d) { return d.toString(Qt::ISODate).toStdString(); }

// ---- a registration with a cash and card deposit -------------------------------------------

RegistroTercero cliente()
{
    RegistroTercero t;
    t.Nombre = QStringLiteral("CLIENTE NUEVO");
    t.Telefono1 = QStringLiteral("3001112233");
    t.cliente = true;
    return t;
}

// The global ConnAdmin is pointed at this base's layer before the DAO is built, so the DAO's
// statements go to this engine.
void RegistroCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_Reservas dao;
    const RegistroTercero t = cliente();
    medir(st, [&] {
        // A returned value of zero or less counts as a failed registration and marks the run as an
        // error.
        if (dao.RegistrarReserva(t, Hoy.addDays(11), QStringLiteral("19:30"), 4, QStringLiteral("12"), QStringLiteral("Cumpleaños"), 30000,
                                 20000, 0)
            <= 0)
            st.SkipWithError("no se registró");
    });
}

// Repeats the registration by hand: one reservation, then for each payment medium a ledger row and
// an outflow row, each with its outbox row. That makes four outbox rows in one transaction.
void RegistroMotor(benchmark::State& st, Base* b)
{
    Motor& m = *b->motor;
    medir(st, [&] {
        // On SQLite, BEGIN IMMEDIATE takes the write lock at the start, as a writing transaction
        // needs. PostgreSQL needs only BEGIN.
        m.Ejecutar(dynamic_cast<MotorSqlite*>(&m) ? "BEGIN IMMEDIATE" : "BEGIN");
        // The third party is read before the insert, as the layer does, so both sides pay for the
        // same round trips.
        m.Filas("SELECT Nombre FROM TERCEROS WHERE idTercero = 1");
        const long long n = m.Insertar("INSERT INTO RESERVAS (Fecha, Nombre, Telefono, FechaReserva, Hora, Personas, Mesa, Abono, Detalles, "
                                       "Especie, Estado, IdTercero, IdFactura) VALUES (?, 'CLIENTE NUEVO', '3001112233', ?, '19:30', 4, '12', "
                                       "50000, 'Cumpleaños', 'Mixto', 'Pendiente', 0, 0)",
                                       {dia(Hoy), dia(Hoy.addDays(11))}, "IdCodigo");
        for (const char* medio : {"Efectivo", "Tarjeta"}) {
            const auto t = m.Filas("SELECT * FROM TERCEROS WHERE idTercero = 1");
            const long long e = m.Insertar("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, "
                                           "Concepto, Ok, IdProducto, Supervisor, IdFactura, Codigo, Tercero) VALUES (1, 'Cuenta Por Pagar', "
                                           "'CENTRAL RESERVAS', 1, -25000, ?, '12:00:00', 'Pendiente', 'Abono Reserva 20/03/2024', 0, ?, "
                                           "'ANA', ?, 0, '0')",
                                           {dia(Hoy), medio, std::to_string(n)}, "IDCOMANDA");
            // Queues the new ledger row's key in the outbox under the table name. The outflow row
            // gets the same treatment below.
            encolar(m, "CXPG", "IDCOMANDA", e, 11);
            const long long k = m.Insertar("INSERT INTO COMANCYG (NombreProducto, Cantidad, Valor, Fecha, Especie, Mesero, Estado, Hora, ok, "
                                           "Concepto, usuario, Detalle, IdFactura) VALUES ('Cuenta Por Pagar', 1, 25000, ?, ?, "
                                           "'CENTRAL RESERVAS 1', 'Cancelado', '12:00:00', ?, 'Pago Proveedores', 'ANA', "
                                           "'Abono Reserva 20/03/2024', ?)",
                                           {dia(Hoy), medio, std::to_string(n), std::to_string(n)}, "IDCOMANDA");
            encolar(m, "COMANCYG", "IDCOMANDA", k, 9);
        }
        m.Ejecutar("COMMIT");
    });
}

// ---- the lists -------------------------------------------------------------------------------

void DiaCapa(benchmark::State& st, Base* b)
{
    // Walks back from Hoy one day per call, wrapping after 300 days. With 300 iterations, each day
    // is read exactly once. A first row at Eof means an empty day.
    ConnAdmin = b->capa.get();
    DAO_Reservas dao;
    int i = 0;
    medir(st, [&] {
        Recordset rs = dao.ConsultarDia(Hoy.addDays(-(i++ % 300)).toString(Qt::ISODate), false);
        if (rs.Eof())
            st.SkipWithError("día vacío");
    });
}

void DiaMotor(benchmark::State& st, Base* b)
{
    int i = 0;
    medir(st, [&] {
        benchmark::DoNotOptimize(b->motor->Filas("SELECT IdCodigo, Nombre, Telefono, Hora, Personas, Abono, Detalles, Mesa, Especie, Estado "
                                                 "FROM RESERVAS WHERE FechaReserva = ? ORDER BY Hora, IdCodigo",
                                                 {dia(Hoy.addDays(-(i++ % 300)))}));
    });
}

// Covers the 24 months before Hoy, ten times each over 240 iterations. The first call reads
// February 2024.
void MesCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_Reservas dao;
    int i = 0;
    medir(st, [&] {
        // Fewer than 28 marked days means the month's data is missing, since the fill gives every
        // day in this range some reservations.
        const QDate d = Hoy.addMonths(-(1 + i++ % 24));
        if (dao.ListaResevas(d.month(), d.year()).size() < 28)
            st.SkipWithError("faltan días");
    });
}

void MesMotor(benchmark::State& st, Base* b)
{
    int i = 0;
    medir(st, [&] {
        const QDate d = Hoy.addMonths(-(1 + i++ % 24));
        // A half-open range from the first of the month to the first of the next. It works on ISO
        // text because 'YYYY-MM-DD' sorts in date order.
        const QDate primero(d.year(), d.month(), 1);
        benchmark::DoNotOptimize(b->motor->Filas("SELECT FechaReserva FROM RESERVAS WHERE FechaReserva >= ? AND FechaReserva < ? "
                                                 "GROUP BY FechaReserva ORDER BY FechaReserva",
                                                 {dia(primero), dia(primero.addMonths(1))}));
    });
}

void SinCumplirCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_Reservas dao;
    medir(st, [&] {
        // The fill leaves one in ten reservations pending, far more than 15, so anything other
        // than exactly 15 rows means the list lost its limit or its rows.
        if (dao.SinCumplir().Count() != 15)
            st.SkipWithError("faltan pendientes");
    });
}

void SinCumplirMotor(benchmark::State& st, Base* b)
{
    medir(st, [&] {
        // LIMIT 15 with the same ordering makes the bare query return what the DAO is expected to
        // return.
        benchmark::DoNotOptimize(b->motor->Filas("SELECT * FROM RESERVAS WHERE Estado = 'Pendiente' AND Fecha < ? "
                                                 "ORDER BY Fecha DESC, IdCodigo DESC LIMIT 15",
                                                 {dia(Hoy)}));
    });
}

void DetalleCapa(benchmark::State& st, Base* b)
{
    ConnAdmin = b->capa.get();
    DAO_Reservas dao;
    medir(st, [&] { benchmark::DoNotOptimize(dao.getDetalleHoy()); });
}

void DetalleMotor(benchmark::State& st, Base* b)
{
    medir(st, [&] {
        benchmark::DoNotOptimize(b->motor->Filas("SELECT Hora, Nombre, Personas, Detalles FROM RESERVAS WHERE FechaReserva = ? "
                                                 "ORDER BY Hora, IdCodigo",
                                                 {dia(Hoy)}));
    });
}

// Still prints the usual console report, and also keeps each run's mediana_ms under its full name,
// for example 'SQLite/SinCumplir/motor'. Aggregate rows are skipped.
class Recolector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> mediana;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.counters.count("mediana_ms"))
                mediana[r.run_name.function_name] = r.counters.at("mediana_ms").value;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    QTemporaryDir carpeta;
    setRutaPrograma(carpeta.path());
    // Settings the DAO reads, such as the branch key and the current user, are set before any base
    // is built. 'ANA' matches the Supervisor the bare inserts write.
    CambiarAjustes([&](Ajustes& a) { a.sucursal.ClaveSucursal = QStringLiteral("CLAVE"); });
    clsUsuario u;
    u.setNombre(QStringLiteral("ANA"));
    setUsuarioActual(u);

    const QString servidor = qEnvironmentVariable("PELMAR_PG_TEST");
    // The process id keeps two concurrent runs on one server from sharing a schema.
    const QString esquema = QStringLiteral("bench_reservas_%1").arg(QCoreApplication::applicationPid());
    const char* nombres[2] = {"SQLite", "PostgreSQL"};
    bases[0] = std::make_unique<Base>(QString(), QString());
    if (!servidor.isEmpty())
        bases[1] = std::make_unique<Base>(servidor, esquema);
    struct Prueba {
        const char* nombre;
        void (*capa)(benchmark::State&, Base*);
        void (*motor)(benchmark::State&, Base*);
        int iteraciones;
    } pruebas[] = {{"registro con abono mixto", RegistroCapa, RegistroMotor, Registros},
                   {"ConsultarDia", DiaCapa, DiaMotor, 300},
                   {"ListaResevas", MesCapa, MesMotor, 240},
                   {"SinCumplir", SinCumplirCapa, SinCumplirMotor, 300},
                   {"getDetalleHoy", DetalleCapa, DetalleMotor, 300}};
    for (int m = 0; m < 2; ++m) {
        if (!bases[m])
            continue;
        for (const Prueba& p : pruebas) {
            for (const char* lado : {"capa", "motor"}) {
                // The name is 'engine/test/side'. The table below rebuilds the same string to pair
                // each layer median with its bare one.
                auto* x = benchmark::RegisterBenchmark((std::string(nombres[m]) + "/" + p.nombre + "/" + lado).c_str(),
                                                       std::string(lado) == "capa" ? p.capa : p.motor, bases[m].get());
                // Fixed iterations make the day and month cycles above cover their ranges exactly,
                // and give every median the same sample size.
                x->Unit(benchmark::kMillisecond)->Iterations(p.iteraciones);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\n%-44s %14s %14s %8s\n", "mediana de una llamada", "capa", "motor solo", "razón");
    for (int m = 0; m < 2; ++m)
        for (const Prueba& p : pruebas) {
            const std::string base = std::string(nombres[m]) + "/" + p.nombre;
            const auto capa = r.mediana.find(base + "/capa"), motor = r.mediana.find(base + "/motor");
            if (capa == r.mediana.end() || motor == r.mediana.end())
                continue;
            // The ratio is layer over bare engine. For example, 1.200 ms against 0.800 ms prints
            // 1.50.
            std::printf("%-44s %11.3f ms %11.3f ms %8.2f\n", base.c_str(), capa->second, motor->second, capa->second / motor->second);
        }
    // Cleared before the bases go, so no global pointer outlives the layer it names.
    ConnAdmin = nullptr;
    bases[1].reset();
    bases[0].reset();
    // The schema is dropped only after the PostgreSQL base has closed its connections.
    if (!servidor.isEmpty())
        clsConnAdmin(servidor).comando(QStringLiteral("DROP SCHEMA ") + esquema + QStringLiteral(" CASCADE"));
    return 0;
}
