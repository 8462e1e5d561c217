#pragma once
#include <QString>
#include <optional>

// The one rule for a number that enters the system, typed by a person or passed in: it is a
// finite number within the range of its kind. The limits are a restaurant's: nobody sells five
// thousand units on one line, bills a thousand million pesos at once or prints a dozen copies.
enum class ClaseNumero {
    Cantidad,       // units or a weight on a line: from PasoCantidad (a gram of a kilo) up to LimiteCantidad
    CantidadInsumo, // stock of a supply in its base unit (grams, millilitres, units): from
                    // PasoCantidad up to LimiteCantidadInsumo
    Monto,          // an amount of money paid, spent or owed: from PasoMonto (a cent) up to LimiteMonto
    MontoOCero,     // a price, a cost, a limit or a deposit: 0, or from PasoMonto up to LimiteMonto
    Porcentaje,     // 0 to 100
    Copias,         // whole copies of a printout: 1 to LimiteCopias
    Personas,       // whole guests: 1 to LimitePersonas
    Documento,      // an invoice or document number: whole, 1 or more
    Unidades,       // whole notes or coins of one kind counted in a till: 0 to LimiteUnidades
};

constexpr double LimiteCantidad = 5000;
// Supplies are kept in grams and millilitres: a sack of rice is 50.000 g, a delivery of oil
// 200.000 ml. Ten tonnes (ten thousand litres) is beyond any kitchen's delivery, a slip is not.
constexpr double LimiteCantidadInsumo = 10000000;
constexpr double LimiteMonto = 1e9;
constexpr int LimiteCopias = 5;
constexpr int LimitePersonas = 500;
constexpr double LimiteDocumento = 2147483647;
constexpr double PasoCantidad = 0.001;
constexpr double PasoMonto = 0.01;
constexpr int LimiteUnidades = 10000;   // ten thousand of the largest note is the money limit

// What is wrong with the value for its kind, as a Spanish sentence naming the rule broken; empty
// when the value keeps the rule.
QString FaltaNumero(double valor, ClaseNumero clase);

struct LecturaNumero {
    std::optional<double> valor;   // set when the text is a number that keeps the rule
    QString falta;                 // otherwise, why not
    explicit operator bool() const { return valor.has_value(); }
};
// A typed text read in the Colombian form (see NumeroDeTexto), blanks around allowed, then held
// to the rule of its kind.
LecturaNumero LeerNumero(const QString& texto, ClaseNumero clase);
