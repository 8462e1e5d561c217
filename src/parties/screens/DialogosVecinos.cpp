/*
 * Gives every caller the same DialogosVecinos, built on the first call.
 */
#include "parties/screens/DialogosVecinos.h"

DialogosVecinos& DialogosVecinos::Instancia()
{
    static DialogosVecinos d;
    return d;
}
