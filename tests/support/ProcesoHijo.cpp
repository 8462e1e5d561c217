/*
 * Runs a test routine in a child copy of the test program. Routines are registered by name in a
 * table. LanzarHijo restarts the program with the marker and the name, and in the child CorrerHijo
 * finds the routine and turns its result into the exit code. LanzarJuntos and EsperarSalida form a
 * handshake: each child prints "listo" and then polls for the start file, which the parent creates
 * after reading every child's line.
 */
#include "ProcesoHijo.h"
#include "data/ErrorBD.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <QHash>
#include <cstdio>

namespace {
QHash<QString, RutinaHijo>& rutinas()
{
    // A function-local static is built on first use, so registrations made during static
    // initialisation find it whatever the file order.
    static QHash<QString, RutinaHijo> r;
    return r;
}
const char* const Marca = "--proceso-hijo";
}

RegistroHijo::RegistroHijo(const char* nombre, RutinaHijo rutina)
{
    rutinas().insert(QString::fromUtf8(nombre), std::move(rutina));
}

std::unique_ptr<QProcess> LanzarHijo(const QString& nombre, const QStringList& argumentos, const QProcessEnvironment& entorno)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(entorno);
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments(QStringList{QString::fromLatin1(Marca), nombre} + argumentos);
    p->start();
    return p;
}

std::vector<std::unique_ptr<QProcess>> LanzarJuntos(const QString& nombre, const QList<QStringList>& argumentos,
                                                     const QString& archivoSalida)
{
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (const QStringList& a : argumentos)
        hijos.push_back(LanzarHijo(nombre, a + QStringList{archivoSalida}));
    for (auto& h : hijos) {
        // Waits until a whole line can be read. If the process is not running yet, it waits up to
        // 10 s for it to start, then up to 300 s for each piece of output.
        while (!h->canReadLine() && (h->state() != QProcess::NotRunning || h->waitForStarted(10000)))
            if (!h->waitForReadyRead(300000))   // a process starting on a loaded machine
                break;
        if (h->readLine().trimmed() != QByteArray("listo"))
            ADD_FAILURE() << "the process did not start: " << h->readAllStandardError().toStdString();
    }
    // Creating the empty file is the start signal. It is made even when a child failed.
    QFile(archivoSalida).open(QIODevice::WriteOnly);
    return hijos;
}

void EsperarSalida(const QString& archivoSalida)
{
    std::printf("listo\n");
    // The flush lets the parent read the line while this process waits, because stdout to a pipe
    // is buffered.
    std::fflush(stdout);
    while (!QFile::exists(archivoSalida))
        QThread::usleep(200);
}

bool CorrerHijo(int argc, char** argv, int& codigo)
{
    // Without the marker and a name, main goes on to run the tests.
    if (argc < 3 || qstrcmp(argv[1], Marca) != 0)
        return false;
    const auto it = rutinas().constFind(QString::fromUtf8(argv[2]));
    if (it == rutinas().constEnd()) {
        std::fprintf(stderr, "No existe la rutina %s\n", argv[2]);
        codigo = 2;
        return true;
    }
    QStringList args;
    for (int i = 3; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // An ErrorBD leaving the routine is printed on stderr and gives exit code 1; an unknown
    // routine gives 2.
    try {
        codigo = (*it)(args);
    } catch (const ErrorBD& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Descripcion()));
        codigo = 1;
    }
    return true;
}
