/*
 * Checks the program's general utilities case by case. These cover dates in their stored form,
 * date ranges turned into IN lists, money and number texts, ranges typed by the user and URL
 * decoding. They also cover the kind and label of a table id, the month list, text cutting and
 * minutes within the working day. File checks cover existence and reading, and HTML reports
 * written to the temporary folder. Process checks start real processes from copies of /bin/sleep
 * or small shell scripts and look them up by name or by their own file.
 */
#include "Impresion.h"
#include "PersonaGuionada.h"
#include "data/RutaPrograma.h"
#include "data/Dinero.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// An ASSERT here leaves only this helper, so the calling test carries on with the file missing.
void escribirArchivo(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

TEST(Utilidades, FechaSqlGivesTheStoredForm)
{
    EXPECT_EQ(FechaSql(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
    EXPECT_EQ(FechaSql(QDateTime(QDate(2024, 3, 5), QTime(13, 4))), QStringLiteral("2024-03-05"));
    // A slashed text with the year last is read day first: 05/03 is the fifth of March.
    EXPECT_EQ(FechaSql(QStringLiteral("05/03/2024")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(FechaSql(QStringLiteral("2024/03/05")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(FechaSql(QStringLiteral("no es fecha")), QString());
    EXPECT_EQ(FechaSql(QVariant()), QString());
    // The year is padded to four digits.
    EXPECT_EQ(FechaSql(QDate(999, 1, 2)), QStringLiteral("0999-01-02"));
}

// Every day of a span up to a year is its own value, both ends included; a longer span, a
// reversed one or a missing date stays the range, which finds what it found before.
TEST(Utilidades, DiasDelRangoNamesEachDayOfAYearOrKeepsTheRange)
{
    const struct {
        QDate desde, hasta;
        qsizetype dias;   // 0: the range
    } casos[] = {
        {QDate(2024, 3, 9), QDate(2024, 3, 9), 1},
        {QDate(2024, 2, 1), QDate(2024, 2, 29), 29},
        {QDate(2023, 12, 31), QDate(2024, 1, 1), 2},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), 366},
        {QDate(2024, 1, 1), QDate(2025, 1, 1), 0},
        {QDate(2024, 3, 9), QDate(2024, 3, 8), 0},
        {QDate(), QDate(2024, 3, 8), 0},
    };
    for (const auto& c : casos) {
        // The list starts with one value so the test can check that DiasDelRango appends its
        // parameters and keeps what was there.
        QVariantList p{QStringLiteral("antes")};
        const QString sql = DiasDelRango(QStringLiteral("fecha"), c.desde, c.hasta, p);
        ASSERT_EQ(p.takeFirst(), QStringLiteral("antes"));
        // A range keeps its two ends as the only parameters, in the order from and to.
        if (c.dias == 0) {
            EXPECT_EQ(sql, QStringLiteral("fecha >= ? AND fecha <= ?")) << qPrintable(c.desde.toString()) << " " << qPrintable(c.hasta.toString());
            EXPECT_EQ(p, (QVariantList{c.desde, c.hasta}));
            continue;
        }
        // February 2024 gives 29 placeholders, one per day, both ends included.
        EXPECT_EQ(sql, QStringLiteral("fecha IN (") + QStringList(c.dias, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'));
        ASSERT_EQ(p.size(), c.dias);
        EXPECT_EQ(p.first().toDate(), c.desde);
        EXPECT_EQ(p.last().toDate(), c.hasta);
        // Each value is the day after the previous one, so no day is skipped or repeated.
        for (qsizetype i = 1; i < p.size(); ++i)
            EXPECT_EQ(p.at(i - 1).toDate().addDays(1), p.at(i).toDate());
    }
}

TEST(Utilidades, AhoraIsTheTimeOfDay)
{
    const QString a = Ahora();
    // Eight characters, HH:mm:ss, with no date.
    ASSERT_EQ(a.size(), 8);
    EXPECT_TRUE(QTime::fromString(a, QStringLiteral("HH:mm:ss")).isValid());
}

TEST(Utilidades, MoneyAndNumberFormats)
{
    // Dots group thousands and the comma marks the decimals.
    EXPECT_EQ(FormatoMoneda(2468.5, true), QStringLiteral("2.468,50"));
    // What is shown is what is billed: the half goes to the even neighbour in both.
    EXPECT_EQ(FormatoMoneda(2468.5, false), QStringLiteral("2.468"));
    EXPECT_EQ(FormatoMoneda(2468.5, false), Dinero::DeValor(2468.5, 0, Dinero::Redondeo::MitadPar).Texto(0));
    // 2469.5 goes up to the even 2470, as 2468.5 went down to the even 2468.
    EXPECT_EQ(FormatoMoneda(2469.5, false), QStringLiteral("2.470"));
    EXPECT_EQ(FormatoMoneda(-1500000, false), QStringLiteral("-1.500.000"));
    EXPECT_EQ(FormatoMoneda(0, true), QStringLiteral("0,00"));
    struct Caso { double n; const char* texto; };
    // The expectations give four decimals below one in size, two when a larger value has a
    // fraction, and none for whole numbers. 2.125 shows as 2,12.
    const Caso casos[] = {{0.5, "0,5000"}, {2.5, "2,50"}, {3, "3"}, {0, "0,0000"}, {-0.25, "-0,2500"},
                          {-1, "-1"}, {1234.5, "1.234,50"},
                          {0.00005, "0,0000"}, {2.125, "2,12"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormatoNumero(c.n), QString::fromUtf8(c.texto)) << c.n;
}

TEST(Utilidades, AGroupedFigureIsReadAsTyped)
{
    // Dots are read as thousand groups, not as a decimal point.
    EXPECT_EQ(NumeroDeTexto(QStringLiteral("1.234.567")), 1234567.0);
}

TEST(Utilidades, RangoValido)
{
    struct Caso { const char* valor; bool esperado; };
    // The expectations accept one number or two joined by a single dash. "-5" counts as one
    // negative number, a decimal comma is accepted, and an empty or lone-dash end fails.
    const Caso casos[] = {{"5", true}, {"5-10", true}, {"1-2-3", false}, {"", false}, {"5-", false},
                          {"-5", true}, {"a-b", false}, {"2,5-3", true}, {"abc", false}};
    for (const auto& c : casos)
        EXPECT_EQ(RangoValido(QString::fromUtf8(c.valor)), c.esperado) << c.valor;
    // A number passed as a number is always a valid range.
    EXPECT_TRUE(RangoValido(7.5));
}

TEST(Utilidades, DecodificarUrl)
{
    struct Caso { const char* entrada; const char* salida; };
    const Caso casos[] = {
        {"Caf%C3%A9", "Café"},
        {"a%2Bb", "a+b"},
        {"a+b", "a+b"},
        {"%20x%20", " x "},
        {"50%", "50%"},               // a lone percent sign stays
        {"50%z1", "50%z1"},
        {"Caf\xc3\xa9", "Café"},        // already decoded text is kept
        {"", ""},
    };
    // A percent sign not followed by two hex digits is kept as typed.
    for (const auto& c : casos)
        EXPECT_EQ(DecodificarUrl(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.entrada;
}

TEST(Utilidades, TipoMesaAndItsLabel)
{
    struct Caso { const char* id; int tipo; const char* etiqueta; };
    // Ids up to 999 are kind 1, "Mesa". From 1000 to 1999 they are kind 0, "Mostrador" numbered
    // from id minus 1000. 2000 is kind 2 but still labelled "Mostrador 1000", and from 2001 it is
    // "Domicilio" numbered from id minus 2000. Only an upper-case "ESPERA" prefix gives kind 3,
    // and any other text is kind 1.
    const Caso casos[] = {
        {"12", 1, " Mesa 12"},       {"999", 1, " Mesa 999"},       {"1000", 0, "Mostrador 0"},
        {"1005", 0, "Mostrador 5"},  {"1999", 0, "Mostrador 999"},  {"2000", 2, "Mostrador 1000"},
        {"2001", 2, " Domicilio 1"}, {"ESPERA5", 3, " Mesa ESPERA5"}, {"espera5", 1, " Mesa espera5"},
        {"Barra", 1, " Mesa Barra"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TipoMesa(QString::fromUtf8(c.id)), c.tipo) << c.id;
        EXPECT_EQ(EtiquetaNombreMesa(QString::fromUtf8(c.id)), QString::fromUtf8(c.etiqueta)) << c.id;
    }
    // A number this large throws overflow_error from TipoMesa.
    EXPECT_THROW(TipoMesa(QStringLiteral("40000")), std::overflow_error);
    PersonaGuionada persona;
    // EtiquetaNombreMesa catches that error and returns an empty label. The message, naming the
    // procedure and module, is left as persona's last one.
    EXPECT_EQ(EtiquetaNombreMesa(QStringLiteral("40000")), QString());
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("in procedure EtiquetaNombreMesa of Módulo ModuleUtilidades")));
}

TEST(Utilidades, MonthsAndTextCutting)
{
    const QStringList m = ListaMeses();
    // Thirteen entries, the last one empty.
    ASSERT_EQ(m.size(), 13);
    EXPECT_EQ(m[0], QStringLiteral("Enero"));
    EXPECT_EQ(m[8], QStringLiteral("Septiembre"));
    EXPECT_EQ(m[11], QStringLiteral("Diciembre"));
    EXPECT_TRUE(m[12].isEmpty());

    int inicio = 2, fin = 4;
    // With start 2 and end 4 the text from the second character up to before the fourth comes out,
    // "bc".
    EXPECT_EQ(CortarTexto(QStringLiteral("abcdef"), inicio, fin), QStringLiteral("bc"));
    fin = 0;
    // An end of 0 comes back set to 6, and the text returned is "bcde".
    EXPECT_EQ(CortarTexto(QStringLiteral("abcdef"), inicio, fin), QStringLiteral("bcde"));
    EXPECT_EQ(fin, 6);
    inicio = 0;
    // A start of 0 gives an empty text, and so does a start equal to the end.
    EXPECT_EQ(CortarTexto(QStringLiteral("abcdef"), inicio, fin), QString());
    inicio = 4, fin = 4;
    EXPECT_EQ(CortarTexto(QStringLiteral("abcdef"), inicio, fin), QString());
}

TEST(Utilidades, MinutosJornadaHora)
{
    struct Caso { const char* hora; double minutos; };
    // Minutes count from midnight, but hours before 05:00 belong to the previous working day.
    // 04:30 gives 1440 + 270 = 1710 and 00:00 gives 1440, while seconds are dropped and a
    // date-time uses only its time.
    const Caso casos[] = {{"04:30", 1710}, {"05:00", 300}, {"23:59:59", 1439}, {"00:00", 1440}, {"04:59", 1739},
                          {"2024-03-05 12:10:00", 730}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(MinutosJornadaHora(QString::fromUtf8(c.hora)), c.minutos) << c.hora;
    EXPECT_DOUBLE_EQ(MinutosJornadaHora(QTime(6, 1)), 361);
    EXPECT_THROW(MinutosJornadaHora(QStringLiteral("mañana")), std::invalid_argument);
    const double ahora = MinutosJornadaHora();
    // Whatever the clock says, the value lies in the working day, from 05:00 (300) to 04:59 of the
    // next day (1739).
    EXPECT_GE(ahora, 300);
    EXPECT_LE(ahora, 1739);
}

TEST(Utilidades, ExisteArchivoAndLeerArchivo)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    // The files cover CRLF endings, no final line break, an empty file, a Latin-1 byte that is not
    // valid UTF-8, and a file for the wildcard check.
    escribirArchivo(d + QStringLiteral("/dos.txt"), "uno\r\ndos\r\n");
    escribirArchivo(d + QStringLiteral("/sin_fin.txt"), "uno\ndos");
    escribirArchivo(d + QStringLiteral("/vacio.txt"), "");
    escribirArchivo(d + QStringLiteral("/latin.txt"), "Jos\xe9\n");
    escribirArchivo(d + QStringLiteral("/libro.xlsx"), "x");

    // A folder counts as existing, with or without a final slash, and a wildcard matches any file
    // of that pattern.
    EXPECT_TRUE(ExisteArchivo(d));
    EXPECT_TRUE(ExisteArchivo(d + QStringLiteral("/")));
    EXPECT_TRUE(ExisteArchivo(d + QStringLiteral("/dos.txt")));
    EXPECT_TRUE(ExisteArchivo(d + QStringLiteral("/*.xlsx")));
    EXPECT_FALSE(ExisteArchivo(d + QStringLiteral("/*.pdf")));
    EXPECT_FALSE(ExisteArchivo(d + QStringLiteral("/no.txt")));
    EXPECT_FALSE(ExisteArchivo(QString()));

    // Lines are split on both endings and the list always ends with one empty entry.
    EXPECT_EQ(LeerArchivo(d + QStringLiteral("/dos.txt")), (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QString()}));
    EXPECT_EQ(LeerArchivo(d + QStringLiteral("/sin_fin.txt")), (QStringList{QStringLiteral("uno"), QStringLiteral("dos"), QString()}));
    EXPECT_EQ(LeerArchivo(d + QStringLiteral("/vacio.txt")), QStringList{QString()});
    // The lone Latin-1 byte is read as é.
    EXPECT_EQ(LeerArchivo(d + QStringLiteral("/latin.txt")), (QStringList{QStringLiteral("José"), QString()}));
    // A missing file gives three empty entries, and so does a folder.
    EXPECT_EQ(LeerArchivo(d + QStringLiteral("/no.txt")), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(LeerArchivo(d), (QStringList{QString(), QString(), QString()}));   // a folder cannot be read

    EXPECT_FALSE(CarpetaTemporal().isEmpty());
    EXPECT_TRUE(QFileInfo(CarpetaTemporal()).isDir());
}

TEST(Utilidades, ReporteHtmlWritesToTheTemporaryFolderAndOpensIt)
{
    QStringList abiertos;
    // The opener is replaced so the test records the path instead of opening it, and it is put
    // back empty right after.
    InstalarAbridor([&](const QString& r) { abiertos << r; });
    EXPECT_EQ(ReporteHtml(QStringLiteral("<p>Caja del día</p>")), QString());
    InstalarAbridor({});
    const QString ruta = UltimoReporteHtml();
    ASSERT_EQ(abiertos, QStringList{ruta});
    EXPECT_TRUE(ruta.startsWith(CarpetaTemporal() + QStringLiteral("/ReportPelmarPOS ")));
    EXPECT_TRUE(ruta.endsWith(QStringLiteral(".html")));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark and gets a CRLF after the given HTML.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<p>Caja del d\xC3\xAD" "a</p>\r\n"));
    f.remove();
}

TEST(Utilidades, ProcessesAreFoundByName)
{
    QTemporaryDir dir;
    const QString programa = dir.path() + QStringLiteral("/SincronizadorPrueba");
    // A renamed copy of sleep gives a process whose name the test controls.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), programa));
    QFile::setPermissions(programa, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);

    // Neither process has started yet, and the .exe ending is ignored.
    EXPECT_FALSE(ProcesoActivo(QStringLiteral("SincronizadorPrueba.exe")));

    QProcess a, b;
    a.start(programa, {QStringLiteral("30")});
    b.start(programa, {QStringLiteral("30")});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(b.waitForStarted());
    // Case and the .exe ending are ignored, and two processes of the name still count as one yes.
    EXPECT_TRUE(ProcesoActivo(QStringLiteral("sincronizadorprueba.EXE")));
    EXPECT_TRUE(ProcesoActivo(QStringLiteral("SincronizadorPrueba")));
    // A name that is only the start of the process name does not match.
    EXPECT_FALSE(ProcesoActivo(QStringLiteral("Sincronizador")));
    // The kernel keeps only 15 letters of the name; a longer name with the same start is
    // another program.
    EXPECT_FALSE(ProcesoActivo(QStringLiteral("SincronizadorPruebaOtra.exe")));
    // Looking a process up leaves it running.
    EXPECT_EQ(a.state(), QProcess::Running);

    a.kill();
    b.kill();
    EXPECT_TRUE(a.waitForFinished(60000));
    EXPECT_TRUE(b.waitForFinished(60000));
    // Once both are killed and reaped the name is no longer found.
    EXPECT_FALSE(ProcesoActivo(QStringLiteral("SincronizadorPrueba.exe")));
}

// Two folders hold a program of the same name (a binary, or a script its interpreter runs): the
// one of this program's folder is found and ended by its file alone; the other folder's keeps
// running and counts for nothing.
TEST(Utilidades, AProgramIsFoundAndEndedByItsOwnFileOnly)
{
    const struct {
        const char* nombre;
        // A script checks that the program is matched by its own file and not only by its
        // interpreter's.
        QByteArray guion;   // empty: a copy of sleep
    } casos[] = {{"binary", {}}, {"script", "#!/bin/sh\ntrap 'kill $!; exit 0' TERM\nsleep 30 &\nwait\n"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir nuestra, otra;
        const QString propio = nuestra.filePath(QStringLiteral("SincronizadorDeCarpeta"));
        const QString ajeno = otra.filePath(QStringLiteral("SincronizadorDeCarpeta"));
        for (const QString& p : {propio, ajeno}) {
            if (c.guion.isEmpty()) {
                ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), p));
            } else {
                QFile f(p);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(c.guion);
            }
            QFile::setPermissions(p, QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner);
        }
        QProcess delOtro, nuestro;
        delOtro.start(ajeno, c.guion.isEmpty() ? QStringList{QStringLiteral("30")} : QStringList{});
        ASSERT_TRUE(delOtro.waitForStarted());
        // A program of the same name started from the other folder neither counts nor gets ended.
        EXPECT_FALSE(ProgramaActivo(propio));
        EXPECT_FALSE(TerminarPrograma(propio));
        nuestro.start(propio, c.guion.isEmpty() ? QStringList{QStringLiteral("30")} : QStringList{});
        ASSERT_TRUE(nuestro.waitForStarted());
        EXPECT_TRUE(ProgramaActivo(propio));
        // Ending our copy reports true, and the process then finishes.
        EXPECT_TRUE(TerminarPrograma(propio));
        EXPECT_TRUE(nuestro.waitForFinished(60000));
        // A copy the script forked for its child may outlive the script by a moment.
        for (QDeadlineTimer plazo(60000); ProgramaActivo(propio) && !plazo.hasExpired();)
            QThread::msleep(20);
        EXPECT_FALSE(ProgramaActivo(propio));
        // The other folder's program keeps running and is still found by its own path.
        EXPECT_EQ(delOtro.state(), QProcess::Running);
        EXPECT_TRUE(ProgramaActivo(ajeno));
        delOtro.kill();
        delOtro.waitForFinished(60000);
    }
}

} // namespace
