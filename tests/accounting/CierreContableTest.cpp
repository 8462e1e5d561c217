// The month close: the carry-forward rows it rebuilds, what it keeps, and who may run it.
#include "accounting/FixtureContable.h"
#include "accounting/CierreContable.h"
#include "data/Transaccion.h"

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
        FechaTrabajo = d;
        FechaTrabajoTexto = d.toString(Qt::ISODate);
    }
};
}

TEST_P(CierreMensual, MarzoDosVecesUnSoloJuegoYEneroSeQueda)
{
    trabajo(QDate(2024, 3, 15));
    const QStringList esperados{
        QStringLiteral("2023-05-01|110505001|333"),  QStringLiteral("2024-01-01|110505001|999"),
        QStringLiteral("2024-02-01|110505001|100"),  QStringLiteral("2024-02-01|414015001|-100"),
        QStringLiteral("2024-03-01|110505001|150"),  QStringLiteral("2024-03-01|220101001|0"), QStringLiteral("2024-03-01|414015001|-100"),
        QStringLiteral("2024-04-01|110505001|160"),  QStringLiteral("2024-04-01|220101001|0"), QStringLiteral("2024-04-01|414015001|-100"),
    };
    QVector<int> meses;
    EXPECT_TRUE(CierreContable::CierreMensualContable([&](int i, int total) {
        meses << i;
        EXPECT_EQ(total, 3);
    }));
    EXPECT_EQ(meses, (QVector<int>{1, 2, 3}));
    EXPECT_EQ(saldos(), esperados);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Proceso completo"));
    EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Aviso);
    EXPECT_TRUE(CierreContable::CierreMensualContable());
    EXPECT_EQ(saldos(), esperados);
    // The rows carry nothing in debits and credits.
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT Id, Nombre, Debito, Credito FROM Konta WHERE Concepto = 'Saldo al cierre ***'")),
              QStringList{QStringLiteral("99|Saldo Inicial|0|0")});
}

TEST_P(CierreMensual, DiciembreAbreEneroSiguienteUnaSolaVez)
{
    trabajo(QDate(2024, 12, 20));
    ASSERT_TRUE(CierreContable::CierreMensualContable());
    ASSERT_TRUE(CierreContable::CierreMensualContable());
    const QStringList enero = filas(QStringLiteral("SELECT Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2025-01-01' "
                                                   "ORDER BY Codigo"));
    EXPECT_EQ(enero, (QStringList{QStringLiteral("110505001|160"), QStringLiteral("220101001|0"), QStringLiteral("414015001|-100"),
                                  QStringLiteral("513505001|7")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha > '2024-01-01' AND Fecha <= '2025-01-01'")),
              QStringList{QStringLiteral("37")});   // 2 opening February, 3 a month to November, 4 in December and January
    EXPECT_EQ(filas(QStringLiteral("SELECT Codigo, CentroCosto FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-01-01'")),
              QStringList{QStringLiteral("110505001|999")});
    EXPECT_EQ(filas(QStringLiteral("SELECT Codigo FROM Konta WHERE Concepto = 'Saldo al cierre ***' AND Fecha = '2024-12-01' ORDER BY Codigo")),
              (QStringList{QStringLiteral("110505001"), QStringLiteral("220101001"), QStringLiteral("414015001"), QStringLiteral("513505001")}));
}

TEST_P(CierreMensual, UnSegundoArranqueOUnCierreDiarioEsperan)
{
    trabajo(QDate(2024, 3, 15));
    bool segundo = true, diario = true;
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

INSTANCIAR_MOTORES(CierreMensual);
