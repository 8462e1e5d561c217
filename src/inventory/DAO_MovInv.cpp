#include "inventory/DAO_MovInv.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "orders/EntornoComandas.h"
#include "orders/Encolar.h"

bool DAO_MovInv::RegistrarMovimiento(const RegistroMovimiento& m, double item, const QString& fecha)
{
    const qlonglong id = ConnAdmin->Insert(QStringLiteral(
        "INSERT INTO movinvhoy (Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, "
        "SyA, NumeroRR, Control, COSTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                           {m.Codigo, m.Nombre, m.Concepto, item, EntornoComandas::HoraActual(),
                                            fecha.isEmpty() ? EntornoComandas::FechaTrabajoTexto() : fecha, m.Cantidad, m.Detalle,
                                            m.Usuario.isEmpty() ? EntornoComandas::NombreUsuario() : m.Usuario,
                                            m.Unidad.isEmpty() ? QStringLiteral("Unidad") : m.Unidad, m.IdTercero,
                                            m.SyA.isEmpty() ? QStringLiteral("0") : m.SyA,
                                            m.NumeroRR.isEmpty() ? QStringLiteral("0") : m.NumeroRR,
                                            m.Control.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(m.Control), m.Costo});
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM movinvhoy WHERE ID = ?"), {id});
    Encolar(rs, CodigoTabla::Movimientos, QStringLiteral("A"));
    return true;
}

namespace dao_movinv {

int siguienteNumero(const QString& clave)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1"), {clave});
    if (rs.Eof())
        return 1;
    const QVariant v = rs.Field(QStringLiteral("Descripcion"));
    if (v.isNull())
        return 1;
    const auto n = NumeroDeTexto(v.toString());
    if (!n)
        throw ErrorBD(-13, QStringLiteral("El consecutivo \"%1\" no es un número: %2").arg(clave, v.toString()));
    return int(EnteroPar(*n)) + 1;
}

} // namespace dao_movinv

int DAO_MovInv::NuevoNumeroRemision()
{
    return dao_movinv::siguienteNumero(QStringLiteral("Numero de Remision"));
}

int DAO_MovInv::NuevoNumeroRecibo()
{
    return dao_movinv::siguienteNumero(QStringLiteral("Numero de Recibo Productos y/o Insumos"));
}
