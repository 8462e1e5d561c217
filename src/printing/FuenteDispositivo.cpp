/*
 * Turns a printout's font name and size into the receipt printer's own font A or B with its height
 * and width scaling, and fits a roll line to columns of that font.
 */
#include "printing/FuenteDispositivo.h"
#include "data/VariablesEntorno.h"
#include "printing/Impresora.h"

#include <algorithm>

FuenteDispositivo MapearFuenteDispositivo(const QString& nombre, double tamano)
{
    FuenteDispositivo f;
    if (nombre.startsWith(QLatin1String("FontB"), Qt::CaseInsensitive))
        f.letra = 'B';
    else if (nombre.startsWith(QLatin1String("FontA"), Qt::CaseInsensitive))
        f.letra = 'A';
    else if (const int cpi = Impresora::CaracteresPorPulgada(nombre); cpi > 0)
        f.letra = cpi <= 15 ? 'A' : 'B';
    if (!f.EsDispositivo())
        return f;
    // Size 18 gives alto 2, ancho 1; size 20 doubles both.
    if (tamano >= 20) {
        f.ancho = 2;
        f.alto = 2;
    } else if (tamano >= 16) {
        f.alto = 2;
    }
    return f;
}

RejillaRollo RejillaDeRollo(char letra, int columnasA)
{
    if (columnasA < 32 || columnasA > 64)
        columnasA = 42;
    // Font B holds at least the 57 columns of the longest ticket rule.
    const int columnasB = std::max(columnasA * 4 / 3, 57);
    // With columnasA 36, font A falls to B with max(48, 57) = 57 columns.
    if (letra == 'A' && columnasA >= 40)
        return {'A', columnasA};
    return {'B', columnasB};
}

RejillaRollo RejillaDeRollo(char letra)
{
    return RejillaDeRollo(letra, ajustes().impresion.ColumnasRolloImpresora);
}
