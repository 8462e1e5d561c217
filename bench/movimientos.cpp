// The movement register at the size of two years of a busy kitchen: a history of 1,000,000 rows
// for 1,500 supplies, an open day of 20,000. A supply's kardex (the median of 100), 20,000
// movements booked in one transaction beside the bare engine inserting the same rows, a count of
// every supply, and the closing balances; on SQLite and, when PELMAR_PG_TEST names a server, on
// PostgreSQL.
#include "FechaBench.h"
#include "BaseBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/KardexBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kInsumos = 1500;
constexpr int kHistoria = 1000000;
constexpr int kHoy = 20000;
const QString kFechaTrabajo = QStringLiteral("2024-03-01");

QString codigo(int i)
{
    return QString::number(15110001 + i);
}

struct Base : motores_bench::BaseBench {
    explicit Base(const QString& direccion) : BaseBench(direccion, QStringLiteral("movimientos"))
    {
        conn->BeginTrans();
        for (int i = 0; i < kInsumos; ++i)
            conn->comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, tipo, cantidad, Categoria, medida, Inventario, Padre, Costo, "
                                         "UInvC, UInvF) VALUES (?, ?, 'PEPS', 1, 'Materia Prima', 'Unidad', ?, ?, 1000, 100, '2024-02-20')"),
                          {codigo(i), QStringLiteral("INSUMO %1").arg(i), 1 + i % 3, codigo(i)});
        // Each supply one row a day for 667 days: a count every 30 days (the last on 20 February
        // 2024), a purchase a week, shortages after some counts, sales the other days.
        HistoriaInventario(kHistoria, kInsumos, QDate(2022, 5, 1));
        conn->comando(QStringLiteral(
            "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, NumeroRR, COSTO) "
            "SELECT CAST(15110001 + x % %1 AS TEXT), 'INSUMO', 'Producto Vendido', 3, '12:00:00', '%2', -1, 'Venta', 'PRUEBA', 'Unidad', '0', '0', 0 "
            "FROM (%3) AS serie")
                          .arg(kInsumos).arg(kFechaTrabajo, Serie(kHoy)));
        conn->CommitTrans();
        Asentar();
    }
};

std::unique_ptr<Base> bases[2];

Base* base(int motor)
{
    if (!bases[motor]) {
        const QString direccion = qEnvironmentVariable("PELMAR_PG_TEST");
        if (motor == 1 && direccion.isEmpty())
            return nullptr;
        bases[motor] = std::make_unique<Base>(motor == 1 ? direccion : QString());
    }
    ConnAdmin = bases[motor]->conn.get();
    motores_bench::FijarFechaTrabajo(*ConnAdmin, QDate::fromString(kFechaTrabajo, Qt::ISODate));
    CambiarAjustes([&](Ajustes& a) { a.inventario.LongitudPrefijoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.inventario.DigitosCodigoInv = 4; });
    CambiarAjustes([&](Ajustes& a) { a.sucursal.TerminalCliente = false; });
    return bases[motor].get();
}

bool preparar(benchmark::State& st)
{
    if (!base(int(st.range(0)))) {
        st.SkipWithError("sin servidor: PELMAR_PG_TEST está vacía");
        return false;
    }
    return true;
}

// One supply's stock card, 100 times over random supplies; the median in milliseconds.
void Kardex100(benchmark::State& st)
{
    if (!preparar(st))
        return;
    std::mt19937 azar(3);
    QVector<double> ms;
    qint64 filas = 0;
    for (auto _ : st) {
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            filas += KardexBuilder::Construir(codigo(int(azar() % kInsumos)), kFechaTrabajo, false).Filas.size();
            ms << double(t.nsecsElapsed()) / 1e6;
        }
    }
    std::sort(ms.begin(), ms.end());
    st.counters["mediana_ms"] = ms.at(ms.size() / 2);
    st.counters["filas_por_kardex"] = double(filas) / ms.size();
}
BENCHMARK(Kardex100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

RegistroMovimiento venta(int i)
{
    RegistroMovimiento m;
    m.Codigo = codigo(i % kInsumos);
    m.Nombre = QStringLiteral("INSUMO");
    m.Concepto = QStringLiteral("Producto Vendido");
    m.Cantidad = -1;
    m.Detalle = QStringLiteral("Venta");
    m.Usuario = QStringLiteral("PRUEBA");
    return m;
}

// 20,000 movements with their outbox rows in one transaction (rolled back after each run).
void RegistrarMovimientos(benchmark::State& st)
{
    if (!preparar(st))
        return;
    DAO_MovInv mov;
    for (auto _ : st) {
        ConnAdmin->BeginTrans();
        for (int i = 0; i < kHoy; ++i)
            mov.RegistrarMovimiento(venta(i), 3);
        st.PauseTiming();
        ConnAdmin->RollbackTrans();
        st.ResumeTiming();
    }
    st.SetItemsProcessed(st.iterations() * kHoy);
}
BENCHMARK(RegistrarMovimientos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The bare engine inserting the same 20,000 rows in one transaction, every value bound as the
// register binds it. With the second argument 1 each movement also gets its outbox row (the
// movement's 18 columns as text), as every booked movement does; 0 inserts the movement alone.
void InsercionDirecta(benchmark::State& st)
{
    if (!preparar(st))
        return;
    const bool conCola = st.range(1) != 0;
    const char* sql = "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, "
                      "IdTercero, SyA, NumeroRR, Control, COSTO, Confirmado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    QByteArray cola = "INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion";
    for (int i = 1; i <= 18; ++i)
        cola += ", Campo" + QByteArray::number(i);
    cola += ") VALUES (2, ?, ?, ?, ?";
    for (int i = 1; i <= 18; ++i)
        cola += ", ?";
    cola += ")";
    // The values of movement i, as text (null for none), in the columns' order; the outbox copy
    // takes the same ones after the key.
    const QByteArray fecha = kFechaTrabajo.toUtf8();
    const auto valores = [&](int i) {
        return std::vector<QByteArray>{codigo(i % kInsumos).toUtf8(), "INSUMO", "Producto Vendido", "3", "12:00:00", fecha, "-1",
                                       "Venta", "PRUEBA", "Unidad", "", "0", "0", QByteArray(), "0", "0"};
    };
    const auto copia = [&](qlonglong id, const std::vector<QByteArray>& v) {
        std::vector<QByteArray> c{"8", "0000000000", "000000000000000", "A", QByteArray::number(id)};
        c.insert(c.end(), v.begin(), v.end() - 1);
        c.push_back("");   // Antecedente
        c.push_back(v.back());
        for (auto& x : c)
            if (x.isNull())
                x = "";
        return c;
    };
    if (st.range(0) == 0) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(bases[0]->ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 10000);
        const auto atar = [](sqlite3_stmt* s, const std::vector<QByteArray>& v) {
            for (size_t k = 0; k < v.size(); ++k)
                if (v[k].isNull())
                    sqlite3_bind_null(s, int(k) + 1);
                else
                    sqlite3_bind_text(s, int(k) + 1, v[k].constData(), int(v[k].size()), SQLITE_TRANSIENT);
            sqlite3_step(s);
            sqlite3_reset(s);
        };
        for (auto _ : st) {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* s = nullptr;
            sqlite3_stmt* c = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            sqlite3_prepare_v2(db, cola.constData(), -1, &c, nullptr);
            for (int i = 0; i < kHoy; ++i) {
                const auto v = valores(i);
                atar(s, v);
                if (conCola)
                    atar(c, copia(sqlite3_last_insert_rowid(db), v));
            }
            sqlite3_finalize(s);
            sqlite3_finalize(c);
            st.PauseTiming();
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            st.ResumeTiming();
        }
        sqlite3_close(db);
    } else {
        QString direccion = bases[1]->ruta;
        const DireccionServidor d = DireccionServidor::Leer(direccion);
        const QString info = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 options='-c search_path=%5,public'")
                                 .arg(d.host).arg(d.puerto).arg(d.base, d.usuario, d.esquema);
        PGconn* pg = PQconnectdb(info.toUtf8().constData());
        const auto numerar = [](QByteArray q) {
            QByteArray r;
            int n = 0;
            for (char ch : q)
                r += ch == '?' ? "$" + QByteArray::number(++n) : QByteArray(1, ch);
            return r;
        };
        PQclear(PQprepare(pg, "insertar", (numerar(sql) + " RETURNING ID").constData(), 0, nullptr));
        PQclear(PQprepare(pg, "encolar", numerar(cola).constData(), 0, nullptr));
        const auto correr = [&](const char* nombre, const std::vector<QByteArray>& v) {
            std::vector<const char*> p;
            for (const auto& x : v)
                p.push_back(x.isNull() ? nullptr : x.constData());
            return PQexecPrepared(pg, nombre, int(p.size()), p.data(), nullptr, nullptr, 0);
        };
        for (auto _ : st) {
            PQclear(PQexec(pg, "BEGIN"));
            for (int i = 0; i < kHoy; ++i) {
                const auto v = valores(i);
                PGresult* r = correr("insertar", v);
                const qlonglong id = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
                PQclear(r);
                if (conCola)
                    PQclear(correr("encolar", copia(id, v)));
            }
            st.PauseTiming();
            PQclear(PQexec(pg, "ROLLBACK"));
            st.ResumeTiming();
        }
        PQfinish(pg);
    }
    st.SetItemsProcessed(st.iterations() * kHoy);
}
BENCHMARK(InsercionDirecta)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(2);

// The morning count of every supply: each count in its own transaction (second argument 0), or
// the whole count in one, as a count screen saving its grid does (1); the figure per count.
void ConteoCompleto(benchmark::State& st)
{
    if (!preparar(st))
        return;
    DAO_MovInv mov;
    QElapsedTimer t;
    t.start();
    for (auto _ : st) {
        if (st.range(1))
            ConnAdmin->BeginTrans();
        for (int i = 0; i < kInsumos; ++i)
            mov.RegistrarConteo(codigo(i), 90 + i % 20);
        if (st.range(1))
            ConnAdmin->CommitTrans();
    }
    st.SetItemsProcessed(st.iterations() * kInsumos);
    st.counters["ms_por_conteo"] = double(t.nsecsElapsed()) / 1e6 / double(st.iterations() * kInsumos);
}
BENCHMARK(ConteoCompleto)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

void SaldoCierre(benchmark::State& st)
{
    if (!preparar(st))
        return;
    for (auto _ : st)
        DAO_Inventar().setSaldoCierre();
}
BENCHMARK(SaldoCierre)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The close's stock balances beside the bare engine running the same statement on its own
// connection, in pairs. On the server, twice: with the JIT compiler off, as the program's sessions
// run, and with it on (the server's default, as they ran before), both sides alike.
void SaldoCierreFrenteMotor(benchmark::State& st)
{
    if (!preparar(st))
        return;
    const bool servidor = st.range(0) == 1;
    const auto motor = bases[st.range(0)]->Bruto();
    const auto programa = [] { DAO_Inventar().setSaldoCierre(); };
    const auto puro = [&] {
        motor->Ejecutar("BEGIN");
        motor->Ejecutar("UPDATE INSUMOS SET CantKal = COALESCE((SELECT S.Saldo FROM SaldoInsumosUltimoCierre S "
                        "WHERE S.Codigo = INSUMOS.Codigo), UInvC, 0)");
        motor->Ejecutar("COMMIT");
    };
    const auto jit = [&](const char* valor) {
        if (!servidor)
            return;
        ConnAdmin->comando(QStringLiteral("SET jit = ") + QLatin1String(valor));
        motor->Ejecutar(std::string("SET jit = ") + valor);
    };
    motores_bench::Pareo sin, con;
    for (auto _ : st) {
        jit("off");
        sin = motores_bench::Parear(7, programa, puro);
        if (servidor) {
            jit("on");
            con = motores_bench::Parear(3, programa, puro);
            jit("off");
        }
    }
    st.counters["programa_ms"] = sin.programa;
    st.counters["motor_ms"] = sin.motor;
    st.counters["veces"] = sin.veces;
    if (servidor) {
        st.counters["programa_jit_ms"] = con.programa;
        st.counters["motor_jit_ms"] = con.motor;
    }
}
BENCHMARK(SaldoCierreFrenteMotor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ConnAdmin = nullptr;
    bases[0].reset();
    bases[1].reset();
    return 0;
}
