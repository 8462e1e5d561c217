#pragma once
#include "printing/pos/RegistroRutaImpresion.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The installed printers, in the order the platform lists them, and the default one's name.
struct ImpresorasSistema {
    QStringList nombres;
    QString predeterminada;
    // When set, the default printer is asked for only when a lookup needs it.
    std::function<QString()> leerPredeterminada;
    QString Predeterminada() const { return leerPredeterminada ? leerPredeterminada() : predeterminada; }
};

// Where the list of installed printers comes from (the printer layer installs it).
void setFuenteImpresoras(std::function<ImpresorasSistema()> fuente);
ImpresorasSistema ListaImpresorasSistema();

// Position of the printer with that exact device name; 0 when none has it.
qint16 BuscarImpresoraNombre(const QString& valor, const ImpresorasSistema& impresoras);
qint16 ImpresoraPredeterminada(const ImpresorasSistema& impresoras);
// "Comanda" gives the ticket printer of the settings, anything else the invoice printer; the
// default printer when the named one is not installed.
qint16 BuscarImpresora(const QString& valor, const ImpresorasSistema& impresoras);

// The ticket routes of the preparation areas from the "IMPRIME " settings rows, ordered by
// first printer. Without such rows, one route to the invoice printer; empty when every area
// says "Ninguna" for both printers.
QVector<RegistroRutaImpresion> CargarRutasImpresion(const ImpresorasSistema& impresoras);
QVector<RegistroRutaImpresion> CargarRutasImpresion();
