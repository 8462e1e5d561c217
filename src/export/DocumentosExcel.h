#pragma once
#include "data/Dinero.h"
#include "export/LibroExcel.h"

#include <QDate>
#include <QString>
#include <QVector>

// Printable one-sheet documents: a supplies remission or goods receipt, a sales invoice and a
// supplier invoice. Each layout is a pure function of plain records, so that the same sheet can be
// written as a workbook or drawn by another printout; the subsystems that own the data fill the
// records (inventory, payment, purchases) and save the sheet with GuardarDocumento.

// The establishment as the headers show it.
struct EmisorDocumento {
    QString nombre, nit, direccion, telefono1, telefono2;
};

// The other party of a document. With `id` 0 its block is left out.
struct TerceroDocumento {
    int id = 0;
    QString documento, nombre, direccion, telefono, regimen;
    // The branch chosen on a remission: none, found among the party's, or asked for and not found.
    enum class Sucursal { Ninguna, Hallada, NoHallada };
    Sucursal sucursal = Sucursal::Ninguna;
    QString nombreSucursal, direccionSucursal, telefonoSucursal;
};

struct LineaRemision {
    QString codigo;       // supply code, digits
    QString nombre;
    double cantidad = 0;
    QString unidad;
    QString standar;      // the supply's quality standard; a number is multiplied by the quantity
};

struct DocumentoRemision {
    EmisorDocumento emisor;
    QString numero;
    bool esRecibo = false;
    QString fecha;            // as shown
    QString numeroRecibo;     // receipts only
    TerceroDocumento tercero;
    QVector<LineaRemision> lineas;
};

struct LineaFacturaVenta {
    QString codigo, nombre;
    double cantidad = 0;
    Dinero valor;
    QString impuesto;
};

struct ImpuestoFacturaVenta {
    QString etiqueta;
    Dinero base, valor;
};

struct DocumentoFacturaVenta {
    EmisorDocumento emisor;
    QString regimenEmisor;        // taxes show only under exactly "Comun"
    QString titulo;               // the closed invoice's name ("Factura")
    QString prefijo;
    int numero = 0;
    QDate fecha;                  // the invoice's own date
    bool reversada = false;
    TerceroDocumento cliente;     // its block shows when its name is not empty
    QString nombreCliente;        // the name the caller read, printed in the block
    QVector<LineaFacturaVenta> lineas;
    QVector<ImpuestoFacturaVenta> impuestos;
    Dinero descuento, retencion, total;
    bool conRetencion = false;    // the withholding row shows (with the taxes), as the invoice's rule says
    QString pie;
    QString logo;                 // picture file; empty or unreadable: no picture
};

struct LineaDocumentoCompra {
    QString codigo, nombre;
    double cantidad = 0;
    Dinero total;                 // with its tax
    Dinero base;
    QString tipoImpuesto;         // lines group by it, exactly
    QString nombreImpuesto;       // as shown: a rate or a fixed value
};

struct DocumentoFacturaCompra {
    EmisorDocumento emisor;
    QString regimenEmisor;        // "COMUN" in any case: a purchase invoice; otherwise a remission
    QString numero;
    QDate fecha;
    TerceroDocumento proveedor;   // its block shows when its name is not empty
    // The ordinary lines and the withholdings, named "Retencion Fuente" / "Retencion ICA" in any case.
    QVector<LineaDocumentoCompra> lineas;
    QString pie;
    QString logo;
};

// The establishment of the settings loaded, and the logo of the program folder ("imagenes/ico.png").
EmisorDocumento EmisorEstablecimiento();
QString LogoDocumentos();

// Number format of every amount: grouped, no decimals, negatives in parentheses, zero as a dash.
extern const QString FormatoMontoDocumento;

HojaExcel HojaRemisionInsumos(const DocumentoRemision& d);
HojaExcel HojaFacturaVenta(const DocumentoFacturaVenta& d);
HojaExcel HojaFacturaCompra(const DocumentoFacturaCompra& d);
bool EsFacturaCompra(const QString& regimenEmisor);

// The folder the documents are written to: one of the program's own that it may write, made on
// first use. Tests point it elsewhere.
QString CarpetaDocumentos();
void setCarpetaDocumentos(const QString& carpeta);

// A document number or title made safe as part of a file name: separators, "..", quotes and
// control characters replaced. Raises ErrorExcel when nothing of it is left.
QString NombreArchivoDocumento(const QString& texto);

// Writes the sheet as the only sheet of a workbook named `archivo` in the documents folder,
// replacing an earlier one, and returns its path. Raises ErrorExcel (with the reason, in Spanish)
// when it cannot be written; nothing half-written stays behind.
QString GuardarDocumento(const HojaExcel& hoja, const QString& archivo);
