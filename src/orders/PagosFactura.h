#pragma once
#include "data/clsConnAdmin.h"
#include "orders/RegistroFactura.h"

#include <QString>
#include <QVariant>
#include <QVector>

// The payments of an invoice, as the open day (COMANDAS) and history (CONGEN) both keep them:
// "Caja Recibido" rows named "Valor recibido ..." (sale, tips, delivery), the means in Detalle.
namespace PagosFactura {

// A payment from its row: the label is what follows "Valor recibido" in the name, then the means.
RegistroPago DeFila(const QVariant& nombre, const QVariant& detalle, const QVariant& valor, const QVariant& hora);
// The payments read from rows (NombreProducto, Detalle, VAL as the absolute value, Hora), in
// order; one empty payment when there is none.
QVector<RegistroPago> DeFilas(Recordset& rs);
// The invoice's payments of value in the table (COMANDAS or CONGEN), in the order written; the
// conditions (" AND ...") narrow them with their parameters.
QVector<RegistroPago> Leer(const QString& tabla, const QVariant& idFactura, const QString& condiciones = {}, const Parametros& p = {});

} // namespace PagosFactura
