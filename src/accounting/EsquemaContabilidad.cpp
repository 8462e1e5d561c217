#include "data/Esquema.h"
#include "data/ErrorBD.h"
#include "data/clsConnAdmin.h"

#include <QFile>
#include <QStringList>

namespace esquema_contabilidad {

// The chart of accounts ships with the program as "code;name" lines, one account a line.
void cargarPlanCuentas(clsConnAdmin& c)
{
    QFile archivo(QStringLiteral(":/contabilidad/PlanUnicoCuentas.txt"));
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ErrorBD(-1, QStringLiteral("No se encontró el plan de cuentas del programa"));
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const int porLote = 100;
    for (int i = 0; i < lineas.size(); i += porLote) {
        QStringList marcas;
        Parametros p;
        for (int j = i; j < qMin(int(lineas.size()), i + porLote); ++j) {
            const int corte = lineas[j].indexOf(u';');
            if (corte <= 0)
                continue;
            marcas << QStringLiteral("(?, ?)");
            p << lineas[j].left(corte).trimmed() << lineas[j].mid(corte + 1).trimmed();
        }
        if (!marcas.isEmpty())
            c.comando(QStringLiteral("INSERT INTO PUC (Codigo, Nombre) VALUES ") + marcas.join(u','), p);
    }
}

} // namespace esquema_contabilidad

// The chart of accounts the journal posts to and the statements total; codes are text.
static const RegistroEsquema registroEsquemaContabilidad(QStringLiteral("contabilidad"), 210, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE PUC (Codigo {TEXTO} PRIMARY KEY, Nombre {TEXTO})"));
        esquema_contabilidad::cargarPlanCuentas(c);
        // The statements and the carry-forward sum a month or a year of the journal by account:
        // read from the index alone, without a visit to each row.
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_KONTA_SALDOS ON Konta (Fecha, Codigo, Concepto, Debito, Credito, CentroCosto)"));
    },
});
