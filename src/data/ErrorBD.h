#pragma once
#include <QString>
#include <stdexcept>

// An error of the database layer: the engine's number and text, in Spanish where it is ours.
// Estado is the SQLSTATE on both engines where one applies (SQLite's constraint and lock
// errors are given PostgreSQL's), so that callers can tell a duplicate key on either.
class ErrorBD : public std::runtime_error {
public:
    ErrorBD(int numero, const QString& descripcion, const QString& estado = {})
        : std::runtime_error(descripcion.toStdString()), m_numero(numero), m_descripcion(descripcion), m_estado(estado) {}
    int Numero() const { return m_numero; }
    QString Descripcion() const { return m_descripcion; }
    QString Estado() const { return m_estado; }
    bool ClaveDuplicada() const { return m_estado == QLatin1String("23505"); }
private:
    int m_numero;
    QString m_descripcion;
    QString m_estado;
};

// The server went away: whatever transaction was open is lost and the last action did not complete.
class ErrorConexion : public ErrorBD {
public:
    using ErrorBD::ErrorBD;
};
