#pragma once
#include <QString>
#include <QVector>

// What went into one order line whose recipe varies: the supplies offered, and the quantities
// used stored as the line's add-ons while its pending mark is cleared.
namespace ModificarFormulacion {

struct Linea {
    QString Codigo;       // supply code
    QString Referencia;   // its package
    QString Nombre;
    double CostoEstimado = 0;
};

// The supplies offered for the product (every raw material in operating mode 3, else the
// product's variable recipe lines). Empty when there is none.
QVector<Linea> Lineas(const QString& codigoProducto);

struct Cantidad {
    QString Codigo;       // supply code
    QString Nombre;       // for the message when the text is no number
    QString Texto;        // as typed, regional format ("1,5")
};

// Asks first; on yes stores one add-on row per quantity other than 0 and clears the line's
// mark, all or nothing. A quantity that is no number, or below 0, is named in a message and
// nothing is stored. True when stored (the dialog then closes).
bool Grabar(const QString& idComanda, const QString& codigoProducto, const QVector<Cantidad>& cantidades);

} // namespace ModificarFormulacion
