// A stored order whose kitchen and bar tickets print, beside the same order stored without
// tickets: 10 lines over two areas, each area's ticket sent as a raw job to its queue on a local
// IPP server (the one the printing tests use) standing in for the CUPS scheduler. The program
// prints both medians, their ratio, the statements of each and the jobs the server took.
// SQLite always; PostgreSQL when PELMAR_PG_TEST (or the first argument) names a server.
// Run: build-bench/bin/bench_comandas_impresas [postgresql://…|-] [orders]
#include "ArranqueBench.h"
#include "CupsFalso.h"
#include "MotoresBench.h"
#include "PedidoBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "pos_printing/RutasImpresion.h"
#include "printing/Impresora.h"
#include "shell/clsUsuario.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Lineas = 10;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The kitchen's and the bar's tickets to their own raw queues; the bill's printer besides.
void rutas(CupsFalso& cups)
{
    ImpresorasNegocio.clear();
    for (const auto& [area, cola] : {std::pair{QStringLiteral("COCINA"), QStringLiteral("Cocina")}, std::pair{QStringLiteral("BAR"), QStringLiteral("Bar")}}) {
        cups.ColaCruda(cola);
        RegistroRutaImpresion r;
        r.Nom = area;
        r.Descripcion = cola;
        r.Vr = QStringLiteral("Ninguna");
        ImpresorasNegocio << r;
    }
    cups.ColaCruda(QStringLiteral("Caja"));
    cups.Predeterminada(QStringLiteral("Caja"));
}

// One engine: an SQLite file in the folder, or a schema of its own on the server named.
int medir(const QTemporaryDir& dir, const QString& servidor, int pedidos)
{
    const motores_bench::BaseMedida base(dir, servidor);
    const QString& ruta = base.Ruta();
    int r = 0;
    {
        clsConnAdmin conn(ruta);
        ConnAdmin = &conn;
        Esquema::CrearOActualizar(conn);
        motores_bench::SembrarCatalogo(conn, Lineas, true);
        CupsFalso cups;
        rutas(cups);
        CambiarAjustes([&](Ajustes& a) { a.impresion.NumeroDeComandas = 1; });
        CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirCopiaComandaRespaldo = false; });
        clsUsuario u;
        u.setNombre(QStringLiteral("LUIS"));
        setUsuarioActual(u);

        DAO_Comandas dao;
        const QVector<clsComandas> lineas = motores_bench::PedidoCatalogo(Lineas, true);
        std::vector<double> sin, con;
        unsigned long long sentenciasSin = 0, sentenciasCon = 0;
        QElapsedTimer t;
        // Turn about, so that both sides meet the same tables, as full as each other.
        for (int i = 0; i < 2 * pedidos; ++i) {
            if (i % 500 == 100 && conn.motor() == Motor::PostgreSQL)
                conn.comando(QStringLiteral("ANALYZE"));
            const bool imprime = i % 2 == 1;
            CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda = imprime ? QStringLiteral("Impresora") : QStringLiteral("No Aplica"); });
            const QString mesa = QString::number(1 + i % 900);
            QVector<clsAcompanamientos> ninguno;
            const unsigned long long antes = conn.Sentencias();
            t.start();
            dao.setCuentaMesa(lineas, mesa, ninguno, 0, 2, 0, false);
            (imprime ? con : sin).push_back(t.nsecsElapsed() / 1e6);
            (imprime ? sentenciasCon : sentenciasSin) = conn.Sentencias() - antes;
            // Each order's lines go, so that every order finds its table empty.
            conn.comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {mesa});
        }
        const int trabajos = int(cups.Trabajos(QStringLiteral("Cocina")).size() + cups.Trabajos(QStringLiteral("Bar")).size());
        const double mSin = mediana(sin), mCon = mediana(con);
        std::printf("motor: %s, %d pedidos de %d líneas en dos áreas con comandas y %d sin ellas\n",
                    conn.motor() == Motor::SQLite ? "SQLite" : "PostgreSQL", pedidos, Lineas, pedidos);
        std::printf("mediana grabar sin comandas:      %8.3f ms  (%llu sentencias)\n", mSin, sentenciasSin);
        std::printf("mediana grabar e imprimirlas:     %8.3f ms  (%llu sentencias), %.2f×\n", mCon, sentenciasCon, mSin > 0 ? mCon / mSin : 0);
        std::printf("trabajos recibidos por el servidor de impresión: %d (%d esperados), %d preguntas por la lista de colas\n", trabajos,
                    2 * pedidos, cups.Preguntas());
        if (trabajos != 2 * pedidos) {
            std::fprintf(stderr, "no llegaron todas las comandas\n");
            r = 1;
        }
        ConnAdmin = nullptr;
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    const motores_bench::ArranqueBench arranque(argc, argv);
    return motores_bench::EnCadaMotor(argc, argv, arranque.dir, 500, medir);
}
