// Saving and settling accounts: 2,000 accounts of 10 lines (with side dishes, two payment
// means and a tip) on one database, beside the same rows written with bare statements.
// SQLite always; PostgreSQL when PELMAR_PG_TEST (or the first argument) names a server.
// Run: build-bench/bin/bench_comandas [postgresql://…]
#include "ArranqueBench.h"
#include "MotoresBench.h"
#include "PedidoBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "shell/clsUsuario.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Cuentas = 2000;
constexpr int Lineas = 10;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void sembrar(clsConnAdmin& c)
{
    motores_bench::SembrarCatalogo(c, Lineas, true);
    for (int p = 0; p < Lineas; ++p)
        c.comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES (?, '900', 0.5, 'VARIABLE 1')"),
                  {QString::number(101 + p)});
    c.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, cantidad) VALUES ('900', 'PAPA', 500, 1, 1)"));
}

} // namespace

namespace {

// One engine: an SQLite file in the folder, or a schema of its own on the server named.
int medir(const QTemporaryDir& dir, const QString& servidor)
{
    const motores_bench::BaseMedida base(dir, servidor);
    const QString& ruta = base.Ruta();
    {
        clsConnAdmin conn(ruta);
        ConnAdmin = &conn;
        Esquema::CrearOActualizar(conn);
        sembrar(conn);
        CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
        CambiarAjustes([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
        clsUsuario u;
        u.setNombre(QStringLiteral("CAJERA"));
        setUsuarioActual(u);

        DAO_Comandas dao;
        const QVector<clsComandas> lineas = motores_bench::PedidoCatalogo(Lineas, true);
        std::vector<double> guardar, cancelar, bare;
        unsigned long long sentenciasGuardar = 0, sentenciasCancelar = 0;
        QElapsedTimer t;
        for (int i = 0; i < Cuentas; ++i) {
            // The server's statistics as its background analysis keeps them (the test server
            // runs without it): a planner that never learns the table grew scans it whole.
            if (i % 500 == 100 && conn.motor() == Motor::PostgreSQL)
                conn.comando(QStringLiteral("ANALYZE"));
            const QString mesa = QString::number(1 + i % 900) + QStringLiteral("-") + QString::number(i);
            QVector<clsAcompanamientos> acomp;
            for (int p = 0; p < Lineas; p += 2) {
                clsAcompanamientos a;
                a.CodigoProducto = lineas[p].CodigoAB;
                a.CodigoAcompanamiento = QStringLiteral("900");
                a.fila = p;
                acomp << a;
            }
            const unsigned long long antes = conn.Sentencias();
            t.start();
            dao.setCuentaMesa(lineas, mesa, acomp, 0, 2, 0, false);
            guardar.push_back(t.nsecsElapsed() / 1e6);
            sentenciasGuardar = conn.Sentencias() - antes;

            RegistroFactura f = motores_bench::CuentaPagada(dao, mesa);
            const unsigned long long antesCancelar = conn.Sentencias();
            t.start();
            if (dao.CancelarCuenta(f, QStringLiteral("CAJERA")) < 1) {
                std::fprintf(stderr, "la cuenta %d no se pudo cancelar\n", i);
                return 1;
            }
            cancelar.push_back(t.nsecsElapsed() / 1e6);
            sentenciasCancelar = conn.Sentencias() - antesCancelar;

            // The same rows with bare statements: 10 lines, 5 side dishes, 3 payment rows.
            t.start();
            conn.BeginTrans();
            for (const clsComandas& l : lineas)
                conn.comando(QStringLiteral("INSERT INTO COMANDAS (CodigoAB, IdMesa, NombreProducto, Cantidad, Valor, Estado, Concepto) "
                                            "VALUES (?, ?, ?, ?, ?, 'Cancelado', 'Ventas')"),
                             {l.CodigoAB, mesa, l.NombreProducto, l.cantidad, l.valor.Campo()});
            const qlonglong id = conn.Insert(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto) VALUES (?, 'x')"), {mesa});
            for (int a = 0; a < 5; ++a)
                conn.comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, CODINSUMO, CANTIDAD) VALUES (?, '900', 0.5)"), {id});
            for (int p = 0; p < 3; ++p)
                conn.comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Valor, Concepto) VALUES (?, 'Valor recibido ventas', -1, 'Caja Recibido')"),
                             {mesa});
            conn.CommitTrans();
            bare.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("motor: %s, %d cuentas de %d líneas\n", conn.motor() == Motor::SQLite ? "SQLite" : "PostgreSQL", Cuentas, Lineas);
        std::printf("mediana grabar una cuenta:     %8.3f ms  (%llu sentencias)\n", mediana(guardar), sentenciasGuardar);
        std::printf("mediana cancelar una cuenta:   %8.3f ms  (%llu sentencias)\n", mediana(cancelar), sentenciasCancelar);
        std::printf("mediana mismas filas a mano:   %8.3f ms\n", mediana(bare));
        ConnAdmin = nullptr;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const motores_bench::ArranqueBench arranque(argc, argv);
    int r = medir(arranque.dir, {});
    // Another first argument (scripts/bench passes its own) names no server.
    const QByteArray servidor =
        argc > 1 && DireccionServidor::Es(QString::fromLocal8Bit(argv[1])) ? QByteArray(argv[1]) : qgetenv("PELMAR_PG_TEST");
    if (!servidor.isEmpty())
        r |= medir(arranque.dir, QString::fromLocal8Bit(servidor));
    return r;
}
