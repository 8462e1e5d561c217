/*
 * Storage for the global TextoTemporal string, which starts empty.
 */
#include "accounting/TextoTemporal.h"

QString TextoTemporal;
