#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>

// Widths of texts in one font, in twips, quick enough to measure every cell of a large load:
// the common characters are added up from a table made once, the rest measured by the font.
class MedidorTexto {
public:
    explicit MedidorTexto(const QFont& fuente);
    double Twips(QStringView texto) const;
    double Pixeles(QStringView texto) const;
    double Twips(QLatin1StringView texto) const;
    const QFont& Fuente() const { return m_fuente; }

private:
    QFont m_fuente;
    QFontMetricsF m_fm;
    std::array<double, 0x250> m_avance{};
    double m_twipsPorPixel;
};
