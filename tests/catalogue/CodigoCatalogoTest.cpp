/*
 * Checks that CodigoCatalogo::Normalizar gives one stored form for a code given as text, integer
 * or double. It trims spaces and leading zeros, keeps a lone 0 and text with a non-digit as typed,
 * and gives an empty string for null or blank input. It then checks EsCodigo and Numero on a few
 * inputs.
 */
#include "catalogue/CodigoCatalogo.h"

#include <gtest/gtest.h>

namespace {

TEST(CodigoCatalogo, OneStoredFormWhateverTheValueCameAs)
{
    struct Caso {
        QVariant valor;
        QString esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("11110001"), QStringLiteral("11110001")},
        {QStringLiteral("  0011110001 "), QStringLiteral("11110001")},
        {qlonglong(11110001), QStringLiteral("11110001")},
        {11110001.0, QStringLiteral("11110001")},
        {QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("000"), QStringLiteral("0")},
        {QVariant(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("12-3"), QStringLiteral("12-3")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor.toString().toStdString());
        EXPECT_EQ(CodigoCatalogo::Normalizar(c.valor), c.esperado);
    }
    EXPECT_TRUE(CodigoCatalogo::EsCodigo(QStringLiteral("1111")));
    EXPECT_FALSE(CodigoCatalogo::EsCodigo(QStringLiteral("0")));
    EXPECT_FALSE(CodigoCatalogo::EsCodigo(QString()));
    EXPECT_FALSE(CodigoCatalogo::EsCodigo(QStringLiteral("12a")));
    // Leading zeros are dropped, so "007" gives 7; "x" is not a number and gives 0.
    EXPECT_EQ(CodigoCatalogo::Numero(QStringLiteral("007")), 7);
    EXPECT_EQ(CodigoCatalogo::Numero(QStringLiteral("x")), 0);
}

}
