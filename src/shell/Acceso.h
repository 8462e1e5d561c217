#pragma once
// The `acceso` file in the program folder: where this installation's database lives and what
// kind of terminal it is.
//   line 1: path of the database file (or a postgresql:// address of the shared server)
//   line 2: a 13-character label, then the terminal mode (MAESTRO, TERMINAL, CAJERO, ...)
//   line 3: base address of the remote web service
#include "data/UbicacionBaseDatos.h"

#include <QString>
#include <QStringList>

extern QString UrlServicioWeb;     // line 3
extern QString ModoTerminal;       // from line 2, trimmed and upper-cased

struct DatosAcceso {
    QString ruta, carpeta, nombre, url, modo;
    QString etiqueta;   // the label of line 2, trimmed
    bool porDefecto = true;   // the default database in the program folder applies
    QString problema;         // why the program must not start with this file, in Spanish; empty when fine
};

// The default database, in the program folder.
QString NombreBaseDatosPorDefecto();   // "Pelmar.db"
// What the lines of an acceso file say. Both lines empty, or line 1 empty: the default database
// with no mode and no web address. A line 1 without line 2, a line 2 shorter than the label or a
// mode none of MAESTRO, TERMINAL, CAJERO, SOPORTE, CAJACOLEGIO: a problema naming the file and
// quoting the line (a 13-character line 2 alone gives no mode); a line with a control character
// other than a tab: a problema naming the line. Backslashes become "/"; a relative path is taken
// from the program folder.
DatosAcceso InterpretarAcceso(const QStringList& lineas, const QString& carpetaPrograma);
// Reads the program folder's acceso file into the globals. A missing or unreadable file is a
// file of empty lines. Returns why the program must not start (the globals then untouched), or "".
QString LeerAcceso();
// The size rule: bytes / 1,000,000 rounded half to even, above 600 (over 600,500,000 bytes).
bool ExcedeTamanoBaseDatos(qint64 bytes);
