#include "ui/touch/TecladoEnPantalla.h"
#include "ui/touch/CajaSinControl.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/xcKeypad.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace teclado_en_pantalla {

const char* const kMarca = "pelmar_teclado_en_pantalla";

// The box behind what was touched: a text box (an editable drop-down's or a number box's
// too) or a box of several lines.
QWidget* cajaDe(QWidget* w)
{
    if (!w)
        return nullptr;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable() ? c->lineEdit() : nullptr;
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !qobject_cast<QDateTimeEdit*>(w))
        return s->findChild<QLineEdit*>();
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return w;
    return nullptr;
}

bool soloLectura(QWidget* e)
{
    if (auto* l = qobject_cast<QLineEdit*>(e))
        return l->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(e))
        return t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(e))
        return t->isReadOnly();
    return true;
}

// A box the finger writes in: shown, open to writing, on a window without keys of its own.
bool escribible(QWidget* e)
{
    if (!e || !e->isVisible() || !e->isEnabled() || soloLectura(e))
        return false;
    // A date box reads its digits from its own calendar and typing rules.
    for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QDateTimeEdit*>(p))
            return false;
    QWidget* ventana = e->window();
    if (TecladoEnPantalla::EsTeclado(ventana) || qobject_cast<DialogTeclado*>(ventana))
        return false;
    for (const xcKeyboard* k : ventana->findChildren<xcKeyboard*>())
        if (k->isVisible() && !TecladoEnPantalla::EsTeclado(k->window()))
            return false;
    // A keypad of the window serves its number boxes; a box that takes letters gets the keyboard.
    auto* linea = qobject_cast<QLineEdit*>(e);
    const bool numero = EsCajaNumero(linea);
    for (const TecladoNumerico* k : ventana->findChildren<TecladoNumerico*>())
        if (k->isVisible() && numero)
            return false;
    return true;
}

class Ventana : public QWidget {
public:
    // A window that never becomes the active one, on any platform (as a tip does): the box
    // typed in keeps the cursor, and its window stays the active one.
    Ventana()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("TecladoEnPantalla"));
        setProperty(kMarca, true);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(6, 6, 6, 6);
        l->setSpacing(4);
        cerrar = BotonTactil::Coloreado(QStringLiteral("Ocultar teclado"), QColor(60, 60, 60), Tactil::AltoDedo, 220, 11);
        cerrar->setObjectName(QStringLiteral("cmdOcultarTeclado"));
        cerrar->setFocusPolicy(Qt::NoFocus);
        teclas = new xcKeyboard(this);
        teclas->setFixedSize(teclas->size());
        l->addWidget(cerrar, 0, Qt::AlignRight);
        l->addWidget(teclas);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        setPalette(p);
        QObject::connect(cerrar, &QAbstractButton::clicked, this, [this] { hide(); });
        QObject::connect(teclas, &xcKeyboard::TeclaPulsada, this, [this](const QString& k) { teclear(k); });
        adjustSize();
    }

    xcKeyboard* teclas;
    BotonTactil* cerrar;
    QPointer<QWidget> caja;

private:
    void teclear(const QString& k)
    {
        // The box with the cursor now; the one it came up for when the cursor went nowhere.
        QWidget* destino = QApplication::focusWidget();
        if (!destino && caja)
            destino = caja;
        if (!destino)
            return;
        int codigo = Qt::Key_unknown;
        QString texto = k;
        if (k == QLatin1String("BS")) {
            codigo = Qt::Key_Backspace;
            texto.clear();
        } else if (k == QLatin1String("CR")) {
            codigo = Qt::Key_Return;
            texto = QStringLiteral("\r");
        } else if (!k.isEmpty() && k.at(0).toUpper().unicode() < 0x100) {
            // Latin-1 keys carry the code of their capital letter or sign, as a keyboard sends them.
            codigo = k.at(0).toUpper().unicode();
        }
        QPointer<QWidget> vivo(destino);
        QKeyEvent baja(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QApplication::sendEvent(destino, &baja);
        if (vivo) {
            QKeyEvent sube(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
            QApplication::sendEvent(vivo, &sube);
        }
        if (codigo == Qt::Key_Return)
            hide();
    }
};

QPointer<Ventana>& unica()
{
    static QPointer<Ventana> v;
    return v;
}

// Where it floats: along the bottom of the box's screen, or along its top when the box is in
// the lower half, so that the box stays in sight.
void colocar(Ventana* v, QWidget* caja)
{
    QScreen* pantalla = caja->screen() ? caja->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    const QRect r = QRect(caja->mapToGlobal(QPoint(0, 0)), caja->size());
    const QSize t = v->sizeHint().boundedTo(libre.size());
    const int x = libre.left() + (libre.width() - t.width()) / 2;
    const int y = r.center().y() > libre.center().y() ? libre.top() : libre.bottom() - t.height() + 1;
    v->setGeometry(QRect(QPoint(x, y), t));
}

// Watches touches on boxes and the cursor's moves.
class Vigia : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A finger lifted off a box (the text box of a drop-down or number box too).
            QWidget* caja = cajaDe(w);
            if (!caja && w->parentWidget())
                caja = cajaDe(w->parentWidget());
            if (caja)
                TecladoEnPantalla::Mostrar(caja);
        } else if (e->type() == QEvent::Hide && w->isWindow()) {
            // The box's window went: the keyboard with it.
            if (Ventana* v = unica(); v && v->parentWidget() == w)
                v->hide();
        } else if (e->type() == QEvent::FocusIn) {
            // A grid's cell opened to write takes the cursor with its own box.
            auto* caja = qobject_cast<QLineEdit*>(w);
            if (caja && caja->parentWidget() && qobject_cast<QAbstractItemView*>(caja->parentWidget()->parentWidget()))
                TecladoEnPantalla::Mostrar(caja);
        }
        return false;
    }
};

void alCambiarFoco(QWidget*, QWidget* ahora)
{
    Ventana* v = unica();
    if (!v || !v->isVisible())
        return;
    if (ahora && (ahora == v || v->isAncestorOf(ahora)))
        return;
    QWidget* caja = cajaDe(ahora);
    if (caja && escribible(caja)) {
        v->caja = caja;
        return;
    }
    // Left for a button or nothing: the keyboard goes once the touch is over, unless the
    // cursor came back to a box in between.
    QTimer::singleShot(0, v, [v] {
        if (!escribible(cajaDe(QApplication::focusWidget())))
            v->hide();
    });
}

} // namespace teclado_en_pantalla

namespace TecladoEnPantalla {

void Instalar()
{
    static bool hecho = false;
    if (hecho || !qApp)
        return;
    hecho = true;
    qApp->installEventFilter(new teclado_en_pantalla::Vigia(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &teclado_en_pantalla::alCambiarFoco);
}

void Mostrar(QWidget* w)
{
    using namespace teclado_en_pantalla;
    QWidget* caja = cajaDe(w);
    if (!escribible(caja))
        return;
    QPointer<Ventana>& v = unica();
    QWidget* ventana = caja->window();
    // A window of the box's window: a box waiting modally over the rest still lets its keys
    // be touched, and the keyboard goes with it when it closes.
    if (!v) {
        v = new Ventana;
        v->setParent(ventana, v->windowFlags());
    } else if (v->parentWidget() != ventana) {
        v->hide();
        v->setParent(ventana, v->windowFlags());
    }
    v->caja = caja;
    colocar(v, caja);
    if (!v->isVisible())
        v->show();
    v->raise();
}

void Ocultar()
{
    if (QWidget* v = teclado_en_pantalla::unica())
        v->hide();
}

QWidget* Visible()
{
    QWidget* v = teclado_en_pantalla::unica();
    return v && v->isVisible() ? v : nullptr;
}

xcKeyboard* Teclas()
{
    teclado_en_pantalla::Ventana* v = teclado_en_pantalla::unica();
    return v ? v->teclas : nullptr;
}

bool EsTeclado(const QWidget* w)
{
    return w && w->property(teclado_en_pantalla::kMarca).toBool();
}

}
