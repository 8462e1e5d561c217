#pragma once
#include "data/Dinero.h"
#include "data/Recordset.h"

#include <QStringList>
#include <QVector>

// The stylist report as display rows: per person a name row, the lines sold and a total row,
// with an empty row between people; and the supplies that went into one service.
namespace RendimientoEstilista {

enum class TipoFila { Empleado, Linea, Total, Vacia };

struct FilaReporte {
    TipoFila tipo = TipoFila::Vacia;
    QStringList celdas;
};

QStringList TitulosHoy();        // "ID", "Nombre", "Cnt", "Valor", "Efectivo", "Tarjeta", "Descuento", "Comision", "Total"
QStringList TitulosHistorico();  // "Nombre", "Valor", "Descuento", "Comision", "Total"

// Money as the report grids show it: with the symbol, at the currency's decimals.
QString Monto(Dinero valor);
// A rate as a fraction, shown in percent: 0.125 gives "12,5%".
QString Porcentaje(double fraccion);

// The open day's rows (IDCOMANDA, MESERO, NOMBREPRODUCTO, CNT, EFECTIVO, TARJETA, DESCUENTOS,
// COMISION, TURNO, by MESERO). No rows give no rows.
QVector<FilaReporte> FilasHoy(const Recordset& rs);
// The history's rows (EMPLEADO, CONCEPTO, VENDIDO, DESCUENTO, COMISION, HONORARIOS).
QVector<FilaReporte> FilasHistorico(const Recordset& rs);

// The supplies of one order line: the product at its catalogue price, each add-on at its cost
// taken off, and "TOTAL" what is left. Empty when the line has no add-on or the id is no number.
QVector<QStringList> DetalleCostos(const QString& idComanda);

}
