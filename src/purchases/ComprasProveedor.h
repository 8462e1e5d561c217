#pragma once
#include "data/Recordset.h"
#include "parties/RegistroTercero.h"

#include <QDate>
#include <QString>

// What was bought from whom, over the history of closed days, without a screen: the purchases
// of one item between two dates with their suppliers and unit prices, and what one supplier
// sold the business between two dates.
class ComprasProveedor {
public:
    // The names offered for purchases and expenses: code (0 for an expense item), name, account,
    // measure, kind (1 supply, 2 expense item).
    static Recordset NombresCompra();
    // The supplier search: id, document, name, kind.
    static Recordset Proveedores();

    // The item of a search row (its code cell): an expense item (code 0) or an unknown code
    // leaves no item, so a query then lists the rows without an item code.
    void ElegirInsumo(const QString& codigo);
    // The supplier of a search row (its id cell); its stored name, empty when none.
    QString ElegirProveedor(const QString& idTexto);

    const QString& codigoInsumo() const { return m_codigo; }
    const RegistroTercero& proveedor() const { return m_proveedor; }

    // DETALLE, Precio, UNITARIO, idFactura, Fecha: history purchases of the item.
    Recordset ConsultarInsumo(const QDate& desde, const QDate& hasta) const;
    // NOMBREPRODUCTO, Precio, UNITARIO, idFactura, Fecha: every history row of the supplier.
    Recordset ConsultarProveedor(const QDate& desde, const QDate& hasta) const;

private:
    QString m_codigo;
    RegistroTercero m_proveedor;
};
