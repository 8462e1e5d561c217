#include "data/FilasCrudas.h"
#include "data/TextoColumna.h"

#include <QByteArray>
#include <QString>
#include <vector>

FilasCrudas::~FilasCrudas() = default;

QVariant FilasCrudas::Convertir(int, int) const
{
    return {};
}

void FilasCrudas::LeerFila(int fila, Valor* destino) const
{
    for (int c = 0; c < m_columnas; ++c)
        destino[c] = Leer(fila, c);
}

QVector<QVariantList> FilasCrudas::Todas() const
{
    QVector<QVariantList> r;
    r.reserve(m_filas);
    std::vector<TextoColumna> textos(static_cast<size_t>(m_columnas));
    for (int f = 0; f < m_filas; ++f) {
        QVariantList fila;
        fila.reserve(m_columnas);
        for (int c = 0; c < m_columnas; ++c) {
            // Each value is made in its place in the row, not made and then moved there.
            const Valor x = Leer(f, c);
            switch (x.tipo) {
            case Valor::Entero:
                fila.emplaceBack(qlonglong(x.entero));
                break;
            case Valor::Doble:
                fila.emplaceBack(x.doble);
                break;
            case Valor::Texto:
                fila.emplaceBack(textos[size_t(c)].Leer(x.bytes, x.largo));
                break;
            case Valor::Binario:
                fila.emplaceBack(QByteArray(x.bytes, x.largo));
                break;
            case Valor::Otro:
                fila.emplaceBack(Convertir(f, c));
                break;
            case Valor::Nulo:
                fila.emplaceBack();
            }
        }
        r.push_back(std::move(fila));
    }
    return r;
}

namespace {

// UTF-8 decoded over the text s already holds, when s alone holds it and it is big enough (a text
// never has more UTF-16 units than bytes). Anything but plain well-formed UTF-8 (a stray byte,
// an overlong form, a byte-order mark) is left to Qt's decoder, so every text reads as before.
bool textoEnSuSitio(QString& s, const char* bytes, qsizetype largo)
{
    if (!s.isDetached() || s.capacity() < largo)
        return false;
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    if (largo >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
        return false;
    if (s.size() != largo)
        s.resize(largo);
    char16_t* d = reinterpret_cast<char16_t*>(s.data());
    // Most texts are plain ASCII: asked as a whole and widened in one pass, without a branch
    // per byte.
    unsigned char alto = 0;
    for (qsizetype i = 0; i < largo; ++i)
        alto |= u[i];
    if (alto < 0x80) {
        for (qsizetype i = 0; i < largo; ++i)
            d[i] = char16_t(u[i]);
        return true;
    }
    const auto sigue = [u](qsizetype i) { return (u[i] & 0xC0) == 0x80; };
    qsizetype k = 0;
    for (qsizetype i = 0; i < largo;) {
        const unsigned c = u[i];
        if (c < 0x80) {
            d[k++] = char16_t(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < largo && sigue(i + 1)) {
            const unsigned x = ((c & 0x1F) << 6) | (u[i + 1] & 0x3F);
            if (x < 0x80)
                return false;
            d[k++] = char16_t(x);
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < largo && sigue(i + 1) && sigue(i + 2)) {
            const unsigned x = ((c & 0x0F) << 12) | ((u[i + 1] & 0x3F) << 6) | (u[i + 2] & 0x3F);
            if (x < 0x800 || (x >= 0xD800 && x <= 0xDFFF))
                return false;
            d[k++] = char16_t(x);
            i += 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < largo && sigue(i + 1) && sigue(i + 2) && sigue(i + 3)) {
            const unsigned x = ((c & 0x07) << 18) | ((u[i + 1] & 0x3F) << 12) | ((u[i + 2] & 0x3F) << 6) | (u[i + 3] & 0x3F);
            if (x < 0x10000 || x > 0x10FFFF)
                return false;
            d[k++] = char16_t(0xD800 + ((x - 0x10000) >> 10));
            d[k++] = char16_t(0xDC00 + ((x - 0x10000) & 0x3FF));
            i += 4;
        } else {
            return false;
        }
    }
    if (k != largo)
        s.resize(k);
    return true;
}

// Whether s holds exactly these bytes, when they are plain ASCII (any other text is decoded).
bool mismoTextoAscii(const QString& s, const char* bytes, qsizetype largo)
{
    if (s.size() != largo)
        return false;
    const char16_t* d = reinterpret_cast<const char16_t*>(s.constData());
    for (qsizetype i = 0; i < largo; ++i)
        if (d[i] != char16_t(static_cast<unsigned char>(bytes[i])) || static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

void FilasCrudas::PonerTexto(QVariant& v, const char* bytes, qsizetype largo)
{
    // The text of the row above, as a column often repeats it: kept as it is, not made again.
    if (v.typeId() == QMetaType::QString && largo > 0 && mismoTextoAscii(*static_cast<const QString*>(v.constData()), bytes, largo))
        return;
    if (v.typeId() == QMetaType::QString && v.isDetached()) {
        // The variant holds its text in place and alone: that text is written over.
        auto& s = *const_cast<QString*>(static_cast<const QString*>(v.constData()));
        if (!textoEnSuSitio(s, bytes, largo))
            s = QString::fromUtf8(bytes, largo);
    } else {
        v = QVariant(QString::fromUtf8(bytes, largo));
    }
}

void FilasCrudas::Poner(int fila, int columna, QVariant& v) const
{
    const Valor x = Leer(fila, columna);
    switch (x.tipo) {
    case Valor::Entero:
        PonerEntero(v, x.entero);
        return;
    case Valor::Doble:
        PonerDoble(v, x.doble);
        return;
    case Valor::Texto:
        PonerTexto(v, x.bytes, x.largo);
        return;
    case Valor::Binario:
        v = QVariant(QByteArray(x.bytes, x.largo));
        return;
    case Valor::Otro:
        v = Convertir(fila, columna);
        return;
    case Valor::Nulo:
        v = QVariant();
    }
}
