#pragma once
#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Prices and new products brought back from a spreadsheet of the price list: the columns
// "CodigoAB", "Nombre Producto", "Precio", "Negocio", "Categoria", "Precio 1", "Precio 2" and
// "Precio 3" (any case, any order). Each product is written in a transaction of its own.
namespace ImportacionPrecios {

struct Resultado {
    int Filas = 0;
    int Nuevos = 0;
    int Modificados = 0;
    int Omitidas = 0;    // code not a number, or no category
};

// The column names the import needs.
QStringList Columnas();
// The value of a price cell: digits with at most one decimal separator, "." or "," (12.5 and
// 12,5 are twelve and a half); a sign may lead. Grouped numbers ("1.234,56") and other texts
// are not read.
std::optional<double> NumeroCelda(const QString& texto);
// Applies the rows of a read sheet. Raises before writing anything when a column is missing.
Resultado Importar(Recordset& hoja, const std::function<void(int hechas, int total)>& progreso = {});
// Reads the first sheet of an .xlsx file and applies it. Any error of the reading or the writing
// is told to the person (under titulo) with its reason and ends only the import: nullopt then.
std::optional<Resultado> ImportarArchivo(const QString& archivo, const QString& titulo,
                                         const std::function<void(int hechas, int total)>& progreso = {});

}
