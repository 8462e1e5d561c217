/*
 * Applies one fixed setup to a supply TextSearch box.
 */
#include "catalogue/screens/BusquedaInsumos.h"
#include "ui/grids/TextSearch.h"

void ConfigurarBusquedaInsumos(TextSearch* caja, const QString& sql, int resultados, const QList<int>& anchos)
{
    caja->CargarConsulta(sql);
    caja->setColumnaFiltro(1);
    caja->setNumeroResultados(resultados);
    for (int c = 0; c < anchos.size(); ++c)
        if (anchos.at(c) >= 0)
            caja->setColWidth(c, anchos.at(c));
    caja->ResaltarIgualQue(4, QStringLiteral("Materia Prima"), 8421631);
}
