#pragma once
// The invoice on a letter or half-letter sheet, drawn straight on the page printer: the logo and
// the establishment, the invoice number, the customer, a table of the lines with code,
// description, quantity, unit value, tax and total, the discount, bases and taxes, withholding,
// the total, the signatures and the footer text. Long invoices go on over several pages, each
// with the header and the column titles again.
#include "data/Dinero.h"
#include "orders/RegistroFactura.h"
#include "printing/Impresora.h"

#include <QString>
#include <QVector>

// One thing on a sheet: a text in a box (aligned in it), a rule, or a picture.
struct ElementoHoja {
    enum class Tipo { Texto, Regla, Imagen };
    enum class Alineacion { Izquierda, Centro, Derecha };
    Tipo tipo = Tipo::Texto;
    int pagina = 1;
    double x = 0, y = 0, ancho = 0, alto = 0;   // twips from the printable area's corner
    QString texto;                               // the text, or the picture's path
    Alineacion alineacion = Alineacion::Izquierda;
    double tamano = 9;
    bool negrita = false;
    bool ajustar = true;   // a text wider than its box is printed smaller until it fits
};

struct HojaPos {
    Papel papel = Papel::Carta;
    int paginas = 1;
    QVector<ElementoHoja> elementos;
    // The texts of one page, top to bottom and left to right.
    QStringList Textos(int pagina) const;
};

namespace FacturaHoja {

// The face the sheet is written in.
QString Fuente();
// An amount as the sheet shows it: grouped, no decimals, negatives in brackets, 0 as "-".
QString Monto(double x);
QString Monto(Dinero x);
// The sheet of an invoice; reversed adds the mark "Factura Reversada" above the header.
HojaPos Componer(const RegistroFactura& f, qlonglong numero, bool reversada, Papel papel);
// Draws the sheet on the printer's document; the caller ends the job.
void Enviar(const HojaPos& hoja, Impresora& p);

} // namespace FacturaHoja
