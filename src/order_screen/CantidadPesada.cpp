/*
 * Reads weighed quantities, both from a scale's message and from typed text, and builds the name
 * of the courtesy export.
 */
#include "order_screen/CantidadPesada.h"
#include "data/Dinero.h"
#include "data/Runtime.h"

#include <QStringList>
#include <cmath>

std::optional<QString> CantidadPesada::LecturaBascula(const QString& mensaje)
{
    // Only the first piece that parses as a number counts. A non-finite reading, or one above 1e12
    // in size, gives "0", not nothing.
    for (const QString& pieza : mensaje.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto n = NumeroDeTexto(pieza);
        if (!n)
            continue;
        if (!std::isfinite(*n) || std::abs(*n) > 1e12)
            return QStringLiteral("0");
        return TextoNumero(Dinero::RedondearCifra(*n) / 1000);
    }
    return std::nullopt;
}

std::optional<double> CantidadPesada::Cantidad(const QString& texto)
{
    const auto n = NumeroDeTexto(texto);
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    // A reading that rounds to 0 or less gives nothing: for example, 0.0004 rounded to three
    // decimals is 0.
    const double gramos = Dinero::RedondearCifra(*n, 3);
    if (gramos <= 0)
        return std::nullopt;
    return gramos;
}

QString NombreExportacionCortesias(const QString& desde, const QString& hasta)
{
    if (desde == hasta)
        return QStringLiteral("Cortesias ") + desde;
    return QStringLiteral("Cortesias de ") + desde + QStringLiteral(" a ") + hasta;
}
