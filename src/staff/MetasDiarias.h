#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// The sales goal of each business date, kept in the date's goal row of the staff day book.
namespace MetasDiarias {

// The name of the goal row.
inline const char* const NombreMeta = "Meta Asignada";

struct Meta {
    QDate fecha;
    std::optional<Dinero> valor;   // none: "Sin Asignar"
    QString dia;                   // weekday name
};

// The 19 dates around the working date: five before it to thirteen after it.
QVector<QDate> Ventana(const QDate& fechaTrabajo);
// The goal of each date of the window.
QVector<Meta> Cargar(const QDate& fechaTrabajo);
std::optional<Dinero> Leer(const QDate& fecha);
// Writes every date that has a goal, as one transaction; a date without one keeps what is stored.
void Guardar(const QVector<Meta>& metas);
// The goal as the grid shows it: grouped, at the currency's decimals; "Sin Asignar" for none.
QString Texto(const std::optional<Dinero>& valor);

}
