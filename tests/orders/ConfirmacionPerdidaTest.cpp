#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "Relevo.h"

#include <QUrl>
#include <QUrlQuery>

// A cashier settles an account on a terminal whose connection to the server drops just as the
// sale is committed. The settlement says what the server did: the invoice number when the
// invoice was kept, a failure that says nothing was kept when it was not.
namespace {

class ConfirmacionPerdida : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    }
    void TearDown() override
    {
        ConnAdmin = &Conn();
        PruebaComandas::TearDown();
    }
    PersonaGuionada persona;
};

TEST_P(ConfirmacionPerdida, TheSettlementReportsWhatTheServerKept)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    const struct {
        Relevo::Modo modo;
        bool guardada;
    } casos[] = {{Relevo::Modo::CortarRespuestaCommit, true}, {Relevo::Modo::PerderCommit, false}, {Relevo::Modo::RetenerCommit, false},
                 {Relevo::Modo::CortarRespuestaCommit, true}};
    int mesa = 10, facturas = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << int(k.modo));
        const QString m = QString::number(++mesa);
        guardar(m, {linea(QStringLiteral("101"), 1)});
        RegistroFactura f = cuenta(m, {pago(QStringLiteral("Efectivo"), 20000)});
        persona.mostrados.clear();
        relevo.setModo(k.modo);
        ConnAdmin = &caja;
        const int n = dao.CancelarCuenta(f, {});
        ConnAdmin = &Conn();
        EXPECT_EQ(relevo.Cortes(), 1);
        if (k.guardada) {
            EXPECT_EQ(n, ++facturas);
            EXPECT_TRUE(persona.mostrados.isEmpty()) << persona.Ultimo().toStdString();
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' AND Estado = 'Cancelado' "
                                            "AND IdFactura = ?"), {m, n}), 1);
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {m}), 0);
        } else {
            EXPECT_EQ(n, 0);
            ASSERT_FALSE(persona.mostrados.isEmpty());
            EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no se guardó ninguno de sus cambios"))) << persona.Ultimo().toStdString();
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado <> 'Pendiente'"), {m}), 0);
        }
        EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), facturas + 1);
    }
}

// The cashier's terminal waits for the invoice number another terminal holds, gives up at its
// lock limit (lowered through its address) and reads why, in the words the README gives, rather
// than a later error of the transaction that wait spoilt; nothing of the settlement is kept.
TEST_P(ConfirmacionPerdida, AWaitForTheInvoiceNumberPastTheLockLimitIsToldAsSuch)
{
    QUrl direccion(bd->Ruta());
    QUrlQuery ajustes(direccion);
    ajustes.addQueryItem(QStringLiteral("lock_timeout"), QStringLiteral("1s"));
    direccion.setQuery(ajustes);
    clsConnAdmin caja(direccion.toString());
    guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), 1)});
    RegistroFactura f = cuenta(QStringLiteral("1"), {pago(QStringLiteral("Efectivo"), 20000)});
    const QVariant antes = control(QStringLiteral("IdFactura"));

    auto otra = bd->OtraConexion();
    otra->BeginTrans();
    otra->comando(QStringLiteral("UPDATE COMANDAS SET IdFactura = IdFactura WHERE NombreProducto = 'Registro de Control'"));
    persona.mostrados.clear();
    ConnAdmin = &caja;
    const int n = dao.CancelarCuenta(f, {});
    ConnAdmin = &Conn();
    otra->RollbackTrans();
    EXPECT_EQ(n, 0);
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    EXPECT_TRUE(persona.Ultimo().contains(
        QStringLiteral("La base de datos está ocupada por otra terminal: esta terminal esperó 1 segundo por la tabla COMANDAS y desistió")))
        << qPrintable(persona.Ultimo());
    EXPECT_FALSE(caja.EnTransaccion());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '1' AND Estado <> 'Pendiente'")), 0);
    EXPECT_EQ(control(QStringLiteral("IdFactura")), antes);

    // the other terminal done, the same settlement goes through
    ConnAdmin = &caja;
    f = cuenta(QStringLiteral("1"), {pago(QStringLiteral("Efectivo"), 20000)});
    EXPECT_EQ(dao.CancelarCuenta(f, {}), antes.toInt());
    ConnAdmin = &Conn();
}

// The answer to the sale's COMMIT is lost and the server cannot be reached at once: the cashier
// is told not to charge again. Touched again once the server is back, the settlement finds the
// sale kept and closes the table with its invoice, taking no new number.
TEST_P(ConfirmacionPerdida, ASaleKeptDuringAnOutageClosesWithItsInvoiceAndIsNeverChargedAgain)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    const QString m = QStringLiteral("4");
    guardar(m, {linea(QStringLiteral("101"), 1)});
    const RegistroFactura f = cuenta(m, {pago(QStringLiteral("Efectivo"), 20000)});
    const int numero = control(QStringLiteral("IdFactura")).toInt();
    persona.mostrados.clear();
    relevo.setModo(Relevo::Modo::CortarRespuestaCommit, Relevo::Modo::Rechazar);
    ConnAdmin = &caja;
    RegistroFactura g = f;
    EXPECT_EQ(dao.CancelarCuenta(g, {}), 0);
    EXPECT_TRUE(caja.DesenlacePendiente());
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("No la cobre de nuevo"))) << persona.Ultimo().toStdString();
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("factura %1").arg(numero))) << persona.Ultimo().toStdString();

    // Still down: touching Grabar again says the same and charges nothing.
    g = f;
    EXPECT_EQ(dao.CancelarCuenta(g, {}), 0);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no se sabe aún"))) << persona.Ultimo().toStdString();

    relevo.setModo(Relevo::Modo::Normal);
    persona.mostrados.clear();
    g = f;
    const int n = dao.CancelarCuenta(g, {});
    ConnAdmin = &Conn();
    EXPECT_EQ(n, numero);
    EXPECT_EQ(g.IdFactura, numero);
    EXPECT_EQ(g.Pagado, Dinero::DePesos(20000));
    const QString dicho = persona.mostrados.join(u'|');
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("SÍ quedó guardado con la factura %1").arg(numero))) << dicho.toStdString();
    EXPECT_FALSE(dicho.contains(QStringLiteral("no tiene una cuenta pendiente")) || dicho.contains(QStringLiteral("volver a cancelarla")))
        << dicho.toStdString();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {m}), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas'"), {m}), 1);
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), numero + 1);
}

// The server answers again and the first statement of anything (the floor plan's refresh) finds
// it back: the cashier is told then, once, which invoice the table closed with, before touching
// anything and without the general notice. A Grabar afterwards closes with that invoice and says
// nothing more; a sale found not kept is told so and settles when charged again.
TEST_P(ConfirmacionPerdida, TheOutcomeIsToldOnceTheMomentTheServerAnswersAgain)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    const struct {
        Relevo::Modo corte;
        bool guardada;
        const char* dicho;
    } casos[] = {
        {Relevo::Modo::CortarRespuestaCommit, true, "el pago de la mesa %1 SÍ quedó guardado con la factura %2."},
        {Relevo::Modo::PerderCommit, false, "el pago de la mesa %1 NO quedó guardado. La mesa sigue pendiente: cóbrela de nuevo."},
    };
    int mesa = 20;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.guardada ? "kept" : "not kept");
        const QString m = QString::number(++mesa);
        guardar(m, {linea(QStringLiteral("101"), 1)});
        const RegistroFactura f = cuenta(m, {pago(QStringLiteral("Efectivo"), 20000)});
        const int numero = control(QStringLiteral("IdFactura")).toInt();
        relevo.setModo(k.corte, Relevo::Modo::Rechazar);
        ConnAdmin = &caja;
        RegistroFactura g = f;
        EXPECT_EQ(dao.CancelarCuenta(g, {}), 0);
        EXPECT_EQ(DAO_Comandas::CobroEnDuda(m), numero);

        // Still away: asking tells nothing and keeps the doubt.
        persona.mostrados.clear();
        EXPECT_EQ(DAO_Comandas::ConsultarCobroEnDuda(m, numero), DAO_Comandas::DesenlaceCobro::EnDuda);
        EXPECT_TRUE(persona.mostrados.isEmpty()) << qPrintable(persona.mostrados.join(u'|'));
        EXPECT_EQ(DAO_Comandas::CobroEnDuda(m), numero);

        relevo.setModo(Relevo::Modo::Normal);
        caja.Query(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Estado = 'Pendiente'"));
        ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
        EXPECT_TRUE(persona.Ultimo().contains(QString::fromUtf8(k.dicho).replace(QStringLiteral("%1"), m).replace(QStringLiteral("%2"), QString::number(numero)))) << qPrintable(persona.Ultimo());
        EXPECT_EQ(DAO_Comandas::CobroEnDuda(m), 0);
        EXPECT_FALSE(caja.DesenlacePendiente());

        // Grabar, touched after it was told.
        g = f;
        const int n = dao.CancelarCuenta(g, {});
        ConnAdmin = &Conn();
        EXPECT_EQ(n, numero);
        EXPECT_EQ(g.IdFactura, numero);
        EXPECT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {m}), 0);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Concepto = 'Ventas' AND IdFactura = ?"),
                         {m, numero}),
                  1);
        EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), numero + 1);
    }

    // Told, and never charged again from that screen: the table's next account is a new sale,
    // with a new invoice, never the one told.
    const QString m = QStringLiteral("30");
    guardar(m, {linea(QStringLiteral("101"), 1)});
    RegistroFactura g = cuenta(m, {pago(QStringLiteral("Efectivo"), 20000)});
    const int numero = control(QStringLiteral("IdFactura")).toInt();
    relevo.setModo(Relevo::Modo::CortarRespuestaCommit, Relevo::Modo::Rechazar);
    ConnAdmin = &caja;
    EXPECT_EQ(dao.CancelarCuenta(g, {}), 0);
    relevo.setModo(Relevo::Modo::Normal);
    caja.Query(QStringLiteral("SELECT 1"));
    ConnAdmin = &Conn();
    EXPECT_EQ(DAO_Comandas::CobroEnDuda(m), 0);
    guardar(m, {linea(QStringLiteral("102"), 1)});
    RegistroFactura h = cuenta(m, {pago(QStringLiteral("Efectivo"), 8000)});
    ConnAdmin = &caja;
    EXPECT_EQ(dao.CancelarCuenta(h, {}), numero + 1) << qPrintable(persona.Ultimo());
    ConnAdmin = &Conn();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente'"), {m}), 0);
}

INSTANTIATE_TEST_SUITE_P(Servidor, ConfirmacionPerdida, ::testing::Values(Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
