#pragma once
// The bills of the receipt printer as layouts: pre-bill, invoice, payment receipt, settlement
// receipt of a credit sale, the two courtesy vouchers and the reservation ticket. Each takes the
// record it prints, already read, and the settings globals.
#include "orders/RegistroFactura.h"
#include "pos_printing/DisenoPos.h"

#include <QVariant>

namespace CuentasPos {

// The number of a bill: the prefix and "-" before it when there is one, else a numeric item.
QString NumeroDocumento(qlonglong numero);
// Units of the lines named GROUPON (discount vouchers), rounded after each addition.
int Groupones(const QVector<RegistroComanda>& lineas);

struct OpcionesPreFactura {
    QString idmesa;          // the table as the caller gave it
    Dinero descuento;        // the account's discount
    bool conPropina = true;
    QString medioPago;
    int groupones = 0;
    qlonglong numero = 0;    // the number the title shows
};
// The record's suggested tip follows what the pre-bill printed (0 without tip, the delivery
// charge on a delivery).
DocumentoPos PreFactura(RegistroFactura& f, const OpcionesPreFactura& o, const ContextoImpresion& c);

struct OpcionesFactura {
    qlonglong numero = 0;    // the number the title shows
    QString titulo;
    QString observaciones;
    QString fechaPago;
};
DocumentoPos Factura(RegistroFactura f, const OpcionesFactura& o, const ContextoImpresion& c);

// The payment receipt; mesa is the caller's table argument (tip labels of deliveries).
DocumentoPos Recibo(RegistroFactura f, int idFactura, const QString& mesa, const QString& titulo, const ContextoImpresion& c);
DocumentoPos ReciboVentaCredito(const RegistroFactura& f, const QString& idFactura, const QString& fecha, const ContextoImpresion& c);

// The special-courtesy voucher of an open account, and the reprint of a recorded courtesy.
DocumentoPos ValeCortesia(const RegistroFactura& f, const QString& titulo, int numero, const ContextoImpresion& c);
DocumentoPos CuentaCortesia(const RegistroFactura& f, int id, const QString& fecha, const QString& hora, const ContextoImpresion& c);

// A reservation row as the ticket prints it.
struct DatosReserva {
    QVariant fechaReserva, nombre, telefono, hora, mesa, detalles, abono, especie, fecha;
};
DocumentoPos Reserva(const DatosReserva& r, const ContextoImpresion& c);

} // namespace CuentasPos
