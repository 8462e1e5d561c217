#pragma once
// What the random-account tests compute apart from the program: integer rounding and the names
// the order screen gives the two rates.
#include <QString>
#include <cstdint>

namespace centavos_prueba {

// Half to even of num / den, den > 0, in integers.
inline std::int64_t divisionPar(std::int64_t num, std::int64_t den)
{
    const bool negativo = num < 0;
    const std::int64_t a = negativo ? -num : num;
    std::int64_t q = a / den;
    const std::int64_t r2 = (a % den) * 2;
    if (r2 > den || (r2 == den && q % 2 == 1))
        ++q;
    return negativo ? -q : q;
}

inline QString nombreTasa(int tasa)
{
    return tasa == 19 ? QStringLiteral("IVA 19%") : tasa == 8 ? QStringLiteral("IMPOCONSUMO") : QString();
}

} // namespace centavos_prueba
