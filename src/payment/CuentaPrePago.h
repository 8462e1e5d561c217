#pragma once
#include "payment/EleccionesPago.h"

#include <QString>

// The prepaid account that pays a bill: found by the holder's document (locally, or on the
// central server on a school register), its available balance set against the amount, accepted
// only when the balance exceeds it. Writes nothing: the payment books the charge.
class CuentaPrePago {
public:
    explicit CuentaPrePago(Dinero valorVenta) : m_valor(valorVenta) {}

    // Enter in the document box. False (the person told "Cliente no encontrado", why the text is
    // no document, or why the central server gave no holder) when nobody was found; nothing of
    // the last holder stays, so no figure of another person is ever shown.
    bool Buscar(const QString& documento);
    QString Nombre() const { return m_nombre; }
    Dinero Saldo() const { return m_saldo; }
    Dinero ValorVenta() const { return m_valor; }
    Dinero Diferencia() const { return m_saldo - m_valor; }
    // The balance is enough for the amount (strictly more) and the holder is the one shown.
    bool Suficiente() const;
    // "Aceptar": the account when it can pay, else nothing accepted.
    PrePagoElegido Aceptar(const QString& fechaPago) const;

private:
    Dinero m_valor;
    Dinero m_saldo;
    QString m_nombre;
    int m_idTercero = 0;
    QString m_documento;
    bool m_encontrado = false;
};
