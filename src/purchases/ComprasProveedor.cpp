/*
 * Picks one item or one supplier from a search row and queries the purchase history by it, so
 * ConsultarInsumo and ConsultarProveedor use whatever the last ElegirInsumo or ElegirProveedor
 * call left.
 */
#include "purchases/ComprasProveedor.h"
#include "inventory/DAO_Inventar.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"

Recordset ComprasProveedor::NombresCompra()
{
    return DAO_Inventar().getNombresCyG();
}

Recordset ComprasProveedor::Proveedores()
{
    return DAO_Terceros().ListaProveedores();
}

void ComprasProveedor::ElegirInsumo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // A blank code or "0" clears the item. Any other code is replaced by the code the inventory
    // store returns for it.
    m_codigo = c.isEmpty() || c == QLatin1String("0") ? QString() : DAO_Inventar().getInsumo(c).Codigo;
}

QString ComprasProveedor::ElegirProveedor(const QString& idTexto)
{
    bool ok = false;
    const int id = idTexto.trimmed().toInt(&ok);
    // Text that is not a number, or an id of 0 or less, gives an empty record and so an empty
    // name.
    m_proveedor = ok && id > 0 ? DAO_Terceros().CargarTercero(id) : RegistroTercero();
    return m_proveedor.Nombre;
}

Recordset ComprasProveedor::ConsultarInsumo(const QDate& desde, const QDate& hasta) const
{
    return Dao_ConGen().getInsumoProveedorRs(m_codigo, desde, hasta);
}

Recordset ComprasProveedor::ConsultarProveedor(const QDate& desde, const QDate& hasta) const
{
    return Dao_ConGen().getProveedorInsumoRs(m_proveedor.idTercero, desde, hasta);
}
