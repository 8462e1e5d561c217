/*
 * Exports the product price list and every recipe line to .xlsx spreadsheets through
 * ExportarTablaFormatoExcel, after giving the file name an ".xlsx" ending. FuenteRecordset feeds
 * the export from a recordset: row 0 holds the field names and every later row holds one record,
 * with each value turned into text by TextoValor.
 */
#include "catalogue/ExportacionCatalogo.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/DAO_Rzs.h"

#include <QFileInfo>
#include <QLocale>

QString FuenteRecordset::TextoValor(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Doubles print in their shortest round-trip digits with "," in place of ".", so 1500.5
        // becomes "1500,5".
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

QString FuenteRecordset::Texto(int fila, int col) const
{
    // Row 0 is the title row, so the record for grid row fila sits at fila - 1.
    if (fila == 0)
        return m_rs.FieldName(col);
    return TextoValor(m_rs.Filas().at(fila - 1).at(col));
}

namespace ExportacionCatalogo {

QString ConExtensionXlsx(const QString& archivo)
{
    const QFileInfo f(archivo);
    // The suffix check ignores case, so "Lista.XLSX" is returned unchanged.
    if (f.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return archivo;
    // "lista.xls" becomes "lista.xlsx" by appending "x"; any other name gets ".xlsx" appended, so
    // "lista.csv" becomes "lista.csv.xlsx".
    if (f.suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return archivo + QLatin1Char('x');
    return archivo + QStringLiteral(".xlsx");
}

bool ExportarListaPrecios(const QString& archivo, BarraAvance* barra)
{
    return ExportarTablaFormatoExcel(ConExtensionXlsx(archivo), FuenteRecordset(DAO_Productos().getDetalleProductosRs()),
                                     QStringLiteral("Lista de Precios"), false, barra);
}

bool ExportarRecetas(const QString& archivo, BarraAvance* barra)
{
    return ExportarTablaFormatoExcel(ConExtensionXlsx(archivo), FuenteRecordset(DAO_Rzs().getAllRs()),
                                     QStringLiteral("Lista Recetas"), false, barra);
}

}
