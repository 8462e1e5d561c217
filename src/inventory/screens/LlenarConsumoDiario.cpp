/*
 * Loads an item's daily consumption into a report grid with drawing held off, and shades each
 * day-total row grey.
 */
#include "inventory/screens/LlenarConsumoDiario.h"
#include "inventory/DAO_Inventar.h"
#include "ui/grids/FlexGridReport.h"

#include <QColor>

void LlenarConsumoDiario(FlexGridReport& g, const RegistroConcepto& concepto, const QString& desde, const QString& hasta)
{
    Recordset rs = DAO_Inventar().ConsumoDiario(concepto, desde, hasta);
    QVector<bool> totales;
    // This first pass flags the "Total Venta" rows and leaves the recordset at its end, so a
    // non-empty one is rewound before the grid loads it.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        totales << (rs.Texto(QStringLiteral("Producto")) == QLatin1String("Total Venta"));
    if (!totales.isEmpty())
        rs.MoveFirst();
    g.setRedraw(false);
    g.CargarTabla(rs);
    if (!totales.isEmpty()) {
        // Product names are long: the product column takes the room.
        g.setColWidth(0, 1200);
        g.setColWidth(1, 4000);
        g.setColWidth(2, 1200);
    }
    for (int i = 0; i < totales.size(); ++i)
        if (totales.at(i))
            g.PintarFila(i + 1, QColor(220, 220, 220));
    g.setRedraw(true);
}
