// Point-of-sale printouts to the in-memory printer: the kitchen tickets of an order of 40 lines
// over 6 preparation areas and an invoice of 60 lines, read from the order-line store (SQLite,
// then the server PELMAR_PG_TEST names, in a schema of its own), composed and printed; the composing and printing alone; and beside them the same texts built
// bare, string by string.
// Build with -DPELMAR_BENCH=ON (scripts/bench); run build-bench/bin/bench_impresion_pos.
#include "BaseBench.h"
#include "FechaBench.h"
#include "PedidoBench.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "printing/ImpresoraMemoria.h"
#include "pos_printing/Cuentas.h"
#include "pos_printing/EnvioPos.h"
#include "pos_printing/RutasImpresion.h"
#include "pos_printing/Tickets.h"
#include "pos_printing/imprimir.h"
#include "data/RutaPrograma.h"
#include "shell/Utilidades.h"
#include "shell/clsUsuario.h"
#include "pos_printing/EnlacesImpresion.h"
#include "reports/EnlacesInformes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// The order has 40 lines and area() spreads them over 6 areas: areas 0 to 3 get 7 lines and areas
// 4 and 5 get 6.
constexpr int LineasPedido = 40;
constexpr int Areas = 6;
constexpr int LineasFactura = 60;

// Replaced by each Preparar call, one database per engine. factura holds the invoice number
// CancelarCuenta returns for table 20.
std::unique_ptr<motores_bench::BaseBench> base;
int factura = 0;
// Read once in Preparar so the compose-only and bare benchmarks measure no store reads.
QVector<QVector<RegistroComanda>> lineasArea;   // the order's lines per area, as the store reads them
RegistroFactura resumen;                        // the invoice, as the store reads it

QString area(int i)
{
    return QStringLiteral("AREA %1").arg(i % Areas);
}

// Each quantity is negative, -(1 + p % 3), and the value is 1000 × (p + 1) × (1 + p % 3). For p =
// 4 that is quantity -2 and value 10000. Every fourth line carries a two-part detail joined by
// \r\n, which the bare ticket splits on.
QVector<clsComandas> pedido(int lineas)
{
    QVector<clsComandas> r;
    for (int p = 0; p < lineas; ++p) {
        clsComandas l = motores_bench::LineaPedido(QString::number(100 + p), QStringLiteral("PRODUCTO DE LA CARTA NUMERO %1 CON NOMBRE LARGO").arg(p),
                                                   area(p), -(1 + p % 3), 1000.0 * (p + 1) * (1 + p % 3), p);
        l.detalle = p % 4 == 0 ? QStringLiteral("sin cebolla\r\nbien asado") : QString();
        r << l;
    }
    return r;
}

// direccion: the server's, empty for SQLite.
void Preparar(const QString& direccion)
{
    // A fresh database for this engine under the name impresion_pos; the program path is pointed
    // at its folder.
    base = std::make_unique<motores_bench::BaseBench>(direccion, QStringLiteral("impresion_pos"));
    setRutaPrograma(base->dir.path());
    clsConnAdmin* conexion = base->conn.get();
    lineasArea.clear();
    // Registers products with codes 100 to 159 and their area as Negocio. Both orders use codes
    // from 100, so the 40-line order's codes are among them.
    for (int p = 0; p < LineasFactura; ++p)
        conexion->comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) "
                                         "VALUES (?, ?, 'COMIDAS', ?, 1000, 1)"),
                          {QString::number(100 + p), QStringLiteral("PRODUCTO DE LA CARTA NUMERO %1 CON NOMBRE LARGO").arg(p), area(p)});
    // Each setting is changed in its own CambiarAjustes call.
    CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
    CambiarAjustes([&](Ajustes& a) { a.propinas.PropinaActiva = true; });
    CambiarAjustes([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
    CambiarAjustes([&](Ajustes& a) { a.impresion.NumeroDeComandas = 1; });
    CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    clsUsuario u;
    u.setNombre(QStringLiteral("CAJERA"));
    setUsuarioActual(u);
    // The printer list is "Caja" plus one printer per area, named by its description "Cocina a".
    // Each route in ImpresorasNegocio maps an area name to that description.
    QStringList impresoras{QStringLiteral("Caja")};
    ImpresorasNegocio.clear();
    for (int a = 0; a < Areas; ++a) {
        RegistroRutaImpresion r;
        r.Nom = area(a);
        r.Descripcion = QStringLiteral("Cocina %1").arg(a);
        r.Vr = QStringLiteral("Ninguna");
        ImpresorasNegocio << r;
        impresoras << r.Descripcion;
    }
    // Every printer goes to memory, with "Caja" as the default.
    Impresoras::UsarMemoria(impresoras, QStringLiteral("Caja"));

    DAO_Comandas dao;
    QVector<clsAcompanamientos> ninguno;
    // Table 12 holds the 40-line order for the tickets. Table 20 holds 60 lines that are then paid
    // in cash for PorPagar and closed, which yields the invoice number.
    dao.setCuentaMesa(pedido(LineasPedido), QStringLiteral("12"), ninguno, 0, 4, 0, false);
    dao.setCuentaMesa(pedido(LineasFactura), QStringLiteral("20"), ninguno, 0, 4, 0, false);
    int n = 0;
    QString mesa = QStringLiteral("20");
    RegistroFactura f = dao.getResumenFactura(n, mesa, {});
    RegistroPago efectivo;
    efectivo.Etiqueta = QStringLiteral("Efectivo");
    efectivo.Valor = f.PorPagar;
    f.Pagos = {efectivo};
    factura = dao.CancelarCuenta(f, {});
    // With the table cleared, the second summary is read by the invoice number just issued.
    mesa.clear();
    resumen = dao.getResumenFactura(factura, mesa, {});
    // Reads table 12's waiting lines for each area, in area order, so lineasArea[a] matches
    // ImpresorasNegocio[a].
    for (int a = 0; a < Areas; ++a)
        lineasArea << dao.getLineasComandaArea(area(a), QStringLiteral("12"), 0, false);
}

// From the store to the printer: read the waiting lines of each area, draw the numbers, compose,
// print, clear the marks.
void BM_ComandasDesdeLaBase(benchmark::State& s)
{
    for (auto _ : s) {
        s.PauseTiming();
        // Untimed: restores ImprM = 'X' on table 12's lines so every iteration finds the same
        // waiting lines again, and empties the memory printer.
        ConnAdmin->comando(QStringLiteral("UPDATE COMANDAS SET ImprM = 'X' WHERE IdMesa = '12'"));
        ImpresoraMemoria::Limpiar();
        s.ResumeTiming();
        benchmark::DoNotOptimize(imprimir().ComandaFactura(QStringLiteral("12"), QStringLiteral("LUIS"), 0, false));
    }
}

void BM_ComandasComponerEImprimir(benchmark::State& s)
{
    // The time and user are fixed once, so every iteration composes the same tickets.
    ContextoImpresion c;
    c.ahora = QDateTime::currentDateTime();
    c.usuario = QStringLiteral("CAJERA");
    for (auto _ : s) {
        s.PauseTiming();
        ImpresoraMemoria::Limpiar();
        s.ResumeTiming();
        for (int a = 0; a < Areas; ++a)
            EnvioPos::Imprimir(ImpresorasNegocio[a].Descripcion, TicketsPos::Area(QStringLiteral("12"), QStringLiteral("LUIS"), a + 1, lineasArea[a], c));
    }
}

void BM_ComandasTextoDesnudo(benchmark::State& s)
{
    // The time is taken once, outside the loop, so every ticket text is identical.
    const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    for (auto _ : s) {
        QStringList todo;
        for (int a = 0; a < Areas; ++a) {
            QStringList t{QString(23, u'/'), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("MESA Nº: 12"),
                          QString(23, u'/')};
            // Starts at index 1, so element 0 of each area's list is not written.
            for (int i = 1; i < lineasArea[a].size(); ++i) {
                const RegistroComanda& l = lineasArea[a][i];
                // The quantity is printed as an absolute value because the order stores it
                // negative.
                t << QString(43, u'-') << (QString::number(std::abs(l.Cantidad)) + QStringLiteral(" ") + l.NombreProducto).toUpper();
                // Detail parts split on \r\n; blank parts are dropped and the rest print as "-> "
                // lines.
                for (const QString& p : l.Detalle.split(QStringLiteral("\r\n")))
                    if (!p.trimmed().isEmpty())
                        t << QStringLiteral("-> ") + p.toUpper();
            }
            // The literal shows one backslash, producing "Fecha\Hora: ".
            t << QString(23, u'/') << QStringLiteral("Atiende: LUIS") << QStringLiteral("Pedido %1").arg(a + 1) << QStringLiteral("Fecha\\Hora: ")
              << FechaTrabajoTexto() + QLatin1Char(' ') + hora;
            todo << t.join(u'\n');
        }
        benchmark::DoNotOptimize(todo);
    }
}

void BM_FacturaDesdeLaBase(benchmark::State& s)
{
    for (auto _ : s) {
        s.PauseTiming();
        ImpresoraMemoria::Limpiar();
        s.ResumeTiming();
        benchmark::DoNotOptimize(imprimir().Factura(factura));
    }
}

void BM_FacturaComponerEImprimir(benchmark::State& s)
{
    ContextoImpresion c;
    c.ahora = QDateTime::currentDateTime();
    c.usuario = QStringLiteral("CAJERA");
    // Only the number is set in the options, taken from the invoice Preparar closed.
    CuentasPos::OpcionesFactura o;
    o.numero = factura;
    for (auto _ : s) {
        s.PauseTiming();
        ImpresoraMemoria::Limpiar();
        s.ResumeTiming();
        EnvioPos::Imprimir(QStringLiteral("Caja"), CuentasPos::Factura(resumen, o, c));
    }
}

void BM_FacturaTextoDesnudo(benchmark::State& s)
{
    // Pads the label so the amount ends at column 39. If the formatted amount m has 6 characters,
    // the label is padded to 33. A longer label is not truncated, so the line grows past 39.
    const auto monto = [](const QString& etiqueta, double x) {
        const QString m = FormatoMoneda(x);
        return etiqueta.leftJustified(39 - int(m.size())) + m;
    };
    for (auto _ : s) {
        QStringList t{QString(35, u'='), ajustes().identidad.NombreEstablecimiento, QStringLiteral("Factura No %1").arg(factura), QStringLiteral("Mesa 20"),
                      QString(35, u'='), QStringLiteral("CANT    PRODUCTO                  TOTAL")};
        // Element 0 is skipped here too. Names longer than 18 characters continue, upper-cased, on
        // a second line indented four spaces.
        for (int i = 1; i < resumen.Lineas.size(); ++i) {
            const RegistroComanda& l = resumen.Lineas[i];
            t << monto(QStringLiteral(" %1    %2").arg(std::abs(l.Cantidad)).arg(l.NombreProducto.left(18)), l.Valor.Valor());
            if (l.NombreProducto.size() > 18)
                t << QStringLiteral("    ") + l.NombreProducto.mid(18).toUpper();
        }
        // SUB TOTAL and TOTAL both show PorPagar.
        t << QString(35, u'=') << monto(QStringLiteral("SUB TOTAL"), resumen.PorPagar.Valor()) << monto(QStringLiteral("TOTAL"), resumen.PorPagar.Valor());
        for (const RegistroPago& p : resumen.Pagos)
            t << monto(p.Etiqueta, p.Valor.Valor());
        benchmark::DoNotOptimize(t.join(u'\n'));
    }
}

} // namespace

// main registers each of these once per engine, under the name "engine/name".
const std::pair<const char*, void (*)(benchmark::State&)> Medidas[] = {
    {"BM_ComandasDesdeLaBase", BM_ComandasDesdeLaBase},
    {"BM_ComandasComponerEImprimir", BM_ComandasComponerEImprimir},
    {"BM_ComandasTextoDesnudo", BM_ComandasTextoDesnudo},
    {"BM_FacturaDesdeLaBase", BM_FacturaDesdeLaBase},
    {"BM_FacturaComponerEImprimir", BM_FacturaComponerEImprimir},
    {"BM_FacturaTextoDesnudo", BM_FacturaTextoDesnudo},
};

// PorMotor is given a preparer, a step that prints the figures and registers the benchmarks, an
// empty step and a cleanup; its result is the exit status.
int main(int argc, char** argv)
{
    // The working date read as the program reads it.
    DiaTrabajo::Registrar();
    // The printouts the stores ask for, as the program registers them at start-up.
    RegistrarImpresionComandas();
    RegistrarImpresionInformes();
    // Set unconditionally before QApplication, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int estado = motores_bench::PorMotor(
        argc, argv, [](const QString& direccion) { Preparar(direccion); },
        [](const std::string& motor) {
            std::printf("%s: %d líneas en %d áreas; factura %d de %d líneas\n", motor.c_str(), LineasPedido, Areas, factura, LineasFactura);
            std::fflush(stdout);
            for (const auto& [nombre, medida] : Medidas)
                benchmark::RegisterBenchmark((motor + "/" + nombre).c_str(), medida)->Unit(benchmark::kMillisecond);
        },
        [](const std::string&) {},
        [] {
            // The database and its folder go while the application still stands.
            ConnAdmin = nullptr;
            // Releasing base drops the engine's database and folder; ConnAdmin is cleared first so
            // it never points at a closed connection.
            base.reset();
        });
    benchmark::Shutdown();
    return estado;
}
