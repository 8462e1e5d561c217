#pragma once
#include "data/Recordset.h"
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"
#include "shell/BitacoraCorrecciones.h"
#include <QDate>
#include <QString>
#include <QVector>

// The order store's side of the audit log CORRECCIONES: rows are only ever added.
class DAO_Correcciones : public BitacoraCorrecciones {
public:
    // Whole rows between two working dates (inclusive) of one kind: "Factura Reversada"
    // selects by Estado, any other text the rows whose Concepto begins with it.
    Recordset ListaCorrecionesDia(const QDate& desde, const QDate& hasta, const QString& Consulta);
    // Courtesy totals by product, and one row per courtesy, between two dates.
    Recordset getCortesias(const QDate& desde, const QDate& hasta);
    Recordset getListaCortesias(const QDate& desde, const QDate& hasta);
    // Deletes one order line with its side dishes, logging it as "Comanda Borrada" with the
    // justification and queuing the deletion, in one transaction. False when the line is
    // no longer there (another terminal deleted it).
    bool EliminacionComanda(int idComanda, const QString& justificacion);
    // The next courtesy number of the working day (a real per-day counter).
    int getSiguienteIdCortesia();
    int getSiguenteBonoDevolucion();

    // True while the invoice stands reversed: the log holds its reversal and none of its sales
    // lines has been paid again under the number.
    bool FacturaReversadaSinPagar(int idFactura);

    // Readers for reprints and vouchers.
    RegistroFactura getCorreccionesFactura(int idFactura, bool anuladas);
    RegistroFactura getDetalleCortesia(int idCortesia, const QDate& fecha, const QString& concepto, const QString& horaCorreccion);
    QVector<RegistroComanda> getComandasBorradas(const QDate& fecha);
    // The sale lines of the invoices reversed on a date, as they were before the reversal: per
    // invoice (IdMesa holds its number) and product, units and value positive. Empty without any.
    QVector<RegistroComanda> getFacturasReversadas(const QDate& fecha);
};
