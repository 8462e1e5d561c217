#pragma once
#include "data/ImpresorasSistema.h"
#include "pos_printing/RegistroRutaImpresion.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Position of the printer with that exact device name; 0 when none has it.
qint16 BuscarImpresoraNombre(const QString& valor, const ImpresorasSistema& impresoras);
// The default printer, else the first one; -1 when no printer is installed (the built-in PDF
// printer takes documents only where a setting names it).
qint16 ImpresoraPredeterminada(const ImpresorasSistema& impresoras);
// "Comanda" gives the ticket printer of the settings, anything else the invoice printer; the
// default printer when the named one is not installed (-1 when there is none).
qint16 BuscarImpresora(const QString& valor, const ImpresorasSistema& impresoras);

// The ticket routes of the preparation areas from the "IMPRIME " settings rows, ordered by
// first printer. Without such rows, one route to the invoice printer; empty when every area
// says "Ninguna" for both printers.
QVector<RegistroRutaImpresion> CargarRutasImpresion(const ImpresorasSistema& impresoras);
QVector<RegistroRutaImpresion> CargarRutasImpresion();

// The ticket routes of this run, by first printer. Every load of the settings' second batch
// fills them again.
extern QVector<RegistroRutaImpresion> ImpresorasNegocio;
