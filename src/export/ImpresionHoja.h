#pragma once
#include "export/LibroExcel.h"

#include <QString>

class Impresora;

// A one-sheet document (a purchase invoice, a remission, a receipt) drawn on a printer as its
// page would come out of a spreadsheet program: columns at their widths (narrowed together when
// the paper is narrower), each cell's text as its number format shows it, bold, size and
// alignment kept, the rules below and above rows, the logo. No office program is needed.

// The text a cell shows: numbers in their format with the Colombian separators ("1.250",
// "(3.000)" and "-" for the amounts of the documents, "10.000,00"), dates day first.
QString TextoCeldaHoja(const HojaExcel::Celda& c);

// Draws the sheet on the open printer, new pages as the paper's height asks.
void DibujarHoja(const HojaExcel& hoja, Impresora& p);

// Sends the sheet, as the document named (the job's name and the PDF file's), to the printer of
// the documents: the invoice printer of the settings, the built-in PDF printer when it is that
// one. When there is none or the job fails the person is told; false then.
bool ImprimirHoja(const HojaExcel& hoja, const QString& documento);

// A document the program prints: its workbook kept in the documents folder ("<nombre>.xlsx"), a
// file that cannot be written told without stopping the paper, then the sheet to the printer
// as ImprimirHoja. True when it was printed.
bool GuardarEImprimirHoja(const HojaExcel& hoja, const QString& nombre);
