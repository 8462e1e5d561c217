/*
 * Encolar, EncolarTodas and EncolarCorreo each return at once, doing nothing.
 */
#include "orders/Encolar.h"

void Encolar(Recordset&, int, const QString&) {}
void EncolarTodas(Recordset&, int, const QString&) {}
void EncolarCorreo(int, const QStringList&) {}
