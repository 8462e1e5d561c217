#pragma once
#include "parties/RegistroTercero.h"

#include <QString>

// Paying supplier invoices bought on credit, one instalment at a time, without a screen: the
// supplier and the invoice chosen stay chosen until others are, so that a second instalment
// goes to the same invoice.
class AbonosProveedores {
public:
    // The supplier of a row of the supplier list (its id as text); false for anything else.
    // Another supplier than the one chosen forgets the invoice chosen.
    bool ElegirProveedor(const QString& idTexto);
    // The invoice of a row of the supplier's invoices; false (the detail stays) when empty.
    bool ElegirFactura(const QString& factura);

    const RegistroTercero& proveedor() const { return m_proveedor; }
    const QString& factura() const { return m_factura; }
    bool hayFactura() const { return m_hayFactura; }
    // "Proveedor " and the supplier's id.
    QString Nota() const;

    // One instalment of the amount typed, in "Efectivo" or "Tarjeta": checked, booked with its
    // outflow and outbox rows in one transaction, the invoice settled when it reaches zero.
    // Tells the person the outcome; true when booked.
    bool RegistrarAbono(const QString& montoTexto, const QString& especie);

private:
    RegistroTercero m_proveedor;
    QString m_factura;
    bool m_hayFactura = false;
};
