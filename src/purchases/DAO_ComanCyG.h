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
    double getDescuentoFactura(int idFactura);
    double getRteFteFactura(int idFactura);
    // "Compras y Gastos" rows other than sales discounts, by payment means.
    TotalesMedios totalComprasGastos();
    // "Pago Proveedores" rows by payment means, after a time of day ("" the whole day).
    TotalesMedios totalPagoProveedores(const QString& hora);
    // Sum of the "Traslado Efectivo" rows, after a time of day ("" the whole day).
    double totalTraslados(const QString& hora);
    // Paid cash purchases and expenses ("Compras y Gastos", "Efectivo", "Cancelado"), after a
    // time of day ("" and "00:00:00" the whole day).
    double totalEfectivo(const QString& hora);
    // Every purchase and expense, whatever its means or state, as an amount 0 or more.
    double totalCyG(const QString& hora);
    // A cash transfer of the open day: "ENTREGAR EFECTIVO" is stored negative, "RECIBIR EFECTIVO"
    // positive, whatever sign the amount had; the reason keeps its first 50 characters. Queued
    // for the server. False after telling the person when it could not be stored (inside a
    // caller's transaction the failure rises instead).
    bool RegistrarTraslado(const QString& tipo, double valor, const QString& motivo);
};
