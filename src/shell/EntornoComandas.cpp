#include "shell/EntornoComandas.h"
#include "shell/clsUsuario.h"

#include <QTime>
#include <ctime>

QString EntornoComandas::NombreUsuario()
{
    return UsuarioActual().Nombre();
}

QString EntornoComandas::NickUsuario()
{
    return UsuarioActual().nick();
}

QString EntornoComandas::HoraActual()
{
    // Every booked row is stamped: the clock is read and written out once a second, not per row
    // (reading the local time checks the time zone file each time).
    thread_local std::time_t segundo = -1;
    thread_local QString hora;
    const std::time_t ahora = std::time(nullptr);
    if (ahora != segundo) {
        hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        segundo = ahora;
    }
    return hora;
}
