// The counters of remissions and receipts: a new database starts both at 0, so that the first
// document of each kind is number 1.
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

namespace esquema_remisiones {

void sembrarContadores(clsConnAdmin& c)
{
    for (const QString& nombre : {QStringLiteral("Numero de Remision"), QStringLiteral("Numero de Recibo Productos y/o Insumos")})
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion) VALUES (?, '0') ON CONFLICT DO NOTHING"), {nombre});
}

const RegistroEsquema registroEsquemaRemisiones(QStringLiteral("remisiones"), 135, {sembrarContadores});

} // namespace esquema_remisiones
