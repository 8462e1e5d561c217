#pragma once
#include "data/clsConnAdmin.h"

#include <QString>
#include <QVariant>
#include <QVector>

// One row of the summary ledger RVENT, column by column. A column left without a value is not
// written (it keeps its default); each value is bound as given.
struct FilaRvent {
    QVariant Concepto, NombreProducto, Cantidad, Valor, Hora, Fecha, Item, Costo, SubTotal, Codigo, Tercero, Area, CATEGORIA, CodigoC;
};

// The summary ledger RVENT, the one writer of it: the close's summaries, the courtesies and staff
// meals, the stock counts and the costs put on its rows. Its readings stay with their readers.
// Every call runs inside the caller's transaction when there is one.
class LibroRvent {
public:
    // Adds a row; its key.
    static qlonglong Anotar(const FilaRvent& fila);
    // Adds the rows in one statement (nothing when there are none).
    static void AnotarVarias(const QVector<FilaRvent>& filas);
    // Adds what a query gives: `columnas` are RVENT's columns the SELECT `seleccion` fills, in order.
    static void Copiar(const QString& columnas, const QString& seleccion, const Parametros& p = {});
    // A stock count of an outflow concept on a date: its quantity, cost and value; the rows it
    // changed (none when the date holds no count of it yet).
    static int CorregirConteo(const QString& nombre, const QVariant& fecha, double cantidad, const QVariant& valor);
    // The sales of a date take each supply's current cost, where the code is a supply's.
    static void CostearVentas(const QVariant& fecha);
    // The rows of the concepts in `conceptos` (an SQL condition on Concepto) take the code of the
    // supply of their name, where one has that name.
    static void CodificarPorNombre(const QString& conceptos);
    // Drops the rows of a concept on a date.
    static void Borrar(const QString& concepto, const QVariant& fecha);
};
