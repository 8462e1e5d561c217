/*
 * Checks the reference data a freshly built database holds: the cash expense items booked to
 * account 132505001, the recipe units and their conversion rules, and a chart of accounts that
 * covers every level above each code the system posts to. It only reads, through DAO_Inventar,
 * DAO_XX0100 and direct counts, so it relies entirely on the database the fixture provides.
 */
#include "inventory/FixtureInventario.h"
#include "data/DAO_XX0100.h"
#include "inventory/DAO_Inventar.h"

namespace {

class BaseNuevaInventario : public PruebaInventario {};

TEST_P(BaseNuevaInventario, HoldsTheReferenceRows)
{
    DAO_Inventar inv;
    for (const char* n : {"RECIBIR EFECTIVO", "ENTREGAR EFECTIVO"})
        EXPECT_EQ(inv.getItemEgreso(QString::fromLatin1(n)).Codigo, 132505001) << n;
    // The '*' item only has to exist, shown by a non-zero idrg.
    EXPECT_NE(inv.getItemEgreso(QStringLiteral("*")).idrg, 0);

    // Recipe measures with their rules, as a unit registered by the settings store.
    const QStringList unidades = DAO_XX0100().lista_unidades();
    for (const char* u : {"GRAMOS", "CC", "UNIDAD", "PORCION", "KILO", "LIBRA", "LITRO"})
        EXPECT_TRUE(unidades.contains(QString::fromLatin1(u))) << u;
    // Only KILO's Vr value is pinned; the other units are checked just for presence in the list.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Vr FROM XX0100 WHERE Descripcion = 'KILO'")), QStringLiteral("MiR"));
    struct Regla {
        const char* unidad;
        double cantidad;
        const char* medida;
    };
    // Each rule must appear exactly once, so a duplicate is caught as well as a missing row: KILO
    // is 1000 GRAMOS, LIBRA 500 GRAMOS, LITRO 1000 CC, while GRAMOS and PORCION map to themselves.
    for (const Regla& r : {Regla{"GRAMOS", 1, "GRAMOS"}, Regla{"PORCION", 1, "PORCION"}, Regla{"KILO", 1000, "GRAMOS"},
                           Regla{"LIBRA", 500, "GRAMOS"}, Regla{"LITRO", 1000, "CC"}})
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM CONVERSION WHERE Unidad = ? AND Cantidad = ? AND Medida = ?"),
                         {QString::fromLatin1(r.unidad), r.cantidad, QString::fromLatin1(r.medida)}), 1) << r.unidad;

    // The chart of accounts: every class and group, and every code the system posts with its
    // class, group, account and sub-account.
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PUC WHERE Codigo = ?"), {QString::number(c)}), 1) << c;
    // A floor of 50 two-digit groups, not an exact count.
    EXPECT_GE(Contar(QStringLiteral("SELECT COUNT(*) FROM PUC WHERE LENGTH(Codigo) = 2")), 50);
    QStringList posteados = {QStringLiteral("110505001"), QStringLiteral("111005001"), QStringLiteral("132505001"),
                             QStringLiteral("140505001"), QStringLiteral("143010001"), QStringLiteral("220101001"),
                             QStringLiteral("220501001"), QStringLiteral("236540001"), QStringLiteral("236540002"),
                             QStringLiteral("236540003"), QStringLiteral("236801001"), QStringLiteral("237095001"),
                             QStringLiteral("240801010"), QStringLiteral("240801015"), QStringLiteral("240811001"),
                             QStringLiteral("360501001"), QStringLiteral("414015001"), QStringLiteral("417501001"),
                             QStringLiteral("423510001"), QStringLiteral("429505001"), QStringLiteral("429506001"),
                             QStringLiteral("510595001"), QStringLiteral("511095001"), QStringLiteral("613575001")};
    // Adds 240801001 to 240801009, nine posted codes sharing one six-digit prefix.
    for (int i = 1; i <= 9; ++i)
        posteados << QStringLiteral("24080100%1").arg(i);
    // Each code is cut to lengths 1, 2, 4, 6 and 9, so 236540002 checks 2, 23, 2365, 236540 and
    // itself. Each prefix must exist exactly once with a non-empty name, so every level above a
    // posted code is present.
    for (const QString& c : posteados)
        for (int largo : {1, 2, 4, 6, 9})
            EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM PUC WHERE Codigo = ? AND LENGTH(Nombre) > 0"), {c.left(largo)}), 1)
                << c.left(largo).toStdString();
    // Expense items are booked to sub-accounts of classes 1, 3 and 5.
    for (const char* clase : {"1", "3", "5"})
        EXPECT_GT(Contar(QStringLiteral("SELECT COUNT(*) FROM PUC WHERE Codigo LIKE ? AND LENGTH(Codigo) = 6"),
                         {QString::fromLatin1(clase) + QStringLiteral("%")}), 20) << clase;
}

INSTANCIAR_MOTORES(BaseNuevaInventario);

} // namespace
