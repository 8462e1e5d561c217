#pragma once
// The bare engines the benchmarks set beside the layer: the same statements through sqlite3 and
// libpq, every value as text; and the reporter that keeps each run's time for the summary.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace motores_bench {

using Textos = std::vector<std::string>;

// The bare engine: the same statements through the engine's own library, every value as text.
class Motor {
public:
    virtual ~Motor() = default;
    virtual void Ejecutar(const std::string& sql) = 0;
    // Every row read to the end; the rows, each as its texts.
    virtual std::vector<Textos> Filas(const std::string& sql, const Textos& p = {}) = 0;
    // An insert; the key it generated.
    virtual long long Insertar(const std::string& sql, const Textos& p, const char* clave) = 0;
};

// A statement's rows to its end, each as its texts, added to r.
inline void LeerFilas(sqlite3_stmt* s, std::vector<Textos>& r)
{
    while (sqlite3_step(s) == SQLITE_ROW) {
        Textos f;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            f.emplace_back(t ? t : "");
        }
        r.push_back(std::move(f));
    }
}

class MotorSqlite : public Motor {
public:
    explicit MotorSqlite(const QString& ruta) { sqlite3_open(ruta.toUtf8().constData(), &m_db); }
    ~MotorSqlite() override { sqlite3_close(m_db); }
    void Ejecutar(const std::string& sql) override
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "SQLite: %s  %.200s\n", error ? error : "", sql.c_str());
            sqlite3_free(error);
        }
    }
    std::vector<Textos> Filas(const std::string& sql, const Textos& p) override
    {
        std::vector<Textos> r;
        sqlite3_stmt* s = preparar(sql, p);
        LeerFilas(s, r);
        sqlite3_finalize(s);
        return r;
    }
    long long Insertar(const std::string& sql, const Textos& p, const char*) override
    {
        sqlite3_stmt* s = preparar(sql, p);
        sqlite3_step(s);
        sqlite3_finalize(s);
        return sqlite3_last_insert_rowid(m_db);
    }
    // Waits for another connection's write lock in short naps of 1 to 4 ms, up to about
    // `milisegundos`, as the program does: busy_timeout's naps grow to 100 ms and leave the
    // lock idle while terminals queue for it.
    void EsperaCorta(int milisegundos)
    {
        m_naps = std::max(1, milisegundos / 2);
        sqlite3_busy_handler(m_db, [](void* d, int veces) -> int {
            auto* m = static_cast<MotorSqlite*>(d);
            if (veces >= m->m_naps)
                return 0;
            m->m_azar ^= m->m_azar << 13;
            m->m_azar ^= m->m_azar >> 17;
            m->m_azar ^= m->m_azar << 5;
            sqlite3_sleep(1 + int(m->m_azar % 4));
            return 1;
        }, this);
    }

private:
    sqlite3* m_db = nullptr;
    int m_naps = 0;
    unsigned m_azar = unsigned(reinterpret_cast<std::uintptr_t>(this) >> 4) | 1u;
    sqlite3_stmt* preparar(const std::string& sql, const Textos& p)
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr);
        for (size_t i = 0; i < p.size(); ++i)
            sqlite3_bind_text(s, int(i + 1), p[i].c_str(), int(p[i].size()), SQLITE_TRANSIENT);
        return s;
    }
};

class MotorPg : public Motor {
public:
    MotorPg(const QString& direccion, const QString& esquema)
    {
        QUrl u(direccion);
        u.setQuery(QString());
        m_pg = PQconnectdb(u.toString().toUtf8().constData());
        Ejecutar("SET search_path TO " + esquema.toStdString() + ", public");
    }
    ~MotorPg() override { PQfinish(m_pg); }
    void Ejecutar(const std::string& sql) override
    {
        // A failure is shown: a bare side that silently does less would flatter the program.
        PGresult* r = PQexec(m_pg, sql.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "PostgreSQL: %s  %.200s\n", PQresultErrorMessage(r), sql.c_str());
        PQclear(r);
    }
    std::vector<Textos> Filas(const std::string& sql, const Textos& p) override
    {
        PGresult* r = ejecutar(sql, p);
        std::vector<Textos> filas;
        for (int k = 0; k < PQntuples(r); ++k) {
            Textos f;
            for (int i = 0; i < PQnfields(r); ++i)
                f.emplace_back(PQgetvalue(r, k, i), size_t(PQgetlength(r, k, i)));
            filas.push_back(std::move(f));
        }
        PQclear(r);
        return filas;
    }
    long long Insertar(const std::string& sql, const Textos& p, const char* clave) override
    {
        PGresult* r = ejecutar(sql + " RETURNING " + clave, p);
        const long long id = PQntuples(r) ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
        PQclear(r);
        return id;
    }

private:
    PGconn* m_pg = nullptr;
    PGresult* ejecutar(const std::string& sql, const Textos& p)
    {
        // "?" marks become $1, $2…
        std::string s;
        int n = 0;
        for (char c : sql) {
            if (c != '?') {
                s += c;
                continue;
            }
            s += '$';
            s.append(std::to_string(++n));
        }
        std::vector<const char*> v;
        for (const auto& t : p)
            v.push_back(t.c_str());
        return PQexecParams(m_pg, s.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    }
};

// Prints as the console does and keeps each finished run's real time, in seconds, by name.
class Recolector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> segundos;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
                segundos[r.run_name.function_name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    }
};

// The server address with the schema a benchmark works in.
inline QString ConEsquema(const QString& direccion, const QString& esquema)
{
    return direccion + (direccion.contains(QLatin1Char('?')) ? QStringLiteral("&schema=") : QStringLiteral("?schema=")) + esquema;
}

// The queued copy of a row, as the outbox keeps it.
inline void encolar(Motor& m, const char* tabla, const char* clave, long long id, int codigo)
{
    const auto filas = m.Filas(std::string("SELECT * FROM ") + tabla + " WHERE " + clave + " = ?", {std::to_string(id)});
    std::string columnas, marcas;
    Textos p{std::to_string(codigo)};
    for (size_t i = 0; i < filas[0].size(); ++i) {
        columnas += ", Campo" + std::to_string(i + 1);
        marcas += ", ?";
        p.push_back(filas[0][i]);
    }
    m.Insertar("INSERT INTO COMUNICACIONES (Servicio, Tabla, Origen, Destino, Funcion" + columnas + ") VALUES (2, ?, 'CLAVE', "
               "'000000000000000', 'A'" + marcas + ")",
               p, "ID");
}

} // namespace motores_bench

namespace motores_bench {

// A benchmark's body whose error (a failed statement, a lost server) ends that benchmark alone,
// reported beside its name, while the program goes on with the others.
template <class Cuerpo>
void Protegido(benchmark::State& st, Cuerpo&& cuerpo)
{
    try {
        cuerpo();
    } catch (const std::exception& e) {
        st.SkipWithError(e.what());
    }
}

// Preparing one engine's data; an error is reported and that engine left out, so the other's
// figures are still printed. True when prepared.
template <class Preparar>
bool Preparado(const char* motor, Preparar&& preparar)
{
    try {
        preparar();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: no se pudieron preparar los datos, sus cifras se omiten: %s\n", motor, e.what());
        return false;
    }
}

} // namespace motores_bench

#include "data/clsConnAdmin.h"

namespace motores_bench {

// The server a benchmark measures besides SQLite: its first argument when that is a server's
// address (scripts/bench passes other arguments), else PELMAR_PG_TEST; empty for none.
inline QString ServidorBench(int argc, char** argv)
{
    const QString primero = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return DireccionServidor::Es(primero) ? primero : qEnvironmentVariable("PELMAR_PG_TEST");
}

} // namespace motores_bench

#include <QTemporaryDir>
#include <QUuid>

namespace motores_bench {

// The database one engine is measured on: an SQLite file in the folder, or a schema of its own on
// the server named, dropped when the measure ends (after its connections are closed).
class BaseMedida {
public:
    BaseMedida(const QTemporaryDir& dir, const QString& servidor) : m_servidor(servidor)
    {
        if (servidor.isEmpty()) {
            m_ruta = dir.filePath(QStringLiteral("Pelmar.db"));
            return;
        }
        m_esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        clsConnAdmin(servidor).comando(QStringLiteral("CREATE SCHEMA ") + m_esquema);
        m_ruta = ConEsquema(servidor, m_esquema);
    }
    ~BaseMedida()
    {
        if (!m_esquema.isEmpty())
            clsConnAdmin(m_servidor).comando(QStringLiteral("DROP SCHEMA ") + m_esquema + QStringLiteral(" CASCADE"));
    }
    BaseMedida(const BaseMedida&) = delete;
    BaseMedida& operator=(const BaseMedida&) = delete;
    const QString& Ruta() const { return m_ruta; }
    const QString& Esquema() const { return m_esquema; }
private:
    QString m_servidor, m_ruta, m_esquema;
};

// Measures SQLite, then the server when there is one; the count of rows is the program's second
// argument, or the default. The status is nonzero when either measure failed.
template <class Medir>
int EnCadaMotor(int argc, char** argv, const QTemporaryDir& dir, int porDefecto, Medir&& medir)
{
    const int pedida = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const int n = pedida > 0 ? pedida : porDefecto;
    int r = medir(dir, QString(), n);
    const QString servidor = ServidorBench(argc, argv);
    if (!servidor.isEmpty())
        r |= medir(dir, servidor, n);
    return r;
}

} // namespace motores_bench

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <functional>

namespace motores_bench {

// The program's work and the bare engine's taken in pairs, one right after the other (in turn
// which goes first), so that both meet the same load of the machine; each figure is the median
// of the pairs'. The processor time is this thread's: the engine's own work where it runs in the
// program (SQLite), the client's alone where it runs in a server.
struct Pareo {
    double programa = 0, motor = 0, veces = 0;        // wall clock, ms
    double programaCpu = 0, motorCpu = 0, vecesCpu = 0;   // this thread's processor time, ms
};

inline double Mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

inline Pareo Parear(int pares, const std::function<void()>& programa, const std::function<void()>& motor)
{
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    auto medir = [&](const std::function<void()>& trabajo, std::vector<double>& pared, std::vector<double>& proc) {
        QElapsedTimer reloj;
        const double c = cpu();
        reloj.start();
        trabajo();
        pared.push_back(reloj.nsecsElapsed() / 1e6);
        proc.push_back(cpu() - c);
    };
    std::vector<double> p, m, pc, mc, r, rc;
    for (int i = 0; i < pares; ++i) {
        if (i % 2 == 0) {
            medir(programa, p, pc);
            medir(motor, m, mc);
        } else {
            medir(motor, m, mc);
            medir(programa, p, pc);
        }
        r.push_back(p.back() / m.back());
        rc.push_back(pc.back() / mc.back());
    }
    return {Mediana(p), Mediana(m), Mediana(r), Mediana(pc), Mediana(mc), Mediana(rc)};
}

} // namespace motores_bench

namespace motores_bench {

// SQLite, then the server ServidorBench names: each engine's data prepared, its benchmarks
// registered and run, despues(motor) for what it prints after them, and deshacer() before the
// next. Each run has a reporter of its own: the library's default one does not survive a second
// run. The status is nonzero when an engine could not be prepared.
template <class Preparar, class Registrar, class Despues, class Deshacer>
int PorMotor(int argc, char** argv, Preparar&& preparar, Registrar&& registrar, Despues&& despues, Deshacer&& deshacer)
{
    const QString servidor = ServidorBench(argc, argv);
    const std::pair<std::string, QString> motores[] = {{"SQLite", QString()}, {"PostgreSQL", servidor}};
    int estado = 0;
    for (const auto& [motor, direccion] : motores) {
        if (motor == "PostgreSQL" && direccion.isEmpty())
            continue;
        if (Preparado(motor.c_str(), [&] { preparar(direccion); })) {
            registrar(motor);
            benchmark::ConsoleReporter informe(benchmark::ConsoleReporter::OO_Tabular);
            benchmark::RunSpecifiedBenchmarks(&informe);
            benchmark::ClearRegisteredBenchmarks();
            despues(motor);
        } else {
            estado = 1;
        }
        deshacer();
    }
    return estado;
}

} // namespace motores_bench
