/*
 * Shows the signed-in user's statement from CuentaPersonal in a read-only touch table. The
 * constructor builds the table and the close button, then calls Cargar and ajustarTamano in that
 * order. Cargar fills one table row per recordset row and, when the account's sign is not zero,
 * adds a coloured closing row. ajustarTamano then sizes the window from the filled table's column
 * widths and row heights, so it must run after Cargar.
 */
#include "payment/screens/dlgCuentaPersonal.h"
#include "shell/clsUsuario.h"
#include "ui/touch/BotonTactil.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

dlgCuentaPersonal::dlgCuentaPersonal(QWidget* parent) : QWidget(parent)
{
    setWindowIcon(QApplication::windowIcon());
    QFont grande = font();
    grande.setPointSize(14);
    setFont(grande);
    fgrCuentaPersonal = new QTableWidget;
    fgrCuentaPersonal->verticalHeader()->hide();
    fgrCuentaPersonal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgrCuentaPersonal->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgrCuentaPersonal->horizontalHeader()->setStretchLastSection(true);
    // Dragging with a finger or the left mouse button scrolls the rows, since the window is used
    // on a touch screen.
    QScroller::grabGesture(fgrCuentaPersonal->viewport(), QScroller::LeftMouseButtonGesture);
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"));
    cmdCerrar->setMinimumSize(180, 72);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdCerrar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fgrCuentaPersonal, 1);
    v->addLayout(abajo);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QWidget::close);
    Cargar();
    ajustarTamano();
}

void dlgCuentaPersonal::ajustarTamano()
{
    // As wide as the columns and as tall as the rows, within the screen: the amounts never sit
    // behind a scroll bar, and only a statement longer than the screen scrolls (by dragging).
    QTableWidget* t = fgrCuentaPersonal;
    // Room for a vertical scroll bar is counted from the start, so when a long statement does
    // scroll, the bar never covers the last column.
    int ancho = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < t->columnCount(); ++c)
        if (!t->isColumnHidden(c))
            ancho += t->columnWidth(c);
    // The header height plus the height of every row gives the table's full height without
    // scrolling.
    int alto = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height();
    for (int f = 0; f < t->rowCount(); ++f)
        alto += t->rowHeight(f);
    const QMargins m = layout()->contentsMargins();
    ancho += m.left() + m.right();
    // The layout gap and the close button's minimum height account for the button row below the
    // table.
    alto += m.top() + m.bottom() + std::max(0, layout()->spacing()) + cmdCerrar->minimumHeight();
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize maximo = pantalla ? pantalla->availableGeometry().size() : QSize(1024, 768);
    // Each side is clamped between a floor and the available screen size. For example, a 400×200
    // table on a 1366×728 area becomes 560×320. On a screen 500 wide, the floor becomes min(560,
    // 500) = 500, so the lower bound never passes the upper one.
    resize(std::clamp(ancho, std::min(560, maximo.width()), maximo.width()), std::clamp(alto, std::min(320, maximo.height()), maximo.height()));
}

void dlgCuentaPersonal::Cargar()
{
    setWindowTitle(CuentaPersonal::Titulo(UsuarioActual().Nombre()));
    // The user's entries must be loaded before Filas and Signo are read below.
    cuenta.CargarUsuario();
    const Recordset& rs = cuenta.Filas();
    const QVector<QVariantList>& filas = rs.Filas();
    const int columnas = rs.FieldCount();
    const int colValor = rs.FieldIndex(QStringLiteral("valor"));
    const int colConcepto = rs.FieldIndex(QStringLiteral("concepto"));
    // A non-zero sign means there is a balance to show. That adds one closing row after the
    // entries and colours every cell.
    const bool cierre = cuenta.Signo() != 0;
    fgrCuentaPersonal->clear();
    fgrCuentaPersonal->setColumnCount(columnas);
    fgrCuentaPersonal->setHorizontalHeaderLabels(rs.Campos());
    fgrCuentaPersonal->setRowCount(int(filas.size()) + (cierre ? 1 : 0));
    // Light green when the holder owes, red when the holder is owed.
    const QColor fondo = cuenta.Signo() > 0 ? QColor(128, 255, 128) : QColor(255, 0, 0);
    for (int i = 0; i < filas.size(); ++i)
        for (int c = 0; c < columnas; ++c) {
            // In the value column, each cell shows the account's own formatted value for that row
            // instead of the raw field text.
            auto* item = new QTableWidgetItem(c == colValor ? cuenta.ValorMostrado(i) : filas[i].value(c).toString());
            if (c == colValor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cierre)
                item->setBackground(fondo);
            fgrCuentaPersonal->setItem(i, c, item);
        }
    // The closing row is filled only when both the concept and value columns exist. Without them,
    // the extra row that was already counted stays blank.
    if (cierre && colConcepto >= 0 && colValor >= 0) {
        const int f = int(filas.size());
        for (int c = 0; c < columnas; ++c) {
            auto* item = new QTableWidgetItem(c == colConcepto ? cuenta.ConceptoCierre() : c == colValor ? cuenta.ValorCierre() : QString());
            if (c == colValor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setBackground(fondo);
            fgrCuentaPersonal->setItem(f, c, item);
        }
    }
    // The entry and holder keys are not for reading.
    for (int c : {0, 1})
        if (c < columnas)
            fgrCuentaPersonal->setColumnHidden(c, true);
    // Widths are fitted to the content here, and ajustarTamano sums these widths to size the
    // window.
    fgrCuentaPersonal->resizeColumnsToContents();
}
