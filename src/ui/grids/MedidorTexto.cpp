/*
 * Measures texts in one font by adding the advances of their characters from a table of the first
 * Tabla code units, built once in the constructor; a text with any character beyond the table is
 * measured whole by QFontMetricsF. When each advance is a whole number of 64ths of a pixel, the
 * sums are kept as integer 64ths and divided once; otherwise they are kept as doubles. Pixels
 * become twips by the factor read from Twips::TwipsPorPixel at construction, so a later change of
 * that factor is not seen.
 */
#include "ui/grids/MedidorTexto.h"
#include "ui/touch/Twips.h"

#include <cmath>

MedidorTexto::MedidorTexto(const QFont& fuente)
    : m_fuente(fuente), m_fm(fuente), m_twipsPorPixel(Twips::TwipsPorPixel())
{
    m_enteros = true;
    for (size_t i = 0; i < m_avance.size(); ++i) {
        m_avance[i] = m_fm.horizontalAdvance(QChar(char16_t(i)));
        const double x = m_avance[i] * 64;
        // One fractional 64th, or an advance beyond 2^24 64ths, switches every sum to doubles.
        if (x != std::trunc(x) || std::fabs(x) > double(1 << 24))
            m_enteros = false;
        else
            m_sesentaycuatros[i] = std::int32_t(x);
    }
}

double MedidorTexto::Pixeles(QStringView texto) const
{
    if (m_enteros) {
        std::int64_t w = 0;
        for (const QChar c : texto) {
            const char16_t u = c.unicode();
            // A single character beyond the table sends the whole text to the font, so the result
            // never mixes the two ways of measuring.
            if (u >= Tabla)
                return m_fm.horizontalAdvance(texto.toString());
            w += m_sesentaycuatros[u];
        }
        return double(w) / 64;
    }
    double w = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= Tabla)
            return m_fm.horizontalAdvance(texto.toString());
        w += m_avance[u];
    }
    return w;
}

double MedidorTexto::Twips(QStringView texto) const
{
    return Pixeles(texto) * m_twipsPorPixel;
}

double MedidorTexto::Twips(QLatin1StringView texto) const
{
    if (m_enteros) {
        std::int64_t w = 0;
        for (const char c : texto)
            w += m_sesentaycuatros[uchar(c)];
        return double(w) / 64 * m_twipsPorPixel;
    }
    double w = 0;
    for (const char c : texto)
        w += m_avance[uchar(c)];
    return w * m_twipsPorPixel;
}

// Decodes two-byte sequences itself, with the lead byte's low 5 bits and the continuation's low 6:
// 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9. The >= 0x80 test sends overlong forms to Qt, and so do
// code points at or above Tabla.
double MedidorTexto::TwipsUtf8(const char* bytes, qsizetype largo) const
{
    // Characters of one and two bytes are the table's; anything else (and any byte that is not
    // plain well-formed UTF-8) is measured as Qt decodes it.
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    std::int64_t enteros = 0;
    double w = 0;
    for (qsizetype i = 0; i < largo;) {
        unsigned x = u[i];
        if (x < 0x80) {
            ++i;
        } else if ((x & 0xE0) == 0xC0 && i + 1 < largo && (u[i + 1] & 0xC0) == 0x80
                   && (x = ((x & 0x1F) << 6) | (u[i + 1] & 0x3F)) >= 0x80 && x < Tabla) {
            i += 2;
        } else {
            return Twips(QString::fromUtf8(bytes, largo));
        }
        if (m_enteros)
            enteros += m_sesentaycuatros[x];
        else
            w += m_avance[x];
    }
    return (m_enteros ? double(enteros) / 64 : w) * m_twipsPorPixel;
}
