#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// What the audit-log viewer shows and prints, apart from its window.
namespace ListaCorrecciones {

// The kinds offered, in list order (some end in a blank, which belongs to the text).
QStringList Tipos();
// Headings of the 13 columns.
QStringList Titulos();
// Column widths in twips for the kind at that list position (0 hides the column).
QVector<int> Anchos(int posicionTipo);
struct Color {
    int r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};
// Colour of a row by its Estado, and the legend of the colours.
Color ColorFila(const QString& estado);
struct Leyenda {
    QString texto;
    Color color;
};
QVector<Leyenda> Leyendas();
// The rows of a kind between two working dates, each as its 13 cells.
QVector<QStringList> Filas(const QDate& desde, const QDate& hasta, const QString& tipo);
// File name of the spreadsheet export.
QString NombreArchivo(const QDate& desde, const QDate& hasta);
// Prints the rows (13 cells each) on the invoice printer, headed by the date.
void Imprimir(const QVector<QStringList>& filas, const QDate& fecha);

}
