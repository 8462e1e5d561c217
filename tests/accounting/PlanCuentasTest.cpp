// The chart of accounts a new database holds: every code the program posts, under its class,
// group, account and sub-account.
#include "accounting/FixtureContable.h"
#include "ledger/DAO_Konta.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
class PlanCuentas : public PruebaContable {};
}

TEST_P(PlanCuentas, UnaBaseNuevaTraeElPlanConLasCuentasQueSeAsientan)
{
    QSet<QString> codigos;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT Codigo, Nombre FROM PUC")); !rs.Eof(); rs.MoveNext()) {
        const QString c = rs.Texto(QStringLiteral("Codigo"));
        EXPECT_TRUE(QSet<qsizetype>({1, 2, 4, 6, 9}).contains(c.size())) << c.toStdString();
        EXPECT_FALSE(rs.Texto(QStringLiteral("Nombre")).trimmed().isEmpty()) << c.toStdString();
        codigos << c;
    }
    // Each code's parent is its leading part of the level above.
    for (const QString& c : std::as_const(codigos)) {
        const int padre = c.size() == 9 ? 6 : c.size() == 6 ? 4 : c.size() == 4 ? 2 : c.size() == 2 ? 1 : 0;
        if (padre) {
            EXPECT_TRUE(codigos.contains(c.left(padre))) << "sin cuenta padre: " << c.toStdString();
        }
    }
    for (int clase = 1; clase <= 9; ++clase)
        EXPECT_TRUE(codigos.contains(QString::number(clase))) << clase;
    // The daily close, the withholdings, the staff notes and the vouchers post to these.
    const char* const asentadas[] = {"110505001", "111005001", "130505001", "280505001", "510518001", "132505001", "140505001", "143010001", "220101001", "220501001",
                                      "236540001", "236540002", "236540003", "236801001", "237095001", "240801001", "240801002",
                                      "240801003", "240801004", "240801005", "240801006", "240801007", "240801008", "240801009",
                                      "240801010", "240801015", "240811001", "360501001", "414015001", "417501001", "423510001",
                                      "429505001", "429506001", "510595001", "511095001", "613575001"};
    for (const char* c : asentadas)
        EXPECT_TRUE(codigos.contains(QString::fromLatin1(c))) << c;

    // What the expense items offer: the sub-accounts of the expense class, by code.
    DAO_Konta k;
    Recordset gastos = k.CuentasArbolPuc(QStringLiteral("5135"));
    ASSERT_FALSE(gastos.Eof());
    EXPECT_EQ(gastos.Texto(QStringLiteral("codigo")), QStringLiteral("5135"));
    EXPECT_GT(gastos.RecordCount(), 5);
}

INSTANCIAR_MOTORES(PlanCuentas);
