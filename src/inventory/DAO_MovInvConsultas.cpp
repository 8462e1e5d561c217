// Read-only queries of the movement register. Shortages and surpluses found by counts are
// differences, not movements: the history, the day's sums and the per-item sums leave them out.
#include "catalogue/CodigoCatalogo.h"
#include "data/FechaTrabajo.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"

#include <QDate>
#include <utility>

namespace dao_movinv_consultas {

// sinDiferencias uses the bare column name, so it fits queries over one table; soloDiferencias
// names the alias M, so it only fits queries that alias movinv as M.
const QString sinDiferencias = QStringLiteral("Concepto <> 'Faltante' AND Concepto <> 'Sobrante'");
const QString soloDiferencias = QStringLiteral("(M.Concepto = 'Faltante' OR M.Concepto = 'Sobrante')");

// First day of the month of a year, and of the month after.
QPair<QDate, QDate> mes(int anio, int m)
{
    // qBound keeps the month in 1..12, so 0 reads as January and 13 as December. For m = 12 the
    // pair is the 1st of December and, through addMonths, the 1st of January of the next year;
    // callers compare with >= the first and < the second.
    const QDate desde(anio, qBound(1, m, 12), 1);
    return {desde, desde.addMonths(1)};
}

// Columns are read by position (code, name, sum), so every query passed here must select them in
// that order.
QVector<RegistroInsumo> sumas(Recordset rs)
{
    QVector<RegistroInsumo> r;
    r.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroInsumo s;
        s.Codigo = CodigoCatalogo::Normalizar(rs.Field(0));
        s.Nombre = rs.Field(1).toString();
        s.cantidad = ValorNumerico(rs.Field(2));
        r.append(std::move(s));
    }
    // An empty result still yields one default record, so callers always get at least one element.
    if (r.isEmpty())
        r.append(RegistroInsumo());
    return r;
}

// Differences as records from element 1; element 0 stays empty.
QVector<RegistroMovimiento> diferencias(Recordset rs)
{
    // Built with one default element, so the records read start at index 1.
    QVector<RegistroMovimiento> r(1);
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroMovimiento m;
        m.Id = int(rs.Entero(QStringLiteral("numero")));
        m.Nombre = rs.Texto(QStringLiteral("nomb"));
        m.Concepto = rs.Texto(QStringLiteral("Concepto"));
        m.Cantidad = rs.Doble(QStringLiteral("cant"));
        m.Fecha = rs.Texto(QStringLiteral("fecht"));
        // The column is present only when faltantes was called with antecedente true.
        if (rs.HasField(QStringLiteral("Antecedente")))
            m.Antecedente = rs.Texto(QStringLiteral("Antecedente"));
        r.append(m);
    }
    return r;
}

// The inventory is bound first because the I.Filtro placeholder comes before those in condicion; p
// must then hold condicion's values in their own order. Rows come newest date first, and within a
// date newest ID first.
Recordset faltantes(qint16 inventario, const QString& condicion, const Parametros& p, bool antecedente)
{
    Parametros todos{int(inventario)};
    todos << p;
    return ConnAdmin->Query(QStringLiteral(
        "SELECT M.ID AS numero, I.Nombre AS nomb, M.Concepto AS Concepto, M.Cantidad AS cant, M.Fecha AS fecht%1 "
        "FROM movinv M INNER JOIN INVENTAR I ON M.Nombre = I.Nombre WHERE %2 AND I.Filtro = ? AND %3 ORDER BY M.Fecha DESC, M.ID DESC")
                                .arg(antecedente ? QStringLiteral(", M.Antecedente AS Antecedente") : QString(), soloDiferencias, condicion),
                            todos);
}

// Expects a query whose first column of the first row is the sum; no row gives 0.
double suma(const QString& sql, const Parametros& p, const QString& titulo)
{
    try {
        Recordset rs = ConnAdmin->Query(sql, p);
        return rs.Eof() ? 0 : ValorNumerico(rs.Field(0));
    } catch (const ErrorBD& e) {
        // Inside an open transaction the database error is rethrown so the enclosing transaction
        // fails as a whole; outside one it is shown and 0 is returned.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(e.Descripcion(), titulo);
        return 0;
    }
}

} // namespace dao_movinv_consultas

// Both ends are inclusive, and rows come in ID order. Differences are left out.
Recordset DAO_MovInv::historialMovimiento(const QString& fInicial, const QString& fFinal)
{
    try {
        return ConnAdmin->Query(QStringLiteral(
            "SELECT Codigo, Nombre, Concepto, Cantidad, Unidad AS UNIDAD, Detalle, Usuario, Fecha FROM movinv "
            "WHERE Fecha >= ? AND Fecha <= ? AND %1 ORDER BY ID").arg(dao_movinv_consultas::sinDiferencias),
                                {FechasInventario::Iso(fInicial), FechasInventario::Iso(fFinal)});
    } catch (const ErrorInventario& e) {
        // An ErrorInventario is shown and answered with an empty Recordset even inside a
        // transaction, unlike the database error below.
        MsgInformacion(e.Mensaje(), QStringLiteral("Error movinv Historial Movimiento"));
        return Recordset();
    } catch (const ErrorBD& e) {
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(e.Descripcion(), QStringLiteral("Error movinv Historial Movimiento"));
        return Recordset();
    }
}

// Database errors are not caught here and reach the caller.
Recordset DAO_MovInv::getMovimientoHoyRs()
{
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM movinvhoy WHERE Fecha = ? ORDER BY ID DESC"),
                            {FechaTrabajoTexto()});
}

// The bool argument is ignored. Count rows ('Registro Inventario') are left out with the
// differences, so only the day's movements are summed.
QVector<RegistroInsumo> DAO_MovInv::getMovimientosDia(bool)
{
    return dao_movinv_consultas::sumas(ConnAdmin->Query(QStringLiteral(
        "SELECT Codigo, Nombre, SUM(Cantidad) AS NUM FROM movinvhoy "
        "WHERE %1 AND Concepto <> 'Registro Inventario' AND Fecha = ? GROUP BY Codigo, Nombre ORDER BY Codigo")
                                                            .arg(dao_movinv_consultas::sinDiferencias),
                                                        {FechaTrabajoTexto()}));
}

// For each supply, sums the rows after its last count date (UInvF, where empty or null counts as
// '2001-01-01') and before the working date. An inventario of 0 drops the filter, covering all
// inventories.
QVector<RegistroInsumo> DAO_MovInv::getMovimientosDesdeConteo(qint16 inventario)
{
    try {
        Parametros p{FechaTrabajoTexto()};
        QString filtro;
        if (inventario != 0) {
            filtro = QStringLiteral(" AND I.Inventario = ?");
            // Appended after the working date because its placeholder comes after M.Fecha < ? in
            // the statement.
            p << int(inventario);
        }
        // Rows of the working date itself are still in the open day.
        return dao_movinv_consultas::sumas(ConnAdmin->Query(QStringLiteral(
            "SELECT I.Codigo, I.Nombre, SUM(M.Cantidad) AS NUM FROM movinv M INNER JOIN INSUMOS I ON M.Codigo = I.Codigo "
            "WHERE COALESCE(NULLIF(I.UInvF, ''), '2001-01-01') < M.Fecha AND M.Fecha < ?%1 GROUP BY I.Codigo, I.Nombre ORDER BY I.Codigo")
                                                                .arg(filtro),
                                                            p));
    } catch (const ErrorBD&) {
        if (ConnAdmin->EnTransaccion())
            throw;
        // Outside a transaction the error is swallowed without a message and one blank record is
        // returned, matching the empty result of sumas.
        return {RegistroInsumo()};
    }
}

QVector<RegistroMovimiento> DAO_MovInv::getFaltantesSobrantes(qint16 inventario, qint16 mes)
{
    // The month is taken in the year of the working date, from its first day up to, but not
    // including, the first of the next month.
    const auto [desde, hasta] = dao_movinv_consultas::mes(FechasInventario::Trabajo().year(), mes);
    return dao_movinv_consultas::diferencias(
        dao_movinv_consultas::faltantes(inventario, QStringLiteral("M.Fecha >= ? AND M.Fecha < ?"), {desde, hasta}, true));
}

QVector<RegistroMovimiento> DAO_MovInv::getFaltantesSobrantesFecha(qint16 inventario, const QString& fecha)
{
    return dao_movinv_consultas::diferencias(
        dao_movinv_consultas::faltantes(inventario, QStringLiteral("M.Fecha = ?"), {FechasInventario::Iso(fecha)}, true));
}

// Only differences with no Antecedente. The column is not selected, since the filter makes it null
// on every row.
QVector<RegistroMovimiento> DAO_MovInv::getFaltantesSobrantesSinLegalizar(qint16 inventario, qint16 mes)
{
    const auto [desde, hasta] = dao_movinv_consultas::mes(FechasInventario::Trabajo().year(), mes);
    return dao_movinv_consultas::diferencias(dao_movinv_consultas::faltantes(
        inventario, QStringLiteral("M.Antecedente IS NULL AND M.Fecha >= ? AND M.Fecha < ?"), {desde, hasta}, false));
}

// The string argument is ignored. The date bound first matches M.Fecha = ?, and the inventory
// comes after it for the optional filter; 0 means every inventory.
Recordset DAO_MovInv::InconsistenciasHoy(qint16 inventario, const QString&)
{
    // The differences found by the inventory's last count, whatever date the caller has.
    Parametros p{DAO_Inventar().getFechaUltimoRegistroSaldo(inventario)};
    QString filtro;
    if (inventario != 0) {
        filtro = QStringLiteral(" AND I.Inventario = ?");
        p << int(inventario);
    }
    return ConnAdmin->Query(QStringLiteral(
        "SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, M.Concepto AS CONCEPTO, I.medida AS MEDIDA "
        "FROM movinv M INNER JOIN INSUMOS I ON I.Codigo = M.Codigo WHERE %1 AND M.Fecha = ?%2 ORDER BY M.Concepto, M.Nombre")
                                .arg(dao_movinv_consultas::soloDiferencias, filtro),
                            p);
}

Recordset DAO_MovInv::InconsistenciasMes(qint16 inventario, qint16 mes)
{
    // The month of the working date's year, not of every year in the history.
    const auto [desde, hasta] = dao_movinv_consultas::mes(FechasInventario::Trabajo().year(), mes);
    // Here the inventory is always bound to I.Filtro, so 0 is not read as every inventory. The
    // join is by name to INVENTAR, not by code to INSUMOS.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT M.Nombre AS NOMBRE, M.Cantidad AS CANTIDAD, I.CantidadMedida AS CANTIDADMEDIDA, M.Concepto AS CONCEPTO, M.Fecha AS FECHA "
        "FROM movinv M INNER JOIN INVENTAR I ON I.Nombre = M.Nombre WHERE %1 AND M.Fecha >= ? AND M.Fecha < ? AND I.Filtro = ? "
        "ORDER BY M.Fecha, M.Concepto").arg(dao_movinv_consultas::soloDiferencias),
                            {desde, hasta, int(inventario)});
}

// Sums the rows after fechaU up to and including fechaD for one name. A date FechaDeValor cannot
// read is bound as an invalid QDate.
double DAO_MovInv::MovimientoDesdeHasta(const QString& nombre, const QString& fechaU, const QString& fechaD)
{
    return dao_movinv_consultas::suma(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Fecha > ? AND Fecha <= ? AND %1 AND Nombre = ?")
                                          .arg(dao_movinv_consultas::sinDiferencias),
                                      {FechaDeValor(fechaU).value_or(QDate()), FechaDeValor(fechaD).value_or(QDate()), nombre},
                                      QStringLiteral("Error movinv movimiento desde hasta"));
}

// Unlike MovimientoDesdeHasta, the start date is included and there is no upper bound.
double DAO_MovInv::movimiento_desde(const QString& nombre, const QString& fechaU)
{
    return dao_movinv_consultas::suma(QStringLiteral("SELECT SUM(Cantidad) FROM movinv WHERE Fecha >= ? AND %1 AND Nombre = ?")
                                          .arg(dao_movinv_consultas::sinDiferencias),
                                      {FechaDeValor(fechaU).value_or(QDate()), nombre}, QStringLiteral("Error movinv movimiento desde"));
}

// Returns the distinct days of the month that have movements, as day numbers without leading zeros
// (the 3rd gives "3"). Rows whose date does not parse are skipped.
QStringList DAO_MovInv::FechasMovimiento(qint16 mes, qint16 anio)
{
    QStringList dias;
    try {
        const auto [desde, hasta] = dao_movinv_consultas::mes(anio, mes);
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Fecha FROM movinv WHERE Fecha >= ? AND Fecha < ? AND %1 GROUP BY Fecha ORDER BY Fecha")
                                            .arg(dao_movinv_consultas::sinDiferencias),
                                        {desde, hasta});
        for (; !rs.Eof(); rs.MoveNext())
            if (const auto f = FechaDeValor(rs.Field(0)))
                dias << QString::number(f->day());
    } catch (const ErrorBD& e) {
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(e.Descripcion(), QStringLiteral("Error movinv Fechas Movimiento"));
    }
    // A month with no movements, or a failed query, still gives one empty string.
    if (dias.isEmpty())
        dias << QString();
    return dias;
}
