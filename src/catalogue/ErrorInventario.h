#pragma once
#include <QString>
#include <stdexcept>

// A refusal of the supply register or the inventory layer that the person must read (a supply
// without a name, a code that is not a number, a classification with no free code left...).
// Nothing was written.
class ErrorInventario : public std::runtime_error {
public:
    explicit ErrorInventario(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString Mensaje() const { return m_mensaje; }
private:
    QString m_mensaje;
};
