#pragma once
#include "export/DocumentosExcel.h"
#include "parties/RegistroTercero.h"
#include "ledger/RegistroComanCyG.h"

#include <QDate>
#include <QString>
#include <QVector>

// A supplier invoice as a printable workbook in the documents folder: "Factura de compra N.xlsx"
// under the common regime, otherwise the consignment "Remision N.xlsx". An invoice not among the
// open day's purchases is read from history. Returns the path of the file written; raises
// ErrorExcel with the reason when the invoice has no lines or the file cannot be written.
QString FacturaCompraExcel(const QString& idFactura, int idProveedor);
// The same sheet, and the document's name without extension ("Factura de compra N").
HojaExcel FacturaCompraHoja(const QString& idFactura, int idProveedor, QString* nombre = nullptr);

// The record the layout takes, from the reader's lines (withholdings last).
DocumentoFacturaCompra DocumentoDeFacturaCompra(const QVector<RegistroComanCyG>& lineas, const RegistroTercero& proveedor,
                                                const QString& idFactura, const QDate& fecha);
