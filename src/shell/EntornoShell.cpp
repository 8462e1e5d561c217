#include "shell/EntornoShell.h"
#include "orders/DAO_Comandas.h"

QString EntornoShell::FechaTrabajoTexto()
{
    return FechaTrabajo().toString(Qt::ISODate);
}

QDate EntornoShell::FechaTrabajo()
{
    const QDate d = QDate::fromString(DAO_Comandas().fechaTrabajo(), Qt::ISODate);
    return d.isValid() ? d : QDate::currentDate();
}
