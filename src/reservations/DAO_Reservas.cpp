#include "reservations/DAO_Reservas.h"
#include "data/clsConnAdmin.h"
#include "data/VariablesEntorno.h"
#include "orders/Encolar.h"

QString DAO_Reservas::getDetalleHoy()
{
    return getDetalleHoy(FechaTrabajo);
}

QString DAO_Reservas::getDetalleHoy(const QDate& fechaTrabajo)
{
    QString r = QStringLiteral("Las Reservas para hoy son :\r\n");
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Hora, Nombre, Personas, Detalles FROM RESERVAS WHERE FechaReserva = ?"),
                                    {fechaTrabajo.toString(Qt::ISODate)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QVariant personas = rs.Field(QStringLiteral("Personas"));
        r += QStringLiteral("\r\n") + rs.Texto(QStringLiteral("Hora")) + QStringLiteral("   ")
            + rs.Texto(QStringLiteral("Nombre")).left(10) + QStringLiteral("     ")
            + (personas.isNull() ? QString() : QString::number(personas.toLongLong())) + QStringLiteral(" Personas  ")
            + rs.Texto(QStringLiteral("Detalles")).left(60);
    }
    return r;
}

void DAO_Reservas::ReversarReserva(int idFactura)
{
    Recordset r = ConnAdmin->Query(QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE IdTercero = ?"), {idFactura});
    if (r.Eof())
        return;
    const QString codigo = QString::number(r.Entero(QStringLiteral("IdCodigo")));
    Recordset pago = ConnAdmin->Query(QStringLiteral(
        "SELECT * FROM COMANCYG WHERE Concepto = 'Pago Proveedores' AND Mesero LIKE 'CENTRAL RESERVAS%' AND IdFactura = ?"), {codigo});
    for (; !pago.Eof(); pago.MoveNext()) {
        Encolar(pago, CodigoTabla::ComanCyG, QStringLiteral("E"));
        ConnAdmin->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IDCOMANDA = ?"), {pago.Entero(QStringLiteral("IDCOMANDA"))});
    }
    ConnAdmin->comando(QStringLiteral(
        "UPDATE CXPG SET Estado = 'Pendiente', FechaPago = NULL, Especie = '' WHERE Concepto LIKE 'Abono Reserva%' AND IdFactura = ?"),
                       {codigo});
    Recordset cxpg = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG WHERE Concepto LIKE 'Abono Reserva%' AND IdFactura = ?"), {codigo});
    EncolarTodas(cxpg, CodigoTabla::CxPg, QStringLiteral("A"));
    ConnAdmin->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Pendiente', IdTercero = 0 WHERE IdCodigo = ?"), {codigo.toInt()});
}
