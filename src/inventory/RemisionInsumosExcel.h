#pragma once
#include "export/DocumentosExcel.h"
#include "inventory/RegistroMovimiento.h"
#include "parties/RegistroTercero.h"

#include <QString>
#include <QVector>

// A remission of supplies or products to a third party, or a goods receipt from one (EsRecibo),
// as a printable workbook "<Numero>.xlsx" in the documents folder. The party's branch chosen
// travels in CodigoSucursal, its branches in Sucursales (as CargarTercero gives them). The
// document is read from the open day's movements, or from history when the day has none.
// Returns the path of the file written; raises ErrorExcel with the reason when the document has
// no lines, its number is no file name, or the file cannot be written. Formato is true in every
// caller: the one page setup there is.
QString RemisionInsumosExcel(const QString& Numero, const RegistroTercero& Tercero, bool EsRecibo, bool Formato = true);
// The same sheet, and the document's name without extension (its number).
HojaExcel RemisionInsumosHoja(const QString& Numero, const RegistroTercero& Tercero, bool EsRecibo, QString* nombre = nullptr);

// The record the layout takes, from the document's movements; the supplies' standards by code.
DocumentoRemision DocumentoDeRemision(const QString& numero, const RegistroTercero& tercero, bool esRecibo,
                                      const QVector<RegistroMovimiento>& movimientos, const QVector<QString>& standares);
