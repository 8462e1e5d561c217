#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The floor plan: tables with their zone, and the zones (id = position in the zone list).
static const RegistroEsquema registroEsquemaPlano(QStringLiteral("plano"), 70, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE MESAS (Id {ID}, idmesa {TEXTO}, Zona {ENTERO}, posicionX {DOBLE}, posicionY {DOBLE}, Alto {DOBLE}, ancho {DOBLE})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_MESAS_MESA ON MESAS (idmesa)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE TABLE ZONAS (id {ENTERO} PRIMARY KEY, Nombre {TEXTO})"));
    },
});
