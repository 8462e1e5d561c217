#include "orders/Numeros.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

struct CasoTextoNumero {
    double valor;
    const char* texto;
};

// Amounts written to the text columns: integers keep their zeros, decimals lose only the
// trailing ones, and what is no number is written as it stands.
TEST(NumerosComandaTexto, WritesWithoutTrailingZeros)
{
    const CasoTextoNumero casos[] = {
        {0, "0"},          {100, "100"},         {1000000, "1000000"}, {100.5, "100.5"},
        {-2.25, "-2.25"},  {0.0000000001, "0.0000000001"},             {1e-11, "0"},
        {-1e-11, "-0"},    {12.3456789012, "12.3456789012"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-0.0, "0"},       {-3, "-3"},           {999999999999999, "999999999999999"},
        {1e15, "1000000000000000"},               {-1e20, "-100000000000000000000"},
    };
    for (const CasoTextoNumero& c : casos)
        EXPECT_EQ(NumerosComanda::Texto(c.valor), QString::fromLatin1(c.texto)) << c.valor;
    EXPECT_EQ(NumerosComanda::Texto(std::nan("")), QStringLiteral("nan"));
}

// Texts read back as numbers: whole numbers, decimals in either form, blanks around; anything
// else is no number. A number written by Texto reads back as itself.
TEST(NumerosComandaLeer, ReadsEveryFormTheColumnsHold)
{
    const struct {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {
        {"0", 0.0},          {"1500", 1500.0},     {"-3", -3.0},          {"007", 7.0},
        {" 12 ", 12.0},      {"1500.5", 1500.5},   {"-2.25", -2.25},      {"1.500,5", 1500.5},
        {"123456789012345", 123456789012345.0},    {"1234567890123456", 1234567890123456.0},
        {"", std::nullopt},  {"  ", std::nullopt}, {"-", std::nullopt},   {"abc", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NumerosComanda::Leer(QString::fromLatin1(c.texto)), c.valor) << c.texto;
    const auto menosCero = NumerosComanda::Leer(QStringLiteral("-0"));
    ASSERT_TRUE(menosCero);
    EXPECT_TRUE(*menosCero == 0 && std::signbit(*menosCero));
    EXPECT_FALSE(NumerosComanda::Leer(QVariant()));
    for (double x : {0.0, 15000.0, -3.0, 100.5, 0.0000000001})
        EXPECT_EQ(NumerosComanda::Leer(NumerosComanda::Texto(x)), x) << x;
}

}
