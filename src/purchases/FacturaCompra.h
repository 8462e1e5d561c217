#pragma once
#include "parties/RegistroTercero.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One line of a supplier invoice as the invoice grid holds it: the texts as typed or shown.
struct LineaFacturaCompra {
    QString Nombre;       // "Nombre Insumo"
    QString Medida;
    QString Cantidad;
    QString Impuesto;     // the tax's description
    QString VrImp;        // a rate ("19,00%"), a fixed tax amount, or "0" when exempt
    QString Base;         // value before tax
    QString Total;        // value with tax
    bool Tasa = false;    // the tax is a rate ("ImpX"); false for a fixed value
    QString VrUnitario;
    QString Codigo;       // supply bought; "0" for an expense item
    QString CodigoC;      // account
    bool Vacia() const { return Nombre.trimmed().isEmpty(); }
};

// One tax of an invoice: the sums of the bases and of the tax amounts of its lines.
struct ImpuestoFactura {
    QString Descripcion;
    double Base = 0;
    double Impuesto = 0;
};

struct TotalesFacturaCompra {
    QVector<ImpuestoFactura> Impuestos;   // in order of first appearance
    double Bruto = 0;                     // sum of the lines' totals
    double Bases = 0;
    double ReteFuente = 0;
    double ReteIca = 0;
    double Neto = 0;                      // gross less both withholdings
    bool ConRetenciones = false;          // the business is of regime "Comun": summary and boxes shown
    QString Etiqueta;                     // what the total label shows
};

// The arithmetic of a purchase invoice: tax of a line, totals by tax, the withholdings and the
// net total. Amounts are compared in minor units (cents).
namespace FacturaCompra {

// The sum of bases from which the withholding at source is computed.
constexpr double BaseMinimaRetencion = 803331;

// Cents of an amount, for comparisons that must not depend on binary noise.
qint64 Centavos(double valor);
// The number a "Vr Imp" cell holds: its trailing "%" left out; 0 when it holds none.
double ValorImpuesto(const QString& vrImp);
// A rate tax adds r percent; a fixed one adds r.
double TotalDesdeBase(double base, double r, bool tasa);
double BaseDesdeTotal(double total, double r, bool tasa);
// The account of the withholding lines, by the supplier's withholding rate.
QString CuentaRetencion(double tasa);
// The lines in use: those before the first line without a name.
QVector<LineaFacturaCompra> LineasUsadas(const QVector<LineaFacturaCompra>& lineas);
// The totals panel. Under regime "Comun" with a supplier of regime "Comun" and bases that reach
// BaseMinimaRetencion, the withholding at source is the bases times the supplier's rate,
// rounded to whole units, unless that rate is 0 (then the typed amount stays). A box that holds
// no number counts 0; under another regime both withholdings are 0.
TotalesFacturaCompra CalcularTotales(const QVector<LineaFacturaCompra>& lineas, const RegistroTercero& proveedor,
                                     const QString& reteFuente, const QString& reteIca);
// An amount with the decimals of billing ("Facturacion Decimales").
QString Monto(double valor);

} // namespace FacturaCompra
