#include "inventory/DAO_Conversion.h"
#include "data/DAO_XX0100.h"
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "catalogue/ErrorInventario.h"

namespace dao_conversion {

// The recipe measures a new database offers: the base measures to themselves and the usual
// multiples, each a settings row "Medida Insumos Recetas" with its rule, as the settings store
// writes a new unit.
void unidadesIniciales(clsConnAdmin& c)
{
    const struct { const char* unidad; double cantidad; const char* medida; } reglas[] = {
        {"GRAMOS", 1, "GRAMOS"}, {"CC", 1, "CC"}, {"UNIDAD", 1, "UNIDAD"}, {"PORCION", 1, "PORCION"},
        {"KILO", 1000, "GRAMOS"}, {"LIBRA", 500, "GRAMOS"}, {"LITRO", 1000, "CC"},
    };
    for (const auto& r : reglas) {
        const QString unidad = QString::fromLatin1(r.unidad);
        if (!c.Query(QStringLiteral("SELECT 1 FROM CONVERSION WHERE Unidad = ?"), {unidad}).Eof())
            continue;
        c.comando(QStringLiteral("INSERT INTO XX0100 (Nombre, Descripcion, Vr) VALUES ('Medida Insumos Recetas', ?, 'MiR')"), {unidad});
        c.comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                  {unidad, r.cantidad, QString::fromLatin1(r.medida)});
    }
}

} // namespace dao_conversion

static const RegistroEsquema registroConversion(QStringLiteral("conversion"), 130, {
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral(
            "CREATE TABLE CONVERSION (Id {ID}, Codigo {ENTERO} DEFAULT 0, Unidad {TEXTO}, Cantidad {DOBLE}, Medida {TEXTO}, Tipo {TEXTO})"));
    },
    [](clsConnAdmin& c) {
        Esquema::Ejecutar(c, QStringLiteral("CREATE INDEX IX_CONVERSION_Unidad ON CONVERSION (Unidad, Medida)"));
        dao_conversion::unidadesIniciales(c);
    },
});

// The settings store registers recipe units here.
static const bool registroConversionAjustes = (DAO_XX0100::setRegistroConversion([](const QString& unidad, double cantidad, const QString& medida) {
    return DAO_Conversion().registrar_conversion(unidad, cantidad, medida);
}), true);

QStringList DAO_Conversion::ListaMedidaInsumosReceta()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Unidad FROM CONVERSION GROUP BY Unidad ORDER BY Unidad"));
    QStringList l;
    for (; !rs.Eof(); rs.MoveNext())
        l << rs.Texto(QStringLiteral("Unidad"));
    if (l.isEmpty())
        l << QString();
    return l;
}

bool DAO_Conversion::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    if (unidad.trimmed().isEmpty() || medida.trimmed().isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba la unidad y la medida de la conversión"));
    if (!(cantidad > 0))
        throw ErrorInventario(QStringLiteral("La cantidad de la conversión debe ser mayor que cero"));
    ConnAdmin->comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                       {unidad, cantidad, medida});
    return true;
}

double DAO_Conversion::conversion(const QString& unidad, const QString& medida, double cantidad)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Cantidad FROM CONVERSION WHERE Unidad = ? AND Medida = ? ORDER BY Id LIMIT 1"),
                                    {unidad, medida});
    if (rs.Eof())
        return cantidad;
    return rs.Doble(QStringLiteral("Cantidad")) * cantidad;
}

QString DAO_Conversion::Fundamental(const QString& unidad)
{
    for (const QString& base : {QStringLiteral("GRAMOS"), QStringLiteral("CC")})
        if (!ConnAdmin->Query(QStringLiteral("SELECT 1 FROM CONVERSION WHERE Medida = ? AND Unidad = ? LIMIT 1"), {base, unidad}).Eof())
            return base;
    return QStringLiteral("UNIDAD");
}
