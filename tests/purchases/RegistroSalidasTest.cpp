// The outflow register: what each writer stores, what it queues, what it refuses.
#include "purchases/FixtureCompras.h"
#include "orders/DAO_SalidasFactura.h"
#include "parties/DAO_CxPg.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsAccesoUsuario.h"

#include <cmath>

namespace {

// Fixture for the outflow register. dao writes purchase and expense rows, and factura handles
// sales-invoice discounts.
class RegistroSalidas : public PruebaCompras {
protected:
    // The latest row written, by highest IDCOMANDA.
    Recordset ultima() { return Conn().Query(QStringLiteral("SELECT * FROM COMANCYG ORDER BY IDCOMANDA DESC LIMIT 1")); }
    DAO_ComanCyG dao;
    DAO_SalidasFactura factura;   // the settlement rows of sales invoices
};

TEST_P(RegistroSalidas, EachLineIsStoredWithItsSignConceptAndMeans)
{
    // The 0.1 CREE rate applies only to the case marked cree.
    const RegistroTercero conCree = proveedor(QStringLiteral("CARNES EL LLANO"), QStringLiteral("900123"), QStringLiteral("Comun"), 0, 0.1);
    struct Caso {
        const char* nombre;
        double base, valor;
        const char* especie;
        bool cree;
        double guardado, imp, impVr;
        const char* concepto;
        const char* especieGuardada;
    };
    // A credit purchase stores its total 9520 and a tax of 9520 - 8000 = 1520. ENTREGAR EFECTIVO
    // is stored negative with no tax, and RECIBIR EFECTIVO positive; both become Efectivo under
    // Traslado Efectivo. LOMO with CREE 0.1 stores 10000 - 1000 = 9000.
    const Caso casos[] = {
        {"papa criolla", 8000, 9520, "Crédito", false, 9520, 9520, 1520, "Compras y Gastos", "Crédito"},
        {"ENTREGAR EFECTIVO", 50000, 50000, "Tarjeta", false, -50000, 0, 0, "Traslado Efectivo", "Efectivo"},
        {"RECIBIR EFECTIVO", 50000, 50000, "Tarjeta", false, 50000, 50000, 0, "Traslado Efectivo", "Efectivo"},
        {"LOMO", 10000, 10000, "Efectivo", true, 9000, 10000, 0, "Compras y Gastos", "Efectivo"},
    };
    for (const Caso& c : casos) {
        const RegistroTercero t = c.cree ? conCree : RegistroTercero();
        // A return of 0 means the line was written. The empty detail is stored as "Sin Detalle".
        ASSERT_EQ(dao.RegistrarCompraGasto(t, QStringLiteral("0"), QString::fromUtf8(c.nombre), Dinero::DeValor(c.base), Dinero::DeValor(c.valor), 1, QString::fromUtf8(c.especie),
                                           QString(), QStringLiteral("F-1"), QStringLiteral("IVA 19%"), QStringLiteral("Kilo"), QStringLiteral("5105")),
                  0)
            << c.nombre;
        Recordset r = ultima();
        EXPECT_EQ(r.Texto(QStringLiteral("NombreProducto")), QString::fromUtf8(c.nombre).toUpper());
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Valor")), c.guardado) << c.nombre;
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Imp")), c.imp) << c.nombre;
        EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("ImpVr")), c.impVr) << c.nombre;
        EXPECT_EQ(r.Texto(QStringLiteral("Concepto")), QString::fromUtf8(c.concepto));
        EXPECT_EQ(r.Texto(QStringLiteral("Especie")), QString::fromUtf8(c.especieGuardada));
        EXPECT_EQ(r.Texto(QStringLiteral("Detalle")), QStringLiteral("Sin Detalle"));
        EXPECT_EQ(r.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
        EXPECT_EQ(r.Texto(QStringLiteral("IdMesa")), QStringLiteral("87"));
        // The date is the working date, not the clock date.
        EXPECT_EQ(FechaDeValor(r.Field(QStringLiteral("Fecha"))), FechaTrabajo());
    }
    // Each row is queued by its own key, once.
    EXPECT_EQ(enCola(QStringLiteral("A")), 4);
    // The query finds any table 9 entry whose Campo1 matches no IDCOMANDA. Finding none means each
    // entry points at a row that exists.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES C WHERE Tabla = 9 AND NOT EXISTS "
                                    "(SELECT 1 FROM COMANCYG M WHERE CAST(M.IDCOMANDA AS VARCHAR(20)) = C.Campo1)")),
              0);
}

TEST_P(RegistroSalidas, RefusedLinesWriteAndQueueNothing)
{
    const RegistroTercero p = proveedor(QStringLiteral("LACTEOS DEL VALLE"), QStringLiteral("800555"));
    // Invoice 77 gets a 5000 credit that is then settled.
    ASSERT_TRUE(DAO_CxPg().RegistrarCredito(p.idTercero, QStringLiteral("ANA"), Dinero::DePesos(5000), QStringLiteral("Compras y Gastos"), QStringLiteral("ND"),
                                            QStringLiteral("77"), 0, QString()));
    ASSERT_TRUE(DAO_CxPg().cerrarCuentaProveedor(QStringLiteral("77"), QStringLiteral("Efectivo"), p));
    const int antes = filas(), colaAntes = enCola(QStringLiteral("A"));
    const RegistroTercero otro = proveedor(QStringLiteral("OTRO PROVEEDOR"), QStringLiteral("800556"));
    struct Caso {
        const RegistroTercero* tercero;
        double cantidad;
        const char* especie;
        const char* factura;
        int resultado;
    };
    // Result 1 means no quantity and 2 means a settled credit invoice. 0 means written.
    const Caso casos[] = {
        {&p, 0, "Efectivo", "78", 1},        // no quantity
        {&p, 2, "Crédito", "77", 2},         // that supplier's invoice is settled
        {&p, 2, "Efectivo", "77", 0},        // paid in cash: nothing to settle
        {&otro, 2, "Crédito", "77", 0},      // the same number of another supplier
        {&p, 2, "Crédito", "0", 0},          // no invoice is never looked up
    };
    int escritas = 0;
    for (const Caso& c : casos) {
        EXPECT_EQ(dao.RegistrarCompraGasto(*c.tercero, QStringLiteral("0"), QStringLiteral("LECHE"), Dinero::DePesos(1000), Dinero::DePesos(1000), c.cantidad,
                                           QString::fromUtf8(c.especie), QStringLiteral("x"), QString::fromLatin1(c.factura), QStringLiteral("0"),
                                           QStringLiteral("Unidad"), QString()),
                  c.resultado)
            << c.especie << " " << c.factura;
        // The comparison adds 1 only for the written cases.
        escritas += c.resultado == 0;
    }
    // Only the written cases stored rows and queued entries.
    EXPECT_EQ(filas(), antes + escritas);
    EXPECT_EQ(enCola(QStringLiteral("A")), colaAntes + escritas);
}

TEST_P(RegistroSalidas, TransfersTakeTheAbsoluteAmountAndCutTheDetail)
{
    // The detail holds a quote and accents, and is longer than 50 characters.
    const QString largo = QStringLiteral("Consignación del día 'banco' ") + QString(40, QLatin1Char('x'));
    // -20000 is stored as 20000.
    ASSERT_TRUE(dao.RegistrarTraslado(QStringLiteral("RECIBIR EFECTIVO"), Dinero::DePesos(-20000), largo));
    Recordset r = ultima();
    EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Valor")), 20000);
    // The detail is cut to its first 50 characters.
    EXPECT_EQ(r.Texto(QStringLiteral("Detalle")), largo.left(50));
    EXPECT_EQ(r.Texto(QStringLiteral("CodigoC")), QStringLiteral("132505001"));
    ASSERT_TRUE(dao.RegistrarTraslado(QStringLiteral("ENTREGAR EFECTIVO"), Dinero::DePesos(20000), QStringLiteral("Caja fuerte")));
    // Handing over cash is stored negative.
    EXPECT_DOUBLE_EQ(ultima().Doble(QStringLiteral("Valor")), -20000);
    // A return of -3500 is stored as +3500 under Traslado Efectivo.
    ASSERT_TRUE(dao.RegistrarDevolucion(Dinero::DePesos(-3500), QStringLiteral("Devuelto al proveedor"), QStringLiteral("F-9")));
    r = ultima();
    EXPECT_EQ(r.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Devolucion Mercancia"));
    EXPECT_DOUBLE_EQ(r.Doble(QStringLiteral("Valor")), 3500);
    EXPECT_EQ(r.Texto(QStringLiteral("Concepto")), QStringLiteral("Traslado Efectivo"));
    EXPECT_EQ(enCola(QStringLiteral("A")), 3);
    // The transfers add up to 20000 - 20000 + 3500 = 3500.
    EXPECT_EQ(dao.totalTraslados(QString()), Dinero::DePesos(3500));
}

TEST_P(RegistroSalidas, AnAmountPastTheBoundsOfMoneyIsNeverWritten)
{
    // Money holds no "not a number" nor fractions of a centavo (the typed text is refused before
    // it gets here); what it can hold past the bound is refused, whatever its sign.
    for (const Dinero v : {Dinero::DeValor(1e300), Dinero::DeValor(-1e300), Dinero::DePesos(500'000'000'000),
                           Dinero::DePesos(-1'000'000'000) - Dinero::DeCentavos(1)}) {
        EXPECT_FALSE(dao.RegistrarTraslado(QStringLiteral("RECIBIR EFECTIVO"), v, QStringLiteral("x"))) << v.Centavos();
        EXPECT_FALSE(dao.RegistrarDevolucion(v, QStringLiteral("x"), QStringLiteral("F-9"))) << v.Centavos();
        // Each refusal shows a message beginning "El valor".
        EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("El valor"))) << persona.Ultimo().toStdString();
    }
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")).Field(0).toInt(), 0);
    // A normal amount is still taken after the refusals.
    ASSERT_TRUE(dao.RegistrarTraslado(QStringLiteral("RECIBIR EFECTIVO"), Dinero::DePesos(20000), QStringLiteral("x")));
    EXPECT_EQ(dao.totalTraslados(QString()), Dinero::DePesos(20000));
}

TEST_P(RegistroSalidas, DeletionsQueueWhatTheyRemoveAndNothingElse)
{
    const RegistroTercero a = proveedor(QStringLiteral("PROVEEDOR A"), QStringLiteral("1001"));
    const RegistroTercero b = proveedor(QStringLiteral("PROVEEDOR B"), QStringLiteral("1002"));
    // Invoice 500 gets two rows for supplier a and one for supplier b.
    for (const RegistroTercero* t : {&a, &a, &b})
        dao.RegistrarCompraGasto(*t, QStringLiteral("0"), QStringLiteral("ARROZ"), Dinero::DePesos(100), Dinero::DePesos(100), 1, QStringLiteral("Efectivo"), QString(),
                                 QStringLiteral("500"), QStringLiteral("0"), QStringLiteral("Unidad"), QString());
    // Inserts a cancelled cash discount row for sales invoice 15 directly.
    const auto descuento = [&](double v) {
        Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Especie, Estado, IdFactura, "
                                      "Concepto) VALUES ('87', 'Descuentos en Ventas', 1, ?, ?, '10:00:00', 'Efectivo', 'Cancelado', '15', "
                                      "'Descuentos en Ventas')"),
                       {v, FechaTrabajoTexto()});
    };
    descuento(500);
    descuento(700);
    // A control row with zero quantity, which later survives the table reset.
    Conn().comando(QStringLiteral("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Concepto) "
                                  "VALUES ('87', 'Registro de Control', 0, 0, ?, '00:00:00', 'Cancelado', 'Control')"),
                   {FechaTrabajoTexto()});

    // Only supplier a's two rows go, each queued for deletion.
    dao.EliminarFacturaProveedor(QStringLiteral("500"), a.idTercero);
    EXPECT_EQ(filas(QStringLiteral("IdFactura = '500'")), 1);
    EXPECT_EQ(enCola(QStringLiteral("E")), 2);

    // Invoice 16 has no discounts, so nothing is queued.
    factura.EliminarDescuentoFactura(16);   // none: nothing happens
    EXPECT_EQ(enCola(QStringLiteral("E")), 2);
    // An annulled invoice keeps no discount in the day's figures, however many it had.
    EXPECT_EQ(factura.getDescuentoFactura(15), Dinero::DePesos(1200));   // one row a means that paid
    factura.EliminarDescuentoFactura(15);
    EXPECT_EQ(filas(QStringLiteral("NombreProducto = 'Descuentos en Ventas'")), 0);
    EXPECT_EQ(factura.getDescuentoFactura(15), Dinero());
    // Two more deletion entries, one per discount row.
    EXPECT_EQ(enCola(QStringLiteral("E")), 4);

    const int cola = contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES"));
    // The reset keeps only the control row and queues nothing.
    dao.InicializarTabla();
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(filas(QStringLiteral("NombreProducto = 'Registro de Control'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM COMUNICACIONES")), cola);
}

TEST_P(RegistroSalidas, ConceptDeletionIsOneStepWithItsAuditRowAndItsOutboxEntry)
{
    clsUsuario u = UsuarioActual();
    dao.RegistrarCompraGasto(RegistroTercero(), QStringLiteral("0"), QStringLiteral("Gas"), Dinero::DePesos(42000), Dinero::DePesos(42000), 1, QStringLiteral("Efectivo"),
                             QStringLiteral("Pipeta"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Unidad"), QString());
    const qlonglong id = ultima().Entero(QStringLiteral("IDCOMANDA"));
    // The user is renamed so that Responsable differs from Mesero in the audit row.
    u.setNombre(QStringLiteral("SUPERVISORA"));
    setUsuarioActual(u);
    ASSERT_TRUE(dao.EliminarConcepto(id));
    EXPECT_EQ(filas(), 0);
    Recordset c = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES"));
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Texto(QStringLiteral("NombreProducto")), QStringLiteral("GAS"));
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), 42000);
    EXPECT_EQ(c.Texto(QStringLiteral("Responsable")), QStringLiteral("SUPERVISORA"));
    EXPECT_EQ(c.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
    // idFactura holds the id of the deleted row.
    EXPECT_EQ(c.Entero(QStringLiteral("idFactura")), id);
    EXPECT_EQ(c.Entero(QStringLiteral("IdProducto")), 12);
    EXPECT_EQ(enCola(QStringLiteral("E")), 1);
    // Gone already: nothing more is written, and the caller knows.
    EXPECT_FALSE(dao.EliminarConcepto(id));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS n FROM CORRECCIONES")), 1);
    EXPECT_EQ(enCola(QStringLiteral("E")), 1);
}

TEST_P(RegistroSalidas, AFailedDeletionLeavesNeitherAuditRowNorOutboxEntry)
{
    dao.RegistrarCompraGasto(RegistroTercero(), QStringLiteral("0"), QStringLiteral("Gas"), Dinero::DePesos(42000), Dinero::DePesos(42000), 1, QStringLiteral("Efectivo"),
                             QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Unidad"), QString());
    const qlonglong id = ultima().Entero(QStringLiteral("IDCOMANDA"));
    // Dropping the audit table makes the audit write fail.
    Conn().comando(QStringLiteral("DROP TABLE CORRECCIONES"));
    // The failure throws. The row stays and no deletion is queued, so the audit and the deletion
    // happen together or not at all.
    EXPECT_ANY_THROW(dao.EliminarConcepto(id));
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(enCola(QStringLiteral("E")), 0);
}

INSTANCIAR_MOTORES(RegistroSalidas);

} // namespace
