/*
 * Writes the summary ledger RVENT. Whole rows go through the column table below, which pairs each
 * RVENT column with the FilaRvent member holding its value, and the shared row-insert helpers.
 * Every other call sends one statement through ConnAdmin->comando. Values are bound as parameters,
 * but Copiar and CodificarPorNombre paste their SQL text arguments into the statement as given.
 */
#include "inventory/LibroRvent.h"
#include "data/InsercionFilas.h"

#include <array>

namespace libro_rvent {

using C = ColumnaFila<FilaRvent>;
// A FilaRvent member reaches the insert helpers only through an entry here, so a new column needs
// both a member and an entry.
const std::array<C, 14> Columnas{{
    {"Concepto", &FilaRvent::Concepto},   {"NombreProducto", &FilaRvent::NombreProducto}, {"Cantidad", &FilaRvent::Cantidad},
    {"Valor", &FilaRvent::Valor},         {"Hora", &FilaRvent::Hora},                     {"Fecha", &FilaRvent::Fecha},
    {"Item", &FilaRvent::Item},           {"Costo", &FilaRvent::Costo},                   {"SubTotal", &FilaRvent::SubTotal},
    {"Codigo", &FilaRvent::Codigo},       {"Tercero", &FilaRvent::Tercero},               {"Area", &FilaRvent::Area},
    {"CATEGORIA", &FilaRvent::CATEGORIA}, {"CodigoC", &FilaRvent::CodigoC},
}};

} // namespace libro_rvent

qlonglong LibroRvent::Anotar(const FilaRvent& fila)
{
    return InsertarFila(QStringLiteral("RVENT"), libro_rvent::Columnas, fila);
}

void LibroRvent::AnotarVarias(const QVector<FilaRvent>& filas)
{
    InsertarFilas(QStringLiteral("RVENT"), libro_rvent::Columnas, filas, false);
}

void LibroRvent::Copiar(const QString& columnas, const QString& seleccion, const Parametros& p)
{
    ConnAdmin->comando(QStringLiteral("INSERT INTO RVENT (%1) ").arg(columnas) + seleccion, p);
}

int LibroRvent::CorregirConteo(const QString& nombre, const QVariant& fecha, double cantidad, const QVariant& valor)
{
    // Costo and SubTotal both take `valor`. Only the 'Registro Inventario' rows of that name and
    // date change. For example, cantidad 3 and valor 1200 leave Cantidad 3, Costo 1200 and
    // SubTotal 1200.
    return ConnAdmin->comando(QStringLiteral("UPDATE RVENT SET Cantidad = ?, Costo = ?, SubTotal = ? "
                                             "WHERE Concepto = 'Registro Inventario' AND NombreProducto = ? AND Fecha = ?"),
                              {cantidad, valor, valor, nombre, fecha});
}

void LibroRvent::CostearVentas(const QVariant& fecha)
{
    // Without the EXISTS, a sale whose code matches no supply would have its Costo set to NULL by
    // the subquery.
    ConnAdmin->comando(QStringLiteral(
        "UPDATE RVENT SET Costo = (SELECT I.Costo FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo) "
        "WHERE Concepto = 'Ventas' AND Fecha = ? AND EXISTS (SELECT 1 FROM INSUMOS I WHERE I.Codigo = RVENT.Codigo)"),
                       {fecha});
}

void LibroRvent::CodificarPorNombre(const QString& conceptos)
{
    // MIN picks a single code when several supplies share a name. `conceptos` is pasted verbatim
    // after WHERE, so it must be a complete condition.
    ConnAdmin->comando(QStringLiteral(
        "UPDATE RVENT SET Codigo = (SELECT MIN(I.Codigo) FROM INSUMOS I WHERE I.Nombre = RVENT.NombreProducto) "
        "WHERE %1 AND EXISTS (SELECT 1 FROM INSUMOS I WHERE I.Nombre = RVENT.NombreProducto)").arg(conceptos));
}

void LibroRvent::Borrar(const QString& concepto, const QVariant& fecha)
{
    ConnAdmin->comando(QStringLiteral("DELETE FROM RVENT WHERE Concepto = ? AND Fecha = ?"), {concepto, fecha});
}
