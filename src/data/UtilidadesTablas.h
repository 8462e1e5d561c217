#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The letters of a spreadsheet column by position: 0 "A", 25 "Z", 26 "AA", 103 "CZ", 104 "".
// Other positions raise std::out_of_range.
QString ColumnasExcel(int posicion);

// The clipboard text of a grid's cells: each cell followed by a tab, each row by CR LF. A numeric
// cell is written as its value (leading zeros go, the decimal comma stays); line breaks inside a
// cell become one blank.
QString TextoCopiarGrilla(const QVector<QStringList>& filas);
