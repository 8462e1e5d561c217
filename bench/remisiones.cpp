// Remissions and receipts at the size of a busy central kitchen: a remission of 300 lines
// registered (each line with its two outbox rows, the ledger entry and the number), a received
// remission of 300 lines confirmed with a third of them returned, each beside the bare engine
// inserting the same rows in one transaction; and the list of a year of documents over a history
// of 2,000,000 movements holding 5,000 documents. On SQLite and, when PELMAR_PG_TEST names a
// server, on PostgreSQL.
#include "FechaBench.h"
#include "BaseBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/DocumentoRemision.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

// Supply codes wrap at this count: codigoInsumo(1500) gives the same code as codigoInsumo(0),
// 15110001, so the history's codes all fall within the 1,500 seeded supplies.
constexpr int kInsumos = 1500;
constexpr int kLineas = 300;
constexpr int kHistoria = 2000000;
constexpr int kDocumentos = 5000;
constexpr int kLineasDocumento = 10;
const QString kFechaTrabajo = QStringLiteral("2024-03-01");

QString codigoInsumo(int i)
{
    return QString::number(15110001 + i % kInsumos);
}

// One seeded database per engine. bruto is the bare engine the direct benchmarks use, and
// idTercero is the generated id of the third party SEDE SUR, which remissions are addressed to.
struct BaseRemisiones : motores_bench::BaseBench {
    std::unique_ptr<motores_bench::Motor> bruto;
    int idTercero = 0;

    explicit BaseRemisiones(const QString& dirServidor) : BaseBench(dirServidor, QStringLiteral("remisiones"))
    {
        conn->BeginTrans();
        for (int i = 0; i < kInsumos; ++i)
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, Costo) "
                                         "VALUES (?, ?, 'PEPS', 1, 'Materia Prima', 'Kilo', 1, ?, 1000)"),
                          {codigoInsumo(i), QStringLiteral("INSUMO %1").arg(i), codigoInsumo(i)});
        // SEDE SUR (800200, branch 0500100002) is the counterparty of registered remissions and of
        // the history's documents; CENTRAL (900100, branch 0500100001) is the sender of the
        // received remission that ConfirmarRecibo300 seeds.
        for (const auto& [doc, nombre, sucursal] : {std::tuple{QStringLiteral("800200"), QStringLiteral("SEDE SUR"), QStringLiteral("0500100002")},
                                                    std::tuple{QStringLiteral("900100"), QStringLiteral("CENTRAL"), QStringLiteral("0500100001")}}) {
            conn->comando(QStringLiteral("INSERT INTO TERCEROS (IdDocumento, Nombre, SyA) VALUES (?, ?, 1)"), {doc, nombre});
            conn->comando(QStringLiteral("INSERT INTO SUCYAGEN (Tercero, IdSyA, Nombre) VALUES (?, ?, ?)"), {doc, sucursal, nombre});
        }
        // Two years of history: every 400th row is a line of a document (5,000 documents of 10
        // lines, remissions and receipts by turns), the rest sales.
        const QString serie = Serie(kHistoria);
        // The day offset is x / 2739 (2,000,000 / 730), so about 2,739 consecutive rows share each
        // day.
        const QString fecha = FechaMasDias(QDate(2022, 3, 1), QStringLiteral("x / %1").arg(kHistoria / 730));
        // paso = 2,000,000 / (5,000 × 10) = 40, so rows with x % 40 == 0 are document lines. x /
        // 40 / 10 is the document number, giving documents 0 to 4,999 of 10 lines each (rows 0 to
        // 399 form document 0). Even documents are remissions of -5 and odd ones receipts of 5.
        // Sales rows get a NULL IdTercero because that CASE has no ELSE.
        const int paso = kHistoria / (kDocumentos * kLineasDocumento);
        conn->comando(QStringLiteral(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, "
            "Control, COSTO, Confirmado) "
            "SELECT CAST(15110001 + x % %1 AS TEXT), 'INSUMO', "
            "CASE WHEN x % %2 <> 0 THEN 'Producto Vendido' WHEN (x / %2 / %3) % 2 = 0 THEN 'Remision' ELSE 'Recibo' END, 0, '10:00:00', %4, "
            "CASE WHEN x % %2 <> 0 THEN -1 WHEN (x / %2 / %3) % 2 = 0 THEN -5 ELSE 5 END, 'SEDE SUR', 'PRUEBA', 'Kilo', "
            "CASE WHEN x % %2 = 0 THEN '800200' END, '0500100002', CAST(x / %2 / %3 AS TEXT), CAST(x / %2 / %3 AS TEXT), 5000, 1 "
            "FROM (%5) AS serie")
                          .arg(kInsumos).arg(paso).arg(kLineasDocumento).arg(fecha, serie));
        conn->CommitTrans();
        // The id is read back after the commit because the database generates it; remisionDe300
        // and the CXPG insert both need it.
        idTercero = int(conn->Query(QStringLiteral("SELECT IdTercero FROM TERCEROS WHERE IdDocumento = '800200'")).Field(0).toLongLong());
        Asentar();
        bruto = Bruto();
    }
};

// Index 0 is SQLite and index 1 the PostgreSQL server, matching each benchmark's Arg(0)/Arg(1).
// Each base is built lazily on first use and shared by every later benchmark on that engine.
std::unique_ptr<BaseRemisiones> basesRemisiones[2];

// ConnAdmin, the working date and the settings are set again on every call, because runs on the
// two engines take turns and each one changes this global state.
BaseRemisiones* baseRemisiones(benchmark::State& st)
{
    const int motor = int(st.range(0));
    if (!basesRemisiones[motor]) {
        const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
        // Without a server the benchmark is skipped and gets nullptr; every caller returns at
        // once.
        if (motor == 1 && direccion.isEmpty()) {
            st.SkipWithError("sin servidor: PELMAR_PG_TEST está vacía");
            return nullptr;
        }
        basesRemisiones[motor] = std::make_unique<BaseRemisiones>(motor == 1 ? direccion : QString());
    }
    ConnAdmin = basesRemisiones[motor]->conn.get();
    motores_bench::FijarFechaTrabajo(*ConnAdmin, QDate::fromString(kFechaTrabajo, Qt::ISODate));
    CambiarAjustes([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
    CambiarAjustes([&](Ajustes& a) { a.sucursal.ClaveSucursal = a.sucursal.ClaveSucursalCopia = QStringLiteral("CLAVE"); });
    return basesRemisiones[motor].get();
}

// The lines are cleared after the document class and third party are chosen, so the document holds
// exactly these 300: 2 kilos each at a cost of 2,000, for a total of 600,000.
DocumentoRemision remisionDe300(int idTercero)
{
    DocumentoRemision d;
    d.Elegir(DocumentoRemision::Clase::Remision);
    d.ElegirTercero(idTercero, QStringLiteral("0500100002"));
    d.Lineas.clear();
    for (int i = 0; i < kLineas; ++i) {
        DocumentoRemision::Linea l;
        l.Codigo = codigoInsumo(i);
        l.Nombre = QStringLiteral("INSUMO %1").arg(i);
        l.Cantidad = QStringLiteral("2");
        l.Medida = QStringLiteral("Kilo");
        l.CostoBase = 1000;
        l.Costo = Dinero::DePesos(2000);
        d.Lineas.append(l);
    }
    return d;
}

// A remission of 300 lines registered in one transaction (rolled back after each run).
void RegistrarRemision300(benchmark::State& st)
{
    BaseRemisiones* b = baseRemisiones(st);
    if (!b)
        return;
    // The document is built once, outside the timed loop, and each iteration saves it again.
    DocumentoRemision d = remisionDe300(b->idTercero);
    for (auto _ : st) {
        // Each run's writes are rolled back with the clock paused, so every run starts from the
        // same seeded data and only Grabar is timed.
        ConnAdmin->BeginTrans();
        const auto r = d.Grabar();
        st.PauseTiming();
        ConnAdmin->RollbackTrans();
        // An error is reported only after the rollback, so no transaction is left open.
        if (!r.ok())
            st.SkipWithError(r.mensaje.toStdString().c_str());
        st.ResumeTiming();
    }
}
BENCHMARK(RegistrarRemision300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// A received remission of 300 lines loaded and confirmed, a third of them sent back.
void ConfirmarRecibo300(benchmark::State& st)
{
    BaseRemisiones* b = baseRemisiones(st);
    if (!b)
        return;
    // The sender's lines as the synchroniser leaves them, once.
    if (b->conn->Query(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo'")).Field(0).toInt() == 0) {
        b->conn->BeginTrans();
        for (int i = 0; i < kLineas; ++i)
            b->conn->comando(QStringLiteral("INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, "
                                            "Unidad, IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) VALUES (?, ?, 'Recibo', 0, "
                                            "'09:00:00', ?, 2, 'CENTRAL', 'PRUEBA', 'Kilo', '900100', '0500100001', '77', '77', 2000, 0)"),
                             {codigoInsumo(i), QStringLiteral("INSUMO %1").arg(i), kFechaTrabajo});
        b->conn->CommitTrans();
    }
    for (auto _ : st) {
        ConnAdmin->BeginTrans();
        DocumentoRemision d;
        d.Elegir(DocumentoRemision::Clase::Recibo);
        d.NumeroRemision = QStringLiteral("77");
        const auto remitentes = DocumentoRemision::Remitentes(d.NumeroRemision);
        // If no sender is found or the load fails, the transaction is rolled back before skipping,
        // so later benchmarks do not inherit it.
        if (remitentes.isEmpty() || !d.CargarRemisionRecibida(remitentes.first())) {
            ConnAdmin->RollbackTrans();
            st.SkipWithError("la remision recibida no se encontró");
            return;
        }
        for (int i = 0; i < d.Lineas.size(); ++i)
            if (i % 3 != 0)
                d.CambiarEstado(i);
        const auto r = d.Grabar();
        st.PauseTiming();
        ConnAdmin->RollbackTrans();
        if (!r.ok())
            st.SkipWithError(r.mensaje.toStdString().c_str());
        st.ResumeTiming();
    }
}
BENCHMARK(ConfirmarRecibo300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bare engine inserting the same 300 lines, each with its two outbox copies, and the ledger
// entry, in one transaction.
void InsercionDirecta300(benchmark::State& st)
{
    BaseRemisiones* b = baseRemisiones(st);
    if (!b)
        return;
    motores_bench::Motor& m = *b->bruto;
    // One fixed row stands for every remission line: quantity -2, cost 2,000, addressed to 800200;
    // only the code and the date vary.
    const std::string fila = "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                             "IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) VALUES (?, ?, 'Remision', 0, '10:00:00', ?, -2, "
                             "'SEDE SUR', 'PRUEBA', 'Kilo', '800200', '0500100002', '1', '1', 2000, 1)";
    for (auto _ : st) {
        m.Ejecutar("BEGIN");
        for (int i = 0; i < kLineas; ++i) {
            // The ID the insert returns keys both outbox rows queued for that line.
            const long long id = m.Insertar(fila, {codigoInsumo(i).toStdString(), "INSUMO", kFechaTrabajo.toStdString()}, "ID");
            motores_bench::encolar(m, "movinvhoy", "ID", id, 16);
            motores_bench::encolar(m, "movinvhoy", "ID", id, 8);
        }
        // The ledger value of -600,000 matches the registered remission: 300 lines at 2,000 each.
        m.Insertar("INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, IdProducto, "
                   "Supervisor, IdFactura, Codigo, Tercero) VALUES (?, 'Cuenta Por Pagar', 'SEDE SUR', 1, -600000, ?, '10:00:00', "
                   "'Pendiente', 'Remision', 0, 'ND', 'PRUEBA', '1', 0, '800200')",
                   {std::to_string(b->idTercero), kFechaTrabajo.toStdString()}, "IDCOMANDA");
        st.PauseTiming();
        // As in the other timed benchmarks, the rollback runs with the clock paused, so the seeded
        // data stays unchanged between runs.
        m.Ejecutar("ROLLBACK");
        st.ResumeTiming();
    }
}
BENCHMARK(InsercionDirecta300)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// A year of documents listed, every row read.
void ListaAnual(benchmark::State& st)
{
    BaseRemisiones* b = baseRemisiones(st);
    if (!b)
        return;
    int filas = 0;
    for (auto _ : st) {
        // The year runs up to the day before the working date. Each row of the recordset is
        // counted, so its values are actually fetched.
        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(QStringLiteral("2023-03-01"), QStringLiteral("2024-02-29"));
        filas = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++filas;
    }
    // The counter keeps the last iteration's count, since filas is reset at the start of each
    // iteration.
    st.counters["documentos"] = filas;
}
BENCHMARK(ListaAnual)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The working date is registered before the application and the benchmarks start.
int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The bases are released before main returns, so their connections close while the application
    // object still exists.
    basesRemisiones[0].reset();
    basesRemisiones[1].reset();
    return 0;
}
