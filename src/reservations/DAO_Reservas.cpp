#include "reservations/DAO_Reservas.h"
#include "data/clsConnAdmin.h"
#include "data/VariablesEntorno.h"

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
