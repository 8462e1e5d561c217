#include "AjustesPrueba.h"
#include "reports/InformesCajaImpresos.h"
#include "cash/CierreDiario.h"
#include "cash/InformesCaja.h"
#include "parties/DAO_CxPg.h"
#include "payment/AbonoPrePago.h"
#include "reports/InformesCierre.h"
#include "inventory/DAO_MovInv.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/Dao_ConGen.h"
#include "ledger/EstadisticasVentas.h"
#include "payment/ReversionFactura.h"
#include "orders/FixtureComandas.h"
#include "shell/Acceso.h"
#include "shell/FinPrograma.h"
#include "data/DAO_XX0100.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"

#include <QMap>
#include <functional>
#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// A day of a small restaurant, sold and paid through the order store, closed partially or
// finally and checked figure by figure.
class PruebaCierre : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        ModoTerminal = QStringLiteral("CAJERO");
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"), {Dia});
        // Tickets print nowhere; the close's reports are only noted.
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
        InstalarFinPrograma([this] { ++finales; });
        setInformesCaja(nullptr);
        TomarInformesAnotados();
    }
    void TearDown() override
    {
        RegistrarInformesCaja();
        CierreDiario::Sonda() = nullptr;
        InstalarFinPrograma(nullptr);
        PruebaComandas::TearDown();
    }
    // The day the tests sell and close.
    const QDate Dia{2024, 3, 9};
    // Table 5 paid in cash, table 6 by card with a tip; a cash purchase, a transfer out and a
    // movement of the day without a cost.
    void vender()
    {
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)}, 2);
        RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Efectivo"), 36000)});
        ASSERT_GT(dao.CancelarCuenta(f, {}), 0) << persona.Ultimo().toStdString();
        guardar(QStringLiteral("6"), {linea(QStringLiteral("103"), 3)}, 3);
        RegistroFactura g = cuenta(QStringLiteral("6"), {pago(QStringLiteral("Tarjeta Visa"), 20000, 2)}, 2000);
        ASSERT_GT(dao.CancelarCuenta(g, QStringLiteral("GERENTE")), 0) << persona.Ultimo().toStdString();
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
            "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) VALUES ('87', 'TOMATE', 2, 8000, ?, '10:00:00', 'ANA', 'Efectivo', 'Cancelado', "
            "'77', 'Compras y Gastos', 0, '143505001', '0', '0', 'Contado')"), {Dia});
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
            "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) VALUES ('87', 'ENTREGAR EFECTIVO', 1, -5000, ?, '11:00:00', 'ANA', 'Efectivo', "
            "'Cancelado', '0', 'Traslado Efectivo', 0, '132505001', '0', '0', 'Consignacion')"), {Dia});
        RegistroMovimiento m;
        m.Codigo = QStringLiteral("201");
        m.Nombre = QStringLiteral("PAPA FRANCESA");
        m.Concepto = QStringLiteral("De Baja");
        m.Cantidad = -2;
        DAO_MovInv().RegistrarMovimiento(m, 0);
    }
    double uno(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }
    // Counts and sums of every table the close touches: equal before and after a close that
    // did not happen.
    QMap<QString, double> foto()
    {
        QMap<QString, double> m;
        for (const char* t : {"COMANDAS", "COMANCYG", "CONGEN", "RVENT", "Konta", "movinv", "movinv2", "movinvhoy", "CXPG",
                              "COMUNICACIONES", "Comisiones", "RVMES", "INSUMOS", "CONTADORES"})
            m.insert(QString::fromLatin1(t), uno(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        for (const char* s : {"SELECT SUM(Valor) FROM COMANDAS", "SELECT SUM(Valor) FROM CONGEN", "SELECT SUM(Valor) FROM RVENT",
                              "SELECT SUM(Debito) FROM Konta", "SELECT SUM(Cantidad) FROM movinv", "SELECT SUM(Costo) FROM INSUMOS"})
            m.insert(QString::fromLatin1(s), uno(QString::fromLatin1(s)));
        m.insert(QStringLiteral("fecha"), QDate::fromString(control(QStringLiteral("Fecha")).toString(), Qt::ISODate).toJulianDay());
        return m;
    }
    int finales = 0;
    PersonaGuionada persona;
};

TEST_P(PruebaCierre, UnDiaDeVentasQuedaCerradoCifraPorCifra)
{
    vender();
    const double filasDia = uno(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'")) +
                            uno(QStringLiteral("SELECT COUNT(*) FROM COMANCYG"));
    const double siguienteFactura = control(QStringLiteral("IdFactura")).toDouble();
    const double controlEnCola = uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6"));
    QStringList pasos;
    CierreDiario c(false);
    c.Progreso = [&](const QString& t) { pasos << t; };
    ASSERT_TRUE(c.Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(finales, 1);
    EXPECT_LE(pasos.size(), 45);
    // The journal's postings, each told as it starts; the supplies' costs after the costs.
    const QStringList asientos{QStringLiteral("Registrando Contabilidad ventas"), QStringLiteral("Registrando Contabilidad descuentos"),
                             QStringLiteral("Registrando propinas"), QStringLiteral("Registrando domicilios"),
                             QStringLiteral("Registrando medios de pago ventas"), QStringLiteral("Registrando Contabilidad impuestos ventas"),
                             QStringLiteral("Registrando Contabilidad compras"), QStringLiteral("Registrando medios de pago compras"),
                             QStringLiteral("Registrando Contabilidad impuestos de compras"), QStringLiteral("Registrando Contabilidad proveedores")};
    const qsizetype inicio = pasos.indexOf(asientos.first());
    ASSERT_GE(inicio, 0);
    EXPECT_EQ(pasos.mid(inicio, asientos.size()), asientos);
    EXPECT_EQ(pasos.indexOf(QStringLiteral("Calculando Costos insumos")), pasos.indexOf(QStringLiteral("Calculando Costos")) + 1);

    // History: every row of the day, under the working date.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE Fecha = ?"), {Dia}), filasDia);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMANDAS")), 1);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
    // Counters reset, working date advanced, opening cash = 50,000 + 36,000 - 8,000 - 5,000.
    EXPECT_EQ(control(QStringLiteral("Fecha")).toString(), QStringLiteral("2024-03-10"));
    EXPECT_EQ(control(QStringLiteral("Cantidad")).toInt(), 1);
    EXPECT_DOUBLE_EQ(control(QStringLiteral("Valor")).toDouble(), 73000);
    EXPECT_DOUBLE_EQ(control(QStringLiteral("IdProducto")).toDouble(), siguienteFactura);

    // Summary ledger.
    const auto rvent = [&](const char* concepto, const char* nombre) {
        return uno(QStringLiteral("SELECT SUM(Valor) FROM RVENT WHERE Concepto = ? AND NombreProducto = ? AND Fecha = ?"),
                   {QString::fromUtf8(concepto), QString::fromUtf8(nombre), Dia});
    };
    EXPECT_DOUBLE_EQ(rvent("Venta Diaria", "Total Ventas"), 54000);
    EXPECT_DOUBLE_EQ(rvent("Ventas", "CERVEZA"), 16000);
    EXPECT_DOUBLE_EQ(rvent("Efectivo", "Saldo Inicial"), 50000);
    EXPECT_DOUBLE_EQ(rvent("Efectivo", "Ingresos Efectivo"), 36000);
    EXPECT_DOUBLE_EQ(rvent("Efectivo", "Egresos Efectivo"), 13000);
    EXPECT_DOUBLE_EQ(rvent("Efectivo", "Nuevo Saldo"), 73000);
    EXPECT_DOUBLE_EQ(rvent("Compras y Gastos Diaria", "Total Ventas"), 8000);
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT CodigoC FROM RVENT WHERE Concepto = 'Compras y Gastos'")).Texto(QStringLiteral("CodigoC")),
              QStringLiteral("143505001"));
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Cantidad FROM RVENT WHERE Concepto = 'Ocupacion'")), 5);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Cantidad) FROM RVENT WHERE Concepto = 'Clasificacion Ventas'")), 2);

    // Journal: balanced, sales credited net of tax with the tax apart, cash and card debited.
    const QString diario = QStringLiteral(" FROM Konta WHERE TipoComp = 'Diario' AND Concepto <> 'UTILIDAD DEL EJERCICIO' AND Fecha = ?");
    EXPECT_NEAR(uno(QStringLiteral("SELECT SUM(Debito)") + diario, {Dia}), uno(QStringLiteral("SELECT SUM(Credito)") + diario, {Dia}), 0.005);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE Codigo = '110505001' AND Fecha = ?"), {Dia}), 36000);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo = '110505001' AND Fecha = ?"), {Dia}), 13000);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo IN ('414015001', '240801001') AND Fecha = ?"), {Dia}),
                     54000);
    // No one-sided result row: the carry-forward closes the income into the result account.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'")), 0);
    EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-04-01'")), 0);

    // Stock: the day's consumption booked, every movement costed and moved to history.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    // Sold units leave stock with the sign the order lines carry.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Concepto = 'Producto Vendido' AND Codigo = '102'")), -2);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Costo FROM movinv WHERE Concepto = 'De Baja'")), 1400);
    // The open day's copy carries the same cost.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(COSTO) FROM movinv2 WHERE Concepto = 'De Baja'")), 1400);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM movinv2")), uno(QStringLiteral("SELECT COUNT(*) FROM movinv2 WHERE Fecha = ?"), {Dia}));

    // Outbox: the control row, the history and the summary.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Campo3 = 'Registro de Control'")), 1);
    EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6")), controlEnCola);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24")), filasDia);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7")), uno(QStringLiteral("SELECT COUNT(*) FROM RVENT")));
    EXPECT_EQ(TomarInformesAnotados(), QStringList{});   // no report switched on
}

// A summary row holds its lines' exact total: 0,10 + 0,20 + 0,40 added as binary fractions give
// 0,7000000000000001 on PostgreSQL.
TEST_P(PruebaCierre, LosResumenesDelCierreGuardanElTotalExactoDeSusLineas)
{
    for (const char* valor : {"0.1", "0.2", "0.4"})
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
            "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) VALUES ('87', 'SERVILLETAS', 1, %1, ?, '10:00:00', 'ANA', 'Efectivo', 'Cancelado', "
            "'77', 'Compras y Gastos', 0, '143505001', '0', '0', 'Contado')").arg(QLatin1String(valor)), {Dia});
    ResumenCierre(Dia).Compras();
    for (const char* concepto : {"Compras y Gastos", "Compras y Gastos Diaria"}) {
        Recordset rs = Conn().Query(QStringLiteral("SELECT Valor, SubTotal FROM RVENT WHERE Concepto = ? AND Fecha = ?"),
                                    {QString::fromLatin1(concepto), Dia});
        ASSERT_FALSE(rs.Eof()) << concepto;
        EXPECT_EQ(rs.Doble(QStringLiteral("Valor")), 0.7) << concepto;
        EXPECT_EQ(rs.Doble(QStringLiteral("SubTotal")), 0.7) << concepto;
    }
}

// Each sale line's credit in the journal is its value at the centavo less its tax at the peso,
// a half to the even neighbour on the decimal the amount stands for, whether the engine or the
// program writes the rows. The first day has only amounts whose halves a double holds exactly;
// the second adds values whose decimal half a double falls short of (1,015 is
// 1,01499999999999990230 as a double), which the engine would round down; the third names no
// party at all.
TEST_P(PruebaCierre, CadaLineaVendidaLlegaAlDiarioConSuValorAlCentavoMenosSuImpuestoAlPeso)
{
    struct Caso {
        const char* factura;
        QVariant valor, iva;
        const char* tercero;
        double credito;
        const char* documento;
    };
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (71, '900100200', 'CLIENTE'), "
                                  "(72, NULL, 'SIN DOCUMENTO')"));
    const QVector<QVector<Caso>> dias{
        {{"1", 10800.0, 800.0, "71", 10000, "900100200"},
         {"2", 10800.0, 740.5, " 71 ", 10060, "900100200"},   // 740,5 goes down to 740; the party by its trimmed number
         {"3", 10800.0, 741.5, "72", 10058, ""},              // 741,5 goes up to 742
         {"4", -10800.0, -740.5, nullptr, 10060, ""},
         {"5", 0.125, 0.0, "999", 0.12, ""},
         {"6", 0.375, 0.0, nullptr, 0.38, ""},
         {"7", 10800.5, 0.5, nullptr, 10800.5, ""},
         {"8", 100.0, 2.5, nullptr, 98, ""},
         {"9", 100.0, 3.5, nullptr, 96, ""},
         {"10", QVariant(), QVariant(), nullptr, 0, ""}},   // a line with nothing in it, not even its name
        {{"11", 1.015, 0.0, "71", 1.02, "900100200"},
         {"12", 2.675, 0.0, nullptr, 2.68, ""},
         {"13", 1.005, 0.0, nullptr, 1.00, ""},
         {"14", 10800.0, 740.5, nullptr, 10060, ""}},
        {{"15", 10800.0, 800.0, nullptr, 10000, ""}},   // a day that names no party at all
    };
    QDate fecha = Dia;
    for (const QVector<Caso>& dia : dias) {
        for (const Caso& c : dia)
            Conn().comando(QStringLiteral(
                "INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, Especie, estado, idfactura, concepto, Impx, "
                "ImpVr, Tercero) VALUES ('5', ?, 1, ?, ?, '12:00:00', 'Efectivo', 'Cancelado', ?, 'Ventas', 'IVA 8', ?, ?)"),
                {c.valor.isNull() ? QVariant() : QVariant(QStringLiteral("PLATO ") + QLatin1String(c.factura)), c.valor, fecha,
                 QString::fromLatin1(c.factura), c.iva,
                 c.tercero ? QVariant(QString::fromLatin1(c.tercero)) : QVariant()});
        ContabilidadCierre(fecha).Ventas();
        for (const Caso& c : dia) {
            Recordset rs = Conn().Query(QStringLiteral(
                "SELECT NumeroComp, COALESCE(Nombre, 'nulo') AS Nombre, COALESCE(Tercero, 'nulo') AS Tercero, Debito, Credito, Concepto FROM Konta "
                "WHERE Codigo = '414015001' AND Fecha = ? AND \"Or\" = ?"), {fecha, QString::fromLatin1(c.factura)});
            ASSERT_FALSE(rs.Eof()) << c.factura;
            EXPECT_EQ(rs.Doble(QStringLiteral("Credito")), c.credito) << c.factura;
            EXPECT_EQ(rs.Doble(QStringLiteral("Debito")), 0) << c.factura;
            EXPECT_EQ(rs.Texto(QStringLiteral("Tercero")), QString::fromLatin1(c.documento)) << c.factura;
            EXPECT_EQ(rs.Texto(QStringLiteral("Nombre")), c.valor.isNull() ? QString() : QStringLiteral("PLATO ") + QLatin1String(c.factura));
            EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), QStringLiteral("Venta Diaria"));
            EXPECT_EQ(rs.Texto(QStringLiteral("NumeroComp")), QStringLiteral("Aut") + fecha.toString(Qt::ISODate));
            rs.MoveNext();
            EXPECT_TRUE(rs.Eof()) << c.factura;
        }
        fecha = fecha.addDays(1);
    }
}

// Each sale line in history carries its party's document, found by the party's exact number:
// a party without a document leaves it empty, and a number no party has leaves the line as it
// was.
TEST_P(PruebaCierre, CadaLineaLlevaAlHistorialElDocumentoDeSuTercero)
{
    vender();
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (71, '900100200', 'CLIENTE'), "
                                  "(72, NULL, 'SIN DOCUMENTO'), (73, '800300400', 'OTRO CLIENTE')"));
    const struct {
        const char* producto;
        QVariant tercero;
        QVariant documento;
    } casos[] = {
        {"101", 71, QStringLiteral("900100200")},
        {"102", 72, QVariant()},
        {"103", 999, QVariant()},
    };
    for (const auto& c : casos)
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Tercero = ? WHERE CodigoAB = ? AND Concepto = 'Ventas'"),
                       {c.tercero, QString::fromLatin1(c.producto)});
    ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
    for (const auto& c : casos) {
        Recordset rs = Conn().Query(QStringLiteral("SELECT usuario FROM CONGEN WHERE CodigoAB = ? AND concepto = 'Ventas'"),
                                    {QString::fromLatin1(c.producto)});
        ASSERT_FALSE(rs.Eof()) << c.producto;
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(rs.Field(QStringLiteral("usuario")).isNull(), c.documento.isNull()) << c.producto;
            EXPECT_EQ(rs.Texto(QStringLiteral("usuario")), c.documento.toString()) << c.producto;
        }
    }
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE usuario = '800300400'")), 0);
}

// The final close after a partial one gives the party's document to its own period's lines only:
// a purchase the partial close already moved keeps the person who recorded it.
TEST_P(PruebaCierre, ElCierreFinalNoCambiaLoQueElParcialYaLlevoAlHistorial)
{
    vender();
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre) VALUES (71, '900100200', 'PROVEEDOR')"));
    Conn().comando(QStringLiteral("UPDATE COMANCYG SET Tercero = '71', usuario = 'ANA' WHERE NombreProducto = 'TOMATE'"));
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Tercero = '71' WHERE CodigoAB = '101' AND Concepto = 'Ventas'"));
    ASSERT_TRUE(CierreDiario(true).Ejecutar()) << persona.Ultimo().toStdString();
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)}, 1);
    RegistroFactura f = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 8000)});
    ASSERT_GT(dao.CancelarCuenta(f, {}), 0);
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Tercero = '71' WHERE CodigoAB = '102' AND Concepto = 'Ventas'"));
    ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
    const auto texto = [this](const QString& sql) { return Conn().Query(sql).Texto(QStringLiteral("x")); };
    EXPECT_EQ(texto(QStringLiteral("SELECT usuario AS x FROM CONGEN WHERE NombreProducto = 'TOMATE'")), QStringLiteral("ANA"));
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE concepto = 'Ventas' AND Tercero = '71' AND usuario = '900100200'")),
              uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE concepto = 'Ventas' AND Tercero = '71'")));
    EXPECT_GE(uno(QStringLiteral("SELECT COUNT(DISTINCT CodigoAB) FROM CONGEN WHERE concepto = 'Ventas' AND Tercero = '71'")), 2);
}

TEST_P(PruebaCierre, UnCierreParcialYLuegoElFinalLlevanAmbosPeriodosAlDiario)
{
    vender();
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, Concepto) "
                                  "VALUES ('CERVEZA', 1, 8000, ?, '09:00:00', 'Comanda Borrada')"), {Dia});
    ASSERT_TRUE(CierreDiario(true).Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("Fecha")).toString(), Dia.toString(Qt::ISODate));
    EXPECT_DOUBLE_EQ(control(QStringLiteral("Valor")).toDouble(), 73000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Codigo = '414015001'")), 0);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM movinv WHERE Concepto = 'Producto Vendido'")), 0);

    // The second period: one more cash sale.
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)}, 1);
    RegistroFactura f = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 8000)});
    ASSERT_GT(dao.CancelarCuenta(f, {}), 0);
    ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();

    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Valor) FROM RVENT WHERE Concepto = 'Venta Diaria'")), 62000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Venta Diaria'")), 2);
    // Both periods reach the journal; the annulment is summarised once.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE Codigo IN ('110505001', '111005001')")), 64000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Anulacion'")), 1);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Concepto = 'Producto Vendido' AND Codigo = '102'")), -3);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'")), 0);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM RVENT WHERE NombreProducto = 'Nuevo Saldo' ORDER BY Id DESC LIMIT 1")), 81000);
}

// Every report that reads the day summaries, as text: the same whether a day is read from its
// summary or from the ledger's own rows.
static QStringList informesDelResumen(const QDate& dia)
{
    DAO_Rvent r;
    const int mes = dia.month(), ano = dia.year();
    SeccionesCierre todas;
    todas.Productos = todas.Mesa = todas.Categorias = todas.Negocio = todas.Compras = todas.ComprasProveedores = todas.Terceros =
        todas.Medios = todas.Traslados = true;
    SeccionesCierre desglosadas = todas;
    desglosadas.CategoriasImpuestos = desglosadas.CategoriasDescuentos = desglosadas.NegocioImpuestos = desglosadas.NegocioDescuentos = true;
    const std::pair<const char*, Recordset> informes[] = {
        {"unidades del mes", r.UnidadesVendidasProductoMes(mes, ano)},
        {"unidades del año", r.UnidadesVendidasProductoMes(0, ano)},
        {"valor del mes, cocina", r.ValorVendidasProductoMes(mes, ano, QStringLiteral("COCINA"))},
        {"compras del año", r.getValorComprasMes(ano, 0, 0)},
        {"gastos del mes", r.getUnidadesGastosMes(ano, mes, 0)},
        {"compras y gastos del año", r.getValorCompraGastosMes(ano, 0, 0)},
        {"costo y utilidad", r.TablaCostoUtilidad(dia.addDays(-40), dia)},
        {"costo estimado", r.TablaCostoUtilidadEstiado(QDate(ano, 1, 1), QDate(ano, 12, 31))},
        {"resumen de cierre del día", r.DatosCierre(dia, dia, todas)},
        {"resumen de cierre del año", r.DatosCierre(QDate(ano, 1, 1), QDate(ano, 12, 31), todas)},
        {"resumen de cierre con impuestos y descuentos", r.DatosCierre(dia.addDays(-5), dia, desglosadas)},
        {"propinas del día", Dao_ConGen().RepartoPropinas(dia, dia)},
        {"propinas del mes", Dao_ConGen().RepartoPropinas(dia.addDays(-40), dia)},
    };
    QStringList texto;
    const TablaEstadistica medios = EstadisticasVentas::VentasMediosPago(mes, ano);
    texto << QStringLiteral("medios de pago") << medios.Titulos.join(QLatin1Char('|'));
    for (const QVariantList& f : medios.Filas) {
        QStringList fila;
        for (const QVariant& v : f)
            fila << v.toString();
        texto << fila.join(QLatin1Char('|'));
    }
    for (const auto& [nombre, rs] : informes) {
        Recordset x = rs;
        texto << QString::fromUtf8(nombre);
        for (; !x.Eof(); x.MoveNext()) {
            QStringList fila;
            for (int i = 0; i < x.FieldCount(); ++i)
                fila << x.Field(i).toString();
            texto << fila.join(QLatin1Char('|'));
        }
    }
    return texto;
}

TEST_P(PruebaCierre, LosResumenesDelDiaDanLoMismoQueLasFilasDelLibro)
{
    // Each report as the ledger's rows alone give it, with no day summarised.
    const auto sinResumen = [this](const QDate& dia) {
        Conn().comando(QStringLiteral("DELETE FROM RVDIA"));
        Conn().comando(QStringLiteral("DELETE FROM RVDIAC"));
        Conn().comando(QStringLiteral("DELETE FROM RVDIAP"));
        Conn().comando(QStringLiteral("DELETE FROM RVDIAS"));
        return informesDelResumen(dia);
    };
    const auto resumidos = [this] { return uno(QStringLiteral("SELECT COUNT(*) FROM RVDIA WHERE Fecha = ?"), {Dia}); };
    vender();
    ASSERT_TRUE(CierreDiario(true).Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_GT(resumidos(), 0);
    {
        const QStringList conResumen = informesDelResumen(Dia);
        Transaccion t(Conn());
        EXPECT_EQ(conResumen, sinResumen(Dia)) << "tras el cierre parcial";
    }

    // The second period: a sale, an invoice of the first period reversed and paid again, and
    // one more purchase of the same supply.
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)}, 1);
    RegistroFactura f = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 8000)});
    const int n = dao.CancelarCuenta(f, {});
    ASSERT_GT(n, 0) << persona.Ultimo().toStdString();
    guardar(QStringLiteral("8"), {linea(QStringLiteral("101"), 2)}, 2);
    RegistroFactura g = cuenta(QStringLiteral("8"), {pago(QStringLiteral("Efectivo"), 44000)}, 4000);
    const int m = dao.CancelarCuenta(g, {});
    ASSERT_GT(m, 0) << persona.Ultimo().toStdString();
    RegistroFactura r;
    r.Mesa = QStringLiteral("8");
    persona.respuestas << true;
    ASSERT_TRUE(ReversionFactura::Reversar(m, r)) << persona.Ultimo().toStdString();
    RegistroFactura h = cuenta(QStringLiteral("8"), {pago(QStringLiteral("Tarjeta Visa"), 43000, 2)}, 3000);
    ASSERT_GT(dao.CancelarCuenta(h, {}), 0)
        << persona.Ultimo().toStdString();
    Conn().comando(QStringLiteral(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
        "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) VALUES ('87', 'TOMATE', 3, 12000, ?, '16:00:00', 'ANA', 'Efectivo', 'Cancelado', "
        "'78', 'Compras y Gastos', 0, '143010001', '0', '0', 'Contado')"), {Dia});
    ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
    // The final close rewrote the day's summary: one row per product, code and account.
    EXPECT_EQ(resumidos(), uno(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT Concepto, NombreProducto, Codigo, CodigoC FROM RVENT "
                                              "WHERE Fecha = ? AND Concepto IN ('Ventas', 'Compras y Gastos')) d"), {Dia}));
    // A day an older version wrote, never summarised, is read from the ledger beside the summaries.
    Conn().comando(QStringLiteral("INSERT INTO RVENT (Concepto, NombreProducto, Cantidad, Valor, Fecha, Item, Costo, SubTotal, Codigo, CodigoC) "
                                  "VALUES ('Ventas', 'CERVEZA', -4, 32000, ?, 1, 2500, 29630, '102', NULL), "
                                  "('Compras y Gastos', 'TOMATE', 5, 20000, ?, 1, 0, 20000, '0', '143010001'), "
                                  "('Valor recibido ventas', 'Efectivo', 1, -32000, ?, 1, 0, 0, '', NULL), "
                                  "('Anulacion', 'CERVEZA', 1, 8000, ?, 1, 0, 7407, '102', NULL)"),
                   {Dia.addDays(-3), Dia.addDays(-3), Dia.addDays(-3), Dia.addDays(-3)});
    Conn().comando(QStringLiteral("INSERT INTO CONGEN (idfactura, NombreProducto, cantidad, Valor, fecha, mesero, concepto, CODIGOC) "
                                  "VALUES ('900', 'CERVEZA', 1, 8000, ?, 'LUIS', 'Ventas', 'BAR'), "
                                  "('900', 'Valor recibido propinas', 1, -800, ?, '', 'Caja Recibido', NULL)"),
                   {Dia.addDays(-3), Dia.addDays(-3)});
    const QStringList conResumen = informesDelResumen(Dia);
    EXPECT_TRUE(conResumen.contains(QStringLiteral("unidades del mes"))) << conResumen.join(QLatin1Char('\n')).toStdString();
    // The close summaries, the tips and the means have rows to compare.
    for (const char* informe : {"resumen de cierre del día", "resumen de cierre del año", "propinas del día", "propinas del mes", "medios de pago"}) {
        const qsizetype i = conResumen.indexOf(QString::fromUtf8(informe));
        ASSERT_GE(i, 0) << informe;
        const qsizetype fila = i + (qstrcmp(informe, "medios de pago") == 0 ? 2 : 1);   // the means' titles come first
        EXPECT_GE(fila < conResumen.size() ? conResumen[fila].count(QLatin1Char('|')) : 0, 1) << informe;
    }
    Transaccion t(Conn());
    EXPECT_EQ(conResumen, sinResumen(Dia)) << "tras el cierre final";
}

// The final close empties the day's lines and their side dishes; the control row stays as it
// was, under its own key, and the lines taken afterwards are numbered after the closed day's.
// A side dish that does not leave with the day keeps its line.
TEST_P(PruebaCierre, ElCierreVaciaLasLineasConSusAcompanamientosYElControlQuedaConSuClave)
{
    for (const bool enElControl : {false, true}) {
        SCOPED_TRACE(enElControl ? "a side dish on the control row" : "side dishes of the day's lines only");
        vender();
        Conn().comando(QStringLiteral(
            "INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD) "
            "SELECT IDCOMANDA, NombreProducto, IdProducto, 'PAPA FRANCESA', '201', 1 FROM COMANDAS WHERE Concepto = 'Ventas'"));
        ASSERT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
        const double clave = control(QStringLiteral("IDCOMANDA")).toDouble();
        if (enElControl)
            Conn().comando(QStringLiteral("INSERT INTO ACOMPANAMIENTOS (IDCOMANDA, NOMBREPRODUCTO, ACOMPANAMIENTO, CODINSUMO, CANTIDAD) "
                                          "VALUES (?, 'Registro de Control', 'NINGUNO', '0', 0)"),
                           {clave});
        const double ultima = uno(QStringLiteral("SELECT MAX(IDCOMANDA) FROM COMANDAS"));
        ASSERT_TRUE(CierreDiario(false).Ejecutar()) << persona.Ultimo().toStdString();
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMANDAS")), 1);
        EXPECT_EQ(control(QStringLiteral("IDCOMANDA")).toDouble(), clave);
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), enElControl ? 1 : 0);
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS WHERE IDCOMANDA = ?"), {clave}), enElControl ? 1 : 0);
        guardar(QStringLiteral("9"), {linea(QStringLiteral("101"), 1)}, 1);
        EXPECT_GT(uno(QStringLiteral("SELECT MIN(IDCOMANDA) FROM COMANDAS WHERE IdMesa = '9'")), ultima);
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE IdMesa = '9'"));
        Conn().comando(QStringLiteral("DELETE FROM ACOMPANAMIENTOS"));
    }
}

TEST_P(PruebaCierre, UnFalloEnCualquierPasoDejaElDiaComoEstaba)
{
    vender();
    const QMap<QString, double> antes = foto();
    CierreDiario referencia(false);
    // Every step of the close, failing in turn.
    for (int paso : {2, 5, 12, 20, 28, 32}) {
        CierreDiario::Sonda() = [paso](int p) {
            if (p == paso)
                throw std::runtime_error("corte de luz");
        };
        EXPECT_FALSE(CierreDiario(false).Ejecutar()) << paso;
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("El sistema se restauro los datos para volver a hacer el cierre, si el problema persiste contacte a su proveedor"));
        EXPECT_EQ(foto(), antes) << paso;
        EXPECT_FALSE(Conn().EnTransaccion());
    }
    EXPECT_EQ(finales, 0);
}

TEST_P(PruebaCierre, NadieMasEntraMientrasCorreElCierre)
{
    vender();
    // A second press while the close runs is refused.
    bool probado = false;
    CierreDiario::Sonda() = [&](int p) {
        if (p != 3 || probado)
            return;
        probado = true;
        EXPECT_TRUE(CierreDiario::EnCurso());
        EXPECT_FALSE(CierreDiario(true).Ejecutar());
    };
    ASSERT_TRUE(CierreDiario(true).Ejecutar());
    EXPECT_TRUE(probado);
    // Told once the close's transaction has ended: no box waits inside it.
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("El cierre ya está en curso"))) << persona.mostrados.join(u'|').toStdString();
    CierreDiario::Sonda() = nullptr;

    // Another terminal's final close advanced the date after this person agreed to close the
    // 9th: this one changes nothing.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = '2024-03-10' WHERE NombreProducto = 'Registro de Control'"));
    const QMap<QString, double> antes = foto();
    EXPECT_FALSE(CierreDiario(false, QDate(2024, 3, 9)).Ejecutar());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Otra terminal ya cerró este periodo del 09/03/2024")));
    EXPECT_EQ(foto(), antes);
}

// Two terminals on one day: the close made at the first moves the working date, and the second,
// still running, works on the new date at once: no terminal keeps a copy of it.
TEST_P(PruebaCierre, LaOtraTerminalTrabajaEnLaFechaQueDejaElCierre)
{
    const std::unique_ptr<clsConnAdmin> otra = bd->OtraConexion();
    const auto enLaOtra = [&](const std::function<void()>& trabajo) {
        clsConnAdmin* propia = std::exchange(ConnAdmin, otra.get());
        trabajo();
        ConnAdmin = propia;
    };
    const auto fechaPedido = [&](const QString& mesa) {
        return Conn().Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE IdMesa = ?"), {mesa}).Texto(QStringLiteral("Fecha")).left(10);
    };
    vender();
    enLaOtra([&] { EXPECT_EQ(FechaTrabajo(), Dia); });
    struct Caso {
        bool parcial;
        QString mesa;
        QDate despues;
    };
    const Caso casos[] = {{true, QStringLiteral("7"), Dia}, {false, QStringLiteral("8"), Dia.addDays(1)}};
    for (const Caso& c : casos) {
        const QVector<clsComandas> pedido{linea(QStringLiteral("102"), 1)};
        ASSERT_TRUE(CierreDiario(c.parcial).Ejecutar()) << persona.Ultimo().toStdString();
        enLaOtra([&] {
            EXPECT_EQ(FechaTrabajo(), c.despues) << c.parcial;
            guardar(c.mesa, pedido, 1);
        });
        EXPECT_EQ(fechaPedido(c.mesa), c.despues.toString(Qt::ISODate)) << "the order taken there after the close";
        EXPECT_EQ(FechaTrabajo(), c.despues) << "and this terminal, before it restarts";
    }
}

TEST_P(PruebaCierre, LasComisionesSeLiquidanUnaVezAunqueElCierreSeRepita)
{
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso, Base) "
                                  "VALUES (60, 601, 'LUIS MESERO', '1', 'LUIS', 'MESERO', 10)"));
    vender();
    const int modo = ajustes().identidad.ModoFuncionamiento;
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = 3; });
    const double lineas = uno(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Cancelado'"));
    ASSERT_GT(lineas, 0);
    // A close that fails after settling them leaves none.
    CierreDiario::Sonda() = [](int p) {
        if (p == 4)
            throw std::runtime_error("corte de luz");
    };
    CierreDiario fallido(true);
    fallido.LiquidarComisiones = true;
    EXPECT_FALSE(fallido.Ejecutar());
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Comisiones")), 0);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'COMISION'")), 0);
    // The retried close settles them once: a tenth of what the waiter sold.
    CierreDiario::Sonda() = nullptr;
    CierreDiario c(true);
    c.LiquidarComisiones = true;
    ASSERT_TRUE(c.Ejecutar()) << persona.Ultimo().toStdString();
    FijarAjuste([&](Ajustes& a) { a.identidad.ModoFuncionamiento = modo; });
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Comisiones WHERE FECHA = ?"), {Dia}), lineas);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'COMISION'")), 1);
    EXPECT_NEAR(uno(QStringLiteral("SELECT SUM(Valor) FROM CXPG WHERE Concepto = 'COMISION'")),
                -uno(QStringLiteral("SELECT SUM(TURNO) FROM Comisiones")), 0.5);
    EXPECT_NEAR(uno(QStringLiteral("SELECT SUM(TURNO) FROM Comisiones")), 5400, 0.5);
}

TEST_P(PruebaCierre, FueraDelModoTresSoloElCierreParcialGuardaLasComisionesDelDia)
{
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso, Base) "
                                  "VALUES (60, 601, 'LUIS MESERO', '1', 'LUIS', 'MESERO', 10)"));
    const auto avisos = [&] {
        Conn().comando(QStringLiteral("INSERT INTO MENSAJE (DESTINO, mensaje, PRIORIDAD) VALUES ('LUIS', 'lista del servidor', -2), "
                                      "('LUIS', 'Reunión a las 4', 1)"));
    };
    vender();
    avisos();
    const double lineas = uno(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas' AND Estado = 'Cancelado'"));
    ASSERT_GT(lineas, 0);
    CierreDiario parcial(true);
    parcial.LiquidarComisiones = true;
    ASSERT_TRUE(parcial.Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Comisiones WHERE FECHA = ?"), {Dia}), lineas);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MENSAJE WHERE PRIORIDAD = -2")), 0);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MENSAJE")), 1);

    // The final close settles without writing the lines.
    guardar(QStringLiteral("7"), {linea(QStringLiteral("102"), 1)}, 1);
    RegistroFactura f = cuenta(QStringLiteral("7"), {pago(QStringLiteral("Efectivo"), 8000)});
    ASSERT_GT(dao.CancelarCuenta(f, {}), 0);
    avisos();
    CierreDiario final(false);
    final.LiquidarComisiones = true;
    ASSERT_TRUE(final.Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Comisiones")), lineas);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MENSAJE WHERE PRIORIDAD = -2")), 0);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM MENSAJE")), 2);
}

// Outside mode 3 a hundredth of the day's sales is shared equally among the confirmed staff:
// a share that does not fall on a cent is booked rounded to one, never with the division's tail.
TEST_P(PruebaCierre, LaParteIgualDeComisionLlegaAlLibroEnCentavosEnteros)
{
    // Seven people: the day's hundredth does not divide into cents among them.
    const char* const cargos[] = {"MESERO", "CAJERO", "COCINA"};
    constexpr int personas = 7;
    for (int i = 0; i < personas; ++i) {
        const QString nombre = QStringLiteral("PERSONA %1").arg(i);
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso, Base) VALUES (?, ?, ?, '1', ?, ?, 10)"),
                       {60 + i, 600 + i, nombre, QStringLiteral("P%1").arg(i), QString::fromLatin1(cargos[i % 3])});
        Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Confirmacion) VALUES (?, ?, 'Si')"),
                       {nombre, FechaSql(Dia.toString(Qt::ISODate))});
    }
    vender();
    const double base = DAO_Comandas().totalVentas({}).Valor() + uno(QStringLiteral(
        "SELECT COALESCE(SUM(Valor), 0) FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' AND IdFactura <> '0' "
        "AND (Especie = 'Efectivo' OR Especie = 'Tarjeta')"));
    const double exacta = base / personas / 100;
    // the fixture's day does not divide into cents: the case is the one that matters
    ASSERT_GT(std::abs(exacta * 100 - std::round(exacta * 100)), 1e-6) << base;
    CierreDiario parcial(true);
    parcial.LiquidarComisiones = true;
    ASSERT_TRUE(parcial.Ejecutar()) << persona.Ultimo().toStdString();
    Recordset rs = Conn().Query(QStringLiteral("SELECT IdEmpleado, Valor FROM CXPG WHERE Concepto = 'COMISION' ORDER BY IdEmpleado"));
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++n) {
        const double v = rs.Doble(QStringLiteral("Valor"));
        EXPECT_DOUBLE_EQ(v, -std::round(exacta * 100) / 100) << rs.Texto(QStringLiteral("IdEmpleado")).toStdString();
    }
    EXPECT_EQ(n, personas);
}

// Outside mode 3 the staff share the percentage of the day's sales the close page stores: a rate
// of 0 books nothing, a rate with decimals is split among the confirmed cashiers, waiters and
// cooks only.
TEST_P(PruebaCierre, FueraDelModoTresLaComisionEsElPorcentajeConfiguradoDeLasVentas)
{
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, Nick, Acceso, Base) VALUES "
                                  "(60, 601, 'LUIS MESERO', '1', 'LUIS', 'MESERO', 0), (61, 602, 'ANA CAJERA', '2', 'ANA', 'CAJERO', 0), "
                                  "(62, 603, 'PEDRO GERENTE', '3', 'PEDRO', 'ADMINISTRADOR', 0)"));
    for (const char* nombre : {"LUIS MESERO", "ANA CAJERA", "PEDRO GERENTE"})
        Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Entrada, Accesos, Dia, Confirmacion) VALUES (?, ?, '08:00', 1, 'Abierto', 'Si')"),
                       {QString::fromUtf8(nombre), Dia});
    vender();
    const double ventas = uno(QStringLiteral("SELECT SUM(ABS(Valor)) FROM COMANDAS WHERE Concepto = 'Ventas'"));
    ASSERT_GT(ventas, 0);
    const struct {
        QString tasa;
        bool parcial;
        double cadaUno;
    } casos[] = {{QStringLiteral("2,5"), true, ventas * 2.5 / 100 / 2}, {QStringLiteral("0"), false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tasa.toStdString());
        Conn().comando(QStringLiteral("DELETE FROM CXPG WHERE Concepto = 'COMISION'"));
        DAO_XX0100().setVariable(QStringLiteral("Porcentaje Comision Cierre"), c.tasa);
        CierreDiario cierre(c.parcial);
        cierre.LiquidarComisiones = true;
        ASSERT_TRUE(cierre.Ejecutar()) << persona.Ultimo().toStdString();
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'COMISION'")), c.cadaUno > 0 ? 2 : 0);
        for (int id : {60, 61})
            EXPECT_NEAR(-uno(QStringLiteral("SELECT COALESCE(SUM(Valor), 0) FROM CXPG WHERE Concepto = 'COMISION' AND IdEmpleado = ?"), {id}),
                        c.cadaUno, 0.01) << id;
        EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Concepto = 'COMISION' AND IdEmpleado = 62")), 0);
    }
}

// The close's voucher lists the day's movement with parties under their names, with the money
// that moved: a prepaid top-up in cash and a supplier's payment.
TEST_P(PruebaCierre, ElComprobanteMuestraElMovimientoDeTercerosDelDia)
{
    const bool terceros = ajustes().cierre.ImprimirConsolidadoCierreTerceros;
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirConsolidadoCierreTerceros = true; });
    vender();
    EXPECT_EQ(AbonoPrePago().Grabar(QStringLiteral("4455"), 0, 0, QStringLiteral("10000")), AbonoPrePago::Campo::Ninguno);
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor) VALUES (70, '800555777', 'CARNES DEL SUR', ?)"), {true});
    ASSERT_TRUE(DAO_CxPg().RegistrarDebito(70, QStringLiteral("ANA"), Dinero::DePesos(4000), QStringLiteral("Abono"), QStringLiteral("Efectivo"), QStringLiteral("1"), 0, QString()));
    CierreDiario c(false);
    const bool hecho = c.Ejecutar();
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirConsolidadoCierreTerceros = terceros; });
    ASSERT_TRUE(hecho) << persona.Ultimo().toStdString();
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirConsolidadoCierreTerceros = true; });
    const QStringList lineas = InformesCierre().DocumentoCierreDiario(QStringLiteral("2024-03-09")).Lineas();
    FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirConsolidadoCierreTerceros = terceros; });
    const int titulo = int(lineas.indexOf(QStringLiteral("MOVIMIENTO TERCEROS")));
    ASSERT_GE(titulo, 0) << lineas.join(u'\n').toStdString();
    QStringList seccion;
    for (int i = titulo + 1; i < lineas.size() && !lineas.at(i).startsWith(QStringLiteral("TOTAL")); ++i)
        seccion << lineas.at(i).simplified();
    // The supplier paid out, the wristband topped up in: each under its own name and number.
    EXPECT_EQ(seccion, (QStringList{QStringLiteral("CARNES DEL SUR 1 -4.000"), QStringLiteral("70"), QStringLiteral("PREPAGOS 2 1 10.000")}))
        << lineas.join(u'\n').toStdString();
}

INSTANCIAR_MOTORES(PruebaCierre);

// A terminal closing the day and losing its power at some point of the close.
namespace cierre_cortado {

// Counts and sums of every table the close touches, through any connection.
QMap<QString, double> foto(clsConnAdmin& c)
{
    QMap<QString, double> m;
    const auto uno = [&](const QString& s) { return c.Query(s).Field(0).toDouble(); };
    for (const char* t : {"COMANDAS", "COMANCYG", "CONGEN", "RVENT", "Konta", "movinv", "movinv2", "movinvhoy", "CXPG",
                          "COMUNICACIONES", "RVMES", "CONTADORES", "ACOMPANAMIENTOS"})
        m.insert(QString::fromLatin1(t), uno(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
    for (const char* s : {"SELECT SUM(Valor) FROM COMANDAS", "SELECT SUM(Valor) FROM CONGEN", "SELECT SUM(Valor) FROM RVENT",
                          "SELECT SUM(Debito) FROM Konta", "SELECT SUM(Credito) FROM Konta", "SELECT SUM(Cantidad) FROM movinv",
                          "SELECT SUM(Costo) FROM INSUMOS", "SELECT SUM(Cantidad) FROM COMANDAS"})
        m.insert(QString::fromLatin1(s), uno(QString::fromLatin1(s)));
    m.insert(QStringLiteral("fecha"),
             QDate::fromString(c.Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")).Field(0).toString(),
                               Qt::ISODate).toJulianDay());
    return m;
}

// How a close in another process is cut: by itself when it reaches step `propio`, or from here
// `retardo` microseconds after it reported step `tras` (wherever it has got to by then). A
// rehearsal runs the whole close inside a transaction it never commits.
struct Corte {
    int propio = 0;
    int tras = 0;
    int retardo = 0;
    bool ensayo = false;
};
struct Desenlace {
    bool matado = false;   // died by SIGKILL
    bool termino = false;  // ended by itself, the close done
    QVector<int> pasos;    // the steps it reported inside the close's transaction
};

// Forks this process once per close (no new program to load, no schema to build) to run the
// final close on the database at each address, all at once; a fork never touches this
// process's connection.
QVector<Desenlace> cerrarJuntos(const QStringList& direcciones, const QVector<Corte>& cortes)
{
    const int n = int(direcciones.size());
    QVector<Desenlace> d(n);
    QVector<pid_t> pids(n, -1);
    QVector<int> tubos(n, -1);
    QVector<bool> cortados(n, false);
    for (int i = 0; i < n; ++i) {
        int tubo[2];
        if (::pipe(tubo) != 0) {
            ADD_FAILURE() << "pipe";
            break;
        }
        const Corte k = cortes[i];
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(tubo[0]);
            int codigo = 3;
            {
                clsConnAdmin c(direcciones[i], false);
                ConnAdmin = &c;
                // Steps outside the close's own transaction (a level above the rehearsal's) are
                // not reported.
                const int nivel = k.ensayo ? 2 : 1;
                CierreDiario::Sonda() = [&](int p) {
                    if (c.NivelTransaccion() < nivel)
                        return;
                    if (::write(tubo[1], &p, sizeof p) != sizeof p)
                        std::_Exit(4);
                    if (p == k.propio)
                        std::raise(SIGKILL);
                };
                std::optional<Transaccion> ensayo;
                if (k.ensayo)
                    ensayo.emplace(c);
                codigo = CierreDiario(false).Ejecutar() ? 0 : 3;
            }
            std::_Exit(codigo);
        }
        ::close(tubo[1]);
        if (pid < 0) {
            ::close(tubo[0]);
            ADD_FAILURE() << "fork";
            break;
        }
        pids[i] = pid;
        tubos[i] = tubo[0];
    }
    // Each close's steps as they come, and the kills from here.
    for (;;) {
        std::vector<pollfd> pf;
        QVector<int> de;
        for (int i = 0; i < n; ++i)
            if (tubos[i] >= 0) {
                pf.push_back({tubos[i], POLLIN, 0});
                de << i;
            }
        if (pf.empty())
            break;
        if (::poll(pf.data(), pf.size(), 60000) <= 0) {
            ADD_FAILURE() << "a close stopped answering";
            for (int i : de)
                ::kill(pids[i], SIGKILL);
            break;
        }
        for (size_t j = 0; j < pf.size(); ++j) {
            if (!pf[j].revents)
                continue;
            const int i = de[int(j)];
            int p = 0;
            if (::read(tubos[i], &p, sizeof p) != sizeof p) {
                ::close(tubos[i]);
                tubos[i] = -1;
                continue;
            }
            d[i].pasos << p;
            if (!cortados[i] && p == cortes[i].tras) {
                cortados[i] = true;
                if (cortes[i].retardo > 0)
                    ::usleep(useconds_t(cortes[i].retardo));
                ::kill(pids[i], SIGKILL);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        if (tubos[i] >= 0)
            ::close(tubos[i]);
        if (pids[i] <= 0)
            continue;
        int estado = 0;
        ::waitpid(pids[i], &estado, 0);
        d[i].matado = WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
        d[i].termino = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    }
    return d;
}

Desenlace cerrar(const QString& direccion, const Corte& k)
{
    return cerrarJuntos({direccion}, {k}).first();
}

} // namespace cierre_cortado

TEST_P(PruebaCierre, CortarElProcesoEnCualquierPuntoDejaElDiaAbiertoOCerradoNuncaAMedias)
{
    using cierre_cortado::cerrar;
    using cierre_cortado::Corte;
    using cierre_cortado::Desenlace;
    using cierre_cortado::foto;
    vender();
    const bool archivo = GetParam() == Motor::SQLite;
    // Copies of the file must hold every committed row.
    if (archivo)
        Conn().Query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QMap<QString, double> abierto = foto(Conn());
    const QString base = bd->Ruta();
    const auto copia = [&](const QString& nombre) {
        if (!archivo)
            return base;
        const QString ruta = bd->Carpeta() + QLatin1Char('/') + nombre + QStringLiteral(".db");
        QFile::remove(ruta);
        EXPECT_TRUE(QFile::copy(base, ruta));
        return ruta;
    };

    // The rehearsal tells the steps inside the close's transaction and leaves the day open.
    const Desenlace ensayo = cerrar(copia(QStringLiteral("ensayo")), {0, 0, 0, true});
    const QVector<int> pasos = ensayo.pasos;
    ASSERT_GE(pasos.size(), 25);
    EXPECT_EQ(foto(Conn()), abierto);

    // The closed figures: the whole close on a copy (on the server, the last run below).
    QMap<QString, double> cerrado;
    if (archivo) {
        const QString ref = copia(QStringLiteral("cerrado"));
        ASSERT_TRUE(cerrar(ref, {}).termino);
        clsConnAdmin c(ref, false);
        cerrado = foto(c);
        ASSERT_NE(cerrado, abierto);
    }

    // On the file: a kill at every step, 20 kills from here a little after chosen steps (some in
    // the middle of a statement) and 5 after the last step, in the middle of the commit. The
    // server, whose own transactions keep the day whole, takes a kill at every third step and
    // 10 from here: each cut there runs alone on the one database.
    QVector<Corte> cortes;
    for (int i = 0; i < pasos.size(); i += archivo ? 1 : 3)
        cortes.push_back({pasos[i], 0, 0});
    const int tope = archivo ? int(pasos.size()) : int(pasos.size()) - 4;
    for (int i = 0; i < (archivo ? 20 : 10); ++i)
        cortes.push_back({0, pasos[(i * 7) % tope], (i * 373) % 2000});
    if (archivo)
        for (int r : {0, 50, 200, 1000, 3000})
            cortes.push_back({0, pasos.last(), r});

    // On the file each cut has its own copy, and several run at once; on the server they run
    // one after another on the one database.
    int matados = 0;
    const int juntos = archivo ? 4 : 1;
    for (int i = 0; i < cortes.size(); i += juntos) {
        QStringList rutas;
        QVector<Corte> lote;
        for (int j = i; j < std::min<int>(i + juntos, int(cortes.size())); ++j) {
            rutas << copia(QStringLiteral("corte%1").arg(j));
            lote << cortes[j];
        }
        const QVector<Desenlace> desenlaces = cerrarJuntos(rutas, lote);
        for (int j = 0; j < rutas.size(); ++j) {
            const Corte& k = lote[j];
            matados += desenlaces[j].matado ? 1 : 0;
            const QString que = QStringLiteral("corte %1 (paso %2, tras %3 + %4 us)").arg(i + j).arg(k.propio).arg(k.tras).arg(k.retardo);
            {
                std::optional<clsConnAdmin> otra;
                if (archivo)
                    otra.emplace(rutas[j], false);
                clsConnAdmin& c = archivo ? *otra : Conn();
                if (archivo) {
                    EXPECT_EQ(c.Query(QStringLiteral("PRAGMA integrity_check")).Field(0).toString(), QStringLiteral("ok")) << que.toStdString();
                }
                const QMap<QString, double> f = foto(c);
                if (f != abierto) {
                    if (cerrado.isEmpty())
                        ADD_FAILURE() << "half a close after " << que.toStdString();
                    else
                        EXPECT_EQ(f, cerrado) << que.toStdString();
                }
            }
            if (archivo)
                QFile::remove(rutas[j]);
        }
    }
    EXPECT_GE(matados, archivo ? 50 : 18);

    if (!archivo) {
        EXPECT_TRUE(cerrar(base, {}).termino);
        EXPECT_NE(foto(Conn()), abierto);
    }
}
