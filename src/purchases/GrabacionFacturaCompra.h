#pragma once
#include "parties/RegistroTercero.h"
#include "purchases/FacturaCompra.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// A supplier invoice as the window hands it to be saved: its number, payment means ("Efectivo",
// "Tarjeta" or "Crédito"), supplier, lines and the texts of the two withholding boxes.
struct FacturaCompraGrabar {
    QString Numero;
    QString Especie;
    RegistroTercero Proveedor;
    QVector<LineaFacturaCompra> Lineas;
    QString ReteFuente;
    QString ReteIca;
};

struct ResultadoGrabacionCompra {
    bool Grabada = false;
    QString Mensaje;      // why it was not saved (already shown to the person)
    Dinero Total;         // the invoice's total after both withholdings
};

// An invoice saved earlier in the open day, back in the grid's form.
struct FacturaCompraCargada {
    bool Encontrada = false;
    QVector<LineaFacturaCompra> Lineas;
    Dinero ReteFuente;
    Dinero ReteIca;
};

// The purchase receipt of an invoice of the open day; the report printer registers it.
using ImpresionReciboCompra = std::function<void(const QString& idFactura, int proveedor, bool historico)>;
void RegistrarReciboCompra(ImpresionReciboCompra imprimir);
// Prints the receipt.
void ReciboCompra(const QString& idFactura, int proveedor, bool historico);

namespace GrabacionFacturaCompra {

// Saves the invoice over whatever the open day held under its number and supplier: the supplier
// marked as such, the old lines and payable removed, every line, the ICA withholding and the
// withholding at source registered, and for "Crédito" the payable of the total after
// withholdings. All of it or nothing. Refused, with nothing written and the reason shown: no
// number or no supplier, no line, a line whose quantity, base or total is no number or whose
// total is below its base of 0 or more (named), a withholding typed that is no amount of 0 or more, an
// invoice already paid in the ledger, a line the register refuses.
ResultadoGrabacionCompra Grabar(const FacturaCompraGrabar& f);
// After a save that moved money, with "Imprimir Notificaciones Compras" on: offers the receipt.
void OfrecerRecibo(const FacturaCompraGrabar& f, const ResultadoGrabacionCompra& r);
// The lines and withholdings saved under the number and supplier.
FacturaCompraCargada Cargar(const QString& numero, int proveedor);

} // namespace GrabacionFacturaCompra
