#include "orders/EntornoComandas.h"
#include "data/VariablesEntorno.h"
#include "orders/DAO_Comandas.h"
#include "shell/clsUsuario.h"

#include <QTime>

QString EntornoComandas::FechaTrabajoTexto()
{
    // The settings load it at start-up; before that (or in a worker) the control row says.
    return ::FechaTrabajoTexto.isEmpty() ? DAO_Comandas().fechaTrabajo() : ::FechaTrabajoTexto;
}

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
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
