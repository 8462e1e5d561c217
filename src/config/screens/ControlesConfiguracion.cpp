/*
 * Builds the touch-sized pieces the configuration screens share. These are a style sheet that
 * enlarges controls to finger size, drag scrolling for lists and tables, a scroll wrapper for tall
 * pages, labelled and grouped controls, a read-only grid, and a modal picker that returns which
 * options were chosen. The widget builders create parentless widgets, except that Grilla takes a
 * parent, so a layout or parent the caller supplies takes ownership.
 */
#include "config/screens/ControlesConfiguracion.h"
#include "data/Utilidades.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ControlesConfiguracion {

// Sizes controls for fingers: check boxes, buttons, tabs and combo rows are at least 44 pixels
// high, and the list named lstPestanas draws its selected row in blue.
QString HojaEstilo()
{
    return QStringLiteral(
        "QWidget { font-size: 11pt; }"
        "QCheckBox, QRadioButton { min-height: 44px; spacing: 10px; }"
        "QCheckBox::indicator, QRadioButton::indicator { width: 26px; height: 26px; }"
        "QLineEdit, QComboBox, QDateEdit { min-height: 42px; padding: 0 6px; }"
        "QComboBox QAbstractItemView::item { min-height: 44px; }"
        "QPushButton { min-height: 44px; padding: 0 14px; }"
        "QTabBar::tab { min-height: 44px; padding: 0 14px; }"
        "QGroupBox { font-weight: bold; }"
        "QGroupBox QCheckBox, QGroupBox QLabel, QGroupBox QLineEdit, QGroupBox QTableWidget { font-weight: normal; }"
        "QHeaderView { font-weight: bold; }"
        "QListWidget#lstPestanas { font-size: 12pt; }"
        "QListWidget#lstPestanas::item { min-height: 42px; padding-left: 8px; }"
        "QListWidget#lstPestanas::item:selected { background: #1f5fa8; color: white; }"
        "QScrollBar:vertical { width: 22px; } QScrollBar:horizontal { height: 22px; }");
}

// Registers a left-button drag gesture on the viewport, so dragging inside the area scrolls it
// like a swipe.
void Arrastre(QAbstractScrollArea* area)
{
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
}

QWidget* Desplazable(QWidget* pagina)
{
    auto* s = new QScrollArea;
    s->setWidget(pagina);
    // The page is stretched to the area's width instead of keeping its own size.
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    // A page taller than a 1024 x 768 screen is moved by the finger, as lists are.
    Tactil::Arrastrable(s);
    return s;
}

QGroupBox* Marco(const QString& titulo)
{
    return new QGroupBox(titulo);
}

// Stacks the label above the control with tight margins.
QWidget* Rotulado(const QString& rotulo, QWidget* control)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->setSpacing(2);
    l->addWidget(new QLabel(rotulo));
    l->addWidget(control);
    return w;
}

// Starts with no rows. Users cannot edit cells, one cell is selected at a time, rows are 44 pixels
// high, and dragging scrolls the grid.
QTableWidget* Grilla(const QStringList& titulos, QWidget* padre)
{
    auto* g = new QTableWidget(0, int(titulos.size()), padre);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(44);
    g->horizontalHeader()->setMinimumHeight(40);
    QFont f = g->horizontalHeader()->font();
    f.setBold(true);
    g->horizontalHeader()->setFont(f);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: rgb(190,190,190); }"));
    Arrastre(g);
    return g;
}

// Returns nothing on Cancel or when the dialog is closed; otherwise one flag per option. With
// varias the rows are ticked. Without it, the current row is the choice, and touching a row
// accepts at once.
std::optional<QVector<bool>> ElegirEnLista(QWidget* padre, const QString& titulo, const QStringList& opciones,
                                           const QVector<bool>& elegidas, bool varias)
{
    QDialog d(padre);
    d.setWindowTitle(titulo);
    auto* lista = new QListWidget(&d);
    lista->setStyleSheet(QStringLiteral("QListWidget { font-size: 12pt; } QListWidget::item { min-height: 46px; }"));
    Arrastre(lista);
    for (int i = 0; i < opciones.size(); ++i) {
        auto* item = new QListWidgetItem(opciones.at(i), lista);
        if (varias) {
            // value() gives false past the end of elegidas, so a shorter vector leaves the
            // remaining options unticked.
            item->setCheckState(elegidas.value(i) ? Qt::Checked : Qt::Unchecked);
            // The touch handler below toggles the row wherever it is touched; the box's own toggle
            // on its indicator would undo it, so a touch on the box itself ticked nothing.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
        else if (elegidas.value(i))
            lista->setCurrentItem(item);
    }
    auto* aceptar = new BotonTactil(QStringLiteral("Aceptar"), &d);
    auto* cancelar = new BotonTactil(QStringLiteral("Cancelar"), &d);
    for (BotonTactil* b : {aceptar, cancelar})
        b->setMinimumSize(140, 54);
    QObject::connect(aceptar, &QAbstractButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancelar, &QAbstractButton::clicked, &d, &QDialog::reject);
    if (varias)
        QObject::connect(lista, &QListWidget::itemClicked, &d, [](QListWidgetItem* i) {
            i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
    else
        QObject::connect(lista, &QListWidget::itemClicked, &d, &QDialog::accept);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(lista);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(aceptar);
    b->addWidget(cancelar);
    l->addLayout(b);
    // The height grows by 48 pixels per option from 120, capped at 560: 5 options give 360, and 10
    // give 560.
    d.resize(420, qMin(560, 120 + 48 * int(opciones.size())));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    QVector<bool> r(opciones.size(), false);
    for (int i = 0; i < opciones.size(); ++i)
        r[i] = varias ? lista->item(i)->checkState() == Qt::Checked : lista->currentRow() == i;
    return r;
}

} // namespace ControlesConfiguracion
