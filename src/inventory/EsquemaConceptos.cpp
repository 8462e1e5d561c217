// The older catalogue of named items: expense concepts with their account, the two cash
// transfer items and the items of the per-name stock count.
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

namespace esquema_conceptos {

void crearInventar(clsConnAdmin& c)
{
    Esquema::Ejecutar(c, QStringLiteral(
        "CREATE TABLE IF NOT EXISTS INVENTAR (idrg {ID}, Codigo {LARGO}, Nombre {TEXTO}, Porcion {TEXTO}, Tipo {TEXTO}, valor {ENTERO}, "
        "Fecha {TEXTO}, Cantidad {DOBLE} DEFAULT 0, Numero {ENTERO}, entradas {ENTERO}, Costo {DOBLE} DEFAULT 0, saldo {TEXTO}, "
        "Control {ENTERO}, Filtro {ENTERO} DEFAULT 0, CantidadMedida {DOBLE} DEFAULT 1, Medida {TEXTO}, StockMin {DOBLE} DEFAULT 0, "
        "StockMax {DOBLE} DEFAULT 0, Actualiza {TEXTO})"));
    Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_INVENTAR_Nombre ON INVENTAR (Nombre)"));
}

const RegistroEsquema registroEsquemaConceptos(QStringLiteral("conceptos"), 140, {crearInventar});

} // namespace esquema_conceptos
