#pragma once
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One row of the open day's purchases and expenses COMANCYG, column by column. A column left
// without a value is not written (it keeps its default); each value is bound as given.
struct FilaComanCyG {
    QVariant IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, Concepto, ok, IdProducto,
        Detalle, Imp, ImpVr, ImpX, Codigo, CantidadRegistro, Medida, MedidaRegistro, CodigoC, CodigoAB, Tercero, usuario;

    // The row of the columns named (as the table names them, in any case) and their values, in
    // the same order. A name the table does not have is an error of the program, raised.
    static FilaComanCyG DeColumnas(const QStringList& columnas, const Parametros& valores);
};

// COMANCYG, the one writer of it: purchases and expenses, cash transfers, supplier payments,
// reservation deposits and the settlement's discount and withholding rows. Its readings stay
// with their readers. Every call runs inside the caller's transaction when there is one; the
// outbox is the caller's.
class LibroComanCyG {
public:
    // Adds a row; its key.
    static qlonglong Anotar(const FilaComanCyG& fila);
    // Adds the rows in one statement and gives them back as stored (nothing when there are none).
    static Recordset AnotarVarias(const QVector<FilaComanCyG>& filas);
    // Drops a row by its key; the rows dropped (none when another terminal took it first).
    static int Eliminar(qlonglong idComanda);
    // Every row but the control row, which `control` picks (an SQL condition on NombreProducto).
    static void EliminarSalvoControl(const QString& control);
    // Every row but the first.
    static void EliminarSalvoPrimera();
    // The rows other than the control row take the date of the period being closed.
    static void Fechar(const QVariant& fecha, const QString& control);
};
