#include "inventory/screens/LlenarKardex.h"
#include "data/TablaCruzada.h"
#include "ui/grids/FlexGridReport.h"

#include <QColor>

void LlenarKardex(FlexGridReport& g, const Kardex& k)
{
    g.setRedraw(false);
    QVector<QVariantList> filas;
    filas.reserve(k.Filas.size());
    for (const QStringList& f : k.Filas) {
        QVariantList v;
        for (const QString& t : f)
            v << t;
        filas.append(v);
    }
    Recordset rs = RecordsetMemoria(k.Campos, filas);
    g.CargarTabla(rs);
    g.setBackColor(QColor(QRgb(Kardex::Fondo)));
    if (!k.Filas.isEmpty()) {
        g.setCols(Kardex::Columnas);
        g.setRowHeight(0, Kardex::AltoTitulos);
        // Columns 11 and 12 keep the names they were loaded with.
        for (int c = 0; c < Kardex::Columnas; ++c) {
            if (c != 11 && c != 12)
                g.setTextMatrix(0, c, k.Titulos.at(c));
            if (k.Anchos.at(c) >= 0)
                g.setColWidth(c, k.Anchos.at(c));
        }
        const QColor saldo{QRgb(Kardex::ColorSaldo)};
        for (int i = 0; i < k.Filas.size(); ++i) {
            // The grid's cells paint their own background: ordinary rows get the grid's green.
            const unsigned color = k.ColorFila(i);
            g.PintarFila(i + 1, QColor(QRgb(color ? color : Kardex::Fondo)));
            // Grid columns here: the grid's own index column comes first.
            g.ColorearCelda(saldo, i + 1, 7 + 1);
            g.ColorearCelda(saldo, i + 1, 8 + 1);
        }
        g.setCol(0);
    }
    g.setRedraw(true);
}
