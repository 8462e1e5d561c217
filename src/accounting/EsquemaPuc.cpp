// The chart of accounts PUC: the Colombian single chart of accounts for merchants (Decreto 2650
// de 1993), as far as this system posts and offers accounts, loaded from puc.csv ("code;name"
// per line) on a new database.
#include "data/Esquema.h"
#include "data/ErrorBD.h"
#include "data/clsConnAdmin.h"

#include <QFile>
#include <QTextStream>

namespace esquema_puc {

void cargarPuc(clsConnAdmin& c)
{
    QFile f(QStringLiteral(":/accounting/puc.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ErrorBD(-1, QStringLiteral("No se encontró el plan de cuentas del programa"));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QStringList marcas;
    Parametros p;
    auto volcar = [&] {
        if (p.isEmpty())
            return;
        c.comando(QStringLiteral("INSERT INTO PUC (Codigo, Nombre) VALUES %1 ON CONFLICT DO NOTHING").arg(marcas.join(',')), p);
        marcas.clear();
        p.clear();
    };
    while (!in.atEnd()) {
        const QString linea = in.readLine().trimmed();
        const int sep = linea.indexOf(QLatin1Char(';'));
        if (linea.isEmpty() || sep <= 0)
            continue;
        marcas << QStringLiteral("(?, ?)");
        p << linea.left(sep).trimmed() << linea.mid(sep + 1).trimmed();
        if (marcas.size() == 200)
            volcar();
    }
    volcar();
}

} // namespace esquema_puc

static const RegistroEsquema registroEsquemaPuc(QStringLiteral("puc"), 210, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE PUC (Codigo {TEXTO} PRIMARY KEY, Nombre {TEXTO})"));
        esquema_puc::cargarPuc(c);
    },
    // The accounts the close posts customers' debts, advances received and commissions to: an
    // existing chart gains what it lacks and keeps every row it has.
    [](clsConnAdmin& c) { esquema_puc::cargarPuc(c); },
});
