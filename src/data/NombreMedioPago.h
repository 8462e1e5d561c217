#pragma once
#include <QString>

// The payment means the program's own flows look for (a reservation's deposit, a courtesy, a
// prepaid account, customer credit) are known by their name whatever the capitals, accents and
// blanks the owner typed it with: "RESERVAS", "Cortesía" and " cupo  credito" are the same means.
namespace NombreMedioPago {

// The name as it is compared: without accents, folded to lower case, blanks trimmed and single.
QString Clave(const QString& nombre);

// Whether a means' name is the fixed one given ("Reservas", "Cortesia", "Cupo Credito").
bool Es(const QString& nombre, QLatin1String fijo);

// Whether a means' user list charges customers: its first item is "CLIENTE", in any capitals.
bool CreditoCliente(const QString& usuario);

}
