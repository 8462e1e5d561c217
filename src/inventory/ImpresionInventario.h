#pragma once
#include "catalogue/RegistroInsumo.h"

#include <QString>
#include <QVector>
#include <functional>

// The stock reports that the inventory prints. The printed reports sit above it and put their own
// in place once, at start-up, from the program's one list of registrations (Enlaces::Poner, which
// stops the program when a slot is set twice); a slot used while empty stops the program too
// (Enlaces::Usar).
struct ImpresionInventario {
    // The count of an inventory (0 or below, every one), and its differences.
    std::function<bool(int filtro, const QString& tipoInventario)> RegistroInventario;
    std::function<bool(int filtro, const QString& tipoInventario)> InconsistenciasInventario;
    // The balances given, under a title.
    std::function<bool(const QVector<RegistroInsumo>& listaSaldos, const QString& titulo)> SaldoInventario;

    static ImpresionInventario& Instancia();
};
