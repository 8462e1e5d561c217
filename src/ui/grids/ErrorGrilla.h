#pragma once
#include <QString>
#include <stdexcept>

// A grid index outside the grid: the grid's own error, raised to the caller.
class ErrorGrilla : public std::runtime_error {
public:
    explicit ErrorGrilla(const QString& d) : std::runtime_error(d.toStdString()), m_d(d) {}
    QString Descripcion() const { return m_d; }
private:
    QString m_d;
};
