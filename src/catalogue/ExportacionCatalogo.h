#pragma once
#include "data/Recordset.h"
#include "export/modExcel.h"

#include <QString>

// A recordset as the grid exports read it: the field names as titles, one row per record,
// numbers in the Colombian form the exports read back as numbers ("1500,5", no grouping), so
// that a price exported and imported again is the same number.
class FuenteRecordset : public FuenteTabla {
public:
    explicit FuenteRecordset(const Recordset& rs) : m_rs(rs) {}
    int Filas() const override { return m_rs.RecordCount() + 1; }
    int Columnas() const override { return m_rs.FieldCount(); }
    QString Texto(int fila, int col) const override;
    int AnchoColumna(int) const override { return 1000; }
    static QString TextoValor(const QVariant& v);

private:
    Recordset m_rs;
};

// The two spreadsheets of the product list window, in the table export's layout (titles in
// row 7, data from row 8) that the price import reads back.
namespace ExportacionCatalogo {
// The price list: code, name, unit price, category, business line and the three list prices.
bool ExportarListaPrecios(const QString& archivo, BarraAvance* barra = nullptr);
// Every recipe line of every product.
bool ExportarRecetas(const QString& archivo, BarraAvance* barra = nullptr);
// The path with the ".xlsx" ending the file is written in.
QString ConExtensionXlsx(const QString& archivo);
}
