#include "Toque.h"
#include "ui/touch/TecladoEnPantalla.h"
#include "Capturas.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/dglMsgBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <optional>
#include <QPlainTextEdit>
#include <QDateTime>
#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

namespace toque {

// The caption as a person reads it: no accelerator marks, lines joined, blanks folded.
QString limpio(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.simplified();
}

QString captionDe(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return limpio(b->text());
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->textFormat() == Qt::RichText ? QString() : limpio(l->text());
    // An empty box that says what goes in it.
    if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text().isEmpty())
        return limpio(e->placeholderText());
    return {};
}

// Something to touch: the widget under the finger and the point, in its own coordinates.
struct Objetivo {
    QPointer<QWidget> w;
    QRect rect;        // what must be whole, in w's coordinates
    QString que;
};

QRect enVentana(QWidget* w, const QRect& r)
{
    return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

// Why it cannot be touched whole, or "" when it can. A widget inside a scrolled area is brought
// into view first, as a person drags the area to it.
QString cortado(QWidget* w, QRect r)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p->parentWidget()); area && area->viewport() == p) {
            // Where the layout puts it once what just opened in the area is laid out.
            for (int i = 0; i < 3; ++i) {
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
            }
            // The whole of what is touched, not only a text box's cursor as ensureWidgetVisible does.
            const QRect enArea(w->mapTo(area->widget(), r.topLeft()), r.size());
            area->ensureVisible(enArea.center().x(), enArea.center().y(), enArea.width() / 2 + 1, enArea.height() / 2 + 1);
            QApplication::processEvents();
        }
        if (p->isWindow())
            break;
    }
    const QRect enV = enVentana(w, r);
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect padre = enVentana(p, p->rect());
        if (!padre.contains(enV))
            return QStringLiteral("cortado por %1 (%2 %3x%4+%5+%6 no cabe en %7x%8+%9+%10)")
                .arg(QString::fromLatin1(p->metaObject()->className()), p->objectName())
                .arg(enV.width()).arg(enV.height()).arg(enV.x()).arg(enV.y())
                .arg(padre.width()).arg(padre.height()).arg(padre.x()).arg(padre.y());
        if (p->isWindow())
            break;
    }
    QWidget* ventana = w->window();
    if (const QScreen* s = ventana->screen()) {
        const QRect g(ventana->mapToGlobal(enV.topLeft()), enV.size());
        if (!s->geometry().contains(g))
            return QStringLiteral("fuera de la pantalla (%1x%2+%3+%4)").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y());
    }
    return {};
}

// The windows in the order they were shown: the last one still visible is the one on top, as
// on a till without a window manager.
class Apiladas : public QObject {
public:
    static Apiladas& una()
    {
        static Apiladas* a = [] {
            auto* n = new Apiladas;
            qApp->installEventFilter(n);
            return n;
        }();
        return *a;
    }
    QWidget* arriba() const
    {
        for (auto it = m_orden.crbegin(); it != m_orden.crend(); ++it)
            if (*it && (*it)->isVisible())
                return *it;
        return nullptr;
    }
    // How long the list (a drop-down's, a calendar) has been open, in ms; one shown before this
    // watch began counts from its first sight here.
    qint64 abiertaHace(QWidget* lista)
    {
        if (m_lista != lista) {
            m_lista = lista;
            m_listaDesde.start();
        }
        return m_listaDesde.elapsed();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->windowType() == Qt::Popup) {
                m_lista = w;
                m_listaDesde.start();
            } else if (w->isWindow() && w->windowType() != Qt::ToolTip && !TecladoEnPantalla::EsTeclado(w)) {
                // The touch keyboard floats over the window being typed in: that window stays on top.
                m_orden.removeAll(w);
                m_orden.append(w);
            }
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_orden;
    QPointer<QWidget> m_lista;
    QElapsedTimer m_listaDesde;
};

QWidget* raizPorDefecto()
{
    if (QWidget* p = QApplication::activePopupWidget())
        return p;
    if (QWidget* m = QApplication::activeModalWidget())
        return m;
    if (QWidget* a = Apiladas::una().arriba())
        return a;
    if (QWidget* a = QApplication::activeWindow(); a && a->isVisible())
        return a;
    return nullptr;
}

// Where a finger touches it: a check box or option button on its box and caption, which is all
// of it that answers; a row wider than those is empty beyond them.
QRect zonaTactil(QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    const bool casilla = qobject_cast<QCheckBox*>(w);
    if (!b || (!casilla && !qobject_cast<QRadioButton*>(w)))
        return w->rect();
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QRect r = b->style()->subElementRect(casilla ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &o, b);
    return r.isEmpty() ? w->rect() : r.intersected(w->rect());
}

void candidatos(QWidget* raiz, const QString& caption, QList<Objetivo>& encontrados, QStringList& vistos)
{
    const QList<QWidget*> todos = raiz->findChildren<QWidget*>() << raiz;
    for (QWidget* w : todos) {
        // The touch keyboard floating over a window is not part of it.
        if (!w->isVisible() || (w->window() != raiz->window() && TecladoEnPantalla::EsTeclado(w->window())))
            continue;
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            if (!m)
                continue;
            for (int f = 0; f < m->rowCount(v->rootIndex()); ++f)
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                    const QModelIndex i = m->index(f, c, v->rootIndex());
                    const QString t = limpio(m->data(i, Qt::DisplayRole).toString());
                    if (t.isEmpty())
                        continue;
                    if (vistos.size() < 200)
                        vistos << t;
                    if (t != caption)
                        continue;
                    v->scrollTo(i);
                    QRect r = v->visualRect(i);
                    if (r.isEmpty())
                        continue;
                    // A cell wider than the list is touched on what shows of it.
                    r.setLeft(qMax(r.left(), 0));
                    r.setRight(qMin(r.right(), v->viewport()->width() - 1));
                    encontrados << Objetivo{v->viewport(), r, QStringLiteral("celda \"%1\"").arg(t)};
                }
            continue;
        }
        if (auto* barra = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < barra->count(); ++i) {
                const QString t = limpio(barra->tabText(i));
                vistos << t;
                if (t == caption)
                    encontrados << Objetivo{barra, barra->tabRect(i), QStringLiteral("pestaña \"%1\"").arg(t)};
            }
            continue;
        }
        const QString t = captionDe(w);
        if (t.isEmpty())
            continue;
        if (qobject_cast<QAbstractButton*>(w) && vistos.size() < 200)
            vistos << t;
        if (t == caption)
            encontrados << Objetivo{w, zonaTactil(w), QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), t)};
    }
    // A button comes before a cell that says the same, and both before a title.
    std::stable_sort(encontrados.begin(), encontrados.end(), [](const Objetivo& a, const Objetivo& b) {
        auto peso = [](const Objetivo& o) {
            if (qobject_cast<QLabel*>(o.w))
                return 2;
            return qobject_cast<QAbstractItemView*>(o.w->parentWidget()) ? 1 : 0;   // a cell
        };
        return peso(a) < peso(b);
    });
}

// The widget a finger on that point of the window meets.
QWidget* bajoElDedo(QWidget* ventana, const QPoint& p)
{
    QWidget* w = ventana->childAt(p);
    return w ? w : ventana;
}

bool tocable(const Objetivo& o, QString& porque)
{
    QWidget* w = o.w;
    if (!w->isVisible()) {
        porque = QStringLiteral("no se ve");
        return false;
    }
    if (!w->isEnabled()) {
        porque = QStringLiteral("está deshabilitado");
        return false;
    }
    porque = cortado(w, o.rect);
    if (!porque.isEmpty())
        return false;
    QWidget* ventana = w->window();
    const QPoint centro = enVentana(w, o.rect).center();
    QWidget* bajo = bajoElDedo(ventana, centro);
    if (bajo == w || w->isAncestorOf(bajo))
        return true;
    // The highlight laid over an element shows the same caption: a touch on it is a touch on it.
    const QString propio = captionDe(w);
    if (!propio.isEmpty() && captionDe(bajo) == propio)
        return true;
    porque = QStringLiteral("tapado por %1 \"%2\"").arg(QString::fromLatin1(bajo->metaObject()->className()), captionDe(bajo));
    return false;
}

// ---- the boxes

struct Atendida {
    QPointer<QWidget> caja;
    qint64 desde = 0;
};

class Cajas : public QObject {
public:
    static Cajas& una()
    {
        static Cajas* c = new Cajas;
        return *c;
    }
    std::deque<Toque::Respuesta> cola;
    int enCurso = 0;   // answers taken from the queue and not yet ended
    QStringList mostrados;

    void vigilar()
    {
        Apiladas::una();
        if (!m_timer.isActive())
            m_timer.start();
    }

private:
    Cajas()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { revisar(); });
    }
    QTimer m_timer;
    QList<Atendida> m_atendidas;

    static void cerrar(QWidget* caja)
    {
        if (auto* d = qobject_cast<QDialog*>(caja))
            d->reject();
        else
            caja->close();
    }

    void revisar()
    {
        QWidget* m = QApplication::activeModalWidget();
        m_atendidas.removeIf([](const Atendida& a) { return !a.caja || !a.caja->isVisible(); });
        if (!m || !m->isVisible())
            return;
        for (const Atendida& a : m_atendidas) {
            if (a.caja != m)
                continue;
            // An answer that never closes its box would hang the run.
            if (QDateTime::currentMSecsSinceEpoch() - a.desde > Toque::EsperaLarga) {
                ADD_FAILURE() << "Una caja sigue abierta tras su respuesta: " << Toque::Textos(m).toStdString();
                cerrar(m);
            }
            return;
        }
        m_atendidas << Atendida{m, QDateTime::currentMSecsSinceEpoch()};
        const QString texto = Toque::Textos(m);
        mostrados << texto;
        if (auto* b = qobject_cast<dglMsgBox*>(m); b && b->TipoMsgbox == dglMsgBox::Aviso)
            return;   // closes by itself
        if (qobject_cast<QProgressDialog*>(m))
            return;   // the work it shows closes it
        if (cola.empty()) {
            GuardarCaptura(m, QStringLiteral("jornada"), QStringLiteral("caja-inesperada"));
            ADD_FAILURE() << "Se abrió una caja sin respuesta prevista (" << m->metaObject()->className() << "): " << texto.toStdString();
            QTimer::singleShot(0, m, [m] { cerrar(m); });
            return;
        }
        Toque::Respuesta r = std::move(cola.front());
        cola.pop_front();
        ++enCurso;
        QPointer<QWidget> caja(m);
        // Run from the box's own loop, not from this timer: the timer must go on watching the
        // boxes the answer opens.
        QTimer::singleShot(0, qApp, [this, r, caja] {
            struct Fin {
                int& n;
                ~Fin() { --n; }
            } fin{enCurso};
            if (!caja)
                return;
            r(caja);
            QApplication::processEvents();
            if (caja && caja->isVisible() && QApplication::activeModalWidget() == caja) {
                ADD_FAILURE() << "La respuesta no cerró la caja: " << Toque::Textos(caja).toStdString();
                cerrar(caja);
            }
        });
    }
};

// Runs what may open boxes, with the answers for them; false when some did not open.
bool conRespuestas(const QString& que, QList<Toque::Respuesta> respuestas, const std::function<void()>& accion)
{
    Cajas& c = Cajas::una();
    c.vigilar();
    const size_t antes = c.cola.size();
    const int enCurso = c.enCurso;
    for (auto it = respuestas.rbegin(); it != respuestas.rend(); ++it)
        c.cola.push_front(*it);
    accion();
    QApplication::processEvents();
    // A window shown modal without a loop of its own (a screen over the cash panel) is answered
    // after the touch returns: its answers are waited for here.
    if (c.cola.size() < antes + size_t(respuestas.size()) || c.enCurso > enCurso)
        if (!QTest::qWaitFor([&] { return c.cola.size() <= antes && c.enCurso <= enCurso; }, Toque::EsperaLarga))
            ADD_FAILURE() << "Tras " << que.toStdString() << " las respuestas no terminaron";
    // Such a window may also show after that one pass of the loop, before the watcher's next look.
    if (c.cola.size() > antes
        && QTest::qWaitFor([&] { return c.cola.size() < antes + size_t(respuestas.size()) || c.enCurso > enCurso; }, Toque::EsperaLarga))
        if (!QTest::qWaitFor([&] { return c.cola.size() <= antes && c.enCurso <= enCurso; }, Toque::EsperaLarga))
            ADD_FAILURE() << "Tras " << que.toStdString() << " las respuestas no terminaron";
    if (c.cola.size() > antes) {
        const size_t sobran = c.cola.size() - antes;
        ADD_FAILURE() << "Tras " << que.toStdString() << " no se abrieron " << sobran << " caja(s) esperada(s)";
        for (size_t i = 0; i < sobran; ++i)
            c.cola.pop_front();
        return false;
    }
    return true;
}

// A list that has just dropped down takes no touch yet: for a double click's time from the
// touch that opened it, a release is taken for the end of that touch and the list stays open.
// That time runs on the list's own coarse timer (up to 5 % late), started before the list showed;
// this waits until the list has been up that long and its timer has fired, however slowly a loaded
// machine got there. Called before what is touched is looked for in the list: by then the list
// has ended its opening (its place, its scrolling to the current entry).
void esperarLista()
{
    Apiladas::una();
    if (QWidget* lista = QApplication::activePopupWidget()) {
        const qint64 umbral = QApplication::doubleClickInterval() * 11 / 10 + 20;
        if (!QTest::qWaitFor([lista, umbral] { return Apiladas::una().abiertaHace(lista) >= umbral; }, Toque::EsperaLarga))
            ADD_FAILURE() << "La lista abierta no llegó a tomar el toque";
        QApplication::processEvents();   // the list's timer, due by now
    }
}

// Touches what was found, with the answers for the boxes it opens.
bool tocar(const Objetivo& o, QList<Toque::Respuesta> respuestas)
{
    esperarLista();
    return conRespuestas(QStringLiteral("tocar ") + o.que, respuestas, [&o] {
        QWidget* ventana = o.w->window();
        const QPoint centro = enVentana(o.w, o.rect).center();
        QPointer<QWidget> bajo = bajoElDedo(ventana, centro);
        const QPoint local = bajo->mapFrom(ventana, centro);
        if (qEnvironmentVariableIsSet("PELMAR_TOQUE_DEPURAR"))
            qWarning() << "Toque" << o.que << o.w << bajo << local << bajo->isEnabled();
        QTest::mousePress(bajo, Qt::LeftButton, Qt::NoModifier, local);
        if (bajo)
            QTest::mouseRelease(bajo, Qt::LeftButton, Qt::NoModifier, local);
    });
}

} // namespace toque

namespace Toque {

QWidget* Arriba() { return toque::raizPorDefecto(); }

} // namespace Toque

namespace toque {
// The first target of the caption a finger can reach; a test failure naming what is seen, if none.
std::optional<Objetivo> alcanzable(const QString& caption, QWidget* dentro)
{
    esperarLista();
    QWidget* raiz = dentro ? dentro : Toque::Arriba();
    if (!raiz) {
        ADD_FAILURE() << "No hay ninguna ventana donde tocar \"" << caption.toStdString() << "\"";
        return std::nullopt;
    }
    QList<Objetivo> encontrados;
    QStringList vistos;
    candidatos(raiz, limpio(caption), encontrados, vistos);
    QString porque;
    for (const Objetivo& o : encontrados)
        if (tocable(o, porque))
            return o;
    if (encontrados.isEmpty())
        ADD_FAILURE() << "No se ve \"" << caption.toStdString() << "\" en " << raiz->metaObject()->className() << " \""
                      << raiz->windowTitle().toStdString() << "\"; se ve: " << vistos.join(QStringLiteral(" | ")).toStdString();
    else
        ADD_FAILURE() << "\"" << caption.toStdString() << "\" no se puede tocar: " << porque.toStdString();
    return std::nullopt;
}
} // namespace toque

namespace Toque {

QWidget* Buscar(const QString& caption, QWidget* dentro)
{
    const auto o = toque::alcanzable(caption, dentro);
    return o ? o->w : nullptr;
}

bool Tocar(const QString& caption, QList<Respuesta> respuestas, QWidget* dentro)
{
    const auto o = toque::alcanzable(caption, dentro);
    return o && toque::tocar(*o, respuestas);
}

bool Arrastrar(const QString& caption, QPoint desplazamiento, QWidget* dentro)
{
    QWidget* w = Buscar(caption, dentro);
    if (!w)
        return false;
    const toque::Objetivo o{w, toque::zonaTactil(w), caption};
    QString porque;
    if (!toque::tocable(o, porque)) {
        ADD_FAILURE() << "\"" << caption.toStdString() << "\" no se puede arrastrar: " << porque.toStdString();
        return false;
    }
    // The finger slides in small steps; what it drags moves under it, so each point is taken
    // from the screen into the widget where it is now.
    const QPoint inicio = o.rect.center(), enPantalla = w->mapToGlobal(inicio);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, inicio);
    const int pasos = 8;
    for (int i = 1; i <= pasos; ++i) {
        QTest::mouseMove(w, w->mapFromGlobal(enPantalla + desplazamiento * i / pasos));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(enPantalla + desplazamiento));
    QCoreApplication::processEvents();
    return true;
}

bool TocarWidget(QWidget* w, QList<Respuesta> respuestas)
{
    toque::esperarLista();
    if (!w) {
        ADD_FAILURE() << "Nada que tocar";
        return false;
    }
    const toque::Objetivo o{w, toque::zonaTactil(w), QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->objectName()};
    QString porque;
    if (!toque::tocable(o, porque)) {
        ADD_FAILURE() << o.que.toStdString() << " no se puede tocar: " << porque.toStdString();
        return false;
    }
    return toque::tocar(o, respuestas);
}

bool TocarCelda(const QString& fila, const QString& columna, QList<Respuesta> respuestas, QWidget* dentro)
{
    toque::esperarLista();
    QWidget* raiz = dentro ? dentro : Arriba();
    if (!raiz) {
        ADD_FAILURE() << "No hay ninguna ventana donde tocar la celda \"" << columna.toStdString() << "\"";
        return false;
    }
    const QString f = toque::limpio(fila), c = toque::limpio(columna);
    for (QAbstractItemView* v : raiz->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!v->isVisible() || !m)
            continue;
        auto texto = [&](int r, int k) { return toque::limpio(m->data(m->index(r, k, v->rootIndex()), Qt::DisplayRole).toString()); };
        // The column: by its header, else by a title row of the grid.
        int col = -1, titulos = -1;
        for (int k = 0; k < m->columnCount(v->rootIndex()) && col < 0; ++k)
            if (toque::limpio(m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString()) == c)
                col = k;
        for (int r = 0; r < m->rowCount(v->rootIndex()) && col < 0; ++r)
            for (int k = 0; k < m->columnCount(v->rootIndex()); ++k)
                if (texto(r, k) == c) {
                    col = k;
                    titulos = r;
                    break;
                }
        if (col < 0)
            continue;
        for (int r = 0; r < m->rowCount(v->rootIndex()); ++r) {
            if (r == titulos)
                continue;
            bool esta = false;
            for (int k = 0; k < m->columnCount(v->rootIndex()) && !esta; ++k)
                esta = texto(r, k) == f;
            if (!esta)
                continue;
            const QModelIndex i = m->index(r, col, v->rootIndex());
            v->scrollTo(i);
            QRect rect = v->visualRect(i);
            rect.setLeft(qMax(rect.left(), 0));
            rect.setRight(qMin(rect.right(), v->viewport()->width() - 1));
            const toque::Objetivo o{v->viewport(), rect, QStringLiteral("celda \"%1\" de \"%2\"").arg(c, f)};
            QString porque;
            if (rect.isEmpty() || !toque::tocable(o, porque)) {
                ADD_FAILURE() << o.que.toStdString() << " no se puede tocar: " << (rect.isEmpty() ? "no se ve" : porque.toStdString());
                return false;
            }
            return toque::tocar(o, respuestas);
        }
    }
    ADD_FAILURE() << "No se ve la celda \"" << c.toStdString() << "\" de la fila \"" << f.toStdString() << "\"";
    return false;
}

bool Desplegar(QWidget* caja)
{
    if (!caja) {
        ADD_FAILURE() << "Nada que desplegar";
        return false;
    }
    const bool fecha = qobject_cast<QDateTimeEdit*>(caja) && static_cast<QDateTimeEdit*>(caja)->calendarPopup();
    if (!qobject_cast<QComboBox*>(caja) && !fecha) {
        ADD_FAILURE() << caja->metaObject()->className() << " no es una lista desplegable";
        return false;
    }
    // Both draw and hit-test their arrow as a drop-down does.
    QStyleOptionComboBox o;
    o.initFrom(caja);
    o.rect = caja->rect();
    o.editable = true;
    o.subControls = QStyle::SC_All;
    const QRect flecha = caja->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, caja);
    const QString que = QStringLiteral("flecha de %1 \"%2\"").arg(QString::fromLatin1(caja->metaObject()->className()), caja->objectName());
    if (flecha.width() < Tactil::AltoDedo || caja->height() < Tactil::AltoDedo) {
        ADD_FAILURE() << que.toStdString() << ": " << flecha.width() << "x" << caja->height() << " no es del tamaño de un dedo";
        return false;
    }
    const toque::Objetivo objetivo{caja, flecha, que};
    QString porque;
    if (!toque::tocable(objetivo, porque)) {
        ADD_FAILURE() << que.toStdString() << " no se puede tocar: " << porque.toStdString();
        return false;
    }
    toque::tocar(objetivo, {});
    if (!Esperar([] { return QApplication::activePopupWidget() != nullptr; })) {
        ADD_FAILURE() << "Tocar la " << que.toStdString() << " no abre su lista";
        return false;
    }
    return true;
}

void Teclear(const QString& teclas, QWidget* dentro, QList<Respuesta> respuestas)
{
    for (int i = 0; i < teclas.size(); ++i)
        Tocar(QString(teclas.at(i)), i + 1 == teclas.size() ? respuestas : QList<Respuesta>{}, dentro);
}

void Escribir(const QString& texto)
{
    QWidget* f = QApplication::focusWidget();
    if (!f) {
        ADD_FAILURE() << "Nada tiene el foco para escribir \"" << texto.toStdString() << "\"";
        return;
    }
    QTest::keyClicks(f, texto);
    QApplication::processEvents();
}

QString Textos(QWidget* w)
{
    if (!w)
        return {};
    if (auto* b = qobject_cast<dglMsgBox*>(w))
        return b->lblText->text();
    QStringList t;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w) && !l->text().trimmed().isEmpty())
            t << l->text();
    return t.join(QLatin1Char('\n'));
}

QWidget* Campo(const QString& etiqueta, QWidget* dentro)
{
    QWidget* raiz = dentro ? dentro : Arriba();
    QWidget* l = Buscar(etiqueta, raiz);
    if (!l)
        return nullptr;
    if (qobject_cast<QLineEdit*>(l))
        return l;   // found by what it says inside
    if (auto* lb = qobject_cast<QLabel*>(l); lb && lb->buddy())
        return lb->buddy();
    const QRect r = toque::enVentana(l, l->rect());
    if (qEnvironmentVariableIsSet("PELMAR_TOQUE_DEPURAR"))
        qWarning() << "Campo" << etiqueta << l << r;
    QWidget* mejor = nullptr;
    int distancia = 0;
    for (QWidget* w : l->window()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                                  || qobject_cast<QPlainTextEdit*>(w)))
            continue;
        if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        const QRect c = toque::enVentana(w, w->rect());
        int d = -1;
        if (c.left() >= r.left() + r.width() / 2 && c.top() < r.bottom() && c.bottom() > r.top())
            d = qMax(0, c.left() - r.right());               // on its row, to the right
        else if (c.top() >= r.top() + r.height() / 2 && c.left() < r.right() && c.right() > r.left())
            d = 10000 + qMax(0, c.top() - r.bottom());       // under it
        if (d >= 0 && (!mejor || d < distancia)) {
            mejor = w;
            distancia = d;
        }
    }
    if (!mejor)
        ADD_FAILURE() << "No hay dónde escribir junto a \"" << etiqueta.toStdString() << "\"";
    return mejor;
}

void Llenar(const QString& etiqueta, const QString& texto, QWidget* dentro)
{
    QWidget* c = Campo(etiqueta, dentro);
    if (!c || !TocarWidget(c))
        return;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->selectAll();
    else if (auto* cb = qobject_cast<QComboBox*>(c); cb && cb->isEditable())
        cb->lineEdit()->selectAll();
    else if (auto* sp = qobject_cast<QAbstractSpinBox*>(c))
        sp->selectAll();
    QWidget* f = QApplication::focusWidget();
    if (qEnvironmentVariableIsSet("PELMAR_TOQUE_DEPURAR"))
        qWarning() << "Llenar" << etiqueta << c << toque::enVentana(c, c->rect()) << f << QApplication::activeWindow();
    if (f != c && !c->isAncestorOf(f)) {
        ADD_FAILURE() << "Tocar junto a \"" << etiqueta.toStdString() << "\" no pone el cursor en su caja";
        return;
    }
    if (!qobject_cast<QLineEdit*>(f) && !qobject_cast<QAbstractSpinBox*>(f))
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    if (auto* e = qobject_cast<QLineEdit*>(f))
        e->selectAll();
    Escribir(texto);
}

QStringList Mostrados()
{
    QStringList m;
    m.swap(toque::Cajas::una().mostrados);
    return m;
}

Respuesta Responder(const QString& caption, const QString& dice, QList<Respuesta> siguientes)
{
    return [caption, dice, siguientes](QWidget* caja) {
        if (!dice.isEmpty()) {
            EXPECT_TRUE(Textos(caja).contains(dice)) << "La caja dice: " << Textos(caja).toStdString() << "\nSe esperaba: " << dice.toStdString();
        }
        Tocar(caption, siguientes, caja);
    };
}

Respuesta En(std::function<void(QWidget* caja)> pasos)
{
    return [pasos](QWidget* caja) { pasos(caja); };
}

Respuesta Marcar(const QString& cifras)
{
    return [cifras](QWidget* caja) {
        Teclear(cifras, caja);
        Tocar(QStringLiteral("Enter"), {}, caja);
    };
}

bool Hacer(const QString& que, const std::function<void()>& accion, QList<Respuesta> respuestas)
{
    return toque::conRespuestas(que, respuestas, accion);
}

bool Esperar(const std::function<bool()>& listo, int ms)
{
    return QTest::qWaitFor(listo, ms);
}

} // namespace Toque
