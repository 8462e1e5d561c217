#include "AjustesPrueba.h"
#include "AyudaGrillas.h"
#include "Impresion.h"
#include "PersonaGuionada.h"
#include "ui/grids/TextValidador.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TextValidadorReglas, NumericAndDocumentKeyRules)
{
    struct Caso { int tipo; const char* texto; int tecla; int esperado; };
    const Caso casos[] = {
        // numbers: digits, Backspace, the decimal comma, a point as typed (it groups or is the
        // decimal point, as it is read) unless a comma came first, and Enter
        {1, "12", '5', '5'},
        {1, "12", '.', '.'},
        {3, "12,5", '.', 0},
        {1, "12", ',', ','},
        {1, "12", 'a', 0},
        {1, "12", '-', 0},
        {3, "", 8, 8},
        {3, "", 13, 13},
        {4, "1", ' ', 0},
        {1, "900-1", 'z', 'z'},   // a text that already reads as a document takes any key
        // document numbers: digits and one "-" between digits
        {2, "", '9', '9'},
        {2, "", '-', 0},          // a leading "-" cannot be typed
        {2, "900123456", '-', '-'},
        {2, "900123456-", '7', '7'},
        {2, "900123456-7", '-', 0},   // nor a second one
        {2, "900", 'a', 0},
        {2, "900", 8, 8},
        {2, "900", 13, 13},
    };
    for (const auto& c : casos) {
        int tecla = c.tecla;
        if (c.tipo == 2)
            TextValidador::ReglaDocumento(tecla, QString::fromUtf8(c.texto));
        else
            TextValidador::ReglaNumerica(tecla, QString::fromUtf8(c.texto));
        EXPECT_EQ(tecla, c.esperado) << "tipo " << c.tipo << " texto " << c.texto << " tecla " << c.tecla;
    }
    EXPECT_TRUE(TextValidador::DocumentoValido(QStringLiteral("900123456-7")));
    EXPECT_FALSE(TextValidador::DocumentoValido(QStringLiteral("900123456")));
    EXPECT_FALSE(TextValidador::DocumentoValido(QStringLiteral("9-0-1")));
    EXPECT_FALSE(TextValidador::DocumentoValido(QStringLiteral("-1")));
}

TEST(TextValidadorReglas, DisplayFormsOfNumbers)
{
    struct Caso { int tipo; const char* texto; const char* esperado; };
    const Caso casos[] = {
        {1, "1234", "1.234"},
        {1, "1.2345", "12.345"},       // the box's own grouping, a digit typed after it
        {1, "1234,6", "1.234,6"},      // a typed decimal part is kept, as typed
        {1, "12.345,", "12.345,"},     // the comma just typed
        {1, "12.345,5", "12.345,5"},
        {1, "12345,5", "12.345,5"},
        {1, "-0,5", "-0,5"},
        {1, "1234567", "1.234.567"},
        {1, "5-", "-5"},
        {1, "1.23", ""},               // a point still being typed waits
        {1, "1.234.5", ""},
        {1, "1.234.567", "1.234.567"},
        {1, "abc", ""},
        {4, "1500", "$1.500,00"},
        {4, "1.2", ""},
        {4, "$1.500,00", "$1.500,00"},
        {3, "12,5", ""},
        {0, "1234", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextValidador::FormaMostrada(QString::fromUtf8(c.texto), c.tipo), QString::fromUtf8(c.esperado)) << c.texto;
}

class TextValidadorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        caja.setCaption(QStringLiteral("Valor"));
        caja.resize(200, 30);
        caja.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
        caja.setFocus();
    }
    PersonaGuionada persona;
    TextValidador caja;
};

TEST_F(TextValidadorTest, TypeOneGroupsDigitsAsTheyAreTypedAndTellsEveryChange)
{
    caja.setTipo(1);
    QStringList cambios;
    QObject::connect(&caja, &TextValidador::Change, [&] { cambios << caja.Entrada()->text(); });
    QTest::keyClicks(caja.Entrada(), QStringLiteral("12a34"));
    EXPECT_EQ(caja.Text(), QStringLiteral("1.234"));
    EXPECT_EQ(caja.Entrada()->cursorPosition(), 5);
    // the fourth digit rewrote the text: the rewrite is told, then the typed change
    EXPECT_EQ(cambios.mid(cambios.size() - 2), (QStringList{"1.234", "1.234"}));
    QTest::keyClicks(caja.Entrada(), QStringLiteral("5"));
    EXPECT_EQ(caja.Text(), QStringLiteral("12.345"));
    // the keypad's "." is the decimal comma; the digits after it stay decimals
    QTest::keyClick(caja.Entrada(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(caja.Entrada(), QStringLiteral("5"));
    EXPECT_EQ(caja.Text(), QStringLiteral("12.345,5"));
    EXPECT_EQ(NumeroDeTexto(caja.Text()), 12345.5);
}

// What is typed, key by key, is what the box holds once it is left, and what it is read as.
TEST_F(TextValidadorTest, EveryNumberBoxKeepsWhatWasTyped)
{
    struct Caso { int tipo; const char* teclas; const char* mientras; const char* dejada; double valor; };
    const Caso casos[] = {
        {1, "1.234.567", "1.234.567", "1.234.567", 1234567},
        {1, "12.5", "12.5", "12,5", 12.5},
        {1, "0,5", "0,5", "0,5", 0.5},
        {3, "12.5x", "12.5", "12.5", 12.5},
        {3, "1.234.567", "1.234.567", "1.234.567", 1234567},
        {3, "0,125", "0,125", "0,125", 0.125},
        {4, "10000", "10000", "$10.000,00", 10000},
        {4, "1.234.567", "1.234.567", "$1.234.567,00", 1234567},
        {4, "1234,5", "1234,5", "$1.234,50", 1234.5},
        {4, "0,5", "0,5", "$0,50", 0.5},
    };
    for (const Caso& c : casos) {
        const std::string quien = std::to_string(c.tipo) + " " + c.teclas;
        caja.setTipo(c.tipo);
        caja.setText(QString());
        caja.setFocus();
        QApplication::processEvents();
        QTest::keyClicks(caja.Entrada(), QString::fromUtf8(c.teclas));
        EXPECT_EQ(caja.Text(), QString::fromUtf8(c.mientras)) << quien;
        caja.Entrada()->clearFocus();   // left for another box
        QApplication::processEvents();
        EXPECT_EQ(caja.Text(), QString::fromUtf8(c.dejada)) << quien;
        EXPECT_EQ(NumeroDeTexto(caja.Text()), c.valor) << quien;
    }
    // Touched again, an amount is back as typed, to go on typing it.
    caja.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(caja.Text(), QStringLiteral("0,5"));
    QTest::keyClick(caja.Entrada(), Qt::Key_End);
    QTest::keyClicks(caja.Entrada(), QStringLiteral("5"));
    EXPECT_EQ(NumeroDeTexto(caja.Text()), 0.55);
}

// An amount box groups whole pesos without decimal billing and keeps the decimals as typed with it.
TEST_F(TextValidadorTest, AnAmountBoxFollowsTheCurrencyDecimals)
{
    const bool antes = ajustes().facturaDatos.FacturacionDecimales;
    struct Caso { bool decimales; int tipo; const char* texto; };
    const Caso casos[] = {{false, 1, "12.345"}, {true, 3, "12345,5"}};
    for (const Caso& c : casos) {
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = c.decimales; });
        caja.setText(QString());
        caja.setTipo(TextValidador::TipoMonto());
        EXPECT_EQ(caja.tipo(), c.tipo);
        QTest::keyClicks(caja.Entrada(), c.decimales ? QStringLiteral("12345,5") : QStringLiteral("12345"));
        EXPECT_EQ(caja.Text(), QString::fromLatin1(c.texto));
    }
    FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = antes; });
}

TEST_F(TextValidadorTest, TypeTwoRefusesALeftDocumentWithoutItsCheckDigit)
{
    caja.setTipo(2);
    QTest::keyClicks(caja.Entrada(), QStringLiteral("-900123456"));
    EXPECT_EQ(caja.Text(), QStringLiteral("900123456"));
    QLineEdit otra;
    otra.show();
    otra.setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("El número no es un valor valido"));
    persona.mostrados.clear();
    caja.setFocus();
    QTest::keyClicks(caja.Entrada(), QStringLiteral("-7-"));
    EXPECT_EQ(caja.Text(), QStringLiteral("900123456-7"));
    otra.setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(persona.mostrados.isEmpty());
}

TEST_F(TextValidadorTest, AHostCanCancelOrChangeAKey)
{
    QObject::connect(&caja, &TextValidador::KeyPress, [](int& k) {
        if (k == 'q')
            k = 0;
        else if (k == 'a')
            k = 'A';
    });
    QTest::keyClicks(caja.Entrada(), QStringLiteral("qaz"));
    EXPECT_EQ(caja.Text(), QStringLiteral("Az"));
    caja.setText(QStringLiteral("  42  "));
    EXPECT_EQ(caja.Text(), QStringLiteral("42"));
}

TEST_F(TextValidadorTest, Screenshot)
{
    QWidget hoja;
    hoja.resize(260, 170);
    auto* vacia = new TextValidador(&hoja);
    vacia->setCaption(QStringLiteral("Valor a pagar"));
    vacia->setGeometry(10, 10, 240, 44);
    auto* numero = new TextValidador(&hoja);
    numero->setTipo(1);
    numero->setCaption(QStringLiteral("Cantidad"));
    numero->setText(QStringLiteral("1234567"));
    numero->setGeometry(10, 60, 240, 44);
    auto* clave = new TextValidador(&hoja);
    clave->setTipo(5);
    clave->setText(QStringLiteral("secreto"));
    clave->setGeometry(10, 110, 240, 44);
    hoja.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hoja));
    EXPECT_EQ(numero->Text(), QStringLiteral("1.234.567"));
    EXPECT_EQ(clave->Entrada()->displayText(), QStringLiteral("XXXXXXX"));
    Capturar(&hoja, QStringLiteral("caja_validada"));
}

} // namespace
