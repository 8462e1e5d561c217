/*
 * Tests the cash hand-over. EntregaCaja::Registrar and RegistroFinal take a ConteoEfectivo of
 * denomination slots and, for Registrar, an optional password provider; they ask for confirmation
 * through persona. Through DAO_EntrEfectivo they write count lines and a statement of the day into
 * EntrEfectivo and queue outgoing rows in COMUNICACIONES (table 18). They may also set the opening
 * cash in the COMANDAS "Registro de Control" row. Along the way the tests check the quantity and
 * value rules, the first count of the day, password approval, that a failed write leaves nothing
 * behind, and the printed partial-close slip.
 */
#include "AjustesPrueba.h"
#include "FixtureCaja.h"
#include "cash/DAO_EntrEfectivo.h"
#include "cash/EntregaCaja.h"
#include "data/Runtime.h"
#include "orders/Contadores.h"
#include "reports/InformesCierre.h"
#include "data/Utilidades.h"

#include <QMap>

class PruebaEntrega : public PruebaCaja {
protected:
    // The statement's last rows as concept -> value.
    QMap<QString, double> estado()
    {
        // QMap::insert replaces an existing key, so a repeated concept keeps the value of the last
        // row read.
        QMap<QString, double> m;
        Recordset rs = DAO_EntrEfectivo().historialEntregas(FechaTrabajo());
        for (; !rs.Eof(); rs.MoveNext())
            m.insert(rs.Texto(QStringLiteral("Concepto")), rs.Doble(QStringLiteral("Valor")));
        return m;
    }
    // Each pair is a denomination slot and its quantity text. Agregar's return value, which says
    // whether a slot was replaced, is ignored here.
    static ConteoEfectivo conteo(std::initializer_list<std::pair<int, const char*>> lineas)
    {
        ConteoEfectivo c;
        for (const auto& [i, q] : lineas)
            c.Agregar(i, QString::fromUtf8(q));
        return c;
    }
    // A first count already on record, so that the next "Registrar" is a hand-over.
    void primerConteoHecho()
    {
        // The scripted "yes" answers the first-count question; it is cleared afterwards so a later
        // call cannot consume it.
        persona.respuestas = {true};
        // With no password provider, the day's first Registrar is the first count, not a
        // hand-over.
        ASSERT_EQ(EntregaCaja().Registrar(conteo({{0, "1"}}), {}, {}), ResultadoEntrega::PrimerConteo);
        persona.respuestas.clear();
    }
};

// The statement of a day with every kind of movement, each figure from its own rows.
TEST_P(PruebaEntrega, ElEstadoDeCuentaPoneCadaCifraYLaDiferencia)
{
    pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), 50000);
    // The two cash receipts make the expected "Total Ventas Efectivo" of 50.000 + 7.000 = 57.000.
    pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), 7000, QStringLiteral("00:00:30"));
    pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Tarjeta"), 30000);
    pago(QStringLiteral("Valor recibido propinas"), QStringLiteral("Efectivo"), 5000);
    pago(QStringLiteral("Valor recibido propinas"), QStringLiteral("Tarjeta"), 3000);
    // The pending sale is expected under "Ventas por Facturar" as 12.000.
    venta(QStringLiteral("Pendiente"), 12000);
    salida(QStringLiteral("Compras y Gastos"), QStringLiteral("TOMATE"), QStringLiteral("Efectivo"), 8000);
    salida(QStringLiteral("Compras y Gastos"), QStringLiteral("GAS"), QStringLiteral("Tarjeta"), 20000);
    // The expected figures group this pending 1.000 with the card's 20.000 (21.000), not with the
    // cash purchase (8.000); together they total 29.000.
    salida(QStringLiteral("Compras y Gastos"), QStringLiteral("HIELO"), QStringLiteral("Efectivo"), 1000, QStringLiteral("Pendiente"));
    // The hand-over out (-15.000) and the receipt in (+4.000) make "Total Traslados" -11.000.
    salida(QStringLiteral("Traslado Efectivo"), QStringLiteral("ENTREGAR EFECTIVO"), QStringLiteral("Efectivo"), -15000);
    salida(QStringLiteral("Traslado Efectivo"), QStringLiteral("RECIBIR EFECTIVO"), QStringLiteral("Efectivo"), 4000, QStringLiteral("Cancelado"),
           QStringLiteral("00:00:40"));
    salida(QStringLiteral("Pago Proveedores"), QStringLiteral("Pago Proveedores"), QStringLiteral("Efectivo"), -50000);
    salida(QStringLiteral("Pago Proveedores"), QStringLiteral("Pago Proveedores"), QStringLiteral("Tarjeta"), -6000);

    FijarAjuste([&](Ajustes& a) { a.notificaciones.EmailEntregaCaja = true; });
    // The hand-over records 90.000 against the expected 93.000, which gives a Diferencia of
    // -3.000.
    DAO_EntrEfectivo().registrarEntregaTotal(Dinero::DePesos(90000), QStringLiteral("PEDRO CAJERO"), QStringLiteral("  faltó cambio  "));

    // Expected cash: 57,000 + 100,000 - 8,000 - 11,000 - 50,000 + 5,000 = 93,000.
    const QMap<QString, double> m = estado();
    const QList<std::pair<const char*, double>> esperado = {
        {"Saldo Inicial", 100000}, {"Total Ventas Efectivo", 57000}, {"Total Ventas Tarjeta", 30000},
        {"Ventas por Facturar", 12000}, {"Propinas Efectivo", 5000}, {"Propinas Tarjeta", 3000},
        {"Compras y Gastos Efectivo", 8000}, {"Compras y Gastos Tarjeta", 21000}, {"Total Compras y Gastos", 29000},
        {"Total Traslados", -11000}, {"Pago Proveedores Efectivo", -50000}, {"Pago Proveedores Tarjeta", -6000},
        {"Saldo Registrado", 90000}, {"Saldo actual", 93000}, {"Diferencia", -3000}, {"Observaciones", 0}};
    for (const auto& [concepto, valor] : esperado)
        EXPECT_DOUBLE_EQ(m.value(QString::fromUtf8(concepto), -1), valor) << concepto;
    // The statement holds exactly these 16 concepts.
    EXPECT_EQ(m.size(), 16);
    // Fifteen rows carry the approver's name; the "Observaciones" row carries the trimmed note in
    // Aprueba instead.
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Aprueba = 'PEDRO CAJERO'")), 15);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM EntrEfectivo WHERE Concepto = 'Observaciones' AND Aprueba = 'faltó cambio'")), 1);
    // Sixteen data rows and one e-mail request without the cash tips: 88,000 expected.
    EXPECT_EQ(cuenta(QStringLiteral("COMUNICACIONES"), QStringLiteral("Tabla = 18 AND Servicio = 2")), 16);
    Recordset correo = Conn().Query(QStringLiteral("SELECT Campo1, Campo2, Campo3, Campo4 FROM COMUNICACIONES WHERE Servicio = 4"));
    ASSERT_FALSE(correo.Eof());
    // Campo1 is 93.000 less the 5.000 of cash tips (88.000), and Campo3 is 90.000 - 88.000 =
    // 2.000.
    EXPECT_DOUBLE_EQ(ValorNumerico(correo.Field(0)), 88000);
    EXPECT_DOUBLE_EQ(ValorNumerico(correo.Field(2)), 2000);
    // Unlike the Aprueba column, the e-mail keeps the note with its spaces.
    EXPECT_TRUE(correo.Texto(QStringLiteral("Campo4")).contains(QStringLiteral("  faltó cambio  ")));
    // The hour is written with a point before the seconds.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d\\.\\d\\d$"))
                    .match(Conn().Query(QStringLiteral("SELECT Hora FROM EntrEfectivo")).Texto(QStringLiteral("Hora")))
                    .hasMatch());
}

// registrarEntrega takes a denomination label, a quantity and a value. It stores whole numbers
// only, and a refusal throws ErrorEntrega naming the label and the reason, with nothing stored.
TEST_P(PruebaEntrega, UnaLineaDeConteoGuardaCantidadYValorEnterosORechazaLoDemasSinRedondear)
{
    DAO_EntrEfectivo dao;
    // A `guardado` of -1 marks a refusal, and `motivo` is a fragment the message must contain.
    // Decimal values such as "2,5" are refused, not rounded, and quantities above 10.000 are
    // refused.
    const struct {
        const char* cantidad;
        const char* valor;
        double guardado;   // -1: refused
        const char* motivo;
    } casos[] = {
        {"3", "150.000", 150000, ""},
        {" 1 ", "50.000", 50000, ""},
        {"0", "0", 0, ""},
        {"1", "2,5", -1, "entero de pesos"},
        {"1", "3,5", -1, "entero de pesos"},
        {"1", "", -1, "no es un número"},
        {"1", "abc", -1, "no es un número"},
        {"1", "99999999999", -1, "no puede ser mayor"},
        {"1", "-50.000", -1, "negativo"},
        {"2,5", "125.000", -1, "debe ser un número entero"},
        {"9.999.999", "50.000", -1, "no puede ser mayor que 10.000"},
        {"-1", "50.000", -1, "negativo"},
        {"", "50.000", -1, "no es un número"},
        {"dos", "100.000", -1, "no es un número"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cantidad) + " / " + c.valor);
        const int antes = cuenta(QStringLiteral("EntrEfectivo"));
        if (c.guardado < 0) {
            try {
                dao.registrarEntrega(QStringLiteral("50,000"), QString::fromUtf8(c.cantidad), QString::fromUtf8(c.valor), {});
                // Reached only when the call did not throw.
                ADD_FAILURE() << "stored";
            } catch (const ErrorEntrega& e) {
                EXPECT_TRUE(e.Texto().contains(QString::fromUtf8(c.motivo))) << e.Texto().toStdString();
                EXPECT_TRUE(e.Texto().contains(QStringLiteral("50,000"))) << e.Texto().toStdString();
            }
            // A refusal must not change the row count.
            EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), antes);
        } else {
            dao.registrarEntrega(QStringLiteral("50,000"), QString::fromUtf8(c.cantidad), QString::fromUtf8(c.valor), {});
            EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM EntrEfectivo ORDER BY ID DESC LIMIT 1")), c.guardado);
            // The stored quantity is the trimmed text as a number, so " 1 " is stored as 1.
            EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Cantidad FROM EntrEfectivo ORDER BY ID DESC LIMIT 1")),
                             QString::fromUtf8(c.cantidad).trimmed().toDouble());
        }
    }
    // Each of the three accepted lines queued one table-18 row.
    EXPECT_EQ(salientes(18), 3);
    // With count lines only and no hand-over total, saldoEntrega is zero, UltimaHora is "00:00:00"
    // and saldoHora gives the 100.000 opening cash the statements show.
    EXPECT_EQ(dao.saldoEntrega(), Dinero());
    EXPECT_EQ(dao.UltimaHora(), QStringLiteral("00:00:00"));
    EXPECT_EQ(dao.saldoHora(QStringLiteral("10:00.00")), Dinero::DePesos(100000));
}

// A count on its own, with no database: lines are ordered by denomination, a slot is replaced on
// repeat, and bad quantities throw.
TEST(ConteoEfectivo, OrdenaReemplazaYRechazaCantidadesMalas)
{
    ConteoEfectivo c;
    // Adding a new slot returns false, and lines come back ordered from the largest denomination
    // whatever the order of adding.
    EXPECT_FALSE(c.Agregar(0, QStringLiteral("3")));
    EXPECT_FALSE(c.Agregar(6, QStringLiteral("7")));
    EXPECT_FALSE(c.Agregar(5, QStringLiteral("2")));
    ASSERT_EQ(c.Lineas().size(), 3);
    EXPECT_EQ(c.Lineas()[0].Denominacion, 50000);
    EXPECT_EQ(c.Lineas()[1].Denominacion, 1000);
    EXPECT_EQ(c.Lineas()[2].Denominacion, 500);
    // 3 × 50.000 + 2 × 1.000 + 7 × 500 = 155.500.
    EXPECT_EQ(c.Total(), Dinero::DePesos(155500));
    // Adding slot 0 again replaces its quantity and returns true: 155.500 - 150.000 + 200.000 =
    // 205.500.
    EXPECT_TRUE(c.Agregar(0, QStringLiteral("4")));
    EXPECT_EQ(c.Total(), Dinero::DePesos(205500));
    // A blank quantity is kept as "0": it is listed, but adds nothing.
    EXPECT_FALSE(c.Agregar(9, QStringLiteral("  ")));
    EXPECT_EQ(c.Lineas().last().Cantidad, QStringLiteral("0"));
    EXPECT_FALSE(c.Agregar(8, QStringLiteral("2")));
    // 205.500 + 2 × 100 = 205.700.
    EXPECT_EQ(c.Total(), Dinero::DePesos(205700));
    // Notes are whole, and no till holds millions of one kind.
    for (const char* malo : {"abc", "-1", "30000000", "1e3", "2,5", "9.999.999", "10001"})
        EXPECT_THROW(c.Agregar(0, QString::fromUtf8(malo)), ErrorEntrega) << malo;
    try {
        c.Agregar(8, QStringLiteral("2,5"));
    } catch (const ErrorEntrega& e) {
        // The message names the slot's denomination, here 100.
        EXPECT_EQ(e.Texto(), QStringLiteral("El número de billetes o monedas debe ser un número entero. Corrija la cantidad de 100."));
    }
    // Slot 10 is out of range. None of the refused calls changed the total.
    EXPECT_THROW(c.Agregar(10, QStringLiteral("1")), ErrorEntrega);
    EXPECT_EQ(c.Total(), Dinero::DePesos(205700));
}

TEST_P(PruebaEntrega, ElPrimerConteoDelDiaPideConfirmacionYPuedeFijarElSaldoInicial)
{
    FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = true; });
    persona.respuestas = {false};
    // Declining the question leaves EntrEfectivo empty; the question shows the count, 2 × 50.000 =
    // $100.000.
    EXPECT_EQ(EntregaCaja().Registrar(conteo({{0, "2"}}), {}, {}), ResultadoEntrega::Cancelada);
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Esta Seguro que desea aprobar el valor de $100.000 en caja"));

    persona.respuestas = {true};
    EXPECT_EQ(EntregaCaja().Registrar(conteo({{0, "2"}, {5, ""}}), QStringLiteral("sin novedad"), {}), ResultadoEntrega::PrimerConteo);
    // Two count lines (the empty quantity as 0) and the statement, with the opening cash as it
    // stood before the count; then the count is the opening cash.
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), 18);
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Concepto = '1.000' AND Valor = 0")), 1);
    EXPECT_DOUBLE_EQ(estado().value(QStringLiteral("Saldo Inicial")), 100000);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")), 100000);
    // Only the observations row carries text in Aprueba, since no approver was asked for.
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Aprueba <> ''")), 1);   // the observations
}

TEST_P(PruebaEntrega, ElPrimerConteoLoDecideUnaSolaTerminal)
{
    // Another terminal recorded the day's first count between the look and the write.
    SiguienteNumeroDia(QStringLiteral("Entrega Efectivo"), FechaTrabajo().toString(Qt::ISODate));
    persona.respuestas = {true};
    EXPECT_EQ(EntregaCaja().Registrar(conteo({{0, "1"}}), {}, {}), ResultadoEntrega::Cancelada);
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("Otra terminal acaba de registrar")));
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), 0);
    EXPECT_EQ(salientes(18), 0);
}

TEST_P(PruebaEntrega, LaEntregaPideLaClaveDeOtroCajeroOMaestro)
{
    primerConteoHecho();
    const int antes = cuenta(QStringLiteral("EntrEfectivo"));
    // Each password is refused with its own message and nothing is written: too short, unknown,
    // non-numeric, a text holding quotes, the signed-in user, and a user not allowed to approve.
    const struct {
        const char* clave;
        const char* mensaje;
    } rechazos[] = {
        {"5011", "La clave debe ser un valor mayor a 4 digitos"},
        {"5019999", "clave de acceso no valida"},
        {"abc1111", "clave de acceso no valida"},
        {"503' OR '1'='1", "clave de acceso no valida"},
        {"5011111", "Usuario no valido para la operacion \nDebe aprobar un usuario distinto"},
        {"5022222", "Usuario no Valido para la aprobacion"},
    };
    for (const auto& r : rechazos) {
        EXPECT_EQ(EntregaCaja().Registrar(conteo({{1, "3"}}), {}, [&] { return std::optional<QString>(QString::fromUtf8(r.clave)); }),
                  ResultadoEntrega::Cancelada)
            << r.clave;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(r.mensaje)) << r.clave;
        EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), antes) << r.clave;
    }
    // A password holding a quote is just a password.
    EXPECT_EQ(EntregaCaja().Registrar(conteo({{1, "3"}}), {}, [] { return std::optional<QString>(QStringLiteral("503o'k9")); }),
              ResultadoEntrega::Entregada);
    EXPECT_EQ(persona.Ultimo(), EntregaCaja::TextoRegistrado(Dinero::DePesos(60000), QStringLiteral("MARTA DUEÑA")));
    // Seventeen rows are one count line plus 16 statement rows; all but the observations row carry
    // the approver.
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), antes + 17);
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Aprueba = ?"), {QStringLiteral("MARTA DUEÑA")}), 16);
}

TEST_P(PruebaEntrega, UnaEntregaQueFallaNoDejaNadaEscrito)
{
    primerConteoHecho();
    const int antes = cuenta(QStringLiteral("EntrEfectivo"));
    const int cola = salientes(18);
    // The statement cannot read the outflows: the count lines written before it go too.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA"));
    EXPECT_ANY_THROW(EntregaCaja().Registrar(conteo({{0, "1"}, {2, "4"}}), {}, [] { return std::optional<QString>(QStringLiteral("5044444")); }));
    // The table is restored right after the throw, before the counts are read.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG_FUERA RENAME TO COMANCYG"));
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo")), antes);
    EXPECT_EQ(salientes(18), cola);
}

TEST_P(PruebaEntrega, ElRegistroFinalApruebaElMismoYNoTocaElSaldoInicial)
{
    FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = true; });
    firmar(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Entrega Efectivo")});
    // RegistroFinal uses the signed-in user as approver, asks no password and leaves the control
    // row at 100.000 even with ActualizarSaldoEntrega set. It files one "CIERRE PARCIAL" report.
    EXPECT_EQ(EntregaCaja().RegistroFinal(conteo({{3, "2"}}), {}), ResultadoEntrega::Entregada);
    EXPECT_EQ(cuenta(QStringLiteral("EntrEfectivo"), QStringLiteral("Aprueba = 'ANA CAJERA'")), 16);
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")), 100000);
    EXPECT_EQ(TomarInformesAnotados(), QStringList{QStringLiteral("CIERRE PARCIAL")});
}

// The partial-close slip as it would print, composed at the moment the count asks for it.
class SlipCapturado : public InformesAnotados {
public:
    // Builds the slip's lines at the moment the partial close is reported, so they reflect the
    // statement just written.
    void CierreParcial(const QString& hora, Dinero monto) override
    {
        slip = InformesCierre().DocumentoCierreParcial(hora, monto).Lineas();
    }
    // The amount on the slip's line that starts with the label.
    QString monto(const QString& etiqueta) const
    {
        for (const QString& l : slip)
            if (l.trimmed().startsWith(etiqueta))
                return l.mid(etiqueta.size()).trimmed();
        return QStringLiteral("(sin línea)");
    }
    QStringList slip;
};

// The first count with "Actualizar Saldo Entrega": it becomes the opening cash only while no
// cash has moved, and the slip always shows what the statement holds.
TEST_P(PruebaEntrega, ElPrimerConteoTrasVentasNoReemplazaElSaldoYElSlipCoincideConElRegistro)
{
    // Both cases count 25.000. It becomes the opening cash only before any cash sale; after 37.000
    // in cash the opening stays 100.000 and the question says so.
    const struct {
        const char* caso;
        double ventasEfectivo;
        double saldoFinal;      // the control row's opening cash after the count
        bool avisa;             // the question says the opening cash stays
    } casos[] = {
        {"antes de vender", 0, 25000, false},
        {"tras 37.000 en efectivo", 37000, 100000, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts over: no counts, no movements besides the control row, an opening of
        // 100.000, and no day counters, so the count is again the day's first.
        Conn().comando(QStringLiteral("DELETE FROM EntrEfectivo"));
        Conn().comando(QStringLiteral("DELETE FROM COMANDAS WHERE NombreProducto <> 'Registro de Control'"));
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Valor = 100000 WHERE NombreProducto = 'Registro de Control'"));
        Conn().comando(QStringLiteral("DELETE FROM CONTADORES"));
        if (c.ventasEfectivo > 0)
            pago(QStringLiteral("Valor recibido ventas"), QStringLiteral("Efectivo"), c.ventasEfectivo);
        FijarAjuste([&](Ajustes& a) { a.propinas.ActualizarSaldoEntrega = true; });
        firmar(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Entrega Efectivo")});
        // The capture is installed only around Registrar and removed right after.
        auto slip = std::make_shared<SlipCapturado>();
        setInformesCaja(slip);
        persona.respuestas = {true};
        ASSERT_EQ(EntregaCaja().Registrar(conteo({{2, "2"}, {3, "1"}}), {}, {}), ResultadoEntrega::PrimerConteo);
        setInformesCaja(nullptr);

        EXPECT_EQ(persona.Ultimo().contains(QStringLiteral("el saldo inicial de $100.000 no cambia")), c.avisa) << persona.Ultimo().toStdString();
        EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT Valor FROM COMANDAS WHERE NombreProducto = 'Registro de Control'")), c.saldoFinal);
        const QMap<QString, double> m = estado();
        // The statement keeps the opening as it stood before the count. Diferencia is 25.000 -
        // 100.000 = -75.000 in the first case and 25.000 - 137.000 = -112.000 in the second.
        EXPECT_DOUBLE_EQ(m.value(QStringLiteral("Saldo Inicial")), 100000);
        EXPECT_DOUBLE_EQ(m.value(QStringLiteral("Saldo actual")), 100000 + c.ventasEfectivo);
        EXPECT_DOUBLE_EQ(m.value(QStringLiteral("Diferencia")), 25000 - 100000 - c.ventasEfectivo);
        // The slip's figures must be the statement's, formatted by FormatoMoneda.
        EXPECT_EQ(slip->monto(QStringLiteral("Saldo Incial")), FormatoMoneda(m.value(QStringLiteral("Saldo Inicial")), true));
        EXPECT_EQ(slip->monto(QStringLiteral("Saldo Actual")), FormatoMoneda(m.value(QStringLiteral("Saldo actual")), true));
        EXPECT_EQ(slip->monto(QStringLiteral("Diferencia")), FormatoMoneda(m.value(QStringLiteral("Diferencia")), true));
    }
}

// Runs every TEST_P of PruebaEntrega once for each parameter that INSTANCIAR_MOTORES supplies.
INSTANCIAR_MOTORES(PruebaEntrega);
