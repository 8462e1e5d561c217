#pragma once
#include <QString>

// Amounts of the open day's outflows by payment means.
struct TotalesMedios {
    double Efectivo = 0;
    double Tarjeta = 0;
    double Credito = 0;
};

// The open day's purchases and outflows (COMANCYG): what the order-line store needs of it.
class DAO_ComanCyG {
public:
    // Queues for deletion and deletes the invoice's "Descuentos en Ventas" rows.
    void EliminarDescuentoFactura(int idFactura);
    // The same for its "Retencion Fuente" rows (a reversed invoice settles again with its own).
    void EliminarRetencionFactura(int idFactura);
    double getDescuentoFactura(int idFactura);
    double getRteFteFactura(int idFactura);
    // "Compras y Gastos" rows other than sales discounts, by payment means.
    TotalesMedios totalComprasGastos();
    // "Pago Proveedores" rows by payment means, after a time of day ("" the whole day).
    TotalesMedios totalPagoProveedores(const QString& hora);
    // Sum of the "Traslado Efectivo" rows, after a time of day ("" the whole day).
    double totalTraslados(const QString& hora);
};
