#pragma once
#include "data/RegistroMedioPago.h"

#include <QString>
#include <QVector>

// The payment means the till offers ("Medios de Pago" settings rows, in code order: a means is
// known by its position) and what pressing each one starts.
namespace MediosPago {

enum class Clase {
    Ordinario,      // amounts are typed or paid in full with it
    Ninguno,        // "Ninguno": amounts only typed, no "Pago Total"
    Credito,        // a "Usuario" list: credit to a customer or to an employee
    Cortesia,       // "Cortesia": the account becomes a courtesy
    CupoCredito,    // "Cupo Credito": paid from a prepaid account
    Reservas,       // "Reservas": a reservation's deposit
};

// In this order, the first that applies: a "Usuario" list (whatever the caption), then the
// captions with a fixed meaning, whatever their capitals and accents.
Clase Clasificar(const RegistroMedioPago& medio);

// What a caption alone means, without a "Usuario" list.
Clase ClaseDeNombre(const QString& nombre);

// The cash means: the one captioned "Efectivo", wherever it stands in the list. It alone gives
// change, shows the bank notes, opens the drawer, and the settlement books it as cash.
bool EsEfectivo(const QString& caption);

// A credit means whose list starts with "CLIENTE" credits a customer; any other list names the
// access profiles of the employees who may take credit.
bool CreditoCliente(const RegistroMedioPago& medio);

// The payment means in force; never empty (one blank means when none is configured).
const QVector<RegistroMedioPago>& Lista();

// Denominations of the bank-note pictures, largest first.
const QVector<double>& Billetes();

}
