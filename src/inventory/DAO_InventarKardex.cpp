// The kardex of a supply, the point-in-time questions over the same history and the last count
// a supply keeps.
#include "catalogue/CodigoCatalogo.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"

#include <QDate>

// Only the supply's code, the date and the compacto flag reach KardexBuilder::Construir.
Kardex DAO_Inventar::getKardex(const RegistroInsumo& insumo, const QString& fecha, bool compacto)
{
    return KardexBuilder::Construir(insumo.Codigo, fecha, compacto);
}

// A filter of 1 or more restricts the search to that inventory number; anything lower searches
// every inventory.
QString DAO_Inventar::getFechaUltimoRegistroSaldo(qint16 filtro)
{
    // Only counts of supplies that exist.
    Recordset rs = filtro >= 1
        ? ConnAdmin->Query(QStringLiteral("SELECT MAX(M.Fecha) AS fecha FROM movinv M INNER JOIN INSUMOS I ON I.Codigo = M.Codigo "
                                          "WHERE M.Concepto = 'Registro Inventario' AND I.Inventario = ?"),
                           {int(filtro)})
        : ConnAdmin->Query(QStringLiteral("SELECT MAX(M.Fecha) AS fecha FROM movinv M INNER JOIN INSUMOS I ON I.Codigo = M.Codigo "
                                          "WHERE M.Concepto = 'Registro Inventario'"));
    const QString f = rs.Eof() ? QString() : rs.Texto(QStringLiteral("fecha"));
    // With no count, the fallback is 2001-01-01, the same default getInsumosInventario uses for
    // UInvF.
    return f.isEmpty() ? QStringLiteral("2001-01-01") : f;
}

// Lists the rows of the latest count date found by getFechaUltimoRegistroSaldo. CNT prefers
// CantidadRegistro and falls back to Cantidad.
Recordset DAO_Inventar::InventarioRegistrado(qint16 filtro)
{
    const QString d = getFechaUltimoRegistroSaldo(filtro);
    // Without a filter there is no join, and the unit comes from movinv.Unidad. With a filter, the
    // measure comes from INSUMOS.medida.
    if (filtro < 1)
        return ConnAdmin->Query(QStringLiteral("SELECT Nombre AS NOMBRE, COALESCE(CantidadRegistro, Cantidad) AS CNT, Unidad AS PORCION FROM movinv "
                                               "WHERE Fecha = ? AND Concepto = 'Registro Inventario' ORDER BY Nombre"),
                                {d});
    return ConnAdmin->Query(QStringLiteral("SELECT M.Nombre AS NOMBRE, COALESCE(M.CantidadRegistro, M.Cantidad) AS CNT, I.medida AS PORCION FROM movinv M "
                                           "INNER JOIN INSUMOS I ON I.Codigo = M.Codigo WHERE M.Fecha = ? "
                                           "AND M.Concepto = 'Registro Inventario' AND I.Inventario = ? ORDER BY M.Nombre"),
                            {d, int(filtro)});
}

Recordset DAO_Inventar::getSaldoFecha(const QString& fecha, const QString& codigo)
{
    const QDate f = FechaDeValor(fecha).value_or(QDate());
    const QString c = CodigoCatalogo::Normalizar(codigo);
    // c: the supply's latest count strictly before the date; with none, every movement counts.
    const QString ultimo = QStringLiteral(
        "COALESCE((SELECT MAX(Fecha) FROM movinv WHERE Codigo = ? AND Concepto = 'Registro Inventario' AND Fecha < ?), '')");
    // The first half takes movements after the last count and up to the date, leaving out counts
    // and 'Faltante'/'Sobrante' adjustments. The second half adds that count row itself. Take a
    // count on the 3rd and purchases on the 2nd and 5th: asking for the 6th returns the count and
    // the 5th's purchase, ordered by name, then date.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT Fecha, Codigo, Nombre, Concepto, Cantidad FROM movinv m WHERE Codigo = ? "
        "AND Concepto <> 'Registro Inventario' AND Concepto <> 'Faltante' AND Concepto <> 'Sobrante' AND Fecha > %1 AND Fecha <= ? "
        "UNION SELECT Fecha, Codigo, Nombre, Concepto, Cantidad FROM movinv m WHERE Codigo = ? AND Concepto = 'Registro Inventario' "
        "AND Fecha = %1 ORDER BY 3, 1").arg(ultimo),
                            {c, c, f, f, c, c, f});
}

// Returns the cost of the latest purchase on or before the date. When two purchases share a date,
// the higher ID wins. No purchase, or a non-numeric cost, gives 0.
double DAO_Inventar::getCostoFecha(const QString& codigo, const QString& fecha)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COSTO FROM movinv WHERE Concepto = 'Compra' AND Fecha <= ? AND Codigo = ? "
                                                   "ORDER BY Fecha DESC, ID DESC LIMIT 1"),
                                    {FechaDeValor(fecha).value_or(QDate()), CodigoCatalogo::Normalizar(codigo)});
    if (rs.Eof())
        return 0;
    const QVariant v = rs.Field(QStringLiteral("COSTO"));
    return EsNumerico(v) ? ValorNumerico(v) : 0;
}

bool DAO_Inventar::setFechasConteo(const RegistroInsumo& in)
{
    try {
        // An invalid count date is stored as a null of string type.
        const QVariant fecha = in.UInvF.isValid() ? QVariant(in.UInvF) : QVariant(QMetaType::fromType<QString>());
        // Returns true only when a supply row with the normalized code was updated.
        return ConnAdmin->comando(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE Codigo = ?"),
                                  {in.UInvC, fecha, CodigoCatalogo::Normalizar(in.Codigo)})
               > 0;
    } catch (const ErrorBD&) {
        // Inside a caller's transaction the failure is the caller's to roll back.
        if (ConnAdmin->EnTransaccion())
            throw;
        // Outside a transaction, a failed update returns false.
        return false;
    }
}
