// Settling an account of 20 lines paid with three means and a tip through the payment session,
// beside the same rows written with bare statements; then the invoice history of a year
// (600,000 invoices in the history ledger) searched by number and listed for one day, beside
// the bare statements that read the same rows.
// Run: build/bin/bench_pago [postgresql://…] [invoices]  (an SQLite file by default)
#include "data/Esquema.h"
#include "data/RutaPrograma.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "payment/HistoricoFacturas.h"
#include "payment/SesionPago.h"
#include "shell/clsUsuario.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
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
    PrePagoElegido PrePago(double) override { return {}; }
};

void sembrar(clsConnAdmin& c)
{
    for (int p = 0; p < Lineas; ++p) {
        const QString codigo = QString::number(101 + p);
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) VALUES (?, ?, 'COMIDAS', 'COCINA', ?, 1)"),
                  {codigo, QStringLiteral("PRODUCTO %1").arg(p), 1000.0 * (p + 1)});
        c.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, cantidad) VALUES (?, ?, 0, 1, 1)"),
                  {codigo, QStringLiteral("PRODUCTO %1").arg(p)});
    }
    ListaMediosPago.clear();
    const QStringList medios{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Debito"), QStringLiteral("Tarjeta Credito")};
    for (int i = 0; i < medios.size(); ++i) {
        RegistroMedioPago m;
        m.Nombre = QStringLiteral("Medios de Pago %1").arg(i);
        m.Descripcion = medios[i];
        m.Visible = true;
        m.Vr = QString::number(i);
        ListaMediosPago << m;
    }
}

QVector<clsComandas> pedido()
{
    QVector<clsComandas> r;
    for (int p = 0; p < Lineas; ++p) {
        clsComandas l;
        l.CodigoAB = QString::number(101 + p);
        l.NombreProducto = QStringLiteral("PRODUCTO %1").arg(p);
        l.Negocio = QStringLiteral("COCINA");
        l.cantidad = -1;
        l.valor = 1000.0 * (p + 1);
        l.ImpVr = std::round(l.valor * 8 / 108);
        l.BImp = l.valor - l.ImpVr;
        l.ImpX = QStringLiteral("IMPOCONSUMO");
        l.Mesero = QStringLiteral("LUIS");
        l.nick = QStringLiteral("LUIS");
        l.IdProducto = 700;
        l.idComandServer = p;
        r << l;
    }
    return r;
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    setRutaPrograma(dir.path());
    QString ruta = argc > 1 && QByteArray(argv[1]) != "-" ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("Pelmar.db"));
    const int facturas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 600000;
    QString esquema;
    if (DireccionServidor::Es(ruta)) {
        esquema = QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128);
        clsConnAdmin(ruta).comando(QStringLiteral("CREATE SCHEMA ") + esquema);
        ruta += (ruta.contains('?') ? QStringLiteral("&schema=") : QStringLiteral("?schema=")) + esquema;
    }
    {
        clsConnAdmin conn(ruta);
        ConnAdmin = &conn;
        Esquema::CrearOActualizar(conn);
        sembrar(conn);
        ImprimirComanda.clear();
        ImprimirAlGrabar = QStringLiteral("No Aplica");
        ImprimirReciboPago = QStringLiteral("False");
        AbrirCajonPagoEfectivo = false;
        FechaTrabajoTexto = DAO_Comandas().fechaTrabajo();
        RegimenEstablecimiento = QStringLiteral("Simplificado");
        clsUsuario u;
        u.setNombre(QStringLiteral("CAJERA"));
        setUsuarioActual(u);

        DAO_Comandas dao;
        SinDialogos elecciones;
        const QVector<clsComandas> lineas = pedido();
        std::vector<double> liquidar, bare;
        QElapsedTimer t;
        for (int i = 0; i < Cuentas; ++i) {
            const QString mesa = QStringLiteral("B%1").arg(i);
            QVector<clsAcompanamientos> ninguno;
            dao.setCuentaMesa(lineas, mesa, ninguno, 0, 2, 0, false);
            int n = 0;
            QString m = mesa;
            const double valor = dao.getResumenFactura(n, m, 0).PorPagar;
            SesionPago s(elecciones);
            bool ok = false;
            s.Finalizar = [&](bool r) { ok = r; };
            s.CargaCuenta(mesa, 0, 0, 0, 0, {}, {}, valor, 10000);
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
            // The same rows with bare statements: 20 lines settled, 3 payments and the tip.
            t.start();
            conn.BeginTrans();
            conn.comando(QStringLiteral("UPDATE COMANDAS SET Estado = 'Cancelado', IdFactura = ? WHERE IdMesa = ? AND Estado = 'Pendiente'"),
                         {s.NumeroFactura() + 100000, mesa + QStringLiteral("x")});
            for (const clsComandas& l : lineas)
                conn.comando(QStringLiteral("INSERT INTO COMANDAS (CodigoAB, IdMesa, NombreProducto, Cantidad, Valor, Estado, Concepto, BImp, ImpVr) "
                                            "VALUES (?, ?, ?, ?, ?, 'Cancelado', 'Ventas', ?, ?)"),
                             {l.CodigoAB, mesa + QStringLiteral("x"), l.NombreProducto, l.cantidad, l.valor, l.BImp, l.ImpVr});
            for (int p = 0; p < 4; ++p)
                conn.comando(QStringLiteral("INSERT INTO COMANDAS (IdMesa, NombreProducto, Valor, Concepto, Especie) VALUES (?, 'Valor recibido ventas', -1, 'Caja Recibido', 'Efectivo')"),
                             {mesa + QStringLiteral("x")});
            conn.comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = IdFactura + 1 WHERE NombreProducto = 'Registro de Control'"));
            conn.CommitTrans();
            bare.push_back(t.nsecsElapsed() / 1e6);
        }
        const char* motor = conn.motor() == Motor::SQLite ? "SQLite" : "PostgreSQL";
        std::printf("motor: %s, %d cuentas de %d líneas, tres medios y propina\n", motor, Cuentas, Lineas);
        std::printf("mediana liquidar una cuenta:          %8.3f ms\n", mediana(liquidar));
        std::printf("mediana mismas filas a mano:          %8.3f ms\n", mediana(bare));

        QElapsedTimer llenar;
        llenar.start();
        historia(conn, facturas);
        std::printf("historia de %d facturas llenada en %.1f s\n", facturas, llenar.elapsed() / 1000.0);
        HistoricoFacturas h;
        std::vector<double> porNumero, porFecha, porNumeroBare, porFechaBare;
        for (int i = 0; i < 50; ++i) {
            const int n = 1 + (i * 12347) % facturas;
            t.start();
            h.Buscar(QString::number(n));
            porNumero.push_back(t.nsecsElapsed() / 1e6);
            if (!h.Detalle().Encontrada) {
                std::fprintf(stderr, "la factura %d no se encontró\n", n);
                return 1;
            }
            t.start();
            Recordset f = conn.Query(QStringLiteral("SELECT fecha FROM CONGEN WHERE idfactura = ? ORDER BY IDCOMANDA DESC LIMIT 1"), {QString::number(n)});
            Recordset l = conn.Query(QStringLiteral("SELECT * FROM CONGEN WHERE idfactura = ? AND fecha = ?"), {QString::number(n), f.Field(0)});
            porNumeroBare.push_back(t.nsecsElapsed() / 1e6);
            const QDate dia = QDate(2024, 1, 1).addDays((n / 1650) % 360);
            t.start();
            h.Cargar(dia, dia);
            porFecha.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            Recordset d = conn.Query(QStringLiteral("SELECT idfactura, idmesa, SUM(Valor), MAX(hora) FROM CONGEN WHERE concepto = 'Ventas' AND fecha = ? "
                                                    "GROUP BY idfactura, idmesa"),
                                     {dia.toString(Qt::ISODate)});
            porFechaBare.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("mediana buscar una factura por número: %8.3f ms (sentencias a mano %8.3f ms)\n", mediana(porNumero), mediana(porNumeroBare));
        std::printf("mediana listar las facturas de un día: %8.3f ms (sentencia a mano %8.3f ms, %d filas)\n", mediana(porFecha),
                    mediana(porFechaBare), int(h.Filas().size()));
        ConnAdmin = nullptr;
    }
    if (!esquema.isEmpty())
        clsConnAdmin(QString::fromLocal8Bit(argv[1])).comando(QStringLiteral("DROP SCHEMA ") + esquema + QStringLiteral(" CASCADE"));
    return 0;
}
