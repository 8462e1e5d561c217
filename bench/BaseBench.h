#pragma once
// The program's schema for one benchmark: an SQLite file in a folder of its own, or, given the
// test server's address, a schema of its own there, made anew and dropped at the end. The
// connection becomes ConnAdmin.
#include "MotoresBench.h"
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace motores_bench {

struct BaseBench {
    QTemporaryDir dir;
    QString direccion;   // the server's; empty on SQLite
    QString ruta;        // what the connection opened
    QString esquema;
    bool servidor = false;
    std::unique_ptr<clsConnAdmin> conn;

    // nombre: the file's name on SQLite, the schema's (after "bench_") on the server.
    BaseBench(const QString& direccionServidor, const QString& nombre) : direccion(direccionServidor), servidor(!direccionServidor.isEmpty())
    {
        if (!servidor) {
            ruta = dir.filePath(nombre + QStringLiteral(".db"));
        } else {
            esquema = QStringLiteral("bench_") + nombre;
            clsConnAdmin admin(direccion);
            admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquema));
            admin.comando(QStringLiteral("CREATE SCHEMA %1").arg(esquema));
            ruta = ConEsquema(direccion, esquema);
        }
        conn = std::make_unique<clsConnAdmin>(ruta);
        ConnAdmin = conn.get();
        Esquema::CrearOActualizar(*conn);
    }
    // After the load: as the server's autovacuum leaves a history that has settled (a year
    // loaded at once has no page marked visible yet, and every read from an index alone went to
    // the table), with the load's log written out, or its checkpoint falls inside a measured
    // save. Nothing to do on SQLite.
    void Asentar()
    {
        if (servidor) {
            conn->comando(QStringLiteral("VACUUM ANALYZE"));
            conn->comando(QStringLiteral("CHECKPOINT"));
        }
    }
    virtual ~BaseBench()
    {
        conn.reset();
        // PELMAR_BENCH_CONSERVAR=1 leaves the schema on the server, to look at its plans afterwards.
        if (servidor && !qEnvironmentVariableIsSet("PELMAR_BENCH_CONSERVAR")) {
            clsConnAdmin admin(direccion);
            admin.comando(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(esquema));
        }
    }
    BaseBench(const BaseBench&) = delete;
    BaseBench& operator=(const BaseBench&) = delete;

    // The bare engine on the same database.
    std::unique_ptr<Motor> Bruto() const
    {
        if (servidor)
            return std::make_unique<MotorPg>(direccion, esquema);
        return std::make_unique<MotorSqlite>(ruta);
    }
    // filas rows of stock history over the supplies 15110001 onwards, one row a supply a day from
    // inicio: a count every 30 days, a purchase a week, a shortage after some counts, sales the
    // other days.
    void HistoriaInventario(int filas, int insumos, const QDate& inicio)
    {
        conn->comando(QStringLiteral(
            "INSERT INTO movinv (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, SyA, NumeroRR, COSTO) "
            "SELECT CAST(15110001 + x % %1 AS TEXT), 'INSUMO ' || CAST(x % %1 AS TEXT), "
            "CASE WHEN (x / %1) % 30 = 0 THEN 'Registro Inventario' WHEN (x / %1) % 7 = 0 THEN 'Compra' "
            "WHEN (x / %1) % 30 = 1 AND x % 5 = 0 THEN 'Faltante' ELSE 'Producto Vendido' END, 0, '10:00:00', %2, "
            "CASE WHEN (x / %1) % 30 = 0 THEN 100 WHEN (x / %1) % 7 = 0 THEN 50 WHEN (x / %1) % 30 = 1 AND x % 5 = 0 THEN 2 ELSE -5 END, "
            "'Movimiento', 'PRUEBA', 'Unidad', '0', '0', CASE WHEN (x / %1) % 7 = 0 THEN 1000 ELSE 0 END FROM (%3) AS serie")
                          .arg(insumos)
                          .arg(FechaMasDias(inicio, QStringLiteral("x / %1").arg(insumos)), Serie(filas)));
    }
    // The whole numbers 0 to n - 1 as the rows of a column x, for INSERT ... SELECT.
    QString Serie(int n) const
    {
        return servidor ? QStringLiteral("SELECT g AS x FROM generate_series(0, %1) g").arg(n - 1)
                        : QStringLiteral("WITH RECURSIVE s(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM s WHERE x < %1) SELECT x FROM s").arg(n - 1);
    }
    // The date text of inicio plus the whole number of days an expression gives.
    QString FechaMasDias(const QDate& inicio, const QString& dias) const
    {
        const QString d = inicio.toString(Qt::ISODate);
        return servidor ? QStringLiteral("CAST(DATE '%1' + CAST(%2 AS INTEGER) AS TEXT)").arg(d, dias)
                        : QStringLiteral("date('%1', '+' || (%2) || ' days')").arg(d, dias);
    }
};

} // namespace motores_bench

namespace motores_bench {

// A large table filled by statements of `tramo` rows each, so that none nears the server's time
// limit for one statement; its indexes are dropped first and made again at the end (faster than
// keeping them up row by row). sentencia(desde, hasta) inserts the rows of desde … hasta - 1.
inline void LlenarPorTramos(clsConnAdmin& c, const QString& tabla, qlonglong filas,
                            const std::function<QString(qlonglong, qlonglong)>& sentencia, qlonglong tramo = 500000)
{
    const bool pg = c.motor() == ::Motor::PostgreSQL;
    const Recordset ix = c.Query(pg ? QStringLiteral("SELECT i.indexname, i.indexdef FROM pg_indexes i WHERE i.schemaname = current_schema() "
                                                     "AND i.tablename = lower(?) AND NOT EXISTS (SELECT 1 FROM pg_constraint k "
                                                     "WHERE k.conname = i.indexname)")
                                    : QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                                     "AND lower(tbl_name) = lower(?)"),
                                 {tabla});
    const QVector<QVariantList> indices = ix.Filas();
    for (const QVariantList& i : indices)
        c.comando(QStringLiteral("DROP INDEX ") + i.at(0).toString());
    for (qlonglong desde = 0; desde < filas; desde += tramo)
        c.comando(sentencia(desde, std::min(filas, desde + tramo)));
    for (const QVariantList& i : indices)
        c.comando(i.at(1).toString());
}

// The whole numbers desde … hasta - 1 as a table g of one column i: the FROM of an INSERT … SELECT
// on PostgreSQL; on SQLite the statement starts with the WITH that `ConSerie` puts before it.
inline QString SerieDesde(bool pg, qlonglong desde, qlonglong hasta)
{
    return pg ? QStringLiteral("generate_series(%1, %2) AS g(i)").arg(desde).arg(hasta - 1) : QStringLiteral("g");
}
inline QString ConSerie(bool pg, qlonglong desde, qlonglong hasta, const QString& sentencia)
{
    return pg ? sentencia
              : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM g WHERE i < %2) ").arg(desde).arg(hasta - 1)
            + sentencia;
}

} // namespace motores_bench

namespace motores_bench {

// A benchmark's data on the server, in a schema of its own: b.pg (the bare libpq connection,
// searching that schema) and b.capa (the layer's) made, the schema created, then llenar(*b.capa).
// False when any of it fails: the error reported, the schema dropped, the connection closed.
template <class B, class Llenar>
bool PrepararServidor(const QString& direccion, B& b, Llenar&& llenar)
{
    QUrl u(direccion);
    u.setQuery(QString());
    b.pg = PQconnectdb(u.toString().toUtf8().constData());
    if (Preparado("PostgreSQL", [&] {
            clsConnAdmin(direccion).comando(QStringLiteral("CREATE SCHEMA ") + b.esquema);
            PQclear(PQexec(b.pg, ("SET search_path TO " + b.esquema.toStdString() + ", public").c_str()));
            b.capa = std::make_unique<clsConnAdmin>(ConEsquema(direccion, b.esquema));
            Esquema::CrearOActualizar(*b.capa);
            llenar(*b.capa);
        }))
        return true;
    b.capa.reset();
    PQclear(PQexec(b.pg, ("DROP SCHEMA IF EXISTS " + b.esquema.toStdString() + " CASCADE").c_str()));
    PQfinish(b.pg);
    b.pg = nullptr;
    return false;
}

} // namespace motores_bench
