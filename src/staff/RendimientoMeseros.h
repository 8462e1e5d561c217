#pragma once
#include "data/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

// What the waiter performance dialog asks of the ledgers: a report of the open day reads the
// order lines, any other date or range the history; the titles it shows.
namespace RendimientoMeseros {

// Both dates are the working date: the open day.
bool EsHoy(const QDate& desde, const QDate& hasta);

// Sales per waiter and day of the chosen month (month index 0..11, year as typed), always from
// history; nothing when the period is not valid (the person is told).
std::optional<Recordset> VentasMes(int indiceMes, const QString& anioTexto);
QString TituloVentasMes(int mes, const QString& anioTexto);

// Units per product and waiter: the open day by nickname, history by name.
Recordset ProductosMeseros(const QDate& desde, const QDate& hasta, const QString& negocio);
QString TituloProductos(const QDate& desde);

// Amounts received per cashier, and per zone of the floor plan, on a date.
Recordset VentaCajero(const QDate& fecha);
Recordset VentaArea(const QDate& fecha);
QString NombreVentaCajero(const QDate& fecha);
QString NombreVentaArea(const QDate& fecha);

}
