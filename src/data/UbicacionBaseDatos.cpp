/*
 * Storage for the three database-location texts, each empty until filled.
 */
#include "data/UbicacionBaseDatos.h"

QString RutaBaseDatos;
QString CarpetaBaseDatos;
QString NombreBaseDatos;
