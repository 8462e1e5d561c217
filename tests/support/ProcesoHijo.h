#pragma once
#include <QProcess>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Part of a test run in another process, as another terminal would: the test program starts
// itself again with "--proceso-hijo NAME ARGS...", and main runs the routine registered under
// NAME instead of the tests. The routine's return value is the process's exit code.
using RutinaHijo = std::function<int(const QStringList& argumentos)>;

struct RegistroHijo {
    RegistroHijo(const char* nombre, RutinaHijo rutina);
};

// Starts the routine in a new process (stdout and stderr kept apart), with this process's
// environment or the one given.
std::unique_ptr<QProcess> LanzarHijo(const QString& nombre, const QStringList& argumentos,
                                     const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment());

// Several processes that start their work at the same moment: each is started with its own
// arguments followed by a start file; when every one has said it is ready, the file is made.
std::vector<std::unique_ptr<QProcess>> LanzarJuntos(const QString& nombre, const QList<QStringList>& argumentos,
                                                     const QString& archivoSalida);
// In the routine of such a process: says it is ready and waits for the start file.
void EsperarSalida(const QString& archivoSalida);

// Called by main: runs the routine when argv asks for one and returns true, with its exit code.
bool CorrerHijo(int argc, char** argv, int& codigo);
