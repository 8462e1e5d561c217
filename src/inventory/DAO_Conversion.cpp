/*
 * Stores unit-conversion rules in CONVERSION and reads them. The schema registration creates the
 * table, indexes it and seeds the base units. A static hook lets the settings store add rules
 * through registrar_conversion. Factor finds how many of one measure a unit holds: directly,
 * inverted, or through a shared measure. AlInsumo uses Factor for one typed quantity and
 * ConvertirGuardadas for stored rows.
 */
#include "inventory/DAO_Conversion.h"
#include "data/DAO_XX0100.h"
#include "data/Esquema.h"
#include "data/clsConnAdmin.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/ErrorInventario.h"
#include "data/ErrorBD.h"

#include <QHash>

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
        // A unit that already has any rule is skipped, so running this again adds no duplicates
        // and keeps rules already written.
        if (!c.Query(QStringLiteral("SELECT 1 FROM CONVERSION WHERE Unidad = ?"), {unidad}).Eof())
            continue;
        // Each seeded unit first gets its settings row, then its rule. KILO becomes 1000 GRAMOS,
        // and GRAMOS, CC, UNIDAD and PORCION each equal one of themselves.
        DAO_XX0100::AgregarMedidaReceta(c, unidad);
        c.comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                  {unidad, r.cantidad, QString::fromLatin1(r.medida)});
    }
}

} // namespace dao_conversion

static const RegistroEsquema registroConversion(QStringLiteral("conversion"), 130, {
    [](clsConnAdmin& c) {
        // The first step creates the table; the second adds the (Unidad, Medida) index and seeds
        // the starting units.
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
    // With no rules the list still holds one empty entry, never none.
    if (l.isEmpty())
        l << QString();
    return l;
}

bool DAO_Conversion::registrar_conversion(const QString& unidad, double cantidad, const QString& medida)
{
    if (unidad.trimmed().isEmpty() || medida.trimmed().isEmpty())
        throw ErrorInventario(QStringLiteral("Escriba la unidad y la medida de la conversión"));
    // Written as !(cantidad > 0), so NaN is refused along with 0 and negatives.
    if (!(cantidad > 0))
        throw ErrorInventario(QStringLiteral("La cantidad de la conversión debe ser mayor que cero"));
    ConnAdmin->comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
                       {unidad, cantidad, medida});
    return true;
}

double DAO_Conversion::conversion(const QString& unidad, const QString& medida, double cantidad)
{
    // Only a rule from unidad to medida, matched exactly, counts, and the lowest Id wins; there is
    // no inverse or case folding as in Factor. KILO = 1000 GRAMOS turns 2.5 KILO into 2500.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Cantidad FROM CONVERSION WHERE Unidad = ? AND Medida = ? ORDER BY Id LIMIT 1"),
                                    {unidad, medida});
    if (rs.Eof())
        return cantidad;
    return rs.Doble(QStringLiteral("Cantidad")) * cantidad;
}

QString DAO_Conversion::Fundamental(const QString& unidad)
{
    // GRAMOS is tried before CC, so a unit with rules to both reports GRAMOS.
    for (const QString& base : {QStringLiteral("GRAMOS"), QStringLiteral("CC")})
        if (!ConnAdmin->Query(QStringLiteral("SELECT 1 FROM CONVERSION WHERE Medida = ? AND Unidad = ? LIMIT 1"), {base, unidad}).Eof())
            return base;
    return QStringLiteral("UNIDAD");
}

std::optional<double> DAO_Conversion::Factor(const QString& unidad, const QString& medida)
{
    return Factor(*ConnAdmin, unidad, medida);
}

std::optional<double> DAO_Conversion::Factor(clsConnAdmin& conn, const QString& unidad, const QString& medida)
{
    const QString u = unidad.trimmed().toUpper(), m = medida.trimmed().toUpper();
    // " kilo" against "KILO" is 1 without a query.
    if (u == m)
        return 1.0;
    // Rules whose quantity is no positive number convert nothing.
    Recordset rs = conn.Query(QStringLiteral(
        "SELECT UPPER(Unidad) AS U, UPPER(Medida) AS M, Cantidad FROM CONVERSION "
        "WHERE (UPPER(Unidad) IN (?, ?) OR UPPER(Medida) IN (?, ?)) AND Cantidad > 0 ORDER BY Id"), {u, m, u, m});
    // Each unit's rules to other measures, in the table's order: the first rule of a pair holds.
    QHash<QString, double> deU, deM;
    // One pass in Id order. A direct rule returns its quantity at once, and an inverse one returns
    // its reciprocal. Otherwise each unit's rules to other measures are collected, and the first
    // one by Id is kept.
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString a = rs.Texto(QStringLiteral("U")), b = rs.Texto(QStringLiteral("M"));
        const double c = rs.Doble(QStringLiteral("Cantidad"));
        if (a == u && b == m)
            return c;
        if (a == m && b == u)
            return 1.0 / c;
        if (a == u && !deU.contains(b))
            deU.insert(b, c);
        if (a == m && !deM.contains(b))
            deM.insert(b, c);
    }
    // One unidad is deU[x] of x and one medida is deM[x] of x, so the factor is their ratio. KILO
    // = 1000 GRAMOS and LIBRA = 500 GRAMOS give 1000 / 500 = 2. Only rules leading out of each
    // unit are chained.
    for (auto it = deU.constBegin(); it != deU.constEnd(); ++it)
        if (deM.contains(it.key()))
            return it.value() / deM.value(it.key());
    return std::nullopt;
}

DAO_Conversion::CantidadInsumo DAO_Conversion::AlInsumo(const QString& codigo, const QString& unidad, double cantidad)
{
    CantidadInsumo r{cantidad, unidad, cantidad, unidad};
    const QString c = CodigoCatalogo::Normalizar(codigo);
    // No code, code "0" or no unit typed returns the quantity as typed on both sides.
    if (c.isEmpty() || c == QLatin1String("0") || unidad.trimmed().isEmpty())
        return r;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre, medida FROM INSUMOS WHERE Codigo = ?"), {c});
    if (rs.Eof())
        return r;
    const QString medida = rs.Texto(QStringLiteral("medida")).trimmed();
    if (medida.isEmpty())
        return r;
    // The supply's measure is set before the factor is sought, so from here on the result carries
    // it.
    r.medida = medida;
    const std::optional<double> f = Factor(unidad, medida);
    if (f) {
        // 2 KILO of a supply kept in GRAMOS gives cantidad 2000 GRAMOS beside registrada 2 KILO.
        r.cantidad = cantidad * *f;
        return r;
    }
    // "UNIDAD" in any case keeps the number, now labelled in the supply's measure; any other unit
    // without a rule throws.
    if (unidad.trimmed().compare(QLatin1String("UNIDAD"), Qt::CaseInsensitive) == 0)
        return r;
    throw ErrorBD(-2, QStringLiteral("No hay conversión de %1 a %2 para %3: registre la conversión o escriba la cantidad en %2")
                          .arg(unidad.trimmed(), medida, rs.Texto(QStringLiteral("Nombre"))));
}

QVector<QPair<QString, double>> DAO_Conversion::ConvertirGuardadas(clsConnAdmin& c, const Columnas& col)
{
    const QString filtro = col.filtro.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(col.filtro);
    // Table and column names are spliced in as text, and only values are bound. Each distinct
    // (code, uppercased unit) that differs from the supply's measure is one pair, so a code stored
    // in two units is converted once per unit.
    Recordset pares = c.Query(QStringLiteral(
        "SELECT DISTINCT T.%2 AS Codigo, UPPER(T.%3) AS Unidad, I.medida AS Medida FROM %1 T INNER JOIN INSUMOS I ON I.Codigo = T.%2 "
        "WHERE COALESCE(TRIM(T.%3), '') <> '' AND COALESCE(TRIM(I.medida), '') <> '' AND UPPER(T.%3) <> UPPER(I.medida)%4")
                                  .arg(col.tabla, col.codigo, col.unidad, filtro));
    QVector<QPair<QString, double>> hechos;
    for (; !pares.Eof(); pares.MoveNext()) {
        const QString codigo = pares.Texto(QStringLiteral("Codigo")), unidad = pares.Texto(QStringLiteral("Unidad"));
        const std::optional<double> f = Factor(c, unidad, pares.Texto(QStringLiteral("Medida")));
        // No rule, or a rule of 1, leaves the rows alone and is not reported.
        if (!f || *f == 1)
            continue;
        // cantidad is recomputed from registrada rather than from itself, so running the step
        // again gives the same values. Rows with null registrada keep their cantidad.
        c.comando(QStringLiteral("UPDATE %1 SET %4 = %5 * ? WHERE %2 = ? AND UPPER(%3) = ? AND %5 IS NOT NULL%6")
                      .arg(col.tabla, col.codigo, col.unidad, col.cantidad, col.registrada, filtro),
                  {*f, codigo, unidad});
        hechos << qMakePair(codigo, *f);
    }
    return hechos;
}
