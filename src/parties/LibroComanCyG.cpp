/*
 * Writes and clears the COMANCYG table. Each row goes through FilaComanCyG, whose 25 fields are
 * mapped to column names by one fixed table. That table is used both to build a row from parallel
 * name and value lists (DeColumnas) and to insert rows (Anotar, AnotarVarias). The delete and
 * update calls run plain statements on ConnAdmin. Some of them keep one row, the control row,
 * which the caller picks with an SQL condition.
 */
#include "parties/LibroComanCyG.h"
#include "data/ErrorBD.h"
#include "data/InsercionFilas.h"

#include <array>

namespace libro_comancyg {

using C = ColumnaFila<FilaComanCyG>;
using F = FilaComanCyG;
// Column name to member pointer, one entry per FilaComanCyG field. DeColumnas looks names up here
// and the insert helpers walk it, so a new field needs an entry here too.
const std::array<C, 25> Columnas{{
    {"IdMesa", &F::IdMesa},     {"NombreProducto", &F::NombreProducto},     {"Cantidad", &F::Cantidad},
    {"Valor", &F::Valor},       {"Fecha", &F::Fecha},                       {"Hora", &F::Hora},
    {"Mesero", &F::Mesero},     {"Especie", &F::Especie},                   {"Estado", &F::Estado},
    {"IdFactura", &F::IdFactura}, {"Concepto", &F::Concepto},               {"ok", &F::ok},
    {"IdProducto", &F::IdProducto}, {"Detalle", &F::Detalle},               {"Imp", &F::Imp},
    {"ImpVr", &F::ImpVr},       {"ImpX", &F::ImpX},                         {"Codigo", &F::Codigo},
    {"CantidadRegistro", &F::CantidadRegistro}, {"Medida", &F::Medida},     {"MedidaRegistro", &F::MedidaRegistro},
    {"CodigoC", &F::CodigoC},   {"CodigoAB", &F::CodigoAB},                 {"Tercero", &F::Tercero},
    {"usuario", &F::usuario},
}};

} // namespace libro_comancyg

FilaComanCyG FilaComanCyG::DeColumnas(const QStringList& columnas, const Parametros& valores)
{
    // Names and values are paired by position, so a length mismatch is refused before anything is
    // built.
    if (columnas.size() != valores.size())
        throw ErrorBD(-1, QStringLiteral("COMANCYG: %1 columnas y %2 valores").arg(columnas.size()).arg(valores.size()));
    FilaComanCyG f;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        // Linear search per name. Names are matched after trimming and ignoring case, so " fecha"
        // finds the Fecha column.
        const auto c = std::find_if(libro_comancyg::Columnas.cbegin(), libro_comancyg::Columnas.cend(), [&](const auto& col) {
            return columnas[i].trimmed().compare(QLatin1String(col.nombre), Qt::CaseInsensitive) == 0;
        });
        // An unknown name raises an error rather than being ignored.
        if (c == libro_comancyg::Columnas.cend())
            throw ErrorBD(-1, QStringLiteral("COMANCYG no tiene la columna %1").arg(columnas[i]));
        // A value given as null is still written: the column was named.
        f.*(c->campo) = valores[i].isValid() ? valores[i] : QVariant(QMetaType::fromType<QString>());
    }
    return f;
}

qlonglong LibroComanCyG::Anotar(const FilaComanCyG& fila)
{
    // The key is whatever InsertarFila returns for the new row.
    return InsertarFila(QStringLiteral("COMANCYG"), libro_comancyg::Columnas, fila);
}

Recordset LibroComanCyG::AnotarVarias(const QVector<FilaComanCyG>& filas)
{
    // All rows go to InsertarFilas at once; the true flag is passed as given.
    return InsertarFilas(QStringLiteral("COMANCYG"), libro_comancyg::Columnas, filas, true);
}

int LibroComanCyG::Eliminar(qlonglong idComanda)
{
    // The count comes straight from the command, so 0 means no row had that key.
    return ConnAdmin->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IDCOMANDA = ?"), {idComanda});
}

void LibroComanCyG::EliminarSalvoControl(const QString& control)
{
    // A row with a null NombreProducto never counts as the control row, so it is always deleted,
    // as is every row the condition does not match.
    ConnAdmin->comando(QStringLiteral("DELETE FROM COMANCYG WHERE NombreProducto IS NULL OR NOT (%1)").arg(control));
}

void LibroComanCyG::EliminarSalvoPrimera()
{
    // The first row is the one with the smallest key. On an empty table MIN is null and the
    // comparison matches no row.
    ConnAdmin->comando(QStringLiteral("DELETE FROM COMANCYG WHERE IDCOMANDA > (SELECT MIN(IDCOMANDA) FROM COMANCYG)"));
}

void LibroComanCyG::Fechar(const QVariant& fecha, const QString& control)
{
    // The date is bound twice, once for SET and once for the comparison. Rows already on that date
    // are left alone, and rows with no date are set. The control row is excluded exactly as in
    // EliminarSalvoControl.
    ConnAdmin->comando(QStringLiteral("UPDATE COMANCYG SET Fecha = ? WHERE (NombreProducto IS NULL OR NOT (%1)) AND (Fecha IS NULL OR Fecha <> ?)")
                           .arg(control),
                       {fecha, fecha});
}
