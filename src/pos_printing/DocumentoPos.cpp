/*
 * Composes the rows of a DocumentoPos and renders them two ways: Lineas builds text lines and
 * EnviarDocumento makes printer calls, both by one column rule. A nonzero column moves to that
 * column, zero follows the previous item, and a column already passed starts a new line. Each row
 * keeps the style current when it was added.
 */
#include "pos_printing/DocumentoPos.h"
#include "printing/Impresora.h"

#include <algorithm>

void DocumentoPos::Estilo(const QString& fuente, double tamano, bool negrita)
{
    m_fuente = fuente;
    m_tamano = tamano;
    m_negrita = negrita;
}

void DocumentoPos::Fila(const QVector<ItemPos>& items)
{
    // The row takes its own copy of the current style, so later Estilo, Fuente or Negrita calls
    // leave it unchanged.
    m_filas.append(FilaPos{m_fuente, m_tamano, m_negrita, items});
}

void DocumentoPos::Fila(const QString& texto)
{
    if (texto.isEmpty())
        Vacia();
    else
        Fila(QVector<ItemPos>{ItemPos{texto, 0}});
}

void DocumentoPos::FilaCentrada(const QString& texto, int ancho)
{
    Fila({ItemPos{texto, std::max(1, ColumnaCentrada(ancho, texto.trimmed().size()))}});
}

int ColumnaCentrada(int ancho, qsizetype largo)
{
    // Half of what is left over, to the nearest column and a half to the even one.
    const int sobra = ancho - int(largo);
    // For ancho 40, a text of 9 leaves 31, giving (31 + 15 % 2) / 2 = 16; a text of 11 leaves 29,
    // giving (29 + 0) / 2 = 14.
    return (sobra + sobra / 2 % 2) / 2;
}

void DocumentoPos::FilaMonto(const QString& etiqueta, const QString& monto, int ancho)
{
    // With ancho 40 and "1.500", the amount starts at column 35 and fills columns 35 to 39.
    Fila({ItemPos{etiqueta, 0}, ItemPos{monto, int(ancho - monto.trimmed().size())}});
}

void DocumentoPos::Vacia()
{
    Fila(QVector<ItemPos>{});
}

void DocumentoPos::Agregar(const DocumentoPos& otro)
{
    m_filas += otro.m_filas;
}

QStringList DocumentoPos::Lineas() const
{
    QStringList r;
    for (const FilaPos& f : m_filas) {
        QString linea;
        int posicion = 0;   // characters already passed on the line
        for (const ItemPos& i : f.items) {
            if (i.columna != 0) {
                // Columns count from 1 and posicion from 0; column 5 after a 10-character text
                // ends the line, and the item lands at column 5 of a new one.
                const int destino = std::max(i.columna, 1) - 1;
                if (posicion > destino) {
                    r << linea;
                    linea.clear();
                }
                posicion = destino;
            }
            // An empty text still moves posicion to its column but places nothing.
            if (i.texto.isEmpty())
                continue;
            // Pads with blanks up to posicion, places the text there and moves posicion past it.
            if (linea.size() < posicion)
                linea += QString(posicion - linea.size(), u' ');
            linea = linea.left(posicion) + i.texto + linea.mid(posicion + i.texto.size());
            posicion += int(i.texto.size());
        }
        r << linea;
    }
    return r;
}

void EnviarDocumento(const DocumentoPos& documento, Impresora& p)
{
    for (const FilaPos& f : documento.Filas()) {
        // Every row sets its whole style and clears italic and underline, so nothing carries over
        // from the previous row.
        p.setFontSize(f.tamano);
        p.setFontName(f.fuente);
        p.setFontBold(f.negrita);
        p.setFontItalic(false);
        p.setFontUnderline(false);
        for (const ItemPos& i : f.items) {
            if (i.columna != 0)
                p.Tab(i.columna);
            p.PrintSeguido(i.texto);
        }
        p.Print();
    }
}
