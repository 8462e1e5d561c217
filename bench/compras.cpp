// The day's outflows and a year of closed days: the daily consolidation of an open day of 3,000
// outflow lines in 400 invoices, the save of an invoice of 60 lines over its earlier copy, and
// the monthly consolidation over a year of history (7 million CONGEN rows). Each figure stands
// beside the bare engine reading or writing the same rows, in the same run; for the day, the bare
// side also groups and orders the rows by hand as the view shows them, and a second row gives
// the bare read alone.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server (scripts/bench starts one).
// PELMAR_BENCH_ESCALA (0 to 1, default 1) makes the year smaller.
#include "FechaBench.h"
#include "BaseBench.h"
#include "MotoresBench.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "purchases/ConsolidadoEgresos.h"
#include "purchases/GrabacionFacturaCompra.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <tuple>
#include <unordered_map>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Returns PELMAR_BENCH_ESCALA only when it parses as a number in (0, 1]; anything else, unset
// included, gives 1. So "0.1" gives 0.1, while "2" or "abc" give 1.0.
double escala()
{
    bool ok = false;
    const double e = qEnvironmentVariable("PELMAR_BENCH_ESCALA").toDouble(&ok);
    return ok && e > 0 && e <= 1 ? e : 1.0;
}

// At scale 1 the year holds 7,000,000 rows and DiaCongen is 7,000,000 / 365 = 19,178 rows a day by
// integer division; a very small scale still leaves at least 10 rows a day.
const qlonglong FilasCongen = qlonglong(7000000 * escala());
const qlonglong DiaCongen = std::max<qlonglong>(10, FilasCongen / 365);
constexpr int LineasDia = 3000;
constexpr int FacturasDia = 400;
constexpr int LineasFactura = 60;
// The open day's COMANCYG rows are dated with this date, and GrabarPuro writes the same day as the
// literal '2024-01-10'.
const QDate Hoy(2024, 1, 10);

// A year of closed days: mostly sales; one row in a hundred a purchase of one of 20 suppliers,
// and a few transfers and discounts. The rows desde … hasta - 1 of the year.
QString congen(bool pg, qlonglong desde, qlonglong hasta)
{
    // Each series number i becomes day i / DiaCongen and position k = i % DiaCongen within that
    // day; the date is 2023-01-01 plus that many days, written as YYYY-MM-DD on both engines. The
    // k % 100 test comes first, and k % 400 = 1 or 2 never falls on a multiple of 100. At full
    // scale a day therefore has 192 purchases, 48 transfers and 48 discounts, with ten consecutive
    // rows sharing each invoice number k / 10.
    const QString fecha = pg ? QStringLiteral("to_char(DATE '2023-01-01' + CAST(dia AS INTEGER), 'YYYY-MM-DD')")
                             : QStringLiteral("date('2023-01-01', '+' || dia || ' days')");
    const QString select = QStringLiteral(
        "SELECT '87', CASE WHEN k % 100 = 0 THEN 'INSUMO ' || CAST(k % 200 AS TEXT) WHEN k % 400 = 1 THEN 'ENTREGAR EFECTIVO' "
        "WHEN k % 400 = 2 THEN 'Descuentos en Ventas' ELSE 'PRODUCTO ' || CAST(k % 300 AS TEXT) END, 1, 1000.0 * (1 + k % 50), %1, "
        "'12:00:00', 'CAJERA', 'Efectivo', 'Cancelado', CAST(k / 10 AS TEXT), "
        "CASE WHEN k % 100 = 0 THEN 'Compras y Gastos' WHEN k % 400 = 1 THEN 'Traslado Efectivo' WHEN k % 400 = 2 THEN 'Descuentos en Ventas' "
        "ELSE 'Ventas' END, 'PROVEEDOR ' || CAST(k % 20 AS TEXT) "
        "FROM (SELECT i / %2 AS dia, i % %2 AS k FROM %3) s")
                               .arg(fecha)
                               .arg(DiaCongen)
                               .arg(motores_bench::SerieDesde(pg, desde, hasta));
    return motores_bench::ConSerie(pg, desde, hasta,
                                   QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, "
                                                  "estado, idfactura, concepto, Detalle) ")
                                       + select);
}

// Id of the supplier that llenar inserts; factura() loads it, so the filling must run before any
// Grabar iteration.
int proveedor = 0;

// Runs in this order: the working date, the chunked year in CONGEN, a supplier payment on the 15th
// of each month in RVENT, the open day in one transaction, the supplier, and ANALYZE last so the
// planner sees the filled tables.
void llenar(clsConnAdmin& c)
{
    motores_bench::FijarFechaTrabajo(c, Hoy);
    QElapsedTimer t;
    t.start();
    const bool pg = c.motor() == Motor::PostgreSQL;
    motores_bench::LlenarPorTramos(c, QStringLiteral("CONGEN"), FilasCongen,
                                   [pg](qlonglong desde, qlonglong hasta) { return congen(pg, desde, hasta); });
    for (int m = 1; m <= 12; ++m)
        c.comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha) VALUES ('Pago Proveedores', "
                                 "'Pago Proveedores', 1, -50000, ?)"),
                  {QDate(2023, m, 15)});
    // The open day: 3,000 lines of 400 supplier invoices, transfers and discounts among them.
    EnTransaccion(c, [&] {
        // Line l belongs to invoice l % 400. Invoices 0–199 get 8 lines and the rest get 7, since
        // 3,000 / 400 = 7.5. Every fifteenth line (l = 0, 15, …) is a transfer, 200 in all. Every
        // third invoice is on credit, supplier and third party cycle over 20, and values run 1,000
        // to 40,000.
        for (int l = 0; l < LineasDia; ++l) {
            const int f = l % FacturasDia;
            const bool compra = l % 15 != 0;
            c.comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, "
                                     "IdFactura, Concepto, Detalle, Tercero) VALUES ('87', ?, 2, ?, ?, '10:00:00', 'ANA', ?, 'Cancelado', ?, ?, ?, ?)"),
                      {compra ? QStringLiteral("INSUMO %1").arg(l % 200) : QStringLiteral("ENTREGAR EFECTIVO"), 1000.0 * (1 + l % 40), Hoy,
                       f % 3 ? QStringLiteral("Efectivo") : QStringLiteral("Crédito"), QStringLiteral("F%1").arg(f),
                       compra ? QStringLiteral("Compras y Gastos") : QStringLiteral("Traslado Efectivo"),
                       QStringLiteral("PROVEEDOR %1").arg(f % 20), QString::number(100 + f % 20)});
        }
    });
    // InsertarTercero returns the new third party's id, which Grabar's invoice is addressed to.
    RegistroTercero p;
    p.Nombre = QStringLiteral("DISTRIBUIDORA DEL BENCH");
    p.IdDocumento = QStringLiteral("900999");
    p.regimen = QStringLiteral("Comun");
    proveedor = DAO_Terceros().InsertarTercero(p);
    c.comando(QStringLiteral("ANALYZE"));
    std::fprintf(stderr, "%s: %lld filas de CONGEN y %d del día en %.0f s\n", pg ? "PostgreSQL" : "SQLite", FilasCongen, LineasDia,
                 t.elapsed() / 1000.0);
}

// ---- bare reads and writes -----------------------------------------------------------------

struct Base {
    // The layer's own connection, handed to the program code through usar.
    std::unique_ptr<clsConnAdmin> capa;
    // At most one of sq and pg is set for a base. filas and escribir use sq when it is set and
    // otherwise pg.
    sqlite3* sq = nullptr;
    PGconn* pg = nullptr;
    // Schema made for this run on the server, dropped with CASCADE when main ends.
    QString esquema;

    // Every row of the statement kept in memory, as the layer keeps it.
    size_t leer(const char* sql, const std::vector<std::string>& p)
    {
        // Every row is copied into strings before counting, and DoNotOptimize keeps the copy from
        // being dropped.
        const auto f = filas(sql, p);
        benchmark::DoNotOptimize(f);
        return f.size();
    }
    std::vector<std::vector<std::string>> filas(const char* sql, const std::vector<std::string>& p)
    {
        std::vector<std::vector<std::string>> filas;
        if (sq) {
            sqlite3_stmt* s = nullptr;
            // Parameters are bound as text, and SQLITE_TRANSIENT makes SQLite copy them. A NULL
            // column comes back as a null pointer and is stored as an empty string.
            sqlite3_prepare_v2(sq, sql, -1, &s, nullptr);
            for (size_t i = 0; i < p.size(); ++i)
                sqlite3_bind_text(s, int(i) + 1, p[i].c_str(), int(p[i].size()), SQLITE_TRANSIENT);
            const int n = sqlite3_column_count(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<std::string> f;
                for (int i = 0; i < n; ++i) {
                    const unsigned char* t = sqlite3_column_text(s, i);
                    f.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
                }
                filas.push_back(std::move(f));
            }
            sqlite3_finalize(s);
        } else {
            // The '?' markers are renumbered for libpq, and all values are sent as text in text
            // format. PQgetvalue gives an empty string for NULL, so both engines yield the same
            // cells.
            PGresult* r = PQexecParams(pg, numerar(sql).c_str(), int(p.size()), nullptr, valores(p).data(), nullptr, nullptr, 0);
            for (int k = 0; k < PQntuples(r); ++k) {
                std::vector<std::string> f;
                for (int i = 0; i < PQnfields(r); ++i)
                    f.emplace_back(PQgetvalue(r, k, i));
                filas.push_back(std::move(f));
            }
            PQclear(r);
        }
        return filas;
    }
    // The statements one after another, in one transaction.
    void escribir(const std::vector<std::pair<const char*, std::vector<std::string>>>& sentencias)
    {
        if (sq) {
            // BEGIN IMMEDIATE takes the write lock at the start, before any statement runs. Each
            // statement is prepared, stepped once and finalized.
            sqlite3_exec(sq, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const auto& [sql, p] : sentencias) {
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(sq, sql, -1, &s, nullptr);
                for (size_t i = 0; i < p.size(); ++i)
                    sqlite3_bind_text(s, int(i) + 1, p[i].c_str(), int(p[i].size()), SQLITE_TRANSIENT);
                sqlite3_step(s);
                sqlite3_finalize(s);
            }
            sqlite3_exec(sq, "COMMIT", nullptr, nullptr, nullptr);
            return;
        }
        PQclear(PQexec(pg, "BEGIN"));
        for (const auto& [sql, p] : sentencias)
            PQclear(PQexecParams(pg, numerar(sql).c_str(), int(p.size()), nullptr, valores(p).data(), nullptr, nullptr, 0));
        PQclear(PQexec(pg, "COMMIT"));
    }
    // "a = ? AND b = ?" becomes "a = $1 AND b = $2". Every '?' is replaced, including one inside a
    // quoted literal; none of the statements here has one.
    static std::string numerar(const char* sql)
    {
        std::string texto;
        int n = 0;
        for (const char* c = sql; *c; ++c)
            texto += *c == '?' ? '$' + std::to_string(++n) : std::string(1, *c);
        return texto;
    }
    // The pointers refer to p's own strings, so they are valid only while p lives unchanged, which
    // holds for the single call they are passed to.
    static std::vector<const char*> valores(const std::vector<std::string>& p)
    {
        std::vector<const char*> v;
        for (const auto& s : p)
            v.push_back(s.c_str());
        return v;
    }
};

// A std::map keeps its keys in order, so "PostgreSQL" is registered and printed before "SQLite".
std::map<std::string, std::unique_ptr<Base>> bases;
// at() throws if the engine was not prepared; only engines in the map are ever registered.
Base& base(const std::string& motor) { return *bases.at(motor); }
// The layer's functions reach the database through the global ConnAdmin, so each layer benchmark
// points it at its own engine first.
void usar(Base& b) { ConnAdmin = b.capa.get(); }

// ---- the work and its bare twin ------------------------------------------------------------

void Dia(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    for (auto _ : st)
        benchmark::DoNotOptimize(ConsolidadoEgresos::LeerDia(Hoy, Hoy));
}

// Texts compared regardless of case, without copies.
bool igual(const std::string& a, const char* b)
{
    // Equal only when both lengths match and the bytes compare equal ignoring ASCII case, so
    // "compras y gastos" matches "Compras y Gastos".
    const size_t n = std::strlen(b);
    return a.size() == n && strncasecmp(a.c_str(), b, n) == 0;
}

void anadirMinusculas(std::string& k, const std::string& t)
{
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    // Multi-byte UTF-8 letters pass through unchanged.
    for (const char c : t)
        k += char(std::tolower(static_cast<unsigned char>(c)));
}

// 1234567 as "1.234.567".
std::string miles(double v)
{
    char b[32];
    // Trace for 1234567: n = 7, and a dot goes before index 1 and index 4 because (7 − i) % 3 is 0
    // there, giving "1.234.567". A value of -1500 gives "-1.500".
    const int n = std::snprintf(b, sizeof b, "%.0f", std::abs(v));
    std::string r = v < 0 ? "-" : "";
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += '.';
        r += b[i];
    }
    return r;
}

// The open day as the program shows it, by hand: the columns the program reads, every row; one
// summary per purchase invoice (detail, number, payment means and date regardless of case) with
// the sum of its lines; the rows by invoice number regardless of case, the summary before its
// lines, then the key; each row's block, and its cells as text.
void DiaPuro(benchmark::State& st, const std::string& m)
{
    // The indices follow the column order of the SELECT below, and summary rows are built in the
    // same order.
    enum { Cantidad, Nombre, Valor, Hora, Detalle, Especie, Clave, Mesero, Fecha, Concepto, Factura };
    for (auto _ : st) {
        std::vector<std::vector<std::string>> filas =
            base(m).filas("SELECT Cantidad, NombreProducto, Valor, Hora, Detalle, Especie, IDCOMANDA, Mesero, Fecha, Concepto, IdFactura "
                          "FROM COMANCYG",
                          {});
        const size_t lineas = filas.size();
        std::unordered_map<std::string, size_t> grupos;
        std::vector<double> sumas;
        std::string k;
        for (size_t i = 0; i < lineas; ++i) {
            const std::vector<std::string>& f = filas[i];
            // Only purchase lines make summaries. Discount and account lines are skipped here even
            // when they carry the purchase concept.
            if (!igual(f[Concepto], "Compras y Gastos") || igual(f[Nombre], "Descuentos en Ventas") || igual(f[Nombre], "Cuenta Por Cobrar")
                || igual(f[Nombre], "Cuenta Por Pagar"))
                continue;
            // The '\1' separators keep fields from running together, so "ab" + "c" and "a" + "bc"
            // give different keys. The date is compared as stored.
            k.clear();
            anadirMinusculas(k, f[Detalle]);
            k += '\1';
            anadirMinusculas(k, f[Factura]);
            k += '\1';
            anadirMinusculas(k, f[Especie]);
            k += '\1';
            k += f[Fecha];
            auto g = grupos.find(k);
            // A new group appends its summary after the read rows, so summary j sits at row lineas
            // + j beside sumas[j]. Because push_back can move filas, the value is read through
            // filas[i] below and not through f.
            if (g == grupos.end()) {
                g = grupos.emplace(k, sumas.size()).first;
                // The summary takes the line's detail as its name and puts "Factura N° <number>"
                // in the detail column. Each of the 400 invoices has purchase lines, so the day
                // gets 400 summaries beside its 3,000 lines.
                std::vector<std::string> s{"1", f[Detalle], "", "", "Factura N° " + f[Factura], f[Especie], "", "", f[Fecha], "Compras y Gastos", f[Factura]};
                filas.push_back(std::move(s));
                sumas.push_back(0);
            }
            sumas[g->second] += std::strtod(filas[i][Valor].c_str(), nullptr);
        }
        struct Orden {
            std::string factura;
            bool linea;
            long long clave;
            size_t fila;
        };
        std::vector<Orden> orden;
        orden.reserve(filas.size());
        for (size_t i = 0; i < filas.size(); ++i) {
            // The sort order is invoice in lowercase, then summary (linea false) before lines,
            // then IDCOMANDA as a number, with the row index breaking any tie. Summaries take key
            // 0.
            Orden o{{}, i < lineas, i < lineas ? std::atoll(filas[i][Clave].c_str()) : 0, i};
            anadirMinusculas(o.factura, filas[i][Factura]);
            orden.push_back(std::move(o));
        }
        std::sort(orden.begin(), orden.end(), [](const Orden& a, const Orden& b) {
            return std::tie(a.factura, a.linea, a.clave, a.fila) < std::tie(b.factura, b.linea, b.clave, b.fila);
        });
        // Blocks are numbered 1 to 5, so vista[0] stays empty.
        std::vector<std::vector<std::string>> vista[6];
        for (const Orden& o : orden) {
            std::vector<std::string>& f = filas[o.fila];
            const bool cuenta = f[Nombre].size() >= 10 && strncasecmp(f[Nombre].c_str(), "Cuenta Por", 10) == 0;
            const bool descuento = igual(f[Nombre], "Descuentos en Ventas");
            // Summaries and purchase lines go to block 1, discounts to 2, transfers to 3, "Cuenta
            // Por…" rows to 5, and everything else to 4. Discounts are tested before the transfer
            // concept.
            const int b = !o.linea || (igual(f[Concepto], "Compras y Gastos") && !descuento && !cuenta) ? 1
                : descuento ? 2
                : igual(f[Concepto], "Traslado Efectivo") ? 3
                : cuenta ? 5
                : 4;
            // A summary's value is its invoice's sum, found at sumas[row − lineas].
            const double valor = o.linea ? std::strtod(f[Valor].c_str(), nullptr) : sumas[o.fila - lineas];
            char cantidad[32];
            std::snprintf(cantidad, sizeof cantidad, "%.0f", std::strtod(f[Cantidad].c_str(), nullptr));
            // Each row is visited once, so its cells are moved out of filas rather than copied.
            // The eighth cell holds the block number and the last one is left empty.
            vista[b].push_back({cantidad, std::move(f[Nombre]), miles(valor), std::move(f[Hora]), std::move(f[Detalle]), std::move(f[Especie]),
                                std::move(f[Clave]), std::to_string(b), std::move(f[Mesero]), std::move(f[Factura]), ""});
        }
        benchmark::DoNotOptimize(vista);
    }
}

// The same rows and columns read, not grouped: what reading alone costs beside the whole view.
void DiaLectura(benchmark::State& st, const std::string& m)
{
    for (auto _ : st)
        base(m).leer("SELECT Cantidad, NombreProducto, Valor, Hora, Detalle, Especie, IDCOMANDA, Mesero, Fecha, Concepto, IdFactura "
                     "FROM COMANCYG",
                     {});
}

// Sixty lines named INSUMO 0 to INSUMO 59, 3 kilos each, tax-exempt, with base and total of 1,000
// × (i + 1), so 1,000 up to 60,000.
FacturaCompraGrabar factura()
{
    FacturaCompraGrabar f;
    f.Numero = QStringLiteral("B-1");
    f.Especie = QStringLiteral("Efectivo");
    f.Proveedor = DAO_Terceros().CargarTercero(proveedor);
    for (int i = 0; i < LineasFactura; ++i) {
        LineaFacturaCompra l;
        l.Nombre = QStringLiteral("INSUMO %1").arg(i);
        l.Medida = QStringLiteral("Kilo");
        l.Cantidad = QStringLiteral("3");
        l.Impuesto = QStringLiteral("Excento");
        l.VrImp = QStringLiteral("0");
        l.Base = l.Total = QString::number(1000 * (i + 1));
        l.Codigo = QStringLiteral("1511%1").arg(1000 + i);
        l.CodigoC = QStringLiteral("143010001");
        f.Lineas << l;
    }
    return f;
}

// The same invoice B-1 is saved every iteration, so each save after the first replaces the copy
// the one before left.
void Grabar(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    const FacturaCompraGrabar f = factura();
    for (auto _ : st)
        if (!GrabacionFacturaCompra::Grabar(f).Grabada)
            st.SkipWithError("la factura no se grabó");
}

// The DELETE takes out the 60 rows the previous iteration wrote for P-1 and third party '1', so
// COMANCYG does not grow. All 61 statements go in one transaction.
void GrabarPuro(benchmark::State& st, const std::string& m)
{
    std::vector<std::pair<const char*, std::vector<std::string>>> s;
    s.push_back({"DELETE FROM COMANCYG WHERE IdFactura = ? AND Tercero = ?", {"P-1", "1"}});
    for (int i = 0; i < LineasFactura; ++i)
        s.push_back({"INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
                     "Detalle, Tercero, Imp, ImpVr, ImpX, CodigoAB, CodigoC, Medida, MedidaRegistro, CantidadRegistro) "
                     "VALUES ('87', ?, 3, ?, '2024-01-10', '10:00:00', 'ANA', 'Efectivo', 'Cancelado', 'P-1', 'Compras y Gastos', "
                     "'DISTRIBUIDORA', '1', ?, 0, 'Excento', '0', '143010001', 'Kilo', 'Kilo', 3)",
                     {"INSUMO " + std::to_string(i), std::to_string(1000 * (i + 1)), std::to_string(1000 * (i + 1))}});
    for (auto _ : st)
        base(m).escribir(s);
}

// Each side reads the month once untimed: whichever came first read the month's pages from the
// disk for both (the program, always first, took 1,7 times the bare read on the server).
void Mes(benchmark::State& st, const std::string& m)
{
    usar(base(m));
    ConsolidadoEgresos::LeerMes(QDate(2023, 6, 15));
    for (auto _ : st)
        benchmark::DoNotOptimize(ConsolidadoEgresos::LeerMes(QDate(2023, 6, 15)));
}

void MesPuro(benchmark::State& st, const std::string& m)
{
    const auto leer = [&] {
        // Dates are stored as YYYY-MM-DD text, so the two bounds take in the whole of June. At
        // full scale that is 30 days × 288 matching rows = 8,640 rows.
        base(m).leer("SELECT * FROM CONGEN WHERE fecha >= ? AND fecha <= ? AND concepto IN ('Compras y Gastos', 'Descuentos en Ventas', "
                     "'Traslado Efectivo')",
                     {"2023-06-01", "2023-06-30"});
    };
    leer();
    for (auto _ : st)
        leer();
}

// ---- the figures, side by side ----------------------------------------------------------

using motores_bench::Recolector;

// The layer benchmark and its bare twin, with the layer's time limit in seconds and a fixed
// iteration count.
struct Trabajo {
    const char* nombre;
    void (*capa)(benchmark::State&, const std::string&);
    void (*puro)(benchmark::State&, const std::string&);
    double limite;   // seconds
    int iteraciones;
};

// The first two entries share the layer's Dia; only their bare side differs, grouping versus
// reading alone.
const Trabajo Trabajos[] = {
    {"consolidado del día, 3.000 líneas", Dia, DiaPuro, 0.2, 20},
    {"el mismo día, el motor solo lee", Dia, DiaLectura, 0.2, 20},
    {"grabar una factura de 60 líneas", Grabar, GrabarPuro, 0.1, 30},
    {"consolidado de un mes del año", Mes, MesPuro, 1.0, 5},
};

// Looks up the names main registers, "<engine>/<job>" and the same name with "/puro". A job is
// skipped unless both results exist. The ratio is layer time over bare time, and EXCEDE marks a
// layer time above the limit.
void imprimir(const Recolector& r)
{
    std::printf("\nAño de historia: %lld filas de CONGEN; día abierto de %d líneas en %d facturas\n", FilasCongen, LineasDia, FacturasDia);
    std::printf("%-12s %-36s %12s %12s %8s %10s\n", "motor", "trabajo", "capa", "motor solo", "razón", "límite");
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const auto a = r.segundos.find(motor + "/" + t.nombre), p = r.segundos.find(motor + "/" + t.nombre + "/puro");
            if (a == r.segundos.end() || p == r.segundos.end())
                continue;
            std::printf("%-12s %-36s %9.1f ms %9.1f ms %8.1f %7.0f ms %s\n", motor.c_str(), t.nombre, a->second * 1e3, p->second * 1e3,
                        a->second / p->second, t.limite * 1e3, a->second <= t.limite ? "" : "  EXCEDE");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    // The program's files, settings among them, go to the temporary folder, which is removed with
    // it.
    setRutaPrograma(dir.path());
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    if (motores_bench::Preparado("SQLite", [&] {
            sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
            Esquema::CrearOActualizar(*sqlite->capa);
            usar(*sqlite);
            llenar(*sqlite->capa);
            // The raw handle opens the same file the layer filled. The 5,000 ms busy timeout makes
            // it wait for a lock the layer's connection holds instead of failing at once.
            sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
            sqlite3_busy_timeout(sqlite->sq, 5000);
        }))
        bases["SQLite"] = std::move(sqlite);
    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        // The name is "bench_" followed by 32 hex digits, unique to this run, so runs on the same
        // server do not meet.
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        if (motores_bench::PrepararServidor(direccion, *pg, [&](clsConnAdmin& c) {
                usar(*pg);
                llenar(c);
            }))
            bases["PostgreSQL"] = std::move(pg);
    }
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        for (const Trabajo& t : Trabajos) {
            const std::string nombre = motor + "/" + t.nombre;
            const std::string m = motor;
            // The function pointers and the engine name are captured by value because nombre and t
            // go out of scope before the benchmarks run.
            const auto capa = t.capa, puro = t.puro;
            benchmark::RegisterBenchmark(nombre.c_str(), [capa, m](benchmark::State& st) { motores_bench::Protegido(st, [&] { capa(st, m); }); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(t.iteraciones);
            benchmark::RegisterBenchmark((nombre + "/puro").c_str(), [puro, m](benchmark::State& st) { motores_bench::Protegido(st, [&] { puro(st, m); }); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(t.iteraciones);
        }
    }
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    // The global is cleared before the layer connections are destroyed below, so it never points
    // at a freed connection.
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg) {
            // The run's schema and everything in it is dropped before the server connection
            // closes.
            PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
        b->capa.reset();
    }
    benchmark::Shutdown();
    return 0;
}
