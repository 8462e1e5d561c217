/*
 * Checks that a bill paid with a reservation deposit closes the reservation and its ledger
 * entries, and that annulling the bill brings the books back exactly. The fixture opens an order
 * for table 5 worth 28000, registers a reservation for that table whose mixed deposit covers it,
 * and builds the bill from what `ListaReservasPendientes` offers. `LibrosReservas` snapshots of
 * the reservation, ledger and outflow tables are taken before and after, so any leftover change
 * shows up.
 */
#include "../orders/FixtureComandas.h"
#include "FixtureReservas.h"
#include "reservations/ListaReservasPendientes.h"

namespace {

// A restaurant's till: an account paid with the deposit of a reservation of the day.
class FacturaConAbono : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});   // 28000
        RegistroTercero t;
        t.Nombre = QStringLiteral("Juliana Peña");
        // 20000 in cash and 8000 by card, for tonight.
        idReserva = reservas.RegistrarReserva(t, FechaTrabajo(), QStringLiteral("20:00"), 2, QStringLiteral("5"), {}, 20000, 8000, 0);
        ASSERT_GT(idReserva, 0) << persona.Ultimo().toStdString();
    }
    void TearDown() override
    {
        PruebaComandas::TearDown();
    }
    // The account of table 5 paid with what the list of the payment control picks.
    RegistroFactura pagadaConAbono()
    {
        ListaReservasPendientes lista;
        // The list holds only the pending reservations of the working day, so the reservation just
        // registered is row 0.
        lista.CargarTabla(FechaTrabajoTexto());
        lista.Seleccionar(0);
        EXPECT_EQ(lista.IdReserva(), idReserva);
        EXPECT_DOUBLE_EQ(lista.valor().Valor(), 28000);
        // The whole deposit goes through the means "Reservas", and the bill is tied to the
        // reservation by its number.
        RegistroFactura f = cuenta(QStringLiteral("5"), {pago(QStringLiteral("Reservas"), lista.valor().Valor())});
        f.IdReserva = lista.IdReserva();
        return f;
    }
    PersonaGuionada persona;
    DAO_Reservas reservas;
    int idReserva = 0;
};

TEST_P(FacturaConAbono, ABillPaidWithAMixedDepositThenAnnulledLeavesTheBooksAsBefore)
{
    const QStringList antes = LibrosReservas(Conn());
    RegistroFactura f = pagadaConAbono();
    // 1 is the number of the new invoice, which is also the `IdFactura` expected on the
    // reservation and the number annulled below.
    ASSERT_EQ(dao.CancelarCuenta(f, {}), 1) << persona.Ultimo().toStdString();
    Recordset r = Conn().Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
    EXPECT_EQ(r.Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
    EXPECT_EQ(r.Entero(QStringLiteral("IdFactura")), 1);
    // The party stays 0 after the bill is closed.
    EXPECT_EQ(r.Entero(QStringLiteral("IdTercero")), 0);   // still the customer's
    // Both ledger entries, one per means, are marked "Cancelado".
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG WHERE Estado = 'Cancelado' AND Especie = IdProducto")), 2);
    // Closing the bill writes one outflow row for table '88', with the deposit as a negative value
    // and the invoice number as its detail.
    Recordset cierre = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IdMesa = '88'"));
    ASSERT_EQ(cierre.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(cierre.Doble(QStringLiteral("Valor")), -28000);
    EXPECT_EQ(cierre.Texto(QStringLiteral("Detalle")), QStringLiteral("1"));
    // The reservation is no longer offered.
    ListaReservasPendientes lista;
    lista.CargarTabla(FechaTrabajoTexto());
    EXPECT_TRUE(lista.Filas().empty());

    dao.AnularFactura(1, QStringLiteral("Cliente no pagó"));
    // Annulling restores every row of the three tables, and the reservation is offered again.
    EXPECT_EQ(LibrosReservas(Conn()), antes);
    lista.CargarTabla(FechaTrabajoTexto());
    EXPECT_EQ(lista.Filas().size(), 1u);
}

TEST_P(FacturaConAbono, ADepositAlreadyConsumedCannotPayAgain)
{
    RegistroFactura f = pagadaConAbono();
    // Another terminal fulfils it meanwhile.
    ASSERT_TRUE(reservas.Cumplir(idReserva, 0));
    const QStringList libros = LibrosReservas(Conn());
    // The bill is refused as a whole: the books are unchanged and both order lines of table 5 stay
    // pending.
    EXPECT_EQ(dao.CancelarCuenta(f, {}), 0);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("El abono de la reserva %1 no se pudo aplicar").arg(idReserva)))
        << persona.Ultimo().toStdString();
    EXPECT_EQ(LibrosReservas(Conn()), libros);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '5' AND Estado = 'Pendiente'")), 2);
}

INSTANCIAR_MOTORES(FacturaConAbono);

} // namespace
