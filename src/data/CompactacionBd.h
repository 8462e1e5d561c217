#pragma once
// Compaction and repair of the SQLite database file: the file is rebuilt into a copy
// ("copia.mdb" in its folder), the copy must pass the integrity check, the original is kept as
// the backup named by date and hour ("yyyyMMddhh.MDB") and the copy takes its place in one
// atomic rename. Until then the original is untouched. They run before the connection opens.
#include <QDateTime>
#include <QString>

// Each tells the person its real outcome and returns true on success.
bool CompactarBase(const QString& rutaBaseDatos, const QDateTime& momento = QDateTime::currentDateTime());
// Rebuilds the file (and its indexes when the copy shows damage), with the same safety.
bool RepararBd(const QString& rutaBaseDatos, const QDateTime& momento = QDateTime::currentDateTime());
// The same on the database of the acceso file (RutaBaseDatos).
bool CompactarBase();
bool RepararBd();

// The dialog's "Aceptar": ends the synchroniser (it holds the file), compacts or repairs, and
// says "Proceso finalizado con exito" only when it was.
bool AceptarCompactacion(bool esCompactacion);
// Name of the synchroniser program: the setting, or "SincronizadorPelmar".
QString NombreProgramaSincronizador();
// Its file in this program's folder (with ".exe" only where just that file is there): the one
// this program starts, watches and ends.
QString RutaProgramaSincronizador();
// The backup's path for a moment: the database folder + "yyyyMMddhh.MDB".
QString RutaRespaldo(const QString& rutaBaseDatos, const QDateTime& momento);
