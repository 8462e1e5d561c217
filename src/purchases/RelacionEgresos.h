#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QDateTime>
#include <QVector>

// "Relacion de Egresos": the rows of the outflow consolidation as they stand in its grid,
// quantity, product and value, on the invoice printer.
namespace RelacionEgresos {

// The column (from 1) at which every value ends.
constexpr int ColumnaFinValor = 42;

// One printed line per grid row (the first three cells): the quantity at column 1, the first 18
// characters of the product at column 6, the value ending at column 42 (a value too long to fit
// after the product starts one blank after it).
QString Linea(const QStringList& celdas);
// Every line of the document: header with the date consulted, the rows, footer with the date and
// time of printing.
QStringList Lineas(const QVector<QStringList>& filas, const QDate& fechaConsultada, const QDateTime& ahora);
// Prints on the invoice printer; with no printer installed the person is told and nothing prints.
void Imprimir(const QVector<QStringList>& filas, const QDate& fechaConsultada);

} // namespace RelacionEgresos
