#pragma once
// The daily cash report of a closed day as one HTML page: sales by product, by preparation area,
// by cashier, by waiter and by service area, discounts, purchases and expenses, courtesies,
// deleted order lines and the cost of sales with its margin. Built whole in memory, then
// written at once and opened (ReporteHtml); a report that cannot be built or written leaves no
// file and opens nothing.
#include <QDate>
#include <QString>

class VbReport {
public:
    // Writes and opens the report of fecha (fecha2 is not read); false when it was not written.
    bool ventas(const QDate& fecha, const QDate& fecha2 = {});
    // The page of one day.
    QString Documento(const QDate& fecha);

private:
    QString EncabezadoHtml();
    static QString EstiloHtml();
};
