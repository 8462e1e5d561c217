/*
 * Storage for the shared scratch text the header declares extern.
 */
#include "data/TextoTemporal.h"

QString TextoTemporal;
