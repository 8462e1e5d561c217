#include "shell/BitacoraCorrecciones.h"
#include "data/FechaTrabajo.h"
#include "data/clsConnAdmin.h"
#include "shell/EntornoComandas.h"

namespace bitacora_correcciones {

qlonglong numeroFactura(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? qlonglong(v) : 0;
}

} // namespace bitacora_correcciones

bool BitacoraCorrecciones::FacturaAnulada(double idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE idFactura = ? LIMIT 1"),
                                    {qlonglong(idFactura)});
    return !rs.Eof();
}

bool BitacoraCorrecciones::FacturaReversada(int idFactura)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE idFactura = ? AND Estado = 'Factura Reversada' LIMIT 1"),
                                    {idFactura});
    return !rs.Eof();
}

void BitacoraCorrecciones::registrar(const QString& NombreProducto, const QString& Concepto, const QString& Tabla, double Cantidad,
                                     const QString& idFactura, const QString& idmesa)
{
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO CORRECCIONES (Hora, Fecha, Valor, NombreProducto, Cantidad, Concepto, Responsable, Estado, idFactura, idMesa) "
        "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?)"),
                       {EntornoComandas::HoraActual(), FechaTrabajoTexto(), NombreProducto, Cantidad, Concepto,
                        EntornoComandas::NombreUsuario(), Tabla, bitacora_correcciones::numeroFactura(idFactura), idmesa});
}
