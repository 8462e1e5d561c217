/*
 * Shows a read-only grid of the open tables from TableroMesas, with a colour legend and a close
 * button. The constructor only builds and styles the widgets. Each showEvent calls Cargar, so the
 * grid is rebuilt from TableroMesas with the current time every time the dialog appears. Row 0 of
 * the grid holds the titles, and grid row i+1 holds TableroMesas row i.
 */
#include "order_screen/screens/Frmmesas.h"
#include "orders/ErroresPedido.h"
#include "order_screen/Tableros.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/ColorGuardado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScroller>
#include <QVBoxLayout>

Frmmesas::Frmmesas(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Estado de las Mesas"));
    MSFlexGrid1 = new GrillaFlex(this);
    QFont f = font();
    f.setPointSize(13);
    MSFlexGrid1->setFont(f);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(46);
    QFont t = f;
    t.setPointSize(11);
    t.setBold(true);
    MSFlexGrid1->horizontalHeader()->setFont(t);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging with the left button, as a finger does on a touch screen, scrolls the grid instead
    // of selecting cells.
    QScroller::grabGesture(MSFlexGrid1->viewport(), QScroller::LeftMouseButtonGesture);
    auto* rojo = new QLabel(QStringLiteral("Más de 1 hora"), this);
    auto* amarillo = new QLabel(QStringLiteral("Más de 30 min"), this);
    rojo->setStyleSheet(QStringLiteral("background: #FF8080; padding: 8px;"));
    amarillo->setStyleSheet(QStringLiteral("background: #FFFF80; padding: 8px;"));
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    f.setBold(true);
    cmdCerrar->setFont(f);
    cmdCerrar->setMinimumSize(160, 60);
    auto* pie = new QHBoxLayout;
    pie->addWidget(rojo);
    pie->addWidget(amarillo);
    pie->addStretch();
    pie->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(MSFlexGrid1, 1);
    l->addLayout(pie);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::accept);
    resize(980, 640);
}

void Frmmesas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Cargar runs inside ErroresPedido::Atrapar, which is given the window title, rather than
    // straight from the event.
    ErroresPedido::Atrapar(QStringLiteral("Estado de las Mesas"), [this] { Cargar(); });
}

void Frmmesas::Cargar()
{
    const QStringList titulos = TableroMesas::Titulos();
    const QVector<TableroMesas::Fila> filas = TableroMesas::Filas(QTime::currentTime());
    MSFlexGrid1->setCols(int(titulos.size()));
    MSFlexGrid1->setRows(int(filas.size()) + 1);
    for (int c = 0; c < titulos.size(); ++c)
        MSFlexGrid1->setTextMatrix(0, c, QString(titulos[c]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (int i = 0; i < filas.size(); ++i) {
        for (int c = 0; c < filas[i].Celdas.size(); ++c) {
            MSFlexGrid1->setTextMatrix(i + 1, c, filas[i].Celdas[c]);
            // A zero Color leaves the default background; any other value colours every cell of
            // that row, after conversion by ColorGuardado.
            if (filas[i].Color)
                MSFlexGrid1->Celda(i + 1, c)->setBackground(ColorGuardado::aQColor(filas[i].Color));
        }
    }
    const int anchos[] = {800, 1200, 1200, 1200, 1100};
    for (int c = 0; c < 5; ++c)
        MSFlexGrid1->setColWidth(c, anchos[c] * 3 / 2);
    // Leaves room for the titles that were split over lines above.
    MSFlexGrid1->horizontalHeader()->setMinimumHeight(90);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(6, QHeaderView::Stretch);
}
