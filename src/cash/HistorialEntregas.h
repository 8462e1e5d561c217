#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// The hand-over history of one day as its screen lists it and exports it.
namespace HistorialEntregas {

// One row: Concepto, Valor (currency), Hora, Responsable, Aprueba; its value as a number.
struct Fila {
    QStringList celdas;
    Dinero valor;
    // A "Diferencia" row: its sign is what the list colours.
    bool Diferencia() const { return celdas.value(0) == QLatin1String("Diferencia"); }
};
// The rows of a calendar day, in writing order.
QVector<Fila> Filas(const QDate& fecha);
// "Entrega de caja fecha " and the date as the regional settings write it.
QString Titulo(const QDate& fecha);
// The day's rows written as a spreadsheet in the folder, titled Titulo. The path written;
// empty, after telling why, when nothing could be written.
QString Exportar(const QDate& fecha, const QString& carpeta);

}
