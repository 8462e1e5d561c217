/*
 * Tests the corrections made to table accounts: courtesies, the day's close of side dishes,
 * invoice annulment, staff consumption and justified deletion of lines. The Correccion fixture
 * builds on PruebaComandas, puts the same order (two lines and one side dish) on any table, and
 * can charge a table in cash at its exact amount. A PersonaGuionada stands in for the user: its
 * respuestas answer the prompts in order, and mostrados and Ultimo record the messages shown.
 * Tests check the COMANDAS, CORRECCIONES and movinvhoy rows, and the tickets captured per printer.
 */
#include "AjustesPrueba.h"
#include "FixtureComandas.h"
#include "orders/BorradoComandas.h"
#include "orders/DAO_Acompanamientos.h"
#include "orders/DAO_Correcciones.h"

namespace {

class Correccion : public PruebaComandas {
protected:
    void SetUp() override
    {
        PruebaComandas::SetUp();
        FijarAjuste([&](::Ajustes& a) { a.impresion.ImprimirComanda.clear(); });
    }
    // A table with a burger (and its fries) and a beer.
    void mesaConAcompanamientos(const QString& mesa)
    {
        // One unit of side dish 201 goes with product 101, which is ordered twice; product 102 is
        // ordered once.
        QVector<clsAcompanamientos> acomp{acompanamiento(QStringLiteral("101"), QStringLiteral("201"), 1)};
        dao.setCuentaMesa({linea(QStringLiteral("101"), 2, 1), linea(QStringLiteral("102"), 1, 2)}, mesa, acomp, 0, 0, 0, false);
    }
    int cobrar(const QString& mesa)
    {
        // Cash covers exactly PorPagar, and the invoice number returned by CancelarCuenta is
        // passed back.
        RegistroFactura f = cuenta(mesa, {});
        f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar)};
        return dao.CancelarCuenta(f, {});
    }
    PersonaGuionada persona;
};

TEST_P(Correccion, ACourtesyIsNumberedPrintedAndBookedOnce)
{
    ImpresorasPrueba impresoras;
    mesaConAcompanamientos(QStringLiteral("3"));
    // The first courtesy of the day takes number 1 and prints one voucher on Caja. With no
    // customer, the voucher carries the blank name line.
    const int numero = dao.ConvertirCortesia(QStringLiteral("3"), QStringLiteral("Cortesia Gerencia"), 0);
    EXPECT_EQ(numero, 1);
    ASSERT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 1);
    const QString vale = impresoras.De(QStringLiteral("Caja")).first().Texto();
    EXPECT_TRUE(vale.contains(QStringLiteral("Cortesia Especial No 1")));
    EXPECT_TRUE(vale.contains(QStringLiteral("NOMBRE: _____________________________")));   // no customer: the form to fill in
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '3' AND Estado = 'Cancelado' AND Especie = 'Cortesia' "
                                    "AND Concepto = 'Cortesia Gerencia'")), 2);
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Estado = 'Enviado Cortesia' ORDER BY idComanda"));
    ASSERT_EQ(a.RecordCount(), 2);
    // Both log rows keep the courtesy number in IdProducto and the cashier as Responsable.
    EXPECT_EQ(a.Entero(QStringLiteral("IdProducto")), 1);
    EXPECT_EQ(a.Texto(QStringLiteral("Responsable")), QStringLiteral("ANA CAJERA"));
    // Its side dishes are booked now, and not again at the close.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Consumo Acompañamiento Cortesia Gerencia' AND Cantidad = -1")), 1);
    // The courtesy's side dish was booked at conversion time, so the close adds no second
    // movinvhoy row.
    DAO_Acompanamientos().ConsolidarCierre();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy")), 1);
    // An empty table, or an account already given away, takes no number and prints nothing;
    // the next courtesy of the day takes the next number, without a gap.
    EXPECT_EQ(dao.ConvertirCortesia(QStringLiteral("44"), QStringLiteral("Cortesia Gerencia"), 0), 0);
    // Table 3 is already given away, so, like the empty table 44, it returns 0. Table 4 then takes
    // 2, and only one more voucher is printed.
    EXPECT_EQ(dao.ConvertirCortesia(QStringLiteral("3"), QStringLiteral("Cortesia Gerencia"), 0), 0);
    mesaConAcompanamientos(QStringLiteral("4"));
    EXPECT_EQ(dao.ConvertirCortesia(QStringLiteral("4"), QStringLiteral("Cortesia Gerencia"), 0), 2);
    EXPECT_EQ(impresoras.De(QStringLiteral("Caja")).size(), 2);
}

TEST_P(Correccion, TheCloseBooksTheDaysSideDishes)
{
    mesaConAcompanamientos(QStringLiteral("3"));
    mesaConAcompanamientos(QStringLiteral("4"));
    // The close books both tables' fries as one movinvhoy row of -2 (one unit per table).
    DAO_Acompanamientos().ConsolidarCierre();
    Recordset m = Conn().Query(QStringLiteral("SELECT * FROM movinvhoy"));
    ASSERT_EQ(m.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m.Doble(QStringLiteral("Cantidad")), -2);
    EXPECT_EQ(m.Texto(QStringLiteral("Concepto")), QStringLiteral("Consumo Acompañamiento"));
    EXPECT_EQ(m.Texto(QStringLiteral("Detalle")), QStringLiteral("Acompañamiento de HAMBURGUESA"));
    const QVector<RegistroComanda> hoy = DAO_Acompanamientos().getUnidadesVendidasHoy();
    ASSERT_EQ(hoy.size(), 3);   // burgers, beers, fries
}

TEST_P(Correccion, AnAnnulledInvoiceLeavesTheDayIntoTheLog)
{
    mesaConAcompanamientos(QStringLiteral("3"));
    RegistroFactura f = cuenta(QStringLiteral("3"), {});
    // The account is paid net of a 1000 peso global discount, so the invoice carries a discount
    // before it is annulled.
    f.DescuentoGlobal = Dinero::DePesos(1000);
    f.Pagos = {pago(QStringLiteral("Efectivo"), f.PorPagar - Dinero::DePesos(1000))};
    ASSERT_EQ(dao.CancelarCuenta(f, {}), 1) << persona.Ultimo().toStdString();
    // A fulfilled reservation linked to invoice 1 must return to pending with no invoice, while
    // keeping its customer.
    Conn().comando(QStringLiteral("INSERT INTO RESERVAS (IdCodigo, Estado, IdTercero, IdFactura) VALUES (9, 'Cumplida', 1, 1)"));
    dao.AnularFactura(1, QStringLiteral("Cliente no pagó"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANCYG")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE Estado = 'Pendiente' AND IdFactura = 0 AND IdTercero = 1")), 1);
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Concepto = 'Factura Anulada' ORDER BY idComanda"));
    // Only the two product lines are logged, each with the reason in Detalle and invoice 1.
    ASSERT_EQ(a.RecordCount(), 2);   // the two product lines, not the payment
    EXPECT_EQ(a.Texto(QStringLiteral("Detalle")), QStringLiteral("Cliente no pagó"));
    EXPECT_EQ(a.Entero(QStringLiteral("IdProducto")), 12);
    EXPECT_EQ(a.Entero(QStringLiteral("idFactura")), 1);
    EXPECT_TRUE(DAO_Correcciones().FacturaAnulada(1));
    // An invoice that does not exist adds no log rows.
    dao.AnularFactura(77, QStringLiteral("nada"));   // no such invoice: nothing happens
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Factura Anulada'")), 2);
}

TEST_P(Correccion, StaffConsumptionBooksProductsAndMayGiveTheNumberBack)
{
    mesaConAcompanamientos(QStringLiteral("3"));
    ASSERT_EQ(cobrar(QStringLiteral("3")), 1);
    // A recipe row makes product 102 use 0.25 of ingredient 201, so staff consumption books the
    // prepared ingredient as well as the products.
    Conn().comando(QStringLiteral("INSERT INTO RZS (IdProducto, IdInsumo, Insumo, Cantidad, Tipo) VALUES ('102', '201', 'PAPA FRANCESA', 0.25, 'FIJO')"));
    // Invoice 1's lines leave COMANDAS. Each line gets a zero-valued RVENT row, a courtesy log row
    // and a 'Producto Vendido' movement, plus one recipe movement and one side-dish movement.
    dao.ConvertirGastoPersonal(1, QStringLiteral("Gasto Personal"), true);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND NombreProducto <> 'Registro de Control'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RVENT WHERE Concepto = 'Gasto Personal' AND Valor = 0")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Gasto Personal' AND Estado = 'Enviado Cortesia'")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Producto Vendido Gasto Personal' AND Item = 5")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Producto Preparado Gasto Personal' AND Cantidad = -0.25")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Consumo Acompañamiento Gasto Personal'")), 1);
    // Invoice 1 was the last number drawn, so the counter returns from 2 to 1. For invoice 7 it is
    // left as it is.
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), 1);   // the last number drawn comes back
    dao.ConvertirGastoPersonal(7, QStringLiteral("Gasto Personal"), true);   // not the last: counter untouched
    EXPECT_EQ(control(QStringLiteral("IdFactura")).toInt(), 1);
}

TEST_P(Correccion, DeletingLinesNeedsAJustificationAndCancellingDeletesNothing)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina"), QStringLiteral("Bar")});
    FijarAjuste([&](::Ajustes& a) { a.comandas.ValeAnulacionComandas = true; });
    mesaConAcompanamientos(QStringLiteral("3"));
    // Marking the lines printed is what makes the log record Especie 'Impreso' and the kitchen and
    // bar get deletion tickets.
    dao.MarcarImpresion(QStringLiteral("3"));
    const QVector<clsComandas> pendientes = dao.getPendientes();
    ASSERT_EQ(pendientes.size(), 2);
    QVector<BorradoComandas::LineaMarcada> marcadas;
    for (const clsComandas& c : pendientes)
        marcadas << BorradoComandas::LineaMarcada{c.id, c.idmesa};

    // A null answer cancels the prompt. "malo" is rejected as too short and the prompt is asked
    // again.
    struct Caso {
        QVariantList respuestas;
        int borradas;
    } casos[] = {
        {{QVariant()}, 0},                                                        // cancelled at once
        {{QStringLiteral("malo"), QVariant()}, 0},                                // too short, then cancelled
        {{QStringLiteral("malo"), QStringLiteral("El cliente cambió de opinión")}, 2},
    };
    for (const Caso& c : casos) {
        persona.respuestas = c.respuestas;
        persona.mostrados.clear();
        EXPECT_EQ(BorradoComandas::EliminarMarcadas(marcadas), c.borradas);
    }
    // mostrados is cleared before each case, so this count comes from the last case alone: one
    // rejection before the valid reason.
    EXPECT_EQ(persona.mostrados.count(QStringLiteral("Debe escribir una justificacción más clara")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ACOMPANAMIENTOS")), 0);
    Recordset a = Conn().Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' ORDER BY idComanda"));
    ASSERT_EQ(a.RecordCount(), 2);
    EXPECT_EQ(a.Texto(QStringLiteral("Detalle")), QStringLiteral("El cliente cambió de opinión"));
    EXPECT_EQ(a.Texto(QStringLiteral("Especie")), QStringLiteral("Impreso"));
    EXPECT_EQ(a.Texto(QStringLiteral("Estado")), QStringLiteral("Comandas"));
    EXPECT_EQ(a.Texto(QStringLiteral("Mesero")), QStringLiteral("LUIS MESERO"));
    // One deletion ticket for the table, on each area that had lines.
    EXPECT_EQ(impresoras.De(QStringLiteral("Cocina")).size(), 1);
    EXPECT_TRUE(impresoras.De(QStringLiteral("Bar")).first().Texto().contains(QStringLiteral("ANULADO !!!!")));
    // Nothing selected.
    persona.mostrados.clear();
    EXPECT_EQ(BorradoComandas::EliminarMarcadas({}), 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No hay elementos seleccionados"));
    // A line another terminal already deleted is passed over.
    EXPECT_FALSE(DAO_Correcciones().EliminacionComanda(pendientes.first().id, QStringLiteral("Remoto")));
}

TEST_P(Correccion, TheSupervisorPanelDeletesOnlyWithTheWaitersOwnCode)
{
    // The waiter code is IdEmpleado followed by Pw: 201 and 4321 give "2014321", 202 and 9876 give
    // "2029876".
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, nick, acceso) VALUES (51, 201, 'LUIS MESERO', '4321', 'LUIS', 'MESERO')"));
    Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Pw, nick, acceso) VALUES (52, 202, 'OTRO MESERO', '9876', 'OTRO', 'MESERO')"));
    guardar(QStringLiteral("3"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)});
    const QVector<clsComandas> p = dao.getPendientes();
    dao.setDespachadoMesero(p[1].id);
    persona.respuestas = {QStringLiteral("Se pidió por error")};
    // The line belongs to LUIS, so OTRO's valid code is refused.
    EXPECT_FALSE(BorradoComandas::EliminarConClaveMesero(p[0].id, QStringLiteral("2029876")));   // another waiter
    // The right code still cannot delete a line already served.
    EXPECT_FALSE(BorradoComandas::EliminarConClaveMesero(p[1].id, QStringLiteral("2014321")));   // already served
    EXPECT_TRUE(BorradoComandas::EliminarConClaveMesero(p[0].id, QStringLiteral("2014321")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Reversion Realizada"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE Concepto = 'Comanda Borrada' AND Detalle = 'Se pidió por error'")), 1);
    // Only the served line is left.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE Concepto = 'Ventas'")), 1);
}

INSTANCIAR_MOTORES(Correccion);

} // namespace
