#include "parties/DAO_CxPg.h"
#include "data/clsConnAdmin.h"
#include "orders/EntornoComandas.h"
#include "orders/Encolar.h"

void DAO_CxPg::cerrarAbonoReserva(int idReserva)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT IDCOMANDA FROM CXPG WHERE Concepto LIKE 'Abono Reserva%' AND IdFactura = ? ORDER BY IDCOMANDA"),
                                    {QString::number(idReserva)});
    for (; !rs.Eof(); rs.MoveNext())
        setCerrarRegistro(rs.Entero(QStringLiteral("IDCOMANDA")), QStringLiteral("Tarjeta"));
}

void DAO_CxPg::setCerrarRegistro(qlonglong idComanda, const QString& especie)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CXPG SET Estado = 'Cancelado', FechaPago = ?, Especie = ? WHERE IDCOMANDA = ?"),
                       {EntornoComandas::FechaTrabajoTexto(), especie, idComanda});
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG WHERE IDCOMANDA = ?"), {idComanda});
    Encolar(rs, CodigoTabla::CxPg, QStringLiteral("A"));
}

void DAO_CxPg::EliminarVenta(int idFactura, int idEmpleado)
{
    const QString n = QString::number(idFactura);
    const QString concepto = QStringLiteral("Consumo Factura N° ") + n;
    // The rows queued for deletion are the rows deleted; employee 0 (the annulment) means any.
    QString filtro = QStringLiteral("IdFactura = ? AND Fecha = ? AND Concepto = ?");
    Parametros p{n, EntornoComandas::FechaTrabajoTexto(), concepto};
    if (idEmpleado > 0) {
        filtro += QStringLiteral(" AND IdEmpleado = ?");
        p << idEmpleado;
    }
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG WHERE ") + filtro, p);
    EncolarTodas(rs, CodigoTabla::CxPg, QStringLiteral("E"));
    ConnAdmin->comando(QStringLiteral("DELETE FROM CXPG WHERE ") + filtro, p);
}

QString DAO_CxPg::getFechaLimitePago(int idFactura, const QDate& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT FechaPago FROM CXPG WHERE IdFactura = ? AND Concepto LIKE 'Consumo Factura N°%' AND Fecha = ?"),
                                    {QString::number(idFactura), fecha});
    return rs.Eof() ? QString() : rs.Texto(QStringLiteral("FechaPago"));
}
