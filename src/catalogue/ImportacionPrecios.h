#pragma once
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// Prices and new products brought back from a spreadsheet of the price list: the columns
// "CodigoAB", "Nombre Producto", "Precio", "Negocio", "Categoria", "Precio 1", "Precio 2" and
// "Precio 3" (any case, any order). Each product is written in a transaction of its own.
namespace ImportacionPrecios {

// A row of the sheet that was not taken: its number in the sheet and why, for the person.
struct FilaNoTomada {
    int Fila = 0;
    QString Motivo;
};

struct Resultado {
    int Filas = 0;
    int Nuevos = 0;
    int Modificados = 0;
    int Omitidas = 0;    // rows not taken, each in NoTomadas
    QVector<FilaNoTomada> NoTomadas;
};

// The column names the import needs.
QStringList Columnas();
// The value of a price cell: digits with at most one decimal separator, "." or "," (12.5 and
// 12,5 are twelve and a half); a sign may lead. Grouped numbers ("1.234,56") and other texts
// are not read.
std::optional<double> NumeroCelda(const QString& texto);
// Applies the rows of a read sheet. Raises before writing anything when a column is missing.
// A row is not taken, and nothing of it is written, when its code is no number, its category is
// empty, its "Precio" is empty, no number or out of the amount rule, or a list price it holds is
// out of that rule; a list price that is no number keeps the product's.
Resultado Importar(Recordset& hoja, const std::function<void(int hechas, int total)>& progreso = {});
// Reads the first sheet of an .xlsx file and applies it. Any error of the reading or the writing
// is told to the person (under titulo) with its reason and ends only the import: nullopt then.
std::optional<Resultado> ImportarArchivo(const QString& archivo, const QString& titulo,
                                         const std::function<void(int hechas, int total)>& progreso = {});
// Tells the person the import ended ("Importacion terminada", under titulo), with the list of the
// rows not taken and their reasons when there are any.
void ContarResultado(const Resultado& r, const QString& titulo);

}
