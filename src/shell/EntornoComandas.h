#pragma once
#include <QString>

// What the stores take from the session, in one place.
namespace EntornoComandas {
// Name and short name of the signed-in user.
QString NombreUsuario();
QString NickUsuario();
// The clock, "HH:mm:ss".
QString HoraActual();
}
