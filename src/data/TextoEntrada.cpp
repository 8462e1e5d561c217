/*
 * Finds the first control character a field's kind refuses and turns it into a Spanish message for
 * the user; FaltaTexto calls PosicionCaracterControl and only words what it found.
 */
#include "data/TextoEntrada.h"

qsizetype PosicionCaracterControl(const QString& texto, ClaseTexto clase)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.category() != QChar::Other_Control)
            continue;
        // A note still refuses every other control character, such as NUL or escape; only these
        // three pass.
        if (clase == ClaseTexto::Nota && (c == u'\n' || c == u'\r' || c == u'\t'))
            continue;
        return i;
    }
    return -1;
}

QString FaltaTexto(const QString& texto, const QString& campo, ClaseTexto clase)
{
    const qsizetype i = PosicionCaracterControl(texto, clase);
    if (i < 0)
        return {};
    const QChar c = texto.at(i);
    const QString sujeto = campo.isEmpty() ? QStringLiteral("El texto") : campo;
    // Positions in the message count from 1: "a\tb" has the tab at index 1 and reports position 2.
    if (c == u'\n' || c == u'\r')
        return sujeto + QStringLiteral(" debe ser de una sola línea: quite el salto de línea (posición %1).").arg(i + 1);
    if (c == u'\t')
        return sujeto + QStringLiteral(" no puede llevar tabuladores: quite el de la posición %1.").arg(i + 1);
    return sujeto + QStringLiteral(" lleva un carácter de control invisible (código %1, posición %2), que no se admite: "
                                   "quítelo.")
                        .arg(c.unicode())
                        .arg(i + 1);
}
