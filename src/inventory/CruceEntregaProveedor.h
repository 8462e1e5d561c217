#pragma once
#include <QString>

// One delivery of a supplier may be entered twice: as his purchase invoice and as a goods
// receipt. Both raise the stock and what is owed to him, so when the two meet under the same
// supplier and document number the person is told (a box that waits for Aceptar); nothing is
// refused, since a supplier may number his invoices and his delivery notes alike.
namespace CruceEntregaProveedor {

// A goods receipt of the supplier (his document number, as the register keeps it) carrying that
// sender's number, today or on a closed day.
bool HayRecepcion(const QString& documentoProveedor, const QString& numero);
// A purchase invoice of the supplier (his id) under that number, today or on a closed day.
bool HayFacturaCompra(int idProveedor, const QString& numero);

// After a purchase invoice was saved, and after a goods receipt was registered: the warning
// when the other document of the same delivery is there. True when it was shown.
bool AvisarTrasFactura(const QString& documentoProveedor, const QString& nombre, const QString& numero);
bool AvisarTrasRecepcion(int idProveedor, const QString& nombre, const QString& numero);

} // namespace CruceEntregaProveedor
