/*
 * Adapters through which the Excel export reads two kinds of grid and moves a progress bar.
 * FuenteModeloVisible reads the visible table of a report model and drops its first column when
 * the model is indexed. It takes widths from the model, or from the view in twips when the model
 * holds none. FuenteGrillaFlex passes every call straight to a GrillaFlex. BarraQt holds its bar
 * through QPointer, so calls after the bar is destroyed do nothing.
 */
#include "ui/grids/AdaptadoresExportacion.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/ModeloGrillaReporte.h"
#include "ui/touch/Twips.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTableView>
#include <algorithm>
#include <cmath>

// The grid's own row numbers are no data: the workbook starts at the first column of the host.
int FuenteModeloVisible::desde() const { return m_m.CompletaIndexada() ? 1 : 0; }
int FuenteModeloVisible::Filas() const { return m_m.FilasVisibles(); }
int FuenteModeloVisible::Columnas() const { return std::max(0, m_m.ColsVisibles() - desde()); }
QString FuenteModeloVisible::Texto(int fila, int col) const { return m_m.TextoVisible(fila, col + desde()); }

int FuenteModeloVisible::AnchoColumna(int columna) const
{
    const int col = columna + desde();
    // A column hidden in the view exports with width 0, whatever width the model stores.
    if (m_vista && m_vista->isColumnHidden(col))
        return 0;
    const int t = m_m.AnchoVisible(col);
    // A negative model width means no stored width; without a view it is returned as it is,
    // otherwise the view's pixel width is converted to twips.
    if (t >= 0 || !m_vista)
        return t;
    return int(std::lround(Twips::aTwips(m_vista->columnWidth(col))));
}

int FuenteGrillaFlex::Filas() const { return m_g->Rows(); }
int FuenteGrillaFlex::Columnas() const { return m_g->Cols(); }
QString FuenteGrillaFlex::Texto(int fila, int col) const { return m_g->TextMatrix(fila, col); }
int FuenteGrillaFlex::AnchoColumna(int col) const { return m_g->ColWidth(col); }

void BarraQt::setMinimo(int v)
{
    if (m_b)
        m_b->setMinimum(v);
}

void BarraQt::setMaximo(int v)
{
    if (m_b)
        m_b->setMaximum(v);
}

void BarraQt::setValor(int v)
{
    // A value outside the bar's range is dropped instead of being clamped, and the bar is
    // repainted at once.
    if (!m_b || v < m_b->minimum() || v > m_b->maximum())
        return;
    m_b->setValue(v);
    m_b->repaint();
}

int BarraQt::Valor() const { return m_b ? std::max(m_b->minimum(), m_b->value()) : 0; }
int BarraQt::Maximo() const { return m_b ? m_b->maximum() : 0; }
