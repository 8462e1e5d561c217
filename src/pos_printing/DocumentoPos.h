#pragma once
// A point-of-sale document as a pure layout: rows of items, each item a text at a column, each
// row in one font, size and weight. Composing it touches no printer; it is then sent whole to one
// printer job. Columns follow the print statement of the receipt printers: counted from 1, an item
// without a column follows the one before it, and a column the line has already passed is taken
// on the next line.
#include <QString>
#include <QStringList>
#include <QVector>

class Impresora;

// The device fonts of the printouts: bills, receipts and vouchers, and the kitchen tickets.
inline const QString kFuenteCuenta = QStringLiteral("Courier 14 CPI");
inline const QString kFuenteTicket = QStringLiteral("Courier 17 CPI");

struct ItemPos {
    QString texto;
    int columna = 0;   // from 1; 0 follows the item before
};

struct FilaPos {
    QString fuente;
    double tamano = 10;
    bool negrita = false;
    QVector<ItemPos> items;   // none: an empty line
};

class DocumentoPos {
public:
    // Font, size and weight of the rows that follow.
    void Fuente(const QString& nombre) { m_fuente = nombre; }
    void Tamano(double tamano) { m_tamano = tamano; }
    void Negrita(bool negrita) { m_negrita = negrita; }
    // A plain font of this face and size, as the tickets set it again and again.
    void Estilo(const QString& fuente, double tamano, bool negrita = false);
    QString FuenteActual() const { return m_fuente; }
    double TamanoActual() const { return m_tamano; }
    bool NegritaActual() const { return m_negrita; }

    // A row of items.
    void Fila(const QVector<ItemPos>& items);
    // A text from column 1 (an empty text is an empty line).
    void Fila(const QString& texto);
    // A text centred in the width by its length without the blanks around (ColumnaCentrada), from
    // column 1 at least, printed as given.
    void FilaCentrada(const QString& texto, int ancho = 40);
    // A text followed by an amount that ends just before column 40.
    void FilaMonto(const QString& etiqueta, const QString& monto, int ancho = 40);
    // An empty line.
    void Vacia();
    // The rows of another document, in its own fonts.
    void Agregar(const DocumentoPos& otro);

    const QVector<FilaPos>& Filas() const { return m_filas; }
    bool EstaVacio() const { return m_filas.isEmpty(); }
    // The printed lines, characters placed by column, as a recording printer keeps them.
    QStringList Lineas() const;
    QString Texto() const { return Lineas().join(u'\n'); }

private:
    QString m_fuente = kFuenteCuenta;
    double m_tamano = 10;
    bool m_negrita = false;
    QVector<FilaPos> m_filas;
};

// The column that centres a text of the given length in the width, a half column going to the
// even one as the receipt printers have always placed it; below 1 when the text is wider.
int ColumnaCentrada(int ancho, qsizetype largo);

// Prints the rows of the document on the printer's open document (opening it with the first
// row); the caller ends the job. Printer errors rise.
void EnviarDocumento(const DocumentoPos& documento, Impresora& impresora);
