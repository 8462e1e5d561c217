#pragma once
#include <QString>

// The audit log CORRECCIONES, as every store writes it: rows are only ever added. The order
// store's own readings of it (courtesies, deleted lines, reversed invoices) are DAO_Correcciones.
class BitacoraCorrecciones {
public:
    bool FacturaAnulada(double idFactura);
    // The log holds the reversal of this invoice.
    bool FacturaReversada(int idFactura);
    // The generic row: now, the working date, Valor 0, the signed-in user as responsible.
    void registrar(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                   const QString& idFactura, const QString& idmesa);
};
