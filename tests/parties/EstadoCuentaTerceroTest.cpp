/*
 * Exercises the EstadoCuentaTercero loaders against a database seeded for each test: the
 * stay-hours rule, the account statement with its closing balance row, the settled-entry history
 * grouped by settlement day, and the attendance list. The fixture creates one party in SetUp. Its
 * helpers write straight into CXPG and Program with SQL, so a test can shape settled entries and
 * attendance rows that the loaders then read back. The parameterised cases are instantiated at the
 * end through INSTANCIAR_MOTORES.
 */
#include "AjustesPrueba.h"
#include "FixtureTerceros.h"
#include "data/FormatoValor.h"
#include "parties/EstadoCuentaTercero.h"

#include <iterator>

namespace {

using namespace EstadoCuentaTercero;

// The cases pin the business-day rule: an exit in the small hours is read as the next day. So
// 18:30 to 02:15 is 26:15 minus 18:30 = 7:45, and 22:00 to 04:59 is 28:59 minus 22:00 = 6:59. An
// exit of 09:00 after a 15:00 entry is not shifted and yields "---", as does an empty or
// unreadable time.
TEST(HorasPermanencia, NightHoursBelongToTheBusinessDay)
{
    struct Caso {
        const char *entrada, *salida, *horas;
    };
    const Caso casos[] = {
        {"18:30:00", "02:15:00", "7:45"},   // the exit counts as 26:15
        {"08:05:00", "17:05:00", "9:00"},
        {"9:00:00", "17:30:00", "8:30"},     // a one-digit hour
        {"05:30:00", "14:00:00", "8:30"},    // 05:30 opens the day, it is not the night before
        {"22:00:00", "04:59:00", "6:59"},
        {"10:00:00", "", "---"},
        {"", "17:00:00", "---"},
        {"10:00:00", "ab:cd:ef", "---"},
        {"15:00:00", "09:00:00", "---"},     // an exit before the entry is no stay
    };
    for (const Caso& c : casos)
        EXPECT_EQ(HorasPermanencia(QString::fromLatin1(c.entrada), QString::fromLatin1(c.salida)), QString::fromLatin1(c.horas))
            << c.entrada << " " << c.salida;
}

class EstadoCuenta : public PruebaTerceros {
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        luis = tercero(QStringLiteral("Luis Mesa"), QStringLiteral("1010"), false);
    }
    // Adds an entry for the party, then marks it Cancelado and stamps FechaPago in a separate
    // UPDATE, so the settlement day can differ from the entry date; CargarUltimosPagos groups by
    // the settlement day.
    qlonglong cancelada(double valor, const QString& concepto, const QString& fecha, const QString& pago)
    {
        const qlonglong id = entrada(luis, valor, concepto, QStringLiteral("0"), fecha);
        Conn().comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', FechaPago = ? WHERE IDCOMANDA = ?"), {pago, id});
        return id;
    }
    // Writes one attendance row with Dia set to 'Abierto'; a null QVariant leaves Salida null,
    // which the loader shows as an empty exit cell.
    void asistencia(const QString& nombre, const QString& fecha, const QVariant& entrada, const QVariant& salida, int accesos)
    {
        Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Entrada, Salida, Accesos, Dia) VALUES (?, ?, ?, ?, ?, 'Abierto')"),
                       {nombre, fecha, entrada, salida, accesos});
    }
    int luis = 0;
};

TEST_P(EstadoCuenta, TheStatementCarriesItsBalanceRow)
{
    // With no entries the statement still ends in its closing row: "--" in the date column, "$0"
    // as balance and no tone.
    Estado vacio = CargarEstadoCuenta(luis);
    ASSERT_EQ(vacio.filas.size(), 1);
    EXPECT_EQ(vacio.filas[0], (QStringList{QString(), QString(), QStringLiteral("--"), QString(), QStringLiteral("$0")}));
    EXPECT_EQ(vacio.fondo, Tono::Ninguno);

    const qlonglong a = entrada(luis, -150000, QStringLiteral("Honorarios"), QStringLiteral("0"), QStringLiteral("2024-03-02"));
    const qlonglong b = entrada(luis, 40000.4, QStringLiteral("Consumo"), QStringLiteral("0"), QStringLiteral("2024-02-20"));
    // An entry already Cancelado stays out of the statement, which leaves two entry rows plus the
    // balance row.
    entrada(luis, 999, QStringLiteral("ya pagado"), QStringLiteral("0"), QStringLiteral("2024-02-21"), QStringLiteral("Cancelado"));
    Estado e = CargarEstadoCuenta(luis);
    ASSERT_EQ(e.filas.size(), 3);
    EXPECT_EQ(e.entradas, (QVector<qlonglong>{b, a}));   // oldest first
    EXPECT_EQ(e.filas[0].mid(2), (QStringList{QStringLiteral("20/02/2024"), QStringLiteral("Consumo"), QStringLiteral("40.000")}));
    EXPECT_EQ(e.filas[1][4], QStringLiteral("-150.000"));
    // The balance is -150000 + 40000.4 = -109999.6. With decimals off it compares equal to -110000
    // pesos, and being negative it takes the to-pay label and red.
    EXPECT_EQ(e.saldo, Dinero::DePesos(-110000));
    EXPECT_EQ(e.etiqueta, QStringLiteral("Valor a Pagar es "));
    EXPECT_EQ(e.fondo, Tono::Rojo);
    EXPECT_EQ(e.filas[2], (QStringList{QString(), QString(), QStringLiteral("--"), QStringLiteral("Valor a Pagar es "), QStringLiteral("-$110.000")}));

    // Once FacturacionDecimales is on, the balance -109999.6 + 200000 = 90000.4 is positive, so
    // the label turns to collect, the tone to green, and the figure keeps its cents as
    // "$90.000,40".
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = true; });
    entrada(luis, 200000, QStringLiteral("Prestamo"), QStringLiteral("0"));
    e = CargarEstadoCuenta(luis);
    EXPECT_EQ(e.etiqueta, QStringLiteral("Valor a Cobrar  es "));
    EXPECT_EQ(e.fondo, Tono::Verde);
    EXPECT_EQ(e.filas.last()[4], QStringLiteral("$90.000,40"));
}

// Groups follow FechaPago, latest day first. Inside the 05/03 group the entry of 04/03 precedes
// that of 03/03. Each total row is dated by its settlement day in dd/MM form, so the last row
// reads 02/03.
TEST_P(EstadoCuenta, SettledEntriesGoInRunsOfTheirSettlementDay)
{
    EXPECT_TRUE(CargarUltimosPagos(luis).filas.isEmpty());

    cancelada(-1000, QStringLiteral("uno"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"));
    cancelada(-2000, QStringLiteral("dos"), QStringLiteral("2024-03-03"), QStringLiteral("2024-03-05"));
    cancelada(-500, QStringLiteral("tres"), QStringLiteral("2024-03-04"), QStringLiteral("2024-03-05"));
    const UltimosPagos u = CargarUltimosPagos(luis);
    EXPECT_EQ(u.titulos, (QStringList{QStringLiteral("Fecha"), QStringLiteral("Concepto"), QStringLiteral("Valor"), QStringLiteral("Fecha Pago")}));
    ASSERT_EQ(u.filas.size(), 5);
    // The latest settlement first, in green; its total; then the earlier one in grey.
    EXPECT_EQ(u.filas[0].celdas, (QStringList{QStringLiteral("04/03"), QStringLiteral("tres"), QStringLiteral("-500"), QStringLiteral("05/03/2024")}));
    EXPECT_EQ(u.filas[0].tono, Tono::Verde);
    EXPECT_EQ(u.filas[1].tono, Tono::Verde);
    EXPECT_TRUE(u.filas[2].subtotal);
    EXPECT_EQ(u.filas[2].celdas, (QStringList{QStringLiteral("05/03"), QStringLiteral("Valor Total  "), QStringLiteral("-2.500"), QStringLiteral("05/03/2024")}));
    EXPECT_EQ(u.filas[3].tono, Tono::Gris);
    EXPECT_EQ(u.filas[4].celdas[2], QStringLiteral("-1.000"));
    EXPECT_EQ(u.filas[4].celdas[0], QStringLiteral("02/03"));
}

// Each amount and each total as the grouped format writes its figure: whole pesos, a half to the
// even peso, nothing for zero.
TEST_P(EstadoCuenta, SettledAmountsReadAsTheGroupedFormatWritesThem)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    // Each amount is settled on its own day, 2024-03-10 onwards, so every group holds one entry
    // and its total, 2n rows in all; the last case, settled latest, comes first.
    const Caso casos[] = {{1000.5, "1.000"}, {1001.5, "1.002"}, {-0.4, ""}, {-2500.75, "-2.501"}, {1234567.49, "1.234.567"}, {-999999.5, "-1.000.000"}};
    const int n = int(std::size(casos));
    for (int i = 0; i < n; ++i)
        cancelada(casos[i].valor, QStringLiteral("abono"), QStringLiteral("2024-03-0%1").arg(i + 1), QStringLiteral("2024-03-1%1").arg(i));
    const UltimosPagos u = CargarUltimosPagos(luis);
    ASSERT_EQ(u.filas.size(), 2 * n);
    for (int i = 0; i < n; ++i) {
        const Caso& c = casos[n - 1 - i];   // the latest first, each followed by its day's total
        // Checking FormatoValor as well ties the rows to the grouped format: 1001.5 rounds to the
        // even 1.002, and -0.4 to nothing.
        EXPECT_EQ(FormatoValor(c.valor, QStringLiteral("###,###,###")), QString::fromLatin1(c.texto)) << c.valor;
        EXPECT_EQ(u.filas[2 * i].celdas[2], QString::fromLatin1(c.texto)) << c.valor;
        EXPECT_EQ(u.filas[2 * i + 1].celdas[2], QString::fromLatin1(c.texto)) << c.valor;
    }

    // Two halves settled the same day: nothing each, a peso together.
    Conn().comando(QStringLiteral("DELETE FROM CXPG"));
    // Each half formats to nothing, yet the day's total is 0.5 + 0.5 = 1, so the total is summed
    // from the stored amounts, not from the rounded figures.
    cancelada(0.5, QStringLiteral("media"), QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05"));
    cancelada(0.5, QStringLiteral("media"), QStringLiteral("2024-03-02"), QStringLiteral("2024-03-05"));
    const UltimosPagos medias = CargarUltimosPagos(luis);
    ASSERT_EQ(medias.filas.size(), 3);
    EXPECT_EQ(medias.filas[0].celdas[2], QString());
    EXPECT_EQ(medias.filas[1].celdas[2], QString());
    EXPECT_EQ(medias.filas[2].celdas[2], QStringLiteral("1"));
}

// Only rows for the party's name in the given date's month and year come back, oldest first. The
// 2023 row, the 29 February row and the other person's row are dropped, and the padded name still
// matches.
TEST_P(EstadoCuenta, AttendanceIsTheWorkingMonthOfThisYear)
{
    asistencia(QStringLiteral("LUIS MESA"), QStringLiteral("2024-03-03"), QStringLiteral("18:30:00"), QStringLiteral("02:15:00"), 3);
    asistencia(QStringLiteral("LUIS MESA"), QStringLiteral("2024-03-01"), QStringLiteral("9:00:00"), QVariant(), 1);
    asistencia(QStringLiteral("LUIS MESA"), QStringLiteral("2023-03-15"), QStringLiteral("08:00:00"), QStringLiteral("16:00:00"), 2);
    asistencia(QStringLiteral("LUIS MESA"), QStringLiteral("2024-02-29"), QStringLiteral("08:00:00"), QStringLiteral("16:00:00"), 2);
    asistencia(QStringLiteral("OTRA PERSONA"), QStringLiteral("2024-03-02"), QStringLiteral("08:00:00"), QStringLiteral("16:00:00"), 2);
    const QVector<FilaAsistencia> f = CargarAsistenciaTercero(QStringLiteral(" LUIS MESA "), QDate(2024, 3, 9));
    ASSERT_EQ(f.size(), 2);
    // A null exit leaves its cell empty and the hours "---".
    EXPECT_EQ(f[0].celdas, (QStringList{QStringLiteral("01/03/2024"), QStringLiteral("9:00:00"), QString(), QStringLiteral("---"),
                                        QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_FALSE(f[0].domingo);
    EXPECT_EQ(f[1].celdas[3], QStringLiteral("7:45"));
    EXPECT_TRUE(f[1].domingo);   // 3 March 2024
    // A null working date yields no rows.
    EXPECT_TRUE(CargarAsistenciaTercero(QStringLiteral("LUIS MESA"), QDate()).isEmpty());
}

INSTANCIAR_MOTORES(EstadoCuenta);

}
