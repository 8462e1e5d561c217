#pragma once
#include "ui/grids/ErrorGrilla.h"

#include <QColor>
#include <QTableWidget>

// The plain grid that screens place on their forms, addressed as the system's grids are: rows and
// columns from 0, row 0 being the title row while FixedRows is 1 (the table's header) and the
// first data row while FixedRows is 0; sizes in twips; a current cell (Row, Col) that the Cell…
// members address, the title row included. Screens fill and style it with the procedures of
// modTabla.
class GrillaFlex : public QTableWidget {
    Q_OBJECT
public:
    explicit GrillaFlex(QWidget* padre = nullptr);

    int Rows() const;
    void setRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);
    int FixedRows() const { return m_fijas; }
    void setFixedRows(int n);   // 0 or 1
    int FixedCols() const { return m_colsFijas; }
    void setFixedCols(int n);

    int Row() const { return m_fila; }
    void setRow(int fila);
    int Col() const { return m_col; }
    void setCol(int col);

    QString TextMatrix(int fila, int col) const;
    void setTextMatrix(int fila, int col, const QString& texto);
    QString Text() const { return TextMatrix(m_fila, m_col); }
    void setText(const QString& texto) { setTextMatrix(m_fila, m_col, texto); }

    // Sizes in twips; a width of -1 is the default and 0 hides the column. A column is never
    // narrower than the longest word of its title (AnchoMinimoTitulo, pixels), and a data row
    // never lower than a fingertip.
    int ColWidth(int col) const;
    int AnchoMinimoTitulo(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int fila) const;
    void setRowHeight(int fila, int twips);
    void setRowHeightMin(int twips);
    int RowHeightMin() const { return m_altoMin; }

    // Look of the current cell. Alignment codes: 0-2 left, 3-5 centre, 6-8 right (top, middle,
    // bottom); 9 general (numbers right, texts left).
    int CellAlignment() const;
    void setCellAlignment(int codigo);
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& c);
    void setCellForeColor(const QColor& c);
    QString CellFontName() const;
    void setCellFontName(const QString& nombre);
    double CellFontSize() const;
    void setCellFontSize(double puntos);
    bool CellFontBold() const;
    void setCellFontBold(bool negrita);
    // Position and size of the current cell inside the grid, in twips.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // The grid's own position on its form, in twips.
    int Left() const;
    int Top() const;

    void setGridColor(const QColor& c);
    void setBackColorFixed(const QColor& c);
    // 0 free, 1 whole rows, 2 whole columns.
    void setSelectionMode(int modo);
    int SelectionMode() const { return m_modoSeleccion; }
    void setAllowUserResizing(int modo);
    void setRedraw(bool redibujar);
    bool Redraw() const { return updatesEnabled(); }
    void setFontSize(double puntos);
    void setFontName(const QString& nombre);

    // Every text becomes empty, the title row's included; looks go too.
    void Clear();
    void Refresh();
    // A new row from tab-separated texts, last or at a position.
    void AddItem(const QString& fila, int posicion = -1);
    void RemoveItem(int fila);

    // The row and column under the mouse (the title row is 0).
    int MouseRow() const { return m_filaRaton; }
    int MouseCol() const { return m_colRaton; }

    // The item of a grid cell (the header's for the title row), created when missing.
    QTableWidgetItem* Celda(int fila, int col);
    const QTableWidgetItem* Celda(int fila, int col) const;
    // The model index of a data cell (invalid for the title row).
    QModelIndex Indice(int fila, int col) const;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_fijas = 1;
    int m_colsFijas = 0;
    int m_fila = 0;
    int m_col = 0;
    int m_altoMin = 0;
    int m_modoSeleccion = 0;
    int m_filaRaton = 0;
    int m_colRaton = 0;
    QColor m_colorFijo;
    QColor m_colorLineas;
    bool m_sincronizando = false;
    void aplicarHojaEstilo();
    int filaTabla(int fila) const { return fila - m_fijas; }
    void exigir(int fila, int col) const;
    void ubicarRaton(const QPoint& p);
    void ajustarATitulo(int col);
};
