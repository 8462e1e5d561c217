#pragma once
// The layout helpers every printed document shares: wrapped text, fitted names, right-aligned
// amounts, the establishment's header, the invoicing resolution, the closing footer, the item
// lines of a bill, its totals, taxes and tip, and the customer blocks. They write rows into a
// DocumentoPos; the point-of-sale documents and the report printouts compose with them.
#include "data/Dinero.h"
#include "orders/RegistroFactura.h"
#include "pos_printing/DocumentoPos.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>
#include <utility>

// What a printout takes from the moment it is composed: the clock, the signed-in user and which
// identity lines of the settings are shown.
struct ContextoImpresion {
    QDateTime ahora;
    QString usuario;
    QSet<QString> visibles;   // settings rows ("Nombre Establecimiento", "Regimen"...) shown
    QString fechaTrabajo;     // the working date as printed, when read beforehand

    QString Hora() const { return ahora.time().toString(QStringLiteral("HH:mm:ss")); }
    // The working date read beforehand, else now.
    QString FechaImpresa() const { return fechaTrabajo.isEmpty() ? FechaTrabajoImpresa() : fechaTrabajo; }
    // The working date as the printouts show it (dd/MM/yyyy).
    static QString FechaTrabajoImpresa();
    // Now, the signed-in user and (for the documents with the establishment's header) the
    // visibility of the identity rows in the settings.
    static ContextoImpresion Actual(bool conIdentidad = true);
    // Tests: a fixed clock for the printouts; an invalid time goes back to the real one.
    static void FijarReloj(const QDateTime& ahora);
};

namespace DisenoPos {

// The rule of headers, blocks and footers: 35 "=".
QString Regla();
// A number as the print statement writes it: a blank for the sign (or "-"), the plain digits
// with the decimal comma, and a blank after.
QString Numero(double x);
// An amount in the money format of the bills (2 decimals with "Facturacion Decimales", else 0).
QString Moneda(double x);
QString Moneda(Dinero x);
// An amount as "##,###,###": grouped, no decimals (a half away from zero), nothing for 0.
QString Entero(double x);
QString Entero(Dinero x);
// A date text as the printouts show it (dd/MM/yyyy); a text that is no date, unchanged.
QString Fecha(const QString& texto);
// The table id as a number, and whether it is one.
bool EsNumero(const QString& mesa);
double ValorMesa(const QString& mesa);
// The kind of table (TipoMesa) of an account id; 1 for an id out of range.
int ClaseMesa(const QString& mesa);

// How many leading characters of the text's whole words fit before column n (each word counted
// with the blank after it); 0 when the first word does not fit.
int AjustarTexto(const QString& texto, int n);
// The column at which a text starts so that it ends just before column ancho.
int ColumnaDerecha(const QString& texto, int ancho);
// The start column of an amount formatted "##,###,###" whose last digit falls in column 36.
int ColumnaMonto(double monto);
// A free text in upper case, its CR LF lines wrapped word by word to ancho characters, each
// printed centred (alineacion 2), from column espacio (1 or more) or from column 1.
void ImprimeLineas(DocumentoPos& d, const QString& texto, int ancho, int alineacion, int espacio);

// The identity lines of the establishment's header, in order: each with the settings row whose
// visibility shows it, and its text.
QVector<std::pair<QString, QString>> LineasIdentidad();
// The establishment's identity block, with the date and time line when asked for.
void ImprimirEncabezado(DocumentoPos& d, const ContextoImpresion& c, bool conFecha);
// The tax-regime and invoicing-resolution block.
void ImprimirResolucion(DocumentoPos& d, const ContextoImpresion& c);
// The closing footer: who made the program and where to find them.
void InfoPelmar(DocumentoPos& d);

// The item lines of a bill (lines from element 1): quantity, name, amounts and discounts, in
// the three- or four-column layout of "Presentacion Productos Cuenta".
void ImprimirLineasProductos(DocumentoPos& d, const QVector<RegistroComanda>& lineas);
// The money part of a bill: subtotal, tip or delivery, total and the taxes by rate. On a
// delivery pre-bill the suggested tip of the record becomes the delivery charge.
void ImprimirTotales(DocumentoPos& d, RegistroFactura& f, int groupones);

// The customer's data lines: the employee switches for an employee, the customer switches
// otherwise ("Dirección: " with its accent only there); values in upper case. A sale on credit
// names whom it is owed by: its name and document print whatever the switches say.
void LineasCliente(DocumentoPos& d, const RegistroTercero& cliente, bool aCredito = false);
// Four blank lines and the signature lines.
void FirmaCliente(DocumentoPos& d);
// The blank form to write a customer in by hand.
void EspacioCliente(DocumentoPos& d);
// The delivery block: "DATOS DOMICILIO" in bold, name, address (wrapped at 40 or as stored),
// phone.
void DatosDomicilio(DocumentoPos& d, const RegistroTercero& cliente, bool ajustarDireccion);
// The legal notice on the suggested tip.
void LeyendaPropina(DocumentoPos& d);
// A payment line; on a delivery "propina" reads "domicilio".
void LineaPago(DocumentoPos& d, const RegistroPago& p, bool domicilio);

} // namespace DisenoPos
