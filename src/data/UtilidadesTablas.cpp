/*
 * Grid and spreadsheet helpers: the column letters for a position, and the tab-separated text a
 * grid copies to the clipboard.
 */
#include "data/UtilidadesTablas.h"
#include "data/Runtime.h"

#include <stdexcept>

QString ColumnasExcel(int posicion)
{
    if (posicion < 0 || posicion > 104)
        throw std::out_of_range("Columna de hoja fuera de rango");
    if (posicion == 104)
        return {};
    const QChar letra(u'A' + posicion % 26);
    // Example: 27 gives "A" from 27/26 − 1 and "B" from 27 mod 26, so "AB".
    return posicion < 26 ? QString(letra) : QString(QChar(u'A' + posicion / 26 - 1)) + letra;
}

QString TextoCopiarGrilla(const QVector<QStringList>& filas)
{
    QLocale local = LocaleColombia();
    // With no group separator and up to 15 significant digits, a cell "007" goes out as 7.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QString texto;
    for (const QStringList& fila : filas) {
        for (QString celda : fila) {
            if (const auto n = EsNumerico(celda) ? NumeroDeTexto(celda) : std::nullopt)
                celda = local.toString(*n, 'g', 15);
            celda.replace(QLatin1String("\r\n"), QLatin1String(" "));
            texto += celda + QLatin1Char('\t');
        }
        texto += QLatin1String("\r\n");
    }
    return texto;
}
