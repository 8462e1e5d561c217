/*
 * Holds the single shared table of neighbour dialog slots and the text shown when a slot is empty.
 */
#include "order_screen/screens/DialogosVecinos.h"

DialogosVecinos& DialogosVecinos::Instancia()
{
    static DialogosVecinos d;
    return d;
}

QString NoDisponible(const QString& que)
{
    return QStringLiteral("%1 aún no está disponible en este programa").arg(que);
}
