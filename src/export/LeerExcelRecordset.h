#pragma once
#include "data/Recordset.h"

#include <QString>
#include <functional>

// The layout the table export writes: titles in this row, data from the next one.
constexpr int FilaTitulosExcel = 7;
constexpr int PrimeraFilaDatosExcel = FilaTitulosExcel + 1;

// Progress of a long read: the value reached and the maximum.
using ProgresoExcel = std::function<void(int valor, int maximo)>;

// Reads the first worksheet of an .xlsx workbook into a recordset bound to no database, in the
// layout the table export writes: one text field per title cell of row 7 (from column A up to
// the first empty one), one record per row from row 8 while column A or B holds something.
// Values are the cells' texts trimmed; numbers in their shortest exact decimal form ("1500.5"),
// dates as yyyy-MM-dd. The workbook is only read, and the sheet as it unpacks: only the titles
// and the data rows are held, and nothing after the row that ends the data is read.
//
// Raises ErrorExcel with a Spanish text when the file cannot be read: a legacy .xls workbook
// (only .xlsx is read), a file that is no workbook, two columns with the same title, or a part
// that unpacks to more than 64 MB (refused from its declared size before anything is allocated,
// and stopped while streaming when it expands beyond what it declared).
Recordset LeerExcelRecordset(const QString& archivo, const ProgresoExcel& progreso = {});
