#include "PersonaGuionada.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/grids/TextValidador.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The one rule of number boxes: what the finger types stays as typed, or is refused with the
// rule it breaks; no key is turned into another.
namespace {

using ReglaCifra::Clase;

TEST(ReglaCifra, EachKeyIsKeptOrRefusedWithItsRule)
{
    struct Caso { Clase clase; const char* texto; char tecla; const char* rechazo; };
    const Caso casos[] = {
        {Clase::Decimal, "1", '.', ""},                   // the thousands mark, as typed
        {Clase::Decimal, "1.234", ',', ""},
        {Clase::Decimal, "1234,5", '6', ""},
        {Clase::Decimal, "1234,5", '.', "El punto separa los miles: no va después de la coma decimal."},
        {Clase::Decimal, "0,5", ',', "El número ya tiene su coma decimal: lleva una sola."},
        {Clase::Decimal, "12", 'a', "Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal."},
        {Clase::Decimal, "", '-', "Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal."},
        {Clase::Entera, "12", ',', "Aquí va un número entero: no lleva coma decimal."},
        {Clase::Entera, "1", '.', ""},
        {Clase::Entera, "20", 'x', "Aquí van solo cifras: los dígitos y el punto de los miles."},
        {Clase::Entera, "1,", '\b', ""},                 // back-space always passes
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ReglaCifra::Rechazo(c.tecla, QString::fromUtf8(c.texto), c.clase), QString::fromUtf8(c.rechazo))
            << c.texto << " + " << c.tecla;
}

// Typed key by key as the on-screen keys send them: the box holds exactly what was typed, or
// what was typed before the refused key, and the person reads why.
TEST(ReglaCifra, ABoxKeepsWhatWasTypedOrTellsTheRule)
{
    PersonaGuionada persona;
    struct Caso { Clase clase; double maximo; const char* teclas; const char* queda; const char* mensaje; };
    const Caso casos[] = {
        {Clase::Decimal, 0, "1.234,5", "1.234,5", ""},
        {Clase::Decimal, 0, "0.5", "0.5", ""},
        {Clase::Decimal, 0, "1,5,", "1,5", "El número ya tiene su coma decimal: lleva una sola."},
        {Clase::Entera, 0, "12,5", "125", "Aquí va un número entero: no lleva coma decimal."},
        {Clase::Entera, 9999, "20260", "2026", "Aquí cabe un número hasta 9.999."},
        {Clase::Entera, 32767, "1.000", "1.000", ""},
    };
    for (const Caso& c : casos) {
        persona.mostrados.clear();
        QLineEdit caja;
        ReglaCifra::Instalar(&caja, c.clase, c.maximo > 0 ? std::optional<double>(c.maximo) : std::nullopt);
        QTest::keyClicks(&caja, QString::fromUtf8(c.teclas));
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.queda)) << c.teclas;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje)) << c.teclas;
        EXPECT_TRUE(caja.property("pelmar_numero").toBool());
        EXPECT_EQ(caja.property("pelmar_entera").toBool(), c.clase == Clase::Entera);
    }
    // What is chosen is replaced by the key: a comma typed over the whole of "0,5" is kept.
    QLineEdit caja;
    ReglaCifra::Instalar(&caja, Clase::Decimal);
    caja.setText(QStringLiteral("0,5"));
    caja.selectAll();
    persona.mostrados.clear();
    QTest::keyClicks(&caja, QStringLiteral(",7"));
    EXPECT_EQ(caja.text(), QStringLiteral(",7"));
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

// The number boxes of every screen (TextValidador) hold to the same rule and tell it.
TEST(ReglaCifra, TheValidatorBoxTellsTheRuleOfARefusedKey)
{
    PersonaGuionada persona;
    TextValidador caja;
    caja.setTipo(3);
    QTest::keyClicks(caja.Entrada(), QStringLiteral("1234,5.x"));
    EXPECT_EQ(caja.Text(), QStringLiteral("1234,5"));
    EXPECT_EQ(persona.mostrados, (QStringList{QStringLiteral("El punto separa los miles: no va después de la coma decimal."),
                                              QStringLiteral("Aquí van solo cifras: los dígitos, el punto de los miles y la coma decimal.")}));
}

} // namespace
