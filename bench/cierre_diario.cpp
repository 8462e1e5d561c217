// The final daily close of a day of 2,000 invoices and 20,000 order lines with side dishes,
// 200 purchases and 50 expenses, and 3,000 stock movements on 1,500 supplies, beside the bare
// copy of the same rows into history with plain statements through each engine's own library,
// taken in pairs in the same run. SQLite always; PostgreSQL when PELMAR_PG_TEST names a server.
#include "FechaBench.h"
#include "BaseBench.h"
#include "MotoresBench.h"
#include "cash/CierreDiario.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/FinPrograma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const QDate Dia(2024, 3, 9);

struct Base {
    std::unique_ptr<clsConnAdmin> capa;
    sqlite3* sq = nullptr;
    PGconn* pg = nullptr;
    QString esquema;
    // The server's processes behind the layer's connection and the bare one; 0 on SQLite.
    int procesoCapa = 0, procesoPuro = 0;
    // A plain statement through the engine's own library; a failure is shown, since a bare
    // side that silently does less would flatter the close.
    void bare(const char* sql)
    {
        if (sq) {
            char* error = nullptr;
            if (sqlite3_exec(sq, sql, nullptr, nullptr, &error) != SQLITE_OK) {
                std::fprintf(stderr, "SQLite: %s\n  %s\n", error, sql);
                sqlite3_free(error);
            }
        } else {
            PGresult* r = PQexec(pg, sql);
            if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "PostgreSQL: %s  %s\n", PQresultErrorMessage(r), sql);
            PQclear(r);
        }
    }
};
std::map<std::string, std::unique_ptr<Base>> bases;

QString serie(int n)
{
    return QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) ").arg(n);
}

// Processor time in ms of this process, and of a server process when the server runs on this
// machine (0 when it cannot be read). A loaded machine makes the wall time of one pair differ from
// the next by half; the processor time each side spends, much less.
double procesadorPropio()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double procesadorServidor(int proceso)
{
    if (proceso <= 0)
        return 0;
    std::ifstream f("/proc/" + std::to_string(proceso) + "/stat");
    std::string linea;
    if (!std::getline(f, linea) || linea.rfind(')') == std::string::npos)
        return 0;
    // After the name: state is the third field; user and system time the 14th and 15th.
    std::istringstream campos(linea.substr(linea.rfind(')') + 2));
    std::string c;
    double usuario = 0, sistema = 0;
    for (int i = 3; i <= 15 && campos >> c; ++i) {
        if (i == 14)
            usuario = std::stod(c);
        if (i == 15)
            sistema = std::stod(c);
    }
    return (usuario + sistema) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// The open day, as the till leaves it before the close.
void llenarDia(clsConnAdmin& c)
{
    ConnAdmin = &c;
    c.comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
    c.comando(QStringLiteral("DELETE FROM COMANCYG"));
    c.comando(QStringLiteral("DELETE FROM movinvhoy"));
    c.comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 100000 WHERE NombreProducto = 'Registro de Control'"), {Dia});
    c.comando(serie(20000) + QStringLiteral(
        "INSERT INTO COMANDAS (IdMesa, NombreProducto, CodigoAB, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, "
        "Negocio, BImp, ImpX, ImpVr, IdFactura, Detalle2) SELECT CAST(i % 40 AS TEXT), 'PRODUCTO ' || CAST(i % 100 AS TEXT), "
        "CAST(20000000 + i % 100 AS TEXT), -1, 10800, ?, '12:30:00', 'MESERO', 'Efectivo', 'Cancelado', 'Ventas', 'COCINA', 10000, "
        "'IVA 8', 800, 1000 + (i - 1) / 10, '2' FROM g"), {Dia});
    c.comando(serie(2000) + QStringLiteral(
        "INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto, IdFactura, "
        "Detalle) SELECT '1', 'Valor recibido ventas', 1, -108000, ?, '12:40:00', 'CAJA', CASE WHEN i % 3 = 0 THEN 'Tarjeta' "
        "ELSE 'Efectivo' END, 'Cancelado', 'Caja Recibido', 1000 + i - 1, 'Efectivo' FROM g"), {Dia});
    c.comando(QStringLiteral(
        "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD) "
        "SELECT IDCOMANDA, NombreProducto, CodigoAB, 'INSUMO 7', '10000007', 1 FROM COMANDAS WHERE Concepto = 'Ventas' "
        "AND IDCOMANDA % 4 = 0"));
    c.comando(serie(250) + QStringLiteral(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
        "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) SELECT '87', 'INSUMO ' || CAST(i AS TEXT), 5, 25000, ?, '10:00:00', 'CAJA', "
        "CASE WHEN i % 2 = 0 THEN 'Efectivo' ELSE 'Credito' END, 'Cancelado', CAST(500 + i AS TEXT), 'Compras y Gastos', 0, "
        "CASE WHEN i <= 200 THEN '143505001' ELSE '519595001' END, CASE WHEN i <= 200 THEN CAST(10000000 + i AS TEXT) ELSE '0' END, "
        "'0', 'Contado' FROM g"), {Dia});
    c.comando(serie(3000) + QStringLiteral(
        "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, NumeroRR, COSTO) "
        "SELECT CAST(10000000 + i % 1500 AS TEXT), 'INSUMO ' || CAST(i % 1500 AS TEXT), 'De Baja', 0, '09:00:00', ?, -1, 'x', 'CAJA', "
        "'Unidad', '0', '0', 0 FROM g"), {Dia});
}

// What an earlier run closed or copied for the day goes, so that every run closes the same day
// from the same history: the close reads the history and journal of its date back.
void limpiarHistoria(clsConnAdmin& c)
{
    for (const char* tabla : {"CONGEN", "Konta", "RVENT", "COSTOS", "movinv"})
        c.comando(QStringLiteral("DELETE FROM %1 WHERE Fecha = ?").arg(QLatin1String(tabla)), {Dia});
    c.comando(QStringLiteral("DELETE FROM movinv2"));
    c.comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
}

void catalogo(clsConnAdmin& c)
{
    c.comando(serie(1500) + QStringLiteral(
        "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Inventario, Costo, cantidad, Padre) SELECT CAST(10000000 + i AS TEXT), "
        "'INSUMO ' || CAST(i AS TEXT), 'Materia Prima', 1, 100 + i % 50, 1, CAST(10000000 + i AS TEXT) FROM g"));
    c.comando(serie(100) + QStringLiteral(
        "INSERT INTO INSUMOS (Codigo, Nombre, Categoria, Inventario, Costo, cantidad, Padre) SELECT CAST(20000000 + i - 1 AS TEXT), "
        "'PRODUCTO ' || CAST(i - 1 AS TEXT), 'Producto Terminado', 0, 0, 1, CAST(20000000 + i - 1 AS TEXT) FROM g"));
    c.comando(serie(100) + QStringLiteral(
        "INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad) SELECT CAST(20000000 + i - 1 AS TEXT), "
        "'PRODUCTO ' || CAST(i - 1 AS TEXT), 'COMIDAS', 'COCINA', 10800 FROM g"));
    c.comando(serie(300) + QStringLiteral(
        "INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Producto, Cantidad, Tipo) SELECT CAST(20000000 + (i - 1) % 100 AS TEXT), "
        "CAST(10000000 + i AS TEXT), 'INSUMO ' || CAST(i AS TEXT), 'PRODUCTO', 0.25, 'FIJO' FROM g"));
}

// The same day to close again, from the same history. On the server the rows the last run
// deleted are vacuumed away, as its background vacuuming would have done in a day: the test
// server has none, and the dead rows of earlier runs slowed each later one.
void prepararDia(Base& b)
{
    limpiarHistoria(*b.capa);
    llenarDia(*b.capa);
    if (b.capa->motor() == Motor::PostgreSQL)
        b.capa->comando(QStringLiteral("VACUUM"));
}

// One close of the day, its wall time in ms; negative when it failed. procesador takes the
// processor time of the program and its server process.
double cerrar(Base& b, const std::string& motor, double& procesador)
{
    prepararDia(b);
    b.capa->comando(QStringLiteral("DELETE FROM CONTADORES WHERE Nombre = 'Cierres'"));
    CierreDiario cierre(false);
    // PELMAR_PASOS_CIERRE=1 prints how long each step of the close took, and the program's own
    // processor time in it: on a loaded machine the first says little.
    QElapsedTimer reloj;
    QString anterior;
    double paso = 0;
    if (qEnvironmentVariableIsSet("PELMAR_PASOS_CIERRE")) {
        paso = procesadorPropio();
        cierre.Progreso = [&](const QString& texto) {
            const double ahora = procesadorPropio();
            std::fprintf(stderr, "%-10s %7lld ms %7.1f ms cpu  %s\n", motor.c_str(), reloj.restart(), ahora - paso,
                         qPrintable(anterior));
            paso = ahora;
            anterior = texto;
        };
    }
    const double antes = procesadorPropio() + procesadorServidor(b.procesoCapa);
    QElapsedTimer total;
    total.start();
    reloj.start();
    const bool hecho = cierre.Ejecutar();
    const double ms = total.nsecsElapsed() / 1e6;
    procesador = procesadorPropio() + procesadorServidor(b.procesoCapa) - antes;
    return hecho ? ms : -1;
}

// What the close writes, as plain statements that the engine runs over its own rows: the day
// into history, one journal row per sale line, payment and purchase and one per invoice's tax,
// the day's stock movements, the outbox copy of every history and journal row (each column as
// text), and the day's tables emptied. It leaves out what the close computes besides: the
// summary ledger, costs, balances and commissions.
namespace cierre_diario_bench {

const char* const ColumnasCongen[] = {"IDCOMANDA", "idmesa", "NombreProducto", "cantidad", "Valor", "fecha", "hora", "mesero",
                                      "Especie", "estado", "idfactura", "concepto", "ok", "idproducto", "Detalle", "detalle1",
                                      "detalle2", "CodigoAB", "BImp", "tdc", "tdm", "Impx", "ImpVr", "Tercero", "CODIGOC",
                                      "usuario", "CantidadRegistro", "MedidaRegistro", "Imp"};
const char* const ColumnasKonta[] = {"Id", "NumeroComp", "TipoComp", "Fecha", "Codigo", "Nombre", "Tercero", "Debito", "Credito",
                                     "Concepto", "\"Or\"", "CentroCosto"};

template <size_t N>
std::string aLaCola(int tabla, const char* origen, const char* const (&columnas)[N], const char* donde)
{
    std::string campos, valores;
    for (size_t i = 0; i < N; ++i) {
        campos += ", Campo" + std::to_string(i + 1);
        valores += std::string(", COALESCE(CAST(") + columnas[i] + " AS TEXT), '')";
    }
    return "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion" + campos + ") SELECT 2, " + std::to_string(tabla)
        + ", 'ESTACION', '000000000000000', 'A'" + valores + " FROM " + origen + " WHERE " + donde;
}

const char* const Diario = "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") ";

} // namespace cierre_diario_bench

// The bare copy of the same day, its wall time in ms; procesador as for the close.
double copiar(Base& b, double& procesador)
{
    using namespace cierre_diario_bench;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
    std::string dia(1, '\'');
    dia += Dia.toString(Qt::ISODate).toStdString();
    dia += '\'';
    prepararDia(b);
    const double antes = procesadorPropio() + procesadorServidor(b.procesoPuro);
    QElapsedTimer reloj;
    reloj.start();
    {
        b.bare("BEGIN");
        b.bare("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, "
               "ok, idproducto, Detalle, detalle1, detalle2, CodigoAB, BImp, tdc, tdm, Impx, ImpVr, Tercero, CODIGOC) SELECT IdMesa, "
               "NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, Ok, IdProducto, Detalle, "
               "Detalle1, Detalle2, CodigoAB, BImp, Tdc, Tdm, ImpX, ImpVr, Tercero, Negocio FROM COMANDAS "
               "WHERE NombreProducto <> 'Registro de Control' ORDER BY IDCOMANDA");
        b.bare("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, "
               "ok, idproducto, Detalle, usuario, CodigoC, CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, Impx) "
               "SELECT IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, "
               "IdProducto, Detalle, usuario, CodigoC, CodigoAB, CantidadRegistro, MedidaRegistro, Imp, ImpVr, Tercero, ImpX FROM COMANCYG "
               "ORDER BY IDCOMANDA");
        b.bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, '414015001', NombreProducto, Tercero, 0, ABS(Valor - ROUND(ImpVr)), "
                "'Venta Diaria', idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Ventas' ORDER BY IDCOMANDA").c_str());
        b.bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CASE WHEN Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, "
                "NombreProducto, Tercero, ABS(Valor), 0, NombreProducto, idfactura FROM CONGEN WHERE fecha = " + dia
                + " AND concepto = 'Caja Recibido' AND Valor <> 0 ORDER BY IDCOMANDA").c_str());
        b.bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, '240801001', Impx, MAX(Tercero), 0, ABS(SUM(ROUND(ImpVr))), "
                "'Impuesto Ventas', idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Ventas' "
                "GROUP BY Impx, idfactura, Tercero, fecha").c_str());
        b.bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CODIGOC, NombreProducto, Tercero, ABS(Valor - ImpVr), 0, concepto, "
                "idfactura FROM CONGEN WHERE fecha = " + dia + " AND concepto = 'Compras y Gastos' ORDER BY IDCOMANDA").c_str());
        b.bare((std::string(Diario) + "SELECT 'Aut', 'Diario', fecha, CASE WHEN Especie = 'Efectivo' THEN '110505001' ELSE '111005001' END, "
                "concepto, MAX(Tercero), 0, ABS(SUM(Valor)), concepto, idfactura FROM CONGEN WHERE fecha = " + dia
                + " AND concepto = 'Compras y Gastos' GROUP BY idfactura, concepto, Detalle, Especie, Tercero, fecha").c_str());
        b.bare("INSERT INTO movinv2 (ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, "
               "NumeroRR, Control, COSTO, Antecedente, Confirmado) SELECT ID, Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, "
               "Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control, COSTO, Antecedente, Confirmado FROM movinvhoy ORDER BY ID");
        b.bare("INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Control, COSTO, Unidad, "
               "Antecedente, Confirmado, IdTercero, SyA, NumeroRR) SELECT Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, "
               "Usuario, Control, COSTO, Unidad, Antecedente, Confirmado, IdTercero, SyA, NumeroRR FROM movinvhoy");
        b.bare(aLaCola(24, "CONGEN", ColumnasCongen, ("fecha = " + dia).c_str()).c_str());
        b.bare(aLaCola(27, "Konta", ColumnasKonta, ("Fecha = " + dia).c_str()).c_str());
        b.bare("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'");
        b.bare("DELETE FROM COMANCYG");
        b.bare("DELETE FROM movinvhoy");
        b.bare("COMMIT");
    }
    const double ms = reloj.nsecsElapsed() / 1e6;
    procesador = procesadorPropio() + procesadorServidor(b.procesoPuro) - antes;
    return ms;
}

// The close and the bare copy in pairs, one right after the other (in turn which goes first), so
// that both meet the same load of the machine: a loaded machine made single runs of each differ
// by half. Each figure is the median of the pairs'.
constexpr int Pares = 5;
struct Medida {
    std::vector<double> cierre, copia, veces, procesadorCierre, procesadorCopia, vecesProcesador;
};
std::map<std::string, Medida> medidas;

void pares(benchmark::State& st, const std::string& motor)
{
    Base& b = *bases[motor];
    Medida& m = medidas[motor];
    for (auto _ : st)
        for (int i = 0; i < Pares; ++i) {
            double c = 0, p = 0, pc = 0, pp = 0;
            if (i % 2 == 0) {
                c = cerrar(b, motor, pc);
                p = copiar(b, pp);
            } else {
                p = copiar(b, pp);
                c = cerrar(b, motor, pc);
            }
            if (c < 0) {
                st.SkipWithError("the close failed");
                return;
            }
            m.cierre.push_back(c);
            m.copia.push_back(p);
            m.veces.push_back(c / p);
            m.procesadorCierre.push_back(pc);
            m.procesadorCopia.push_back(pp);
            if (pp > 0)
                m.vecesProcesador.push_back(pc / pp);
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
    setRutaPrograma(dir.path());
    InstalarFinPrograma([] {});
    RegimenEstablecimiento = QStringLiteral("Comun");

    auto sqlite = std::make_unique<Base>();
    const QString ruta = dir.filePath(QStringLiteral("Pelmar.db"));
    if (motores_bench::Preparado("SQLite", [&] {
            sqlite->capa = std::make_unique<clsConnAdmin>(ruta);
            Esquema::CrearOActualizar(*sqlite->capa);
            catalogo(*sqlite->capa);
            sqlite3_open(ruta.toUtf8().constData(), &sqlite->sq);
            sqlite3_busy_timeout(sqlite->sq, 10000);
        }))
        bases["SQLite"] = std::move(sqlite);

    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty()) {
        auto pg = std::make_unique<Base>();
        pg->esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        // A server that cannot be prepared is reported and left out; SQLite's figures still print.
        if (motores_bench::PrepararServidor(direccion, *pg, [](clsConnAdmin& c) { catalogo(c); })) {
            pg->procesoCapa = int(pg->capa->Query(QStringLiteral("SELECT pg_backend_pid() AS p")).Entero(QStringLiteral("p")));
            pg->procesoPuro = PQbackendPID(pg->pg);
            bases["PostgreSQL"] = std::move(pg);
        }
    }
    for (const auto& [motor, b] : bases) {
        Q_UNUSED(b);
        const std::string m = motor;
        benchmark::RegisterBenchmark((m + "/cierre_y_copia_pura").c_str(), [m](benchmark::State& st) {
            ConnAdmin = bases[m]->capa.get();
            motores_bench::Protegido(st, [&] { pares(st, m); });
        })->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nmedianas de %d pares\n%-12s %14s %14s %8s\n", Pares, "motor", "cierre", "copia pura", "veces");
    for (const auto& [motor, m] : medidas) {
        std::printf("%-12s %11.1f ms %11.1f ms %8.2f   pares:", motor.c_str(), motores_bench::Mediana(m.cierre),
                    motores_bench::Mediana(m.copia), motores_bench::Mediana(m.veces));
        for (size_t i = 0; i < m.veces.size(); ++i)
            std::printf(" %.0f/%.0f", m.cierre[i], m.copia[i]);
        std::printf("\n");
    }
    // The same pairs by processor time: the program's and, on a server of this machine, its
    // server process's; each side's work, whatever else the machine was doing.
    std::printf("procesador (programa y servidor)\n");
    for (const auto& [motor, m] : medidas) {
        if (m.vecesProcesador.empty())
            continue;
        std::printf("%-12s %11.1f ms %11.1f ms %8.2f   pares:", motor.c_str(), motores_bench::Mediana(m.procesadorCierre),
                    motores_bench::Mediana(m.procesadorCopia), motores_bench::Mediana(m.vecesProcesador));
        for (size_t i = 0; i < m.procesadorCierre.size(); ++i)
            std::printf(" %.0f/%.0f", m.procesadorCierre[i], m.procesadorCopia[i]);
        std::printf("\n");
    }
    ConnAdmin = nullptr;
    for (auto& [motor, b] : bases) {
        Q_UNUSED(motor);
        if (b->sq)
            sqlite3_close(b->sq);
        if (b->pg) {
            PQclear(PQexec(b->pg, ("DROP SCHEMA " + b->esquema.toStdString() + " CASCADE").c_str()));
            PQfinish(b->pg);
        }
        b->capa.reset();
    }
    benchmark::Shutdown();
    return 0;
}
