#include "inventory/DAO_Conversion.h"
#include "data/DAO_XX0100.h"
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"

static const RegistroEsquema registroConversion(QStringLiteral("conversion"), 130, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE CONVERSION (Id {ID}, Codigo {ENTERO} DEFAULT 0, Unidad {TEXTO}, Cantidad {DOBLE}, Medida {TEXTO}, Tipo {TEXTO})"));
    },
});

// The settings store registers recipe units here.
static const bool registroConversionAjustes = (DAO_XX0100::setRegistroConversion([](const QString& unidad, double cantidad, const QString& medida) {
    return DAO_Conversion().registrar_conversion(unidad, cantidad, medida);
}), true);

bool DAO_Conversion::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                       {unidad, cantidad, medida});
    return true;
}
