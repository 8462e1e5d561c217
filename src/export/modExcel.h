#pragma once
#include "export/LibroExcel.h"

#include <QString>

// What the grid exports read of a grid: its size, the text of each cell (row 0 holds the column
// titles) and each column's width in twips.
class FuenteTabla {
public:
    virtual ~FuenteTabla() = default;
    virtual int Filas() const = 0;
    virtual int Columnas() const = 0;
    virtual QString Texto(int fila, int col) const = 0;
    virtual int AnchoColumna(int col) const = 0;
};

// The progress bar a screen hands to an export.
class BarraAvance {
public:
    virtual ~BarraAvance() = default;
    virtual void setMinimo(int v) = 0;
    virtual void setMaximo(int v) = 0;
    virtual void setValor(int v) = 0;
    virtual int Valor() const = 0;
    virtual int Maximo() const = 0;
};

// A grid column narrower than 10 twips is hidden in the sheet.
bool ColumnaOculta(int anchoTwips);

// The grid's visible columns with the establishment's data on top (rows 1 to 4), the titles in
// row 5 and one sheet row per grid row from row 6, typed as numbers, dates or texts; landscape, with the title row on
// every page. Raises ErrorExcel when the file cannot be written; true when it was.
bool ExportarTablaExcel(const QString& Archivo, const FuenteTabla& Tabla, const QString& Titulo, bool Indicador = false);

// The grid as a formatted table: identity block and title over it, titles in row 7, data from row
// 8, table "Tabla2" in style Light 9, panes frozen below row 7, rows 1 to 7 on every page. This is
// the layout the spreadsheet import reads back. Raises ErrorExcel when the file cannot be written.
bool ExportarTablaFormatoExcel(const QString& Archivo, const FuenteTabla& Tabla, const QString& Titulo,
                               bool Indicador = false, BarraAvance* Barra = nullptr);

// The value a grid text takes in a sheet cell: a number, a date, or a text ("=" turned into "."
// where asked, so that no text becomes a formula).
void EscribirCeldaTabla(HojaExcel& hoja, int fila, int col, const QString& texto, bool sinFormulas);

// The fixed centre footer of the grid exports.
extern const QString PieExportacion;
