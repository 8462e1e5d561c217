#include "inventory/ProduccionDia.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Produccion.h"

namespace produccion_dia {

bool valida(const ProduccionDia::Fila& f)
{
    const auto q = NumeroDeTexto(f.Cantidad.trimmed());
    const QString costo = f.Costo.trimmed();
    // A row of 0 is registered as 0 at no cost; only what is no quantity is refused. A cost
    // under 0 would lower the value of the stock at the close.
    const auto c = costo.isEmpty() ? std::optional<double>(0) : NumeroDeTexto(costo);
    return q && *q >= 0 && c && *c >= 0;
}

QString nombre(const ProduccionDia::Fila& f)
{
    return f.Nombre.isEmpty() ? f.Codigo : f.Nombre;
}

} // namespace produccion_dia

QStringList ProduccionDia::FilasInvalidas(const QVector<Fila>& filas)
{
    QStringList r;
    for (const Fila& f : filas)
        if (!f.Codigo.trimmed().isEmpty() && !produccion_dia::valida(f))
            r << produccion_dia::nombre(f);
    return r;
}

bool ProduccionDia::Registrar(const QVector<Fila>& filas)
{
    const QString fallas = QStringLiteral("No se registró ninguna producción. Revise la cantidad y el costo de:");
    const QStringList invalidas = FilasInvalidas(filas);
    if (!invalidas.isEmpty()) {
        MsgInformacion(fallas + QStringLiteral("\n") + invalidas.join(QLatin1Char('\n')));
        return false;
    }
    QStringList rehusadas;
    try {
        // A row stored twice would be produced twice at the close: all the rows or none, so the
        // person can mend and save again.
        EnTransaccion(*ConnAdmin, [&] {
            DAO_Inventar inv;
            for (const Fila& f : filas) {
                if (f.Codigo.trimmed().isEmpty())
                    continue;
                RegistroInsumo r;
                r.Codigo = f.Codigo.trimmed();
                r.Nombre = f.Nombre;
                r.medida = f.Medida;
                r.Costo = NumeroDeTexto(f.Costo.trimmed()).value_or(0);
                if (!inv.RegistrarProduccion(r, *NumeroDeTexto(f.Cantidad.trimmed())))
                    rehusadas << produccion_dia::nombre(f);
            }
            if (!rehusadas.isEmpty())
                throw ErrorBD(-1, QString());
        });
    } catch (const ErrorBD& e) {
        MsgInformacion(rehusadas.isEmpty() ? QStringLiteral("No se registró ninguna producción: ") + e.Descripcion()
                                           : fallas + QStringLiteral("\n") + rehusadas.join(QLatin1Char('\n')));
        return false;
    }
    MsgExito(QStringLiteral("Registro completo"));
    return true;
}

QVector<ProduccionDia::Abierta> ProduccionDia::ProduccionAbierta()
{
    QVector<Abierta> r;
    DAO_Inventar inv;
    for (const RegistroProduccion& p : DAO_Produccion().getProduccionAbierta()) {
        const RegistroInsumo s = p.Codigo.isEmpty() ? RegistroInsumo() : inv.getInsumo(p.Codigo);
        r << Abierta{s.Codigo, s.Nombre, FormatoDecimales(p.Cantidad, 2), s.medida};
    }
    return r;
}
