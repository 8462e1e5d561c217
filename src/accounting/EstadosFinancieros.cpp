/*
 * Builds the trial balance, balance sheet and income statement of a month as grids of text, from
 * one SQL query per statement. definicion supplies each statement's amount columns for the level
 * rows and for the total row, the classes counted and the column widths. Consultar places them in
 * a query built in three steps: first it sums the journal per date and account, then it sums per
 * account the month (and the year up to it), and then a union joins those sums to PUC at four code
 * lengths and adds a total row. Each value becomes text, and FormatoTablaPrincipal marks the title
 * rows and groups the numbers.
 */
#include "accounting/EstadosFinancieros.h"
#include "ledger/CentavosDiario.h"
#include "data/Periodo.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

namespace EstadosFinancieros {

namespace estados_financieros {

// These SQL fragments are pasted into Consultar's query, so they may only name k's columns:
// CentroCosto, Debito, Credito, DebitoAnio and CreditoAnio. anchos needs one width per output
// column, code and name included.
struct Definicion {
    QString columnas;   // the amounts of one level
    QString total;      // the amounts of the total row
    QString clases;     // which classes count
    QString nombreTotal;
    QVector<int> anchos;
};

Definicion definicion(Estado e)
{
    switch (e) {
    case Estado::BalancePrueba:
        // Trial balance. The opening column sums CentroCosto, and the new balance is opening plus
        // debits less credits. The total row shows 0 as its opening but still folds the opening
        // into its new balance. All classes count.
        return {QStringLiteral("SUM(k.CentroCosto) AS \"SALDO INICIAL\", SUM(k.Debito) AS \"DÉBITO\", SUM(k.Credito) AS \"CRÉDITO\", "
                               "SUM(k.CentroCosto + k.Debito - k.Credito) AS \"NUEVO SALDO\""),
                QStringLiteral("0 AS \"SALDO INICIAL\", SUM(k.Debito) AS \"DÉBITO\", SUM(k.Credito) AS \"CRÉDITO\", "
                               "SUM(k.CentroCosto + k.Debito - k.Credito) AS \"NUEVO SALDO\""),
                QStringLiteral("1 = 1"), QStringLiteral("TOTAL"), {1200, 4500, 2500, 2500, 2500, 2500}};
    case Estado::BalanceGeneral:
        // Balance sheet. It has one balance column over classes 1 to 3, and its total row is
        // limited by clasesTotal.
        return {QStringLiteral("SUM(k.CentroCosto + k.Debito - k.Credito) AS periodo"),
                QStringLiteral("SUM(k.CentroCosto + k.Debito - k.Credito) AS periodo"),
                QStringLiteral("substr(k.Codigo, 1, 1) >= '1' AND substr(k.Codigo, 1, 1) <= '3'"), QStringLiteral("TOTAL"),
                {1200, 4500, 2500}};
    case Estado::EstadoResultados:
        break;
    }
    // Income shows as earned (credits less debits), costs and expenses as spent; the result is
    // the profit, negative for a loss. The accumulated column is the year up to the month.
    return {QStringLiteral("SUM(CASE WHEN substr(k.Codigo, 1, 1) = '4' THEN k.Credito - k.Debito ELSE k.Debito - k.Credito END) AS periodo, "
                           "SUM(CASE WHEN substr(k.Codigo, 1, 1) = '4' THEN k.CreditoAnio - k.DebitoAnio ELSE k.DebitoAnio - k.CreditoAnio END) "
                           "AS \"Acumulado\""),
            QStringLiteral("SUM(k.Credito - k.Debito) AS periodo, SUM(k.CreditoAnio - k.DebitoAnio) AS \"Acumulado\""),
            QStringLiteral("substr(k.Codigo, 1, 1) >= '4' AND substr(k.Codigo, 1, 1) <= '6'"), QStringLiteral("UTILIDAD OPERATIVA"),
            {1200, 4500, 2500, 2500}};
}

// The balance sheet's total adds liabilities and equity only.
QString clasesTotal(Estado e, const Definicion& d)
{
    // Balances are CentroCosto + Debito - Credito, so credit balances of 600 in class 2 and 400 in
    // class 3 give a total of -1000.
    return e == Estado::BalanceGeneral ? QStringLiteral("substr(k.Codigo, 1, 1) >= '2' AND substr(k.Codigo, 1, 1) <= '3'") : d.clases;
}

// The code and the name as they read; the amounts, summed in centavos, as whole pesos.
QString textoCelda(const QVariant& v, qsizetype columna)
{
    // A NULL, such as a total row's sum when no journal row matches, becomes an empty cell.
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Numeric values from column 2 on are amounts, read through CentavosDiario::Leer and
        // written with no decimals. A numeric code or name goes through TextoNumero instead.
        return columna >= 2 ? CentavosDiario::Leer(v).Texto(0) : TextoNumero(v.toDouble());
    default:
        return v.toString();
    }
}

} // namespace estados_financieros

namespace ef = estados_financieros;

// The statement's name, then " al " and Periodo::Cierre of the month. FrmRMes also names the
// exported workbook with this text.
QString Titulo(Estado estado, const QDate& mes)
{
    const QString al = QStringLiteral(" al ") + Periodo::Cierre(mes);
    switch (estado) {
    case Estado::BalancePrueba:
        return QStringLiteral("Balance de prueba") + al;
    case Estado::BalanceGeneral:
        return QStringLiteral("Balance general") + al;
    case Estado::EstadoResultados:
        break;
    }
    return QStringLiteral("Estado de Resultados") + al;
}

// Four lines joined by CRLF: the business name, the economic activity, NitEstablecimiento and the
// identification number two spaces apart, and last the statement's name followed by
// Periodo::Nombre of the month.
QString Encabezado(Estado estado, const QDate& mes)
{
    QString nombre;
    switch (estado) {
    case Estado::BalancePrueba:
        nombre = QStringLiteral("Balance de Comprobacion ");
        break;
    case Estado::BalanceGeneral:
        nombre = QStringLiteral("Balance General de Contabilidad ");
        break;
    case Estado::EstadoResultados:
        nombre = QStringLiteral("Estado de Resultados mes a mes de Contabilidad ");
        break;
    }
    return ajustes().identidad.NombreEstablecimiento + QStringLiteral("\r\n") + ajustes().identidad.ActividadEconomica + QStringLiteral("\r\n") + ajustes().identidad.NitEstablecimiento
           + QStringLiteral("  ") + ajustes().identidad.NumeroIdentificacionEstablecimiento + QStringLiteral("\r\n") + nombre + Periodo::Nombre(mes);
}

Informe Consultar(Estado estado, const QDate& mes)
{
    const ef::Definicion d = ef::definicion(estado);
    // The month is summed per account once; every level then joins those few rows to the chart.
    QStringList partes;
    // Accounts meet the chart by their first 1, 2, 4 or 6 characters. Account 110505 therefore
    // adds to rows 1, 11, 1105 and 110505 when PUC holds those codes. The join is inner, so a
    // prefix missing from PUC shows at no level.
    for (int n : {1, 2, 4, 6})
        partes << QStringLiteral("SELECT p.Codigo AS Codigo, p.Nombre AS Nombre, %1 FROM k INNER JOIN PUC p ON substr(k.Codigo, 1, %2) = p.Codigo "
                                 "WHERE %3 GROUP BY p.Codigo, p.Nombre")
                      .arg(d.columnas).arg(n).arg(d.clases);
    // Code '9' sorts after classes 1 to 6. With no GROUP BY, this part yields its one row even
    // when nothing matches.
    partes << QStringLiteral("SELECT '9' AS Codigo, '%1' AS Nombre, %2 FROM k INNER JOIN PUC p ON substr(k.Codigo, 1, 1) = p.Codigo WHERE %3")
                  .arg(d.nombreTotal, d.total, ef::clasesTotal(estado, d));
    // The income statement also reads the year before the month, for its accumulated column.
    const QDate desde = estado == Estado::EstadoResultados ? QDate(mes.year(), 1, 1) : mes;
    // A calendar month is read from the journal's monthly sums its writer keeps, a few rows per
    // account; a period from another day from the journal's rows, grouped by day and account
    // first, read from the journal's index of dates alone. Every amount is summed in centavos
    // from the journal's rows up.
    const bool porMes = mes.day() == 1;
    // Months are compared as "yyyy-MM" text, whose text order is date order. In the monthly
    // branch, d's Fecha holds this same text.
    const auto textoMes = [](const QDate& f) { return f.toString(QStringLiteral("yyyy-MM")); };
    const QString diario = porMes ? QStringLiteral("WITH d AS (SELECT Mes AS Fecha, Codigo, SUM(CentroCosto) AS CentroCosto, "
                                                   "SUM(Debito) AS Debito, SUM(Credito) AS Credito FROM KontaMes "
                                                   "WHERE Mes >= ? AND Mes <= ? GROUP BY Mes, Codigo), ")
                                  : QStringLiteral("WITH d AS (SELECT Fecha, Codigo, SUM(%1) AS CentroCosto, "
                                                   "SUM(%2) AS Debito, SUM(%3) AS Credito FROM Konta "
                                                   "WHERE Fecha >= ? AND Fecha < ? GROUP BY Fecha, Codigo), ")
                                        .arg(CentavosDiario::Sql(QStringLiteral("CentroCosto")), CentavosDiario::Sql(QStringLiteral("Debito")),
                                             CentavosDiario::Sql(QStringLiteral("Credito")));
    // d's two bounds come first, then the month's start three times for k's CASE tests. For the
    // income statement by month in March 2024 that is "2024-01", "2024-03", then "2024-03" three
    // times. For a trial balance from 15 March it is 15 March, 15 April (excluded), then 15 March
    // three times.
    const Parametros p = porMes ? Parametros{textoMes(desde), textoMes(mes), textoMes(mes), textoMes(mes), textoMes(mes)}
                                : Parametros{desde, mes.addMonths(1), mes, mes, mes};
    // In k, rows dated before the month count only toward DebitoAnio and CreditoAnio. For the two
    // balances, d already starts at the month, so both pairs of sums cover the same rows.
    Recordset rs = ConnAdmin->Query(diario
                                        + QStringLiteral(
                                                   "k AS (SELECT Codigo, SUM(CASE WHEN Fecha >= ? THEN CentroCosto ELSE 0 END) AS CentroCosto, "
                                                   "SUM(CASE WHEN Fecha >= ? THEN Debito ELSE 0 END) AS Debito, "
                                                   "SUM(CASE WHEN Fecha >= ? THEN Credito ELSE 0 END) AS Credito, "
                                                   "SUM(Debito) AS DebitoAnio, SUM(Credito) AS CreditoAnio FROM d GROUP BY Codigo) ")
                                        + partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY Codigo"),
                                    p);

    Informe r;
    r.titulos = rs.Campos();
    for (const QVariantList& fila : rs.Filas()) {
        QStringList celdas;
        for (qsizetype c = 0; c < fila.size(); ++c)
            celdas << ef::textoCelda(fila[c], c);
        r.filas << celdas;
    }
    r.anchos = d.anchos;
    r.titulo = Titulo(estado, mes);
    r.encabezado = Encabezado(estado, mes);
    FormatoTablaPrincipal(r);
    return r;
}

std::optional<Informe> Consultar(Estado estado, int indiceMes, const QString& anioTexto)
{
    const auto mes = Periodo::Leer(indiceMes, anioTexto);
    if (!mes)
        return std::nullopt;
    return Consultar(estado, *mes);
}

void FormatoTablaPrincipal(Informe& informe)
{
    informe.tituloFila.resize(informe.filas.size());
    for (int i = 0; i < informe.filas.size(); ++i) {
        QStringList& fila = informe.filas[i];
        // A code of one or two characters marks a title row: a class, a group or the '9' total.
        informe.tituloFila[i] = !fila.isEmpty() && fila[0].size() <= 2;
        // Column 0, the code, stays as text. From column 1 on, any cell EsNumerico accepts is
        // rewritten with no decimals.
        for (int j = 1; j < fila.size(); ++j)
            if (const auto v = EsNumerico(fila[j]) ? NumeroDeTexto(fila[j]) : std::nullopt)
                fila[j] = FormatoDecimales(*v, 0);
    }
}

}
