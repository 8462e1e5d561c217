#pragma once
// One closed day read from the history ledgers: its invoices with base, tax and total (by
// columns of characters, or by positions on the page), and its sales per product. Each prints
// its own two-line heading instead of the business header. The date is required: an empty text
// or one that is no date tells the person "Fecha no válida" and prints nothing. Without a
// printer nothing is read or printed and the answer is false.
#include "pos_printing/DocumentoPos.h"
#include "reports/HojaInforme.h"

#include <QString>

class InformesHistorico {
public:
    bool RelacionFacturasHistorico(const QString& fecha);
    DocumentoPos DocumentoRelacionFacturasHistorico(const QString& fecha);
    bool RelacionFacturasHistorico2(const QString& fecha);
    HojaInforme HojaRelacionFacturasHistorico2(const QString& fecha);
    bool VentaDiariaHistorico(const QString& fecha);
    HojaInforme HojaVentaDiariaHistorico(const QString& fecha);
};
