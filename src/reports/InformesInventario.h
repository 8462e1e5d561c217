#pragma once
// The inventory printouts: the quantities of the last physical count, its shortages and
// surpluses, those of a month, and the stock balances the balance screen shows. Quantities
// print the decimals they have. Without a printer nothing prints and the answer is false.
#include "catalogue/RegistroInsumo.h"
#include "pos_printing/DocumentoPos.h"

#include <QString>
#include <QVector>

class InformesInventario {
public:
    // filtro: the inventory number (1 the first of the list); 0 or below, every inventory.
    bool RegistroInventario(int filtro, const QString& tipoInventario);
    DocumentoPos DocumentoRegistroInventario(int filtro, const QString& tipoInventario);
    // Nothing when the last count left no difference.
    bool InconsistenciasInventario(int filtro, const QString& tipoInventario);
    DocumentoPos DocumentoInconsistenciasInventario(int filtro, const QString& tipoInventario);
    // The differences of a month (1 to 12), by day and kind; nothing when there is none.
    bool InconsistenciasInventarioMes(int filtro, const QString& tipoInventario, int mes);
    DocumentoPos DocumentoInconsistenciasInventarioMes(int filtro, const QString& tipoInventario, int mes);
    // One line per supply: balance and name.
    bool SaldoInventario(const QVector<RegistroInsumo>& listaSaldos, const QString& titulo);
    DocumentoPos DocumentoSaldoInventario(const QVector<RegistroInsumo>& listaSaldos, const QString& titulo);
};
