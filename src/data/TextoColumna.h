#pragma once
#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

// The texts of one column of a result as its rows are read, from the engine's UTF-8. A value equal
// byte for byte to one read a little before in the column shares that text instead of being
// decoded and stored again: a state, a category, a date or a waiter repeated down a long result
// is kept once, whether the repeats are next to each other or not. A column whose values keep
// changing stops being compared.
class TextoColumna {
public:
    QString Leer(const char* utf8, qsizetype bytes)
    {
        if (!m_comparar)
            return QString::fromUtf8(utf8, bytes);
        if (!m_vistos)
            m_vistos = std::make_unique<Visto[]>(Casillas);
        Visto& v = m_vistos[casilla(utf8, bytes)];
        if (!v.texto.isNull() && qsizetype(v.bytes.size()) == bytes && std::memcmp(v.bytes.data(), utf8, size_t(bytes)) == 0) {
            m_seguidos = 0;
            return v.texto;
        }
        if (++m_seguidos > MaximoSinRepetir) {
            m_comparar = false;
            m_vistos.reset();
            return QString::fromUtf8(utf8, bytes);
        }
        v.bytes.assign(utf8, size_t(bytes));
        v.texto = QString::fromUtf8(utf8, bytes);
        return v.texto;
    }

private:
    static constexpr int MaximoSinRepetir = 64;
    static constexpr size_t Casillas = 64;
    struct Visto {
        std::string bytes;   // the value as the engine gave it
        QString texto;
    };
    std::unique_ptr<Visto[]> m_vistos;   // by a hash of the bytes: the last value seen there
    int m_seguidos = 0;                  // values read since one last repeated an earlier one
    bool m_comparar = true;

    // The length and the first and last bytes tell most values of a column apart.
    static size_t casilla(const char* s, qsizetype n)
    {
        size_t h = 1469598103934665603ull ^ size_t(n);
        const qsizetype cabeza = std::min<qsizetype>(n, 16);
        for (qsizetype i = 0; i < cabeza; ++i)
            h = (h ^ uchar(s[i])) * 1099511628211ull;
        for (qsizetype i = std::max(cabeza, n - 8); i < n; ++i)
            h = (h ^ uchar(s[i])) * 1099511628211ull;
        return (h ^ (h >> 29)) % Casillas;
    }
};
