#include "AjustesPrueba.h"
#include "FixturePago.h"
#include "ImpresorasPrueba.h"
#include "Relevo.h"
#include "payment/ImpresionesPendientes.h"

#include <QUrl>

// The cashier's terminal loses the server just as a table's payment is committed, and cannot
// reach it again at once. The payment screen offers nothing to charge while the sale is in
// doubt; the moment the server answers it closes with the invoice that was kept, or offers the
// payment again when nothing was.
namespace {

class CobroEnDuda : public PruebaPago {
protected:
    void TearDown() override
    {
        ConnAdmin = &Conn();
        PruebaPago::TearDown();
    }
    // Table 4's account (20.000) paid in cash on the relayed terminal as the connection fails.
    int pagarPerdiendoServidor(Relevo& relevo, clsConnAdmin& caja, Relevo::Modo corte)
    {
        guardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1)});
        cargarMesa(QStringLiteral("4"));
        const int numero = control(QStringLiteral("IdFactura")).toInt();
        relevo.setModo(corte, Relevo::Modo::Rechazar);
        ConnAdmin = &caja;
        pagar(QStringLiteral("Efectivo"), QStringLiteral("20.000"));
        return numero;
    }
    // What a cashier could touch to charge it again.
    bool ofreceCobrar() const
    {
        return sesion->BotonesPagoHabilitados() || sesion->PagoParcialVisible() || sesion->TextoPagoTotal().startsWith(QStringLiteral("Grabar"))
               || std::any_of(sesion->Botones().cbegin(), sesion->Botones().cend(), [](const BotonMedio& b) { return b.Habilitado; });
    }
};

TEST_P(CobroEnDuda, AKeptSaleClosesTheScreenWithItsInvoiceTheMomentTheServerAnswers)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    const int numero = pagarPerdiendoServidor(relevo, caja, Relevo::Modo::CortarRespuestaCommit);
    EXPECT_EQ(sesion->CobroEnDuda(), numero);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_FALSE(ofreceCobrar()) << qPrintable(sesion->TextoPagoTotal());
    EXPECT_EQ(sesion->TextoPagoTotal(), QStringLiteral("Consultar el pago\r\nFactura %1").arg(numero));
    EXPECT_EQ(sesion->Lineas().size(), 1);   // what was received stays in sight

    // Touched while the server is still away: told so, nothing charged.
    persona.mostrados.clear();
    sesion->PagoTotal();
    EXPECT_EQ(persona.mostrados.size(), 1);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("no se sabe aún"))) << qPrintable(persona.Ultimo());
    EXPECT_EQ(sesion->CobroEnDuda(), numero);
    EXPECT_TRUE(finales.isEmpty());

    // The server is back: the next asking (the screen's timer) closes the payment as paid.
    relevo.setModo(Relevo::Modo::Normal);
    persona.mostrados.clear();
    sesion->ConsultarCobroEnDuda();
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("SÍ quedó guardado con la factura %1").arg(numero))) << qPrintable(persona.Ultimo());
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Exito);   // good news wears no frown
    EXPECT_EQ(finales, QVector<bool>{true});
    EXPECT_EQ(sesion->NumeroFactura(), numero);
    EXPECT_EQ(sesion->Factura().IdFactura, numero);
    EXPECT_EQ(sesion->CobroEnDuda(), 0);
    ConnAdmin = &Conn();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Estado = 'Pendiente'")), 0);
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), numero + 1);
}

TEST_P(CobroEnDuda, ASaleNotKeptIsOfferedAgainAndChargedOnce)
{
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    int cambios = 0;
    sesion->EstadoCambiado = [&] { ++cambios; };
    const int numero = pagarPerdiendoServidor(relevo, caja, Relevo::Modo::PerderCommit);
    EXPECT_EQ(sesion->CobroEnDuda(), numero);
    EXPECT_FALSE(ofreceCobrar());

    relevo.setModo(Relevo::Modo::Normal);
    persona.mostrados.clear();
    sesion->ConsultarCobroEnDuda();
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("NO quedó guardado"))) << qPrintable(persona.Ultimo());
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(sesion->CobroEnDuda(), 0);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(sesion->Lineas().isEmpty());
    EXPECT_TRUE(sesion->BotonesPagoHabilitados());
    EXPECT_TRUE(sesion->TextoPagoTotal().startsWith(QStringLiteral("Grabar el Saldo")));

    pagar(QStringLiteral("Efectivo"), QStringLiteral("20.000"));
    EXPECT_EQ(finales, QVector<bool>{true});
    EXPECT_EQ(sesion->NumeroFactura(), numero);
    ConnAdmin = &Conn();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE IdMesa = '4' AND Concepto = 'Ventas'")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Estado = 'Pendiente'")), 0);
}

// The commit and its answer get through; the connection drops as the invoice is read back for
// printing. The sale is kept: the cashier is told so once, with its number, and the invoice
// prints by itself when the server answers again.
TEST_P(CobroEnDuda, ASaleKeptBeforeTheConnectionDropsIsToldWithItsNumberAndPrintsWhenTheServerIsBack)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
    FijarAjuste([&](Ajustes& a) { a.sucursal.ImprimirAlGrabar = QStringLiteral("Aplica"); });
    FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirReciboPago = QStringLiteral("True"); });
    Relevo relevo(QUrl(bd->Ruta()).port());
    clsConnAdmin caja(relevo.Ruta(bd->Ruta()));
    guardar(QStringLiteral("4"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    cargarMesa(QStringLiteral("4"));
    const int numero = control(QStringLiteral("IdFactura")).toInt();
    relevo.CortarEn("Estado = 'Factura Reversada'", Relevo::Modo::Rechazar);
    ConnAdmin = &caja;
    persona.mostrados.clear();
    pagar(QStringLiteral("Efectivo"), QStringLiteral("28.000"));
    ASSERT_EQ(relevo.Cortes(), 1);

    EXPECT_EQ(finales, QVector<bool>{true});
    EXPECT_EQ(sesion->NumeroFactura(), numero);
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    const QString dicho = persona.Ultimo();
    EXPECT_TRUE(dicho.startsWith(QStringLiteral("La factura %1 quedó registrada").arg(numero))) << qPrintable(dicho);
    EXPECT_TRUE(dicho.contains(QStringLiteral("no la cobre otra vez"))) << qPrintable(dicho);
    EXPECT_TRUE(dicho.contains(QStringLiteral("se imprimirá sola cuando vuelva la conexión"))) << qPrintable(dicho);
    EXPECT_FALSE(dicho.contains(QStringLiteral("no se completó"))) << qPrintable(dicho);
    EXPECT_TRUE(impresoras.Documentos().isEmpty());

    // Still away: nothing prints and nothing more is said.
    persona.mostrados.clear();
    ImpresionesPendientes::Reintentar();
    EXPECT_TRUE(persona.mostrados.isEmpty()) << qPrintable(persona.mostrados.join(u'|'));
    EXPECT_TRUE(impresoras.Documentos().isEmpty());
    ASSERT_EQ(ImpresionesPendientes::Pendientes().size(), 1);

    relevo.setModo(Relevo::Modo::Normal);
    ImpresionesPendientes::Reintentar();
    EXPECT_TRUE(ImpresionesPendientes::Pendientes().isEmpty());
    QStringList impresos;
    for (const DocumentoImpreso& d : impresoras.De(QStringLiteral("Caja")))
        impresos << d.documento;
    EXPECT_EQ(impresos, (QStringList{QStringLiteral("Factura %1").arg(numero), QStringLiteral("Recibo factura %1").arg(numero)}));
    ASSERT_EQ(persona.mostrados.size(), 1) << qPrintable(persona.mostrados.join(u'|'));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Volvió la conexión con el servidor: se imprimió la factura %1.").arg(numero));
    ConnAdmin = &Conn();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Estado = 'Pendiente'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(DISTINCT IdFactura) FROM COMANDAS WHERE IdMesa = '4' AND Concepto = 'Ventas'")), 1);
}

INSTANTIATE_TEST_SUITE_P(Servidor, CobroEnDuda, ::testing::Values(Motor::PostgreSQL),
                         [](const ::testing::TestParamInfo<Motor>& i) { return NombreMotor(i.param).toStdString(); });

} // namespace
