/*
 * Reads the classification tree PuAb: the classification a code falls under, found through the
 * code's leading prefix digits, and the rows of one level. Each answer comes from a single
 * parameterised query.
 */
#include "catalogue/DAO_PUCAB.h"
#include "catalogue/CodigoCatalogo.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"

QString DAO_PUCAB::getCodigoPadre(const QString& codigo)
{
    // Without a positive setting the prefix is 4 digits, so code 1203005 looks up 1203.
    const int largo = ajustes().inventario.LongitudPrefijoInv > 0 ? ajustes().inventario.LongitudPrefijoInv : 4;
    const QString prefijo = CodigoCatalogo::Normalizar(CodigoCatalogo::Normalizar(codigo).left(largo));
    if (!CodigoCatalogo::EsCodigo(prefijo))
        return {};
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre FROM PuAb WHERE Codigo = ?"), {prefijo});
    if (rs.Eof())
        return {};
    return rs.Texto(QStringLiteral("Codigo")) + QStringLiteral(" | ") + rs.Texto(QStringLiteral("Nombre"));
}

QVector<RegistroCodigoNombre> DAO_PUCAB::getCodigosNivel(int longitud)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Codigo, Nombre FROM PuAb WHERE LENGTH(Codigo) = ? ORDER BY Codigo"),
                                    {longitud});
    QVector<RegistroCodigoNombre> r;
    for (; !rs.Eof(); rs.MoveNext())
        r.append(RegistroCodigoNombre{rs.Texto(QStringLiteral("Codigo")), rs.Texto(QStringLiteral("Nombre"))});
    // An empty level gives one blank element, so callers always get at least one.
    if (r.isEmpty())
        r.append(RegistroCodigoNombre());
    return r;
}
