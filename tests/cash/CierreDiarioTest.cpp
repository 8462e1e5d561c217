#include "ProcesoHijo.h"
#include "cash/CierreDiario.h"
#include "cash/InformesCaja.h"
#include "inventory/DAO_MovInv.h"
#include "orders/FixtureComandas.h"
#include "shell/Acceso.h"
#include "shell/FinPrograma.h"

#include <QMap>
#include <csignal>

// A day of a small restaurant, sold and paid through the order store, closed partially or
// finally and checked figure by figure.
class PruebaCierre : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FechaTrabajo = QDate(2024, 3, 9);
        FechaTrabajoTexto = QStringLiteral("2024-03-09");
        RegimenEstablecimiento = QStringLiteral("Comun");
        ModoTerminal = QStringLiteral("CAJERO");
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"), {FechaTrabajo});
        // Tickets print nowhere; the close's reports are only noted.
        ImprimirComanda.clear();
        InstalarFinPrograma([this] { ++finales; });
        TomarInformesAnotados();
    }
    void TearDown() override
    {
        CierreDiario::Sonda() = nullptr;
        InstalarFinPrograma(nullptr);
        FechaTrabajo = QDate();
        FechaTrabajoTexto.clear();
        PruebaComandas::TearDown();
    }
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
            "'77', 'Compras y Gastos', 0, '143505001', '0', '0', 'Contado')"), {FechaTrabajo});
        Conn().comando(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, "
            "ImpVr, CodigoC, CodigoAB, Tercero, Detalle) VALUES ('87', 'ENTREGAR EFECTIVO', 1, -5000, ?, '11:00:00', 'ANA', 'Efectivo', "
            "'Cancelado', '0', 'Traslado Efectivo', 0, '132505001', '0', '0', 'Consignacion')"), {FechaTrabajo});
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

    // History: every row of the day, under the working date.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM CONGEN WHERE Fecha = ?"), {FechaTrabajo}), filasDia);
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
                   {QString::fromUtf8(concepto), QString::fromUtf8(nombre), FechaTrabajo});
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
    EXPECT_NEAR(uno(QStringLiteral("SELECT SUM(Debito)") + diario, {FechaTrabajo}), uno(QStringLiteral("SELECT SUM(Credito)") + diario, {FechaTrabajo}), 0.005);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE Codigo = '110505001' AND Fecha = ?"), {FechaTrabajo}), 36000);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo = '110505001' AND Fecha = ?"), {FechaTrabajo}), 13000);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo IN ('414015001', '240801001') AND Fecha = ?"), {FechaTrabajo}),
                     54000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'")), 1);
    EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-04-01'")), 0);

    // Stock: the day's consumption booked, every movement costed and moved to history.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 0);
    // Sold units leave stock with the sign the order lines carry.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Concepto = 'Producto Vendido' AND Codigo = '102'")), -2);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Costo FROM movinv WHERE Concepto = 'De Baja'")), 1400);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM movinv2")), uno(QStringLiteral("SELECT COUNT(*) FROM movinv2 WHERE Fecha = ?"), {FechaTrabajo}));

    // Outbox: the control row, the history and the summary.
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6 AND Campo3 = 'Registro de Control'")), 1);
    EXPECT_GT(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 6")), controlEnCola);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 24")), filasDia);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = 7")), uno(QStringLiteral("SELECT COUNT(*) FROM RVENT")));
    EXPECT_EQ(TomarInformesAnotados(), QStringList{});   // no report switched on
}

TEST_P(PruebaCierre, UnCierreParcialYLuegoElFinalLlevanAmbosPeriodosAlDiario)
{
    vender();
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (NombreProducto, Cantidad, Valor, Fecha, Hora, Concepto) "
                                  "VALUES ('CERVEZA', 1, 8000, ?, '09:00:00', 'Comanda Borrada')"), {FechaTrabajo});
    ASSERT_TRUE(CierreDiario(true).Ejecutar()) << persona.Ultimo().toStdString();
    EXPECT_EQ(control(QStringLiteral("Fecha")).toString(), FechaTrabajoTexto);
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
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'UTILIDAD DEL EJERCICIO'")), 1);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM RVENT WHERE NombreProducto = 'Nuevo Saldo' ORDER BY Id DESC LIMIT 1")), 81000);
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
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("El cierre ya está en curso"));
    };
    ASSERT_TRUE(CierreDiario(true).Ejecutar());
    EXPECT_TRUE(probado);
    CierreDiario::Sonda() = nullptr;

    // Another terminal's final close advanced the date meanwhile: this one changes nothing.
    Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = '2024-03-10' WHERE NombreProducto = 'Registro de Control'"));
    const QMap<QString, double> antes = foto();
    EXPECT_FALSE(CierreDiario(false).Ejecutar());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Otra terminal ya cerró este periodo del 09/03/2024")));
    EXPECT_EQ(foto(), antes);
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

// --proceso-hijo cierre-cortado <address> <working date> <step>: the final close, which kills
// its own process at that step (0: never), or says "paso n" at each step for the parent to
// kill it whenever it likes.
const RegistroHijo cierreCortado("cierre-cortado", [](const QStringList& a) {
    clsConnAdmin c(a.at(0), false);
    ConnAdmin = &c;
    FechaTrabajo = QDate::fromString(a.at(1), Qt::ISODate);
    FechaTrabajoTexto = a.at(1);
    RegimenEstablecimiento = QStringLiteral("Comun");
    InstalarFinPrograma([] {});
    const int corte = a.at(2).toInt();
    CierreDiario::Sonda() = [corte](int p) {
        std::printf("paso %d\n", p);
        std::fflush(stdout);
        if (p == corte)
            std::raise(SIGKILL);
    };
    const bool hecho = CierreDiario(false).Ejecutar();
    ConnAdmin = nullptr;
    return hecho ? 0 : 3;
});

} // namespace cierre_cortado

TEST_P(PruebaCierre, CortarElProcesoEnCualquierPuntoDejaElDiaAbiertoOCerradoNuncaAMedias)
{
    using cierre_cortado::foto;
    vender();
    const QMap<QString, double> abierto = foto(Conn());
    const QString fecha = FechaTrabajoTexto;
    // Self-inflicted kills at chosen steps, and kills from outside at whatever point the close
    // has reached after it reports a step.
    struct Corte {
        int paso;
        bool desdeFuera;
    };
    QVector<Corte> cortes;
    // Every step of a final close (32 under "Comun") on SQLite, and 20 kills from outside: 52
    // points; fewer on the server, where the cuts run one after another.
    const bool archivo = GetParam() == Motor::SQLite;
    for (int p = 1; p <= (archivo ? 32 : 10); ++p)
        cortes.push_back({archivo ? p : p * 3, false});
    for (int p = 2; p <= (archivo ? 21 : 5); ++p)
        cortes.push_back({archivo ? p : p * 5, true});
    QMap<QString, double> cerrado;

    const auto revisar = [&](clsConnAdmin& c, const QString& que) {
        if (c.motor() == Motor::SQLite) {
            EXPECT_EQ(c.Query(QStringLiteral("PRAGMA integrity_check")).Field(0).toString(), QStringLiteral("ok")) << que.toStdString();
        }
        const QMap<QString, double> f = foto(c);
        if (f != abierto) {
            if (cerrado.isEmpty())
                ADD_FAILURE() << "half a close after " << que.toStdString();
            else
                EXPECT_EQ(f, cerrado) << que.toStdString();
        }
    };
    // Waits for the child to report the step and kills it wherever it has got to by then.
    const auto cortarDesdeFuera = [](QProcess& h, int paso) {
        const QByteArray espera = "paso " + QByteArray::number(paso);
        while (h.state() != QProcess::NotRunning || h.bytesAvailable()) {
            if (!h.canReadLine() && !h.waitForReadyRead(30000))
                break;
            if (h.readLine().trimmed() == espera) {
                h.kill();
                break;
            }
        }
    };
    const auto lanzar = [&](const QString& direccion, const Corte& k) {
        return LanzarHijo(QStringLiteral("cierre-cortado"), {direccion, fecha, QString::number(k.desdeFuera ? 0 : k.paso)});
    };
    const auto correr = [&](const QString& direccion, const Corte& k) {
        auto h = lanzar(direccion, k);
        if (k.desdeFuera)
            cortarDesdeFuera(*h, k.paso);
        EXPECT_TRUE(h->state() == QProcess::NotRunning || h->waitForFinished(60000));
        return h;
    };

    // The close run whole first, on a copy, gives the closed figures (SQLite); on the server the
    // cuts run on the one database and the whole close last.
    if (GetParam() == Motor::SQLite) {
        const QString base = bd->Ruta();
        const QString ref = bd->Carpeta() + QStringLiteral("/cerrado.db");
        // The open day lives partly in the write-ahead log until it is folded into the file.
        const Recordset punto = Conn().Query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        ASSERT_EQ(punto.Field(0).toInt(), 0) << "the log could not be folded into the file";
        QFile::copy(base, ref);
        auto h = correr(ref, {0, false});
        ASSERT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
        {
            clsConnAdmin c(ref, false);
            cerrado = foto(c);
        }
        ASSERT_NE(cerrado, abierto);
        // Six at a time, each on its own copy of the open day.
        for (int i = 0; i < cortes.size(); i += 6) {
            std::vector<std::pair<QString, std::unique_ptr<QProcess>>> hijos;
            for (int k = i; k < std::min<int>(i + 6, int(cortes.size())); ++k) {
                const QString copia = bd->Carpeta() + QStringLiteral("/corte%1.db").arg(k);
                QFile::copy(base, copia);
                hijos.emplace_back(copia, lanzar(copia, cortes[k]));
            }
            for (int k = i; k < std::min<int>(i + 6, int(cortes.size())); ++k) {
                auto& [copia, h] = hijos[k - i];
                if (cortes[k].desdeFuera)
                    cortarDesdeFuera(*h, cortes[k].paso);
                EXPECT_TRUE(h->state() == QProcess::NotRunning || h->waitForFinished(60000));
                clsConnAdmin c(copia, false);
                revisar(c, copia);
            }
        }
    } else {
        for (const Corte& k : cortes) {
            auto h = correr(bd->Ruta(), k);
            EXPECT_NE(h->exitCode(), 0);
            revisar(Conn(), QStringLiteral("corte en el paso %1").arg(k.paso));
        }
        auto h = correr(bd->Ruta(), {0, false});
        EXPECT_EQ(h->exitCode(), 0) << h->readAllStandardError().toStdString();
        EXPECT_NE(foto(Conn()), abierto);
    }
}
