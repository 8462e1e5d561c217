#include "ui/touch/Tactil.h"
#include "ui/touch/BotonTactil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>

namespace tactil_detalle {

// Rows of plain lists and trees no lower than a fingertip.
class DelegadoDedo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(qMax(s.height(), Tactil::AltoDedo));
        return s;
    }
};

// Gives every list, grid and scrolling panel dragging as it is polished, before it shows.
class FiltroAplicacion : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Polish || !o->isWidgetType())
            return false;
        if (qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o))
            return false;   // a finger there selects text
        if (auto* v = qobject_cast<QAbstractItemView*>(o))
            Tactil::ListaTactil(v);
        else if (auto* a = qobject_cast<QScrollArea*>(o))
            Tactil::Arrastrable(a);
        return false;
    }
};

const char* const kPantalla = "pelmar_pantalla_completa";

// A drop-down's arrow (combo boxes, dates with a calendar) wide enough for a fingertip; the text
// gives up the room.
class EstiloTactil : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, o, sc, w);
        if (cc != CC_ComboBox || !o || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField))
            return r;
        const QRect marco = o->rect;
        const int ancho = qMin(AnchoFlecha, marco.width() / 3);
        const int borde = marco.right() - ancho;
        if (sc == SC_ComboBoxArrow)
            return QRect(borde + 1, marco.top() + 1, ancho - 1, marco.height() - 2);
        if (r.right() > borde - 2)
            r.setRight(borde - 2);
        return r;
    }
    static constexpr int AnchoFlecha = 40;
};

} // namespace tactil_detalle

namespace Tactil {

void Arrastrable(QAbstractScrollArea* area)
{
    if (!area || EsArrastrable(area))
        return;
    QWidget* superficie = area->viewport();
    QScroller::grabGesture(superficie, QScroller::LeftMouseButtonGesture);
    QScroller* s = QScroller::scroller(superficie);
    QScrollerProperties p = s->scrollerProperties();
    // The list stops at its ends instead of springing past them.
    p.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    p.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    s->setScrollerProperties(p);
}

bool EsArrastrable(QAbstractScrollArea* area)
{
    return area && QScroller::hasScroller(area->viewport())
           && QScroller::grabbedGesture(area->viewport()) != Qt::GestureType(0);
}

void ListaTactil(QAbstractItemView* vista)
{
    if (!vista)
        return;
    vista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    vista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Arrastrable(vista);
    if (auto* t = qobject_cast<QTableView*>(vista)) {
        QHeaderView* filas = t->verticalHeader();
        filas->setMinimumSectionSize(qMax(filas->minimumSectionSize(), AltoDedo));
        filas->setDefaultSectionSize(qMax(filas->defaultSectionSize(), AltoDedo));
    } else if (vista->itemDelegate() && qstrcmp(vista->itemDelegate()->metaObject()->className(), "QStyledItemDelegate") == 0) {
        // Views that draw their items their own way (a combo's list) keep them as they are.
        vista->setItemDelegate(new tactil_detalle::DelegadoDedo(vista));
    }
}

void BotonesTactiles(QWidget* raiz)
{
    if (!raiz)
        return;
    for (QAbstractButton* b : raiz->findChildren<QAbstractButton*>()) {
        if (qobject_cast<BotonTactil*>(b))
            continue;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            b->setStyleSheet(QStringLiteral("QCheckBox::indicator, QRadioButton::indicator { width: 26px; height: 26px; }"));
            b->setMinimumHeight(AltoDedo);
            continue;
        }
        b->setMinimumHeight(qMax(b->minimumHeight(), AltoDedo));
        b->setMinimumWidth(qMax(b->minimumWidth(), qMax(AltoDedo, b->sizeHint().width() + 16)));
    }
    for (QTabBar* t : raiz->findChildren<QTabBar*>())
        t->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: %1px; padding: 0 18px; }").arg(AltoDedo - 8));
}

void PantallaCompleta(QWidget* ventana)
{
    if (!ventana)
        return;
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    ventana->setWindowFlag(Qt::FramelessWindowHint, true);
    if (pantalla) {
        ventana->setMinimumSize(ventana->minimumSize().boundedTo(pantalla->geometry().size()));
        ventana->setGeometry(pantalla->geometry());
        if (!ventana->property(tactil_detalle::kPantalla).toBool()) {
            ventana->setProperty(tactil_detalle::kPantalla, true);
            QObject::connect(pantalla, &QScreen::geometryChanged, ventana, [ventana](const QRect& g) { ventana->setGeometry(g); });
        }
    }
    ventana->setWindowState(ventana->windowState() | Qt::WindowFullScreen);
    ventana->show();
    // Without a window manager nothing else will size it: the screen's rectangle once more,
    // now that the window exists.
    if (pantalla)
        ventana->setGeometry(pantalla->geometry());
}

void InstalarEnAplicacion()
{
    static tactil_detalle::FiltroAplicacion* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new tactil_detalle::FiltroAplicacion(qApp);
    qApp->installEventFilter(filtro);
    QApplication::setStyle(new tactil_detalle::EstiloTactil);
}

}
