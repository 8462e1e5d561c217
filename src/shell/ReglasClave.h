#pragma once
#include <QString>

// The password every new or reset user gets.
inline const QString ClavePorDefecto = QStringLiteral("5790");

// The one rule for a weak password, used by the log-in and by the password change alike: too
// short, or ending with the default password or with its first three, two or one characters.
bool ClaveInsegura(const QString& clave);

// The text typed at the keypad for a code and a password.
QString TextoIngreso(int idEmpleado, const QString& clave);
// The log-in screen tries a text only past this many characters.
constexpr int LongitudMinimaIngreso = 7;
