#pragma once
// Start-up of the system, up to the main window: the single-instance lock, the acceso file,
// the size check, the database (created only when it is the default one), the schema, the
// first batch of settings, the caption, the hidden start-up form and the companion programs.
#include <QString>
#include <QStringList>
#include <functional>

// The program's version, "1.0.363".
QString VersionPrograma();

// Takes the lock file of the program folder. False when another copy of the program holds it.
bool InstanciaUnica();
void LiberarInstancia();

// Opens RutaBaseDatos into ConnAdmin and creates or upgrades the schema. Only the default
// database is created when missing; a named one that is missing, unreadable or damaged is
// reported to the person (naming it) and nothing is created. False when the program must end.
bool AbrirBaseDatos();

// Reads acceso, runs the compaction (the callback shows its dialog) when the file is too big,
// opens the database, loads the first batch of settings and loads the hidden start-up form.
// False, after telling the person why, when the program must end.
// After a good start: a warning when the acceso file may be read by other users of the machine.
void AvisarAccesoLegible();
bool IniciarSistema(const std::function<void()>& compactar);

// "PelmarPOS / 1.0.363 - establishment (mode)".
QString TituloPrincipal();

// The companion programs to start now: on the master terminal, the synchroniser in the program
// folder and the local web server, each when its file exists and it does not already run.
QStringList ProgramasCompania();
// The same for the log-in screen's watchdog, which also looks after them on "CAJACOLEGIO".
QStringList ProgramasVigilados();
void IniciarProgramasCompania();

// Closes the connection at the end of the run.
void TerminarSistema();
