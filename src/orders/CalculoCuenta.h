#pragma once
#include "data/Dinero.h"
#include "orders/ClaseVenta.h"
#include "orders/RegistroFactura.h"
#include "orders/ReglasFactura.h"
#include "parties/RegistroTercero.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>

// An account's figures, computed once for the order screen, the payment control and the
// settlement: the line and account discounts, each tax's value and tax, the total, the
// withholding, what the customer owes and the tip or the delivery fee. Reads nothing: each caller
// gives what it holds, and what it does not give comes from the lines.
namespace CalculoCuenta {

// A line of the account.
struct Linea {
    qlonglong id = 0;
    QString impx;                    // the tax's description: lines with equal ones share its rounding
    Dinero valor, descuento;         // the line's value with its tax, and its own discount
    double base = 0, impuesto = 0;   // figures: a stored line's tax is kept to 4 decimals, a new one's is exact
    bool conDescuento = false;
    bool venta = true;   // a sale row ('Ventas'): only those carry a tax
};

struct Entrada {
    QVector<Linea> lineas;
    // The account's discount: an amount, or else a percentage of the value after the line
    // discounts, rounded once to the currency's decimals.
    std::optional<Dinero> descuentoCuenta;
    double porcentajeDescuento = 0;
    // What the bill was shown with, when the caller holds it; none: from the lines.
    std::optional<Dinero> descuentoLineas;
    std::optional<Dinero> valorCuenta;                    // after every discount
    std::optional<QVector<RegistroImpuesto>> impuestos;   // bases after the line discounts: the withholding's
    RegistroTercero cliente;
    // What the bill carries beside its total.
    ClaseVenta clase = ClaseVenta::Mesa;
    ReglasFactura::AjustesCargo ajustesCargo;
    std::optional<Dinero> propina;   // the tip given; none: the one suggested
    Dinero propinaAdicional;         // added to a tip (groupon units)
};

// A taxed line's base and its share of its tax's amount, as the settlement stores them.
struct ImpuestoLinea {
    double base = 0;
    Dinero impuesto;
};

// The lines of one tax taken together in the descriptions' order.
struct Grupo {
    QString nombre;
    Dinero valor;      // after every discount, on the running sum: the groups add up to the total
    Dinero impuesto;   // rounded once from its lines' exact taxes
};

struct Resultado {
    Dinero descuentoLineas;
    Dinero descuentoCuenta;   // an amount at the currency's decimals
    Dinero valorCuenta;       // after every discount, at the currency's decimals
    double factor = 0;        // the share the account's discount leaves of each line; 0 without one
    QVector<Grupo> grupos;
    Dinero impuestos;         // the groups' taxes together
    QHash<qlonglong, ImpuestoLinea> lineas;   // each taxed sale line, by its key
    ReglasFactura::Retencion retencion;
    Dinero porPagar;          // the value less the withholding
    ReglasFactura::CargoCuenta cargo;
    Dinero propina;           // the tip (with its addition) or the delivery fee; nothing when none
};

Resultado Calcular(const Entrada& entrada);

// Tax descriptions in the order their groups are listed: empty first, numbers by value, then
// texts without regard to case.
bool AntesImpuesto(const QString& a, const QString& b);
// A tax name that names a tax (neither empty nor "0").
bool gravada(const QVariant& impx);
// Base and tax of a line after its own discount (when line discounts apply) and the account's factor.
std::pair<double, double> escalar(const Linea& linea, double factor, bool porLinea);
// Each tax's amount rounded once and shared over its sale lines, by line key.
QHash<qlonglong, ImpuestoLinea> impuestosPorLinea(const QVector<Linea>& lineas, bool porLinea, double factor);
// The taxes per tax, each line after its own discount and the account's factor: the bases and
// taxes the settlement will store (one empty row when there is none).
QVector<RegistroImpuesto> impuestosLineas(QVector<Linea> lineas, bool porLinea, double factor);

} // namespace CalculoCuenta
