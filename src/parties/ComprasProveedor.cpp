/*
 * Queries what was bought of one input or from one supplier between two dates. The names list
 * comes from a source registered once by another subsystem, else from a default query on INSUMOS.
 * ElegirInsumo and ElegirProveedor set the code and the party that the two Consultar calls then
 * read.
 */
#include "parties/ComprasProveedor.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"

namespace compras_proveedor {

ComprasProveedor::FuenteNombres& fuente()
{
    // One source shared by every instance; empty until RegistrarNombres is called.
    static ComprasProveedor::FuenteNombres f;
    return f;
}

} // namespace compras_proveedor

void ComprasProveedor::RegistrarNombres(FuenteNombres fuente)
{
    compras_proveedor::fuente() = std::move(fuente);
}

Recordset ComprasProveedor::NombresCompra()
{
    if (compras_proveedor::fuente())
        return compras_proveedor::fuente()();
    // Default list: inputs with codes longer than four characters in category 'Materia Prima',
    // with a fixed CODIGOC and Clase 1.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo AS CODIGOAB, Nombre, '143010001' AS CODIGOC, medida AS Medida, 1 AS Clase FROM INSUMOS "
        "WHERE LENGTH(Codigo) > 4 AND Categoria = 'Materia Prima' ORDER BY Nombre"));
}

Recordset ComprasProveedor::Proveedores()
{
    return DAO_Terceros().ListaProveedores();
}

void ComprasProveedor::ElegirInsumo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    // Empty text or "0" clears the choice; otherwise the code is taken as getInsumo returns it.
    m_codigo = c.isEmpty() || c == QLatin1String("0") ? QString() : DAO_Inventar().getInsumo(c).Codigo;
}

QString ComprasProveedor::ElegirProveedor(const QString& idTexto)
{
    bool ok = false;
    const int id = idTexto.trimmed().toInt(&ok);
    // Text that is not a number, or a number of zero or less, gives an empty record and an empty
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
