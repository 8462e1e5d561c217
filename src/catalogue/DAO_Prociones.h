#pragma once
#include <QString>

// The unit cost of a supply from its portions (PORCIONES: the newest row by date), or from its
// purchases in the history ledger when it has no portion.
class DAO_Prociones {
public:
    // 0 when nothing tells a cost, or after an error (shown).
    double CostoInsumo(const QString& nombre);
};
