#include "BaseDatosPrueba.h"
#include "data/FechaTrabajo.h"
#include "orders/DiaTrabajo.h"
#include "orders/RegistroControl.h"
#include "data/Transaccion.h"

#include <QDate>

namespace {

class DiaTrabajoTest : public PruebaBD {
protected:
    void fijarFecha(const QVariant& fecha)
    {
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + RegistroControl::Condicion(), {fecha});
    }
    QString fechaGuardada()
    {
        return Conn().Query(QStringLiteral("SELECT Fecha FROM COMANDAS WHERE ") + RegistroControl::Condicion()).Texto(QStringLiteral("Fecha")).left(10);
    }
};

// Every layer reads the working date from the control row each time: a change stored there (by
// this terminal or another) is what the next reading answers; without a date it is today's.
TEST_P(DiaTrabajoTest, EachReadingAnswersWhatTheControlRowHoldsNow)
{
    struct Caso {
        const char* nombre;
        QVariant guardada;
        QDate esperada;
    };
    const Caso casos[] = {
        {"a leap day", QStringLiteral("2024-02-29"), QDate(2024, 2, 29)},
        {"the next one stored", QDate(2024, 3, 1), QDate(2024, 3, 1)},
        {"no date", QVariant(), QDate::currentDate()},
    };
    for (const Caso& c : casos) {
        fijarFecha(c.guardada);
        EXPECT_EQ(DiaTrabajo::Leer().value_or(QDate::currentDate()), c.esperada) << c.nombre;
        EXPECT_EQ(FechaTrabajo(), c.esperada) << c.nombre;
        EXPECT_EQ(FechaTrabajoTexto(), c.esperada.toString(QStringLiteral("yyyy-MM-dd"))) << c.nombre;
    }
    Conn().comando(QStringLiteral("DELETE FROM COMANDAS"));
    EXPECT_FALSE(DiaTrabajo::Leer());
    EXPECT_EQ(FechaTrabajo(), QDate::currentDate()) << "a database without its control row works on today's date";
}

// Only the close moves the date, one day at a time, and only while the control row still holds
// the date it agreed to close.
TEST_P(DiaTrabajoTest, TheCloseHoldsTheDateItClosesAndMovesItToTheNextDay)
{
    fijarFecha(QDate(2024, 12, 31));
    {
        const DiaTrabajo::Cierre cierre(QDate(2024, 12, 31));
        EXPECT_FALSE(DiaTrabajo::Tomar(QDate(2024, 12, 30))) << "another terminal's close moved it";
        ASSERT_TRUE(DiaTrabajo::Tomar(QDate(2024, 12, 31)));
        DiaTrabajo::Avanzar(QDate(2024, 12, 31));
        EXPECT_EQ(fechaGuardada(), QStringLiteral("2025-01-01"));
        EXPECT_EQ(FechaTrabajo(), QDate(2024, 12, 31)) << "the close works on the day it closes to its end";
    }
    EXPECT_EQ(FechaTrabajo(), QDate(2025, 1, 1)) << "the next day begins when the close is over";
    EXPECT_EQ(Conn().Query(QStringLiteral("SELECT COUNT(*) FROM RegistroControl")).Field(0).toInt(), 1) << "one control row, as before";
}

// A sale asks for the date several times: inside one transaction the control row is read once,
// and the next transaction reads it again.
TEST_P(DiaTrabajoTest, OneTransactionReadsTheDateOnce)
{
    fijarFecha(QDate(2024, 5, 1));
    {
        Transaccion t;
        EXPECT_EQ(FechaTrabajo(), QDate(2024, 5, 1));
        const qulonglong antes = Conn().Sentencias();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(FechaTrabajoTexto(), QStringLiteral("2024-05-01"));
        EXPECT_EQ(Conn().Sentencias(), antes);
        t.Confirmar();
    }
    fijarFecha(QDate(2024, 5, 2));
    EXPECT_EQ(FechaTrabajo(), QDate(2024, 5, 2)) << "outside a transaction every reading asks";
    Transaccion t;
    EXPECT_EQ(FechaTrabajo(), QDate(2024, 5, 2)) << "a new transaction reads it again";
    t.Confirmar();
}

INSTANCIAR_MOTORES(DiaTrabajoTest);

// A thread with no database (a printout before the first connection) works on today's date.
TEST(DiaTrabajoSinBase, WithoutAConnectionTheDayIsToday)
{
    ASSERT_EQ(ConnAdmin, nullptr);
    EXPECT_FALSE(DiaTrabajo::Leer());
    EXPECT_EQ(FechaTrabajo(), QDate::currentDate());
}

} // namespace
