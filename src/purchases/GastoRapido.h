#pragma once
#include <QString>

// One expense of the open day without supplier or invoice, as the quick expense window takes it:
// the concept chosen (its name and account), the quantity and value as typed, a detail and
// whether it was paid by cheque (stored as "Tarjeta") or in cash.
struct GastoRapido {
    QString Concepto;
    QString CodigoC;
    QString Cantidad;
    QString Valor;
    QString Detalle;
    bool Cheque = false;
};

namespace GastosRapidos {

enum class Resultado { Grabado, SinConcepto, CantidadNoValida, ValorNoValido, Rechazado };

// Checks and registers the expense as a "Compras y Gastos" line, telling the person the outcome:
// the rule's reason and "Debe esribir una cantidad valida" for a quantity that is no number within
// the quantity rule, the reason and "Debe esribir un valor valido" for a value that is no amount
// within the amount rule,
// "Registro Completo" once stored.
Resultado Grabar(const GastoRapido& g);

} // namespace GastosRapidos
