#pragma once
#include <QList>
#include <QString>

class TextSearch;

// The supply search boxes of the catalogue screens: the search text, the name as filter, the
// number of rows, the widths of the six fields (twips; 0 hides one) and raw materials painted
// light red.
void ConfigurarBusquedaInsumos(TextSearch* caja, const QString& sql, int resultados,
                               const QList<int>& anchos = {-1, -1, 0, 0, 0, 0});
