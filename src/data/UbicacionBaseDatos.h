#pragma once
#include <QString>

// Where this installation's database is. The shell fills them from the acceso file before the
// connection opens; the compaction works on them.
extern QString RutaBaseDatos;      // path of the database file, or the server address
extern QString CarpetaBaseDatos;   // its folder with the final "/" ("" for a server)
extern QString NombreBaseDatos;    // the file name alone (the database name for a server)
