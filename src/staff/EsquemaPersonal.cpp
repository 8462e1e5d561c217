#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// The staff day book: one row per person and business date, and the date's goal row.
static const RegistroEsquema registroEsquemaPersonal(QStringLiteral("personal"), 190, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE Program (Nombre {TEXTO} NOT NULL, Fecha {FECHA} NOT NULL, Funcion {TEXTO}, lugar {TEXTO}, "
            "Entrada {HORA}, Salida {HORA}, Accesos {ENTERO}, Dia {TEXTO}, Confirmacion {TEXTO}, Detalle {TEXTO}, "
            "Comision {DOBLE}, PRIMARY KEY (Nombre, Fecha))"));
    },
});
