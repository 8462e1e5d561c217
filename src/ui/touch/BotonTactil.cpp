/*
 * Draws a touch button entirely by hand: a filled face with a raised or sunken edge, a focus
 * frame, and an icon and wrapped caption placed by colocar. ajustar searches for a layout in which
 * the caption fits, and paintEvent, Disposicion, FuenteCaption and CaptionCabe all use its result,
 * so they agree with one another. When no caption colour is set, one is chosen from the face's
 * brightness.
 */
#include "ui/touch/BotonTactil.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace {
// Pixels: kMargen is left clear on each side of the face, and kSeparacion between picture and
// caption.
constexpr int kMargen = 5;
constexpr int kSeparacion = 4;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

BotonTactil::BotonTactil(QWidget* parent)
    : QAbstractButton(parent)
    , m_fondo(QApplication::palette().color(QPalette::Button))
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle itself, so Qt does not need to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

BotonTactil::BotonTactil(const QString& texto, QWidget* parent)
    : BotonTactil(parent)
{
    setText(texto);
}

// The button is created without a parent; the caller places it.
BotonTactil* BotonTactil::Coloreado(const QString& texto, const QColor& fondo, int alto, int ancho, int puntos)
{
    auto* b = new BotonTactil(texto);
    b->setColorFondo(fondo);
    b->setMinimumSize(ancho, alto);
    QFont f = b->font();
    f.setPointSize(puntos);
    f.setBold(true);
    b->setFont(f);
    return b;
}

void BotonTactil::setColorFondo(const QColor& c)
{
    m_fondo = c;
    update();
}

void BotonTactil::setColorTexto(const QColor& c)
{
    m_texto = c;
    update();
}

QColor BotonTactil::colorTextoEfectivo() const
{
    if (m_texto.isValid())
        return m_texto;
    // Perceived brightness on a 0 to 255 scale: green (0, 128, 0) gives 75, below 140, so white
    // text; white gives 255, so black text.
    const int luz = (m_fondo.red() * 299 + m_fondo.green() * 587 + m_fondo.blue() * 114) / 1000;
    return luz < 140 ? QColor(Qt::white) : QColor(Qt::black);
}

void BotonTactil::setPosicionImagen(PosicionImagen p)
{
    m_posicion = p;
    update();
}

void BotonTactil::setResaltado(bool r)
{
    m_resaltado = r;
    update();
}

// Lays out the face at one font and picture position and reports whether the wrapped caption fits.
// For example, a 100 by 60 face has an inner area from 5 to 54 vertically; a 32-pixel icon on top
// ends at 36, leaving a text box from 41 that is 14 high, so a 15-pixel caption does not fit.
BotonTactil::Ajuste BotonTactil::colocar(const QSize& cara, PosicionImagen posicion, const QFont& fuente) const
{
    Ajuste a;
    a.fuente = fuente;
    const QRect dentro = QRect(QPoint(0, 0), cara).adjusted(kMargen, kMargen, -kMargen, -kMargen);
    a.texto = dentro;
    const QFontMetrics fm(fuente);
    auto medir = [&](int ancho) {
        // The measuring box is 2^20 pixels high, so only the width limits the wrapping and the
        // measured height is that of the wrapped text.
        return fm.boundingRect(QRect(0, 0, qMax(1, ancho), 1 << 20), kFlags, text());
    };
    // An icon alone is centred and kept within the inner size. A caption alone keeps the whole
    // inner area, and an empty caption always counts as fitting.
    if (icon().isNull() || text().isEmpty()) {
        if (!icon().isNull()) {
            a.imagen = QRect(QPoint(0, 0), iconSize().boundedTo(dentro.size()));
            a.imagen.moveCenter(dentro.center());
        }
        const QRect medido = medir(dentro.width());
        a.cabe = text().isEmpty() || (medido.width() <= dentro.width() && medido.height() <= dentro.height());
        return a;
    }
    const QSize is = iconSize().boundedTo(dentro.size());
    if (posicion == PosicionImagen::Arriba) {
        const QRect medido = medir(dentro.width());
        const int alto = is.height() + kSeparacion + medido.height();
        const int arriba = dentro.top() + qMax(0, (dentro.height() - alto) / 2);
        a.imagen = QRect(dentro.left() + (dentro.width() - is.width()) / 2, arriba, is.width(), is.height());
        a.texto = QRect(dentro.left(), a.imagen.bottom() + 1 + kSeparacion, dentro.width(),
                        qMax(0, dentro.bottom() - a.imagen.bottom() - kSeparacion));
        a.cabe = medido.width() <= a.texto.width() && medido.height() <= a.texto.height();
    } else {
        const int anchoTexto = dentro.width() - is.width() - kSeparacion;
        const QRect medido = medir(anchoTexto);
        // Picture and the text width actually used are centred as one block, with the text
        // starting kSeparacion after the picture.
        const int ancho = is.width() + kSeparacion + qMin(medido.width(), anchoTexto);
        const int izq = dentro.left() + qMax(0, (dentro.width() - ancho) / 2);
        a.imagen = QRect(izq, dentro.top() + (dentro.height() - is.height()) / 2, is.width(), is.height());
        a.texto = QRect(a.imagen.right() + 1 + kSeparacion, dentro.top(),
                        qMax(0, dentro.right() - a.imagen.right() - kSeparacion), dentro.height());
        a.cabe = medido.width() <= a.texto.width() && medido.height() <= a.texto.height();
    }
    return a;
}

// The first try is the configured position at the button's own font. Without an icon, only that
// position is tried. If nothing down to 6 points fits, the first layout is returned and the
// caption may be clipped.
BotonTactil::Ajuste BotonTactil::ajustar(const QSize& cara) const
{
    const PosicionImagen otra = m_posicion == PosicionImagen::Arriba ? PosicionImagen::Izquierda : PosicionImagen::Arriba;
    const Ajuste propio = colocar(cara, m_posicion, font());
    if (propio.cabe || text().isEmpty())
        return propio;
    // Beside the picture, then letters half a point smaller each time, down to 6 points.
    QFont f = font();
    // A font set in pixels has no point size, so the size actually resolved is read instead.
    const qreal inicial = f.pointSizeF() > 0 ? f.pointSizeF() : QFontInfo(f).pointSizeF();
    for (qreal puntos = inicial; puntos >= 6; puntos -= 0.5) {
        f.setPointSizeF(puntos);
        for (PosicionImagen p : {m_posicion, otra}) {
            if (p != m_posicion && icon().isNull())
                continue;
            const Ajuste a = colocar(cara, p, f);
            if (a.cabe)
                return a;
        }
    }
    return propio;
}

void BotonTactil::Disposicion(const QSize& cara, QRect& imagen, QRect& texto) const
{
    const Ajuste a = ajustar(cara);
    imagen = a.imagen;
    texto = a.texto;
}

QFont BotonTactil::FuenteCaption(const QSize& cara) const { return ajustar(cara).fuente; }

bool BotonTactil::CaptionCabe(const QSize& cara) const { return ajustar(cara).cabe; }

QSize BotonTactil::sizeHint() const
{
    const QFontMetrics fm(font());
    QSize s = fm.size(0, text().isEmpty() ? QStringLiteral("M") : text()) + QSize(4 * kMargen, 4 * kMargen);
    if (!icon().isNull()) {
        if (m_posicion == PosicionImagen::Arriba)
            s = QSize(qMax(s.width(), iconSize().width() + 4 * kMargen), s.height() + iconSize().height() + kSeparacion);
        else
            s = QSize(s.width() + iconSize().width() + kSeparacion, qMax(s.height(), iconSize().height() + 4 * kMargen));
    }
    // The hint never drops below 48 by 40 pixels.
    return s.expandedTo(QSize(48, 40));
}

QSize BotonTactil::minimumSizeHint() const { return QSize(24, 24); }

void BotonTactil::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool abajo = isDown() || m_resaltado;
    QColor cara = m_fondo;
    QColor tinta = colorTextoEfectivo();
    // For example, a face of (0, 128, 0) turns (100, 164, 100).
    if (!isEnabled()) {
        // Washed out: halfway to light grey, the caption grey.
        cara = QColor((cara.red() + 200) / 2, (cara.green() + 200) / 2, (cara.blue() + 200) / 2);
        tinta = QColor(128, 128, 128);
    } else if (abajo) {
        cara = cara.darker(135);
        if (!m_texto.isValid())
            tinta = QColor(Qt::white);
    }
    const QRect r = rect();
    p.fillRect(r, cara);
    // Raised edge at rest, sunken and thicker when held.
    if (abajo) {
        p.setPen(QPen(cara.darker(180), 3));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(0, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, 0));
        p.setPen(cara.darker(220));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        // A grey outline all round, so that even a white key stands out on a white window.
        p.setPen(cara.lighter(125));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        p.setPen(QColor(qMin(cara.red(), 150), qMin(cara.green(), 150), qMin(cara.blue(), 150)));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(cara.darker(150));
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
    }
    if (hasFocus()) {
        QPen foco(QApplication::palette().color(QPalette::Highlight).darker(150), 3);
        p.setPen(foco);
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }

    // The layout is searched anew on each paint, so changes to font, icon or size need no extra
    // step.
    const Ajuste a = ajustar(size());
    QRect ri = a.imagen, rt = a.texto;
    // While held, picture and caption move one pixel down and right.
    if (abajo) {
        ri.translate(1, 1);
        rt.translate(1, 1);
    }
    if (!ri.isNull())
        p.drawPixmap(ri, icon().pixmap(ri.size(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    if (!text().isEmpty()) {
        p.setFont(a.fuente);
        p.setPen(tinta);
        p.drawText(rt, kFlags, text());
    }
}

// Repeats are ignored, so holding Enter clicks only once; all other keys keep the standard
// handling.
void BotonTactil::keyPressEvent(QKeyEvent* e)
{
    // Enter presses the focused button, as the space bar does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() && isEnabled()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}
