/*
 * Detects a supplier's purchase invoice and goods receipt that share a number. Each Avisar
 * function looks for the other kind of document and, only when it exists, shows the message and
 * returns true. Each check is one summed query over the open-day table and the closed-history
 * table. A blank number, a missing id or no connection skips the query and gives false.
 */
#include "inventory/CruceEntregaProveedor.h"
#include "data/Interlocutor.h"
#include "data/Recordset.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

namespace cruce_entrega_proveedor {

bool hay(const QString& sql, const Parametros& p)
{
    // The query's first column is a count: true when the first row holds a number above 0; no row
    // counts as none.
    Recordset rs = ConnAdmin->Query(sql, p);
    return !rs.Eof() && rs.Field(0).toLongLong() > 0;
}

// The box that waits for Aceptar: which documents meet, and what it means.
bool avisar(const QString& cuales)
{
    MsgInformacion(cuales + QStringLiteral("\nSi son la misma entrega, el inventario y la deuda con el proveedor quedaron contados dos "
                                           "veces: anule uno de los dos documentos."),
                   ajustes().identidad.NombreEstablecimiento);
    // Always true, so the callers' Hay... && avisar(...) is true exactly when the box was shown.
    return true;
}

} // namespace cruce_entrega_proveedor

bool CruceEntregaProveedor::HayRecepcion(const QString& documentoProveedor, const QString& numero)
{
    const QString n = numero.trimmed(), d = documentoProveedor.trimmed();
    if (n.isEmpty() || d.isEmpty() || !ConnAdmin)
        return false;
    // Document and number are bound twice, once for each subquery's placeholders, in that order.
    const Parametros p{d, n, d, n};
    return cruce_entrega_proveedor::hay(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Recibo' AND IdTercero = ? AND NumeroRR = ?) + "
                       "(SELECT COUNT(*) FROM movinv WHERE Concepto = 'Recibo' AND IdTercero = ? AND NumeroRR = ?)"),
        p);
}

bool CruceEntregaProveedor::HayFacturaCompra(int idProveedor, const QString& numero)
{
    const QString n = numero.trimmed();
    if (n.isEmpty() || idProveedor <= 0 || !ConnAdmin)
        return false;
    // The id is bound as text, like the number.
    const QString id = QString::number(idProveedor);
    return cruce_entrega_proveedor::hay(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM COMANCYG WHERE Concepto = 'Compras y Gastos' AND Tercero = ? AND IdFactura = ?) + "
                       "(SELECT COUNT(*) FROM CONGEN WHERE Concepto = 'Compras y Gastos' AND Tercero = ? AND IdFactura = ?)"),
        {id, n, id, n});
}

bool CruceEntregaProveedor::AvisarTrasFactura(const QString& documentoProveedor, const QString& nombre, const QString& numero)
{
    return HayRecepcion(documentoProveedor, numero)
           && cruce_entrega_proveedor::avisar(QStringLiteral("La factura de compra %1 de %2 tiene el mismo número que un recibo de mercancía "
                                                             "ya registrado del mismo proveedor.")
                                                  .arg(numero.trimmed(), nombre.trimmed()));
}

bool CruceEntregaProveedor::AvisarTrasRecepcion(int idProveedor, const QString& nombre, const QString& numero)
{
    return HayFacturaCompra(idProveedor, numero)
           && cruce_entrega_proveedor::avisar(QStringLiteral("El recibo de mercancía de %1 lleva el número %2 de una factura de compra ya "
                                                             "registrada del mismo proveedor.")
                                                  .arg(nombre.trimmed(), numero.trimmed()));
}
