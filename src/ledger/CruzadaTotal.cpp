/*
 * Pivots the statement's rows with TablaCruzada, then rebuilds each row with a total column in
 * memory. The total is placed just after the row fields, and formato is applied last.
 */
#include "ledger/CruzadaTotal.h"
#include "data/Dinero.h"
#include "data/TablaCruzada.h"

Recordset CruzadaConTotal(const QString& sql, const Parametros& p, const QStringList& camposFila, const QString& total, ValoresCruzada valores,
                          const QStringList& fijas, const std::function<QVariant(double)>& formato)
{
    const Recordset c = TablaCruzada(ConnAdmin->Query(sql, p), camposFila, QStringLiteral("PIVOTE"), QStringLiteral("VALOR"), {}, fijas);
    const int n = int(camposFila.size());
    QStringList campos = c.Campos();
    // The total takes position n, so every pivot column moves one place to the right.
    campos.insert(n, total);
    QVector<QVariantList> filas;
    filas.reserve(c.Filas().size());
    for (QVariantList f : c.Filas()) {
        if (valores == ValoresCruzada::Dinero) {
            Dinero t;
            // Each non-null cell is taken to the centavo before it is added, so the total equals
            // the sum of the shown cells. Null cells stay null.
            for (int i = n; i < f.size(); ++i)
                if (!f.at(i).isNull()) {
                    const Dinero v = Dinero::DeCampo(f.at(i));
                    f[i] = v.Campo();
                    t += v;
                }
            f.insert(n, t.Campo());
        } else {
            double t = 0;
            for (int i = n; i < f.size(); ++i)
                t += f.at(i).toDouble();
            f.insert(n, t);
        }
        // This runs after the insert, so the total is formatted as well. Null cells are left
        // unformatted.
        if (formato)
            for (int i = n; i < f.size(); ++i)
                if (!f.at(i).isNull())
                    f[i] = formato(f.at(i).toDouble());
        filas << f;
    }
    return RecordsetMemoria(campos, filas);
}
