#pragma once
#include "data/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVector>

// One row of the audit log, column by column. A column left without a value is not written
// (it stays NULL); each value is bound as given.
struct FilaCorreccion {
    QVariant idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado, Mesero, Responsable, Concepto, IdProducto,
        idFactura, HoraCorrec, Especie, Detalle, idgenerado;

    // The columns an order line and its copy in the log share: table, product, quantity, value,
    // date, time and waiter, as the line holds them.
    static FilaCorreccion DeLinea(const Recordset& linea);
};

// The audit log CORRECCIONES, the one writer of it: rows are only ever added. The order
// store's own readings of it (courtesies, deleted lines, reversed invoices) are DAO_Correcciones.
class BitacoraCorrecciones {
public:
    bool FacturaAnulada(double idFactura);
    // The log holds the reversal of this invoice.
    bool FacturaReversada(int idFactura);
    // The generic row: now, the working date, Valor 0, the signed-in user as responsible.
    void registrar(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                   const QString& idFactura, const QString& idmesa);
    // That row, to add with others.
    static FilaCorreccion Generica(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                                   const QString& idFactura, const QString& idmesa);
    // Adds a row; its key.
    static qlonglong Anotar(const FilaCorreccion& fila);
    // Adds the rows in one statement and gives them back as stored.
    static Recordset AnotarVarias(const QVector<FilaCorreccion>& filas);
};
