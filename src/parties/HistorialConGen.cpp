/*
 * Runs one statement each on CONGEN through the shared ConnAdmin connection, binding the values as
 * parameters.
 */
#include "parties/HistorialConGen.h"

void HistorialConGen::Copiar(const QStringList& columnas, const std::function<QString(const QString&)>& sentencia, const Parametros& p)
{
    // sentencia gets e.g. "INSERT INTO CONGEN (Fecha, Valor) " and must return the whole
    // statement; p binds its placeholders.
    ConnAdmin->comando(sentencia(QStringLiteral("INSERT INTO CONGEN (%1) ").arg(columnas.join(QStringLiteral(", ")))), p);
}

void HistorialConGen::MarcarFacturaParaImprimir(const QString& idFactura)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET Detalle = 'Imprimir' WHERE idfactura = ? AND concepto = 'Ventas'"), {idFactura});
}

int HistorialConGen::PonerCliente(int idTercero, int idFactura, const QDate& fecha)
{
    // Returns what comando gives for the update, which the header reads as the rows changed.
    return ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET Tercero = ? WHERE idfactura = ? AND fecha = ?"),
                              {QString::number(idTercero), QString::number(idFactura), fecha});
}

void HistorialConGen::ReiniciarConsumoCliente(int idTercero)
{
    ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET usuario = 'X' WHERE concepto = 'Ventas' AND Tercero = ?"), {QString::number(idTercero)});
}

void HistorialConGen::MarcarMes(const QVariant& marca, const QString& concepto, const QString& mes)
{
    // substr(Fecha, 6, 2) takes the month of a "yyyy-MM-dd" text; NULL is tested apart because ok
    // <> ? is never true on NULL.
    ConnAdmin->comando(QStringLiteral("UPDATE CONGEN SET ok = ? WHERE Concepto = ? AND substr(Fecha, 6, 2) = ? AND (ok IS NULL OR ok <> ?)"),
                       {marca, concepto, mes, marca});
}
