// The order screen's work on a catalogue of 5,000 products: opening a table of 60 lines, adding a
// product with two option groups, and "Grabar" of 10 new lines, each beside the bare statements
// that read or write the same rows. SQLite in a temporary folder, and the PostgreSQL server that
// PELMAR_PG_TEST (or the first argument) names.
#include "ArranqueBench.h"
#include "MotoresBench.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/Esquema.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "order_screen/CuentaPedido.h"
#include "orders/DAO_Comandas.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Encolar.h"
#include "shell/clsUsuario.h"

#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Productos = 5000;
constexpr int LineasMesa = 60;
constexpr int LineasGrabar = 10;
constexpr int Vueltas = 60;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString codigo(int i)
{
    return QString::number(13110000 + i);
}

// Options of every product's two groups: the first product's recipe holds them.
class EleccionesBanco : public Elecciones {
public:
    OpcionElegida OpcionGrupo(const QString&, const QString& grupo, const QString&) override
    {
        return grupo.endsWith(u'1') ? OpcionElegida{QStringLiteral("15110001"), QStringLiteral("PAPAS"), 1}
                                    : OpcionElegida{QStringLiteral("15110002"), QStringLiteral("ENSALADA"), 1};
    }
    QString DetallePedido(const QString&, const QString&) override { return {}; }
    int Empleado(const QString&) override { return 0; }
    QString MedioPago() override { return {}; }
    int ListaPrecio() override { return 0; }
    DescuentoElegido Descuento() override { return {}; }
    TerceroElegido ClienteDomicilio() override { return {}; }
    TerceroElegido Cliente() override { return {}; }
    TerceroElegido Recomendador() override { return {}; }
};

void sembrar(clsConnAdmin& c)
{
    c.BeginTrans();
    for (int i = 0; i < Productos; ++i) {
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX, Precio1) "
                                 "VALUES (?, ?, ?, ?, ?, 1, ?)"),
                  {codigo(i), QStringLiteral("PRODUCTO %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("CATEGORIA %1").arg(i % 40),
                   i % 2 ? QStringLiteral("BAR") : QStringLiteral("COCINA"), 1000.0 + i, 900.0 + i});
        c.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, cantidad, Padre) VALUES (?, ?, 0, 0, 1, ?)"),
                  {codigo(i), QStringLiteral("PRODUCTO %1").arg(i), codigo(i)});
    }
    for (const char* s : {"15110001", "15110002"})
        c.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, cantidad, Padre) VALUES (?, ?, 300, 1, 1, ?)"),
                  {QString::fromLatin1(s), QStringLiteral("OPCION ") + QString::fromLatin1(s), QString::fromLatin1(s)});
    c.comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES (?, '15110001', 1, 'VARIABLE 1')"), {codigo(0)});
    c.comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Cantidad, Tipo) VALUES (?, '15110002', 1, 'VARIABLE 2')"), {codigo(0)});
    c.CommitTrans();
}

void medir(const QString& ruta)
{
    clsConnAdmin conn(ruta);
    ConnAdmin = &conn;
    Esquema::CrearOActualizar(conn);
    sembrar(conn);
    CambiarAjustes([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });   // the tickets are another subsystem's cost
    CambiarAjustes([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Simplificado"); });
    CambiarAjustes([&](Ajustes& a) { a.propinas.PorcentajeServicio = 10; });
    CambiarAjustes([&](Ajustes& a) { a.propinas.PropinaActiva = true; });
    CambiarAjustes([&](Ajustes& a) { a.comandas.PreferenciasAutomaticas = true; });
    clsUsuario u;
    u.setNombre(QStringLiteral("LUIS MESERO"));
    u.setNick(QStringLiteral("LUIS"));
    setUsuarioActual(u);
    CargarListaProductosVenta();

    EleccionesBanco elecciones;
    CuentaPedido cuenta(elecciones);
    // A table with 60 stored lines.
    cuenta.IdMesaActual = QStringLiteral("5");
    cuenta.ModoPedido = 2;
    for (int i = 0; i < LineasMesa; ++i)
        cuenta.AgregarProducto(*ProductoVenta(codigo(1 + i * 71)));
    cuenta.GrabarComanda();

    std::vector<double> abrir, abrirLeido, agregar, agregarBare, grabar, grabarBare;
    // Opening, in pairs: each pair's ratio, and this thread's processor time beside the wall
    // clock (a pause of the thread on a busy machine falls on the longer side more often).
    std::vector<double> abrirCpu, abrirLeidoCpu, veces, vecesCpu;
    const auto cpu = [] {
        timespec x{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &x);
        return x.tv_sec * 1e3 + x.tv_nsec / 1e6;
    };
    QElapsedTimer t;
    const RegistroProducto& conGrupos = *ProductoVenta(codigo(0));
    for (int v = 0; v < Vueltas; ++v) {
        const auto abrirMesa = [&] {
            cuenta.Reinicio();
            cuenta.IdMesaActual = QStringLiteral("5");
            const double c = cpu();
            t.start();
            cuenta.CargarCuentaMesa();
            abrir.push_back(t.nsecsElapsed() / 1e6);
            abrirCpu.push_back(cpu() - c);
        };
        const auto abrirBare = [&] {
            // What the screen shows of the table, read bare: its pending lines with their products,
            // and from every pending row (of any value) its customer and its delivery details.
            const double c = cpu();
            t.start();
            Recordset rs = conn.Query(QStringLiteral(
                "SELECT C.IDCOMANDA, C.ImpX, C.ImpVr, C.CodigoAB, C.Cantidad, C.Valor, C.NombreProducto, C.Detalle, C.Hora, P.Categoria, C.Mesero, "
                "C.Detalle1, P.Precio1, P.Precio2, P.Precio3, C.Concepto, C.Detalle2, C.Tercero FROM COMANDAS C "
                "LEFT JOIN PRODUCTOS P ON P.CodigoAB = C.CodigoAB WHERE C.IdMesa = ? AND C.Estado = 'Pendiente' ORDER BY C.IDCOMANDA"),
                                      {QStringLiteral("5")});
            // Every value is read, as the screen needs them: the layer builds a value only when asked.
            for (; !rs.Eof(); rs.MoveNext())
                for (int c = 0; c < rs.FieldCount(); ++c)
                    benchmark::DoNotOptimize(rs.Field(c));
            abrirLeido.push_back(t.nsecsElapsed() / 1e6);
            abrirLeidoCpu.push_back(cpu() - c);
        };
        // The first read after the round before's writes meets the engine's caches cold, and the
        // second reads the same rows warm: the two sides take turns at going first.
        if (v % 2 == 0) {
            abrirMesa();
            abrirBare();
        } else {
            abrirBare();
            abrirMesa();
        }
        veces.push_back(abrir.back() / std::max(1e-9, abrirLeido.back()));
        vecesCpu.push_back(abrirCpu.back() / std::max(1e-9, abrirLeidoCpu.back()));

        cuenta.Reinicio();
        cuenta.IdMesaActual = QStringLiteral("700");
        cuenta.ModoPedido = 2;
        t.start();
        cuenta.AgregarProducto(conGrupos);
        agregar.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        conn.Query(QStringLiteral("SELECT Bloquear FROM PRODUCTOS WHERE CodigoAB = ?"), {conGrupos.CodigoAB});
        conn.Query(QStringLiteral("SELECT 1 FROM PREFERENCIASX WHERE Categoria = ? OR Categoria = ? LIMIT 1"),
                   {conGrupos.NombreProducto, conGrupos.Categoria});
        agregarBare.push_back(t.nsecsElapsed() / 1e6);

        for (int i = 1; i < LineasGrabar; ++i)
            cuenta.AgregarProducto(*ProductoVenta(codigo(i * 13)));
        const QString mesa = QString::number(10 + v);
        cuenta.IdMesaActual = mesa;
        t.start();
        cuenta.GrabarComanda();
        grabar.push_back(t.nsecsElapsed() / 1e6);

        // The same rows by hand, as a program written for them alone would store them, in one
        // transaction: the table's account number and the working date; the side dishes'
        // supplies and recipe lines; the 10 lines in one insert read back for the outbox; their 2
        // side dishes the same way; the copies of both in one statement.
        const QVector<clsComandas> lineas = cuenta.LeerLineasPedido(0);
        const QString otra = QStringLiteral("B") + mesa;
        t.start();
        conn.BeginTrans();
        Recordset previa = conn.Query(QStringLiteral(
            "SELECT MAX(IdFactura) AS ID, (SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control' LIMIT 1) AS Fecha "
            "FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {otra});
        const QString fecha = previa.Texto(QStringLiteral("Fecha")).left(10);
        const Recordset insumos = conn.Query(QStringLiteral(
            "SELECT 0 AS Clase, Codigo, Nombre, Costo FROM INSUMOS WHERE Codigo IN (?, ?, ?) "
            "UNION ALL SELECT 1, IdInsumo, IdProducto, Cantidad FROM RZS WHERE IdProducto = ?"),
                                             {conGrupos.CodigoAB, QStringLiteral("15110001"), QStringLiteral("15110002"), conGrupos.CodigoAB});
        QHash<QString, std::pair<QString, double>> insumo;   // code -> name, cost
        QHash<QString, double> receta;                       // add-on -> quantity
        for (const QVariantList& f : insumos.Filas())
            if (f.at(0).toInt() == 0)
                insumo.insert(f.at(1).toString(), {f.at(2).toString(), f.at(3).toDouble()});
            else
                receta.insert(f.at(1).toString(), f.at(3).toDouble());
        QString sql = QStringLiteral(
            "INSERT INTO COMANDAS (CodigoAB, IdMesa, NombreProducto, Cantidad, Fecha, Mesero, Nick, Estado, Concepto, Ok, DespCoc, Desp, "
            "Tdc, Tdm, Negocio, Tin, IdProducto, Hora, Valor, Detalle, ImprCoc, ImprM, BImp, ImpX, ImpVr, IdFactura, Tercero, Detalle2, "
            "Detalle1) VALUES ");
        Parametros p;
        for (int i = 0; i < lineas.size(); ++i) {
            const clsComandas& l = lineas[i];
            sql += QStringLiteral("%1(?, ?, ?, ?, ?, ?, ?, 'Pendiente', 'Ventas', '0', 'Y', 'X', 0, 0, ?, 'O', ?, ?, ?, ?, ' ', 'X', ?, ?, ?, ?, 0, ?, ?)")
                       .arg(i ? QStringLiteral(", ") : QString());
            p << l.CodigoAB << otra << l.NombreProducto << l.cantidad << fecha << l.Mesero << l.nick << l.Negocio << l.IdProducto
              << l.Hora << l.valor.Campo() << l.detalle << l.BImp << l.ImpX << l.ImpVr << previa.Entero(QStringLiteral("ID")) << QString()
              << QString::number(l.descuento.Valor());
        }
        Recordset filas = conn.Query(sql + QStringLiteral(" RETURNING *"), p);
        qlonglong idConGrupos = 0;
        for (const QVariantList& f : filas.Filas())
            if (f.at(filas.FieldIndex(QStringLiteral("CodigoAB"))).toString() == conGrupos.CodigoAB)
                idConGrupos = f.at(filas.FieldIndex(QStringLiteral("IDCOMANDA"))).toLongLong();
        Parametros pa;
        for (const char* codigoInsumo : {"15110001", "15110002"}) {
            const QString c = QString::fromLatin1(codigoInsumo);
            const double cantidad = receta.value(c, 1);
            pa << idConGrupos << insumo.value(conGrupos.CodigoAB).first << conGrupos.CodigoAB << insumo.value(c).first << c << cantidad
               << cantidad * insumo.value(c).second;
        }
        Recordset acompanamientos = conn.Query(QStringLiteral(
            "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD, COSTO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?) RETURNING *"), pa);
        DAO_Comunicaciones().EncolarLotes({{&filas, CodigoTabla::Comandas, QStringLiteral("A"), false},
                                           {&acompanamientos, CodigoTabla::Acompanamientos, QStringLiteral("A"), false}},
                                          DAO_Comunicaciones::Servidor);
        conn.CommitTrans();
        grabarBare.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("motor: %s, catálogo de %d productos, %d vueltas\n", conn.motor() == Motor::SQLite ? "SQLite" : "PostgreSQL", Productos, Vueltas);
    std::printf("abrir mesa de %d líneas:          %8.3f ms   (filas a mano %8.3f ms, %.2f×; mediana de los pares %.2f×)\n", LineasMesa,
                mediana(abrir), mediana(abrirLeido), mediana(abrir) / std::max(1e-9, mediana(abrirLeido)), mediana(veces));
    // On a server the engine's work runs in another process: this thread's time says nothing of it.
    if (conn.motor() == Motor::SQLite)
        std::printf("  tiempo de procesador:           %8.3f ms   (filas a mano %8.3f ms, %.2f×; mediana de los pares %.2f×)\n",
                    mediana(abrirCpu), mediana(abrirLeidoCpu), mediana(abrirCpu) / std::max(1e-9, mediana(abrirLeidoCpu)),
                    mediana(vecesCpu));
    std::printf("agregar producto con 2 grupos:    %8.3f ms   (filas a mano %8.3f ms)\n", mediana(agregar), mediana(agregarBare));
    std::printf("Grabar %d líneas nuevas:          %8.3f ms   (filas a mano %8.3f ms, %.2f×)\n", LineasGrabar, mediana(grabar),
                mediana(grabarBare), mediana(grabar) / std::max(1e-9, mediana(grabarBare)));
    ConnAdmin = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const motores_bench::ArranqueBench arranque(argc, argv);
    return motores_bench::EnCadaMotor(argc, argv, arranque.dir, 0, [](const QTemporaryDir& dir, const QString& servidor, int) {
        const motores_bench::BaseMedida base(dir, servidor);
        medir(base.Ruta());
        return 0;
    });
}
