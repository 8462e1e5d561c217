// The month close: the carry-forward rows it rebuilds, what it keeps, and who may run it.
#include "accounting/FixtureContable.h"
#include "accounting/CierreContable.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"

#include <gtest/gtest.h>

TEST(CierreContable, FechaDeCierreDelMesAnterior)
{
    struct Caso { QDate trabajo; QDate cierre; } casos[] = {
        {{2024, 3, 15}, {2024, 2, 29}}, {{2024, 1, 10}, {2023, 12, 31}}, {{2024, 5, 1}, {2024, 4, 30}}, {{2024, 12, 31}, {2024, 11, 30}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CierreContable::FechaCierreMes(c.trabajo), c.cierre);
}

namespace {
class CierreMensual : public PruebaContable {
protected:
    PersonaGuionada persona;
    void SetUp() override
    {
        PruebaContable::SetUp();
        // Last December's close opened January; another year's rows are not this year's.
        saldo(QDate(2024, 1, 1), "110505001", 999);
        saldo(QDate(2023, 5, 1), "110505001", 333);
        saldo(QDate(2024, 2, 1), "110505001", 123456);   // stale: rebuilt
        asiento(QDate(2024, 1, 10), "110505001", 100, 0);
        asiento(QDate(2024, 1, 10), "414015001", 0, 100);
        asiento(QDate(2024, 2, 3), "110505001", 50, 0);
        asiento(QDate(2024, 2, 4), "220101001", 30, 30);    // debits equal credits: a row with 0
        asiento(QDate(2024, 3, 2), "110505001", 10, 0);
        asiento(QDate(2024, 11, 2), "513505001", 7, 0);
        asiento(QDate(2023, 12, 2), "110505001", 5000, 0);   // another year
    }
    void trabajo(const QDate& d)
    {
        PonerFechaTrabajo(d);
    }
};
}

TEST_P(CierreMensual, MarzoDosVecesUnSoloJuegoYEneroSeQueda)
{
    trabajo(QDate(2024, 3, 15));
    // The year's opening counts; income is not carried but closed into the year's result.
    const QStringList esperados{
        QStringLiteral("2023-05-01|110505001|333"),  QStringLiteral("2024-01-01|110505001|999"),
        QStringLiteral("2024-02-01|110505001|1099"), QStringLiteral("2024-02-01|360501001|-100"),
        QStringLiteral("2024-03-01|110505001|1149"), QStringLiteral("2024-03-01|220101001|0"), QStringLiteral("2024-03-01|360501001|-100"),
        QStringLiteral("2024-04-01|110505001|1159"), QStringLiteral("2024-04-01|220101001|0"), QStringLiteral("2024-04-01|360501001|-100"),
    };
    QVector<int> meses;
    persona.respuestas << true << true;
    EXPECT_TRUE(CierreContable::CierreMensualContable([&](int i, int total) {
        meses << i;
        EXPECT_EQ(total, 3);
    }));
    EXPECT_EQ(meses, (QVector<int>{1, 2, 3}));
    EXPECT_EQ(saldos(), esperados);
    EXPECT_EQ(persona.mostrados.value(0), QStringLiteral("Cierre contable de Marzo de 2024: los saldos de enero a marzo de 2024 abrirán el "
                                                         "01/04/2024, con los ingresos, costos y gastos cerrados en la utilidad del ejercicio."
                                                         "\r\n¿Desea hacer el cierre?"));
    // What it did, in the notice that closes itself; then that this journal does not balance (cash
    // moved in February and March with no other side), in a box that waits.
    ASSERT_GE(persona.mostrados.size(), 3);
    EXPECT_EQ(persona.mostrados.value(persona.mostrados.size() - 2),
              QStringLiteral("Proceso completo\r\n3 cuentas abren el 01/04/2024; utilidad del ejercicio a la fecha: ") + FormatoMoneda(100));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El diario del año no cuadra: los débitos superan a los créditos en ") + FormatoMoneda(60)
                                    + QStringLiteral(". Los saldos que abren cada mes llevan esa diferencia."));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Informacion);
    EXPECT_EQ(persona.titulos.last(), QStringLiteral("Cierre Contabilidad"));
    EXPECT_TRUE(CierreContable::CierreMensualContable());
    EXPECT_EQ(saldos(), esperados);
    // The rows carry nothing in debits and credits.
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT Id, Nombre, Debito, Credito FROM Konta WHERE Concepto = 'Saldo al cierre ***'")),
              QStringList{QStringLiteral("99|Saldo Inicial|0|0")});
}

TEST_P(CierreMensual, DiciembreAbreEneroSiguienteUnaSolaVez)
{
    trabajo(QDate(2024, 12, 20));
    persona.respuestas << true << true;
    ASSERT_TRUE(CierreContable::CierreMensualContable());
    ASSERT_TRUE(CierreContable::CierreMensualContable());
    const QStringList enero = filas(QStringLiteral("SELECT Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2025-01-01' "
                                                   "ORDER BY Codigo"));
    EXPECT_EQ(enero, (QStringList{QStringLiteral("110505001|1159"), QStringLiteral("220101001|0"), QStringLiteral("360501001|-93")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha > '2024-01-01' AND Fecha <= '2025-01-01'")),
              QStringList{QStringLiteral("35")});   // 2 opening February, then 3 a month
    EXPECT_EQ(filas(QStringLiteral("SELECT Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-01-01'")),
              QStringList{QStringLiteral("110505001|999")});
    EXPECT_EQ(filas(QStringLiteral("SELECT Codigo FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-12-01' ORDER BY Codigo")),
              (QStringList{QStringLiteral("110505001"), QStringLiteral("220101001"), QStringLiteral("360501001")}));
}

TEST_P(CierreMensual, UnSegundoArranqueOUnCierreDiarioEsperan)
{
    trabajo(QDate(2024, 3, 15));
    bool segundo = true, diario = true;
    persona.respuestas << true;
    EXPECT_TRUE(CierreContable::CierreMensualContable([&](int i, int) {
        if (i != 2)
            return;
        // The window processes its events meanwhile: the person starts it again, or a close runs.
        segundo = CierreContable::CierreMensualContable();
        try {
            CierreContable::ArrastrarSaldos(2024, 3);
        } catch (const CierreContable::EnCurso&) {
            diario = false;
        }
    }));
    EXPECT_FALSE(segundo);
    EXPECT_FALSE(diario);
    EXPECT_TRUE(persona.mostrados.contains(QStringLiteral("Hay un cierre contable en curso")));
    EXPECT_EQ(saldos().size(), 10);

    if (GetParam() == Motor::PostgreSQL) {
        // Another terminal's close holds the journal.
        auto otra = bd->OtraConexion();
        otra->BeginTrans();
        otra->Query(QStringLiteral("SELECT pg_try_advisory_xact_lock(hashtext('CierreContable'))"));
        persona.mostrados.clear();
        persona.respuestas << true << true;
        EXPECT_FALSE(CierreContable::CierreMensualContable());
        EXPECT_EQ(persona.Ultimo(), QStringLiteral("Hay un cierre contable en curso"));
        otra->RollbackTrans();
        EXPECT_TRUE(CierreContable::CierreMensualContable());
    }
}

TEST_P(CierreMensual, UnCierreQueFallaNoCambiaNadaYElDelCierreDiarioSeUneASuTransaccion)
{
    trabajo(QDate(2024, 3, 15));
    const QStringList antes = saldos();
    EXPECT_FALSE(CierreContable::CierreMensualContable());   // the person says no
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Pregunta);
    EXPECT_EQ(saldos(), antes);
    persona.respuestas << true;
    EXPECT_FALSE(CierreContable::CierreMensualContable([&](int i, int) {
        if (i == 2)
            throw ErrorBD(-1, QStringLiteral("disco lleno"));
    }));
    EXPECT_EQ(saldos(), antes);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("disco lleno")));

    // Inside the close's transaction: a close that fails afterwards takes the rows back.
    EXPECT_THROW(EnTransaccion(Conn(), [&] {
                     CierreContable::ArrastrarSaldos(2024, 3);
                     throw ErrorBD(-1, QStringLiteral("el cierre falló"));
                 }),
                 ErrorBD);
    EXPECT_EQ(saldos(), antes);
}

// Rows with centavos, many of them: the carry-forward is summed in whole centavos, so the balances
// it opens with are the journal's to the centavo and a balanced month adds nothing to what does
// not balance.
TEST_P(CierreMensual, LosCentavosSeArrastranExactos)
{
    trabajo(QDate(2024, 3, 15));
    for (int i = 0; i < 37; ++i) {
        asiento(QDate(2024, 3, 3), "110505001", 0.1, 0);
        asiento(QDate(2024, 3, 3), "414015001", 0, 0.1);
    }
    asiento(QDate(2024, 3, 4), "513505001", 1234.57, 0, "Aseo");
    asiento(QDate(2024, 3, 4), "110505001", 0, 1234.57, "Aseo");
    asiento(QDate(2024, 3, 5), "110505001", 0.07, 0);
    asiento(QDate(2024, 3, 5), "240801001", 0, 0.07);
    persona.respuestas << true;
    ASSERT_TRUE(CierreContable::CierreMensualContable());
    EXPECT_EQ(filas(QStringLiteral("SELECT Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-04-01' "
                                   "ORDER BY Codigo")),
              (QStringList{QStringLiteral("110505001|-71.8"), QStringLiteral("220101001|0"), QStringLiteral("240801001|-0.07"),
                           QStringLiteral("360501001|1130.87")}));
    // 1159 + 3,70 + 0,07 - 1.234,57 in cash; the year's result -100 - 3,70 + 1.234,57.
    EXPECT_EQ(persona.mostrados.value(persona.mostrados.size() - 2),
              QStringLiteral("Proceso completo\r\n4 cuentas abren el 01/04/2024; pérdida del ejercicio a la fecha: ") + Dinero::DeCentavos(113087).Texto());
    EXPECT_TRUE(persona.Ultimo().startsWith(QStringLiteral("El diario del año no cuadra: los débitos superan a los créditos en ") +
                                            Dinero::DePesos(60).Texto() + QLatin1Char('.')))
        << persona.Ultimo().toStdString();
}

INSTANCIAR_MOTORES(CierreMensual);
