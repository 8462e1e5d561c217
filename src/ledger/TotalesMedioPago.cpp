/*
 * Sums a statement's rows into cash, card and credit totals by matching each row's trimmed Especie
 * without regard to case.
 */
#include "ledger/TotalesMedioPago.h"
#include "data/Dinero.h"
#include "data/ErrorBD.h"

TotalesMedioPago SumarPorMedioPago(const QString& sql, const Parametros& p, bool conCredito)
{
    TotalesMedioPago t;
    try {
        for (Recordset rs = ConnAdmin->Query(sql, p); !rs.Eof(); rs.MoveNext()) {
            const QString e = rs.Texto(QStringLiteral("Especie")).trimmed();
            const Dinero v = Dinero::DeCampo(rs.Field(QStringLiteral("precio")));
            if (e.compare(QLatin1String("Efectivo"), Qt::CaseInsensitive) == 0)
                t.Efectivo += v;
            else if (e.compare(QLatin1String("Tarjeta"), Qt::CaseInsensitive) == 0)
                t.Tarjeta += v;
            else if (conCredito && e.compare(QStringLiteral("Crédito"), Qt::CaseInsensitive) == 0)
                t.Credito += v;
        }
    } catch (const ErrorBD&) {
        // A database error drops any partial sums and returns all three totals at zero, not a
        // half-counted figure.
        return TotalesMedioPago();
    }
    return t;
}
