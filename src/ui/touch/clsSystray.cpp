/*
 * Wraps one QSystemTrayIcon, owned by this object, and turns its activations and balloon clicks
 * into the class's own signals. Texts pass through cortar before they reach the icon, while the
 * full tooltip and the cut balloon texts stay in members for reading back. Init gives the icon its
 * picture and shows it; SetIcon and DrawIcon may replace the picture later.
 */
#include "ui/touch/clsSystray.h"
#include "ui/touch/CajaImagen.h"
#include "ui/touch/ColorGuardado.h"
#include <QSystemTrayIcon>
#include <QWidget>

namespace {
// Keeps one character less than the field size: a field of 128 leaves at most 127 characters.
QString cortar(const QString& t, int campo) { return t.left(campo - 1); }   // room for the final NUL
}

clsSystray::clsSystray(QObject* parent)
    : QObject(parent)
    , m_icono(new QSystemTrayIcon(this))
{
    connect(m_icono, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            emit LeftClick();
        else if (r == QSystemTrayIcon::Context)
            emit RightClick();
        else if (r == QSystemTrayIcon::DoubleClick)
            emit doubleClick();
    });
    connect(m_icono, &QSystemTrayIcon::messageClicked, this, &clsSystray::BalloonClicked);
}

// Takes the icon out of the notification area before its QSystemTrayIcon child goes with this
// object.
clsSystray::~clsSystray() { delIcon(); }

bool clsSystray::Init(QWidget* pfrm, const QString& pstrTooltip)
{
    // Without a window the icon keeps whatever picture it had. Init returns false whatever
    // happens.
    if (pfrm)
        m_icono->setIcon(pfrm->windowIcon());
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icono->show();
    setTooltipText(pstrTooltip);
    return false;
}

void clsSystray::MouseMove(int, int mensaje, int)
{
    // Only the middle argument is read; any number not listed is ignored.
    switch (mensaje) {
    case 514: emit LeftClick(); break;
    case 517: emit RightClick(); break;
    case 515: emit doubleClick(); break;
    case 1027: emit BalloonHide(); break;
    case 1028: emit BalloonTimeOut(); break;
    case 1029: emit BalloonClicked(); break;
    default: break;
    }
}

void clsSystray::SetIcon(const QPixmap& Image, const QString& tip)
{
    m_icono->setIcon(QIcon(Image));
    m_icono->setToolTip(cortar(tip, 128));
}

void clsSystray::ShowBalloonTip(const QString& pstrMessage, qint32 penIcon, const QString& pstrTitle, int plngTimeout)
{
    // The cut texts are stored even when the icon is hidden, so the last request can be read back
    // although no balloon appeared.
    m_globoTexto = cortar(pstrMessage, 256);
    m_globoTitulo = cortar(pstrTitle, 64);
    // Any number other than 1, 2 or 3 gives no icon.
    const QSystemTrayIcon::MessageIcon icono = penIcon == 1 ? QSystemTrayIcon::Information
        : penIcon == 2                                       ? QSystemTrayIcon::Warning
        : penIcon == 3                                       ? QSystemTrayIcon::Critical
                                                             : QSystemTrayIcon::NoIcon;
    if (m_icono->isVisible())
        m_icono->showMessage(m_globoTitulo, m_globoTexto, icono, plngTimeout);
}

void clsSystray::setTooltipText(const QString& t)
{
    // m_tooltip keeps the full text, so TooltipText may be longer than TipActual.
    m_tooltip = t;
    m_icono->setToolTip(cortar(t, 128));
}

void clsSystray::delIcon() { m_icono->hide(); }

QIcon clsSystray::IconoActual() const { return m_icono->icon(); }
QString clsSystray::TipActual() const { return m_icono->toolTip(); }
bool clsSystray::Visible() const { return m_icono->isVisible(); }

QImage clsSystray::IconoTransparente(const QImage& imagen, const QColor& transparente)
{
    QImage r = imagen.convertToFormat(QImage::Format_ARGB32);
    const QRgb clave = transparente.rgb() & 0xFFFFFF;
    // Alpha is ignored in the comparison, and only pixels in the top-left 32 x 32 corner can turn
    // transparent; a larger picture keeps the rest as it was.
    for (int y = 0; y < qMin(32, r.height()); ++y)
        for (int x = 0; x < qMin(32, r.width()); ++x)
            if ((r.pixel(x, y) & 0xFFFFFF) == clave)
                r.setPixel(x, y, qRgba(0, 0, 0, 0));
    return r;
}

void clsSystray::DrawIcon(CajaImagen* ppic, qint32 plngTransparentColor)
{
    if (!ppic)
        return;
    const QImage dibujo = ppic->Imagen();
    const QImage icono = plngTransparentColor < 0
        ? dibujo
        : IconoTransparente(dibujo, ColorGuardado::aQColor(quint32(plngTransparentColor)));
    m_icono->setIcon(QIcon(QPixmap::fromImage(icono)));
}
