#include "ui/grids/MedidorTexto.h"
#include "ui/touch/Twips.h"

MedidorTexto::MedidorTexto(const QFont& fuente)
    : m_fuente(fuente), m_fm(fuente), m_twipsPorPixel(Twips::TwipsPorPixel())
{
    for (size_t i = 0; i < m_avance.size(); ++i)
        m_avance[i] = m_fm.horizontalAdvance(QChar(char16_t(i)));
}

double MedidorTexto::Pixeles(QStringView texto) const
{
    double w = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= m_avance.size())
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
    double w = 0;
    for (const char c : texto)
        w += m_avance[uchar(c)];
    return w * m_twipsPorPixel;
}
