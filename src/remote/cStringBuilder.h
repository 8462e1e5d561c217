#pragma once
#include <QString>
#include <stdexcept>

// An index outside the text of a cStringBuilder.
class ErrorSubindice : public std::out_of_range {
public:
    ErrorSubindice() : std::out_of_range("Subíndice fuera del intervalo") {}
};

// A growable text buffer: texts are appended in place, growing by whole chunks (8192 characters
// at first), so long texts are not rebuilt at every piece. Lengths and indexes are in characters.
class cStringBuilder {
public:
    enum Comparacion { Binaria = 0, Texto = 1 };

    cStringBuilder() = default;

    int Length() const { return m_usados; }
    int Capacity() const { return int(m_buffer.size()); }
    int ChunkSize() const { return m_bloque; }
    // Later growths only.
    void setChunkSize(int caracteres);

    QString toString() const { return m_buffer.left(m_usados); }
    void setTheString(const QString& texto);
    void Clear();
    void Append(QStringView texto);
    void AppendByVal(QString texto) { Append(texto); }
    void AppendNL(QStringView texto);
    // At a 0-based index; an index beyond Length raises ErrorSubindice.
    void Insert(int indice, const QString& texto);
    void InsertByVal(int indice, QString texto) { Insert(indice, texto); }
    // Raises ErrorSubindice when the stretch does not lie within the text.
    void Remove(int indice, int cuantos);
    // 1-based position of the text from a start position (the first character when below 1),
    // within the text in use only; 0 when not found.
    int Find(const QString& texto, int inicio = 1, Comparacion modo = Binaria) const;
    // Gives back spare room beyond one chunk.
    void HeapMinimize();

private:
    QString m_buffer;   // the text, then spare room filled with blanks
    int m_usados = 0;
    int m_bloque = 8192;
    void crecer(int necesarios);
};
