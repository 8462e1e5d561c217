#pragma once
// The receipt printers' own fonts behind the device-font names the printouts set. "Courier 14
// CPI" (bills, receipts, vouchers) is the printer's font A and "Courier 17 CPI" (tickets) its
// font B. Sizes up to 15 print the font as it is; 16 to 19 twice as high; 20 and more twice as
// high and wide, which is what the printers themselves can do.
#include <QString>

struct FuenteDispositivo {
    char letra = 0;   // 'A', 'B', or 0 for a face that is no device font
    int ancho = 1;    // width of a character, in cells of its font
    int alto = 1;     // height of a line, in lines of its font
    bool EsDispositivo() const { return letra != 0; }
};

FuenteDispositivo MapearFuenteDispositivo(const QString& nombre, double tamano);

// How a face is laid across the receipt roll: the printer font that really prints it and how
// many of its characters fit a line. Font A takes the columns of "Columnas Rollo Impresora"
// (42, an 80 mm roll, unless set); font B four thirds of them, and never fewer than the 57 of
// the longest ticket rule. A roll whose font A cannot hold the 40 columns of a bill prints the
// bills in font B.
struct RejillaRollo {
    char letra = 'A';
    int columnas = 42;
};
RejillaRollo RejillaDeRollo(char letra);
RejillaRollo RejillaDeRollo(char letra, int columnasA);
