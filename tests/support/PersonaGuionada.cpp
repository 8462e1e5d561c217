#include "PersonaGuionada.h"
#include "data/clsConnAdmin.h"

#include <gtest/gtest.h>

QVariant PersonaGuionada::siguiente()
{
    return respuestas.isEmpty() ? QVariant() : respuestas.takeFirst();
}

void PersonaGuionada::anotar(const QString& t, const QString& ti, Caja c)
{
    // A box that waits for a person inside a transaction holds the other terminals, and the
    // server ends the transaction meanwhile.
    if (ConnAdmin && ConnAdmin->EnTransaccion())
        ADD_FAILURE() << "a box was shown while a transaction was open: " << t.toStdString();
    mostrados << t;
    titulos << ti;
    cajas << c;
}

std::optional<PersonaGuionada::Caja> PersonaGuionada::CajaDe(const QString& texto) const
{
    // Tests empty the texts they have read; the boxes behind them stay at the front.
    const qsizetype i = mostrados.lastIndexOf(texto);
    if (i < 0)
        return std::nullopt;
    return cajas.at(i + cajas.size() - mostrados.size());
}

void PersonaGuionada::Informar(const QString& t, const QString& ti) { anotar(t, ti, Caja::Informacion); }
void PersonaGuionada::Avisar(const QString& t, const QString& ti) { anotar(t, ti, Caja::Aviso); }
void PersonaGuionada::Celebrar(const QString& t, const QString& ti) { anotar(t, ti, Caja::Exito); }

bool PersonaGuionada::Preguntar(const QString& t, const QString& ti)
{
    anotar(t, ti, Caja::Pregunta);
    return siguiente().toBool();
}

std::optional<double> PersonaGuionada::PedirNumero(const QString& t, const QString& ti, double)
{
    anotar(t, ti, Caja::Numero);
    const QVariant v = siguiente();
    if (!v.isValid())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> PersonaGuionada::PedirTexto(const QString& t, const QString& ti, const QString&)
{
    anotar(t, ti, Caja::Texto);
    const QVariant v = siguiente();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}
