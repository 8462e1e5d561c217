#include "VerificacionTactil.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BriselButton.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/Tactil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace verificacion_tactil {

using VerificacionTactil::Falta;

const QString kPequeno = QStringLiteral("pequeño");
const QString kTexto = QStringLiteral("texto cortado");
const QString kPadre = QStringLiteral("cortado por su padre");
const QString kPantalla = QStringLiteral("cortado por la pantalla");
const QString kTapado = QStringLiteral("tapado");
const QString kClicDerecho = QStringLiteral("pide clic derecho");


// Targets smaller than a fingertip, or texts that may look cut, on purpose. Each entry names
// the widget by class and/or object name, optionally the widget it lies in, the fault it may
// have (nullptr: any) and why.
struct Permiso {
    const char* clase;
    const char* nombre;
    const char* dentroDe;
    const char* que;
    const char* motivo;
};

const Permiso kPermisos[] = {
    // A text box of a grid cell being edited is the cell's size: the row is the target.
    { "QLineEdit", nullptr, "QAbstractItemView", nullptr, "editor inside a grid cell, sized by the row" },
    { "QLineEdit", "Text1", "TextOptionTouch", "pequeño", "a control that no screen hosts, kept as laid out" },
    { "BriselButton", nullptr, "Almanaque", "tapado", "the year list, opened by a touch, lies over the days until a year is chosen" },
    { "QScrollBar", nullptr, "DialogConfiguracion", "pequeño",
      "the settings panel's pages are laid out for a 22 px bar on a 1024 screen and are moved by dragging" },
};

bool Hereda(const QObject* o, const char* clase) { return clase && o->inherits(clase); }

bool Coincide(const QWidget* w, const Permiso& p, const QString& que, QWidget* ventana)
{
    if (!p.motivo)
        return false;
    if (p.clase && !Hereda(w, p.clase))
        return false;
    if (p.nombre && w->objectName() != QLatin1String(p.nombre))
        return false;
    if (p.que && que != QString::fromUtf8(p.que))
        return false;
    if (p.dentroDe) {
        bool dentro = false;
        for (QWidget* a = w->parentWidget(); a && !dentro; a = a == ventana ? nullptr : a->parentWidget())
            dentro = Hereda(a, p.dentroDe) || a->objectName() == QLatin1String(p.dentroDe);
        if (!dentro)
            return false;
    }
    return true;
}

bool Permitido(const QWidget* w, const QString& que, QWidget* ventana)
{
    for (const Permiso& p : kPermisos)
        if (Coincide(w, p, que, ventana))
            return true;
    return false;
}

QString SinAtajos(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

int AnchoLineas(const QFontMetrics& fm, const QString& t)
{
    int ancho = 0;
    for (const QString& l : t.split(u'\n'))
        ancho = qMax(ancho, fm.horizontalAdvance(l));
    return ancho;
}

// Parts of Qt's own widgets (the line edit of a spin box, a scroll bar's arrows, a tab bar's
// scroll buttons) are sized by the widget they belong to, which is checked itself.
bool EsInterno(QWidget* w, QWidget* ventana)
{
    if (w->objectName().startsWith(QLatin1String("qt_")) && !w->objectName().startsWith(QLatin1String("qt_calendar_")))
        return true;
    if (w->objectName() == QLatin1String("qt_calendar_calendarview"))
        return true;
    // A scroll area's own parts beside its viewport: bars, their container, a grid's corner.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() != w)
        return true;
    for (QWidget* a = w->parentWidget(); a; a = a == ventana ? nullptr : a->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(a) || qobject_cast<QComboBox*>(a) || qobject_cast<QScrollBar*>(a)
            || qobject_cast<QTabBar*>(a) || qobject_cast<QLineEdit*>(a) || qobject_cast<QMenu*>(a))
            return true;
        if (a->objectName().startsWith(QLatin1String("qt_")) && !a->objectName().startsWith(QLatin1String("qt_calendar_"))
            && !a->objectName().startsWith(QLatin1String("qt_scrollarea_viewport")) && !a->objectName().startsWith(QLatin1String("qt_tabwidget_stackedwidget")))
            return true;
    }
    return false;
}

bool EsObjetivo(QWidget* w)
{
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<BriselButton*>(w) || qobject_cast<QComboBox*>(w)
        || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<TeclaEtiqueta*>(w))
        return true;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return !e->isReadOnly();
    return false;
}

QString TextoDe(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return SinAtajos(b->text());
    if (auto* b = qobject_cast<BriselButton*>(w))
        return b->Caption();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return SinAtajos(g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    return {};
}

QString Dentro(QWidget* w, QWidget* ventana)
{
    for (QWidget* a = w->parentWidget(); a; a = a == ventana ? nullptr : a->parentWidget())
        if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1String("qt_")))
            return a->objectName() + u' ' + QString::fromLatin1(a->metaObject()->className());
    return QString::fromLatin1(ventana->metaObject()->className());
}

// Whether the caption fits the room the widget's style gives it.
bool TextoCabe(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return true;
        if (l->wordWrap())
            return l->heightForWidth(l->width()) <= l->height() + 1;
        const QSize s = l->sizeHint();
        return s.width() <= l->width() + 1 && s.height() <= l->height() + 2;
    }
    if (auto* b = qobject_cast<BotonTactil*>(w))
        return b->text().isEmpty() || b->CaptionCabe(b->size());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = SinAtajos(b->text());
        if (t.isEmpty())
            return true;
        const QFontMetrics fm = b->fontMetrics();
        const int lineas = int(t.count(u'\n')) + 1;
        int ancho = AnchoLineas(fm, t);
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = t;
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QRect sitio;
        if (qobject_cast<QCheckBox*>(b))
            sitio = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
        else if (qobject_cast<QRadioButton*>(b))
            sitio = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        else if (qobject_cast<QPushButton*>(b)) {
            sitio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            if (!b->icon().isNull())
                ancho += b->iconSize().width() + 4;
        } else if (auto* tb = qobject_cast<QToolButton*>(b)) {
            if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull())
                return true;
            sitio = b->rect().adjusted(3, 3, -3, -3);
            if (tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull())
                ancho += b->iconSize().width() + 4;
        } else
            sitio = b->rect();
        return ancho <= sitio.width() + 1 && lineas * fm.height() <= sitio.height() + 2;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().isEmpty())
            return true;
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        o.frame = c->hasFrame();
        o.currentText = c->currentText();
        o.subControls = QStyle::SC_All;
        const QRect sitio = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        int ancho = c->fontMetrics().horizontalAdvance(c->currentText());
        if (!c->itemIcon(c->currentIndex()).isNull())
            ancho += c->iconSize().width() + 4;
        return ancho <= sitio.width() + 1 && c->fontMetrics().height() <= sitio.height() + 2;
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        // The text as its own line edit shows it (a date's year, a number's last digits).
        const auto* e = s->findChild<QLineEdit*>();
        if (!e || e->text().isEmpty())
            return true;
        const QMargins m = e->textMargins();
        return e->fontMetrics().horizontalAdvance(e->text()) + 4 + m.left() + m.right() <= e->width() + 1;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title().isEmpty() || g->fontMetrics().horizontalAdvance(SinAtajos(g->title())) + 16 <= g->width();
    return true;
}

// The rows a finger touches in a list or grid, the first one too small.
bool FilaPequena(QAbstractItemView* v, QSize& tamano)
{
    QAbstractItemModel* m = v->model();
    if (!m || m->rowCount(v->rootIndex()) == 0 || m->columnCount(v->rootIndex()) == 0)
        return false;
    if (auto* t = qobject_cast<QTableView*>(v)) {
        const int primera = qMax(0, t->rowAt(0));
        int ultima = t->rowAt(t->viewport()->height() - 1);
        if (ultima < 0)
            ultima = m->rowCount() - 1;
        for (int r = primera; r <= ultima; ++r) {
            if (t->isRowHidden(r) || t->rowHeight(r) == 0)
                continue;
            if (t->rowHeight(r) < Tactil::AltoDedo) {
                tamano = QSize(t->viewport()->width(), t->rowHeight(r));
                return true;
            }
        }
        return false;
    }
    v->doItemsLayout();
    const auto* lista = qobject_cast<QListView*>(v);
    const bool iconos = lista && lista->viewMode() == QListView::IconMode;
    const int filas = qMin(m->rowCount(v->rootIndex()), 200);
    for (int r = 0; r < filas; ++r) {
        const QRect celda = v->visualRect(m->index(r, 0, v->rootIndex()));
        if (!celda.isValid() || celda.height() == 0)
            continue;
        if (celda.height() < Tactil::AltoDedo || (iconos && celda.width() < Tactil::AltoDedo)) {
            tamano = celda.size();
            return true;
        }
    }
    return false;
}

void Encabezados(QHeaderView* h, QWidget* ventana, QList<Falta>& faltas)
{
    QAbstractItemModel* m = h->model();
    if (!m || h->orientation() != Qt::Horizontal)
        return;
    const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        const int l = h->logicalIndex(i);
        if (h->isSectionHidden(l) || h->sectionSize(l) == 0)
            continue;
        const QString t = m->headerData(l, Qt::Horizontal, Qt::DisplayRole).toString();
        if (t.isEmpty())
            continue;
        const QVariant f = m->headerData(l, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics fm(f.canConvert<QFont>() ? f.value<QFont>() : h->font());
        int marcas = 2 * margen;
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == l)
            marcas += h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
        const int sitio = h->sectionSize(l) - marcas;
        bool cabe;
        if (h->defaultAlignment() & Qt::TextWordWrap) {
            // Wrapped: every word fits across and the lines fit down.
            int palabra = 0;
            for (const QString& p : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                palabra = qMax(palabra, fm.horizontalAdvance(p));
            const QRect r = fm.boundingRect(QRect(0, 0, qMax(1, sitio), 10000), Qt::TextWordWrap, t);
            cabe = palabra <= sitio + 1 && r.height() <= h->height() + 2;
        } else {
            cabe = AnchoLineas(fm, t) <= sitio + 1 && int(t.count(u'\n') + 1) * fm.height() <= h->height() + 2;
        }
        if (!cabe) {
            if (Permitido(h, kTexto, ventana))
                continue;
            QWidget* vista = h->parentWidget();
            faltas.append({ kTexto, vista ? vista->objectName() : h->objectName(), QStringLiteral("QHeaderView"), t,
                            QSize(h->sectionSize(l), h->height()), Dentro(h, ventana) });
        }
    }
}

// The part of w its ancestors up to ventana leave visible; a scroll area's content is not cut
// by the area, a finger scrolls it into view.
QRect ParteVisible(QWidget* w, QWidget* ventana, QWidget*& quien)
{
    const QRect propia(w->mapTo(ventana, QPoint(0, 0)), w->size());
    QRect visible = propia;
    quien = nullptr;
    for (QWidget* a = w->parentWidget(); a; a = a == ventana ? nullptr : a->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(a->parentWidget()); area && area->viewport() == a)
            break;
        const QRect suya(a == ventana ? QPoint(0, 0) : a->mapTo(ventana, QPoint(0, 0)), a->size());
        const QRect antes = visible;
        visible &= suya;
        if (visible != antes && !quien)
            quien = a;
    }
    return visible;
}

// What of w a finger can reach now: inside every ancestor, a scrolled list's viewport too.
QRect ParteAlcanzable(QWidget* w, QWidget* ventana)
{
    QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (QWidget* a = w->parentWidget(); a; a = a == ventana ? nullptr : a->parentWidget())
        r &= QRect(a == ventana ? QPoint(0, 0) : a->mapTo(ventana, QPoint(0, 0)), a->size());
    return r;
}

// A target laid exactly over another one stands for it (a matrix's highlighted element): the
// finger meets the same key.
bool Sustituto(QWidget* tocado, QWidget* w, QWidget* ventana)
{
    const QRect suyo(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (QWidget* a = tocado; a && a != ventana; a = a->parentWidget())
        if (EsObjetivo(a))
            return QRect(a->mapTo(ventana, QPoint(0, 0)), a->size()) == suyo;
    return false;
}

// A caption that asks a touch screen for a mouse's right button.
bool PideClicDerecho(const QString& t)
{
    static const QRegularExpression derecho(QStringLiteral("cli(c|ck)\\s+derech|bot[oó]n\\s+derech"), QRegularExpression::CaseInsensitiveOption);
    return t.contains(derecho);
}

// The scroll bar of a scroll area (a list, a grid, a panel) as a finger meets it: its thickness.
void BarrasPequenas(QAbstractScrollArea* area, QWidget* ventana, QList<Falta>& faltas)
{
    for (QScrollBar* b : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
        if (!b || !b->isVisibleTo(ventana) || b->width() == 0 || b->height() == 0)
            continue;
        const int grosor = b->orientation() == Qt::Vertical ? b->width() : b->height();
        if (grosor < Tactil::AltoDedo && !Permitido(b, kPequeno, ventana))
            faltas.append({ kPequeno, area->objectName(), QStringLiteral("QScrollBar"),
                            b->orientation() == Qt::Vertical ? QStringLiteral("barra vertical") : QStringLiteral("barra horizontal"),
                            b->size(), Dentro(area, ventana) });
    }
}

// A menu's or a menu bar's entries, as tall as a fingertip.
template <class Menu>
void EntradasMenu(Menu* m, QWidget* ventana, QList<Falta>& faltas)
{
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QRect r = m->actionGeometry(a);
        if (r.isEmpty())
            continue;   // not laid out: a bar's entry past its edge, behind its extension
        if (r.height() < Tactil::AltoDedo && !Permitido(m, kPequeno, ventana)) {
            faltas.append({ kPequeno, m->objectName(), QString::fromLatin1(Menu::staticMetaObject.className()), SinAtajos(a->text()), r.size(),
                            Dentro(m, ventana) });
            return;
        }
    }
}

} // namespace verificacion_tactil

namespace VerificacionTactil {

using namespace verificacion_tactil;

QString Falta::Describir() const
{
    return QStringLiteral("%1: %2 \"%3\" \u00ab%4\u00bb %5x%6 en %7")
        .arg(que, clase, objeto, texto)
        .arg(tamano.width())
        .arg(tamano.height())
        .arg(dentro);
}

QList<Falta> Revisar(QWidget* ventana)
{
    QList<Falta> faltas;
    if (!ventana)
        return faltas;
    ventana->ensurePolished();
    if (QLayout* l = ventana->layout())
        l->activate();
    auto falta = [&](QWidget* w, const QString& que, const QSize& tamano) {
        if (!Permitido(w, que, ventana))
            faltas.append({ que, w->objectName(), QString::fromLatin1(w->metaObject()->className()), TextoDe(w), tamano, Dentro(w, ventana) });
    };
    if (ventana->isWindow()) {
        QScreen* s = ventana->screen();
        if (s && (ventana->width() > s->geometry().width() || ventana->height() > s->geometry().height()))
            falta(ventana, kPantalla, ventana->size());
    }
    // A drop-down's list or a calendar open over the window is part of what the finger meets.
    if (ventana->windowType() != Qt::Popup)
        for (QWidget* t : QApplication::topLevelWidgets()) {
            bool suya = false;
            for (QWidget* p = t->parentWidget(); p && !suya; p = p->parentWidget())
                suya = p == ventana;
            if (t != ventana && suya && t->isVisible() && t->windowType() == Qt::Popup)
                faltas += Revisar(t);
        }
    // A completion's list opens as a window of no parent: it is its box's.
    if (ventana->windowType() != Qt::Popup)
        for (QLineEdit* e : ventana->findChildren<QLineEdit*>()) {
            QCompleter* c = e->completer();
            if (c && c->completionMode() != QCompleter::InlineCompletion && e->isVisibleTo(ventana) && c->popup()->isVisible())
                faltas += Revisar(c->popup());
        }
    if (auto* m = qobject_cast<QMenu*>(ventana))
        EntradasMenu(m, ventana, faltas);
    // A list that is a pop-up window by itself: its rows and bars.
    if (auto* v = qobject_cast<QAbstractItemView*>(ventana)) {
        BarrasPequenas(v, ventana, faltas);
        QSize fila;
        if (FilaPequena(v, fila) && !Permitido(v, kPequeno, ventana))
            faltas.append({ kPequeno, v->objectName(), QString::fromLatin1(v->metaObject()->className()), QString(), fila, QStringLiteral("ventana emergente") });
    }
    const QList<QWidget*> todos = ventana->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!w->isVisibleTo(ventana) || w->isWindow() || TecladoEnPantalla::EsTeclado(w->window()))
            continue;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && !EsInterno(area, ventana))
            BarrasPequenas(area, ventana, faltas);
        if (auto* barra = qobject_cast<QMenuBar*>(w))
            EntradasMenu(barra, ventana, faltas);
        if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (!EsInterno(h->parentWidget(), ventana))
                Encabezados(h, ventana, faltas);
            continue;
        }
        // The arrows that bring hidden tabs into view are Qt's own, but a finger has to hit them:
        // one fault for the pair.
        if (auto* barra = qobject_cast<QTabBar*>(w)) {
            for (QToolButton* flecha : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
                if (flecha->isVisibleTo(ventana) && (flecha->width() < Tactil::AltoDedo || flecha->height() < Tactil::AltoDedo)
                    && !Permitido(flecha, kPequeno, ventana)) {
                    faltas.append({ kPequeno, barra->objectName(), QStringLiteral("QTabBar"), QStringLiteral("\u2190 \u2192"),
                                    flecha->size(), Dentro(barra, ventana) });
                    break;
                }
        }
        if (EsInterno(w, ventana))
            continue;
        const bool objetivo = EsObjetivo(w);
        if (objetivo && (w->width() < Tactil::AltoDedo || w->height() < Tactil::AltoDedo))
            falta(w, kPequeno, w->size());
        // A grid only read (totals) takes no touch: its rows may be as low as their text.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !Tactil::EsTablaDeLectura(v)) {
            QSize fila;
            if (FilaPequena(v, fila))
                falta(w, kPequeno, fila);
        }
        // A list a touch opened (a search's results) shows whole: rows past its window's edge
        // could not be reached.
        auto* abierta = qobject_cast<QAbstractItemView*>(w);
        if (Tactil::EsSobrepuesta(w) && (!abierta || (abierta->model() && abierta->model()->rowCount(abierta->rootIndex()) > 0))) {
            QWidget* quien = nullptr;
            const QRect visible = ParteVisible(w, ventana, quien);
            if (visible.width() < w->width() - 3 || visible.height() < w->height() - 3)
                falta(w, kPadre, w->size());
        }
        if (!TextoCabe(w))
            falta(w, kTexto, w->size());
        if (PideClicDerecho(TextoDe(w)) || PideClicDerecho(w->toolTip()))
            falta(w, kClicDerecho, w->size());
        if (objetivo || !TextoDe(w).isEmpty()) {
            QWidget* quien = nullptr;
            const QRect visible = ParteVisible(w, ventana, quien);
            if (visible.width() < w->width() - 3 || visible.height() < w->height() - 3)
                falta(w, kPadre, w->size());
            // A finger on the middle of what shows of a target reaches that target, not a
            // panel laid over it.
            const QRect alcance = ParteAlcanzable(w, ventana);
            if (objetivo && w->isEnabled() && !alcance.isEmpty() && ventana->isVisible()) {
                QWidget* tocado = ventana->childAt(alcance.center());
                // A list a touch opened over the screen (the day's reservations, a search's
                // results) lies over what is behind it until a choice is made; a list that stays
                // (the pending counter sales on the floor plan) covers what is under it.
                bool lista = false;
                for (QWidget* a = tocado; a && a != ventana && !lista; a = a->parentWidget())
                    lista = Tactil::EsSobrepuesta(a) && !a->isAncestorOf(w);
                if (tocado && tocado != w && !w->isAncestorOf(tocado) && !lista && !Sustituto(tocado, w, ventana))
                    falta(w, kTapado, w->size());
            }
        }
    }
    return faltas;
}

void Verificar(QWidget* ventana, const QString& donde)
{
    Informar(Revisar(ventana), ventana, donde);
}

void Informar(const QList<Falta>& faltas, QWidget* ventana, const QString& donde)
{
    if (faltas.isEmpty())
        return;
    QStringList lineas;
    for (const Falta& f : faltas)
        lineas << QStringLiteral("  ") + f.Describir();
    ADD_FAILURE() << "Not fit for a finger: " << donde.toStdString() << " (" << ventana->width() << "x" << ventana->height()
                  << ")\n" << lineas.join(u'\n').toStdString();
}

}
