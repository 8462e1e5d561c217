#include "data/TextoEntrada.h"

#include <gtest/gtest.h>

namespace {

// The one rule for a text that enters: no control character; a note keeps its line breaks and
// tabs, a line takes neither. Letters of any script, symbols and blanks pass.
TEST(TextoEntrada, ControlCharactersAreRefusedByTheKindOfField)
{
    const auto con = [](const char* antes, char16_t c, const char* despues) {
        return QString::fromUtf8(antes) + QChar(c) + QString::fromUtf8(despues);
    };
    const struct {
        QString texto;
        ClaseTexto clase;
        const char* falta;   // "" when it keeps the rule
    } casos[] = {
        {QStringLiteral("Calle 10 # 20-30, Ñuñoa @ café"), ClaseTexto::Linea, ""},
        {QString(), ClaseTexto::Linea, ""},
        {QStringLiteral("\u00a0No\u2014break"), ClaseTexto::Linea, ""},   // a no-break space and a dash are text
        {con("A", u'\0', "B"), ClaseTexto::Linea, "El nombre lleva un carácter de control invisible (código 0, posición 2), que no se admite: quítelo."},
        {con("A", u'\0', "B"), ClaseTexto::Nota, "El nombre lleva un carácter de control invisible (código 0, posición 2), que no se admite: quítelo."},
        {con("", u'\x7f', ""), ClaseTexto::Linea, "El nombre lleva un carácter de control invisible (código 127, posición 1), que no se admite: quítelo."},
        {con("x", u'\x9b', ""), ClaseTexto::Nota, "El nombre lleva un carácter de control invisible (código 155, posición 2), que no se admite: quítelo."},
        {con("Linea 1", u'\n', "Linea 2"), ClaseTexto::Linea, "El nombre debe ser de una sola línea: quite el salto de línea (posición 8)."},
        {con("Linea 1", u'\r', ""), ClaseTexto::Linea, "El nombre debe ser de una sola línea: quite el salto de línea (posición 8)."},
        {con("A", u'\t', "B"), ClaseTexto::Linea, "El nombre no puede llevar tabuladores: quite el de la posición 2."},
        {con("Sin cebolla", u'\n', "\tni ajo\r\n"), ClaseTexto::Nota, ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FaltaTexto(c.texto, QStringLiteral("El nombre"), c.clase), QString::fromUtf8(c.falta)) << c.texto.toStdString();
        EXPECT_EQ(PosicionCaracterControl(c.texto, c.clase) >= 0, *c.falta != 0) << c.texto.toStdString();
    }
    EXPECT_EQ(FaltaTexto(con("", u'\0', ""), QString()),
              QStringLiteral("El texto lleva un carácter de control invisible (código 0, posición 1), que no se admite: quítelo."));
}

}
