/*
 * Tests RegistroCuentaTercero. The first test treats it as pure functions that turn a side and a
 * means into a booking plan. The fixture tests then run it against each database engine through
 * PruebaTerceros. They follow the call order the helper needs: ElegirTercero, ElegirLado,
 * ElegirMedio, an optional ElegirConcepto, then Grabar. They check the rows written to CXPG, the
 * cash rows, the COMUNICACIONES rows and the last message shown through persona. Each Grabar
 * result is read through its cerrar, grabado and focoValor flags.
 */
#include "FixtureTerceros.h"
#include "parties/RegistroCuentaTercero.h"

namespace {

using Lado = RegistroCuentaTercero::Lado;
using Medio = RegistroCuentaTercero::Medio;
using Plan = RegistroCuentaTercero::Plan;

// PlanDe is checked for every side and means pair. In the shown rows, the second and third Plan
// fields match the IdProducto and NombreProducto later found on saved entries. When either
// argument is Ninguno the result is a default-constructed Plan. The streamed ints name the pair
// that failed.
TEST(PlanRegistroCuenta, EachSideAndMeansBooksItsEntry)
{
    struct Caso {
        Lado lado;
        Medio medio;
        Plan plan;
    };
    const QString pagar = QStringLiteral("Cuenta Por Pagar"), cobrar = QStringLiteral("Cuenta Por Cobrar");
    const Caso casos[] = {
        {Lado::Credito, Medio::Efectivo, {true, QStringLiteral("Efectivo"), pagar, true}},
        {Lado::Credito, Medio::Tarjeta, {true, QStringLiteral("Tarjeta"), pagar, true}},
        {Lado::Credito, Medio::Nota, {true, QStringLiteral("NC"), pagar, false}},
        {Lado::Debito, Medio::Efectivo, {false, QStringLiteral("Efectivo"), cobrar, true}},
        {Lado::Debito, Medio::Tarjeta, {false, QStringLiteral("Tarjeta"), cobrar, true}},
        {Lado::Debito, Medio::Nota, {false, QStringLiteral("ND"), cobrar, false}},
        {Lado::Ninguno, Medio::Efectivo, {}},
        {Lado::Debito, Medio::Ninguno, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RegistroCuentaTercero::PlanDe(c.lado, c.medio), c.plan) << int(c.lado) << " " << int(c.medio);

    // Captions and concept lists depend on the side alone. The credit side has five concepts, and
    // the second debit concept carries the code asserted here.
    EXPECT_EQ(RegistroCuentaTercero::CaptionNota(Lado::Credito), QStringLiteral("Nota Credito"));
    EXPECT_EQ(RegistroCuentaTercero::CaptionNota(Lado::Debito), QStringLiteral("Nota Debito"));
    EXPECT_EQ(RegistroCuentaTercero::ConceptosNota(Lado::Credito).size(), 5);
    EXPECT_EQ(RegistroCuentaTercero::ConceptosNota(Lado::Debito).value(1).codigo, QStringLiteral("429506001"));
    // LineasLado returns newline-separated text, and for the debit side it splits into three
    // pieces.
    EXPECT_EQ(RegistroCuentaTercero::LineasLado(Lado::Debito).split(u'\n').size(), 3);
}

// Each test starts with id 3 as the current user, one fresh party in luis, and an empty
// COMUNICACIONES table.
class RegistroCuenta : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        // OwnAccountIsRefusedAtTheChoice relies on this id being the current user.
        UsuarioActual().setId(3);
        luis = tercero(QStringLiteral("Luis Mesa"), QStringLiteral("1010"), false);
        // The table is emptied after the party is created, so later counts see only the test's own
        // writes.
        Conn().comando(QStringLiteral("DELETE FROM COMUNICACIONES"));
    }
    // A party chosen, a side and a means, ready to save.
    void preparar(Lado lado, Medio medio)
    {
        // ASSERT_TRUE inside a void helper returns only from preparar, so the calling test keeps
        // running after a failure here.
        ASSERT_TRUE(r.ElegirTercero(luis, QStringLiteral("LUIS MESA")));
        r.ElegirLado(lado);
        r.ElegirMedio(medio);
    }
    // One helper is kept for the whole test, so state left by one Grabar carries into the next.
    RegistroCuentaTercero r;
    int luis = 0;
};

// Every case breaks one check and keeps the others valid. All cases run on the same prepared
// helper, so a refusal must leave it usable for the next case and for the final valid save.
TEST_P(RegistroCuenta, BadInputIsRefusedInItsOrderAndNothingIsBooked)
{
    struct Caso {
        QString valor, concepto, busqueda, mensaje;
        bool focoValor;
    };
    // 1e20 parses as a number but is still refused. Ant has only three characters, and a blank
    // concept is also refused. The third party case types the current user's name in lower case. 0
    // and -2.500 parse but are not positive, so they get a different message. focoValor is true
    // only where the value was at fault.
    const Caso casos[] = {
        {QString(), QStringLiteral("Anticipo"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe escribir un valor valido"), true},
        {QStringLiteral("abc"), QStringLiteral("Anticipo"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe escribir un valor valido"), true},
        {QStringLiteral("1e20"), QStringLiteral("Anticipo"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe escribir un valor valido"), true},
        {QStringLiteral("5000"), QStringLiteral("Ant"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe escribir un concepto valido"), false},
        {QStringLiteral("5000"), QStringLiteral("      "), QStringLiteral("LUIS MESA"), QStringLiteral("Debe escribir un concepto valido"), false},
        {QStringLiteral("5000"), QStringLiteral("Anticipo"), QStringLiteral("ana cajera"), QStringLiteral("No puede hacer registros a su misma cuenta"), false},
        {QStringLiteral("0"), QStringLiteral("Anticipo"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe Agregar un valor de registro"), true},
        {QStringLiteral("-2.500"), QStringLiteral("Anticipo"), QStringLiteral("LUIS MESA"), QStringLiteral("Debe Agregar un valor de registro"), true},
    };
    preparar(Lado::Credito, Medio::Efectivo);
    for (const Caso& c : casos) {
        const auto res = r.Grabar(c.valor, c.concepto, c.busqueda);
        EXPECT_EQ(persona.Ultimo(), c.mensaje) << c.valor.toStdString() << " / " << c.concepto.toStdString();
        EXPECT_FALSE(res.cerrar);
        EXPECT_EQ(res.focoValor, c.focoValor) << c.valor.toStdString();
    }
    // All eight refusals together leave both tables with no rows.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMUNICACIONES")), 0);

    // Four characters pass; the amount is read the Colombian way.
    const auto res = r.Grabar(QStringLiteral("1.250,50"), QStringLiteral("Hora"), QStringLiteral("LUIS MESA"));
    // 1.250,50 reads the dot as the thousands mark and the comma as the decimal mark, giving
    // 1250.5. The credit side stores it as -1250.5.
    EXPECT_TRUE(res.cerrar && res.grabado);
    EXPECT_DOUBLE_EQ(entradas().Doble(QStringLiteral("Valor")), -1250.5);
}

TEST_P(RegistroCuenta, OwnAccountIsRefusedAtTheChoice)
{
    // Refusing the choice leaves idTercero at 0, so a later Grabar has no party.
    EXPECT_FALSE(r.ElegirTercero(3, QStringLiteral("ADMINISTRADOR")));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("No se puede anotar una cuenta a si mismo"));
    EXPECT_EQ(r.idTercero(), 0);
}

// A debit in cash books an entry plus one cash row. A debit note on the same party books only the
// entry.
TEST_P(RegistroCuenta, CashBooksItsOutflowRowAndANoteOnlyTheEntry)
{
    preparar(Lado::Debito, Medio::Efectivo);
    ASSERT_TRUE(r.Grabar(QStringLiteral("40000"), QStringLiteral("Prestamo"), QStringLiteral("LUIS MESA")).grabado);
    Recordset e = entradas();
    EXPECT_EQ(e.Texto(QStringLiteral("NombreProducto")), QStringLiteral("Cuenta Por Cobrar"));
    EXPECT_DOUBLE_EQ(e.Doble(QStringLiteral("Valor")), 40000);
    EXPECT_EQ(e.Texto(QStringLiteral("IdProducto")), QStringLiteral("Efectivo"));
    EXPECT_EQ(e.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
    EXPECT_EQ(e.Texto(QStringLiteral("Supervisor")), QStringLiteral("ANA CAJERA"));
    // An entry booked by hand stores the invoice id as the text 0.
    EXPECT_EQ(e.Texto(QStringLiteral("IdFactura")), QStringLiteral("0"));
    Recordset c = caja();
    ASSERT_EQ(c.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(c.Doble(QStringLiteral("Valor")), -40000);   // cash that left the drawer
    EXPECT_EQ(c.Texto(QStringLiteral("Estado")), QStringLiteral("Cancelado"));
    // Table codes 11 and 9 each hold one row after the cash booking.
    EXPECT_EQ(encolados(11), 1);
    EXPECT_EQ(encolados(9), 1);

    // A second helper reads the party's balance when the party is chosen; here it is the 40000
    // just booked.
    RegistroCuentaTercero nota;
    ASSERT_TRUE(nota.ElegirTercero(luis, QStringLiteral("LUIS MESA")));
    EXPECT_EQ(nota.estado().saldo, Dinero::DePesos(40000));
    nota.ElegirLado(Lado::Debito);
    nota.ElegirMedio(Medio::Nota);
    // ElegirConcepto appends the concept text to the given text after two spaces and keeps the
    // concept's code. On the debit side, index 0 gives Multa.
    const QString concepto = nota.ElegirConcepto(0, QStringLiteral("Llegada tarde"));
    EXPECT_EQ(concepto, QStringLiteral("Llegada tarde  Multa"));
    ASSERT_TRUE(nota.Grabar(QStringLiteral("5000"), concepto, QStringLiteral("LUIS MESA")).grabado);
    Recordset n = entradas(QStringLiteral("IdProducto = 'ND'"));
    // Codigo on a note entry is the code of the concept last picked.
    EXPECT_DOUBLE_EQ(n.Doble(QStringLiteral("Codigo")), 429505001);
    // The note adds no cash row, so the count stays at the one row from the cash entry.
    EXPECT_EQ(caja().RecordCount(), 1);
}

// A concept code picked while on Nota must be dropped when the means becomes Efectivo, and also
// after ReiniciarRegistro.
TEST_P(RegistroCuenta, ANoteCodeDoesNotStayOnACashEntry)
{
    preparar(Lado::Credito, Medio::Nota);
    QString concepto = r.ElegirConcepto(0, QStringLiteral("Pago"));
    concepto = r.ElegirConcepto(1, concepto);   // the last one picked counts
    // Each pick appends to the text it is given, so the first concept stays in the text while the
    // code follows the second pick.
    EXPECT_EQ(concepto, QStringLiteral("Pago  Honorarios  Propinas"));
    EXPECT_DOUBLE_EQ(r.codigo(), 237095001);
    r.ElegirMedio(Medio::Efectivo);
    ASSERT_TRUE(r.Grabar(QStringLiteral("20000"), concepto, QStringLiteral("LUIS MESA")).grabado);
    // The entry saved as cash stores code 0, not the note code shown above.
    EXPECT_DOUBLE_EQ(entradas().Doble(QStringLiteral("Codigo")), 0);

    // Nor on the next entry after a reset.
    preparar(Lado::Credito, Medio::Nota);
    // An empty text is passed so the helper only records code 2 before the reset.
    r.ElegirConcepto(2, QString());
    r.ReiniciarRegistro();
    EXPECT_DOUBLE_EQ(r.codigo(), 0);
}

// The party starts owing 30000. A save that would leave the balance at zero asks first, and a no
// answer books nothing.
TEST_P(RegistroCuenta, AnEntryLeavingTheBalanceAtZeroIsAskedFirst)
{
    entrada(luis, 30000, QStringLiteral("Prestamo"), QStringLiteral("0"));
    struct Caso {
        Lado lado;
        QString valor;
        QVariantList respuestas;
        bool pregunta, grabado;
    };
    // A credit of what the party owes brings it to zero; a debit of it would double it.
    const Caso casos[] = {
        {Lado::Credito, QStringLiteral("30000"), {false}, true, false},
        {Lado::Debito, QStringLiteral("30000"), {}, false, true},
        {Lado::Credito, QStringLiteral("30000"), {true}, true, true},
    };
    for (const Caso& c : casos) {
        // A fresh helper per case reloads the balance, including the entries written by earlier
        // cases.
        RegistroCuentaTercero reg;
        ASSERT_TRUE(reg.ElegirTercero(luis, QStringLiteral("LUIS MESA")));
        reg.ElegirLado(c.lado);
        reg.ElegirMedio(Medio::Nota);
        // Each case hands its answers to persona and clears earlier messages, so Ultimo reflects
        // only this save.
        persona.respuestas = c.respuestas;
        persona.mostrados.clear();
        // Rows accumulate across cases, so the count is compared with the one taken just before.
        const qlonglong antes = contar(QStringLiteral("SELECT COUNT(*) FROM CXPG"));
        const auto res = reg.Grabar(c.valor, QStringLiteral("Descuento de nomina"), QStringLiteral("LUIS MESA"));
        // cerrar is true in all three cases, even when the user declines and nothing is booked.
        EXPECT_TRUE(res.cerrar);
        EXPECT_EQ(res.grabado, c.grabado);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), antes + (c.grabado ? 1 : 0));
        EXPECT_EQ(persona.Ultimo().contains(QStringLiteral("sera CERO")), c.pregunta);
        // The second case doubled the balance: the last credit asks against 60000.
        if (c.lado == Lado::Debito)
            entrada(luis, -30000, QStringLiteral("Ajuste"), QStringLiteral("0"));
    }
}

// Instantiates the parameterised suite; without it none of the TEST_P cases above would run.
INSTANCIAR_MOTORES(RegistroCuenta);

}
