#include "orders/EntornoComandas.h"
#include "orders/DAO_Comandas.h"

#include <QTime>

QString EntornoComandas::FechaTrabajoTexto()
{
    return DAO_Comandas().fechaTrabajo();
}

QString EntornoComandas::NombreUsuario()
{
    return {};
}

QString EntornoComandas::NickUsuario()
{
    return {};
}

QString EntornoComandas::HoraActual()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
