#pragma once
#include <QDate>
#include <QString>

// What the shell takes from the settings and the order store, in one place.
namespace EntornoShell {
// The working date of the business day, and as stored ("yyyy-MM-dd").
QDate FechaTrabajo();
QString FechaTrabajoTexto();
}
