#pragma once
#include "catalogue/RegistroProducto.h"

#include <QString>

// A product a customer returns against an invoice: its stock movement "Devolucion" and its
// return voucher ("Bono Devolucion") with the next voucher number, written together or not at all.
class Devoluciones {
public:
    // A product picked from the search: its code and the name shown. Sets the defaults of the
    // boxes (quantity 1, its unit price, invoice 0).
    void Elegir(const QString& codigo, const QString& nombre);
    const RegistroProducto& Producto() const { return m_producto; }
    QString NombreMostrado() const { return m_nombre; }
    QString Cantidad = QStringLiteral("1");
    QString Valor;
    QString Factura = QStringLiteral("0");

    // Enter in the quantity box: a quantity that is no number becomes 0; the value becomes
    // quantity × unit price, without decimals.
    void CantidadIngresada();
    // Leaving the value box: false (told) when the value is below quantity × unit price.
    bool ValorValido();

    enum class Campo { Ninguno, Nombre, Cantidad, Factura };
    // "Aceptar": the first failing check is told and nothing is written. Otherwise the movement
    // and the voucher are written in one transaction; the voucher number is given back (0 when
    // the writing failed and "Error en el registro" was told).
    Campo Registrar(const QString& nombre, int* bono = nullptr);

    // The next voucher number, taken atomically from the numbers already given.
    static int SiguienteBono();

private:
    RegistroProducto m_producto;
    QString m_nombre;
};
