/*
 * Shows the cash balance of a past date from history in a four-column grid, with the detail rows
 * hidden until asked for. The constructor builds the date picker, the three buttons, the caption
 * and the grid, then loads the day before the working date. CuadreHistorico fills the grid from
 * the rows of CuadreHistorico::Construir and records in m_esDetalle which of them are detail rows.
 * MostrarDetalle reads that record to hide or show rows, so it must run after each rebuild.
 */
#include "cash/screens/FrmCuadreCaja.h"
#include "cash/CuadreHistorico.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BotonTactil.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_cuadre_caja {
BotonTactil* boton(const QString& t, const QColor& c)
{
    return BotonTactil::Coloreado(t, c, 64, 170);
}
} // namespace frm_cuadre_caja

FrmCuadreCaja::FrmCuadreCaja(QWidget* parent) : QWidget(parent)
{
    using namespace frm_cuadre_caja;
    setWindowTitle(QStringLiteral("Cuadre de Caja"));
    // The screen opens on the day before the working date; the same date is loaded at the end of
    // the constructor.
    const QDate ayer = FechaTrabajo().addDays(-1);
    dtpFecha = new QDateEdit(ayer);
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setMinimumSize(220, 56);
    QFont f = dtpFecha->font();
    f.setPointSize(16);
    dtpFecha->setFont(f);
    cmdConsultar = boton(QStringLiteral("Consultar"), QColor(0, 70, 140));
    cmdDetalle = boton(QStringLiteral("Ver Detalle"), QColor(90, 90, 90));
    cmdSalir = boton(QStringLiteral("Salir"), QColor(60, 60, 60));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(dtpFecha);
    arriba->addWidget(cmdConsultar);
    arriba->addWidget(cmdDetalle);
    arriba->addStretch();
    arriba->addWidget(cmdSalir);

    lblCaption = new QLabel;
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont fc = lblCaption->font();
    fc.setPointSize(14);
    fc.setBold(true);
    lblCaption->setFont(fc);

    // The four columns hold a row's Concepto, Ingresos, Egresos and Total, in the order
    // CuadreCajaHistorico writes them.
    grilla = new QTableWidget(0, 4);
    grilla->horizontalHeader()->setVisible(false);
    grilla->verticalHeader()->setVisible(false);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->setSelectionMode(QAbstractItemView::NoSelection);
    grilla->setTextElideMode(Qt::ElideNone);
    // The concept column takes the spare width and the three figure columns stay 200 pixels wide.
    grilla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        grilla->setColumnWidth(c, 200);
    QFont fg = grilla->font();
    fg.setPointSize(12);
    grilla->setFont(fg);
    // A finger drag scrolls the grid, as on the other touch screens.
    QScroller::grabGesture(grilla->viewport(), QScroller::LeftMouseButtonGesture);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(lblCaption);
    todo->addWidget(grilla, 1);
    connect(cmdConsultar, &QAbstractButton::clicked, this, [this] { CuadreCajaHistorico(dtpFecha->date()); });
    // Flips the current state: m_detalle false shows the detail rows and the button then offers to
    // hide them.
    connect(cmdDetalle, &QAbstractButton::clicked, this, [this] { MostrarDetalle(!m_detalle); });
    connect(cmdSalir, &QAbstractButton::clicked, this, [this] { close(); });
    // Loads at once so the screen never opens empty; m_detalle starts false, so the detail rows
    // start hidden.
    CuadreCajaHistorico(ayer);
}

void FrmCuadreCaja::CuadreCajaHistorico(const QDate& fecha)
{
    using T = FilaCuadre::Tipo;
    // The title's CRLF breaks become plain newlines so the label breaks its lines there.
    lblCaption->setText(CuadreHistorico::Titulo(fecha).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QVector<FilaCuadre> filas = CuadreHistorico::Construir(fecha);
    grilla->setRowCount(int(filas.size()));
    // Rebuilt with one flag per row, in row order, so flag r describes grid row r for
    // MostrarDetalle.
    m_esDetalle.clear();
    for (const FilaCuadre& f : filas)
        m_esDetalle << (f.tipo == T::Detalle);
    for (int r = 0; r < filas.size(); ++r) {
        const FilaCuadre& f = filas[r];
        const QString celdas[4] = {f.Concepto, f.Ingresos, f.Egresos, f.Total};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(celdas[c]);
            QFont fi = grilla->font();
            // Band and close rows get 16 points, a bold centred concept and right-aligned figures.
            // Other rows bold the concept and total unless they are detail rows; title rows centre
            // every cell.
            if (f.tipo == T::Banda || f.tipo == T::Cierre) {
                fi.setPointSize(16);
                fi.setBold(c == 0);
                it->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            } else {
                fi.setBold(f.tipo != T::Detalle && (c == 0 || c == 3));
                it->setTextAlignment(f.tipo == T::Titulo ? Qt::AlignCenter : c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            }
            it->setFont(fi);
            if (f.tipo == T::Banda) {
                it->setBackground(QColor(0, 64, 0));
                it->setForeground(Qt::white);
            }
            grilla->setItem(r, c, it);
        }
        // Band and close rows are 52 pixels high, the rest 40.
        grilla->setRowHeight(r, f.tipo == T::Banda || f.tipo == T::Cierre ? 52 : 40);
    }
    // Reapplies the current choice, so a new date keeps the detail rows shown or hidden as the
    // user left them.
    MostrarDetalle(m_detalle);
}

void FrmCuadreCaja::MostrarDetalle(bool ver)
{
    m_detalle = ver;
    cmdDetalle->setText(ver ? QStringLiteral("Ocultar Detalle") : QStringLiteral("Ver Detalle"));
    // Bounded by both sizes so a grid and flag list of different lengths are never read past their
    // ends; a row is hidden only when detail is off and it is a detail row.
    for (int r = 0; r < grilla->rowCount() && r < m_esDetalle.size(); ++r)
        grilla->setRowHidden(r, !ver && m_esDetalle[r]);
}
