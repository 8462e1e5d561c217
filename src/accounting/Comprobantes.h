#pragma once
#include "ledger/Dao_ConGen.h"
#include "orders/RegistroFactura.h"
#include "parties/RegistroCxPg.h"
#include "parties/RegistroTercero.h"
#include "data/Dinero.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The accounting voucher of a stored document, for display only: which accounts a sales invoice,
// a purchase invoice, a supplier payment or a cash receipt moves. The account codes are fixed.
namespace Comprobantes {

enum class Tipo { FacturaVenta = 0, FacturaCompra = 1, ComprobanteEgreso = 2, ReciboCaja = 3 };

// One posting: the side it does not use holds 0.
struct Asiento {
    QString codigo;
    QString detalle;
    Dinero debito;
    Dinero credito;
    QString fecha;
};

// Cash ("*Efectivo*" first), credit ("*Credito*"; a purchase also "*Crédito*") or banks.
QString CuentaPago(const QString& texto, bool compra);

// The sale's lines carry their value less their share of the invoice's taxes (the taxes, each
// to the centavo, split among the lines by each line's own tax), so that the lines and the taxes
// add up to the sale's value to the centavo.
QVector<Asiento> ComprobanteVenta(const RegistroFactura& factura);
QVector<Asiento> ComprobanteCompra(const RegistroFacturaCompra& factura);
QVector<Asiento> ComprobanteEgreso(const RegistroCxPg& pago, const QString& proveedor);
QVector<Asiento> ReciboCaja(const RegistroCxPg& pago);

struct Resultado {
    QVector<Asiento> asientos;
    QString nombreArchivo;   // the name the grid's export gives the voucher
};
// Looks the document up and builds its voucher; what is missing or not found is told to the
// person and gives no postings. A sales or receipt number that is no number gives nothing,
// silently.
Resultado Buscar(Tipo tipo, const QString& numero, const RegistroTercero& proveedor);

QStringList Titulos();   // "Codigo", "Detalle", "Debito", "Credito", "Fecha"
QVector<int> Anchos();   // twips
// The grid's texts of a posting: amounts whole, with grouping.
QStringList Celdas(const Asiento& a);
// The search panel's caption for the kind.
QString Titulo(Tipo tipo);

}
