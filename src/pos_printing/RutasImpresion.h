#pragma once
#include "data/ImpresorasSistema.h"
#include "pos_printing/RegistroRutaImpresion.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The ticket routes of the preparation areas from the "IMPRIME " settings rows, ordered by
// first printer. Without such rows, one route to the invoice printer; empty when every area
// says "Ninguna" for both printers.
QVector<RegistroRutaImpresion> CargarRutasImpresion(const ImpresorasSistema& impresoras);
QVector<RegistroRutaImpresion> CargarRutasImpresion();

// The ticket routes of this run, by first printer. Every load of the settings' second batch
// fills them again.
extern QVector<RegistroRutaImpresion> ImpresorasNegocio;
