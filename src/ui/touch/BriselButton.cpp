/*
 * Turns a button's stored properties and its mouse, keyboard and focus events into a picture kept
 * in an off-screen image and into the signals hosts listen to. Every setter and event updates
 * fields and then calls Refresh, which picks the face and ink colours, lays out the picture and
 * caption with Disponer, and paints them and the border into m_img. paintEvent only copies that
 * image to the screen. The hover, pressed and focus flags are read by Refresh and pintarBorde, so
 * any change to them needs a Refresh to be seen. LeerPropiedades and GuardarPropiedades move the
 * properties to and from a QVariantMap.
 */
#include "ui/touch/BriselButton.h"
#include "data/Utilidades.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/CodigosTecla.h"
#include "ui/touch/Twips.h"
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Each channel is clamped to 0..255 before the colour is built, so a brightened base cannot
// overflow. For example, 200 + 100 gives 255 and -5 gives 0.
QColor rgbTope(double r, double g, double b)
{
    auto c = [](double v) { return int(qBound(0.0, v, 255.0)); };
    return QColor(c(r), c(g), c(b));
}

// A one-pixel outline whose four edges include their end points.
void caja(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    p.setPen(c);
    p.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

// medirTexto drops the vertical centring when it measures; Refresh draws with all three flags.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;

}

// The two XP colours and the face and ink colours start from stored system-colour values that
// ColorGuardado converts.
BriselButton::BriselButton(QWidget* parent)
    : QWidget(parent)
    , m_xpPressed(ColorGuardado::Luz3D)
    , m_xpHover(ColorGuardado::Claro3D)
    , m_backColor(ColorGuardado::CaraBoton)
    , m_foreColor(ColorGuardado::TextoBoton)
{
    // Mouse tracking lets mouseMoveEvent report entry and exit with no button held. The opaque
    // attribute fits the image, which covers every pixel.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The caption starts as the object name, which is empty unless a name was set before
    // construction.
    m_caption = objectName();
    m_cara = color(m_backColor);
    m_tinta = color(m_foreColor);
    resize(Twips::aPx(1215), Twips::aPx(495));
    Refresh();
}

// Every stored colour goes through here, so RGB and system values are handled the same way.
QColor BriselButton::color(quint32 c) const { return ColorGuardado::aQColor(c); }

void BriselButton::cambio(const QString& nombre) { emit PropiedadCambiada(nombre); }

// ---- layout --------------------------------------------------------------------------------

void BriselButton::Disponer(int w, int h, bool hayImagen, bool hayTexto, int pw, int ph, int tw, int th, int pos,
                            Rect& imagen, Rect& texto)
{
    // The face is inset 4 pixels on each side. Rect's right and bottom lie outside it, so w - 4
    // leaves a 4-pixel margin on the right too.
    const Rect inner { 4, 4, w - 4, h - 4 };
    const int iw = inner.ancho(), ih = inner.alto();
    auto caja = [](int l, int t, int ancho, int alto) { return Rect { l, t, l + ancho, t + alto }; };
    // The caption alone is centred in the inner rectangle.
    texto = caja(inner.left + (iw - tw) / 2, inner.top + (ih - th) / 2, tw, th);
    // With no picture, only the centred caption is used, and the picture rectangle is left all
    // zero.
    if (!hayImagen) {
        imagen = Rect {};
        return;
    }
    // A picture with no caption is centred alone, and the text rectangle takes the whole inner
    // area.
    if (!hayTexto) {
        texto = inner;
        imagen = caja(inner.left + (iw - pw) / 2, inner.top + (ih - ph) / 2, pw, ph);
        return;
    }
    // The picture and caption are centred together with a 4-pixel gap. For example, with w=100,
    // h=60, a 32x32 picture and a 40x14 caption placed Arriba, the inner area is 92x52. The
    // picture goes to left 4+(92-32)/2=34 and top 4+(52-50)/2=5, and the caption to left 30 and
    // top 37+4=41.
    switch (pos) {
    case Arriba:
        imagen = caja(inner.left + (iw - pw) / 2, inner.top + (ih - (ph + 4 + th)) / 2, pw, ph);
        texto = caja(inner.left + (iw - tw) / 2, imagen.bottom + 4, tw, th);
        break;
    case Izquierda:
        imagen = caja(inner.left + (iw - (pw + 4 + tw)) / 2, inner.top + (ih - ph) / 2, pw, ph);
        texto = caja(imagen.right + 4, inner.top + (ih - th) / 2, tw, th);
        break;
    case Derecha:
        texto = caja(inner.left + (iw - (pw + 4 + tw)) / 2, inner.top + (ih - th) / 2, tw, th);
        imagen = caja(texto.right + 4, inner.top + (ih - ph) / 2, pw, ph);
        break;
    case Abajo:
        texto = caja(inner.left + (iw - tw) / 2, inner.top + (ih - (ph + 4 + th)) / 2, tw, th);
        imagen = caja(inner.left + (iw - pw) / 2, texto.bottom + 4, pw, ph);
        break;
    default:   // other positions are not placed: the picture stays centred
        imagen = caja(inner.left + (iw - pw) / 2, inner.top + (ih - ph) / 2, pw, ph);
        break;
    }
}

// The caption is measured in the widget's font and word-wrapped to fit m_inner, so Refresh must
// set m_inner first.
void BriselButton::medirTexto(int& tw, int& th) const
{
    tw = th = 0;
    if (m_caption.isEmpty())
        return;
    const QFontMetrics fm(font());
    // An average character width of margin is kept on each side. It is taken off the wrap width
    // and added back to the measured width.
    const int margen = fm.averageCharWidth();
    const int disponible = qMax(1, m_inner.ancho() - 2 * margen);
    // The 100000-pixel height lets the wrapped text grow downward without limit, so th is the full
    // height of every line.
    const QRect r = fm.boundingRect(QRect(0, 0, disponible, 100000), kTextFlags & ~Qt::AlignVCenter, m_caption);
    tw = r.width() + 2 * margen;
    th = r.height();
}

// ---- painting ------------------------------------------------------------------------------

void BriselButton::ConvertRGB()
{
    // The base is read back from the image's top-left pixel, so callers fill the image first. With
    // no image, the face colour is used.
    const QColor c = m_img.isNull() ? m_cara : m_img.pixelColor(0, 0);
    m_baseR = c.red();
    m_baseG = c.green();
    m_baseB = c.blue();
}

// The steps run in this order: size the image, choose colours, fill, set geometry, measure, lay
// out, then draw the picture, focus rectangle, caption and border. Each step uses the results of
// the steps before it.
void BriselButton::Refresh()
{
    const int W = qMax(1, width()), H = qMax(1, height());
    // The image is only reallocated when the widget size changes. Its colours carry over between
    // calls, but the fill below repaints the whole face.
    if (m_img.size() != QSize(W, H))
        m_img = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
    // In XP style the face and ink are worked out again from the stored colours each time, so
    // hover and press tints do not build up.
    if (m_xp) {
        m_cara = color(m_backColor);
        m_tinta = color(m_foreColor);
        if (!m_isPressed && m_isHover) {
            if (!m_xpDefault) {
                m_cara = color(m_xpHover);
            } else {
                // The highlight colour is filled in first so that ConvertRGB reads it as the base.
                // The hover face is that base lifted by m_hoverLift on each channel and clamped.
                m_cara = color(ColorGuardado::Resaltado);
                m_img.fill(m_cara);
                ConvertRGB();
                m_cara = rgbTope(m_baseR + m_hoverLift, m_baseG + m_hoverLift, m_baseB + m_hoverLift);
                m_tinta = color(ColorGuardado::TextoResaltado);
            }
        }
        // A press with default colours lifts the base left by the most recent ConvertRGB by
        // m_pressLift. Otherwise the XP pressed colour is used.
        if (m_isPressed)
            m_cara = m_xpDefault ? rgbTope(m_baseR + m_pressLift, m_baseG + m_pressLift, m_baseB + m_pressLift)
                                 : color(m_xpPressed);
    }
    m_img.fill(m_cara);

    m_outer = { 0, 0, W - 1, H - 1 };
    // m_inner is 4 pixels in from the outer edges on every side. m_outer's right and bottom are
    // W-1 and H-1, so subtracting 3 gives the same 4-pixel margin as Disponer.
    m_inner = { m_outer.left + 4, m_outer.top + 4, m_outer.right - 3, m_outer.bottom - 3 };
    int tw = 0, th = 0;
    medirTexto(tw, th);
    Disponer(W, H, m_picture.has_value(), !m_caption.isEmpty(), m_pw, m_ph, tw, th, m_posicion, m_pictureRect, m_textRect);

    QPainter p(&m_img);
    // While pressed, the picture and caption are drawn one pixel down and right.
    const int d = m_isPressed ? 1 : 0;
    if (m_picture && !m_picture->isNull()) {
        const QRect r(m_pictureRect.left + d, m_pictureRect.top + d, m_pw, m_ph);
        // A disabled button draws the greyed form that QIcon makes for the Disabled mode.
        const QPixmap pm = isEnabled() ? *m_picture : QIcon(*m_picture).pixmap(m_picture->size(), QIcon::Disabled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, pm);
    }
    // The dotted rectangle is drawn only when ShowFocusRect is on and the widget has focus.
    // m_focusRect is set by resizeEvent.
    if (m_hasFocus && m_rectFoco) {
        p.setPen(QPen(m_tinta, 1, Qt::DotLine));
        p.drawRect(QRect(m_focusRect.left, m_focusRect.top, m_focusRect.ancho() - 1, m_focusRect.alto() - 1));
    }
    if (!m_caption.isEmpty()) {
        const int margen = QFontMetrics(font()).averageCharWidth();
        // The caption rectangle is narrowed by the same margin medirTexto added, so the text wraps
        // at the width it was measured for.
        const QRect r(m_textRect.left + d + margen, m_textRect.top + d, qMax(1, m_textRect.ancho() - 2 * margen), m_textRect.alto());
        p.setFont(font());
        if (isEnabled()) {
            p.setPen(m_tinta);
            p.drawText(r, kTextFlags, m_caption);
        } else {
            // Engraved: a highlight one pixel down and right, the shadow on top.
            p.setPen(color(ColorGuardado::Luz3D));
            p.drawText(r.translated(1, 1), kTextFlags, m_caption);
            p.setPen(color(ColorGuardado::SombraBoton));
            p.drawText(r, kTextFlags, m_caption);
        }
    }
    pintarBorde(p);
    p.end();
    update();
}

void BriselButton::pintarBorde(QPainter& p)
{
    // The border is drawn last, over the face and content. Later boxes overwrite earlier ones, and
    // parts that reach past W-1 or H-1 are clipped.
    const int W = m_img.width(), H = m_img.height();
    const QColor sombra = color(ColorGuardado::SombraBoton), luz = color(ColorGuardado::Luz3D);
    const QColor oscura = color(ColorGuardado::SombraOscura3D), clara = color(ColorGuardado::Claro3D);
    // In XP style the frame is two boxes. They use the ink colour while pressed or hovered and the
    // light colour otherwise, and nothing else from the code below applies.
    if (m_xp) {
        const QColor c = (m_isPressed || m_isHover) ? m_tinta : luz;
        caja(p, 0, 0, W - 1, H - 1, c);
        caja(p, 0, 0, W, H, c);
        return;
    }
    // The edged style draws a fixed double frame first. A press then adds a sunken set of boxes
    // and returns, so the hover and focus highlight below never shows while pressed.
    if (m_borderEdged) {
        caja(p, 0, 0, W - 1, H - 1, sombra);
        caja(p, 1, 1, W - 2, H - 2, luz);
        caja(p, 0, 0, W, H, oscura);
        caja(p, 0, 0, W - 1, H - 1, luz);
        caja(p, 0, 0, W - 2, H - 2, sombra);
        if (m_isPressed) {
            caja(p, 1, 1, W - 1, H - 1, sombra);
            caja(p, 0, 0, W, H, oscura);
            caja(p, -1, -1, W - 1, H - 1, luz);
            caja(p, 2, 2, W - 2, H - 2, oscura);
            return;
        }
        // When not hovered and not focused, the edged frame stays plain.
        if (!m_isHover && !m_hasFocus)
            return;
        p.setPen(luz);
        p.drawLine(2, 2, W - 4, 2);
        p.drawLine(2, 2, 2, H - 3);
        caja(p, 0, 0, W - 3, H - 3, oscura);
        return;
    }
    // In the classic style a press draws a sunken frame and hover a thin raised one.
    if (m_isPressed) {
        caja(p, 1, 1, W - 1, H - 1, sombra);
        caja(p, 0, 0, W - 2, H - 2, clara);
        caja(p, 0, 0, W, H, oscura);
        caja(p, -1, -1, W - 1, H - 1, luz);
    } else if (m_isHover) {
        caja(p, 0, 0, W - 1, H - 1, sombra);
        caja(p, 0, 0, W, H, luz);
    }
    // RAISED shows a raised frame only when the button is neither pressed nor hovered.
    if (m_raised && !m_isPressed && !m_isHover) {
        caja(p, 0, 0, W - 1, H - 1, sombra);
        caja(p, 0, 0, W, H, luz);
    }
    // Default always adds the heavy frame. A focused, raised, unpressed button adds it only when
    // ShowBorderOnFocus is on.
    if ((m_bordeFoco && m_hasFocus && !m_isPressed && m_raised) || m_default) {
        caja(p, 0, 0, W - 2, H - 2, sombra);
        caja(p, 0, 0, W, H, luz);
        caja(p, -1, -1, W - 1, H - 1, oscura);
    }
}

// No drawing happens here. The image Refresh last painted is copied to the screen whole.
void BriselButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_img);
}

// ---- addresses -------------------------------------------------------------------------------

BriselButton::RutaUrl BriselButton::Ruta(const QString& url)
{
    // Only a lower-case "mailto:" prefix is matched, because the comparison is case-sensitive. Any
    // other non-empty text counts as a hyperlink.
    if (url.left(7) == QLatin1String("mailto:"))
        return RutaUrl::Correo;
    return url.isEmpty() ? RutaUrl::Ninguna : RutaUrl::Hipervinculo;
}

void BriselButton::GoToURL()
{
    // Both a mail address and any other address go to the desktop's handler for it.
    if (Ruta(m_url) != RutaUrl::Ninguna)
        AbrirArchivo(m_url);
}

// ---- input ---------------------------------------------------------------------------------

bool BriselButton::dentro(float x, float y) const { return x >= 0 && x < width() && y >= 0 && y < height(); }

// The hover picture replaces the current one only when one is set. salir restores m_normalPicture.
void BriselButton::entrar(int shift)
{
    m_isHover = true;
    if (m_pictureHover)
        m_picture = m_pictureHover;
    emit MouseIn(shift);
    Refresh();
}

void BriselButton::salir()
{
    m_isHover = false;
    m_picture = m_normalPicture;
    // MouseOut carries the shift state from the last press, not the current modifiers.
    emit MouseOut(m_lastShift);
    Refresh();
    // Refresh runs a second time with the flag cleared for one draw, so m_isPressed stays true for
    // mouseReleaseEvent.
    if (m_isPressed) {
        // Drawn released while the pointer is away; still held until the release.
        m_isPressed = false;
        Refresh();
        m_isPressed = true;
    }
}

void BriselButton::mouseMoveEvent(QMouseEvent* e)
{
    // Entry and exit are found by comparing the position with the widget bounds against m_isHover.
    // leaveEvent covers an exit too fast for a move event to land outside.
    const float x = float(e->position().x()), y = float(e->position().y());
    const bool sobre = dentro(x, y);
    if (sobre && !m_isHover)
        entrar(CodigosTecla::Shift(e->modifiers()));
    else if (!sobre && m_isHover)
        salir();
    emit MouseMove(CodigosTecla::Botones(e->buttons()), CodigosTecla::Shift(e->modifiers()), x, y);
}

void BriselButton::leaveEvent(QEvent*)
{
    if (m_isHover)
        salir();
}

// The last press is kept so that mouseDoubleClickEvent can replay it. Qt sends that event in place
// of the second press.
void BriselButton::bajar(int boton, int shift, float x, float y)
{
    m_lastButton = boton;
    m_lastShift = shift;
    m_lastX = x;
    m_lastY = y;
    // A button code of 2 is reported through MouseDown but does not draw the button pressed.
    if (boton != 2) {
        m_isPressed = true;
        Refresh();
    }
    emit MouseDown(boton, shift, x, y);
}

void BriselButton::mousePressEvent(QMouseEvent* e)
{
    bajar(CodigosTecla::Boton(e->button()), CodigosTecla::Shift(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void BriselButton::mouseDoubleClickEvent(QMouseEvent*) { bajar(m_lastButton, m_lastShift, m_lastX, m_lastY); }

void BriselButton::mouseReleaseEvent(QMouseEvent* e)
{
    const int boton = CodigosTecla::Boton(e->button()), shift = CodigosTecla::Shift(e->modifiers());
    const float x = float(e->position().x()), y = float(e->position().y());
    // The pressed flag is cleared for every button code. Only codes other than 2 redraw and may
    // click.
    m_isPressed = false;
    if (boton != 2) {
        Refresh();
        // A click needs the release point inside the widget, so dragging off before letting go
        // cancels it.
        if (dentro(x, y)) {
            emit Click();
            GoToURL();
        }
    }
    emit MouseUp(boton, shift, x, y);
}

void BriselButton::keyPressEvent(QKeyEvent* e)
{
    const int codigo = CodigosTecla::Codigo(e), shift = CodigosTecla::Shift(e->modifiers());
    // m_keyHeld makes auto-repeated presses emit only KeyDown and KeyPress, so holding a key
    // clicks once. Enter clicks with no pressed look, while Space shows the press until it is
    // released.
    if (!m_keyHeld) {
        if (codigo == CodigosTecla::Intro) {
            emit Click();
            GoToURL();
        } else if (codigo == CodigosTecla::Espacio) {
            m_isPressed = true;
            Refresh();
            emit Click();
            GoToURL();
        }
    }
    m_keyHeld = true;
    emit KeyDown(codigo, shift);
    // KeyPress carries the first character's UTF-16 code and is skipped for keys that produce no
    // text.
    if (!e->text().isEmpty())
        emit KeyPress(e->text().at(0).unicode());
}

void BriselButton::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases leave m_keyHeld set, so the repeats that follow do not click again.
    if (e->isAutoRepeat())
        return;   // the key is still held
    const int codigo = CodigosTecla::Codigo(e);
    if (codigo == CodigosTecla::Espacio) {
        m_isPressed = false;
        Refresh();
    }
    m_keyHeld = false;
    emit KeyUp(codigo, CodigosTecla::Shift(e->modifiers()));
}

void BriselButton::TeclaDeAcceso(int tecla)
{
    // Enter and Escape coming from the container click only when the button is enabled. Other
    // codes are ignored.
    if (isEnabled() && (tecla == CodigosTecla::Intro || tecla == CodigosTecla::Escape)) {
        emit Click();
        GoToURL();
    }
}

void BriselButton::focusInEvent(QFocusEvent*)
{
    m_hasFocus = true;
    Refresh();
}

void BriselButton::focusOutEvent(QFocusEvent*)
{
    m_hasFocus = false;
    // Losing focus clears the pressed flag so the button is not left drawn pressed after Space was
    // held.
    m_isPressed = false;
    Refresh();
}

void BriselButton::resizeEvent(QResizeEvent*)
{
    // Sides under 10 pixels are enlarged. Each resize() call causes another resizeEvent, and that
    // call does the redraw.
    if (width() < 10)
        resize(Twips::aPx(150), height());
    if (height() < 10)
        resize(width(), Twips::aPx(150));
    // The focus rectangle is inset 2 pixels. pintarBorde uses the band outside it.
    m_focusRect = { 2, 2, width() - 2, height() - 2 };
    Refresh();
}

void BriselButton::changeEvent(QEvent* e)
{
    // A font change alters the caption measurement. An enable change switches between the normal
    // and engraved caption and picture.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::EnabledChange)
        Refresh();
    QWidget::changeEvent(e);
}

// ---- properties ------------------------------------------------------------------------------

void BriselButton::setEnabled(bool e)
{
    QWidget::setEnabled(e);
    cambio(QStringLiteral("Enabled"));
    Refresh();
}

void BriselButton::setMousePointer(int p)
{
    m_mousePointer = p;
    // The pointer value indexes this table. Value 99 uses the custom icon when one is set, and any
    // other value outside the table leaves the cursor as it is.
    static const Qt::CursorShape formas[] = {
        Qt::ArrowCursor, Qt::ArrowCursor, Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor, Qt::SizeAllCursor,
        Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,
        Qt::WaitCursor, Qt::ForbiddenCursor, Qt::BusyCursor, Qt::WhatsThisCursor, Qt::SizeAllCursor,
    };
    if (p == 99 && !m_mouseIcon.isNull())
        setCursor(QCursor(m_mouseIcon));
    else if (p >= 0 && p < int(std::size(formas)))
        setCursor(formas[p]);
    cambio(QStringLiteral("MousePointer"));
}

void BriselButton::setMouseIcon(const QPixmap& p)
{
    m_mouseIcon = p;
    if (m_mousePointer == 99 && !p.isNull())
        setCursor(QCursor(p));
    cambio(QStringLiteral("MouseIcon"));
}

// Painted properties store the value, announce the change and redraw at once.
#define PROPIEDAD_PINTADA(Nombre, campo, Tipo)   \
    void BriselButton::set##Nombre(Tipo v)       \
    {                                            \
        campo = v;                               \
        cambio(QStringLiteral(#Nombre));         \
        Refresh();                               \
    }
// Stored properties only store and announce. Those that drawing reads, such as RAISED, show at the
// next Refresh.
#define PROPIEDAD_GUARDADA(Nombre, campo, Tipo)  \
    void BriselButton::set##Nombre(Tipo v)       \
    {                                            \
        campo = v;                               \
        cambio(QStringLiteral(#Nombre));         \
    }

PROPIEDAD_PINTADA(ShowBorderOnFocus, m_bordeFoco, bool)
PROPIEDAD_PINTADA(ShowFocusRect, m_rectFoco, bool)
PROPIEDAD_GUARDADA(RAISED, m_raised, bool)
PROPIEDAD_PINTADA(BorderEdged, m_borderEdged, bool)
PROPIEDAD_GUARDADA(URL, m_url, const QString&)
PROPIEDAD_PINTADA(Caption, m_caption, const QString&)
PROPIEDAD_PINTADA(PicturePosition, m_posicion, int)
PROPIEDAD_PINTADA(PictureWidth, m_pw, int)
PROPIEDAD_PINTADA(PictureHeight, m_ph, int)
PROPIEDAD_GUARDADA(PictureHover, m_pictureHover, const std::optional<QPixmap>&)
PROPIEDAD_PINTADA(XPStyle, m_xp, bool)
PROPIEDAD_GUARDADA(XPColor_Pressed, m_xpPressed, quint32)
PROPIEDAD_GUARDADA(XPColor_Hover, m_xpHover, quint32)
PROPIEDAD_GUARDADA(XPDefaultColors, m_xpDefault, bool)
PROPIEDAD_GUARDADA(SoundOver, m_soundOver, const QString&)
PROPIEDAD_GUARDADA(SoundClick, m_soundClick, const QString&)
PROPIEDAD_PINTADA(Default, m_default, bool)

void BriselButton::setPicture(const std::optional<QPixmap>& p)
{
    m_picture = p;
    m_normalPicture = p;
    // PictureSize 2 takes the new pixmap's own size. A missing or empty pixmap keeps the current
    // size.
    if (m_pictureSize == 2 && p && !p->isNull()) {
        m_pw = p->width();
        m_ph = p->height();
    }
    cambio(QStringLiteral("Picture"));
    Refresh();
}

void BriselButton::setPictureSize(int s)
{
    m_pictureSize = s;
    // 0 means 16x16 and 1 means 32x32. Values outside 0..2 keep the current width and height.
    if (s == 0) {
        m_pw = m_ph = 16;
    } else if (s == 1) {
        m_pw = m_ph = 32;
    } else if (s == 2) {
        const bool hay = m_picture && !m_picture->isNull();
        m_pw = hay ? m_picture->width() : 32;
        m_ph = hay ? m_picture->height() : 32;
    }
    cambio(QStringLiteral("PictureSize"));
    Refresh();
}

void BriselButton::setBackColor(quint32 c)
{
    m_backColor = c;
    // The face is set here directly. In XP style Refresh works it out again from the stored
    // colours.
    m_cara = color(c);
    cambio(QStringLiteral("BackColor"));
    Refresh();
}

void BriselButton::setForeColor(quint32 c)
{
    m_foreColor = c;
    m_tinta = color(c);
    cambio(QStringLiteral("ForeColor"));
    Refresh();
}

QString BriselButton::version() const { return QStringLiteral("1.0.0"); }

// ---- saved settings --------------------------------------------------------------------------

void BriselButton::LeerPropiedades(const QVariantMap& b)
{
    // A missing key gives no picture. A key that is present gives a pixmap, which may be empty.
    auto imagen = [&](const char* clave) -> std::optional<QPixmap> {
        const QVariant v = b.value(QString::fromLatin1(clave));
        if (!v.isValid())
            return std::nullopt;
        return v.value<QPixmap>();
    };
    m_backColor = b.value(QStringLiteral("BackColor"), ColorGuardado::CaraBoton).toUInt();
    m_cara = color(m_backColor);
    m_foreColor = b.value(QStringLiteral("ForeColor"), ColorGuardado::TextoBoton).toUInt();
    m_tinta = color(m_foreColor);
    m_rectFoco = b.value(QStringLiteral("ShowFocusRect"), false).toBool();
    m_bordeFoco = b.value(QStringLiteral("ShowBorderOnFocus"), false).toBool();
    m_caption = b.value(QStringLiteral("Caption"), objectName()).toString();
    // The default position 1 is Izquierda, matching the field's initial value.
    m_posicion = b.value(QStringLiteral("PicturePosition"), 1).toInt();
    m_picture = imagen("Picture");
    m_pw = b.value(QStringLiteral("PictureWidth"), 32).toInt();
    m_ph = b.value(QStringLiteral("PictureHeight"), 32).toInt();
    m_pictureSize = b.value(QStringLiteral("PictureSize"), 1).toInt();
    if (b.contains(QStringLiteral("Font")))
        QWidget::setFont(b.value(QStringLiteral("Font")).value<QFont>());
    m_pictureHover = imagen("PictureHover");
    // The loaded picture becomes the one salir restores after hover.
    m_normalPicture = m_picture;
    m_mouseIcon = b.value(QStringLiteral("MouseIcon")).value<QPixmap>();
    // The enabled state is set on QWidget directly so that no PropiedadCambiada is emitted while
    // loading.
    QWidget::setEnabled(b.value(QStringLiteral("Enabled"), false).toBool());
    m_mousePointer = b.value(QStringLiteral("MousePointer"), 0).toInt();
    m_raised = b.value(QStringLiteral("Raised"), false).toBool();
    m_borderEdged = b.value(QStringLiteral("BorderEdged"), false).toBool();
    m_url = b.value(QStringLiteral("URL")).toString();
    m_xp = b.value(QStringLiteral("XPStyle"), true).toBool();
    m_xpPressed = b.value(QStringLiteral("XPColor_Pressed"), ColorGuardado::Luz3D).toUInt();
    m_xpHover = b.value(QStringLiteral("XPColor_Hover"), ColorGuardado::Claro3D).toUInt();
    m_xpDefault = b.value(QStringLiteral("XPDefaultColors"), false).toBool();
    m_soundOver = b.value(QStringLiteral("SoundOver"), QStringLiteral("over.wav")).toString();
    m_soundClick = b.value(QStringLiteral("SoundClick"), QStringLiteral("click.wav")).toString();
    Refresh();
}

QVariantMap BriselButton::GuardarPropiedades() const
{
    // Everything is written, "Enabled" included, so that a saved button loads as it was.
    QVariantMap b;
    b.insert(QStringLiteral("Caption"), m_caption);
    b.insert(QStringLiteral("PicturePosition"), m_posicion);
    // Pictures are written only when present, so a button with no picture loads back with none
    // rather than an empty pixmap.
    if (m_picture)
        b.insert(QStringLiteral("Picture"), *m_picture);
    b.insert(QStringLiteral("PictureWidth"), m_pw);
    b.insert(QStringLiteral("PictureHeight"), m_ph);
    b.insert(QStringLiteral("PictureSize"), m_pictureSize);
    if (m_pictureHover)
        b.insert(QStringLiteral("PictureHover"), *m_pictureHover);
    b.insert(QStringLiteral("Enabled"), isEnabled());
    b.insert(QStringLiteral("Font"), font());
    if (!m_mouseIcon.isNull())
        b.insert(QStringLiteral("MouseIcon"), m_mouseIcon);
    b.insert(QStringLiteral("MousePointer"), m_mousePointer);
    b.insert(QStringLiteral("ShowBorderOnFocus"), m_bordeFoco);
    b.insert(QStringLiteral("ShowFocusRect"), m_rectFoco);
    b.insert(QStringLiteral("Raised"), m_raised);
    b.insert(QStringLiteral("BorderEdged"), m_borderEdged);
    b.insert(QStringLiteral("URL"), m_url);
    b.insert(QStringLiteral("XPStyle"), m_xp);
    b.insert(QStringLiteral("XPColor_Pressed"), m_xpPressed);
    b.insert(QStringLiteral("XPColor_Hover"), m_xpHover);
    b.insert(QStringLiteral("XPDefaultColors"), m_xpDefault);
    b.insert(QStringLiteral("BackColor"), m_backColor);
    b.insert(QStringLiteral("ForeColor"), m_foreColor);
    b.insert(QStringLiteral("SoundOver"), m_soundOver);
    b.insert(QStringLiteral("SoundClick"), m_soundClick);
    return b;
}
