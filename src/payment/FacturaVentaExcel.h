#pragma once
#include "export/DocumentosExcel.h"
#include "orders/RegistroFactura.h"

#include <QDate>
#include <QString>

// The sales invoice as a printable workbook in the documents folder ("Factura 815.xlsx"): from
// history when `historico`, otherwise from the open day (reversed when the correction log says
// so). `carta` and half letter lay out alike, on letter paper. Returns the path of the file
// written; raises ErrorExcel with the reason when the invoice has no lines or the file cannot be
// written.
QString FacturaVentaExcel(int idFactura, bool historico, const QString& nombreCliente, bool carta);

// The record the layout takes, from an invoice as the readers return it (lines from 1).
DocumentoFacturaVenta DocumentoDeFactura(const RegistroFactura& f, int idFactura, const QDate& fecha, bool reversada,
                                         const QString& nombreCliente);
