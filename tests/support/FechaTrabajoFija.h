#pragma once
#include "data/FechaTrabajo.h"

#include <QDate>
#include <utility>

// For a test without a database (a layout, a printer): while it lives the working date answers
// fecha instead of asking the control row; the owner's reader is put back at the end.
class FechaTrabajoFija {
public:
    explicit FechaTrabajoFija(const QDate& fecha)
        : m_antes(std::exchange(LectorFechaTrabajo::Ranura(), [fecha] { return std::optional<QDate>(fecha); }))
    {
    }
    ~FechaTrabajoFija() { LectorFechaTrabajo::Ranura() = std::move(m_antes); }
    FechaTrabajoFija(const FechaTrabajoFija&) = delete;
    FechaTrabajoFija& operator=(const FechaTrabajoFija&) = delete;

private:
    std::function<std::optional<QDate>()> m_antes;
};
