#pragma once
// A printout that places some of its rows at heights on the page (twips from the top of the
// printable area) and their texts at horizontal positions, among rows of lines that simply
// follow one another. A positioned row is one printed line: on a receipt printer driven by its
// own commands it stays one line, on a page printer its texts stand where they are placed.
#include "pos_printing/DocumentoPos.h"

#include <QString>
#include <QVector>

class Impresora;

struct TextoEnHoja {
    QString texto;
    double x = 0;            // twips from the left edge
    bool aDerecha = false;   // x is where the text ends, not where it starts
};

class HojaInforme {
public:
    struct Paso {
        bool posicionado = false;
        DocumentoPos lineas;             // rows that follow from where the page stands
        double y = 0;                    // height of a positioned row
        QVector<TextoEnHoja> textos;     // its texts, left to right
    };

    // Rows printed one after another from the line the page has reached.
    void Lineas(const DocumentoPos& d);
    // A row at height y with its texts.
    void Renglon(double y, const QVector<TextoEnHoja>& textos);

    const QVector<Paso>& Pasos() const { return m_pasos; }

private:
    QVector<Paso> m_pasos;
};

// Prints the sheet on the printer's open document (opening it with the first row); the caller
// ends the job. The rows keep the distances between them that the sheet gives, but a row never
// goes above a line already printed: when the lines before it took more room than the sheet
// allowed, it and every row after it move down by the difference. A text that would start
// inside the one before it on its row, or touch it, starts a blank after it. A row that does
// not fit on the page goes to the top of the next. Printer errors rise.
void EnviarHoja(const HojaInforme& hoja, Impresora& p);
