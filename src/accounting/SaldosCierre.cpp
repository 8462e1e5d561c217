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
