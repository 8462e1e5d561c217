#include "CupsFalso.h"
#include "ImpresorasPrueba.h"
#include "ProcesoHijo.h"
#include "Impresion.h"
#include "data/VariablesEntorno.h"
#include "printing/FuenteDispositivo.h"
#include "printing/ImpresoraCruda.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <algorithm>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

TEST(ImpresoraCruda, SpanishLettersGoOutInCodePage850)
{
    struct Caso {
        const char* texto;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {"ñÑ", QByteArray("\xA4\xA5", 2)},
        {"áéíóú", QByteArray("\xA0\x82\xA1\xA2\xA3", 5)},
        {"ÁÉÍÓÚ", QByteArray("\xB5\x90\xD6\xE0\xE9", 5)},
        {"üÜ¿¡º", QByteArray("\x81\x9A\xA8\xAD\xA7", 5)},
        {"Nº \"x\" 'y'", QByteArray("N\xA7 \"x\" 'y'", 10)},
        {"ő", QByteArray("o")},             // a letter the page lacks, without its accent
        {"🌶 €", QByteArray("? ?")},         // emoji and signs it lacks
        {"a\x1B@b\tc", QByteArray("a?@b c")},   // no printer command slips in through a text
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ImpresoraCruda::CodigoPagina850(QString::fromUtf8(c.texto)), c.bytes) << c.texto;
}

TEST(ImpresoraCruda, DeviceFontsMapToThePrintersFontsAndSizes)
{
    struct Caso {
        const char* fuente;
        double tamano;
        char letra;
        int ancho, alto;
    };
    const Caso casos[] = {{"Courier 14 CPI", 10, 'A', 1, 1}, {"Courier 14 CPI", 15, 'A', 1, 1}, {"Courier 17 CPI", 12, 'B', 1, 1},
                          {"Courier 17 CPI", 16, 'B', 1, 2}, {"Courier 17 CPI", 18, 'B', 1, 2}, {"Courier 17 CPI", 20, 'B', 2, 2},
                          {"FontA1x1", 9.5, 'A', 1, 1},      {"20 cpi", 10, 'B', 1, 1},         {"Arial", 10, 0, 1, 1}};
    for (const Caso& c : casos) {
        const FuenteDispositivo f = MapearFuenteDispositivo(QString::fromLatin1(c.fuente), c.tamano);
        EXPECT_EQ(f.letra, c.letra) << c.fuente << ' ' << c.tamano;
        EXPECT_EQ(f.ancho, c.ancho) << c.fuente << ' ' << c.tamano;
        EXPECT_EQ(f.alto, c.alto) << c.fuente << ' ' << c.tamano;
    }
    // Columns across the roll: 42 of font A on 80 mm, the configured width otherwise; font B
    // holds the 57 of the longest ticket rule; a roll too narrow for a bill's 40 columns prints
    // bills in font B.
    struct Rejilla {
        int columnas;
        char letra;
        char fisica;
        int resultado;
    };
    for (const Rejilla r : {Rejilla{42, 'A', 'A', 42}, {42, 'B', 'B', 57}, {48, 'A', 'A', 48}, {48, 'B', 'B', 64}, {32, 'A', 'B', 57},
                            {32, 'B', 'B', 57}, {0, 'A', 'A', 42}, {99, 'B', 'B', 57}}) {
        const RejillaRollo g = RejillaDeRollo(r.letra, r.columnas);
        EXPECT_EQ(g.letra, r.fisica) << r.columnas;
        EXPECT_EQ(g.columnas, r.resultado) << r.columnas;
    }
}

TEST(ImpresoraCruda, ARawQueueGetsThePrintersOwnCommands)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Cocina"));
    {
        TrabajoImpresion t(QStringLiteral("Cocina"));
        ASSERT_TRUE(dynamic_cast<ImpresoraCruda*>(&*t));
        t->setFontName(QStringLiteral("Courier 17 CPI"));
        t->setFontSize(10);
        t->Print(QStringLiteral("//"));
        t->setFontSize(16);
        t->Print(QStringLiteral("MESA Nº: 5"));
        t->setFontSize(20);
        t->Print(QStringLiteral("ANULADO"));
        t->setFontSize(14);
        t->setFontName(QStringLiteral("Courier 14 CPI"));
        t->PrintSeguido(QStringLiteral("TOTAL"));
        t->Tab(10);
        t->setFontBold(true);
        t->Print(QStringLiteral("1.500"));
        t->Print();
        t.Terminar();
    }
    const QList<QByteArray> trabajos = cups.Trabajos(QStringLiteral("Cocina"));
    ASSERT_EQ(trabajos.size(), 1);
    const QByteArray esperado = QByteArray("\x1B@\x1Bt\x02", 5)          // reset, code page 850
                                + QByteArray("\x1BM\x01//\n", 6)         // font B
                                + QByteArray("\x1D!\x01MESA N\xA7: 5\n", 14)   // twice as high
                                + QByteArray("\x1D!\x11" "ANULADO\n", 11)      // twice as high and wide
                                + QByteArray("\x1BM\x00\x1D!\x00TOTAL    \x1B" "E\x01" "1.500\n\n", 25)
                                + QByteArray("\x1DVB\x00", 4);         // feed and cut
    EXPECT_EQ(trabajos[0], esperado);
}

TEST(ImpresoraCruda, AQueueThatCannotPrintSaysWhyBeforeTheJob)
{
    struct Caso {
        const char* opciones;   // nullptr: a queue CUPS no longer knows
        const char* error;      // nullptr: it prints
    };
    const Caso casos[] = {
        {nullptr, "La impresora Caja no está instalada"},
        {"printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=media-empty-error", "La impresora Caja no tiene papel"},
        {"printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=media-needed", "La impresora Caja no tiene papel"},
        {"printer-make-and-model='Local Raw Printer' printer-state=5 printer-state-reasons=offline-report", "La impresora Caja está fuera de línea"},
        {"printer-make-and-model='Local Raw Printer' printer-state=5 printer-state-reasons=paused", "La impresora Caja está detenida"},
        {"printer-make-and-model='Local Raw Printer' printer-is-accepting-jobs=false printer-state=3", "La impresora Caja no está recibiendo trabajos"},
        {"printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=media-low-report,toner-low-warning", nullptr},
    };
    for (const Caso& c : casos) {
        CupsFalso cups;
        if (c.opciones)
            cups.Cola(QStringLiteral("Caja"), QString::fromLatin1(c.opciones));
        try {
            TrabajoImpresion t(QStringLiteral("Caja"));
            t->Print(QStringLiteral("hola"));
            t.Terminar();
            EXPECT_EQ(c.error, nullptr) << c.opciones;
            EXPECT_EQ(cups.Trabajos(QStringLiteral("Caja")).size(), 1);
        } catch (const ErrorImpresora& e) {
            ASSERT_NE(c.error, nullptr) << c.opciones;
            EXPECT_EQ(e.Descripcion(), QString::fromUtf8(c.error));
            EXPECT_TRUE(cups.Trabajos(QStringLiteral("Caja")).isEmpty());
        }
    }
}

TEST(ImpresoraCruda, AJobTheQueueRefusesIsReportedAndNothingIsHalfSent)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Caja"));
    cups.LpFalla();
    TrabajoImpresion t(QStringLiteral("Caja"));
    t->Print(QStringLiteral("Factura"));
    try {
        t.Terminar();
        ADD_FAILURE() << "the refusal went unnoticed";
    } catch (const ErrorImpresora& e) {
        // The scheduler's own reason, read from its answer to this job.
        EXPECT_EQ(e.Descripcion(), QStringLiteral("No se pudo enviar a la impresora Caja: The printer or class does not exist."));
    }
    EXPECT_FALSE(t->DocumentoAbierto());
}

// Every ticket of an order asks for its queue: CUPS is asked for the list once, not per ticket.
TEST(ImpresoraCruda, TheTicketsOfAnOrderAskCupsForItsQueuesOnce)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Cocina"));
    cups.ColaCruda(QStringLiteral("Bar"));
    cups.Predeterminada(QStringLiteral("Bar"));
    for (int i = 0; i < 6; ++i) {
        TrabajoImpresion t(QString::fromLatin1(i % 2 ? "Bar" : "Cocina"));
        t->Print(QStringLiteral("Comanda %1").arg(i));
        t.Terminar();
    }
    EXPECT_EQ(Impresoras::Instaladas(), (QStringList{QStringLiteral("Bar"), QStringLiteral("Cocina")}));
    EXPECT_EQ(Impresoras::Predeterminada(), QStringLiteral("Bar"));
    EXPECT_EQ(cups.Trabajos(QStringLiteral("Cocina")).size(), 3);
    EXPECT_EQ(cups.Trabajos(QStringLiteral("Bar")).size(), 3);
    EXPECT_EQ(cups.Preguntas(), 1);
    // a queue added since is found at its first job
    cups.Cola(QStringLiteral("Caja"), QStringLiteral("printer-make-and-model='Local Raw Printer' printer-state=3"));
    TrabajoImpresion t(QStringLiteral("Caja"));
    t->Print(QStringLiteral("Factura"));
    t.Terminar();
    EXPECT_EQ(cups.Trabajos(QStringLiteral("Caja")).size(), 1);
}

// A job after the scheduler closed the connection the last one left open goes out, once.
TEST(ImpresoraCruda, AJobAfterTheSchedulerClosedAnIdleConnectionGoesOutOnce)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Cocina"));
    Impresoras::EnviarCrudo(QStringLiteral("Cocina"), QByteArray("uno"));
    cups.CerrarConexiones();
    Impresoras::EnviarCrudo(QStringLiteral("Cocina"), QByteArray("dos"));
    EXPECT_EQ(cups.Trabajos(QStringLiteral("Cocina")), (QList<QByteArray>{QByteArray("uno"), QByteArray("dos")}));
}

// Jobs to several queues go out before any answer is read, each on a connection of its own; each
// wait gives its own job's outcome, a job dropped unwaited leaves its connection fit for the next,
// and connections the scheduler closed while idle are opened again.
TEST(ImpresoraCruda, JobsSentTogetherAreEachAnsweredOnTheirOwn)
{
    CupsFalso cups;
    cups.ColaCruda(QStringLiteral("Cocina"));
    cups.ColaCruda(QStringLiteral("Bar"));
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        Impresoras::EnvioEnCurso cocina = Impresoras::EmpezarCrudo(QStringLiteral("Cocina"), QByteArray("uno"));
        Impresoras::EnvioEnCurso bar = Impresoras::EmpezarCrudo(QStringLiteral("Bar"), QByteArray("dos"));
        Impresoras::EnvioEnCurso vieja = Impresoras::EmpezarCrudo(QStringLiteral("Vieja"), QByteArray("tres"));
        {
            Impresoras::EnvioEnCurso sinEsperar = Impresoras::EmpezarCrudo(QStringLiteral("Bar"), QByteArray("cuatro"));
        }
        Impresoras::EnviarCrudo(QStringLiteral("Bar"), QByteArray("cinco"));
        bar.Esperar();
        try {
            vieja.Esperar();
            ADD_FAILURE() << "the refusal went unnoticed";
        } catch (const ErrorImpresora& e) {
            EXPECT_EQ(e.Descripcion(), QStringLiteral("No se pudo enviar a la impresora Vieja: The printer or class does not exist."));
        }
        EXPECT_NO_THROW(vieja.Esperar());   // told once
        cocina.Esperar();
        EXPECT_EQ(cups.Trabajos(QStringLiteral("Cocina")).size(), 1 + vuelta) << vuelta;
        QList<QByteArray> enBar = cups.Trabajos(QStringLiteral("Bar")).mid(3 * vuelta);
        std::sort(enBar.begin(), enBar.end());
        EXPECT_EQ(enBar, (QList<QByteArray>{QByteArray("cinco"), QByteArray("cuatro"), QByteArray("dos")})) << vuelta;
        cups.CerrarConexiones();
    }
}

// --proceso-hijo imprimirEnCaja: a test run started afresh lists its printers, prints a ticket on
// "Caja" and sends it the drawer's pulse; one line each: the printers, then what each job came to.
const RegistroHijo imprimirEnCaja("imprimirEnCaja", [](const QStringList&) {
    Impresoras::UsarSistema();
    std::printf("%s\n", Impresoras::Instaladas().join(u',').toUtf8().constData());
    const auto intentar = [](const std::function<void()>& trabajo) {
        try {
            trabajo();
            std::printf("impreso\n");
        } catch (const ErrorImpresora& e) {
            std::printf("%s\n", e.Descripcion().toUtf8().constData());
        }
    };
    intentar([] {
        TrabajoImpresion t(QStringLiteral("Caja"));
        t->Print(QStringLiteral("Factura de prueba"));
        t.Terminar();
    });
    intentar([] { Impresoras::EnviarCrudo(QStringLiteral("Caja"), QByteArray("\x1Bp\x00\x19\xFA", 5)); });
    return 0;
});

// However the machine names its scheduler (the environment, the user's client.conf), a test run
// never reaches it: one with a receipt queue "Caja" is asked nothing and gets no job.
TEST(ImpresoraCruda, ATestRunNeverReachesTheMachinesScheduler)
{
    CupsFalso maquina;
    maquina.ColaCruda(QStringLiteral("Caja"));
    const int preguntas = maquina.Preguntas();
    const QString servidor = qEnvironmentVariable("CUPS_SERVER");
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid() && QDir(casa.path()).mkpath(QStringLiteral(".cups")));
    QFile conf(casa.filePath(QStringLiteral(".cups/client.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("ServerName " + servidor.toUtf8() + "\n");
    conf.close();
    for (const bool porEntorno : {true, false}) {
        SCOPED_TRACE(porEntorno ? "CUPS_SERVER" : "client.conf");
        // a run started by hand or by ctest, not a child of this one
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.remove(QStringLiteral("PELMAR_TEMPORAL_PRUEBA"));
        if (porEntorno) {
            entorno.insert(QStringLiteral("CUPS_SERVER"), servidor);
        } else {
            entorno.remove(QStringLiteral("CUPS_SERVER"));
            entorno.insert(QStringLiteral("HOME"), casa.path());
        }
        auto hijo = LanzarHijo(QStringLiteral("imprimirEnCaja"), {}, entorno);
        ASSERT_TRUE(hijo->waitForFinished(120000));
        EXPECT_EQ(hijo->exitCode(), 0) << hijo->readAllStandardError().toStdString();
        const QList<QByteArray> lineas = hijo->readAllStandardOutput().split('\n');
        EXPECT_EQ(lineas.value(0), QByteArray()) << "the run saw the machine's printers";
        EXPECT_EQ(QString::fromUtf8(lineas.value(1)), QStringLiteral("La impresora Caja no está instalada"));
        EXPECT_EQ(QString::fromUtf8(lineas.value(2)), QStringLiteral("No se pudo enviar a la impresora Caja: el servicio de impresión no responde"));
    }
    EXPECT_EQ(maquina.Preguntas(), preguntas);
    EXPECT_TRUE(maquina.Trabajos(QStringLiteral("Caja")).isEmpty());
}

// A machine whose print scheduler is not running: no printers, said at once, and a job to a queue
// fails with the reason instead of waiting.
TEST(ImpresoraCruda, WithoutASchedulerThereAreNoPrintersAndJobsFail)
{
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const QByteArray servidor = "127.0.0.1:" + QByteArray::number(cerrado.serverPort());
    cerrado.close();
    const QByteArray antes = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", servidor);
    cupsSetServer(nullptr);
    Impresoras::UsarSistema();
    EXPECT_TRUE(Impresoras::Instaladas().isEmpty());
    EXPECT_TRUE(Impresoras::Predeterminada().isEmpty());
    EXPECT_FALSE(Impresoras::Estado(QStringLiteral("Caja")).existe);
    try {
        TrabajoImpresion t(QStringLiteral("Caja"));
        ADD_FAILURE() << "a queue without a scheduler opened";
    } catch (const ErrorImpresora& e) {
        EXPECT_EQ(e.Descripcion(), QStringLiteral("La impresora Caja no está instalada"));
    }
    try {
        Impresoras::EnviarCrudo(QStringLiteral("Caja"), QByteArray("\x1Bp", 2));
        ADD_FAILURE() << "a raw job without a scheduler went unnoticed";
    } catch (const ErrorImpresora& e) {
        EXPECT_EQ(e.Descripcion(), QStringLiteral("No se pudo enviar a la impresora Caja: el servicio de impresión no responde"));
    }
    if (antes.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", antes);
    cupsSetServer(nullptr);
    Impresoras::UsarSistema();
}

} // namespace
