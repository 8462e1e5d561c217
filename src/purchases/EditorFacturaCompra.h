#pragma once
#include "purchases/FacturaCompra.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The cell editors of the invoice grid, without the screen: what a choice or an Enter in a cell
// writes into the line and which cell is edited next. The screen places the editors and keeps
// the grid in step with the line.
namespace EditorFacturaCompra {

enum Columna { NombreInsumo, Medida, Cantidad, Impuesto, VrImp, BaseImpuesto, Total, ImpX, VrUnitario, Codigo, CodigoC, Columnas };

// The grid's titles, which the screen finds its columns by.
QStringList Titulos();
// Widths in twips; under another regime than "Comun" the tax columns are hidden. Column 0 takes
// what the others leave of the grid's width.
QVector<int> Anchos(bool comun, int anchoGrilla);
// Whether the number editor on a column takes decimals: on the quantity always, on an amount
// when the currency has them.
bool ConDecimales(int columna);

// A tax row of the settings: its description and its Vr ("0" a fixed value, else the rate).
struct TipoImpuesto {
    QString Descripcion;
    QString Vr;
};
// The descriptions the tax list offers: every one but "Ninguno", once each, in the rows' order.
QStringList ListaImpuestos(const QVector<TipoImpuesto>& tipos);

// What an editor's Enter did.
struct Paso {
    bool Actuo = true;        // false: nothing changed and the editor stays where it is
    int Siguiente = -1;       // the cell edited next
    bool Completa = false;    // the line is complete: the next line's first cell follows
    QString Aviso;            // shown to the person ("Valor no valido")
};

// An item chosen in the search box: its code, name, account and unit. Under another regime than
// "Comun" the line is exempt. The quantity follows.
Paso ElegirItem(LineaFacturaCompra& l, const QStringList& fila, bool comun);
// "La cantidad mostrada en la tabla esta en " and the unit.
QString TextoMedida(const QString& medida);
Paso ElegirMedida(LineaFacturaCompra& l, const QString& medida);
// A tax chosen from the list: the base follows, or for a fixed tax its amount.
Paso ElegirImpuesto(LineaFacturaCompra& l, const QString& descripcion, const QVector<TipoImpuesto>& tipos);
// Enter in the number editor on a column (the editor types "." as ","). A base or total typed before the
// line has its quantity or its tax goes back to the missing cell.
Paso AceptarNumero(LineaFacturaCompra& l, int columna, const QString& texto, bool comun);

} // namespace EditorFacturaCompra
