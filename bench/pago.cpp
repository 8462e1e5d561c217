// Settling an account of 20 lines paid with three means and a tip through the payment session,
// beside the same rows written with bare statements (the number and its note, the lines, the tip
// and payments, the tip's correction and the outbox rows; the program prints both sides' counts);
// then the invoice history of a year (600,000 invoices in the history ledger) searched by number
// (beside the bare engine reading the same invoice's rows on its own connection, each side on
// invoices it has not read before) and listed for one day (beside the one statement that reads
// the day's rows).
// SQLite always; PostgreSQL when PELMAR_PG_TEST (or the first argument) names a server.
// Run: build-bench/bin/bench_pago [postgresql://…|-] [invoices]
#include "ArranqueBench.h"
#include "MotoresBench.h"
#include "PedidoBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "payment/HistoricoFacturas.h"
#include "payment/SesionPago.h"
#include "shell/clsUsuario.h"

#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Cuentas = 200;
constexpr int Lineas = 20;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class SinDialogos : public EleccionesPago {
public:
    CreditoElegido ClienteCredito() override { return {}; }
    int Empleado(const QString&) override { return 0; }
    QString ConceptoCortesia() override { return {}; }
    PrePagoElegido PrePago(Dinero) override { return {}; }
};

void sembrar(clsConnAdmin& c)
{
    motores_bench::SembrarCatalogo(c, Lineas, false);
    CambiarAjustes([&](Ajustes& a) { a.medios.ListaMediosPago.clear(); });
    const QStringList medios{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Debito"), QStringLiteral("Tarjeta Credito")};
    for (int i = 0; i < medios.size(); ++i) {
        RegistroMedioPago m;
        m.Nombre = QStringLiteral("Medios de Pago %1").arg(i);
        m.Descripcion = medios[i];
        m.Visible = true;
        m.Vr = QString::number(i);
        CambiarAjustes([&](Ajustes& a) { a.medios.ListaMediosPago << m; });
    }
}

// Rows of the tables a settlement writes, to show both sides write as many.
struct Filas {
    int comandas = 0, correcciones = 0, buzon = 0;
    Filas operator-(const Filas& o) const { return {comandas - o.comandas, correcciones - o.correcciones, buzon - o.buzon}; }
};

Filas contar(clsConnAdmin& c)
{
    const auto n = [&](const char* tabla) {
        return int(c.Query(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabla)).Field(0).toLongLong());
    };
    return {n("COMANDAS"), n("CORRECCIONES"), n("COMUNICACIONES")};
}

// Each row of the recordset into the outbox, one statement per width, its values as text.
void alBuzon(clsConnAdmin& c, Recordset rs, int tabla)
{
    QString sql = QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion");
    QString marcas;
    for (int i = 1; i <= rs.FieldCount(); ++i) {
        sql += QStringLiteral(", Campo%1").arg(i);
        marcas += QStringLiteral(", ?");
    }
    sql += QStringLiteral(") VALUES (2, ?, '', '000000000000000', 'A'") + marcas + QStringLiteral(")");
    for (; !rs.Eof(); rs.MoveNext()) {
        Parametros p{tabla};
        for (int i = 0; i < rs.FieldCount(); ++i)
            p << (rs.Field(i).isNull() ? QStringLiteral("") : rs.Field(i).toString());
        c.comando(sql, p);
    }
}

// A year of closed days: two sale lines and one payment row per invoice, 1,650 invoices a day.
void historia(clsConnAdmin& c, int facturas)
{
    const QString sql = c.motor() == Motor::SQLite
        ? QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < %1) "
                         "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, BImp, ImpVr, Tercero) "
                         "SELECT CAST(i % 40 AS TEXT), n.nombre, 1, n.valor, date('2024-01-01', '+' || (i / 1650) || ' days'), '13:00:00', 'LUIS', 'Efectivo', "
                         "'Cancelado', CAST(i AS TEXT), n.concepto, n.valor / 1.08, n.valor - n.valor / 1.08, '0' FROM g, "
                         "(SELECT 'HAMBURGUESA' AS nombre, 20000 AS valor, 'Ventas' AS concepto UNION ALL SELECT 'CERVEZA', 8000, 'Ventas' "
                         "UNION ALL SELECT 'Valor recibido ventas', -28000, 'Caja Recibido') n")
        : QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, concepto, BImp, ImpVr, Tercero) "
                         "SELECT (i % 40)::text, n.nombre, 1, n.valor, to_char(DATE '2024-01-01' + (i / 1650), 'YYYY-MM-DD'), '13:00:00', 'LUIS', 'Efectivo', "
                         "'Cancelado', i::text, n.concepto, n.valor / 1.08, n.valor - n.valor / 1.08, '0' FROM generate_series(1, %1) i, "
                         "(VALUES ('HAMBURGUESA', 20000, 'Ventas'), ('CERVEZA', 8000, 'Ventas'), ('Valor recibido ventas', -28000, 'Caja Recibido')) "
                         "AS n(nombre, valor, concepto)");
    c.comando(sql.arg(facturas));
    if (c.motor() == Motor::PostgreSQL)
        c.comando(QStringLiteral("ANALYZE CONGEN"));
}

} // namespace

namespace {

// One statement through the engine's own library, prepared once and run with one text value;
// every row read to the end, each value as text. "?1" is written "$1" for the server.
class LecturaBare {
public:
    LecturaBare(const QString& ruta, const QString& esquema, std::string sql)
    {
        if (esquema.isEmpty()) {
            sqlite3_open(ruta.toUtf8().constData(), &m_db);
            sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_stmt, nullptr);
            return;
        }
        QUrl u(ruta);
        u.setQuery(QString());
        m_pg = PQconnectdb(u.toString().toUtf8().constData());
        PQclear(PQexec(m_pg, ("SET search_path TO " + esquema.toStdString() + ", public").c_str()));
        for (size_t i = sql.find("?1"); i != std::string::npos; i = sql.find("?1"))
            sql[i] = '$';
        PQclear(PQprepare(m_pg, "lectura", sql.c_str(), 1, nullptr));
    }
    ~LecturaBare()
    {
        sqlite3_finalize(m_stmt);
        sqlite3_close(m_db);
        if (m_pg)
            PQfinish(m_pg);
    }
    LecturaBare(const LecturaBare&) = delete;
    LecturaBare& operator=(const LecturaBare&) = delete;

    std::vector<motores_bench::Textos> operator()(const std::string& valor)
    {
        std::vector<motores_bench::Textos> filas;
        if (m_pg) {
            const char* v[] = {valor.c_str()};
            PGresult* r = PQexecPrepared(m_pg, "lectura", 1, v, nullptr, nullptr, 0);
            for (int k = 0; k < PQntuples(r); ++k) {
                motores_bench::Textos f;
                for (int i = 0; i < PQnfields(r); ++i)
                    f.emplace_back(PQgetvalue(r, k, i), size_t(PQgetlength(r, k, i)));
                filas.push_back(std::move(f));
            }
            PQclear(r);
            return filas;
        }
        sqlite3_bind_text(m_stmt, 1, valor.c_str(), int(valor.size()), SQLITE_TRANSIENT);
        motores_bench::LeerFilas(m_stmt, filas);
        sqlite3_reset(m_stmt);
        return filas;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    PGconn* m_pg = nullptr;
};

// One engine: an SQLite file in the folder, or a schema of its own on the server named.
int medir(const QTemporaryDir& dir, const QString& servidor, int facturas)
{
    const motores_bench::BaseMedida base(dir, servidor);
    const QString& ruta = base.Ruta();
    {
        clsConnAdmin conn(ruta);
        ConnAdmin = &conn;
        Esquema::CrearOActualizar(conn);
        sembrar(conn);
        CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        CambiarAjustes([&](Ajustes& a) { a.sucursal.ImprimirAlGrabar = QStringLiteral("No Aplica"); });
        CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirReciboPago = QStringLiteral("False"); });
        CambiarAjustes([&](Ajustes& a) { a.impresion.AbrirCajonPagoEfectivo = false; });
        CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
        clsUsuario u;
        u.setNombre(QStringLiteral("CAJERA"));
        setUsuarioActual(u);

        DAO_Comandas dao;
        SinDialogos elecciones;
        const QVector<clsComandas> lineas = motores_bench::PedidoCatalogo(Lineas, false);
        std::vector<double> liquidar, bare;
        Filas escritas, escritasBare;
        const QString fecha = FechaTrabajoTexto(), hora = QStringLiteral("13:00:00");
        QElapsedTimer t;
        for (int i = 0; i < Cuentas; ++i) {
            const QString mesa = QStringLiteral("B%1").arg(i);
            QVector<clsAcompanamientos> ninguno;
            dao.setCuentaMesa(lineas, mesa, ninguno, 0, 2, 0, false);
            int n = 0;
            QString m = mesa;
            const Dinero valor = dao.getResumenFactura(n, m, {}).PorPagar;
            SesionPago s(elecciones);
            bool ok = false;
            s.Finalizar = [&](bool r) { ok = r; };
            s.CargaCuenta(mesa, 0, 0, Dinero(), 0, {}, {}, valor.Redondeado(), Dinero::DePesos(10000));
            const Filas antes = contar(conn);
            t.start();
            s.RegistrarValorRecibido(QStringLiteral("50000"));
            s.SeleccionarMedioPago(1);
            s.RegistrarValorRecibido(QStringLiteral("60000"));
            s.SeleccionarMedioPago(2);
            s.PagoTotal();
            liquidar.push_back(t.nsecsElapsed() / 1e6);
            if (!ok || s.NumeroFactura() < 1) {
                std::fprintf(stderr, "la cuenta %d no se liquidó\n", i);
                return 1;
            }
            const Filas despues = contar(conn);
            // The same rows with bare statements, on a second table with the same 20 pending
            // lines: the number taken from the counter and its note, the lines settled, the tip
            // and three payments, the tip's correction note, and every row of the invoice read
            // back into the outbox.
            const QString otra = mesa + QStringLiteral("x");
            dao.setCuentaMesa(lineas, otra, ninguno, 0, 2, 0, false);
            const Filas antesBare = contar(conn);
            t.start();
            conn.BeginTrans();
            conn.Query(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente' AND IdMesa = ? AND Concepto = 'Ventas'"), {otra});
            const qlonglong numero = conn.Incrementar(QStringLiteral("COMANDAS"), QStringLiteral("IdFactura"),
                                                      QStringLiteral("NombreProducto = 'Registro de Control' AND IdFactura > 0")) - 1;
            conn.comando(QStringLiteral("INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, Responsable, Estado, idFactura, idMesa) "
                                        "VALUES (?, ?, 0, 'Asignacion idFactura a la mesa', 1, 'Asignacion idFactura', 'CAJERA', 'Comandas', ?, ?)"),
                         {hora, fecha, numero, otra});
            conn.comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ?, Especie = 'Mixto' WHERE Estado = 'Pendiente' AND IdMesa = ?"),
                         {numero, otra});
            for (int p = 0; p < 4; ++p)
                conn.comando(QStringLiteral("INSERT INTO COMANDAS (Cantidad, Valor, NombreProducto, IdMesa, Fecha, Hora, Estado, Especie, Mesero, Nick, "
                                            "Concepto, IdProducto, IdFactura, Detalle, Detalle1, Detalle2, Ok, Desp, DespCoc, Tin) "
                                            "VALUES (0, ?, 'Valor recibido ventas', ?, ?, ?, 'Cancelado', 'Tarjeta', 'CAJERA', 'CAJERA', 'Caja Recibido', 12, ?, "
                                            "'Tarjeta Debito', '0', '0', '1', 'X', 'Y', 'O')"),
                             {-1000.0 * (p + 1), otra, fecha, hora, numero});
            const qlonglong nota = conn.Insert(QStringLiteral("INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, Responsable, "
                                                              "Estado, idFactura, idMesa, Mesero) VALUES (?, ?, 10000, 'Modificacion Propina', 1, "
                                                              "'Modificacion Propina', '', 'Propinas', ?, ?, 'CAJERA')"),
                                               {hora, fecha, numero, otra});
            alBuzon(conn, conn.Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {numero}), 6);
            alBuzon(conn, conn.Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idComanda = ?"), {nota}), 28);
            conn.CommitTrans();
            bare.push_back(t.nsecsElapsed() / 1e6);
            const Filas despuesBare = contar(conn);
            escritas = despues - antes;
            escritasBare = despuesBare - antesBare;
        }
        const char* motor = conn.motor() == Motor::SQLite ? "SQLite" : "PostgreSQL";
        std::printf("motor: %s, %d cuentas de %d líneas, tres medios y propina\n", motor, Cuentas, Lineas);
        std::printf("mediana liquidar una cuenta:          %8.3f ms\n", mediana(liquidar));
        std::printf("mediana mismas filas a mano:          %8.3f ms\n", mediana(bare));
        std::printf("filas escritas por cuenta (comandas, correcciones, buzón): liquidar %d, %d, %d; a mano %d, %d, %d\n",
                    escritas.comandas, escritas.correcciones, escritas.buzon, escritasBare.comandas, escritasBare.correcciones,
                    escritasBare.buzon);

        QElapsedTimer llenar;
        llenar.start();
        historia(conn, facturas);
        std::printf("historia de %d facturas llenada en %.1f s\n", facturas, llenar.elapsed() / 1000.0);
        HistoricoFacturas h;
        // The invoice's rows on the last day history holds its number, one statement prepared once.
        LecturaBare leerBare(servidor.isEmpty() ? ruta : servidor, base.Esquema(),
                             "SELECT * FROM CONGEN WHERE idfactura = ?1 AND fecha = "
                             "(SELECT fecha FROM CONGEN WHERE idfactura = ?1 ORDER BY IDCOMANDA DESC LIMIT 1)");
        std::vector<double> porNumero, porFecha, porNumeroBare, porFechaBare, otraVez, otraVezBare;
        for (int i = 0; i < 200; ++i) {
            // Each side first reads an invoice neither has read before, so neither finds it in its
            // cache; then reads it again, from the cache.
            const int n = 1 + (i * 12347) % facturas;
            const std::string otra = std::to_string(1 + (i * 12347 + facturas / 2) % facturas);
            t.start();
            h.Buscar(QString::number(n));
            porNumero.push_back(t.nsecsElapsed() / 1e6);
            if (!h.Detalle().Encontrada) {
                std::fprintf(stderr, "la factura %d no se encontró\n", n);
                return 1;
            }
            t.start();
            const auto filas = leerBare(otra);
            porNumeroBare.push_back(t.nsecsElapsed() / 1e6);
            if (filas.empty()) {
                std::fprintf(stderr, "la factura %s no se encontró a mano\n", otra.c_str());
                return 1;
            }
            t.start();
            h.Buscar(QString::number(n));
            otraVez.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            leerBare(otra);
            otraVezBare.push_back(t.nsecsElapsed() / 1e6);
            if (i >= 50)
                continue;
            const QDate dia = QDate(2024, 1, 1).addDays((n / 1650) % 360);
            t.start();
            h.Cargar(dia, dia);
            porFecha.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            // The one statement that reads the day's sale rows grouped by invoice, as the list
            // groups them; the list also fetches the customers, sorts by number and builds its rows.
            Recordset d = conn.Query(QStringLiteral("SELECT idmesa, idfactura, SUM(Valor), SUM(Valor - COALESCE(ImpVr, 0)), SUM(ImpVr), MAX(hora), fecha, "
                                                    "Tercero, Especie FROM CONGEN WHERE (concepto = 'Ventas' OR Especie = 'Cortesia') AND Valor <> 0 "
                                                    "AND idfactura <> '0' AND fecha >= ? AND fecha <= ? AND BImp IS NOT NULL "
                                                    "GROUP BY fecha, idfactura, idmesa, Especie, Tercero"),
                                     {dia.toString(Qt::ISODate), dia.toString(Qt::ISODate)});
            porFechaBare.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("mediana buscar una factura por número: %8.3f ms (motor solo %8.3f ms, %.1f×)\n", mediana(porNumero), mediana(porNumeroBare),
                    mediana(porNumero) / mediana(porNumeroBare));
        std::printf("mediana la misma otra vez:             %8.3f ms (motor solo %8.3f ms, %.1f×)\n", mediana(otraVez), mediana(otraVezBare),
                    mediana(otraVez) / mediana(otraVezBare));
        std::printf("mediana listar las facturas de un día: %8.3f ms (sentencia a mano %8.3f ms, %d filas)\n", mediana(porFecha),
                    mediana(porFechaBare), int(h.Filas().size()));
        ConnAdmin = nullptr;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const motores_bench::ArranqueBench arranque(argc, argv);
    return motores_bench::EnCadaMotor(argc, argv, arranque.dir, 600000, medir);
}
