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
    };
    for (const CasoTextoNumero& c : casos)
        EXPECT_EQ(NumerosComanda::Texto(c.valor), QString::fromLatin1(c.texto)) << c.valor;
    EXPECT_EQ(NumerosComanda::Texto(std::nan("")), QStringLiteral("nan"));
}

}
