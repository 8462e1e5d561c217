/*
 * Shows the day's pending reservations as a touch table with a close button, over a
 * ListaReservasPendientes that holds the rows and the pick. The host calls CargarTabla. It loads
 * the list, fills one table row per reservation in the list's order, and retitles the panel. A
 * touched cell passes its row to the list and emits SeleccionReserva, and the host then reads
 * IdReserva and valor. Each layout pass runs on resize, on show and after a load, and clears the
 * picked deposit, so only a touch made after the list was last laid out carries a deposit.
 */
#include "reservations/screens/ControlListaReservas.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScroller>
#include <QTableWidget>

namespace control_lista_reservas {

// Column order of the table; Columnas comes last, so it is the column count.
enum Columna { Id, Nombre, Pago, Detalles, Mesa, Registro, Columnas };

// Cells are enabled and selectable but lack the editable flag, so a touch selects and never edits.
QTableWidgetItem* celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    c->setTextAlignment(alineacion);
    return c;
}

} // namespace control_lista_reservas

ControlListaReservas::ControlListaReservas(QWidget* parent) : QWidget(parent)
{
    using namespace control_lista_reservas;
    setObjectName(QStringLiteral("ControlListaReservas"));
    // Opened over the payment by choosing the reservations' means, until one is chosen.
    Tactil::Sobrepuesta(this);
    PanelXP = new ControlPanelXP(this);
    PanelXP->setObjectName(QStringLiteral("ControlPanelXP"));
    PanelXP->setCaption(QStringLiteral("Lista reservas pendiente hoy"));
    PanelXP->setCanExpand(false);
    Tabla = new QTableWidget(0, Columnas, PanelXP);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setHorizontalHeaderLabels({QStringLiteral("idcodigo"), QStringLiteral("Nombre"), QStringLiteral("Pago"),
                                      QStringLiteral("Detalles"), QStringLiteral("Mesa"), QStringLiteral("Fecha Registro")});
    // The number and details columns are filled but hidden; a pick reads the list by row index,
    // not these cells.
    Tabla->setColumnHidden(Id, true);
    Tabla->setColumnHidden(Detalles, true);
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabla->verticalHeader()->hide();
    Tabla->verticalHeader()->setDefaultSectionSize(52);
    Tabla->setWordWrap(true);
    Tabla->horizontalHeader()->setMinimumHeight(36);
    Tabla->setStyleSheet(QStringLiteral("QTableWidget { font-size: 13pt; } QHeaderView::section { font-size: 11pt; font-weight: bold; }"));
    Tabla->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A finger drag on the table scrolls it, like a mouse-button drag.
    QScroller::grabGesture(Tabla->viewport(), QScroller::LeftMouseButtonGesture);
    cndCerrar = new QPushButton(QStringLiteral("X"), this);
    cndCerrar->setObjectName(QStringLiteral("cndCerrar"));
    cndCerrar->setFont(QFont(QStringLiteral("Arial Black"), 14, QFont::Black));
    cndCerrar->setFixedSize(48, 48);

    // The row index matches the list's index because CargarTabla fills rows in the list's order;
    // the column is ignored.
    connect(Tabla, &QTableWidget::cellClicked, this, [this](int fila, int) { TocarFila(fila); });
    connect(cndCerrar, &QPushButton::clicked, this, &ControlListaReservas::CerrarLista);
    AjustarControles();
}

void ControlListaReservas::CargarTabla(const QString& fecha)
{
    using namespace control_lista_reservas;
    m_lista.CargarTabla(fecha);
    // Drops the old highlight so no row of the new list looks picked.
    Tabla->clearSelection();
    Tabla->setRowCount(int(m_lista.Filas().size()));
    int f = 0;
    for (const FilaListaReserva& r : m_lista.Filas()) {
        Tabla->setItem(f, Id, celda(QString::number(r.Id)));
        Tabla->setItem(f, Nombre, celda(r.Nombre));
        Tabla->setItem(f, Pago, celda(r.Pago, Qt::AlignRight | Qt::AlignVCenter));
        Tabla->setItem(f, Detalles, celda(r.Detalles));
        Tabla->setItem(f, Mesa, celda(r.Mesa, Qt::AlignCenter));
        Tabla->setItem(f, Registro, celda(r.FechaRegistro, Qt::AlignCenter));
        ++f;
    }
    PanelXP->setCaption(m_lista.Titulo());
    AjustarControles();
}

void ControlListaReservas::TocarFila(int fila)
{
    m_lista.Seleccionar(fila);
    emit SeleccionReserva();
}

void ControlListaReservas::AjustarControles()
{
    using namespace control_lista_reservas;
    PanelXP->setGeometry(0, 0, width(), height());
    // The panel's height is handed to it in twips, converted from the pixel height.
    PanelXP->setSizeHeight(Twips::aTwips(height()));
    // The table sits below the caption with 12-pixel margins: 24 off the width for both sides, and
    // 40 on top plus 12 below off the height. max(0, …) keeps sizes from going negative while the
    // control is still tiny.
    Tabla->setGeometry(12, 40, std::max(0, width() - 24), std::max(0, height() - 52));
    // The money, the table and the day as wide as they read; the name takes what they leave,
    // on two lines where the host is narrow (the payment control of a small till).
    int fijas = 0;
    for (int c : {Pago, Mesa, Registro}) {
        Tabla->resizeColumnToContents(c);
        fijas += Tabla->columnWidth(c);
    }
    // Example: a 700-pixel viewport with fixed columns of 120, 60 and 110 leaves 410 for the name.
    // The name never drops under 100, even if the row then runs past the viewport.
    Tabla->setColumnWidth(Nombre, std::max(100, Tabla->viewport()->width() - fijas));
    cndCerrar->move(std::max(0, width() - cndCerrar->width()), 0);
    cndCerrar->raise();
    // A show or resize therefore forgets the deposit of an earlier touch; IdReserva is not reset
    // here.
    m_lista.ReiniciarValor();
}

void ControlListaReservas::resizeEvent(QResizeEvent*)
{
    AjustarControles();
}

void ControlListaReservas::showEvent(QShowEvent*)
{
    AjustarControles();
}
