#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <cstdint>

// Widths of texts in one font, in twips, quick enough to measure every cell of a large load:
// the common characters are added up from a table made once, the rest measured by the font.
class MedidorTexto {
public:
    explicit MedidorTexto(const QFont& fuente);
    double Twips(QStringView texto) const;
    double Pixeles(QStringView texto) const;
    double Twips(QLatin1StringView texto) const;
    // A text in UTF-8, as an engine gives it: the same width as the text decoded, without
    // decoding it when its characters are in the table.
    double TwipsUtf8(const char* bytes, qsizetype largo) const;
    const QFont& Fuente() const { return m_fuente; }

private:
    QFont m_fuente;
    QFontMetricsF m_fm;
    static constexpr size_t Tabla = 0x250;
    std::array<double, Tabla> m_avance{};
    // The same advances in 64ths of a pixel, when every one is a whole number of them (as the
    // font engine gives them): sums of those are exact either way, and whole numbers add up
    // faster. Empty (m_enteros false) otherwise.
    std::array<std::int32_t, Tabla> m_sesentaycuatros{};
    bool m_enteros = false;
    double m_twipsPorPixel;
};
