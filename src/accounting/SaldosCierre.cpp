#include "accounting/SaldosCierre.h"
#include "data/clsConnAdmin.h"

namespace saldos_cierre {
const QString Saldo = QStringLiteral("Saldo al cierre ***");
const QString Utilidad = QStringLiteral("UTILIDAD DEL EJERCICIO");
} // namespace saldos_cierre

void SaldosCierre::UtilidadDelEjercicio(const QDate& fecha)
{
    using namespace saldos_cierre;
    ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE Concepto = ? AND Fecha = ?"), {Utilidad, fecha});
    ConnAdmin->comando(QStringLiteral(
        "INSERT INTO Konta (NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, \"Or\") "
        "SELECT 'Aut' || Fecha, 'Diario', Fecha, '360501001', ?, '0', 0, SUM(Credito - Debito), ?, '1' FROM Konta "
        "WHERE SUBSTR(Codigo, 1, 1) IN ('4', '5', '6') AND Fecha = ? AND Concepto <> ? AND Concepto <> ? GROUP BY Fecha"),
                       {Utilidad, Utilidad, fecha, Utilidad, Saldo});
}

void SaldosCierre::SaldosAlCierre(int anio, int mesHasta)
{
    using namespace saldos_cierre;
    // Exactly the rows of this year's months (dated 1 February to 1 January of the next year):
    // the previous December's balances, dated 1 January, stay.
    const QDate enero(anio, 1, 1);
    ConnAdmin->comando(QStringLiteral("DELETE FROM Konta WHERE Concepto = ? AND Fecha > ? AND Fecha <= ?"),
                       {Saldo, enero, enero.addYears(1)});
    for (int m = 1; m <= mesHasta && m <= 12; ++m) {
        const QDate siguiente = enero.addMonths(m);
        ConnAdmin->comando(QStringLiteral(
            "INSERT INTO Konta (Id, Fecha, Codigo, Nombre, CentroCosto, Concepto) "
            "SELECT '99', ?, Codigo, 'Saldo Inicial', SUM(Debito - Credito), ? FROM Konta "
            "WHERE Fecha >= ? AND Fecha < ? AND Concepto <> ? GROUP BY Codigo"),
                           {siguiente, Saldo, enero, siguiente, Saldo});
    }
}
