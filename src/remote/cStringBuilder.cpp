/*
 * Keeps the text in the first m_usados characters of m_buffer and pads the rest with blanks.
 * Appends write into that room, and the buffer grows only by whole chunks through crecer. Insert
 * and Remove shift text inside the buffer and keep its size by trimming or refilling the blanks at
 * the end.
 */
#include "remote/cStringBuilder.h"

#include <algorithm>

void cStringBuilder::setChunkSize(int caracteres)
{
    // Zero or a negative size is ignored, and the previous chunk size stays.
    if (caracteres > 0)
        m_bloque = caracteres;
}

void cStringBuilder::crecer(int necesarios)
{
    const qsizetype libres = m_buffer.size() - m_usados;
    if (necesarios <= libres)
        return;
    const qsizetype faltan = necesarios - libres;
    // Rounds the shortfall up to whole chunks. With 8192-character chunks, 100 used in an 8192
    // buffer and 10000 needed, 1908 are missing; one chunk is added, giving 16384.
    const qsizetype bloques = (faltan + m_bloque - 1) / m_bloque;
    m_buffer.append(QString(bloques * m_bloque, QLatin1Char(' ')));
}

void cStringBuilder::setTheString(const QString& texto)
{
    // An empty text releases the whole buffer instead of keeping its capacity.
    if (texto.isEmpty()) {
        Clear();
        return;
    }
    // Resetting the count first lets the whole existing buffer count as free, so it grows only if
    // the new text is longer than the buffer.
    m_usados = 0;
    crecer(int(texto.size()));
    m_buffer.replace(0, texto.size(), texto);
    m_usados = int(texto.size());
}

void cStringBuilder::Clear()
{
    m_buffer.clear();
    m_usados = 0;
}

void cStringBuilder::Append(QStringView texto)
{
    crecer(int(texto.size()));
    // crecer has already made room after m_usados, so the copy writes only over padding.
    std::copy(texto.begin(), texto.end(), m_buffer.begin() + m_usados);
    m_usados += int(texto.size());
}

void cStringBuilder::AppendNL(QStringView texto)
{
    Append(texto);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Insert(int indice, const QString& texto)
{
    if (indice < 0 || indice > m_usados)
        throw ErrorSubindice();
    crecer(int(texto.size()));
    // The spare blanks at the end make room: the text moves right over them.
    m_buffer.insert(indice, texto);
    // The characters chopped are padding, since crecer guaranteed at least that many spare blanks.
    m_buffer.chop(texto.size());
    m_usados += int(texto.size());
}

void cStringBuilder::Remove(int indice, int cuantos)
{
    if (indice < 0 || cuantos < 0 || indice > m_usados || indice + cuantos > m_usados)
        throw ErrorSubindice();
    m_buffer.remove(indice, cuantos);
    // Refills the end with as many blanks, so the capacity is unchanged after a removal.
    m_buffer.append(QString(cuantos, QLatin1Char(' ')));
    m_usados -= cuantos;
}

int cStringBuilder::Find(const QString& texto, int inicio, Comparacion modo) const
{
    // Converts the 1-based start to a 0-based index; Find("b") in "abc" returns 2.
    const int desde = inicio < 1 ? 0 : inicio - 1;
    if (desde >= m_usados)
        return 0;
    const int i = int(QStringView(m_buffer).left(m_usados).indexOf(texto, desde, modo == Texto ? Qt::CaseInsensitive : Qt::CaseSensitive));
    return i < 0 ? 0 : i + 1;
}

void cStringBuilder::HeapMinimize()
{
    // Leaves at most one chunk of padding: with a chunk of 8192 and 20000 spare, one chunk is
    // removed and 11808 - 8192 = 3616 remain.
    while (m_buffer.size() - m_usados > m_bloque)
        m_buffer.chop(m_bloque);
}
