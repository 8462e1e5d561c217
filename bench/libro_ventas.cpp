// The sales ledger over a year of history: 5 million summary-ledger rows and 7 million history
// rows. Each figure stands beside the bare engine reading the rows that work reads, in the same
// run: both statistics tables of a month, the close summary of a month, one past invoice, the tip
// split of a month, the five close-time writers over an open day of 20,000 lines (there the
// bare engine groups the day and writes the same summary rows with its own statements), and the
// year's reports: the tip split, units by product and month, purchases by supply and month, cost
// and profit, the close summary and the payment means of each month. PELMAR_BENCH_ESCALA=0.17 is
// a year of about 308 invoices a day of 10 lines.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench starts one).
// PELMAR_BENCH_ESCALA (0 to 1, default 1) makes the year smaller.
#include "FechaBench.h"
#include "BaseBench.h"
#include "MotoresBench.h"
#include "data/Esquema.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/Dao_ConGen.h"
#include "ledger/EstadisticasVentas.h"
#include "data/RutaPrograma.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"
#include "ledger/ResumenDiaVentas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

double escala()
{
    bool ok = false;
    const double e = qEnvironmentVariable("PELMAR_BENCH_ESCALA").toDouble(&ok);
    return ok && e > 0 && e <= 1 ? e : 1.0;
}

const qlonglong FilasRvent = qlonglong(5000000 * escala());
const qlonglong FilasCongen = qlonglong(7000000 * escala());
// Rows of one day, so that the rows fill the 365 days of 2023.
const qlonglong DiaRvent = std::max<qlonglong>(1, FilasRvent / 365);
const qlonglong DiaCongen = std::max<qlonglong>(20, FilasCongen / 365);
const qlonglong FacturasDia = (DiaCongen - 178) / 10;   // ten rows each; the rest are purchases
constexpr int LineasDia = 20000;

const QStringList Grupos{QStringLiteral("131"), QStringLiteral("151")};

// ---- the year's rows, made by each engine ------------------------------------------------

// The rows desde … hasta - 1 of the year.
QString rvent(bool pg, qlonglong desde, qlonglong hasta)
{
    const QString fecha = pg ? QStringLiteral("to_char(DATE '2023-01-01' + CAST(dia AS INTEGER), 'YYYY-MM-DD')")
                             : QStringLiteral("date('2023-01-01', '+' || dia || ' days')");
    const QString concepto = QStringLiteral(
        "CASE WHEN k < 9000 THEN 'Ventas' WHEN k < 9500 THEN 'Compras y Gastos' WHEN k < 9600 THEN 'Valor recibido ventas' "
        "WHEN k < 9650 THEN 'Valor recibido propinas' WHEN k < 9700 THEN 'Descuentos en Ventas' WHEN k < 9750 THEN 'Impuestos Recibidos' "
        "WHEN k < 10500 THEN 'Ventas por Categoria' WHEN k < 11250 THEN 'Impuesto por Categoria IVA 8%' "
        "WHEN k < 12000 THEN 'Ventas por Area de Preparacion' WHEN k < 12500 THEN 'Ventas Hora' WHEN k < 13000 THEN 'Egresos Terceros' "
        "WHEN k = 13000 THEN 'Venta Diaria' WHEN k = 13001 THEN 'Ocupacion' WHEN k < 13007 THEN 'Efectivo' "
        "WHEN k < 13100 THEN 'Cortesia - Ventas' WHEN k < 13200 THEN 'Anulacion' ELSE 'Pago Proveedores' END");
    const QString nombre = QStringLiteral(
        "CASE WHEN k < 9000 OR (k >= 13007 AND k < 13200) THEN 'PRODUCTO ' || CAST(k % 300 AS TEXT) "
        "WHEN k < 9500 THEN 'INSUMO ' || CAST(k % 200 AS TEXT) "
        "WHEN k < 9700 THEN CASE k % 5 WHEN 0 THEN 'Efectivo' WHEN 1 THEN 'Visa' WHEN 2 THEN 'Master' WHEN 3 THEN 'Nequi' ELSE 'Daviplata' END "
        "WHEN k = 13000 THEN 'Total Ventas' WHEN k = 13001 THEN 'Comensales Hoy' WHEN k = 13002 THEN 'Saldo Inicial' "
        "WHEN k = 13003 THEN 'Ingresos Efectivo' WHEN k = 13004 THEN 'Egresos Efectivo' WHEN k = 13005 THEN 'Pagos Efectivo' "
        "WHEN k = 13006 THEN 'Nuevo Saldo' ELSE 'GRUPO ' || CAST(k % 40 AS TEXT) END");
    const QString valor = QStringLiteral("(CASE WHEN k >= 9500 AND k < 9650 THEN -1 ELSE 1 END) * 1000.0 * (1 + k % 50)");
    const QString codigo = QStringLiteral(
        "CASE WHEN k < 9000 OR (k >= 13007 AND k < 13200) THEN '1311' || CAST(1000 + k % 300 AS TEXT) "
        "WHEN k < 9500 THEN '1511' || CAST(1000 + k % 200 AS TEXT) ELSE '1' END");
    const QString cuenta = QStringLiteral("CASE WHEN k >= 9000 AND k < 9500 THEN CASE WHEN k % 2 = 0 THEN '143010001' ELSE '513525001' END END");
    const QString select = QStringLiteral(
        "SELECT %1, %2, 1 + k % 3, %3, NULL, %4, 1, 0, %3 * 0.92, %5, '', '', 'COMIDAS', %6 FROM (SELECT i / %7 AS dia, i % %7 AS k FROM %8) s")
                               .arg(concepto, nombre, valor, fecha, codigo, cuenta)
                               .arg(DiaRvent)
                               .arg(motores_bench::SerieDesde(pg, desde, hasta));
    const QString insertar = QStringLiteral(
        "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, Area, CATEGORIA, CodigoC) ");
    return motores_bench::ConSerie(pg, desde, hasta, insertar + select);
}

QString congen(bool pg, qlonglong desde, qlonglong hasta)
{
    const QString fecha = pg ? QStringLiteral("to_char(DATE '2023-01-01' + CAST(dia AS INTEGER), 'YYYY-MM-DD')")
                             : QStringLiteral("date('2023-01-01', '+' || dia || ' days')");
    // inv: the invoice (10 rows: 8 sale lines, the sale's payment, its tip); compra: a purchase row.
    const QString select = QStringLiteral(
        "SELECT CAST(1 + inv % 60 AS TEXT), "
        "CASE WHEN compra = 1 THEN 'INSUMO ' || CAST(k % 200 AS TEXT) WHEN j < 8 THEN 'PRODUCTO ' || CAST((inv * 7 + j) % 300 AS TEXT) "
        "WHEN j = 8 THEN 'Valor recibido ventas' ELSE 'Valor recibido propinas' END, 1, "
        "CASE WHEN compra = 1 THEN 30000.0 WHEN j < 8 THEN 1000.0 * (1 + (inv + j) % 50) WHEN j = 8 THEN -200000.0 ELSE -5000.0 END, "
        "%1, CASE WHEN j < 8 THEN '20:15:00' ELSE '21:40:00' END, "
        "CASE WHEN compra = 0 AND j < 8 THEN 'MESERO ' || CAST(inv % 8 AS TEXT) ELSE 'CAJERA' END, 'Efectivo', 'Cancelado', "
        "CASE WHEN compra = 1 THEN 'F' || CAST(k AS TEXT) ELSE CAST(inv AS TEXT) END, "
        "CASE WHEN compra = 1 THEN 'Compras y Gastos' WHEN j < 8 THEN 'Ventas' ELSE 'Caja Recibido' END, "
        "CASE WHEN compra = 1 THEN 'PROVEEDOR ' || CAST(k % 20 AS TEXT) WHEN j >= 8 THEN 'Efectivo' ELSE '' END, '0', "
        "CASE WHEN compra = 0 AND j = 0 THEN '4' WHEN compra = 0 AND j = 8 THEN '250000' ELSE '' END, "
        "CASE WHEN compra = 0 AND j < 8 THEN 1000.0 * (1 + (inv + j) % 50) * 100 / 108 END, "
        "CASE WHEN compra = 0 AND j < 8 THEN 1000.0 * (1 + (inv + j) % 50) * 8 / 108 ELSE 0 END, "
        "CASE WHEN compra = 0 AND j < 8 THEN 'IVA 8%' ELSE '' END, CASE WHEN compra = 1 THEN CAST(k % 20 AS TEXT) ELSE '' END, "
        "CASE WHEN compra = 0 AND j < 8 THEN CASE inv % 3 WHEN 0 THEN 'COCINA' WHEN 1 THEN 'BAR' ELSE 'PARRILLA' END END, 5 + j "
        "FROM (SELECT dia, k, CASE WHEN k < %2 THEN 0 ELSE 1 END AS compra, dia * %3 + k / 10 AS inv, k % 10 AS j "
        "FROM (SELECT i / %4 AS dia, i % %4 AS k FROM %5) s) t")
                               .arg(fecha)
                               .arg(FacturasDia * 10)
                               .arg(FacturasDia)
                               .arg(DiaCongen)
                               .arg(motores_bench::SerieDesde(pg, desde, hasta));
    const QString insertar = QStringLiteral(
        "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, Detalle, "
        "detalle1, detalle2, BImp, ImpVr, Impx, Tercero, CODIGOC, tdc) ");
    return motores_bench::ConSerie(pg, desde, hasta, insertar + select);
}

// The year, through the layer's connection (statements without parameters), then the open day
// the writers summarise.
void llenar(clsConnAdmin& c)
{
    QElapsedTimer t;
    t.start();
    const bool pg = c.motor() == Motor::PostgreSQL;
    motores_bench::LlenarPorTramos(c, QStringLiteral("RVENT"), FilasRvent,
                                   [pg](qlonglong desde, qlonglong hasta) { return rvent(pg, desde, hasta); });
    motores_bench::LlenarPorTramos(c, QStringLiteral("CONGEN"), FilasCongen,
                                   [pg](qlonglong desde, qlonglong hasta) { return congen(pg, desde, hasta); });
    // The day summaries every close of the year would have left.
    ResumenDiaVentas::LlenarTodo(c);
    // A year of closed days has long been vacuumed by the server's own upkeep: its pages are
    // known to be visible to all, so that an index answers without the table.
    if (pg) {
        c.comando(QStringLiteral("VACUUM ANALYZE RVENT"));
        c.comando(QStringLiteral("VACUUM ANALYZE CONGEN"));
    }
    c.comando(QStringLiteral("ANALYZE"));
    for (int p = 0; p < 300; ++p)
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio) VALUES (?, ?, ?, ?)"),
                  {QString::number(13111000 + p), QStringLiteral("PRODUCTO %1").arg(p), QStringLiteral("CATEGORIA %1").arg(p % 12),
                   p % 3 ? QStringLiteral("COCINA") : QStringLiteral("BAR")});
    // The open day: 20,000 lines of 2,000 invoices, half of them with a discount, and purchases.
    const QString d = QStringLiteral("2024-01-10");
    EnTransaccion(c, [&] {
        for (int l = 0; l < LineasDia; ++l) {
            const int factura = 1 + l / 10, p = (l * 7) % 300;
            const double valor = 1000.0 * (1 + l % 50);
            c.comando(QStringLiteral(
                "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, "
                "Negocio, BImp, ImpX, ImpVr, IdFactura) VALUES (?, ?, ?, 1, ?, ?, ?, 'LUIS', 'Efectivo', 'Cancelado', 'Ventas', ?, ?, 'IVA 8%', ?, ?)"),
                      {QString::number(1 + factura % 60), QStringLiteral("PRODUCTO %1").arg(p), QString::number(13111000 + p), valor, d,
                       QStringLiteral("%1:30:00").arg(12 + l % 10), p % 3 ? QStringLiteral("COCINA") : QStringLiteral("BAR"), valor * 100 / 108,
                       valor * 8 / 108, factura});
        }
        for (int f = 1; f <= 2000; f += 2)
            c.comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Especie, IdFactura, Concepto) "
                                     "VALUES ('87', 'Descuentos en Ventas', 1, 1000, ?, 'Efectivo', ?, 'Descuentos en Ventas')"),
                      {d, QString::number(f)});
        for (int f = 0; f < 300; ++f)
            c.comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Especie, IdFactura, Concepto, Detalle, "
                                     "ImpVr, Tercero) VALUES ('87', ?, 2, 5000, ?, 'Efectivo', ?, 'Compras y Gastos', ?, 400, ?)"),
                      {QStringLiteral("INSUMO %1").arg(f), d, QString::number(f % 50), QStringLiteral("PROVEEDOR %1").arg(f % 20),
                       QString::number(f % 20)});
    });
    // As the engine's own upkeep leaves the statistics during a day of sales.
    c.comando(QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "%s: %lld filas de RVENT y %lld de CONGEN en %.0f s\n", pg ? "PostgreSQL" : "SQLite", FilasRvent, FilasCongen,
                 t.elapsed() / 1000.0);
}

// ---- bare reads ---------------------------------------------------------------------------

using Valor = std::variant<std::monostate, long long, double, std::string>;

struct Base {
    std::unique_ptr<clsConnAdmin> capa;
    sqlite3* sq = nullptr;
    PGconn* pg = nullptr;
    QString esquema;

    // Every row of the statement, each value by its type, kept in memory as the layer keeps it.
    size_t leer(const char* sql, const std::vector<std::string>& p)
    {
        std::vector<std::vector<Valor>> filas;
        if (sq) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(sq, sql, -1, &s, nullptr);
            for (size_t i = 0; i < p.size(); ++i)
                sqlite3_bind_text(s, int(i) + 1, p[i].c_str(), int(p[i].size()), SQLITE_TRANSIENT);
            const int n = sqlite3_column_count(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<Valor> f;
                for (int i = 0; i < n; ++i) {
                    switch (sqlite3_column_type(s, i)) {
                    case SQLITE_INTEGER: f.emplace_back(static_cast<long long>(sqlite3_column_int64(s, i))); break;
                    case SQLITE_FLOAT: f.emplace_back(sqlite3_column_double(s, i)); break;
                    case SQLITE_TEXT: f.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, i)))); break;
                    default: f.emplace_back(std::monostate{});
                    }
                }
                filas.push_back(std::move(f));
            }
            sqlite3_finalize(s);
        } else {
            // "?" numbered as the server wants them
            std::string texto;
            int n = 0;
            for (const char* c = sql; *c; ++c) {
                if (*c == '?')
                    texto += '$' + std::to_string(++n);
                else
                    texto += *c;
            }
            std::vector<const char*> valores;
            for (const auto& v : p)
                valores.push_back(v.c_str());
            PGresult* r = PQexecParams(pg, texto.c_str(), int(p.size()), nullptr, valores.data(), nullptr, nullptr, 0);
            for (int k = 0; k < PQntuples(r); ++k) {
                std::vector<Valor> f;
                for (int i = 0; i < PQnfields(r); ++i) {
                    if (PQgetisnull(r, k, i))
                        f.emplace_back(std::monostate{});
                    else
                        f.emplace_back(std::in_place_type<std::string>, PQgetvalue(r, k, i));
                }
                filas.push_back(std::move(f));
            }
            PQclear(r);
        }
        benchmark::DoNotOptimize(filas);
        return filas.size();
    }
};

std::map<std::string, std::unique_ptr<Base>> bases;

Base& base(const std::string& motor) { return *bases.at(motor); }

void usar(Base& b) { ConnAdmin = b.capa.get(); }

// ---- the work and its bare twin ------------------------------------------------------------

const char* const LeerMedios = "SELECT Fecha, Concepto, NombreProducto, AbsValor, Cantidad FROM RVDIAC WHERE (Concepto LIKE 'Valor recibido%' "
                               "OR Concepto = 'Ocupacion' OR Concepto = 'Descuentos en Ventas Diario' OR Concepto = 'Venta Diaria') "
                               "AND Fecha >= ? AND Fecha < ?";
// On the server the concept is lowered once a row and compared as plain text, quicker than the
// case-blind type's comparisons and the program's own way there.
const char* const LeerMediosServidor =
    "SELECT Fecha, Concepto, NombreProducto, AbsValor, Cantidad FROM RVDIAC WHERE (lower(CAST(Concepto AS TEXT)) COLLATE \"C\" LIKE "
    "'valor recibido%' OR lower(CAST(Concepto AS TEXT)) COLLATE \"C\" IN ('ocupacion', 'descuentos en ventas diario', 'venta diaria')) "
    "AND Fecha >= ? AND Fecha < ?";
// The statistics by item read the day summaries, as the program does: the bare engine sums their
// rows of the month per item and day (on the server by the lowered names, as the program groups
// them there), since a summary row is per item, code and account.
const char* const LeerProductos = "SELECT NombreProducto, SUBSTR(Fecha, 9, 2), SUM(AbsValor) FROM RVDIA WHERE Concepto = 'Ventas' "
                                  "AND Fecha >= ? AND Fecha < ? AND SUBSTR(Codigo, 1, 3) IN ('131', '151') "
                                  "GROUP BY NombreProducto, SUBSTR(Fecha, 9, 2)";
const char* const LeerProductosServidor =
    "SELECT MIN(CAST(NombreProducto AS TEXT) COLLATE \"C\"), SUBSTR(Fecha, 9, 2), SUM(AbsValor) FROM RVDIA WHERE Concepto = 'Ventas' "
    "AND Fecha >= ? AND Fecha < ? AND SUBSTR(Codigo, 1, 3) IN ('131', '151') "
    "GROUP BY lower(CAST(NombreProducto AS TEXT)) COLLATE \"C\", SUBSTR(Fecha, 9, 2)";
// The close summary and the payment means read the day summaries per concept and name, as the
// program does: the bare engine sums them by concept and name (on the server by the lowered
// texts, as the program groups them there), and reads the means' rows as they are kept.
const char* const LeerMes = "SELECT Concepto, NombreProducto, SUM(Cantidad), SUM(Valor), SUM(SubTotal), SUM(AbsValor), SUM(CantidadC), "
                            "SUM(ValorC), SUM(SubTotalC), SUM(NC) FROM RVDIAC WHERE Fecha >= ? AND Fecha < ? GROUP BY Concepto, NombreProducto";
const char* const LeerMesServidor =
    "SELECT MIN(CAST(Concepto AS TEXT) COLLATE \"C\"), MIN(CAST(NombreProducto AS TEXT) COLLATE \"C\"), SUM(Cantidad), SUM(Valor), SUM(SubTotal), "
    "SUM(AbsValor), SUM(CantidadC), SUM(ValorC), SUM(SubTotalC), SUM(NC) FROM RVDIAC WHERE Fecha >= ? AND Fecha < ? "
    "GROUP BY lower(CAST(Concepto AS TEXT)) COLLATE \"C\", lower(CAST(NombreProducto AS TEXT)) COLLATE \"C\"";
const char* const LeerFactura = "SELECT * FROM CONGEN WHERE idfactura = ?";
// The split reads the weights the closes keep per day, waiter and business line: the bare engine
// sums them by waiter and line.
const char* const LeerPropinas = "SELECT Mesero, Negocio, SUM(Peso), SUM(Repartido) FROM RVDIAP WHERE Fecha >= ? AND Fecha <= ? "
                                 "GROUP BY Mesero, Negocio";
const char* const LeerDia = "SELECT IdMesa, Negocio, CodigoAB, Cantidad, Valor, BImp, ImpVr, ImpX, Hora, IdFactura FROM COMANDAS";

const std::vector<std::string> Junio{"2023-06-01", "2023-07-01"};

void Medios(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(EstadisticasVentas::VentasMediosPago(6, 2023));
}
void MediosPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(m == "PostgreSQL" ? LeerMediosServidor : LeerMedios, Junio);
}
void Productos(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(EstadisticasVentas::ConceptoPorDia(QStringLiteral("Ventas"), 6, 2023, Grupos));
}
void ProductosPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(m == "PostgreSQL" ? LeerProductosServidor : LeerProductos, Junio);
}
void Cierre(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    SeccionesCierre s;
    s.Productos = s.Mesa = s.Categorias = s.CategoriasImpuestos = s.CategoriasDescuentos = s.Negocio = s.Compras = s.ComprasProveedores =
        s.Terceros = s.Medios = s.Traslados = true;
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Rvent().DatosCierre(QDate(2023, 6, 1), QDate(2023, 6, 30), s));
}
void CierrePuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(m == "PostgreSQL" ? LeerMesServidor : LeerMes, Junio);
}
void Factura(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    int n = 0;
    for (auto _ : st) {
        QString mesa;
        benchmark::DoNotOptimize(Dao_ConGen().getResumenFacturaHistorico(int(1000 + (n++ * 7919) % (FacturasDia * 300)), mesa));
    }
}
void FacturaPuro(benchmark::State& st, const std::string& m)
{
    int n = 0;
    for (auto _ : st)
        base(m).leer(LeerFactura, {std::to_string(1000 + (n++ * 7919) % (FacturasDia * 300))});
}
void Propinas(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(Dao_ConGen().RepartoPropinas(QDate(2023, 6, 1), QDate(2023, 6, 30)));
}
void PropinasPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(LeerPropinas, {"2023-06-01", "2023-06-30"});
}
// ---- over the whole year ----------------------------------------------------------------
// The year's reports a menu offers, each beside the bare engine's best way of reading its answer
// (the grouping asked of the engine where the report's figures are sums).
const std::vector<std::string> Anio{"2023-01-01", "2024-01-01"};
// The three below read the day summaries the closes keep, as the program does: the grouping of
// the summary rows is the bare engine's best way to the same answer.
const char* const LeerUnidadesMes = "SELECT NombreProducto, SUBSTR(Fecha, 6, 2) AS PIVOTE, -SUM(Cantidad) AS VALOR FROM RVDIA "
                                    "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha < ? GROUP BY NombreProducto, SUBSTR(Fecha, 6, 2) "
                                    "ORDER BY NombreProducto";
const char* const LeerComprasMes = "SELECT NombreProducto, SUBSTR(Fecha, 6, 2) AS PIVOTE, SUM(Valor) AS VALOR FROM RVDIA "
                                   "WHERE Concepto = 'Compras y Gastos' AND CodigoC = '143010001' AND Fecha >= ? AND Fecha < ? "
                                   "GROUP BY NombreProducto, SUBSTR(Fecha, 6, 2) ORDER BY NombreProducto";
const char* const LeerCostoUtilidad = "SELECT Codigo, NombreProducto, SUM(Unidades), MAX(Costo), SUM(SubTotal) FROM RVDIA "
                                      "WHERE Concepto = 'Ventas' AND Fecha >= ? AND Fecha <= ? GROUP BY Codigo, NombreProducto "
                                      "ORDER BY Codigo, NombreProducto";
void PropinasAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(Dao_ConGen().RepartoPropinas(QDate(2023, 1, 1), QDate(2023, 12, 31)));
}
void PropinasAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(LeerPropinas, {"2023-01-01", "2023-12-31"});
}
void UnidadesAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Rvent().UnidadesVendidasProductoMes(0, 2023, QString()));
}
void UnidadesAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(LeerUnidadesMes, Anio);
}
void ComprasAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Rvent().getValorComprasMes(2023, 0, 0));
}
void ComprasAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(LeerComprasMes, Anio);
}
void CostoUtilidadAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Rvent().TablaCostoUtilidad(QDate(2023, 1, 1), QDate(2023, 12, 31)));
}
void CostoUtilidadAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(LeerCostoUtilidad, {"2023-01-01", "2023-12-31"});
}
void CierreAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    SeccionesCierre s;
    s.Productos = s.Mesa = s.Categorias = s.CategoriasImpuestos = s.CategoriasDescuentos = s.Negocio = s.Compras = s.ComprasProveedores =
        s.Terceros = s.Medios = s.Traslados = true;
    for (auto _ : st)
        benchmark::DoNotOptimize(DAO_Rvent().DatosCierre(QDate(2023, 1, 1), QDate(2023, 12, 31), s));
}
void CierreAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(m == "PostgreSQL" ? LeerMesServidor : LeerMes, Anio);
}
void MediosAnio(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        for (int mes = 1; mes <= 12; ++mes)
            benchmark::DoNotOptimize(EstadisticasVentas::VentasMediosPago(mes, 2023));
}
void MediosAnioPuro(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer(m == "PostgreSQL" ? LeerMediosServidor : LeerMedios, Anio);
}

// The open day on b's connection.
void abrirDia(Base& b)
{
    usar(b);
    motores_bench::FijarFechaTrabajo(*ConnAdmin, QDate(2024, 1, 10));
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
}
// The writers of the day's close, in a transaction the caller ends.
void escribirDia()
{
    ConnAdmin->BeginTrans();
    DAO_Rvent().EscribirDia();
}
void Escritores(benchmark::State& st, const std::string& m)
{
    abrirDia(base(m));
    for (auto _ : st) {
        // Each close runs on the same open day: its rows go away with the rollback.
        escribirDia();
        st.PauseTiming();
        ConnAdmin->RollbackTrans();
        st.ResumeTiming();
    }
}
// The rows the five writers leave in the summary ledger for the open day, each value as its
// text (null as nullopt), made once by the program itself and rolled back.
using FilaTexto = std::vector<std::optional<std::string>>;
std::vector<FilaTexto> filasEscritores(Base& b)
{
    std::vector<FilaTexto> filas;
    abrirDia(b);
    escribirDia();
    for (Recordset rs = ConnAdmin->Query(QStringLiteral(
             "SELECT Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item, Tercero FROM RVENT WHERE Fecha = '2024-01-10' ORDER BY Id"));
         !rs.Eof(); rs.MoveNext()) {
        FilaTexto f;
        for (int i = 0; i < rs.FieldCount(); ++i)
            f.push_back(rs.Field(i).isNull() ? std::nullopt : std::optional<std::string>(rs.Field(i).toString().toStdString()));
        filas.push_back(std::move(f));
    }
    ConnAdmin->RollbackTrans();
    return filas;
}

// The rows the five writers leave in the summary ledger for the open day: how many, and their
// sums to the centavo.
const char* const ResumenEscrito = "SELECT COUNT(*), ROUND(CAST(SUM(Cantidad) AS NUMERIC), 2), ROUND(CAST(SUM(Valor) AS NUMERIC), 2), "
                                   "ROUND(CAST(SUM(SubTotal) AS NUMERIC), 2) FROM RVENT "
                                   "WHERE Fecha = '2024-01-10'";

// One value appended to a row's text, "|" between values. Built by appending: GCC 12 warns
// falsely (-Wrestrict) on a literal plus a temporary string.
void anadirValor(std::string& fila, int i, const std::string& valor)
{
    if (i)
        fila += '|';
    fila += valor;
}

// The first row of a statement on the bare engine, each value as its text (null as "-").
std::string primeraFila(Base& b, const char* sql)
{
    std::string r;
    if (b.sq) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(b.sq, sql, -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const unsigned char* t = sqlite3_column_text(s, i);
                anadirValor(r, i, t ? std::to_string(sqlite3_column_double(s, i)) : std::string("-"));
            }
        sqlite3_finalize(s);
    } else {
        PGresult* x = PQexec(b.pg, sql);
        if (PQntuples(x) > 0)
            for (int i = 0; i < PQnfields(x); ++i)
                anadirValor(r, i, PQgetisnull(x, 0, i) ? std::string("-") : std::to_string(std::stod(PQgetvalue(x, 0, i))));
        PQclear(x);
    }
    return r;
}

// The bare engine's best way to do what the writers do: one INSERT ... SELECT per writer, each
// grouping the open day's rows itself (as every other bare row of the benches, plain SQL on the
// same tables). Texts group without regard to case: on SQLite by the columns' own collation, on
// the server by the lowered text, as the program does there. The discount of each invoice is
// shared over its lines in the engine with window functions, the leftover centavos to the
// largest remainders.
std::vector<std::string> escritoresPuros(bool pg, int multiplo)
{
    const auto k = [pg](const std::string& c) { return pg ? "lower(CAST(" + c + " AS TEXT)) COLLATE \"C\"" : c; };
    const auto kd = [pg, &k](const std::string& c) { return pg ? k(c) : c + " COLLATE NOCASE"; };
    const auto mu = [pg](const std::string& c) { return pg ? "MIN(CAST(" + c + " AS TEXT) COLLATE \"C\")" : c; };
    const auto nombre = [&mu](const std::string& c) { return "CASE WHEN " + mu(c) + " = '' THEN 'NULL' ELSE " + mu(c) + " END"; };
    const std::string ventas = pg ? "lower(CAST(Concepto AS TEXT)) COLLATE \"C\" = 'ventas'" : "Concepto = 'Ventas'";
    const std::string dia = "'2024-01-10'";
    const std::string m = std::to_string(multiplo);
    // Areas, then categories of the catalogue, from the groups g.
    const auto familia = [&](const std::string& g, const std::string& sumas, const std::string& area, const std::string& categoria,
                             const std::string& items, const std::string& impuesto, const std::string& soloArea) {
        const std::string ca = impuesto.empty() ? "'" + area + "'" : "'" + area + "' || COALESCE(" + mu(impuesto) + ", '')";
        const std::string cc = impuesto.empty() ? "'" + categoria + "'" : "'" + categoria + "' || COALESCE(" + mu(impuesto) + ", '')";
        const std::string pi = impuesto.empty() ? "" : ", " + kd("COALESCE(" + impuesto + ", '')");
        return "INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, SubTotal, Fecha, Item) " + g + " SELECT " + ca + ", " +
               nombre("g.n") + ", " + sumas + ", " + dia + ", " + items.substr(0, items.find(',')) + " FROM g WHERE " + soloArea +
               " GROUP BY " + kd("g.kn") + pi + " UNION ALL SELECT " + cc + ", " + nombre("P.Categoria") + ", " + sumas + ", " + dia + ", " +
               items.substr(items.find(',') + 1) + " FROM g JOIN PRODUCTOS P ON " + k("P.CodigoAB") + " = g.kc GROUP BY " + k("P.Categoria") + pi;
    };
    return {
        familia("WITH g AS MATERIALIZED (SELECT " + k("Negocio") + " AS kn, " + mu("Negocio") + " AS n, " + k("CodigoAB") +
                    " AS kc, ROUND(SUM(Valor) * 100) AS c, SUM(Cantidad) AS q FROM COMANDAS WHERE " + ventas + " GROUP BY " + k("Negocio") +
                    ", " + k("CodigoAB") + ")",
                std::string("SUM(g.q), SUM(g.c) / 100.0, ") + (pg ? "CAST(NULL AS DOUBLE PRECISION)" : "NULL"), "Ventas por Area de Preparacion", "Ventas por Categoria", "202,203", "", "1 = 1"),
        familia("WITH l AS (SELECT C.IdFactura AS f, C.IDCOMANDA AS i, " + k("C.Negocio") + " AS kn, C.Negocio AS n, " + k("C.CodigoAB") +
                    " AS kc, ROUND(C.Valor * 100) AS vc, C.Valor - C.BImp - COALESCE(C.ImpVr, 0) AS d FROM COMANDAS C WHERE " +
                    (pg ? "lower(CAST(C.Concepto AS TEXT)) COLLATE \"C\" = 'ventas'" : "C.Concepto = 'Ventas'") +
                    " AND C.BImp IS NOT NULL AND C.Fecha = " + dia +
                    " AND EXISTS (SELECT 1 FROM COMANCYG G WHERE G.Concepto = 'Descuentos en Ventas' AND G.IdFactura = CAST(C.IdFactura AS " +
                    (pg ? "CITEXT" : "TEXT") + "))), "
                    "w AS (SELECT l.*, CAST(ROUND(SUM(d) OVER (PARTITION BY f) * 100) AS BIGINT) AS tc, "
                    "SUM(CASE WHEN d > 0 THEN d ELSE 0 END) OVER (PARTITION BY f) AS suma, COUNT(*) OVER (PARTITION BY f) AS nl FROM l), "
                    "m AS (SELECT w.*, CASE WHEN tc < 0 THEN -1 ELSE 1 END AS signo, CASE WHEN ABS(tc) % " + m + " = 0 THEN " + m +
                    " ELSE 1 END AS mult FROM w), "
                    "cx AS (SELECT i, f, kn, n, kc, vc, signo, mult, ABS(tc) / mult AS total, CASE WHEN suma > 0 THEN CAST(ABS(tc) / mult AS " +
                    (pg ? "DOUBLE PRECISION" : "REAL") + ") * ((CASE WHEN d > 0 THEN d ELSE 0 END) / suma) ELSE CAST(ABS(tc) / mult AS " +
                    (pg ? "DOUBLE PRECISION" : "REAL") + ") / nl END AS x FROM m), "
                    "cu AS (SELECT cx.*, " + (pg ? "floor(x)" : "CAST(x AS INTEGER)") + " AS u FROM cx), "
                    "cr AS (SELECT cu.*, ROW_NUMBER() OVER r AS puesto, SUM(u) OVER (r ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING) "
                    "AS asignado FROM cu WINDOW r AS (PARTITION BY f ORDER BY x - u DESC, i)), "
                    "g AS MATERIALIZED (SELECT kn, n, kc, vc, signo * (u + CASE WHEN puesto <= total - asignado THEN 1 ELSE 0 END) * mult AS parte FROM cr)",
                "COUNT(*), SUM(g.parte) / 100.0, SUM(g.vc - g.parte) / 100.0", "Descuento por Area", "Descuento por Categoria", "67,68", "",
                "1 = 1"),
        familia("WITH g AS MATERIALIZED (SELECT CASE WHEN " + ventas + " THEN 1 ELSE 0 END AS venta, " + k("Negocio") + " AS kn, " + mu("Negocio") + " AS n, " +
                    k("CodigoAB") + " AS kc, " + mu("ImpX") + " AS imp, COUNT(*) AS nl, ROUND(SUM(ImpVr) * 100) AS ic, COUNT(*) * ROUND(BImp) * 100 AS bc "
                    "FROM COMANDAS WHERE BImp IS NOT NULL GROUP BY 1, " + k("Negocio") + ", " + k("CodigoAB") + ", " + k("ImpX") + ", BImp)",
                "SUM(g.nl), SUM(g.ic) / 100.0, SUM(g.bc) / 100.0", "Impuestos por Area ", "Impuesto por Categoria ", "67,68", "g.imp", "g.venta = 1"),
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item) "
        "SELECT 'Ventas Hora', CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), SUM(ROUND(Valor * 100)) / 100.0, Fecha, 200 FROM COMANDAS WHERE " +
            ventas + " AND Fecha = " + dia + " GROUP BY CAST(CAST(SUBSTR(Hora, 1, 2) AS INTEGER) AS TEXT), Fecha "
            "UNION ALL SELECT 'Ventas Mesa', IdMesa, SUM(ROUND(Valor * 100)) / 100.0, Fecha, 201 FROM COMANDAS "
            "WHERE Concepto = 'Ventas' AND Fecha = " + dia + " GROUP BY IdMesa, Fecha",
        "INSERT INTO RVENT (Concepto, NombreProducto, Valor, Fecha, Item, Tercero, SubTotal, Cantidad) "
        "SELECT 'Egresos Terceros', Detalle, SUM(ROUND(Valor * 100)) / 100.0, Fecha, 201, Tercero, SUM(Valor - COALESCE(ImpVr, 0)), 1 FROM COMANCYG "
        "WHERE Concepto = 'Compras y Gastos' GROUP BY Detalle, Especie, Fecha, Tercero",
    };
}

// The bare writers, in a transaction rolled back as the program's is. The first run prints
// both sides' rows (count and sums) when they differ.
void EscritoresPuro(benchmark::State& st, const std::string& m)
{
    Base& b = base(m);
    const std::vector<FilaTexto> filas = filasEscritores(b);
    st.counters["filas escritas"] = double(filas.size());
    const int d = Dinero::Decimales();
    const std::vector<std::string> escritores = escritoresPuros(!b.sq, d >= 2 ? 1 : d == 1 ? 10 : 100);
    bool comparado = false;
    const auto ejecutar = [&b](const std::string& sql) {
        if (b.sq) {
            char* error = nullptr;
            if (sqlite3_exec(b.sq, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
                std::fprintf(stderr, "escritores puros: %s\n", error);
                sqlite3_free(error);
            }
        } else {
            PGresult* r = PQexec(b.pg, sql.c_str());
            if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "escritores puros: %s\n", PQresultErrorMessage(r));
            PQclear(r);
        }
    };
    for (auto _ : st) {
        ejecutar(b.sq ? "BEGIN IMMEDIATE" : "BEGIN");
        for (const std::string& sql : escritores)
            ejecutar(sql);
        st.PauseTiming();
        if (!comparado) {
            comparado = true;
            const std::string puro = primeraFila(b, ResumenEscrito);
            ejecutar("ROLLBACK");
            usar(b);
            escribirDia();
            Recordset rs = ConnAdmin->Query(QString::fromLatin1(ResumenEscrito));
            std::string capa;
            for (int i = 0; i < rs.FieldCount(); ++i)
                anadirValor(capa, i, rs.Field(i).isNull() ? std::string("-") : std::to_string(rs.Field(i).toDouble()));
            ConnAdmin->RollbackTrans();
            if (capa != puro)
                std::fprintf(stderr, "escritores: la capa escribió %s y el motor solo %s\n", capa.c_str(), puro.c_str());
        } else {
            ejecutar("ROLLBACK");
        }
        st.ResumeTiming();
    }
}

// ---- the figures, side by side ----------------------------------------------------------

using motores_bench::Recolector;

struct Trabajo {
    const char* nombre;
    void (*capa)(benchmark::State&, const std::string&);
    void (*puro)(benchmark::State&, const std::string&);
    double limite;   // seconds
    int iteraciones;
};

const Trabajo Trabajos[] = {
    {"estadística por medios de pago de un mes", Medios, MediosPuro, 1.0, 5},
    {"estadística por producto de un mes", Productos, ProductosPuro, 1.0, 5},
    {"resumen de cierre de un mes", Cierre, CierrePuro, 1.0, 5},
    {"una factura pasada", Factura, FacturaPuro, 0.02, 200},
    {"reparto de propinas de un mes", Propinas, PropinasPuro, 1.0, 5},
    {"los cinco escritores, día de 20.000 líneas", Escritores, EscritoresPuro, 0.2, 10},
    {"reparto de propinas del año", PropinasAnio, PropinasAnioPuro, 1.0, 3},
    {"unidades por producto y mes del año", UnidadesAnio, UnidadesAnioPuro, 1.0, 3},
    {"compras por insumo y mes del año", ComprasAnio, ComprasAnioPuro, 1.0, 3},
    {"costo y utilidad del año", CostoUtilidadAnio, CostoUtilidadAnioPuro, 1.0, 3},
    {"resumen de cierre del año", CierreAnio, CierreAnioPuro, 1.0, 3},
    {"medios de pago, los doce meses", MediosAnio, MediosAnioPuro, 1.0, 3},
};

void imprimir(const Recolector& r)
{
    std::printf("\nAño de historia: %lld filas de RVENT, %lld de CONGEN\n", FilasRvent, FilasCongen);
    std::printf("%-12s %-44s %12s %12s %8s %10s\n", "motor", "trabajo", "capa", "lectura sola", "razón", "límite");
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const auto a = r.segundos.find(motor + "/" + t.nombre), p = r.segundos.find(motor + "/" + t.nombre + "/puro");
            if (a == r.segundos.end() || p == r.segundos.end())
                continue;
            std::printf("%-12s %-44s %9.1f ms %9.1f ms %8.1f %7.0f ms %s\n", motor.c_str(), t.nombre, a->second * 1e3, p->second * 1e3,
                        a->second / p->second, t.limite * 1e3, a->second <= t.limite ? "" : "  EXCEDE");
        }
    }
}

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
    // PELMAR_BENCH_CONSERVAR=1 leaves the year behind on both engines, to look at its plans afterwards.
    if (qEnvironmentVariableIsSet("PELMAR_BENCH_CONSERVAR")) {
        dir.setAutoRemove(false);
        std::printf("base conservada: %s\n", qPrintable(dir.filePath(QStringLiteral("Pelmar.db"))));
    }

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    if (motores_bench::Preparado("SQLite", [&] {
            sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
            Esquema::CrearOActualizar(*sqlite->capa);
            llenar(*sqlite->capa);
            sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
        }))
        bases["SQLite"] = std::move(sqlite);

    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        if (motores_bench::PrepararServidor(direccion, *pg, [&](clsConnAdmin& c) {
                llenar(c);
            }))
            bases["PostgreSQL"] = std::move(pg);
    }

    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const std::string nombre = motor + "/" + t.nombre;
            const std::string m = motor;
            const auto capa = t.capa, puro = t.puro;
            const auto programa = [capa, m](benchmark::State& st) { motores_bench::Protegido(st, [&] { capa(st, m); }); };
            // One pass first, not counted: the year's pages then lie in the cache for the
            // program's timed passes as they do for the bare reading that follows them, instead
            // of the program's first pass alone bringing them in.
            benchmark::RegisterBenchmark((nombre + "/calentamiento").c_str(), programa)->Unit(benchmark::kMillisecond)->Iterations(1);
            benchmark::RegisterBenchmark(nombre.c_str(), programa)->Unit(benchmark::kMillisecond)->Iterations(t.iteraciones);
            benchmark::RegisterBenchmark((nombre + "/puro").c_str(), [puro, m](benchmark::State& st) { motores_bench::Protegido(st, [&] { puro(st, m); }); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(t.iteraciones);
        }
    }
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg) {
            if (qEnvironmentVariableIsSet("PELMAR_BENCH_CONSERVAR"))
                std::printf("esquema conservado: %s\n", qPrintable(b->esquema));
            else
                PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
        b->capa.reset();
    }
    benchmark::Shutdown();
    return 0;
}
