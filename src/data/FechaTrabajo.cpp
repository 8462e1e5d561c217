#include "data/FechaTrabajo.h"

std::function<std::optional<QDate>()>& LectorFechaTrabajo::Ranura()
{
    static std::function<std::optional<QDate>()> leer;
    return leer;
}

QDate FechaTrabajo()
{
    const auto& leer = LectorFechaTrabajo::Ranura();
    // A database without its control row works on today's date rather than on none.
    const std::optional<QDate> f = leer ? leer() : std::nullopt;
    return f && f->isValid() ? *f : QDate::currentDate();
}

QString FechaTrabajoTexto()
{
    return FechaTrabajo().toString(Qt::ISODate);
}
