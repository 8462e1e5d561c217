// Whole sales on several terminals at once: each terminal (a thread with its own connection)
// stores an order of 10 lines, opens the table's bill, settles it with cash, a card and a tip,
// and starts again, for a fixed time; then the day is closed. Printed on each engine: sales per
// second and statements per sale for one terminal alone and for four, beside the bare engine
// writing the same rows with the fewest statements (the number also taken last), and the close
// of the day they sold beside the bare engine's close of the same day (PELMAR_PASOS_CIERRE=1
// prints the program's close step by step). A row "contador" gives the numbers four terminals
// take per second when they do nothing else: the bound the counter's row sets.
// The four runs (bare and program, one terminal and four) go in rounds, one after the other in
// each round and in the opposite order in the next: a machine whose speed changes from one minute to the next changes the runs of a
// round alike, so the four-to-one ratios are taken per round and their median is printed.
// Every run is checked: the invoice numbers it took are unique, one table each, and gapless.
// SQLite always; PostgreSQL when PELMAR_PG_TEST names a server. PELMAR_SEGUNDOS sets the time of
// each kind of run (10 s by default), PELMAR_RONDAS the rounds it is split into (4; at most 99).
// Run: build-bench/bin/bench_cuatro_terminales
#include "ArranqueBench.h"
#include "BaseBench.h"
#include "CierreBruto.h"
#include "PedidoBench.h"
#include "cash/CierreDiario.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "shell/FinPrograma.h"
#include "shell/clsUsuario.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace motores_bench;

constexpr int Lineas = 10;
constexpr const char* Control = "NombreProducto = 'Registro de Control'";

struct Corrida {
    long ventas = 0;
    unsigned long long sentencias = 0;
    double segundos = 0;
    QString fallo;   // the first failure of any terminal
};

// Runs `venta` on n threads until the time is up; each thread gets its terminal's number and
// the count of sales it made so far, and gives back the statements it sent.
// The server's statistics as its background analysis keeps them while the tables grow (the test
// server runs without it): a planner that never learns a table grew scans it whole.
void analizar()
{
    if (ConnAdmin && ConnAdmin->motor() == ::Motor::PostgreSQL)
        ConnAdmin->comando(QStringLiteral("ANALYZE COMANDAS"));
}

template <typename Terminal>
Corrida correr(int n, double segundos, Terminal terminal)
{
    std::vector<long> ventas(size_t(n), 0);
    std::vector<unsigned long long> sentencias(size_t(n), 0);
    std::vector<QString> fallos(static_cast<size_t>(n));
    std::atomic<bool> fin{false};
    QElapsedTimer reloj;
    reloj.start();
    std::vector<std::thread> hilos;
    for (int t = 0; t < n; ++t)
        hilos.emplace_back([&, t] {
            try {
                sentencias[size_t(t)] = terminal(t, fin, ventas[size_t(t)]);
            } catch (const std::exception& e) {
                fallos[size_t(t)] = QString::fromUtf8(e.what());
                fin = true;
            }
        });
    analizar();
    // Woken each second to keep the statistics, and at the end of the run, not a second past it.
    while (!fin && reloj.nsecsElapsed() < qint64(segundos * 1e9)) {
        const qint64 quedan = qint64(segundos * 1000) - reloj.elapsed();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(quedan, 1, 1000)));
        analizar();
    }
    fin = true;
    for (std::thread& h : hilos)
        h.join();
    Corrida r;
    r.segundos = reloj.nsecsElapsed() / 1e9;
    for (int t = 0; t < n; ++t) {
        r.ventas += ventas[size_t(t)];
        r.sentencias += sentencias[size_t(t)];
        if (r.fallo.isEmpty())
            r.fallo = fallos[size_t(t)];
    }
    return r;
}

// Sales through the program: store, open the bill, settle.
Corrida ventasCapa(const QString& ruta, const QString& prefijo, int terminales, double segundos)
{
    return correr(terminales, segundos, [&](int t, std::atomic<bool>& fin, long& ventas) {
        clsConnAdmin c(ruta);
        ConnAdmin = &c;
        DAO_Comandas dao;
        const QVector<clsComandas> lineas = PedidoCatalogo(Lineas, true);
        const unsigned long long antes = c.Sentencias();
        while (!fin) {
            const QString mesa = QStringLiteral("%1%2-%3").arg(prefijo).arg(t).arg(ventas);
            QVector<clsAcompanamientos> ninguno;
            dao.setCuentaMesa(lineas, mesa, ninguno, 0, 2, 0, false);
            RegistroFactura f = CuentaPagada(dao, mesa);
            if (dao.CancelarCuenta(f, QStringLiteral("CAJERA")) < 1)
                throw std::runtime_error("una cuenta no se pudo cancelar");
            ++ventas;
        }
        const unsigned long long r = c.Sentencias() - antes;
        ConnAdmin = nullptr;
        return r;
    });
}

// The same rows through the engine's own library: the order and its outbox copy in one
// transaction, then its settlement (lines settled and the payments written under a number held
// in reserve, the counter taken last, the rows given their number, the log's rows, and the
// invoice's rows and the tip's log row copied to the outbox) in another.
Corrida ventasBrutas(const BaseBench& b, const std::string& columnasBuzon, const std::string& columnasCorreccion, const QString& prefijo,
                     int terminales, double segundos)
{
    return correr(terminales, segundos, [&](int t, std::atomic<bool>& fin, long& ventas) -> unsigned long long {
        const std::unique_ptr<motores_bench::Motor> m = b.Bruto();
        const bool sqlite = !b.servidor;
        if (sqlite)
            static_cast<motores_bench::MotorSqlite&>(*m).EsperaCorta(60000);
        const std::string comenzar = sqlite ? "BEGIN IMMEDIATE" : "BEGIN";
        const std::string fecha = FechaTrabajoTexto().toStdString();
        std::string lineas = "INSERT INTO COMANDAS (CodigoAB, IdMesa, NombreProducto, Cantidad, Valor, BImp, ImpVr, ImpX, Negocio, Estado, "
                             "Concepto, Fecha, Hora, Mesero, IdFactura) VALUES ";
        for (int p = 0; p < Lineas; ++p)
            lineas += std::string(p ? ", " : "") + "(?, ?, ?, -1, ?, ?, ?, 'IMPOCONSUMO', 'COCINA', 'Pendiente', 'Ventas', ?, '12:00:00', 'LUIS', 0)";
        const std::string pagos = "INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, IdMesa, Fecha, Hora, Estado, Especie, Concepto, "
                                  "IdProducto, IdFactura) VALUES (0, -5000, 'Valor recibido propinas', ?, ?, '12:30:00', 'Cancelado', "
                                  "'Efectivo', 'Caja Recibido', 12, 2147483647), (0, -15000, 'Valor recibido ventas', ?, ?, '12:30:00', "
                                  "'Cancelado', 'Efectivo', 'Caja Recibido', 12, 2147483647), (0, -40000, 'Valor recibido ventas', ?, ?, "
                                  "'12:30:00', 'Cancelado', 'Tarjeta', 'Caja Recibido', 12, 2147483647)";
        const std::string contador = std::string("UPDATE COMANDAS SET IdFactura = IdFactura + 1 WHERE ") + Control
            + " AND IdFactura > 0 RETURNING IdFactura";
        const auto parte = [](const std::string& columnas, bool segunda) {
            const size_t corte = columnas.find('|');
            return segunda ? columnas.substr(corte + 1) : columnas.substr(0, corte);
        };
        std::string lista = "c1";   // c1, c2, … as many as the outbox's fields
        for (int i = 2; parte(columnasBuzon, false).find(", Campo" + std::to_string(i) + ",") != std::string::npos
                        || parte(columnasBuzon, false).ends_with(", Campo" + std::to_string(i));
             ++i)
            lista += ", c" + std::to_string(i);
        const std::string alBuzon = "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion" + parte(columnasBuzon, false) + ") ";
        // The order's lines reach the outbox with the order, as the program's do.
        const std::string buzonPedido = alBuzon + "SELECT 2, 6, 'BRUTO', '000000000000000', 'A'" + parte(columnasBuzon, true)
            + " FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' ORDER BY IDCOMANDA";
        // The log's two rows of a settlement: the number given to the table, and a tip other
        // than the one suggested, which reaches the outbox after the invoice's rows.
        const std::string correcciones = "INSERT INTO CORRECCIONES (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, "
                                         "Responsable, Concepto, idFactura) VALUES (?, 'Asignacion idFactura ' || ?, 1, 0, ?, '12:30:00', "
                                         "'Comandas', NULL, 'CAJERA', 'Asignacion idFactura', ?), (?, 'Modificacion Propina', 1, -500, ?, "
                                         "'12:30:00', 'Propinas', 'CAJERA', 'CAJERA', 'Modificacion Propina', ?)";
        const std::string buzon = alBuzon + "SELECT 2, t, 'BRUTO', '000000000000000', 'A', " + lista + " FROM (SELECT 6 AS t, IDCOMANDA AS orden"
            + parte(columnasBuzon, true) + " FROM COMANDAS WHERE IdFactura = ? UNION ALL SELECT 28, idComanda"
            + parte(columnasCorreccion, true) + " FROM CORRECCIONES WHERE idFactura = ? AND Concepto = 'Modificacion Propina') f ORDER BY t, orden";
        unsigned long long sentencias = 0;
        while (!fin) {
            const std::string mesa = QStringLiteral("%1%2-%3").arg(prefijo).arg(t).arg(ventas).toStdString();
            Textos p;
            for (int l = 0; l < Lineas; ++l) {
                const double valor = 1000.0 * (l + 1), iva = std::round(valor * 8 / 108);
                p.insert(p.end(), {std::to_string(101 + l), mesa, "PRODUCTO " + std::to_string(l), std::to_string(valor),
                                   std::to_string(valor - iva), std::to_string(iva), fecha});
            }
            m->Ejecutar(comenzar);
            m->Filas(lineas, p);
            m->Filas(buzonPedido, {mesa});
            m->Ejecutar("COMMIT");
            m->Ejecutar(comenzar);
            m->Filas("SELECT SUM(Valor) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'", {mesa});
            m->Filas("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = 2147483647, Especie = 'Mixto' WHERE Estado = 'Pendiente' "
                     "AND IdMesa = ?", {mesa});
            m->Filas(pagos, {mesa, fecha, mesa, fecha, mesa, fecha});
            const auto numero = m->Filas(contador);
            if (numero.empty())
                throw std::runtime_error("el contador no dio número");
            const std::string n = std::to_string(std::stoll(numero[0][0]) - 1);
            m->Filas("UPDATE COMANDAS SET IdFactura = ? WHERE IdFactura = 2147483647", {n});
            m->Filas(correcciones, {mesa, mesa, fecha, n, mesa, fecha, n});
            m->Filas(buzon, {n, n});
            m->Ejecutar("COMMIT");
            sentencias += 13;
            ++ventas;
        }
        return sentencias;
    });
}

// The counter alone: each terminal takes a number and commits, nothing else. Every settlement
// holds the counter's row from its number to its commit, so on a server that flushes each commit
// this rate bounds the numbered sales of any number of terminals.
Corrida soloContador(const BaseBench& b, int terminales, double segundos)
{
    return correr(terminales, segundos, [&](int, std::atomic<bool>& fin, long& ventas) -> unsigned long long {
        const std::unique_ptr<motores_bench::Motor> m = b.Bruto();
        if (!b.servidor)
            static_cast<motores_bench::MotorSqlite&>(*m).EsperaCorta(60000);
        const std::string contador = std::string("UPDATE COMANDAS SET IdFactura = IdFactura + 1 WHERE ") + Control
            + " AND IdFactura > 0 RETURNING IdFactura";
        while (!fin) {
            m->Ejecutar(b.servidor ? "BEGIN" : "BEGIN IMMEDIATE");
            if (m->Filas(contador).empty())
                throw std::runtime_error("el contador no dio número");
            m->Ejecutar("COMMIT");
            ++ventas;
        }
        return 3ull * static_cast<unsigned long long>(ventas);
    });
}

// What is wrong with the numbers the sales of tables named prefijo… took ("" when nothing):
// one number per sale, one table per number, and no gap between the first and the last.
QString revisarNumeros(clsConnAdmin& c, const QString& prefijo, long ventas)
{
    Recordset rs = c.Query(QStringLiteral("SELECT IdFactura, COUNT(DISTINCT IdMesa) AS mesas FROM COMANDAS WHERE Concepto = 'Ventas' "
                                          "AND IdMesa LIKE ? GROUP BY IdFactura ORDER BY IdFactura"),
                           {prefijo + QLatin1Char('%')});
    const QVector<QVariantList>& filas = rs.Filas();
    if (filas.size() != ventas)
        return QStringLiteral("%1 números para %2 ventas").arg(filas.size()).arg(ventas);
    for (int i = 0; i < filas.size(); ++i) {
        if (filas[i].at(1).toLongLong() != 1)
            return QStringLiteral("la factura %1 está en %2 mesas").arg(filas[i].at(0).toLongLong()).arg(filas[i].at(1).toLongLong());
        if (filas[i].at(0).toLongLong() != filas[0].at(0).toLongLong() + i)
            return QStringLiteral("falta la factura %1").arg(filas[0].at(0).toLongLong() + i);
        if (filas[i].at(0).toLongLong() >= 2147483647 || filas[i].at(0).toLongLong() < 1)
            return QStringLiteral("la factura %1 no es un número dado").arg(filas[i].at(0).toLongLong());
    }
    return {};
}

qlonglong contador(clsConnAdmin& c)
{
    return c.Query(QStringLiteral("SELECT IdFactura FROM COMANDAS WHERE %1").arg(QLatin1String(Control))).Field(0).toLongLong();
}

// The outbox's columns for a row of COMANDAS, and the texts of a table's columns under the names
// c1 … as many as COMANDAS has (NULL past the table's own), split by '|', for INSERT … SELECT.
std::string columnasBuzon(clsConnAdmin& c, const QString& tabla)
{
    const int campos = c.Query(QStringLiteral("SELECT * FROM COMANDAS WHERE 1 = 0")).FieldCount();
    const Recordset rs = c.Query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tabla));
    std::string nombres, valores;
    for (int i = 0; i < campos; ++i) {
        nombres += ", Campo" + std::to_string(i + 1);
        valores += (i < rs.FieldCount() ? ", COALESCE(CAST(" + rs.FieldName(i).toStdString() + " AS TEXT), '')" : std::string(", NULL"))
            + " AS c" + std::to_string(i + 1);
    }
    return nombres + "|" + valores;
}

// The bare engine's close of the open day (the statements of CierreBruto), its wall time in ms,
// and the invoices it put into history. Then the day is put back as the terminals left it, for
// the program to close: the open tables, the supplies and the journal (which has no key) from
// copies, the history and outbox rows it added deleted, and on the server the dead rows vacuumed.
std::pair<double, long> cierreBruto(BaseBench& b)
{
    clsConnAdmin& c = *b.conn;
    const QStringList copiadas{QStringLiteral("COMANDAS"), QStringLiteral("ACOMPANAMIENTOS"), QStringLiteral("COMANCYG"),
                               QStringLiteral("movinvhoy"), QStringLiteral("movinv2"), QStringLiteral("INSUMOS"), QStringLiteral("Konta")};
    for (const QString& t : copiadas)
        c.comando(QStringLiteral("CREATE TABLE copia_%1 AS SELECT * FROM %1").arg(t));
    const std::vector<std::pair<QString, QString>> historia{{QStringLiteral("CONGEN"), QStringLiteral("IDCOMANDA")},
                                                            {QStringLiteral("RVENT"), QStringLiteral("Id")},
                                                            {QStringLiteral("movinv"), QStringLiteral("ID")},
                                                            {QStringLiteral("COMUNICACIONES"), QStringLiteral("ID")}};
    std::vector<qlonglong> ultimos;
    for (const auto& [tabla, clave] : historia)
        ultimos.push_back(c.Query(QStringLiteral("SELECT COALESCE(MAX(%2), 0) FROM %1").arg(tabla, clave)).Field(0).toLongLong());

    const QDate dia = FechaTrabajo();
    double ms = 0;
    {
        const std::unique_ptr<motores_bench::Motor> m = b.Bruto();
        if (!b.servidor)
            m->Ejecutar("PRAGMA busy_timeout = 60000");
        QElapsedTimer reloj;
        reloj.start();
        // PELMAR_PASOS_CIERRE=1 prints each bare statement's time too.
        static const bool pasos = qEnvironmentVariableIsSet("PELMAR_PASOS_CIERRE");
        motores_bench::CierreBruto(
            [&m](const char* sql) {
                QElapsedTimer paso;
                paso.start();
                m->Ejecutar(sql);
                if (pasos)
                    std::fprintf(stderr, "puro %9.1f ms  %.90s\n", paso.nsecsElapsed() / 1e6, sql);
            },
            dia);
        ms = reloj.nsecsElapsed() / 1e6;
    }
    const long facturas = long(c.Query(QStringLiteral("SELECT COUNT(DISTINCT idfactura) FROM CONGEN WHERE concepto = 'Ventas' "
                                                      "AND IDCOMANDA > ?"), {ultimos[0]}).Field(0).toLongLong());

    EnTransaccion(c, [&] {
        for (size_t i = 0; i < historia.size(); ++i)
            c.comando(QStringLiteral("DELETE FROM %1 WHERE %2 > ?").arg(historia[i].first, historia[i].second), {ultimos[i]});
        for (const QString& t : copiadas) {
            c.comando(QStringLiteral("DELETE FROM %1").arg(t));
            c.comando(QStringLiteral("INSERT INTO %1 SELECT * FROM copia_%1").arg(t));
            c.comando(QStringLiteral("DROP TABLE copia_%1").arg(t));
        }
    });
    if (b.servidor)
        c.comando(QStringLiteral("VACUUM"));
    return {ms, facturas};
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int medir(const QString& direccion, double segundos, int rondas)
{
    BaseBench b(direccion, QStringLiteral("cuatro_terminales"));
    clsConnAdmin& c = *b.conn;
    const char* motor = b.servidor ? "PostgreSQL" : "SQLite";
    SembrarCatalogo(c, Lineas, true);
    const std::string buzon = columnasBuzon(c, QStringLiteral("COMANDAS"));
    const std::string correccion = columnasBuzon(c, QStringLiteral("CORRECCIONES"));

    std::printf("\n%-11s %-9s %5s %10s %8s %10s %16s  %s\n", motor, "", "ronda", "terminales", "ventas", "ventas/s", "sentencias/venta",
                "números");
    int errores = 0;
    long vendidas = 0;
    const auto fila = [&](const char* quien, const char* ronda, int terminales, long ventas, double ventasSegundo, double porVenta,
                          const QString& revision) {
        std::printf("%-11s %-9s %5s %10d %8ld %10.1f %16.1f  %s\n", motor, quien, ronda, terminales, ventas, ventasSegundo, porVenta,
                    qPrintable(revision));
        std::fflush(stdout);
    };
    const auto informar = [&](const char* quien, int ronda, int terminales, const QString& prefijo, const Corrida& r, qlonglong antes) {
        QString revision = r.fallo.isEmpty() ? revisarNumeros(c, prefijo, r.ventas) : r.fallo;
        if (revision.isEmpty() && contador(c) - antes != r.ventas)
            revision = QStringLiteral("el contador avanzó %1 para %2 ventas").arg(contador(c) - antes).arg(r.ventas);
        fila(quien, qPrintable(QString::number(ronda + 1)), terminales, r.ventas, r.ventas / r.segundos,
             r.ventas ? double(r.sentencias) / double(r.ventas) : 0.0, revision.isEmpty() ? QStringLiteral("sin huecos ni repetidos") : revision);
        if (!revision.isEmpty())
            ++errores;
    };
    // [bare, program][one terminal, four]: every round's rate, and the sums of all rounds.
    std::vector<double> tasas[2][2];
    Corrida sumas[2][2];
    for (int ronda = 0; ronda < rondas; ++ronda)
        for (int k = 0; k < 4; ++k) {
            // Every other round runs backwards, so a machine that slows down steadily does not
            // always favour the runs that go first.
            const int orden = ronda % 2 ? 3 - k : k, lado = orden / 2, t = orden % 2;
            const int terminales = t ? 4 : 1;
            // "B1R03T…": the bare rows leave by their first letter before the close.
            const QString prefijo =
                QStringLiteral("%1%2R%3T").arg(QLatin1Char(lado ? 'P' : 'B')).arg(terminales).arg(ronda, 2, 10, QLatin1Char('0'));
            const qlonglong antes = contador(c);
            const Corrida r = lado ? ventasCapa(b.ruta, prefijo, terminales, segundos / rondas)
                                   : ventasBrutas(b, buzon, correccion, prefijo, terminales, segundos / rondas);
            informar(lado ? "programa" : "motor", ronda, terminales, prefijo, r, antes);
            tasas[lado][t].push_back(r.ventas / r.segundos);
            sumas[lado][t].ventas += r.ventas;
            sumas[lado][t].sentencias += r.sentencias;
            sumas[lado][t].segundos += r.segundos;
            if (lado)
                vendidas += r.ventas;
        }
    for (const int lado : {0, 1})
        for (const int t : {0, 1}) {
            const Corrida& s = sumas[lado][t];
            fila(lado ? "programa" : "motor", "todas", t ? 4 : 1, s.ventas, s.ventas / s.segundos,
                 s.ventas ? double(s.sentencias) / double(s.ventas) : 0.0, QStringLiteral("suma de las rondas"));
        }
    {
        const Corrida r = soloContador(b, 4, segundos);
        fila("contador", "", 4, r.ventas, r.ventas / r.segundos, 3.0,
             r.fallo.isEmpty() ? QStringLiteral("números solos: el tope de las ventas numeradas") : r.fallo);
        if (!r.fallo.isEmpty())
            ++errores;
    }
    // Four terminals against one, per round: the bare engine's, the program's, and the program's
    // against the bare engine's of the same round.
    std::vector<double> veces[2], relativa;
    QString porRonda;
    for (int ronda = 0; ronda < rondas; ++ronda) {
        for (const int lado : {0, 1})
            veces[lado].push_back(tasas[lado][1][size_t(ronda)] / tasas[lado][0][size_t(ronda)]);
        relativa.push_back(veces[1].back() / veces[0].back());
        porRonda += QStringLiteral(" %1/%2").arg(veces[1].back(), 0, 'f', 2).arg(veces[0].back(), 0, 'f', 2);
    }
    std::printf("%-11s cuatro terminales contra una, mediana de %d rondas: programa %.2f veces, motor puro %.2f veces; "
                "programa / motor %.2f  (programa/motor por ronda:%s)\n",
                motor, rondas, mediana(veces[1]), mediana(veces[0]), mediana(relativa), qPrintable(porRonda));
    // The bare rows leave before the close, which puts the program's sales into history.
    c.comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa LIKE 'B%'"));
    c.comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE Origen = 'BRUTO'"));
    c.comando(QStringLiteral("DELETE FROM CORRECCIONES WHERE idMesa LIKE 'B%'"));

    const std::pair<double, long> bruto = cierreBruto(b);
    QElapsedTimer reloj;
    reloj.start();
    CierreDiario cierre(false);
    // PELMAR_PASOS_CIERRE=1 prints how long each step of the close took.
    QElapsedTimer pasoReloj;
    QString anterior;
    if (qEnvironmentVariableIsSet("PELMAR_PASOS_CIERRE"))
        cierre.Progreso = [&](const QString& texto) {
            std::fprintf(stderr, "%-10s %7lld ms  %s\n", motor, pasoReloj.restart(), qPrintable(anterior));
            anterior = texto;
        };
    pasoReloj.start();
    const bool cerrado = cierre.Ejecutar();
    const double ms = reloj.nsecsElapsed() / 1e6;
    const long historia = long(c.Query(QStringLiteral("SELECT COUNT(DISTINCT idfactura) FROM CONGEN WHERE concepto = 'Ventas'")).Field(0).toLongLong());
    std::printf("%-11s cierre del día: %.0f ms, %ld facturas en la historia de %ld vendidas%s\n", motor, ms, historia, vendidas,
                cerrado && historia == vendidas ? "" : "  (FALLÓ)");
    std::printf("%-11s cierre del motor puro: %.0f ms, %ld facturas a la historia; programa / motor %.2f%s\n", motor, bruto.first,
                bruto.second, ms / bruto.first, bruto.second == vendidas ? "" : "  (FALLÓ)");
    if (!cerrado || historia != vendidas || bruto.second != vendidas)
        ++errores;
    return errores;
}

} // namespace

int main(int argc, char** argv)
{
    const motores_bench::ArranqueBench arranque(argc, argv);
    InstalarFinPrograma([] {});
    CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    CambiarAjustes([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
    clsUsuario u;
    u.setNombre(QStringLiteral("CAJERA"));
    setUsuarioActual(u);
    const double segundos = qEnvironmentVariableIsSet("PELMAR_SEGUNDOS") ? qEnvironmentVariable("PELMAR_SEGUNDOS").toDouble() : 10;
    const int rondas = qBound(1, qEnvironmentVariableIsSet("PELMAR_RONDAS") ? qEnvironmentVariableIntValue("PELMAR_RONDAS") : 4, 99);
    int errores = medir({}, segundos, rondas);
    const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!direccion.isEmpty())
        errores += medir(direccion, segundos, rondas);
    return errores == 0 ? 0 : 1;
}
