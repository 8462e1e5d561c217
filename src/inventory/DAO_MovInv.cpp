#include "inventory/DAO_MovInv.h"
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
