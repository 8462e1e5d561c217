#pragma once
// The working date in a benchmark program as in the program: its owner, registered at the start
// of main(), reads it from the control row; a benchmark that works on a date of its own writes
// that date there.
#include "data/clsConnAdmin.h"
#include "orders/DiaTrabajo.h"
#include "orders/RegistroControl.h"

#include <QDate>

namespace motores_bench {

inline void FijarFechaTrabajo(clsConnAdmin& c, const QDate& fecha)
{
    c.comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ? WHERE ") + RegistroControl::Condicion(), {fecha});
}

} // namespace motores_bench
