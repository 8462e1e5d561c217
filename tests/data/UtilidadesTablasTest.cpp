/*
 * Checks two table helpers. ColumnasExcel turns a zero-based column number into spreadsheet
 * letters, gives an empty text at 104 and throws outside 0 to 104. TextoCopiarGrilla joins cells
 * with tabs and rows with CRLF for the clipboard.
 */
#include "Impresion.h"
#include "data/UtilidadesTablas.h"

#include <gtest/gtest.h>

TEST(UtilidadesTablas, ColumnasExcel)
{
    struct Caso { int posicion; const char* letras; } casos[] = {
        {0, "A"}, {10, "K"}, {25, "Z"}, {26, "AA"}, {36, "AK"}, {51, "AZ"}, {52, "BA"}, {103, "CZ"}, {104, ""}};
    for (const auto& c : casos)
        EXPECT_EQ(ColumnasExcel(c.posicion), QString::fromLatin1(c.letras)) << c.posicion;
    EXPECT_THROW(ColumnasExcel(105), std::out_of_range);
    EXPECT_THROW(ColumnasExcel(-1), std::out_of_range);
}

TEST(UtilidadesTablas, TextoParaElPortapapeles)
{
    const QVector<QStringList> filas{{"Codigo", "Nombre", "Valor"},
                                     {"007", "Jugo\r\nde mora", "1.500,50"},
                                     {"12", "Agua", "abc"}};
    // Every cell, the last included, ends with a tab. "007" loses its zeros, the CRLF inside a
    // cell becomes one space, and "1.500,50" becomes "1500,5", while "abc" stays as it is.
    EXPECT_EQ(TextoCopiarGrilla(filas),
              QStringLiteral("Codigo\tNombre\tValor\t\r\n7\tJugo de mora\t1500,5\t\r\n12\tAgua\tabc\t\r\n"));
}
