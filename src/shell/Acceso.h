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
};

// The default database, in the program folder.
QString NombreBaseDatosPorDefecto();   // "Pelmar.db"
// What the lines of an acceso file say. Lines 1 and 2 must both be filled, else the default
// database applies with no mode and no web address. Backslashes become "/"; a relative path is
// taken from the program folder; a line 2 shorter than the label gives no mode.
DatosAcceso InterpretarAcceso(const QStringList& lineas, const QString& carpetaPrograma);
// Reads the program folder's acceso file into the globals. A missing or unreadable file is a
// file of empty lines.
void LeerAcceso();
// The size rule: bytes / 1,000,000 rounded half to even, above 600 (over 600,500,000 bytes).
bool ExcedeTamanoBaseDatos(qint64 bytes);
