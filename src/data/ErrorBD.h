#pragma once
#include <QString>
#include <stdexcept>

// An error of the database layer: the engine's number and text, in Spanish where it is ours.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(int numero, const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), m_numero(numero), m_descripcion(descripcion) {}
    int Numero() const { return m_numero; }
    QString Descripcion() const { return m_descripcion; }
private:
    int m_numero;
    QString m_descripcion;
};

// The server went away: whatever transaction was open is lost and the last action did not complete.
class ErrorConexion : public ErrorBD {
public:
    using ErrorBD::ErrorBD;
};
