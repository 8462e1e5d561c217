/*
 * Exercises the prepaid top-up (AbonoPrePago) and the personal statement (CuentaPersonal) on each
 * database engine, all through the CXPG table. The fixture pins the working date and adds a helper
 * that writes raw CXPG rows, so tests can seed consumptions, other holders and settled entries
 * that the top-up path never books. Top-ups are checked field by field and then read back by their
 * key. The card statement is read for one key, and the personal statement for pending rows up to
 * the working date.
 */
#include "FixturePago.h"
#include "data/Utilidades.h"
#include "payment/AbonoPrePago.h"
#include "payment/CuentaPersonal.h"

namespace {

class AbonoYCuentaPersonalTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Pinned so the top-up's Fecha can be checked against 2024-05-10, and so rows dated the
        // 9th fall inside the personal statement while those dated the 11th fall after it.
        PonerFechaTrabajo(QDate(2024, 5, 10));
    }
    // Writes one CXPG row directly, bypassing AbonoPrePago; by default a pending commission with
    // empty product and invoice, which the statement tests override.
    void entrada(int tercero, double valor, const QString& fecha, const QString& estado = QStringLiteral("Pendiente"),
                 const QString& concepto = QStringLiteral("Comision"), const QString& producto = QString(), const QString& factura = QString())
    {
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, Valor, Fecha, Estado, Concepto, IdProducto, IdFactura) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {tercero, valor, fecha, estado, concepto, producto, factura});
    }
};

TEST_P(AbonoYCuentaPersonalTest, ATopUpIsRefusedAtItsFirstMissingFieldAndOtherwiseBookedToTheCard)
{
    // Each row expects the first failing field, in the order number, species, type, value, and the
    // one message for it; a blank or space-only number fails first.
    const struct {
        const char* numero;
        int especie;
        int tipo;
        const char* valor;
        AbonoPrePago::Campo campo;
        const char* mensaje;
    } rechazos[] = {
        {"", -1, -1, "", AbonoPrePago::Campo::Numero, "Debe escribir un numero de tarjeta o servicio"},   // only the first is told
        {"  ", 0, 0, "5000", AbonoPrePago::Campo::Numero, "Debe escribir un numero de tarjeta o servicio"},
        {"345", -1, 0, "5000", AbonoPrePago::Campo::Especie, "Debe seleccionar la especie del medio de pago"},
        {"345", 0, -1, "5000", AbonoPrePago::Campo::Tipo, "Debe seleccionar un tipo prepago"},
        {"345", 0, 0, "abc", AbonoPrePago::Campo::Valor, "Error en el valor del abono"},
        {"345", 0, 0, "", AbonoPrePago::Campo::Valor, "Error en el valor del abono"},
        {"345", 0, 0, "-5000", AbonoPrePago::Campo::Valor, "Error en el valor del abono"},
        {"345", 0, 0, "1000000000000", AbonoPrePago::Campo::Valor, "Error en el valor del abono"},
    };
    for (const auto& r : rechazos) {
        SCOPED_TRACE(r.mensaje);
        // Cleared each time so the check below sees exactly the one message this case produced.
        persona.mostrados.clear();
        EXPECT_EQ(AbonoPrePago().Grabar(QString::fromUtf8(r.numero), r.especie, r.tipo, QString::fromUtf8(r.valor)), r.campo);
        EXPECT_EQ(persona.mostrados, QStringList{QString::fromUtf8(r.mensaje)});
    }
    // No rejected top-up may leave a row behind.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CXPG")), 0);

    persona.mostrados.clear();
    // Accepted top-ups are stored negated under a key of species code and number: 1.000,50 reads
    // as 1000.50 and becomes -1000, while 2001.5 becomes -2002, each rounded to the even peso.
    const struct {
        const char* numero;
        int especie;
        int tipo;
        const char* valor;
        const char* clave;
        double guardado;
        const char* medio;
    } abonos[] = {
        {"345", 0, 0, "50000", "01 - 345", -50000, "Efectivo"},
        // Read the Colombian way and kept at the currency's decimals (pesos, half to even).
        {"0077", 1, 1, "1.000,50", "02 - 0077", -1000, "Tarjeta"},
        {"0077", 1, 1, "2001.5", "02 - 0077", -2002, "Tarjeta"},
        {"345", 0, 0, "0", "01 - 345", 0, "Efectivo"},     // a zero top-up is a zero entry
    };
    for (const auto& a : abonos) {
        SCOPED_TRACE(a.valor);
        EXPECT_EQ(AbonoPrePago().Grabar(QString::fromUtf8(a.numero), a.especie, a.tipo, QString::fromUtf8(a.valor)), AbonoPrePago::Campo::Ninguno);
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("Registro Completo"));
        // Newest row of the key first, since several cases book under the same key and only the
        // latest is checked.
        Recordset rs = Conn().Query(QStringLiteral("SELECT IdEmpleado, Valor, Estado, IdProducto, IdFactura, Fecha FROM CXPG "
                                                   "WHERE Concepto = ? ORDER BY IDCOMANDA DESC"),
                                    {QString::fromUtf8(a.clave)});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Entero(QStringLiteral("IdEmpleado")), 2);
        EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), a.guardado);
        EXPECT_EQ(rs.Texto(QStringLiteral("Estado")), QStringLiteral("Pendiente"));
        EXPECT_EQ(rs.Texto(QStringLiteral("IdProducto")), QString::fromUtf8(a.medio));
        EXPECT_EQ(rs.Texto(QStringLiteral("IdFactura")), QStringLiteral("1"));
        EXPECT_TRUE(rs.Texto(QStringLiteral("Fecha")).startsWith(QStringLiteral("2024-05-10")));
    }
}

TEST_P(AbonoYCuentaPersonalTest, TheCardStatementListsEveryEntryOfItsKeyAndTotalsThem)
{
    // Builds one key's history: the 50000 top-up (stored -50000), a cancelled 8000 consumption on
    // the same key, and a 999 row under 01 - 3456 that must stay out, so keys match whole and not
    // as prefixes.
    ASSERT_EQ(AbonoPrePago().Grabar(QStringLiteral("345"), 0, 0, QStringLiteral("50000")), AbonoPrePago::Campo::Ninguno);
    entrada(2, 8000, QStringLiteral("2024-05-10"), QStringLiteral("Cancelado"), QStringLiteral("01 - 345"), QStringLiteral("ND"), QStringLiteral("31"));
    entrada(2, 999, QStringLiteral("2024-05-10"), QStringLiteral("Pendiente"), QStringLiteral("01 - 3456"));   // another card

    AbonoPrePago::Estado e = AbonoPrePago().Consultar(0, QStringLiteral("345"));
    ASSERT_EQ(e.Filas.RecordCount(), 2);
    EXPECT_EQ(e.Filas.Texto(QStringLiteral("DETALLE")), QStringLiteral("ABONO Efectivo"));
    e.Filas.MoveNext();
    EXPECT_EQ(e.Filas.Texto(QStringLiteral("DETALLE")), QStringLiteral("CONSUMO FACTURA N° 31"));
    // The total is the negated sum of the key's rows: -(-50000 + 8000) = 42000, with cancelled
    // rows counted too.
    EXPECT_EQ(e.Total, Dinero::DePesos(42000));
    EXPECT_EQ(e.TotalTexto, QStringLiteral("Saldo Total ") + FormatoMoneda(42000));

    // Nothing picked reads as the second type; a number without entries totals 0.
    EXPECT_EQ(AbonoPrePago().Consultar(-1, QStringLiteral("345")).Filas.RecordCount(), 0);
    // A species-1 top-up books under 02 - 345, which the -1 query reads, so its total is this 7000
    // alone.
    ASSERT_EQ(AbonoPrePago().Grabar(QStringLiteral("345"), 1, 1, QStringLiteral("7000")), AbonoPrePago::Campo::Ninguno);
    EXPECT_EQ(AbonoPrePago().Consultar(-1, QStringLiteral("345")).Total, Dinero::DePesos(7000));
    // An unused number still yields a formatted zero total.
    const AbonoPrePago::Estado nadie = AbonoPrePago().Consultar(0, QStringLiteral("999"));
    EXPECT_EQ(nadie.Filas.RecordCount(), 0);
    EXPECT_EQ(nadie.TotalTexto, QStringLiteral("Saldo Total ") + FormatoMoneda(0));
}

TEST_P(AbonoYCuentaPersonalTest, ThePersonalStatementTakesPendingEntriesUpToTheWorkingDateAndSaysWhoOwes)
{
    // Each case seeds holder 7's pending rows dated before the working date; the total is their
    // sum, its sign picks the closing text, and zero leaves both closing texts empty.
    const struct {
        const char* caso;
        QVector<double> valores;
        double total;
        const char* cierre;
    } casos[] = {
        {"nothing pending", {}, 0, ""},
        {"the user owes", {1000, 500}, 1500, "Saldo en contra del Proveedor"},
        {"the user is owed", {-1000, -500}, -1500, "Saldo a Favor del Proveedor"},
        {"even", {1500, -1500}, 0, ""},
        {"cents that cancel", {0.1, 0.2, -0.3}, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Emptied per case so rows from earlier cases never add to this one's total.
        Conn().comando(QStringLiteral("DELETE FROM CXPG"));
        for (double v : c.valores)
            entrada(7, v, QStringLiteral("2024-05-09"));
        // Never counted: another holder, a settled entry, one dated after the working date.
        entrada(8, 4000, QStringLiteral("2024-05-09"));
        entrada(7, 4000, QStringLiteral("2024-05-09"), QStringLiteral("Cancelado"));
        entrada(7, 4000, QStringLiteral("2024-05-11"));

        CuentaPersonal cuenta;
        cuenta.CargarUsuario();
        EXPECT_EQ(cuenta.Filas().RecordCount(), c.valores.size());
        // Compared as Dinero, so 0.1 + 0.2 - 0.3, which is not exactly zero in doubles, must still
        // total zero.
        EXPECT_EQ(cuenta.Total(), Dinero::DeValor(c.total));
        EXPECT_EQ(cuenta.ConceptoCierre(), QString::fromUtf8(c.cierre));
        // The closing value is empty for a zero total and otherwise the formatted total.
        EXPECT_EQ(cuenta.ValorCierre(), c.total == 0 ? QString() : FormatoMoneda(c.total));
    }
    EXPECT_EQ(CuentaPersonal::Titulo(UsuarioActual().Nombre()), QStringLiteral("Estado de Cuenta - ANA CAJERA"));
}

INSTANCIAR_MOTORES(AbonoYCuentaPersonalTest);

} // namespace
