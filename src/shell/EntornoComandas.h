#pragma once
#include <QString>

// What the stores take from the session and the settings, in one place.
namespace EntornoComandas {
// The working date as stored ("yyyy-MM-dd").
QString FechaTrabajoTexto();
// Name and short name of the signed-in user.
QString NombreUsuario();
QString NickUsuario();
// The clock, "HH:mm:ss".
QString HoraActual();
}
