// The cash desk's reports on a busy day: the HTML daily cash report of a closed day of 2,000
// invoices, 20,000 sales lines, 40 waiters, 8 preparation areas and 12 zones, beside its queries
// run bare through each engine's own library; and the open day's invoice relation and sales by
// line composed and sent to the in-memory printer. SQLite always; PostgreSQL when
// PELMAR_PG_TEST names a server (scripts/bench starts one).
#include "FechaBench.h"
#include "BaseBench.h"
#include "MotoresBench.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "printing/ImpresoraMemoria.h"
#include "reports/InformesCierre.h"
#include "reports/html/VbReport.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Dia is the closed day and Hoy the open day. Base::leer binds the literal text "2024-03-08", so
// changing Dia means changing those strings too.
const QDate Dia(2024, 3, 8);
const QDate Hoy(2024, 3, 9);

// capa is the program's connection layer, used by the reports. sq or pg is a separate raw handle
// on the same data for the bare queries; leer uses sq when it is set and pg otherwise. esquema is
// the server schema main drops at the end.
struct Base {
    std::unique_ptr<clsConnAdmin> capa;
    sqlite3* sq = nullptr;
    PGconn* pg = nullptr;
    QString esquema;
    // Reads every row of a statement to the end, each value as text.
    long long leer(const std::string& sql)
    {
        long long n = 0;
        if (sq) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(sq, sql.c_str(), -1, &s, nullptr);
            // Both markers get the day's date. With a single marker, binding index 2 only returns
            // SQLITE_RANGE, which is not checked.
            sqlite3_bind_text(s, 1, "2024-03-08", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 2, "2024-03-08", -1, SQLITE_STATIC);
            // n adds each value's byte count plus one when the value is not NULL, so a row of
            // "ZONA 1" and NULL adds 7. The total depends on every value being read.
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    n += sqlite3_column_bytes(s, i) + (sqlite3_column_text(s, i) ? 1 : 0);
            sqlite3_finalize(s);
            return n;
        }
        std::string q;
        int marca = 0;
        // Renumbers the markers in order for libpq, so "fecha = ? … R.Fecha = ?" becomes $1 and
        // $2. No statement in ConsultasHtml has a ? inside a quoted literal, which would be
        // renumbered as well.
        for (const char ch : sql) {
            if (ch == '?')
                q += '$' + std::to_string(++marca);
            else
                q += ch;
        }
        const char* p[2] = {"2024-03-08", "2024-03-08"};
        // One or two parameters are passed, depending on how many markers the statement has.
        // Results come back as text (result format 0).
        const int np = int(std::count(sql.begin(), sql.end(), '?'));
        PGresult* r = PQexecParams(pg, q.c_str(), np, nullptr, p, nullptr, nullptr, 0);
        for (int f = 0; f < PQntuples(r); ++f)
            for (int c = 0; c < PQnfields(r); ++c)
                n += PQgetlength(r, f, c) + 1;
        PQclear(r);
        return n;
    }
};
// Keyed by engine name. The std::map order puts PostgreSQL before SQLite in registration and in
// the summary.
std::map<std::string, std::unique_ptr<Base>> bases;

QString serie(int n)
{
    // A recursive numbering from 1 to n, placed before an INSERT … SELECT so one statement inserts
    // n rows. serie(3) yields i = 1, 2, 3.
    return QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) ").arg(n);
}

void llenar(clsConnAdmin& c)
{
    // Points the global ConnAdmin at this connection before filling it.
    ConnAdmin = &c;
    for (int z = 0; z < 12; ++z)
        c.comando(QStringLiteral("INSERT INTO ZONAS (id, Nombre) VALUES (?, ?)"), {z, QStringLiteral("ZONA %1").arg(z)});
    // Tables "1" to "120", with table i in zone i % 12.
    c.comando(serie(120) + QStringLiteral("INSERT INTO MESAS (idmesa, Zona, posicionX, posicionY, Alto, ancho) "
                                          "SELECT CAST(i AS TEXT), i % 12, 0, 0, 1, 1 FROM g"));
    // A closed day: 20,000 sales lines over 2,000 invoices, and their payments.
    c.comando(serie(20000) + QStringLiteral(
        "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, BImp, "
        "ImpVr, Impx, CodigoC) SELECT CAST(1 + i % 120 AS TEXT), 'PRODUCTO ' || CAST(i % 300 AS TEXT), 1, 10800, ?, '12:00:00', "
        "'MESERO ' || CAST(i % 40 AS TEXT), 'Efectivo', 'Cancelado', CAST(1 + i % 2000 AS TEXT), 'Ventas', "
        "CASE WHEN i % 10 = 0 THEN 9000 ELSE 10000 END, 800, 'IMPOCONSUMO', 'AREA ' || CAST(i % 8 AS TEXT) FROM g"),
              {Dia});
    // One payment line per invoice, -108000, which matches the 10 × 10800 of its sales, spread
    // over three cashiers.
    c.comando(serie(2000) + QStringLiteral(
        "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto) "
        "SELECT CAST(1 + i % 120 AS TEXT), 'Valor recibido ventas', 1, -108000, ?, '12:00:00', 'CAJERO ' || CAST(i % 3 AS TEXT), "
        "'Efectivo', 'Cancelado', CAST(i AS TEXT), 'Caja Recibido' FROM g"),
              {Dia});
    // One RVENT row for each of PRODUCTO 0 to 299, the names the sales use.
    c.comando(serie(300) + QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, SubTotal, Costo) "
        "SELECT 'Ventas', 'PRODUCTO ' || CAST(i - 1 AS TEXT), 67, 723600, ?, 723600, 4000 FROM g"),
              {Dia});
    // The open day: the same lines, not yet closed.
    c.comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, IdFactura = 2001, IdProducto = 1 WHERE NombreProducto = 'Registro de Control'"), {Hoy});
    // Each line has quantity -1 and invoice 1 + i % 2000. The code 1000 + i % 300 pairs with
    // PRODUCTO i % 300, as in PRODUCTOS below.
    c.comando(serie(20000) + QStringLiteral(
        "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, "
        "BImp, ImpX, ImpVr, IdFactura) SELECT CAST(1 + i % 120 AS TEXT), 'PRODUCTO ' || CAST(i % 300 AS TEXT), CAST(1000 + i % 300 AS TEXT), "
        "-1, 10800, ?, '12:00:00', 'MESERO', 'Efectivo', 'Cancelado', 'Ventas', 10000, 'IMPOCONSUMO', 800, 1 + i % 2000 FROM g"),
              {Hoy});
    // Codes 1000 to 1299, each with the same product name the open day's lines use for it.
    c.comando(serie(300) + QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) "
                                          "SELECT CAST(999 + i AS TEXT), 'PRODUCTO ' || CAST(i - 1 AS TEXT), 'CATEGORIA ' || CAST(i % 12 AS TEXT), "
                                          "'COCINA', 10800 FROM g"));
}

// What the HTML report asks the database, as plain statements.
const char* const ConsultasHtml[] = {
    "SELECT NombreProducto, SUM(CASE WHEN Valor - (COALESCE(ImpVr, 0) + COALESCE(BImp, 0)) < 10 THEN Valor ELSE COALESCE(ImpVr, 0) + "
    "COALESCE(BImp, 0) END) AS Val, SUM(Cantidad), SUM(ImpVr), SUM(BImp), CodigoC FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? "
    "GROUP BY NombreProducto, CodigoC ORDER BY CodigoC, NombreProducto",
    "SELECT CodigoC, SUM(Valor), SUM(Cantidad), SUM(ImpVr), SUM(BImp) FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? GROUP BY CodigoC",
    "SELECT Mesero, SUM(ABS(Valor)) FROM CONGEN WHERE NombreProducto = 'Valor recibido ventas' AND fecha = ? GROUP BY Mesero",
    "SELECT Mesero, CodigoC, SUM(Valor) FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? GROUP BY Mesero, CodigoC ORDER BY Mesero",
    "SELECT Z.Nombre, C.CodigoC, SUM(C.Valor) FROM CONGEN C INNER JOIN MESAS M ON C.idmesa = M.idmesa LEFT JOIN ZONAS Z ON Z.id = M.Zona "
    "WHERE C.concepto = 'Ventas' AND C.fecha = ? GROUP BY M.Zona, Z.Nombre, C.CodigoC ORDER BY M.Zona",
    "SELECT NombreProducto, SUM(Valor - ImpVr - BImp) FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? GROUP BY NombreProducto",
    "SELECT NombreProducto, SUM(Valor) FROM CONGEN WHERE concepto = 'Compras y Gastos' AND fecha = ? GROUP BY NombreProducto",
    "SELECT NombreProducto, SUM(Valor) FROM RVENT WHERE Concepto LIKE 'Cortesia%' AND Fecha = ? GROUP BY NombreProducto, Concepto",
    "SELECT * FROM CORRECCIONES WHERE Fecha = ? AND Concepto = 'Comanda Borrada'",
    "SELECT R.NombreProducto, R.Cantidad, COALESCE(B.Base, R.SubTotal), ABS(R.Costo * R.Cantidad) FROM RVENT R LEFT JOIN "
    "(SELECT NombreProducto, SUM(BImp) AS Base FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? GROUP BY NombreProducto) B "
    "ON B.NombreProducto = R.NombreProducto WHERE R.Fecha = ? AND R.Concepto = 'Ventas'",
};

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
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    setRutaPrograma(dir.path());
    // The opener does nothing, so the HTML report is built but never opened.
    InstalarAbridor([](const QString&) {});
    Impresoras::UsarMemoria({QStringLiteral("Caja")}, QStringLiteral("Caja"));
    CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    // SQLite enters bases only when Preparado reports success. The raw handle is opened after
    // filling, and its busy timeout of 10000 ms makes it wait on locks instead of failing.
    if (motores_bench::Preparado("SQLite", [&] {
            sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
            Esquema::CrearOActualizar(*sqlite->capa);
            llenar(*sqlite->capa);
            sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
            sqlite3_busy_timeout(sqlite->sq, 10000);
        }))
        bases["SQLite"] = std::move(sqlite);

    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        // bench_ plus 32 hex digits gives each run its own schema, which main drops at the end.
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        // A server that cannot be prepared is reported and left out; SQLite's figures still print.
        if (motores_bench::PrepararServidor(direccion, *pg, [](clsConnAdmin& c) {
                llenar(c);
                // Statistics as the server's autovacuum keeps them on a real database.
                c.comando(QStringLiteral("ANALYZE"));
            }))
            bases["PostgreSQL"] = std::move(pg);
    }
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        const std::string m = motor;
        // m is copied into each lambda because the benchmarks run later, inside
        // RunSpecifiedBenchmarks, and look the engine up in bases then. Each benchmark runs three
        // fixed iterations.
        benchmark::RegisterBenchmark((m + "/html").c_str(), [m](benchmark::State& st) {
            // The report benchmarks point ConnAdmin at their engine first; the bare queries use
            // only the raw handle.
            ConnAdmin = bases[m]->capa.get();
            motores_bench::Protegido(st, [&] {
                for (auto _ : st)
                    benchmark::DoNotOptimize(VbReport().Documento(Dia).size());
            });
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((m + "/html_consultas_puras").c_str(), [m](benchmark::State& st) {
            motores_bench::Protegido(st, [&] {
                for (auto _ : st)
                    for (const char* sql : ConsultasHtml)
                        benchmark::DoNotOptimize(bases[m]->leer(sql));
            });
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((m + "/relacion_facturas").c_str(), [m](benchmark::State& st) {
            ConnAdmin = bases[m]->capa.get();
            motores_bench::Protegido(st, [&] {
                for (auto _ : st)
                    InformesCierre().RelacionFacturas(false);
            });
            // Empties the memory printer after the timed loop, so the next benchmark starts
            // without this one's output.
            ImpresoraMemoria::Limpiar();
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((m + "/ventas_por_linea").c_str(), [m](benchmark::State& st) {
            ConnAdmin = bases[m]->capa.get();
            motores_bench::Protegido(st, [&] {
                for (auto _ : st)
                    InformesCierre().VentaDiaria();
            });
            ImpresoraMemoria::Limpiar();
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    // The collector keeps each benchmark's seconds by name, for the summary below.
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\n%-12s %12s %14s %8s %16s %16s\n", "motor", "html", "consultas", "veces", "relacion fact.", "ventas linea");
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        const double h = r.segundos[motor + "/html"], p = r.segundos[motor + "/html_consultas_puras"];
        // The times are printed in milliseconds. When the bare figure is zero, the ratio column
        // prints 0 instead of dividing.
        std::printf("%-12s %9.1f ms %11.1f ms %8.1f %13.1f ms %13.1f ms\n", motor.c_str(), h * 1e3, p * 1e3, p > 0 ? h / p : 0.0,
                    r.segundos[motor + "/relacion_facturas"] * 1e3, r.segundos[motor + "/ventas_por_linea"] * 1e3);
    }
    // Cleared before any connection closes. For each engine, the raw SQLite handle is closed, or
    // the server schema is dropped with everything in it before the server connection ends.
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg) {
            PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
    }
    // The connections go before the application object does.
    bases.clear();
    std::fflush(stdout);
    return 0;
}
