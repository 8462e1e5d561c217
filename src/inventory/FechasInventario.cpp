/*
 * Routes the inventory's dates through the shared helpers: the working date, the dd/MM/yyyy detail
 * form, and caller text parsed to ISO text, throwing when it cannot be read.
 */
#include "inventory/FechasInventario.h"
#include "data/FechaTrabajo.h"
#include "data/Runtime.h"
#include "catalogue/ErrorInventario.h"

QDate FechasInventario::Trabajo()
{
    return FechaTrabajo();
}

QString FechasInventario::Corta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FechasInventario::Iso(const QString& fecha)
{
    const auto f = FechaDeValor(fecha);
    if (!f)
        throw ErrorInventario(QStringLiteral("\"%1\" no es una fecha").arg(fecha));
    return f->toString(Qt::ISODate);
}
