/*
 * A rounded panel that paints its own shaded header and folds down to it. Property setters and
 * LeerPropiedades store fields, announce them through PropiedadCambiada and repaint. Those that
 * change the open state or the height go through Disponer, which sets the fixed height, hides or
 * restores the children below the header and rebuilds the rounded mask. The round button Picture1
 * is a bare child widget, and this panel's eventFilter handles its presses and its painting. A
 * press on it, or near it in the header, calls alternar, which flips the state, lays the panel out
 * again and emits Expand.
 */
#include "ui/touch/ControlPanelXP.h"
#include <QLayout>
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/CodigosTecla.h"
#include "ui/touch/Twips.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The corner value is halved into the radius, so 9 gives 4.5, the same radius as the outline that
// paintEvent draws. The path is flattened into a polygon because QRegion takes no curves.
QRegion redondeado(int w, int h, double esquina)
{
    QPainterPath camino;
    camino.addRoundedRect(QRectF(0, 0, w, h), esquina / 2, esquina / 2);
    return QRegion(camino.toFillPolygon().toPolygon());
}

// The header button also answers a finger that lands a little outside its 12 pixels.
constexpr int kZonaBoton = 36;

}

ControlPanelXP::ControlPanelXP(QWidget* parent)
    : QWidget(parent)
    , m_backColor(ColorGuardado::CaraBoton)
{
    m_caption = objectName();
    // Tracking is on so that MouseMove is emitted even when no button is held.
    setMouseTracking(true);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 7, 12, 12);
    Picture1->setCursor(Qt::PointingHandCursor);
    // Its presses and its painting are taken over in this panel's eventFilter.
    Picture1->installEventFilter(this);
    // It starts 200 pixels wide at the open height; Disponer sets the real height when the panel
    // is shown.
    resize(200, Twips::aPx(m_altoTwips));
}

QColor ControlPanelXP::ColorFila(quint32 cabecera, int brillo, int y)
{
    const QColor base = ColorGuardado::aQColor(cabecera);
    // Rows nearer the top move further. With brillo 4, row 24 adds 64 to each channel and row 1
    // adds 156, so a channel of 128 gives 192 and 255 (clamped). The 64-bit product keeps any int
    // brillo from overflowing before the clamp.
    const qint64 d = qint64(40 - y) * brillo;
    auto c = [d](int v) { return int(std::clamp<qint64>(v + d, 0, 255)); };
    return QColor(c(base.red()), c(base.green()), c(base.blue()));
}

QColor ControlPanelXP::AjustarColor(quint32 color, int delta)
{
    const QColor base = ColorGuardado::aQColor(color);
    auto c = [delta](int v) { return qBound(0, v + delta, 255); };
    return QColor(c(base.red()), c(base.green()), c(base.blue()));
}

void ControlPanelXP::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), ColorGuardado::aQColor(m_backColor));
    if (!m_fondo.isNull())
        p.fillRect(QRect(0, 24, w, h - 24), QBrush(m_fondo));
    // Header rows 24 up to 1; row 0 keeps the back colour fill.
    for (int y = 24; y >= 1; --y) {
        p.setPen(ColorFila(m_cabecera, m_brillo, y));
        p.drawLine(0, y, w, y);
    }
    // Three shadow lines, darkest first, at rows 24 to 26; the first one is drawn over the last
    // header row.
    const int sombras[] = { -150, -100, -50 };
    for (int i = 0; i < 3; ++i) {
        p.setPen(AjustarColor(m_backColor, sombras[i]));
        p.drawLine(0, 24 + i, w, 24 + i);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(AjustarColor(m_cabecera, -50));
    p.setBrush(Qt::NoBrush);
    // The outline is inset half a pixel so the antialiased line lies inside the mask.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.5, h - 1.5), 4.5, 4.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!m_icono.isNull())
        p.drawPixmap(QRect(6, 4, 16, 16), m_icono);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ColorGuardado::aQColor(m_texto));
    // The caption box stops 28 pixels short of the right edge, clear of the button at width - 24.
    // qMax keeps its width from going negative on a narrow panel.
    p.drawText(QRect(IzquierdaTexto(), 6, qMax(0, w - IzquierdaTexto() - 28), 18), Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void ControlPanelXP::Disponer()
{
    // Open, it is as tall as what its layout holds needs, though SizeHeight says less.
    int alto = Twips::aPx(m_abierto ? m_altoTwips : kAltoCerrado);
    if (m_abierto && layout())
        alto = qMax(alto, layout()->minimumSize().height());
    setFixedHeight(alto);
    // Closed, the content below the header is hidden, not left cut by the panel's edge.
    if (!m_abierto) {
        for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != Picture1 && !c->isHidden() && c->geometry().bottom() >= height()) {
                c->hide();
                m_ocultos << c;
            }
    } else {
        // QPointer entries turn null for children destroyed while hidden, and those are skipped.
        for (const QPointer<QWidget>& c : std::as_const(m_ocultos))
            if (c)
                c->show();
        m_ocultos.clear();
    }
    // The mask is rebuilt for the new height, since it keeps the shape it was made with.
    setMask(redondeado(width(), height(), 9));
    Picture1->move(width() - 24, 7);
    Picture1->setVisible(m_expandible);
    update();
}

void ControlPanelXP::alternar()
{
    m_abierto = !m_abierto;
    Disponer();
    update();
    // Expand is emitted only here, after a toggle by press; setPanelOpen changes the state without
    // it.
    emit Expand(m_abierto);
}

void ControlPanelXP::resizeEvent(QResizeEvent*)
{
    // Same mask and button place as Disponer, without touching the height, for resizes made from
    // outside.
    setMask(redondeado(width(), height(), 9));
    Picture1->move(width() - 24, 7);
}

void ControlPanelXP::showEvent(QShowEvent*)
{
    // A corner value of 10 on a 13-pixel square gives radius 5, an almost round shape over the 12
    // by 12 button.
    Picture1->setMask(redondeado(13, 13, 10));
    Disponer();
}

void ControlPanelXP::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(CodigosTecla::Botones(e->buttons()), CodigosTecla::Shift(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void ControlPanelXP::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // With width 200 the press zone is x 164 to 199 above row 26, wider than the button's own 176
    // to 187.
    if (m_expandible && e->button() == Qt::LeftButton && p.y() < 26 && p.x() >= width() - kZonaBoton)
        alternar();
}

bool ControlPanelXP::eventFilter(QObject* o, QEvent* e)
{
    // Returning true keeps the press from reaching Picture1 itself.
    if (o == Picture1 && e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        alternar();
        return true;
    }
    if (o == Picture1 && e->type() == QEvent::Paint) {
        // No pictures for the two states: the round button shows a sign of what it does.
        QPainter p(Picture1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(ColorGuardado::aQColor(ColorGuardado::CaraBoton));
        p.setPen(AjustarColor(m_cabecera, -50));
        p.drawEllipse(QRectF(0.5, 0.5, 11, 11));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(3, 6), QPointF(9, 6));
        // The vertical stroke turns the minus into a plus while closed, so the sign shows what a
        // press will do.
        if (!m_abierto)
            p.drawLine(QPointF(6, 3), QPointF(6, 9));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void ControlPanelXP::setBrightness(qint16 b)
{
    // For example, 12 gives 10 and -3 gives 3.
    m_brillo = b > 10 ? 10 : qint16(std::abs(b));
    emit PropiedadCambiada(QStringLiteral("Brightness"));
    update();
}

void ControlPanelXP::setEnabledPanel(bool e)
{
    m_enabled = e;
    emit PropiedadCambiada(QStringLiteral("Enabled"));
}

#define PROPIEDAD_PANEL(Nombre, campo, Tipo, Clave) \
    void ControlPanelXP::set##Nombre(Tipo v)        \
    {                                               \
        campo = v;                                  \
        emit PropiedadCambiada(QStringLiteral(Clave)); \
        update();                                   \
    }
// Each of these setters stores the value, announces it under the given key and repaints; none of
// them calls Disponer.
PROPIEDAD_PANEL(Caption, m_caption, const QString&, "Caption")
PROPIEDAD_PANEL(PictureBack, m_fondo, const QPixmap&, "PictureBack")
PROPIEDAD_PANEL(Icon, m_icono, const QPixmap&, "Icon")
PROPIEDAD_PANEL(TextColor, m_texto, quint32, "TextColor")
PROPIEDAD_PANEL(HeaderColor, m_cabecera, quint32, "HeaderColor")
PROPIEDAD_PANEL(BackColor, m_backColor, quint32, "BackColor")

void ControlPanelXP::setPanelOpen(bool v)
{
    // Expand is not emitted here.
    m_abierto = v;
    emit PropiedadCambiada(QStringLiteral("PanelOpen"));
    Disponer();
}

void ControlPanelXP::setCanExpand(bool v)
{
    m_expandible = v;
    emit PropiedadCambiada(QStringLiteral("CanExpand"));
    // Only the button's visibility changes. mousePressEvent checks m_expandible too, so the wider
    // press zone follows this flag.
    Picture1->setVisible(v);
}

void ControlPanelXP::setSizeHeight(double twips)
{
    // Rounded to a whole twip in the current rounding mode, so 1000.6 stores 1001. The name
    // announced is "Height", the same key the bag uses.
    m_altoTwips = std::nearbyint(twips);
    emit PropiedadCambiada(QStringLiteral("Height"));
    Disponer();
}

void ControlPanelXP::LeerPropiedades(const QVariantMap& b)
{
    // Every field is set, either from the bag or from its default, so a key missing from the bag
    // resets the field rather than keeping its old value. These defaults are the ones
    // GuardarPropiedades leaves out.
    m_caption = b.value(QStringLiteral("Caption"), objectName()).toString();
    m_icono = b.value(QStringLiteral("Icon")).value<QPixmap>();
    m_fondo = b.value(QStringLiteral("PictureBack")).value<QPixmap>();
    m_backColor = b.value(QStringLiteral("BackColor"), ColorGuardado::CaraBoton).toUInt();
    m_texto = b.value(QStringLiteral("TextColor"), 0).toUInt();
    m_cabecera = b.value(QStringLiteral("HeaderColor"), 8421504).toUInt();
    m_abierto = b.value(QStringLiteral("PanelOpen"), true).toBool();
    m_expandible = b.value(QStringLiteral("CanExpand"), true).toBool();
    m_altoTwips = b.value(QStringLiteral("Height"), 1000).toInt();
    m_brillo = qint16(b.value(QStringLiteral("Brightness"), 4).toInt());
    Picture1->setVisible(m_expandible);
    Disponer();
}

QVariantMap ControlPanelXP::GuardarPropiedades() const
{
    QVariantMap b;
    auto poner = [&b](const char* k, const QVariant& v, const QVariant& porDefecto) {
        // Only values that differ from their default are written, so the bag carries just what was
        // changed.
        if (v != porDefecto)
            b.insert(QString::fromLatin1(k), v);
    };
    poner("Caption", m_caption, objectName());
    // Pictures have no default to compare with, so they are written whenever they are set.
    if (!m_icono.isNull())
        b.insert(QStringLiteral("Icon"), m_icono);
    if (!m_fondo.isNull())
        b.insert(QStringLiteral("PictureBack"), m_fondo);
    poner("BackColor", m_backColor, quint32(ColorGuardado::CaraBoton));
    poner("TextColor", m_texto, quint32(0));
    poner("HeaderColor", m_cabecera, quint32(8421504));
    poner("PanelOpen", m_abierto, true);
    poner("CanExpand", m_expandible, true);
    poner("Height", qint32(m_altoTwips), qint32(1000));
    poner("Brightness", m_brillo, qint16(4));
    return b;
}
