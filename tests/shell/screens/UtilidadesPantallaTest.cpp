/*
 * Tests CargarMeses: it appends twelve month names after any existing items and selects an index
 * from the date's month. With no date it still appends all twelve.
 */
#include "shell/screens/UtilidadesPantalla.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(UtilidadesPantalla, CargarMesesAppendsAndSelectsTheWorkingMonth)
{
    QComboBox vacio;
    CargarMeses(&vacio, QStringLiteral("2024-03-05"));
    ASSERT_EQ(vacio.count(), 12);
    EXPECT_EQ(vacio.currentText(), QStringLiteral("Marzo"));

    QComboBox conItem;
    conItem.addItem(QStringLiteral("Todos"));
    CargarMeses(&conItem, QStringLiteral("2024-03-05"));
    ASSERT_EQ(conItem.count(), 13);
    EXPECT_EQ(conItem.itemText(1), QStringLiteral("Enero"));
    EXPECT_EQ(conItem.currentIndex(), 2);   // the month minus 1, whatever came before

    QComboBox sinFecha;
    CargarMeses(&sinFecha, QString());
    EXPECT_EQ(sinFecha.count(), 12);
}
