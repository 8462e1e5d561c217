/*
 * Lays out a cash summary window with two grids stacked in a 3:2 height ratio. Only the first grid
 * is filled: a three-column header and seven concept rows with no amounts. MostrarTotales is a
 * separate static helper that appends report rows and column widths to any grid.
 */
#include "cash/screens/frmMCaja.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"

#include <QVBoxLayout>

frmMCaja::frmMCaja(QWidget* padre) : QWidget(padre), m_datos(new GrillaFlex(this)), m_otros(new GrillaFlex(this))
{
    setWindowTitle(QStringLiteral("Form1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_datos, 3);
    l->addWidget(m_otros, 2);
    // Fixed rows are zeroed before filling so the header goes in as an ordinary row, then it is
    // frozen as the single fixed row.
    m_datos->Clear();
    m_datos->setFixedRows(0);
    m_datos->setRows(0);
    m_datos->setCols(3);
    m_datos->AddItem(QStringLiteral("Concepto\tEfectivo\tOtros medios de pago"));
    for (const char* c : {"Saldo Inicial", "Ventas", "Propinas", "Compras y Gastos", "Pago proveedores", "Traslado Efectivo", "Saldo Actual"})
        m_datos->AddItem(QString::fromUtf8(c));
    m_datos->setFixedRows(1);
    EstiloTabla(m_datos, 8);
}

void frmMCaja::MostrarTotales(GrillaFlex& tabla, const DAO_Totales::Filas& totales)
{
    // The grid is widened to fit the widths but never narrowed. Rows are appended after any
    // already present, and the current row moves to the top whenever the grid holds rows.
    if (tabla.Cols() < totales.anchos.size())
        tabla.setCols(int(totales.anchos.size()));
    for (int i = 0; i < totales.anchos.size(); ++i)
        tabla.setColWidth(i, totales.anchos[i]);
    for (const QString& f : totales.filas)
        tabla.AddItem(f);
    if (tabla.Rows() > 0)
        tabla.setRow(0);
}
