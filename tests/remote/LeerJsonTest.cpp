/*
 * Checks LeerJson, a tolerant reader that turns text into a ValorJson tree and records an error
 * text (ErroresJson), a failure kind (UltimoFalloJson) and a count of work done
 * (TrabajoUltimoJson) for the last reading only. The table of cases flattens each tree with
 * describirJson and compares it, the errors and the failure with the expected ones. The standalone
 * tests cover the nesting bound, large objects, locale independence, number text, value lifetime
 * and sharing, hand-made values, the input length limit, the cap on error text and work that grows
 * linearly. Because the three read-outs belong to the last call, each test reads them right after
 * its own LeerJson.
 */
#include "Impresion.h"
#include "JsonAleatorio.h"
#include "remote/LeerJson.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A value written back compactly, to compare whole results: objects {k:v}, arrays [..], texts
// in quotes, numbers as written, <vacio> for an empty value and <nada> for no value.
QString describirJson(const ValorJson& v)
{
    // Texts are quoted without escaping, so a quote inside shows up raw, as in the Escapes case.
    switch (v.tipo()) {
    case ValorJson::Tipo::Nada: return QStringLiteral("<nada>");
    case ValorJson::Tipo::Vacio: return QStringLiteral("<vacio>");
    case ValorJson::Tipo::Nulo: return QStringLiteral("null");
    case ValorJson::Tipo::Texto: return u'"' + v.Texto() + u'"';
    case ValorJson::Tipo::Numero: return v.Texto();
    case ValorJson::Tipo::Logico: return v.Logico() ? QStringLiteral("true") : QStringLiteral("false");
    case ValorJson::Tipo::Objeto: {
        QStringList m;
        // Members come out in Claves order, which the KeepsOrderAndCase case shows to be insertion
        // order.
        for (const QString& k : v.Claves())
            m << k + u':' + describirJson(v.Miembro(k));
        return u'{' + m.join(u',') + u'}';
    }
    case ValorJson::Tipo::Arreglo: {
        QStringList m;
        for (const ValorJson& e : v.Elementos())
            m << describirJson(e);
        return u'[' + m.join(u',') + u']';
    }
    }
    // Reached only for a tipo outside the cases above.
    return {};
}

// One input, with its expected flattened tree, error text and failure kind; the errors default to
// empty.
struct CasoJson {
    const char* nombre;
    QString texto;
    QString lectura;
    QString errores;
    FalloJson fallo = FalloJson::Ninguno;   // what a caller that needs the whole answer is told
};

// Message for a member name seen twice; the repeated name follows it after ": ".
const QString kRepetida = QStringLiteral("Esta clave ya está asociada con un elemento de esta colección");
const QString kNl = QStringLiteral("\r\n");

class LecturaJson : public ::testing::TestWithParam<CasoJson> {};

// The flattened tree, the whole error text and the failure kind must all match. A bad word's
// message quotes 40 characters from where the word starts, as in BadWordQuotesAStretch.
TEST_P(LecturaJson, ReadsWhatItCanAndSaysWhatWasWrong)
{
    const CasoJson& c = GetParam();
    // Reads first, then takes the errors and the failure of this reading.
    const ValorJson v = LeerJson(c.texto);
    EXPECT_EQ(describirJson(v), c.lectura);
    EXPECT_EQ(ErroresJson(), c.errores);
    EXPECT_EQ(int(UltimoFalloJson()), int(c.fallo));
}

// Only an object or an array is accepted at the top: an empty text, a leading word and a bare
// number all give no value and NoEsJson. On a repeated name the first value is kept and the object
// ends there, so b is lost. Cut input keeps what was read and is marked Inconcluso. A number with
// nothing after it, as in "[1" or "-500", comes back empty, while "5000 " ended by a blank is
// kept. Missing-bracket messages quote at most the last 20 characters. Positions count from 1: the
// 1 in {"a" 1} is at 6.
INSTANTIATE_TEST_SUITE_P(Casos, LecturaJson, ::testing::Values(
    CasoJson{"Empty", QString(), QStringLiteral("<nada>"), QStringLiteral("Invalid JSON"), FalloJson::NoEsJson},
    CasoJson{"Word", QStringLiteral("hola {\"a\":1}"), QStringLiteral("<nada>"), QStringLiteral("Invalid JSON"), FalloJson::NoEsJson},
    CasoJson{"Number", QStringLiteral("12"), QStringLiteral("<nada>"), QStringLiteral("Invalid JSON"), FalloJson::NoEsJson},
    CasoJson{"CommentsAndParentheses", QStringLiteral("/* antes */ // linea\n {\"a\": (1), \"b\": [(2)]}"),
             QStringLiteral("{a:1,b:[2]}"), {}},
    CasoJson{"BlockCommentOverLines", QStringLiteral("/* uno\n dos */[1]"), QStringLiteral("[1]"), {}},
    CasoJson{"NoCommas", QStringLiteral("[1 2 3]"), QStringLiteral("[1,2,3]"), {}},
    CasoJson{"LeadingComma", QStringLiteral("[,1]"), QStringLiteral("[1]"), {}},
    CasoJson{"BareAndSingleQuotedNames", QStringLiteral("{a: 1, 'b': 2 \"c\":3}"), QStringLiteral("{a:1,b:2,c:3}"), {}},
    CasoJson{"BlanksDroppedFromNames", QStringLiteral("{\"first name\": \"Ana\"}"), QStringLiteral("{firstname:\"Ana\"}"), {}},
    CasoJson{"KeepsOrderAndCase", QStringLiteral("{\"z\":1,\"A\":2,\"a\":3}"), QStringLiteral("{z:1,A:2,a:3}"), {}},
    CasoJson{"Escapes", QStringLiteral("['a\\\"b\\\\c\\/d\\'e\\tf\\u00e9\\u00F1\\q', \"it's\"]"),
             QStringLiteral("[\"a\"b\\c/d'e\tféñq\",\"it's\"]"), {}},
    CasoJson{"ShortUnicodeEscape", QStringLiteral("[\"\\u41\"]"), QStringLiteral("[\"A\"]"), {}},
    CasoJson{"NumbersKeepTheirText", QStringLiteral("[007.50, -2, +3, .5, 1.5E3]"), QStringLiteral("[007.50,-2,+3,.5,1.5E3]"), {}},
    CasoJson{"Literals", QStringLiteral("{\"v\":true,\"f\":false,\"n\":null}"), QStringLiteral("{v:true,f:false,n:null}"), {}},
    CasoJson{"RepeatedMemberKeepsTheFirst", QStringLiteral("{\"a\":1,\"a\":2,\"b\":3}"), QStringLiteral("{a:1}"),
             kRepetida + QStringLiteral(": a") + kNl, FalloJson::MalFormado},
    CasoJson{"CapitalTrueIsABadNumber", QStringLiteral("{\"ok\":True}"), QStringLiteral("{}"),
             QStringLiteral("No coinciden los tipos: ok") + kNl, FalloJson::MalFormado},
    CasoJson{"MalformedNumberInAList", QStringLiteral("[1, 1.2.3, 4]"), QStringLiteral("[1]"),
             QStringLiteral("No coinciden los tipos: , 4]") + kNl, FalloJson::MalFormado},
    CasoJson{"NumberTooLarge", QStringLiteral("[1e30]"), QStringLiteral("[]"), QStringLiteral("Desbordamiento: ]") + kNl, FalloJson::MalFormado},
    CasoJson{"NumberCutByTheEnd", QStringLiteral("[1"), QStringLiteral("[<vacio>]"), QStringLiteral("Missing ']': [1") + kNl, FalloJson::Inconcluso},
    CasoJson{"UnclosedObject", QStringLiteral("{\"nombre\":\"Ana\", \"saldo\":5000 "), QStringLiteral("{nombre:\"Ana\",saldo:5000}"),
             QStringLiteral("Missing '}': \"Ana\", \"saldo\":5000 ") + kNl, FalloJson::Inconcluso},
    CasoJson{"UnterminatedText", QStringLiteral("[\"abc"), QStringLiteral("[\"abc\"]"), QStringLiteral("Missing ']': [\"abc") + kNl, FalloJson::Inconcluso},
    CasoJson{"KeyWithoutColon", QStringLiteral("{\"a\" 1}"), QStringLiteral("{a:1}"), QStringLiteral("Invalid Key at position 6 : a") + kNl, FalloJson::MalFormado},
    // A bad word is stepped over: the list goes on instead of reading it for ever.
    CasoJson{"BadWordsInAList", QStringLiteral("[tru, nul, 1]"), QStringLiteral("[false,<vacio>,1]"),
             QStringLiteral("Invalid Boolean at position 2 : tru, nul, 1]") + kNl + QStringLiteral("Invalid null value at position 7 : nul, 1]") + kNl, FalloJson::MalFormado},
    // A bad word quotes a stretch of what follows it, not the rest of the text.
    CasoJson{"BadWordQuotesAStretch", QStringLiteral("[tru, \"0123456789012345678901234567890123456789\"]"),
             QStringLiteral("[false,\"0123456789012345678901234567890123456789\"]"),
             QStringLiteral("Invalid Boolean at position 2 : tru, \"0123456789012345678901234567890123") + kNl, FalloJson::MalFormado},
    // Answers cut by the network: what was read comes back, and the caller is told it is cut.
    CasoJson{"AnswerCutInAName", QStringLiteral("{\"nombre\": \"MARIA\", \"saldo\": -50000, \"docu"),
             QStringLiteral("{nombre:\"MARIA\",saldo:-50000,docu:<vacio>}"),
             QStringLiteral("Missing '}': aldo\": -50000, \"docu") + kNl, FalloJson::Inconcluso},
    CasoJson{"AnswerCutBeforeAValue", QStringLiteral("{\"nombre\":\"MARIA\",\"saldo\":"), QStringLiteral("{nombre:\"MARIA\",saldo:<vacio>}"),
             QStringLiteral("Missing '}': re\":\"MARIA\",\"saldo\":") + kNl, FalloJson::Inconcluso},
    CasoJson{"AnswerCutInANumber", QStringLiteral("{\"saldo\": -500"), QStringLiteral("{saldo:<vacio>}"),
             QStringLiteral("Missing '}': {\"saldo\": -500") + kNl, FalloJson::Inconcluso},
    CasoJson{"TextAfterTheValueIgnored", QStringLiteral("[1] basura {"), QStringLiteral("[1]"), {}}),
    [](const ::testing::TestParamInfo<CasoJson>& i) { return std::string(i.param.nombre); });

TEST(LeerJson, StopsAtTheNestingBoundWithAMessage)
{
    // Exactly ProfundidadMaximaJson levels are read without any error.
    const QString profundo = QString(ProfundidadMaximaJson, u'[') + QStringLiteral("1") + QString(ProfundidadMaximaJson, u']');
    const ValorJson v = LeerJson(profundo);
    EXPECT_TRUE(v.EsArreglo());
    EXPECT_TRUE(ErroresJson().isEmpty()) << ErroresJson().toStdString();

    // At 100000 levels the message points at the 513th bracket, counting from 1.
    const QString demasiado = QString(100000, u'[') + QString(100000, u']');
    const ValorJson w = LeerJson(demasiado);
    EXPECT_TRUE(w.EsArreglo());
    EXPECT_EQ(ErroresJson(), QStringLiteral("Más de 512 niveles de objetos y listas anidados en la posición 513") + kNl);
    // Nothing below the bound is kept.
    ValorJson e = w;
    int niveles = 0;
    while (e.EsArreglo() && e.Cuenta() == 1) {
        e = e.Elementos().first();
        ++niveles;
    }
    EXPECT_EQ(niveles, ProfundidadMaximaJson - 1);
}

TEST(LeerJson, LargeObjectsFindTheirMembersAndTheirRepeats)
{
    QStringList miembros;
    // Members m0 to m39, then a repeated m3 and fin.
    for (int i = 0; i < 40; ++i)
        miembros << QStringLiteral("\"m%1\": %1").arg(i);
    const ValorJson v = LeerJson(u'{' + miembros.join(u',') + QStringLiteral(", \"m3\": 99, \"fin\": 1}"));
    // Reading stops at the repeat: there are 40 members, m3 keeps 3 and fin is never added.
    EXPECT_EQ(v.Cuenta(), 40);
    EXPECT_EQ(v.Claves().first(), QStringLiteral("m0"));
    EXPECT_EQ(v.Claves().last(), QStringLiteral("m39"));
    EXPECT_DOUBLE_EQ(v.Miembro(QStringLiteral("m3")).Numero(), 3);
    EXPECT_DOUBLE_EQ(v.Miembro(QStringLiteral("m38")).Numero(), 38);
    EXPECT_FALSE(v.Existe(QStringLiteral("fin")));
    EXPECT_EQ(ErroresJson(), kRepetida + QStringLiteral(": m3") + kNl);
}

TEST(LeerJson, NumbersReadTheSameWhateverTheLocale)
{
    const QLocale antes;
    // Colombian Spanish writes decimals with a comma; the reading must ignore that default.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Colombia));
    const ValorJson v = LeerJson(QStringLiteral("{\"saldo\": -2000.5, \"texto\": \"1.5\", \"grupos\": 1,000}"));
    // The default is restored right after the reading, so other tests see the old locale.
    QLocale::setDefault(antes);
    EXPECT_DOUBLE_EQ(v.Miembro(QStringLiteral("saldo")).Numero(), -2000.5);
    // A text member read as a number converts as well.
    EXPECT_DOUBLE_EQ(v.Miembro(QStringLiteral("texto")).Numero(), 1.5);
    // "1,000" is the number 1 and then a comma.
    EXPECT_DOUBLE_EQ(v.Miembro(QStringLiteral("grupos")).Numero(), 1);
}

// A number keeps the text it was written as, short or long, and its copies keep it too.
TEST(LeerJson, ANumberKeepsItsWrittenTextWhateverItsLength)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value is 2^53. The case
    // "-0" keeps its sign bit.
    const struct {
        const char* escrito;
        double valor;
    } casos[] = {{"7", 7}, {"-0.5", -0.5}, {"1e3", 1000}, {"+5", 5}, {"12345678", 12345678}, {"123456789", 123456789},
                 {"-1234.5678e-2", -12.345678}, {"0.000000000001", 1e-12},
                 // Around the longest text a value holds itself, and the plain integers read
                 // without the general conversion.
                 {"-0", -0.0}, {"12345678901234", 12345678901234}, {"-12345678901234", -12345678901234},
                 {"123456789012345", 123456789012345}, {"-123456789012345", -123456789012345},
                 {"1234567890123456", 1234567890123456}, {"9007199254740993", 9007199254740992},
                 {"00000000000000000001", 1}, {"1.5e-3", 0.0015}, {"12345678901234.5", 12345678901234.5}};
    QString t = QStringLiteral("[");
    for (const auto& c : casos)
        t += QString::fromLatin1(c.escrito) + u',';
    // Drops the trailing comma before the closing bracket.
    t.chop(1);
    const ValorJson v = LeerJson(t + u']');
    ASSERT_EQ(v.Cuenta(), int(std::size(casos))) << ErroresJson().toStdString();
    QList<ValorJson> copias = v.Elementos();
    for (int i = 0; i < copias.size(); ++i) {
        SCOPED_TRACE(casos[i].escrito);
        // Each copied element must keep its type, its written text and its value.
        const ValorJson copia = copias[i];
        EXPECT_EQ(copia.tipo(), ValorJson::Tipo::Numero);
        EXPECT_EQ(copia.Texto(), QString::fromLatin1(casos[i].escrito));
        EXPECT_DOUBLE_EQ(copia.Numero(), casos[i].valor);
    }
    // Clearing the copies leaves the original's elements intact.
    copias.clear();
    EXPECT_EQ(v.Elementos().first().Texto(), QStringLiteral("7"));
    // Element 8 is "-0", and its negative sign must survive.
    EXPECT_TRUE(std::signbit(v.Elementos()[8].Numero()));
}

// Values taken out of a reading keep their texts and numbers after the reading and its copies
// are gone, however each is held (a stretch of the input, a text with escapes, a long number).
TEST(LeerJson, ValuesOutliveTheReadingTheyCameFrom)
{
    ValorJson nombre, escapado, largo, corto, lista, logico;
    {
        // Read inside a block, so the reading v is gone before any check runs.
        const ValorJson v = LeerJson(QStringLiteral(
            "{\"nombre\": \"Ana Ñ\", \"nota\": \"a\\tb\", \"saldo\": -1234567890.123456, \"mesa\": 12, "
            "\"platos\": [\"sopa\", 3], \"activo\": true}"));
        ASSERT_TRUE(ErroresJson().isEmpty()) << ErroresJson().toStdString();
        nombre = v.Miembro(QStringLiteral("nombre"));
        ValorJson paso = v.Miembro(QStringLiteral("nota"));
        escapado = std::move(paso);
        // Moving out of a value leaves the source holding no value.
        EXPECT_TRUE(paso.EsNada());
        largo = v.Miembro(QStringLiteral("saldo"));
        corto = v.Miembro(QStringLiteral("mesa"));
        lista = v.Miembro(QStringLiteral("platos"));
        logico = v.Miembro(QStringLiteral("activo"));
        // Assigning a value to itself through a reference must leave the list whole.
        const ValorJson& mismo = lista;
        lista = mismo;
    }
    EXPECT_EQ(nombre.Texto(), QStringLiteral("Ana Ñ"));
    EXPECT_EQ(escapado.Texto(), QStringLiteral("a\tb"));
    EXPECT_EQ(largo.Texto(), QStringLiteral("-1234567890.123456"));
    EXPECT_DOUBLE_EQ(largo.Numero(), -1234567890.123456);
    EXPECT_EQ(corto.Texto(), QStringLiteral("12"));
    // The number text "12" reads as true, and true reads back as the text "True".
    EXPECT_TRUE(corto.Logico());
    ASSERT_EQ(lista.Cuenta(), 2);
    EXPECT_EQ(lista.Elementos().first().Texto(), QStringLiteral("sopa"));
    EXPECT_DOUBLE_EQ(lista.Elementos().last().Numero(), 3);
    EXPECT_EQ(logico.Texto(), QStringLiteral("True"));
}

// Values made by hand keep what they were given, whatever characters it holds.
TEST(LeerJson, ValuesMadeByHandKeepTheirTextAndValue)
{
    // DeNumero keeps the text exactly as given, even with a comma decimal, next to its value.
    const ValorJson miles = ValorJson::DeNumero(QStringLiteral("1.234,5"), 1234.5);
    EXPECT_EQ(miles.tipo(), ValorJson::Tipo::Numero);
    EXPECT_EQ(miles.Texto(), QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(miles.Numero(), 1234.5);
    EXPECT_EQ(ValorJson::DeNumero(QStringLiteral("15"), 15).Texto(), QStringLiteral("15"));

    const ValorJson numero = ValorJson::DeNumero(QStringLiteral("42"), 42);
    EXPECT_DOUBLE_EQ(numero.Numero(), 42);
    // A text with spaces around 2.5 still reads as the number 2.5.
    EXPECT_EQ(ValorJson::DeTexto(QStringLiteral(" 2.5 ")).Numero(), 2.5);
    EXPECT_EQ(ValorJson::DeLogico(false).Texto(), QStringLiteral("False"));

    ValorJson arreglo = ValorJson::NuevoArreglo();
    arreglo.AgregarElemento(numero);
    arreglo.AgregarElemento(ValorJson::Nulo());
    ValorJson objeto = ValorJson::NuevoObjeto();
    // Agregar returns false for a name already present and keeps the first value, as the flattened
    // result shows.
    EXPECT_TRUE(objeto.Agregar(QStringLiteral("lista"), arreglo));
    EXPECT_FALSE(objeto.Agregar(QStringLiteral("lista"), ValorJson::Vacio()));
    EXPECT_EQ(describirJson(objeto), QStringLiteral("{lista:[42,null]}"));
}

TEST(LeerJson, MembersAndErrorsOfOneReadingOnly)
{
    // A failing reading sets the errors, and the next good reading clears them.
    LeerJson(QStringLiteral("x"));
    EXPECT_EQ(ErroresJson(), QStringLiteral("Invalid JSON"));
    const ValorJson v = LeerJson(QStringLiteral("{\"nombre\":\"Ana\",\"documento\":9,\"saldo\":5000}"));
    EXPECT_EQ(ErroresJson(), QString());
    EXPECT_EQ(v.Miembro(QStringLiteral("nombre")).Texto(), QStringLiteral("Ana"));
    EXPECT_EQ(v.Miembro(QStringLiteral("documento")).Texto(), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(-v.Miembro(QStringLiteral("saldo")).Numero(), -5000);
    // A missing member reads as empty text and 0; names are compared with regard to case.
    EXPECT_FALSE(v.Existe(QStringLiteral("Nombre")));
    EXPECT_EQ(v.Miembro(QStringLiteral("Nombre")).Texto(), QString());
    EXPECT_EQ(v.Miembro(QStringLiteral("Nombre")).Numero(), 0);
    // Objects are shared, as references are.
    ValorJson copia = v;
    copia.Agregar(QStringLiteral("nuevo"), ValorJson::DeLogico(true));
    EXPECT_TRUE(v.Existe(QStringLiteral("nuevo")));
}

// Input past the limit is not read at all.
TEST(LeerJson, TextLongerThanTheLimitIsRefusedUnread)
{
    // One character over the limit: a '[' followed by spaces.
    QString largo(LargoMaximoJson + 1, u' ');
    largo[0] = u'[';
    const ValorJson v = LeerJson(largo);
    // Refused before any reading: no value, Excesivo, a message naming the limit and zero work.
    EXPECT_TRUE(v.EsNada());
    EXPECT_EQ(int(UltimoFalloJson()), int(FalloJson::Excesivo));
    EXPECT_TRUE(ErroresJson().contains(QString::number(LargoMaximoJson))) << ErroresJson().toStdString();
    EXPECT_EQ(TrabajoUltimoJson(), 0);
}

// Thousands of bad words give a bounded error text.
TEST(LeerJson, ManyFaultsAreCountedNotAllWritten)
{
    QString t = QStringLiteral("[");
    // 5000 copies of the bad word "tru, ".
    for (int i = 0; i < 5000; ++i)
        t += QStringLiteral("tru, ");
    const ValorJson v = LeerJson(t + u']');
    // Every bad word still becomes an element. Only 100 messages are written, followed by a
    // closing note, in under 10000 characters.
    EXPECT_EQ(v.Cuenta(), 5000);
    EXPECT_EQ(ErroresJson().count(QStringLiteral("Invalid Boolean")), 100);
    EXPECT_TRUE(ErroresJson().endsWith(QStringLiteral("(más errores sin detallar)") + kNl));
    EXPECT_LT(ErroresJson().size(), 10000);
}

// The work of a reading grows with its input alone: four times the text, about four times the
// characters looked at or copied, whatever faults the text holds. The huge list of numbers is
// the size a tablet flood or a broken service could send.
TEST(LeerJson, WorkGrowsInProportionToTheInput)
{
    // For each of three seeds, json_aleatorio generates a 300000 and a 1200000 character text.
    for (quint32 semilla : {1u, 2u, 3u}) {
        const QString corto = json_aleatorio::Texto(300'000, semilla);
        LeerJson(corto);
        const qint64 trabajoCorto = TrabajoUltimoJson();
        EXPECT_GT(trabajoCorto, 100'000) << semilla;   // it went through the text, not stopped at a fault
        const QString largo = json_aleatorio::Texto(1'200'000, semilla);
        const ValorJson v = LeerJson(largo);
        EXPECT_GT(v.Cuenta(), 10'000) << semilla;
        // At most two units of work per character of the long text, and at most 4.5 times the
        // short text's work. For example, a short run of 200000 lets the long one reach 900000:
        // four times the text, with 12.5% slack.
        EXPECT_LE(TrabajoUltimoJson(), 2 * largo.size()) << semilla;
        EXPECT_LE(TrabajoUltimoJson(), trabajoCorto * 45 / 10) << semilla;
    }
    // Five million numbers must read with no fault, end in "999" and stay within two units of work
    // per character.
    const QString numeros = json_aleatorio::Numeros(5'000'000);
    const ValorJson v = LeerJson(numeros);
    EXPECT_EQ(v.Cuenta(), 5'000'000);
    EXPECT_EQ(int(UltimoFalloJson()), int(FalloJson::Ninguno));
    EXPECT_EQ(v.Elementos().last().Texto(), QStringLiteral("999"));
    EXPECT_LE(TrabajoUltimoJson(), 2 * numeros.size());
}

} // namespace
