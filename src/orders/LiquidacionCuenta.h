#pragma once
#include "data/Dinero.h"
#include "orders/CalculoCuenta.h"
#include "orders/RegistroFactura.h"
#include "orders/ReglasFactura.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

// The settlement's arithmetic: from the account in hand and its pending lines, what the invoice
// stores (the means of its rows, each line's base and tax after the discounts, the withholding,
// the tip's parts and the payments). Reads nothing and writes nothing.
namespace LiquidacionCuenta {

// A pending line of the account as the settlement scales it, and its stored base and tax.
using LineaGravada = CalculoCuenta::Linea;
using ImpuestoLinea = CalculoCuenta::ImpuestoLinea;

// A payment row of the settlement: a tip's part, or a payment of the sale with the change and
// the amount due.
struct FilaPago {
    QString nombre;
    RegistroPago pago;
    Dinero monto;
    bool ventas = false;
    Dinero cambio, porPagar;
};

// One means that paid the sale, with what it paid of it: the discount is shared among them.
struct ParteMedio {
    QString especie;
    int ok = 0;
    Dinero pagado;
};

// A line whose stored base and tax the discounts change.
struct BaseLinea {
    qlonglong id = 0;
    double base = 0, impuesto = 0;
};

struct Liquidacion {
    QString especie;          // of the settled rows: "Efectivo", "Tarjeta" or "Mixto"
    QString especieSalidas;   // of the discount and withholding rows: "Efectivo" or "Tarjeta"
    int okSalidas = 0;        // 0 when cash paid, 99 otherwise
    Dinero descuento;         // the account's discount and the lines' together
    ReglasFactura::Retencion retencion;
    QVector<BaseLinea> bases;
    QVector<FilaPago> pagos;     // the tip's parts first, then the sale's payments
    QVector<ParteMedio> medios;  // the means that paid the sale, each once
};

// The invoice the account gives: no line, no payment and no setting is read here beyond the
// account itself; its figures are the account's calculation's (CalculoCuenta).
Liquidacion Calcular(const RegistroFactura& factura, const QVector<LineaGravada>& lineas);

// "Efectivo" for the means captioned so, "Tarjeta" for any other.
QString medioFila(const RegistroPago& p);
// The means that paid the sale, in the order of their payments, each once.
QVector<ParteMedio> partesMedios(const QVector<FilaPago>& pagos);

} // namespace LiquidacionCuenta
