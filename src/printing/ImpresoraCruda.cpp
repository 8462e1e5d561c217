/*
 * Turns a printed document into one byte stream for a raw receipt queue: printer commands plus
 * text in code page 850. iniciarDocumento resets the buffer and the tracked printer state. Each
 * dibujar sends only the font, size, bold and underline commands that differ from that state, pads
 * with blanks up to the text's column and appends the encoded text. Lines end in newlines, pages
 * and the document's end in cuts, and terminarDocumentoAparte hands the whole buffer to
 * Impresoras::EmpezarCrudo.
 */
#include "printing/ImpresoraCruda.h"
#include "printing/FuenteDispositivo.h"

#include <QHash>
#include <cmath>
#include <initializer_list>

namespace impresora_cruda {

constexpr char ESC = '\x1B';
constexpr char GS = '\x1D';

// Code page 850 from 0x80 to 0xFF.
constexpr char16_t kPagina850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The explicit length keeps zero bytes such as the '\x00' arguments, which a C-string constructor
// would stop at.
QByteArray orden(std::initializer_list<char> bytes)
{
    return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}

// The inverse of kPagina850, built once on first use: entry i maps its code point to byte 0x80 +
// i, so index 5 gives 0x85.
const QHash<char32_t, char>& tabla850()
{
    static const QHash<char32_t, char> t = [] {
        QHash<char32_t, char> r;
        for (int i = 0; i < 128; ++i)
            r.insert(kPagina850[i], char(0x80 + i));
        return r;
    }();
    return t;
}

} // namespace impresora_cruda

ImpresoraCruda::ImpresoraCruda(const QString& nombre) : Impresora(nombre) {}

// Calling this from this destructor means any virtual calls it makes still reach this class's
// overrides.
ImpresoraCruda::~ImpresoraCruda()
{
    terminarAlDestruir();
}

// Reserves one byte per UTF-16 unit as an upper bound, then truncates, since a surrogate pair
// takes two units but yields one byte.
QByteArray ImpresoraCruda::CodigoPagina850(const QString& texto)
{
    // One byte per character: a pair of surrogates is one character.
    QByteArray r(texto.size(), Qt::Uninitialized);
    char* salida = r.data();
    const auto* c = reinterpret_cast<const char16_t*>(texto.constData());
    const char16_t* const fin = c + texto.size();
    while (c < fin) {
        char32_t u = *c++;
        // ASCII passes through except tab, which becomes a space, and other controls and DEL,
        // which become '?'.
        if (u < 0x80) {
            // a control character would be taken for a printer command
            *salida++ = u == u'\t' ? ' ' : u < 0x20 || u == 0x7F ? '?' : char(u);
            continue;
        }
        // A lone surrogate stays unpaired, is not in the table and ends as '?' through the
        // decomposition branch.
        if (QChar::isHighSurrogate(u) && c < fin && QChar::isLowSurrogate(*c))
            u = QChar::surrogateToUcs4(char16_t(u), *c++);
        if (const auto it = impresora_cruda::tabla850().constFind(u); it != impresora_cruda::tabla850().constEnd()) {
            *salida++ = *it;
        } else {
            // A letter the page lacks prints without its accent.
            const QString base = QString::fromUcs4(&u, 1).normalized(QString::NormalizationForm_D);
            *salida++ = !base.isEmpty() && base[0].unicode() < 0x80 && base[0].isLetter() ? char(base[0].unicode()) : '?';
        }
    }
    r.truncate(salida - r.constData());
    return r;
}

// Assigning rather than appending drops any bytes from an earlier document; size 0 is what estilo
// computes for width 1 and height 1.
void ImpresoraCruda::iniciarDocumento()
{
    // Reset, then code page 850 (Spanish letters); the reset leaves font A, normal size, plain.
    m_bytes = impresora_cruda::orden({impresora_cruda::ESC, '@', impresora_cruda::ESC, 't', '\x02'});
    m_x = 0;
    m_letra = 'A';
    m_tamano = 0;
    m_negrita = false;
    m_subrayado = false;
}

void ImpresoraCruda::estilo(const TextoImpreso& t)
{
    using namespace impresora_cruda;
    const FuenteDispositivo& f = t.dispositivo;
    // Fonts that are not device fonts are treated as font 'A'.
    const char letra = RejillaDeRollo(f.EsDispositivo() ? f.letra : 'A').letra;
    if (letra != m_letra) {
        m_bytes += orden({ESC, 'M', char(letra == 'B' ? 1 : 0)});
        m_letra = letra;
    }
    // Width minus one goes in the high nibble and height minus one in the low, so width 2 and
    // height 1 give (1 << 4) | 0 = 16.
    const int tamano = ((f.ancho - 1) << 4) | (f.alto - 1);
    if (tamano != m_tamano) {
        m_bytes += orden({GS, '!', char(tamano)});
        m_tamano = tamano;
    }
}

// estilo runs first so that the padding blanks take the font and size of the text that follows
// them.
void ImpresoraCruda::dibujar(const TextoImpreso& t)
{
    using namespace impresora_cruda;
    estilo(t);
    // The blanks up to the text's column go out plain, so that no underline runs through them.
    const long blancos = t.anchoCaracter > 0 ? std::lround((t.x - m_x) / t.anchoCaracter) : 0;
    if (blancos > 0) {
        if (m_subrayado) {
            m_bytes += orden({ESC, '-', '\x00'});
            m_subrayado = false;
        }
        m_bytes += QByteArray(int(blancos), ' ');
    }
    if (t.negrita != m_negrita) {
        m_bytes += orden({ESC, 'E', char(t.negrita ? 1 : 0)});
        m_negrita = t.negrita;
    }
    if (t.subrayado != m_subrayado) {
        m_bytes += orden({ESC, '-', char(t.subrayado ? 1 : 0)});
        m_subrayado = t.subrayado;
    }
    const QByteArray bytes = CodigoPagina850(t.texto);
    m_bytes += bytes;
    // Counts encoded bytes rather than QString units, so a surrogate pair advances one cell.
    m_x = t.x + t.anchoCaracter * bytes.size();   // a byte per character
}

// Resets the column so the next line's padding counts from its left edge.
void ImpresoraCruda::lineaTerminada(const QString&)
{
    m_bytes += '\n';
    m_x = 0;
}

void ImpresoraCruda::pasarPagina()
{
    // A roll has no pages: a new page is a new slip, cut from the last one.
    m_bytes += impresora_cruda::orden({impresora_cruda::GS, 'V', 'B', '\x00'});
    m_x = 0;
}

void ImpresoraCruda::terminarDocumento()
{
    // Blocks until the job started by terminarDocumentoAparte is finished.
    terminarDocumentoAparte().Esperar();
}

Impresoras::EnvioEnCurso ImpresoraCruda::terminarDocumentoAparte()
{
    // Feed the last lines past the cutter and cut.
    m_bytes += impresora_cruda::orden({impresora_cruda::GS, 'V', 'B', '\x00'});
    // m_bytes is not cleared here; the next iniciarDocumento replaces it.
    return Impresoras::EmpezarCrudo(DeviceName(), m_bytes);
}

void ImpresoraCruda::cancelarDocumento()
{
    // Nothing is sent: the buffered commands and text are discarded.
    m_bytes.clear();
}
