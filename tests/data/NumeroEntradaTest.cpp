/*
 * Table-driven checks of LeerNumero, which turns typed text into a value of a given ClaseNumero or
 * into a Spanish message naming the rule it breaks, and of FaltaNumero, which applies the same
 * rules to a double already in hand. Each case pairs a text and a class with the value expected
 * (an empty optional when refused) and the message expected (empty when accepted). Together the
 * cases fix each class's range, the smallest step that counts, which classes take only whole
 * numbers, and Colombian writing with a dot for thousands and a comma for decimals.
 */
#include "data/NumeroEntrada.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Exponent notation is refused as text: "1e300" gets the "not a number" message, while a plain
// digit string that large, such as "99999999999999999999", gets the over-limit one.
TEST(NumeroEntrada, ATypedNumberKeepsTheRuleOfItsKindOrSaysWhichItBreaks)
{
    struct Caso {
        const char* texto;
        ClaseNumero clase;
        // Empty whenever the case is refused, so a refused text also returns no value.
        std::optional<double> valor;
        // Empty when the text is accepted; otherwise the exact message, accents included.
        const char* falta;
    };
    // Five hundred nines are far beyond the largest finite double, yet the Monto case below
    // expects the over-limit message rather than "not a number".
    const std::string nueves(500, '9');
    const Caso casos[] = {
        {"2,5", ClaseNumero::Cantidad, 2.5, ""},
        {" 0,125 ", ClaseNumero::Cantidad, 0.125, ""},
        {"5000", ClaseNumero::Cantidad, 5000, ""},
        {"1000000000000", ClaseNumero::Cantidad, {}, "La cantidad no puede ser mayor que 5.000."},
        {"1e300", ClaseNumero::Cantidad, {}, "La cantidad no es un número."},
        {"0", ClaseNumero::Cantidad, {}, "La cantidad debe ser mayor que 0."},
        {"-5", ClaseNumero::Cantidad, {}, "La cantidad debe ser mayor que 0."},
        {"99999999999999999999", ClaseNumero::Cantidad, {}, "La cantidad no puede ser mayor que 5.000."},
        // stock in grams and millilitres: a kilo, a delivery of meat, a sack of rice pass
        {"1.000", ClaseNumero::CantidadInsumo, 1000, ""},
        {"10.000", ClaseNumero::CantidadInsumo, 10000, ""},
        {"50000", ClaseNumero::CantidadInsumo, 50000, ""},
        {"10.000.000", ClaseNumero::CantidadInsumo, 1e7, ""},
        {"10000001", ClaseNumero::CantidadInsumo, {}, "La cantidad no puede ser mayor que 10.000.000."},
        {"100000000000000000000", ClaseNumero::CantidadInsumo, {}, "La cantidad no puede ser mayor que 10.000.000."},
        {"0", ClaseNumero::CantidadInsumo, {}, "La cantidad debe ser mayor que 0."},
        {"12.345,5", ClaseNumero::MontoOCero, 12345.5, ""},
        {"0", ClaseNumero::MontoOCero, 0, ""},
        {"-500", ClaseNumero::MontoOCero, {}, "El valor no puede ser negativo."},
        {"9999999999999999", ClaseNumero::MontoOCero, {}, "El valor no puede ser mayor que 1.000.000.000."},
        {nueves.c_str(), ClaseNumero::Monto, {}, "El valor no puede ser mayor que 1.000.000.000."},
        {"1000000000", ClaseNumero::Monto, 1e9, ""},
        {"0", ClaseNumero::Monto, {}, "El valor debe ser mayor que 0."},
        {"-5000", ClaseNumero::Monto, {}, "El valor debe ser mayor que 0."},
        {"abc", ClaseNumero::Monto, {}, "El valor no es un número."},
        {"", ClaseNumero::Monto, {}, "El valor no es un número."},
        {" 10 ", ClaseNumero::Porcentaje, 10, ""},
        {"100,5", ClaseNumero::Porcentaje, {}, "El porcentaje no puede ser mayor que 100."},
        {"3", ClaseNumero::Copias, 3, ""},
        {"1000000", ClaseNumero::Copias, {}, "El número de copias no puede ser mayor que 5."},
        {"0", ClaseNumero::Copias, {}, "El número de copias debe ser al menos 1."},
        {"1,5", ClaseNumero::Copias, {}, "El número de copias debe ser un número entero."},
        {"0", ClaseNumero::Personas, {}, "El número de personas debe ser al menos 1."},
        {"12", ClaseNumero::Personas, 12, ""},
        {"-7", ClaseNumero::Documento, {}, "El número debe ser al menos 1."},
        {"1234", ClaseNumero::Documento, 1234, ""},
        // below the smallest step that means something: a gram, a cent
        {"0,001", ClaseNumero::Cantidad, 0.001, ""},
        {"0,0001", ClaseNumero::Cantidad, {}, "La cantidad debe ser al menos 0,001."},
        {"0,01", ClaseNumero::Monto, 0.01, ""},
        {"0,001", ClaseNumero::Monto, {}, "El valor debe ser al menos 0,01."},
        {"0,001", ClaseNumero::MontoOCero, {}, "El valor debe ser 0 o al menos 0,01."},
        {"500.000.000.000", ClaseNumero::Monto, {}, "El valor no puede ser mayor que 1.000.000.000."},
        // notes counted in a till
        {"0", ClaseNumero::Unidades, 0, ""},
        {"25", ClaseNumero::Unidades, 25, ""},
        {"2,5", ClaseNumero::Unidades, {}, "El número de billetes o monedas debe ser un número entero."},
        {"9.999.999", ClaseNumero::Unidades, {}, "El número de billetes o monedas no puede ser mayor que 10.000."},
        {"-1", ClaseNumero::Unidades, {}, "El número de billetes o monedas no puede ser negativo."},
    };
    for (const Caso& c : casos) {
        const LecturaNumero l = LeerNumero(QString::fromUtf8(c.texto), c.clase);
        // Comparing the optionals checks presence and value at once, so a refused case that still
        // returns a value fails here.
        EXPECT_EQ(l.valor, c.valor) << c.texto;
        EXPECT_EQ(l.falta, QString::fromUtf8(c.falta)) << c.texto;
    }
}

// NaN is refused as not a number, while positive or negative infinity gets the message for the
// bound it passes, as a huge typed number would.
TEST(NumeroEntrada, AValuePassedInThatIsNoFiniteNumberIsRefused)
{
    EXPECT_EQ(FaltaNumero(std::nan(""), ClaseNumero::Monto), QStringLiteral("El valor no es un número."));
    EXPECT_EQ(FaltaNumero(HUGE_VAL, ClaseNumero::Cantidad), QStringLiteral("La cantidad no puede ser mayor que 5.000."));
    EXPECT_EQ(FaltaNumero(-HUGE_VAL, ClaseNumero::MontoOCero), QStringLiteral("El valor no puede ser negativo."));
    EXPECT_EQ(FaltaNumero(1e20, ClaseNumero::MontoOCero), QStringLiteral("El valor no puede ser mayor que 1.000.000.000."));
    EXPECT_TRUE(FaltaNumero(45000.5, ClaseNumero::Monto).isEmpty());
    EXPECT_EQ(FaltaNumero(1e20, ClaseNumero::CantidadInsumo), QStringLiteral("La cantidad no puede ser mayor que 10.000.000."));
    EXPECT_EQ(FaltaNumero(HUGE_VAL, ClaseNumero::CantidadInsumo), QStringLiteral("La cantidad no puede ser mayor que 10.000.000."));
    EXPECT_EQ(FaltaNumero(std::nan(""), ClaseNumero::CantidadInsumo), QStringLiteral("La cantidad no es un número."));
    EXPECT_EQ(FaltaNumero(1e300, ClaseNumero::MontoOCero), QStringLiteral("El valor no puede ser mayor que 1.000.000.000."));
    // The sum is a rounding error away from 0,01, and MontoOCero still has to take it as a valid
    // amount.
    EXPECT_TRUE(FaltaNumero(0.1 + 0.2 - 0.29, ClaseNumero::MontoOCero).isEmpty());
}

} // namespace
