#pragma once
#include <QString>
#include <QVector>

// The papers of a settled invoice that a lost connection kept from printing: the sale stands, and
// they go out on their own as soon as the server answers again. While any waits the server is
// asked every few seconds, quietly; what prints, or cannot print for a reason of the printer, is
// told once with the invoice's number.
namespace ImpresionesPendientes {

struct Impresion {
    int Factura = 0;
    QString Mesa;
    int Copias = 0;        // copies of the invoice still to print
    bool Recibo = false;   // the payment receipt still to print
    QString FechaPago;     // of a credit sale, as the invoice prints it
};

// Waits with the others; an invoice already waiting gets the papers added.
void Agregar(const Impresion& i);
QVector<Impresion> Pendientes();
// Prints what waits while the server answers; what the server still cannot give stays.
void Reintentar();
constexpr int IntervaloMs = 3000;

}
