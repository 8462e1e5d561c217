#pragma once
#include <QDate>
#include <QString>
#include <optional>

// The month and year a person chose for a report: the month as the month list's index (0 is
// "Enero", -1 none chosen) and the year as typed. A year that is not four digits gives
// "Escriba un año válido", no month "Seleccione un mes"; then nothing is queried.
namespace Periodo {

// The first day of the chosen month, after telling the person what is wrong when it is not valid.
std::optional<QDate> Leer(int indiceMes, const QString& anioTexto);
// "Marzo de 2024".
QString Nombre(const QDate& mes);
// "31 de Marzo de 2024": the month's last day.
QString Cierre(const QDate& mes);

}
