#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

// One table of the sales statistics: a title row, data rows and the "Total" and "Promedio" rows.
// Cells are numbers, or null where the table shows nothing (a money sum of 0 shows empty, as
// "###,###,###" writes it, and the average skips it).
struct TablaEstadistica {
    QStringList Titulos;
    QVector<QVariantList> Filas;
    QVariantList Total;      // column 0 "Total", then per column the sum of its numeric cells
    QVariantList Promedio;   // column 0 "Promedio", then the sum over the count of those cells
    QVector<bool> Dinero;    // per column: a money column (formatted "###,###,###")

    // The column headed "XX" (payments other than sales), hidden; -1 when the table has none.
    int ColumnaOculta() const;
    // One chart button per data column but the hidden one, captioned with its title.
    QStringList BotonesGrafica() const;

    // The bar chart of one column: one bar per data row, labelled with its first cell; values in
    // thousands except "OCUPACION" (diners); a cell that is no number counts 0.
    struct Grafica {
        QString Titulo;   // "Comportamiento " + the column's title
        QString Serie;    // the column's title + " por día"
        QStringList Etiquetas;
        QVector<double> Valores;
    };
    std::optional<Grafica> GraficaColumna(const QString& titulo) const;
};

// The statistics of the summary ledger, month by month.
namespace EstadisticasVentas {
// The days of a month with their sales by payment means: Dia, "Total Venta Bruta", "Total Venta
// Neta", "OCUPACION", "Propinas", "Descuentos", one "Ventas <means>" per payment means of sales,
// and "XX" for the other payments received when there are any.
TablaEstadistica VentasMediosPago(int mes, int anio);
// One concept ("Ventas" or "Compras y Gastos") per item and day of a month: NombreProducto,
// "Total Ventas", "01".."31" for the days with rows; only items whose code begins with one of
// the groups, every item when the groups hold "*" (the complete list). No group: no table.
// Purchases keep their signs: a withholding is a negative row and the total is what the day's
// purchases came to after it, as the cash panel shows it.
std::optional<TablaEstadistica> ConceptoPorDia(const QString& concepto, int mes, int anio, const QStringList& grupos);

// The classification groups of the filter, "code - name"; the code is the first three characters.
QStringList CaptionsGrupos();
QString CodigoGrupo(const QString& caption);
// The filter's button: "Generar" when a group is ticked, else "Lista Completa".
QString TextoBotonFiltro(bool algunoMarcado);
// The year typed, or nothing (the person is told) when it is empty or no year.
std::optional<int> AnioConsulta(const QString& texto);
// The title an export of the view carries.
QString TituloVista(const QString& vista);
}
