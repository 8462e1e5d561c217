#include "PersonaGuionada.h"

QVariant PersonaGuionada::siguiente()
{
    return respuestas.isEmpty() ? QVariant() : respuestas.takeFirst();
}

void PersonaGuionada::Informar(const QString& t, const QString& ti) { mostrados << t; titulos << ti; }
void PersonaGuionada::Avisar(const QString& t, const QString& ti) { mostrados << t; titulos << ti; }

bool PersonaGuionada::Preguntar(const QString& t, const QString& ti)
{
    mostrados << t;
    titulos << ti;
    return siguiente().toBool();
}

std::optional<double> PersonaGuionada::PedirNumero(const QString& t, const QString& ti, double)
{
    mostrados << t;
    titulos << ti;
    const QVariant v = siguiente();
    if (!v.isValid())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> PersonaGuionada::PedirTexto(const QString& t, const QString& ti, const QString&)
{
    mostrados << t;
    titulos << ti;
    const QVariant v = siguiente();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}
