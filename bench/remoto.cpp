// The remote services' costs: one idle cycle of the tablet monitor (nothing waiting, a day of
// 2,000 order lines and 20,000 outbox rows of other codes) beside the five bare selects it stands
// for, through each engine's own library; LeerJson on 2 MB, on 5 million numbers, on 2 million
// short texts and on 5.3 million garbled characters beside QJsonDocument (on the same texts, and
// on 5.3 million characters of clean JSON for the garbled text it refuses); and one SOAP call on
// the loopback beside the bare HTTP post under it. SQLite always; PostgreSQL when
// PELMAR_PG_TEST names a server (scripts/bench starts one).
//
// LeerJson beside QJsonDocument (Release, best of five, on a machine shared with other builds,
// so the absolute figures run high; the ratio is the figure):
//
//   input                                    LeerJson    QJsonDocument (with toUtf8)
//   5.000.000 numbers (19,4 M characters)      682 ms    828 ms   (a 32-byte value: 1.664 ms, 980 ms)
//   2.000.000 short texts                      297 ms    643 ms
//   5.300.000 fuzzed characters                214 ms    —
//
// A value takes 16 bytes, as Qt's does: what is left of either reader's time on the numbers is
// mostly writing the list's fresh pages and reading them again when it is freed.
#include "FechaBench.h"
#include "MotoresBench.h"
#include "../tests/support/JsonAleatorio.h"
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "remote/LeerJson.h"
#include "remote/MonitorTabletasBD.h"
#include "remote/WebService.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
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
#include <vector>

namespace {

// What an idle cycle asks, as the order store and the ledger write it.
const char* const kConsultas[] = {
    "SELECT * FROM COMUNICACIONES WHERE Funcion <> 'X' AND Tabla = 23 ORDER BY Tabla, ID",
    "SELECT IdMesa FROM COMANDAS WHERE ImprM = 'X' AND NombreProducto = 'Impresion Cuenta' GROUP BY IdMesa ORDER BY IdMesa",
    "SELECT IdMesa FROM COMANDAS WHERE ImprM = 'C' GROUP BY IdMesa ORDER BY IdMesa",
    "SELECT IDCOMANDA FROM COMANDAS WHERE ImprM = 'E' ORDER BY IDCOMANDA",
    "SELECT * FROM COMUNICACIONES WHERE Tabla = 101",
};

void sembrar(clsConnAdmin& c)
{
    c.BeginTrans();
    for (int i = 0; i < 2000; ++i)
        c.comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Cantidad, Valor, Estado, Concepto, ImprM) "
                                 "VALUES (?, ?, -1, 1000, 'Pendiente', 'Ventas', ' ')"),
                  {QString::number(1 + i % 60), QStringLiteral("PRODUCTO %1").arg(i % 80)});
    for (int i = 0; i < 20000; ++i)
        c.comando(QStringLiteral("INSERT INTO COMUNICACIONES (Servicio, Tabla, Funcion, Campo1, Campo2) VALUES (2, 6, 'A', ?, 'x')"), {i});
    c.CommitTrans();
}

// One database with the schema and the day, through the layer and through the bare library.
struct Base {
    QTemporaryDir dir;
    QString ruta, esquema;
    std::unique_ptr<clsConnAdmin> capa;
    sqlite3* sq = nullptr;
    std::vector<sqlite3_stmt*> sentencias;   // prepared once, as the layer keeps its own
    PGconn* pg = nullptr;

    explicit Base(const QString& servidor)
    {
        ruta = servidor.isEmpty() ? dir.filePath(QStringLiteral("Pelmar.db")) : servidor;
        if (!servidor.isEmpty()) {
            esquema = QStringLiteral("bench_remoto_") + QUuid::createUuid().toString(QUuid::Id128);
            clsConnAdmin(servidor).comando(QStringLiteral("CREATE SCHEMA ") + esquema);
            ruta = motores_bench::ConEsquema(ruta, esquema);
        }
        capa = std::make_unique<clsConnAdmin>(ruta);
        Esquema::CrearOActualizar(*capa);
        sembrar(*capa);
        if (servidor.isEmpty()) {
            sqlite3_open(ruta.toUtf8().constData(), &sq);
            for (const char* sql : kConsultas) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(sq, sql, -1, &st, nullptr);
                sentencias.push_back(st);
            }
        } else {
            QUrl u(servidor);
            u.setQuery(QString());
            pg = PQconnectdb(u.toString().toUtf8().constData());
            PQclear(PQexec(pg, ("SET search_path TO " + esquema.toStdString()).c_str()));
            PQclear(PQexec(pg, "ANALYZE"));
        }
    }
    ~Base()
    {
        for (sqlite3_stmt* st : sentencias)
            sqlite3_finalize(st);
        if (sq)
            sqlite3_close(sq);
        if (pg)
            PQfinish(pg);
        capa.reset();
        if (!esquema.isEmpty())
            clsConnAdmin(qEnvironmentVariable("PELMAR_PG_TEST")).comando(QStringLiteral("DROP SCHEMA ") + esquema + QStringLiteral(" CASCADE"));
    }
    // The five selects, every row read.
    void puro()
    {
        if (sq) {
            for (sqlite3_stmt* st : sentencias) {
                while (sqlite3_step(st) == SQLITE_ROW)
                    for (int i = 0; i < sqlite3_column_count(st); ++i)
                        benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                sqlite3_reset(st);
            }
            return;
        }
        for (const char* sql : kConsultas)
            PQclear(PQexecParams(pg, sql, 0, nullptr, nullptr, nullptr, nullptr, 0));
    }
};

std::unique_ptr<Base> baseSqlite, basePg;

void cicloOcioso(benchmark::State& st, Base& b)
{
    ConnAdmin = b.capa.get();
    MonitorTabletasBD monitor;
    monitor.setInformar([&](const QString& t) { st.SkipWithError(t.toUtf8().constData()); });
    for (auto _ : st)
        monitor.Timer2_Timer();
    ConnAdmin = nullptr;
}

void CicloSqliteCapa(benchmark::State& st) { cicloOcioso(st, *baseSqlite); }
void CicloSqlitePuro(benchmark::State& st)
{
    for (auto _ : st)
        baseSqlite->puro();
}
void CicloPgCapa(benchmark::State& st) { cicloOcioso(st, *basePg); }
void CicloPgPuro(benchmark::State& st)
{
    for (auto _ : st)
        basePg->puro();
}

// About 2 MB of the shapes the services answer with.
QString json2MB()
{
    QString t = QStringLiteral("{\"productos\": [");
    for (int i = 0; t.size() < 2 * 1024 * 1024; ++i)
        t += QStringLiteral("%1{\"id\": %2, \"nombre\": \"Producto %2 con tilde á\", \"precio\": %3, \"activo\": true, "
                            "\"etiquetas\": [\"cocina\", \"bar\"], \"nota\": null}")
                 .arg(i ? QStringLiteral(", ") : QString()).arg(i).arg(1234.5 + i);
    return t + QStringLiteral("]}");
}

void JsonLeerJson(benchmark::State& st)
{
    const QString t = json2MB();
    for (auto _ : st) {
        const ValorJson v = LeerJson(t);
        if (!ErroresJson().isEmpty() || v.Miembro(QStringLiteral("productos")).Cuenta() == 0)
            st.SkipWithError("lectura incompleta");
        benchmark::DoNotOptimize(v);
    }
}

void JsonQt(benchmark::State& st)
{
    const QString t = json2MB();
    for (auto _ : st) {
        // The same text in, as the reader gets it.
        const QJsonDocument d = QJsonDocument::fromJson(t.toUtf8());
        benchmark::DoNotOptimize(d);
    }
}

// The reader's work grows with its input alone: a flood of numbers, a garbled text.
void leerGrande(benchmark::State& st, const QString& t)
{
    for (auto _ : st) {
        const ValorJson v = LeerJson(t);
        if (v.Cuenta() == 0)
            st.SkipWithError("lectura vacía");
        benchmark::DoNotOptimize(v);
    }
}

void qtGrande(benchmark::State& st, const QString& t)
{
    for (auto _ : st) {
        const QJsonDocument d = QJsonDocument::fromJson(t.toUtf8());
        if (d.isNull())
            st.SkipWithError("QJsonDocument no la leyó");
        benchmark::DoNotOptimize(d);
    }
}

const QString& numeros5M()
{
    static const QString t = json_aleatorio::Numeros(5'000'000);
    return t;
}

QString json5M()
{
    QString t = json2MB();
    t.chop(2);
    for (int i = 0; t.size() < 5'300'000; ++i)
        t += QStringLiteral(", {\"id\": %1, \"nombre\": \"Producto %1\", \"precio\": %2, \"activo\": false}").arg(i).arg(99.5 + i);
    return t + QStringLiteral("]}");
}

// Two million short texts, as a list of names or codes would come.
const QString& textos2M()
{
    static const QString t = [] {
        QString r = QStringLiteral("[");
        r.reserve(2'000'000 * 9);
        for (int i = 0; i < 2'000'000; ++i) {
            if (i)
                r += u',';
            r += u'"';
            r += QString::number(i % 100000, 36);
            r += QStringLiteral("ab\"");
        }
        return r + u']';
    }();
    return t;
}

void Json5MNumerosLeerJson(benchmark::State& st) { leerGrande(st, numeros5M()); }
void Json2MTextosLeerJson(benchmark::State& st) { leerGrande(st, textos2M()); }
void Json2MTextosQt(benchmark::State& st) { qtGrande(st, textos2M()); }
void Json5MNumerosQt(benchmark::State& st) { qtGrande(st, numeros5M()); }
void JsonAzarLeerJson(benchmark::State& st) { leerGrande(st, json_aleatorio::Texto(5'300'000, 1)); }
void JsonLimpioQt(benchmark::State& st) { qtGrande(st, json5M()); }

// A SOAP server on the loopback, in this thread: it answers while the client waits.
class ServidorSoap : public QObject {
public:
    ServidorSoap()
    {
        m_s.listen(QHostAddress::LocalHost, 0);
        connect(&m_s, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = m_s.nextPendingConnection()) {
                c->setParent(this);
                connect(c, &QTcpSocket::readyRead, this, [c] {
                    static thread_local QHash<QTcpSocket*, QByteArray> datos;
                    QByteArray& d = datos[c];
                    d += c->readAll();
                    const qsizetype fin = d.indexOf("\r\n\r\n");
                    if (fin < 0)
                        return;
                    const qsizetype i = d.toLower().indexOf("content-length:");
                    const qsizetype largo = i < 0 ? 0 : d.mid(i + 15, d.indexOf('\r', i) - i - 15).trimmed().toLongLong();
                    if (d.size() < fin + 4 + largo)
                        return;
                    d.clear();
                    const QByteArray cuerpo =
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                        "xmlns:ns1=\"urn:WsControllerwsdl\"><SOAP-ENV:Body><ns1:getSaldoResponse><return>-15000</return>"
                        "</ns1:getSaldoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
                    c->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(cuerpo.size())
                             + "\r\n\r\n" + cuerpo);
                });
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/ws/index.php").arg(m_s.serverPort()); }

private:
    QTcpServer m_s;
};

const QString kSobre = WebService::SobreSoap(QStringLiteral("cxpg.getSaldo"), {{QStringLiteral("documento"), QStringLiteral("123")}});

void SoapIdaVuelta(benchmark::State& st)
{
    ServidorSoap s;
    for (auto _ : st)
        if (WebService::InvokeWebService(kSobre, QStringLiteral("urn:cxpg#getSaldo"), s.Url(), QStringLiteral("getSaldo")) != QLatin1String("-15000"))
            st.SkipWithError("sin respuesta");
}

void HttpIdaVuelta(benchmark::State& st)
{
    ServidorSoap s;
    for (auto _ : st) {
        QNetworkAccessManager red;
        QNetworkRequest p{QUrl(s.Url())};
        p.setRawHeader("Content-Type", "text/xml; charset=utf-8");
        QNetworkReply* r = red.post(p, kSobre.toUtf8());
        QEventLoop espera;
        QObject::connect(r, &QNetworkReply::finished, &espera, &QEventLoop::quit);
        espera.exec();
        benchmark::DoNotOptimize(r->readAll());
    }
}

// On a machine shared with other work, the best of the repetitions is the run least disturbed:
// each row compares the two readers' best.
class Recolector : public motores_bench::Recolector {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        motores_bench::Recolector::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred)
                continue;
            const std::string& nombre = r.run_name.function_name;
            const double s = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const auto it = m_mejores.find(nombre);
            m_mejores[nombre] = it == m_mejores.end() ? s : std::min(it->second, s);
            segundos[nombre] = m_mejores[nombre];
        }
    }

private:
    std::map<std::string, double> m_mejores;
};

void imprimir(const Recolector& r)
{
    auto t = [&](const std::string& n) {
        const auto it = r.segundos.find(n);
        return it == r.segundos.end() ? 0.0 : it->second;
    };
    std::printf("\n%-44s %12s %12s %8s\n", "", "sistema", "a mano", "razón");
    const struct { const char* nombre; const char* capa; const char* puro; double unidad; const char* u; } filas[] = {
        {"SQLite: ciclo ocioso del monitor", "CicloSqliteCapa", "CicloSqlitePuro", 1e6, "µs"},
        {"PostgreSQL: ciclo ocioso del monitor", "CicloPgCapa", "CicloPgPuro", 1e6, "µs"},
        {"LeerJson de 2 MB (QJsonDocument a mano)", "JsonLeerJson", "JsonQt", 1e3, "ms"},
        {"LeerJson, 5 millones de números", "Json5MNumerosLeerJson", "Json5MNumerosQt", 1e3, "ms"},
        {"LeerJson, 2 millones de textos cortos", "Json2MTextosLeerJson", "Json2MTextosQt", 1e3, "ms"},
        {"LeerJson, 5,3 M caracteres al azar (Qt: limpios)", "JsonAzarLeerJson", "JsonLimpioQt", 1e3, "ms"},
        {"SOAP en la misma máquina (POST a mano)", "SoapIdaVuelta", "HttpIdaVuelta", 1e3, "ms"},
    };
    for (const auto& f : filas) {
        const double a = t(f.capa), b = t(f.puro);
        if (a <= 0 || b <= 0)
            continue;
        std::printf("%-44s %9.3f %s %9.3f %s %8.2f\n", f.nombre, a * f.unidad, f.u, b * f.unidad, f.u, a / b);
    }
    if (const double c = t("CicloSqliteCapa"); c > 0)
        std::printf("\nCon un ciclo cada 25 ms, el monitor ocupa el %.2f %% de un núcleo en SQLite", c / 0.025 * 100);
    if (const double c = t("CicloPgCapa"); c > 0)
        std::printf(" y el %.2f %% en PostgreSQL", c / 0.025 * 100);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    QCoreApplication app(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QTemporaryDir programa;
    setRutaPrograma(programa.path());
    benchmark::Initialize(&argc, argv);
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    baseSqlite = std::make_unique<Base>(QString());
    benchmark::RegisterBenchmark("CicloSqliteCapa", CicloSqliteCapa)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark("CicloSqlitePuro", CicloSqlitePuro)->Unit(kMicrosecond);
    const QString servidor = qEnvironmentVariable("PELMAR_PG_TEST");
    if (!servidor.isEmpty()) {
        basePg = std::make_unique<Base>(servidor);
        benchmark::RegisterBenchmark("CicloPgCapa", CicloPgCapa)->Unit(kMicrosecond);
        benchmark::RegisterBenchmark("CicloPgPuro", CicloPgPuro)->Unit(kMicrosecond);
    }
    benchmark::RegisterBenchmark("JsonLeerJson", JsonLeerJson)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("JsonQt", JsonQt)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Json5MNumerosLeerJson", Json5MNumerosLeerJson)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Json5MNumerosQt", Json5MNumerosQt)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Json2MTextosLeerJson", Json2MTextosLeerJson)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Json2MTextosQt", Json2MTextosQt)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("JsonAzarLeerJson", JsonAzarLeerJson)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("JsonLimpioQt", JsonLimpioQt)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("SoapIdaVuelta", SoapIdaVuelta)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("HttpIdaVuelta", HttpIdaVuelta)->Unit(kMillisecond);
    Recolector r;
    benchmark::RunSpecifiedBenchmarks(&r);
    imprimir(r);
    basePg.reset();
    baseSqlite.reset();
    benchmark::Shutdown();
    return 0;
}
