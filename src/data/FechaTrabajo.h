#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// The working (business) date has one owner, the order table's control row, which registers its
// reader once at start-up. It is asked each time: a day that another terminal's close moved
// forward shows at once, and no copy of it is kept anywhere.
namespace LectorFechaTrabajo {
// The owner's reader: the stored date, or none when the database keeps none.
std::function<std::optional<QDate>()>& Ranura();
}

// The working date; today's while no owner is registered or the database keeps no date.
QDate FechaTrabajo();
// The same date as "yyyy-MM-dd", as rows store it.
QString FechaTrabajoTexto();
