#pragma once
#include <QString>

#include <cstring>
#include <string>

// The texts of one column of a result as its rows are read, from the engine's UTF-8. A value equal
// byte for byte to the row before's shares that row's text instead of being decoded and stored
// again: a state, a date or a waiter repeated down a long result is kept once. A column whose
// values keep changing stops being compared.
class TextoColumna {
public:
    QString Leer(const char* utf8, qsizetype bytes)
    {
        if (!m_comparar)
            return QString::fromUtf8(utf8, bytes);
        if (!m_previo.isNull() && qsizetype(m_bytes.size()) == bytes && std::memcmp(m_bytes.data(), utf8, size_t(bytes)) == 0) {
            m_seguidos = 0;
            return m_previo;
        }
        if (++m_seguidos > MaximoSinRepetir) {
            m_comparar = false;
            m_previo.clear();
            m_bytes = std::string();
            return QString::fromUtf8(utf8, bytes);
        }
        m_bytes.assign(utf8, size_t(bytes));
        m_previo = QString::fromUtf8(utf8, bytes);
        return m_previo;
    }

private:
    static constexpr int MaximoSinRepetir = 64;
    std::string m_bytes;   // the row before's value as the engine gave it
    QString m_previo;
    int m_seguidos = 0;    // values read since one last repeated the one before
    bool m_comparar = true;
};
