#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The printer built into the program: each document sent to it becomes a PDF file of its own in
// the folder "Documentos" of the program folder. It is listed after the installed printers and
// takes documents only where a setting names it: no default or fall-back ever lands on it. No
// print queue can be called this (queue names hold no blanks).
QString ImpresoraPdf();
bool EsImpresoraPdf(const QString& nombre);

// The printers, in the order the platform lists them (the built-in PDF printer last), and the
// default one's name.
struct ImpresorasSistema {
    QStringList nombres;
    QString predeterminada;
    // When set, the default printer is asked for only when a lookup needs it.
    std::function<QString()> leerPredeterminada;
    QString Predeterminada() const { return leerPredeterminada ? leerPredeterminada() : predeterminada; }
    // The first printer of the list that is installed (not the built-in PDF one); "" when none.
    QString PrimeraInstalada() const;
};

// Where the list of installed printers comes from: the printer layer installs it at start-up,
// so that the settings and the ticket routes can ask without knowing the printer layer.
void setFuenteImpresoras(std::function<ImpresorasSistema()> fuente);
ImpresorasSistema ListaImpresorasSistema();

// Position of the printer with that exact device name; 0 when none has it.
qint16 BuscarImpresoraNombre(const QString& valor, const ImpresorasSistema& impresoras);
// The default printer, else the first one; -1 when no printer is installed (the built-in PDF
// printer takes documents only where a setting names it).
qint16 ImpresoraPredeterminada(const ImpresorasSistema& impresoras);
// "Comanda" gives the ticket printer of the settings, anything else the invoice printer; the
// default printer when the named one is not installed (-1 when there is none).
qint16 BuscarImpresora(const QString& valor, const ImpresorasSistema& impresoras);
