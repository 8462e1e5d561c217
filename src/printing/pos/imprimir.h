#pragma once
#include <QString>

// The point-of-sale documents the order-line store asks for: kitchen and bar tickets per
// preparation area, deletion tickets, the pre-bill, the courtesy voucher and the voided-line
// voucher. A line's ticket mark is cleared only once its ticket has printed.
class imprimir {
public:
    // One ticket per preparation area route with the table's lines still waiting for it.
    void ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool tableta);
    // One deletion ticket per area with the table's lines marked for deletion.
    void EliminaComandaFactura(const QString& mesa, const QString& justificacion, int idFactura, bool tableta);
    // The pre-bill of the table; unless a courtesy, the bill print is recorded and the number
    // it gave is printed.
    void PreFactura(const QString& idmesa, double descuento, int idTercero, double domicilio, bool conPropina, const QString& medioPago,
                    bool esCortesia, int cntGroupones, int listaPrecio);
    // The courtesy voucher of the table's pending account; nothing when it has no line.
    void ValeCortesia(const QString& mesa, const QString& concepto, int numero = 0);
    void valeAnulacion(double cantidad, const QString& producto, const QString& mesa, const QString& mesero, const QString& hora,
                       const QString& negocio);
    // Device name of the printer a setting names ("Factura" or "Comanda"), or of the default.
    static QString NombreImpresora(const QString& valor);
};
