/*
 * Drives the Almanaque month calendar through its public members: day counts per month, which of
 * the 42 day buttons a month uses, the month and year step buttons at their limits, the red picked
 * day, the green current day, the year list, and background marks from date strings. Each test
 * builds its own Almanaque, sets a date with setValue, then clicks buttons or calls handlers
 * directly while signal spies watch ChangeValue, ChangeMonth and ChangeYear. Colours are read back
 * through ColorGuardado::aQColor, so every check compares QColor values.
 */
#include "Ayudas.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns the indexes of the day buttons that are not hidden, in order, ready to compare with a
// run built by rango.
QVector<int> visibles(const Almanaque& a)
{
    QVector<int> v;
    // The 42 buttons are six rows of seven cells. isHidden is read because it reports an explicit
    // hide even when the widget itself was never shown, as in most tests here.
    for (int i = 0; i < 42; ++i)
        if (!a.dateLabel[i]->isHidden())
            v << i;
    return v;
}

// Both ends are included, so rango(6, 36) gives 31 values, one for each day of a 31-day month.
QVector<int> rango(int desde, int hasta)
{
    QVector<int> v;
    for (int i = desde; i <= hasta; ++i)
        v << i;
    return v;
}

// Both helpers go through BotonDelDia, so they read the button that holds that day number in the
// month now shown.
QColor tinta(const Almanaque& a, int dia) { return ColorGuardado::aQColor(a.dateLabel[a.BotonDelDia(dia)]->ForeColor()); }
QColor fondo(const Almanaque& a, int dia) { return ColorGuardado::aQColor(a.dateLabel[a.BotonDelDia(dia)]->BackColor()); }

}

TEST(AlmanaqueTest, DiasDelMes)
{
    // Covers the century rule: a year divisible by 100 but not by 400 has a 28-day February, and a
    // year divisible by 400 has 29, as an ordinary multiple of 4 does.
    const struct { int anio, mes, dias; } casos[] = {
        { 1900, 2, 28 }, { 2100, 2, 28 }, { 2000, 2, 29 }, { 2024, 2, 29 }, { 2023, 2, 28 },
        { 2023, 4, 30 }, { 2023, 11, 30 }, { 2023, 1, 31 }, { 2023, 12, 31 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Almanaque::DiasDelMes(c.anio, c.mes), c.dias) << c.anio << "-" << c.mes;
}

TEST(AlmanaqueTest, BotonesDeCadaDia)
{
    Almanaque a;
    // Cells start on Sunday, so a month whose first day is a Saturday puts day 1 in cell 6, and 31
    // days fill cells 6 to 36. A single-digit caption is padded with two spaces.
    a.setValue(QDate(2022, 1, 20));   // 1 January 2022 is a Saturday
    EXPECT_EQ(visibles(a), rango(6, 36));
    EXPECT_EQ(a.dateLabel[6]->Caption(), QStringLiteral("  1"));
    EXPECT_EQ(a.dateLabel[36]->Caption(), QStringLiteral("31"));
    a.setValue(QDate(2015, 2, 3));    // 28 days from a Sunday
    // A 28-day month starting on Sunday fills cells 0 to 27 exactly, leaving the last 14 hidden.
    EXPECT_EQ(visibles(a), rango(0, 27));
    EXPECT_EQ(a.BotonDelDia(1), 0);
    EXPECT_EQ(a.Value(), QDate(2015, 2, 3));
}

TEST(AlmanaqueTest, LimitesDeMesYAnio)
{
    Almanaque a;
    // The shown range stops at January of the lowest year and December of the highest. A step past
    // either end leaves the shown month on day 1. Each of the four refused clicks still emits its
    // signal, which gives the count of 2 for each spy.
    QSignalSpy mes(&a, &Almanaque::ChangeMonth), anio(&a, &Almanaque::ChangeYear);
    a.setValue(QDate(1899, 1, 10));
    QTest::mouseClick(a.MonthDn, Qt::LeftButton);
    QTest::mouseClick(a.YearDn, Qt::LeftButton);
    EXPECT_EQ(a.FechaMostrada(), QDate(1899, 1, 1));
    a.setValue(QDate(2101, 12, 10));
    QTest::mouseClick(a.MonthUp, Qt::LeftButton);
    QTest::mouseClick(a.YearUp, Qt::LeftButton);
    EXPECT_EQ(a.FechaMostrada(), QDate(2101, 12, 1));
    EXPECT_EQ(mes.count(), 2);
    EXPECT_EQ(anio.count(), 2);
    // Stepping over the end of the year.
    a.setValue(QDate(2023, 12, 5));
    // Calling the handler directly is expected to act like a click. Stepping past December moves
    // to January of the next year and resets the day to 1.
    a.MonthUp_Click();
    EXPECT_EQ(a.Value(), QDate(2024, 1, 1));
    QTest::mouseClick(a.MonthDn, Qt::LeftButton);
    EXPECT_EQ(a.Value(), QDate(2023, 12, 1));
    QTest::mouseClick(a.YearDn, Qt::LeftButton);
    EXPECT_EQ(a.Value(), QDate(2022, 12, 1));
}

TEST(AlmanaqueTest, ElDiaElegidoSigueEnRojoAlCambiarDeMes)
{
    Almanaque a;
    a.setValue(QDate(2023, 3, 10));
    QSignalSpy cambio(&a, &Almanaque::ChangeValue);
    // A touched day emits ChangeValue once with the full date and writes it as dd/MM/yyyy into
    // lblFechaSeleccionada.
    QTest::mouseClick(a.dateLabel[a.BotonDelDia(15)], Qt::LeftButton);
    ASSERT_EQ(cambio.count(), 1);
    EXPECT_EQ(cambio[0][0].toDate(), QDate(2023, 3, 15));
    EXPECT_EQ(a.Value(), QDate(2023, 3, 15));
    EXPECT_EQ(a.lblFechaSeleccionada->text(), QStringLiteral("15/03/2023"));
    EXPECT_EQ(tinta(a, 15), Almanaque::kRojo);
    // The red follows the day number rather than the full date, so day 15 is still red in the next
    // month, while the other days use ColorGuardado::Resaltado.
    a.MonthUp_Click();
    EXPECT_EQ(a.Value(), QDate(2023, 4, 1));
    EXPECT_EQ(tinta(a, 15), Almanaque::kRojo);
    EXPECT_EQ(tinta(a, 14), ColorGuardado::aQColor(ColorGuardado::Resaltado));
    // The picked date's label changes only on a day touched.
    a.setValue(QDate(2023, 6, 2));
    EXPECT_EQ(a.lblFechaSeleccionada->text(), QStringLiteral("15/03/2023"));
}

TEST(AlmanaqueTest, HoyEnVerde)
{
    Almanaque a;
    const QDate hoy = QDate::currentDate();
    a.setValue(hoy);
    EXPECT_EQ(tinta(a, hoy.day()), Almanaque::kVerde);
    // Picks another day of the current month: 2 when today is the 1st, otherwise 1.
    const int otro = hoy.day() == 1 ? 2 : 1;
    a.setValue(QDate(hoy.year(), hoy.month(), otro));
    // The current day keeps green even when another day is picked or when it is touched itself, so
    // green wins over the picked red.
    EXPECT_EQ(tinta(a, otro), Almanaque::kRojo);
    EXPECT_EQ(tinta(a, hoy.day()), Almanaque::kVerde);
    QTest::mouseClick(a.dateLabel[a.BotonDelDia(hoy.day())], Qt::LeftButton);
    EXPECT_EQ(tinta(a, hoy.day()), Almanaque::kVerde);
}

TEST(AlmanaqueTest, AnioDeLaListaSinEvento)
{
    Almanaque a;
    a.setValue(QDate(2023, 5, 20));
    a.show();
    QSignalSpy mes(&a, &Almanaque::ChangeMonth), anio(&a, &Almanaque::ChangeYear), valor(&a, &Almanaque::ChangeValue);
    // The list's rows start at 1899, so row 2025 - 1899 = 126 is 2025. The click goes to the
    // viewport because that widget receives the list's mouse input.
    QTest::mousePress(a.PicBoton, Qt::LeftButton);
    EXPECT_TRUE(a.lstYear->isVisible());
    ayudas::Captura(&a, QStringLiteral("Almanaque_lista"));
    QListWidgetItem* it = a.lstYear->item(2025 - 1899);
    QTest::mouseClick(a.lstYear->viewport(), Qt::LeftButton, {}, a.lstYear->visualItemRect(it).center());
    EXPECT_FALSE(a.lstYear->isVisible());
    // Choosing a year from the list moves to day 1 of the same month and emits none of the three
    // signals.
    EXPECT_EQ(a.Value(), QDate(2025, 5, 1));
    EXPECT_EQ(mes.count() + anio.count() + valor.count(), 0);
}

TEST(AlmanaqueTest, FechasMarcadas)
{
    Almanaque a;
    a.setValue(QDate(2023, 5, 20));
    a.show();
    // With an empty entry in the list, the 10th is expected to stay white.
    a.ListSelect({ QString(), QStringLiteral("2023-05-10") });
    EXPECT_EQ(fondo(a, 10), QColor(Qt::white));
    // Both ISO and dd/MM/yyyy texts are read and unreadable text is skipped. A date in another
    // month is kept, which is why the 14th shows marked after the next month step.
    a.ListSelect({ QStringLiteral("2023-05-10"), QStringLiteral("12/05/2023"), QStringLiteral("2023-06-14"), QStringLiteral("no es fecha") });
    EXPECT_EQ(fondo(a, 10), Almanaque::kMarcado);
    EXPECT_EQ(fondo(a, 12), Almanaque::kMarcado);
    EXPECT_EQ(fondo(a, 14), QColor(Qt::white));
    QTest::mouseClick(a.dateLabel[a.BotonDelDia(24)], Qt::LeftButton);
    ayudas::Captura(&a, QStringLiteral("Almanaque"));
    a.MonthUp_Click();
    EXPECT_EQ(fondo(a, 14), Almanaque::kMarcado);
}
