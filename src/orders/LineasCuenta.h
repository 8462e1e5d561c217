#pragma once
#include "data/Recordset.h"
#include "orders/PreciosEnMemoria.h"
#include "orders/RegistroComanda.h"

#include <QString>
#include <QVector>

// The lines of an account's bill as the order store reads them, shared by its readers: the
// bill's own query and the summaries built from rows already in hand.
namespace lineas_cuenta {

// Where a result holds the COMANDAS columns a line is made of, found once for all its rows: a
// table's lines are read on every opening, and a name looked up per row and column costs more
// than the value. A missing column is the same error as reading it by name, when a line is read.
struct Columnas {
    int IdComanda = -1, Hora = -1, Mesero = -1, CodigoAB = -1, Cantidad = -1, Valor = -1, NombreProducto = -1, ImpX = -1, ImpVr = -1,
        Detalle = -1, Detalle1 = -1;
    QString Falta;   // the first column the result lacks
    // Looked up by name (a statement that gives its own places fills them in).
    static Columnas De(const Recordset& rs);
};

// The bill line of the recordset's current COMANDAS row, its product's category given; a price
// replaced in memory takes the place of the stored one.
RegistroComanda Linea(const Recordset& rs, const Columnas& columnas, const QString& categoria, const PreciosEnMemoria* precios);
// A text column's value, or the equal text kept from the row before: the row's own text is then
// not held, and the layer decodes the next row's into it in place instead of making a new one.
QString TextoRepetido(const QVariant& v, QString& anterior);

// The texts one line of a bill mostly shares with the one before: the time of its order and its
// waiter.
struct Repetidos {
    QString hora, mesero;
};

// The same, with the row's value (Valor as money) and discount (Detalle1 as a number) already
// read: a reader that needs them for more than the line turns them once. A reader of many rows
// passes what the row before left in repetidos.
RegistroComanda Linea(const Recordset& rs, const Columnas& columnas, const QString& categoria, const PreciosEnMemoria* precios,
                      Dinero valor, double descuento, Repetidos* repetidos = nullptr);
RegistroComanda Linea(const Recordset& rs, const QString& categoria, const PreciosEnMemoria* precios);

// One line per product name, code, tax and category, in the order they first appear; the
// first (empty) line stays first.
QVector<RegistroComanda> Agrupar(const QVector<RegistroComanda>& lineas);

} // namespace lineas_cuenta
