/*
 * A clock made of a read-only line edit that fills the widget, into which a one-second timer
 * writes the current time. Its text and background colours live in the edit's palette, so the
 * getters read a colour back and return it as plain RGB. Presses on the edit, seen through an
 * event filter, and presses on the widget itself both emit ClickPersonal. LeerPropiedades and
 * GuardarPropiedades carry the colours, the font and the estado flag in a bag.
 */
#include "ui/touch/CtlReloj.h"
#include "ui/touch/ColorGuardado.h"
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

CtlReloj::CtlReloj(QWidget* parent)
    : QWidget(parent)
{
    // This text stays until the first tick, one second after construction.
    TxtHora = new QLineEdit(QStringLiteral("Hora actual"), this);
    TxtHora->setObjectName(QStringLiteral("TxtHora"));
    TxtHora->setReadOnly(true);
    // With no focus policy, touching the clock never takes the focus from other controls.
    TxtHora->setFocusPolicy(Qt::NoFocus);
    TxtHora->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    TxtHora->setFont(f);
    TxtHora->installEventFilter(this);
    TxtHora->setCursorPosition(0);
    setBColor(ColorGuardado::RGB(204, 204, 0));
    setColor(ColorGuardado::TextoVentana);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        TxtHora->setText(TextoHora(QTime::currentTime()));
        TxtHora->setCursorPosition(0);   // squeezed by its host, it shows the hours first
    });
    Timer1->start();
    resize(120, 30);
}

QString CtlReloj::TextoHora(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

QSize CtlReloj::minimumSizeHint() const
{
    const QFontMetrics fm(TxtHora->font());
    const int texto = qMax(fm.horizontalAdvance(QStringLiteral("Hora actual")), fm.horizontalAdvance(QStringLiteral("00:00:00")));
    // The box's frame and inner margins on both sides.
    return QSize(texto + 16, fm.height() + 8);
}

// The colour is read back from the palette, so a system colour set earlier is saved as the RGB it
// had at that moment.
quint32 CtlReloj::Color() const { return ColorGuardado::deQColor(TxtHora->palette().color(QPalette::Text)); }

void CtlReloj::setColor(quint32 c)
{
    QPalette p = TxtHora->palette();
    p.setColor(QPalette::Text, ColorGuardado::aQColor(c));
    TxtHora->setPalette(p);
    emit PropiedadCambiada(QStringLiteral("fColor"));
}

quint32 CtlReloj::BColor() const { return ColorGuardado::deQColor(TxtHora->palette().color(QPalette::Base)); }

void CtlReloj::setBColor(quint32 c)
{
    QPalette p = TxtHora->palette();
    p.setColor(QPalette::Base, ColorGuardado::aQColor(c));
    TxtHora->setPalette(p);
    emit PropiedadCambiada(QStringLiteral("bColor"));
}

QString CtlReloj::Caption() const { return TxtHora->text(); }

void CtlReloj::CambiarEstado()
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    // m_estado follows the timer only through this method.
    m_estado = Timer1->isActive();
}

void CtlReloj::LeerPropiedades(const QVariantMap& bolsa)
{
    QVariantMap b;
    // Keys are lower-cased so that any spelling matches. If two keys differ only in case, the one
    // later in key order supplies the value.
    for (auto it = bolsa.begin(); it != bolsa.end(); ++it)
        b.insert(it.key().toLower(), it.value());
    // The stored state neither starts nor stops the clock.
    m_estado = b.value(QStringLiteral("estado"), true).toBool();
    if (b.contains(QStringLiteral("fcolor")))
        setColor(b.value(QStringLiteral("fcolor")).toUInt());
    if (b.contains(QStringLiteral("bcolor")))
        setBColor(b.value(QStringLiteral("bcolor")).toUInt());
    if (b.contains(QStringLiteral("font")))
        TxtHora->setFont(b.value(QStringLiteral("font")).value<QFont>());
}

QVariantMap CtlReloj::GuardarPropiedades() const
{
    QVariantMap b { { QStringLiteral("fColor"), Color() }, { QStringLiteral("bColor"), BColor() }, { QStringLiteral("Font"), TxtHora->font() } };
    // Estado is written only when false, because LeerPropiedades assumes true when it is absent.
    if (!m_estado)
        b.insert(QStringLiteral("Estado"), false);
    return b;
}

void CtlReloj::resizeEvent(QResizeEvent*) { TxtHora->setGeometry(rect()); }

void CtlReloj::mousePressEvent(QMouseEvent*) { emit ClickPersonal(); }

bool CtlReloj::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtHora && e->type() == QEvent::MouseButtonPress)
        emit ClickPersonal();
    // The press still goes on to the edit; the filter only adds the signal.
    return QWidget::eventFilter(o, e);
}
