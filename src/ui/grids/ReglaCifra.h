#pragma once
#include <QString>
#include <optional>

class QLineEdit;

// What a number box takes, as the finger types it. "." is the thousands mark and "," the decimal
// mark: digits anywhere, "." anywhere before the decimal comma, one "," where the box takes
// decimals. A key the box cannot keep as typed is refused, and the person is told the rule it
// breaks; no key is ever turned into another.
namespace ReglaCifra {

enum class Clase { Decimal, Entera };

// "" when the key, typed where texto stands, is kept as typed; else the rule it breaks. Enter,
// back-space and keys that type nothing always pass.
QString Rechazo(int tecla, const QString& texto, Clase clase);

// The text a key lands in: the box's text without what is selected (typing replaces it), the
// key at the caret.
QString Resultado(const QLineEdit* caja, int tecla);

// Holds every key typed into the box to the rule, and a whole number to its maximum: a refused
// key is not typed and is told. The box is marked as a number box ("pelmar_numero"; a whole one
// also "pelmar_entera" and its "pelmar_maximo").
void Instalar(QLineEdit* caja, Clase clase, std::optional<double> maximo = std::nullopt);

// For a box whose keys a screen already reads: true when the key typed there is kept; false
// when it is refused, and then the person has been told why.
bool Admite(const QLineEdit* caja, int tecla, Clase clase);

// Tells the person why a key was refused.
void Contar(const QString& rechazo);

} // namespace ReglaCifra
