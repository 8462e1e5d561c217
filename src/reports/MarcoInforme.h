#pragma once
// What every printed report shares: the amount formats, the right-aligned amount lines, the
// section titles, and the job that sends a composed report to the invoice printer.
#include "data/Dinero.h"
#include "pos_printing/DocumentoPos.h"
#include "reports/HojaInforme.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

// A date argument that is not a date: the report prints nothing.
class FechaNoValida : public std::runtime_error {
public:
    FechaNoValida() : std::runtime_error("Fecha no válida") {}
};

namespace MarcoInforme {

// A number with 2 decimals when "Facturacion Decimales" is on, else none.
QString Cifra(double x);
// A money amount, decimals as Cifra.
QString Monto(double x);
QString Monto(::Dinero x);
// A quantity with the decimals it has, grouped (1.5 prints "1,5", 1200 "1.200").
QString Cantidad(double x);
// A number as a print statement writes it, with the blank for its sign and one after.
QString Numero(double x);
// A figure given as a number or as a formatted text ("$1.234,50"); empty is 0.
double Valor(const QVariant& v);
// The same figure as money, to the centavo (a record's amount given as a number, too).
::Dinero Importe(const QVariant& v);
inline ::Dinero Importe(::Dinero x) { return x; }
// The label from column 1 and the amount ending just before column ancho.
void LineaMonto(DocumentoPos& d, const QString& etiqueta, const QString& monto, int ancho = 40);
// A text whose last character falls just before column ancho, after the items given.
ItemPos ADerecha(const QString& texto, int ancho);
// A title line at size 14 in bold; the rows after it go back to size 10 plain.
void TituloSeccion(DocumentoPos& d, const QString& texto);
void Vacias(DocumentoPos& d, int n);
// The rule of 35 "=".
void Regla(DocumentoPos& d);

// A date argument: an empty text is none (the open day); a text that is no date raises
// FechaNoValida. Takes ISO, "yyyy/MM/dd" and "dd/MM/yyyy".
std::optional<QDate> LeerFecha(const QString& texto);
// The date as the reports show a consulted date (yyyy/MM/dd).
QString FechaSqlTexto(const QDate& fecha);

// Whether a report has a printer: one is installed, or the invoice printer is the PDF one.
bool HayImpresora();
// Tells the person "Fecha no válida", in a box that waits.
void AvisarFechaNoValida(const QString& titulo);
// Sends the report to the printer the setting names ("Factura" or "Comanda"), in its own
// face at size 10, as one job. Without a printer nothing prints and the answer is false; a
// job that fails is dropped (never half-sent), the person is told, and the answer is false.
bool Enviar(const DocumentoPos& d, const QString& titulo, const QString& impresora = QStringLiteral("Factura"));
// The same on a printer given by its device name.
bool EnviarA(const DocumentoPos& d, const QString& titulo, const QString& dispositivo);
// The same for a sheet with rows placed at heights of the page.
bool Enviar(const HojaInforme& h, const QString& titulo, const QString& impresora = QStringLiteral("Factura"));

// Composes the report (a DocumentoPos or a HojaInforme) and prints it on the invoice printer.
// Without a printer nothing is read; a date argument that is no date tells the person
// "Fecha no válida" and prints nothing.
template <typename Componer>
bool Imprimir(const QString& titulo, Componer&& componer)
{
    if (!HayImpresora())
        return false;
    decltype(componer()) hoja;
    try {
        hoja = componer();
    } catch (const FechaNoValida&) {
        AvisarFechaNoValida(titulo);
        return false;
    }
    return Enviar(hoja, titulo);
}

} // namespace MarcoInforme
