/*
 * Builds the small widgets shared by the staff and accounting reports: date editors with a
 * calendar popup, grids that scroll with a press-and-drag, italic wrapped captions, and a history
 * tab that lays out the date range and its button above a report grid. Widgets are created without
 * a parent, so they belong to whatever layout or widget receives them.
 */
#include "staff/screens/ControlesPersonal.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ControlesPersonal {

QDate FechaInicial()
{
    return FechaTrabajo();
}

QDateEdit* SelectorFecha(const QDate& fecha)
{
    auto* d = new QDateEdit(fecha);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // At 44 pixels high the editor matches the row height that Arrastrable gives tables.
    d->setMinimumHeight(44);
    d->setMinimumWidth(150);
    return d;
}

void Arrastrable(FlexGridReport* g)
{
    // LeftMouseButtonGesture lets a press-and-drag, with the mouse or a touch, scroll the grid's
    // view the way a finger swipe would.
    QScroller::grabGesture(g->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
}

void Arrastrable(QTableWidget* t)
{
    QScroller::grabGesture(t->viewport(), QScroller::LeftMouseButtonGesture);
    t->verticalHeader()->setDefaultSectionSize(44);
    t->verticalHeader()->hide();
    // With editing off and whole rows selected, a drag cannot start an edit or select single
    // cells.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
}

QLabel* Descripcion(const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

void LlenarTabla(QTableWidget* t, const QVector<QStringList>& filas)
{
    // Each row gets as many cells as the table has columns: a short list leaves blank cells and
    // extra texts are dropped, because value(c) gives an empty string past the end.
    t->setRowCount(int(filas.size()));
    for (int i = 0; i < filas.size(); ++i)
        for (int c = 0; c < t->columnCount(); ++c)
            t->setItem(i, c, new QTableWidgetItem(filas[i].value(c)));
}

QWidget* PestanaHistorica(const QDate& fecha, QDateEdit*& inicial, QDateEdit*& final_, BtnGeneral*& consultar, FlexGridReport*& rejilla)
{
    inicial = SelectorFecha(fecha);
    final_ = SelectorFecha(fecha);
    consultar = new BtnGeneral;
    consultar->setTipo(4);
    consultar->setCaption(QStringLiteral("Consultar"));
    consultar->setMinimumSize(150, 64);
    rejilla = new FlexGridReport;
    rejilla->setFiltro(false);
    Arrastrable(rejilla);
    auto* pestana = new QWidget;
    auto* columna = new QVBoxLayout(pestana);
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial")));
    fechas->addWidget(inicial);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final")));
    fechas->addWidget(final_);
    fechas->addWidget(consultar);
    fechas->addStretch();
    columna->addLayout(fechas);
    // A stretch factor of 1 gives the grid all the height left under the date row.
    columna->addWidget(rejilla, 1);
    return pestana;
}

}
