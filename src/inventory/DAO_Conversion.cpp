#include "inventory/DAO_Conversion.h"
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

static const RegistroEsquema registroConversion(QStringLiteral("conversion"), 130, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE CONVERSION (Id {ID}, Codigo {ENTERO} DEFAULT 0, Unidad {TEXTO}, Cantidad {DOBLE}, Medida {TEXTO}, Tipo {TEXTO})"));
    },
});

bool DAO_Conversion::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                       {unidad, cantidad, medida});
    return true;
}
