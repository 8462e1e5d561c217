#include "inventory/FechasInventario.h"
#include "data/Runtime.h"
#include "catalogue/ErrorInventario.h"
#include "shell/EntornoComandas.h"

QDate FechasInventario::Trabajo()
{
    const auto f = FechaDeValor(EntornoComandas::FechaTrabajoTexto());
    return f ? *f : QDate::currentDate();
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
