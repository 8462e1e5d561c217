/*
 * Per-day counter numbers come from one CONTADORES row per name and date: the row is created at
 * zero if missing, raised to minimo if below it, then incremented.
 */
#include "orders/Contadores.h"
#include "data/clsConnAdmin.h"

qlonglong SiguienteNumeroDia(const QString& contador, const QString& fecha, qlonglong minimo)
{
    clsConnAdmin& c = *ConnAdmin;
    c.comando(QStringLiteral("INSERT INTO CONTADORES (Nombre, Fecha, Valor) VALUES (?, ?, 0) ON CONFLICT DO NOTHING"),
              {contador, fecha});
    // With minimo 5 and Valor 2 the row is set to 5 before the increment; with Valor 7 it is left
    // alone.
    if (minimo > 0)
        c.comando(QStringLiteral("UPDATE CONTADORES SET Valor = ? WHERE Nombre = ? AND Fecha = ? AND Valor < ?"),
                  {minimo, contador, fecha, minimo});
    return c.Incrementar(QStringLiteral("CONTADORES"), QStringLiteral("Valor"), QStringLiteral("Nombre = ? AND Fecha = ?"),
                         {contador, fecha});
}
