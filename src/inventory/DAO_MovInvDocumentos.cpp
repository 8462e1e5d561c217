// Remission and receipt documents: their counters in the settings table and the readers of their
// lines. A document is the set of movement rows that share its concept, number and third party.
#include "catalogue/CodigoCatalogo.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/ErrorInventario.h"
#include "orders/EntornoComandas.h"

#include <QDate>

namespace dao_movinv_documentos {

const QString Remision = QStringLiteral("Numero de Remision");
const QString Recibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");

// The number a counter holds: an empty one counts as 0; one that is not a whole number is refused.
int numero(const QVariant& v, const QString& contador)
{
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0)
        throw ErrorInventario(QStringLiteral("El contador \"%1\" no tiene un número válido: %2").arg(contador, t));
    return n;
}

Recordset fila(const QString& contador)
{
    return ConnAdmin->Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE Nombre = ? ORDER BY Id LIMIT 1"), {contador});
}

int siguiente(const QString& contador)
{
    Recordset rs = fila(contador);
    return (rs.Eof() ? 0 : numero(rs.Field(0), contador)) + 1;
}

// Compare and set: the update only takes the number it read, so of two terminals one waits and
// then reads again.
int tomar(const QString& contador)
{
    int r = 0;
    EnTransaccion(*ConnAdmin, [&] {
        for (int intento = 0; intento < 100; ++intento) {
            Recordset rs = fila(contador);
            if (rs.Eof()) {
                if (ConnAdmin->comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, '1') ON CONFLICT DO NOTHING"),
                                       {contador})
                    > 0) {
                    r = 1;
                    return;
                }
                continue;
            }
            const QVariant actual = rs.Field(0);
            const int n = numero(actual, contador) + 1;
            if (ConnAdmin->comando(QStringLiteral("UPDATE XX0100 SET Descripcion = ? WHERE Nombre = ? AND COALESCE(Descripcion, '') = ?"),
                                   {QString::number(n), contador, actual.isNull() ? QString(QLatin1String("")) : actual.toString()})
                > 0) {
                r = n;
                return;
            }
        }
        throw ErrorInventario(QStringLiteral("No se pudo tomar el número de \"%1\": inténtelo de nuevo").arg(contador));
    });
    return r;
}

} // namespace dao_movinv_documentos

int DAO_MovInv::NuevoNumeroRemision()
{
    return dao_movinv_documentos::siguiente(dao_movinv_documentos::Remision);
}

int DAO_MovInv::NuevoNumeroRecibo()
{
    return dao_movinv_documentos::siguiente(dao_movinv_documentos::Recibo);
}

int DAO_MovInv::SecuenciaNumeroRemision()
{
    return dao_movinv_documentos::tomar(dao_movinv_documentos::Remision);
}

int DAO_MovInv::SecuenciaNumeroRecibo()
{
    return dao_movinv_documentos::tomar(dao_movinv_documentos::Recibo);
}
