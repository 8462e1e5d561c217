#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Table reservations with their deposits. The reserved day is FechaReserva.
static const RegistroEsquema registroEsquemaReservas(QStringLiteral("reservas"), 180, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE RESERVAS (IdCodigo {ENTERO} PRIMARY KEY, Fecha {FECHA}, Nombre {TEXTO}, Telefono {TEXTO}, "
            "FechaReserva {FECHA}, Hora {TEXTO}, Personas {ENTERO}, Mesa {TEXTO}, Abono {DOBLE} DEFAULT 0, "
            "Detalles {TEXTO}, Especie {TEXTO}, Estado {TEXTO}, IdTercero {ENTERO} DEFAULT 0)"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX RESERVAS_FECHARESERVA ON RESERVAS (FechaReserva)"));
    },
});
