#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

// Branches and agencies: those of the customers, and the business's own (idCliente holds the
// business's key on those).
static const RegistroEsquema registroSucursales(QStringLiteral("sucyagen"), 120, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE SUCYAGEN (ID {ID}, idtercero {ENTERO}, Tercero {TEXTO}, IdSyA {TEXTO}, Nombre {TEXTO}, "
            "Direccion {TEXTO}, Telefono {TEXTO}, idCliente {TEXTO})"));
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX SUCYAGEN_IdSyA ON SUCYAGEN (IdSyA)"));
    },
});
