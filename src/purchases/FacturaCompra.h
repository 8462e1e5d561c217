#pragma once
#include "data/Dinero.h"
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
    Dinero Base;
    Dinero Impuesto;
};

struct TotalesFacturaCompra {
    QVector<ImpuestoFactura> Impuestos;   // in order of first appearance
    Dinero Bruto;                         // sum of the lines' totals
    Dinero Bases;
    Dinero ReteFuente;
    Dinero ReteIca;
    Dinero Neto;                          // gross less both withholdings
    bool ConRetenciones = false;          // the business is of regime "Comun": summary and boxes shown
    QString Etiqueta;                     // what the total label shows
};

// The arithmetic of a purchase invoice: tax of a line, totals by tax, the withholdings and the
// net total. A line's amounts are kept to the centavo, whatever the currency's decimals.
namespace FacturaCompra {

// The sum of bases from which the withholding at source is computed.
constexpr Dinero BaseMinimaRetencion = Dinero::DePesos(803331);

// Cents of an amount, for comparisons that must not depend on binary noise.
qint64 Centavos(double valor);
inline qint64 Centavos(Dinero valor) { return valor.Centavos(); }
// A line's amount as typed or stored (a base, a total, a withholding), to the centavo; nothing when
// the text is not a number.
std::optional<Dinero> MontoLinea(const QString& texto);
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
// rounded to whole pesos (half to even), unless that rate is 0 (then the typed amount stays). A box that holds
// no number counts 0; under another regime both withholdings are 0.
TotalesFacturaCompra CalcularTotales(const QVector<LineaFacturaCompra>& lineas, const RegistroTercero& proveedor,
                                     const QString& reteFuente, const QString& reteIca);
// An amount with the decimals of billing ("Facturacion Decimales").
QString Monto(Dinero valor);

} // namespace FacturaCompra
