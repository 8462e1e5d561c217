#pragma once
#include <QDate>
#include <QString>

// The dates the inventory writes: movements take the working date, details show dates short.
namespace FechasInventario {
// The working date of the business day.
QDate Trabajo();
// A date as detail texts show it ("dd/MM/yyyy").
QString Corta(const QDate& d);
// A date the caller wrote, as stored; refuses (ErrorInventario) a text that is no date.
QString Iso(const QString& fecha);
}
