#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// Cross tables of what was sold, bought and spent: products by day of a month, by hour of a
// day, or by month of a year ("Todos").
namespace UnidadesVendidas {

struct Tabla {
    QStringList Titulos;
    QVector<QStringList> Filas;
    int ColumnasFijas = 0;   // the product (and kind) and its total
};

// mes 1..12, or 13 ("Todos": the year by months). negocio empty: every business line.
Tabla Ventas(int mes, int ano, const QString& negocio, bool valores);
Tabla VentasDia(const QDate& dia, const QString& negocio);
// filtro "Compras", "Gastos" or "Compras y Gastos"; mes 0 is the whole year. Another filter:
// an empty table.
Tabla ComprasGastos(const QString& filtro, int ano, int mes, bool valores);

// The year typed: a whole number from 1900 to 9999, else a message and nothing.
std::optional<int> Ano(const QString& texto);

// Export titles.
QString TituloVentas(const QString& mes, const QString& ano, const QString& negocio);
QString TituloCompras(const QString& filtro, const QString& mes, const QString& ano);

} // namespace UnidadesVendidas
