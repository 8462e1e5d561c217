/*
 * Shows a caption in a white label on an orange band of fixed height. Each show or resize places
 * the label, shrinks or wraps the caption to fit, and restarts a repeating 5-second timer whose
 * timeout is raised as AvisoOculto.
 */
#include "ui/touch/CltAviso.h"
#include "ui/touch/Twips.h"
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>

CltAviso::CltAviso(QWidget* parent)
    : QWidget(parent)
{
    lblAviso = new QLabel(QStringLiteral("Aviso aqui"), this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    lblAviso->setFont(f);
    QPalette p = lblAviso->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    lblAviso->setPalette(p);
    trmOculta = new QTimer(this);
    trmOculta->setInterval(5000);
    connect(trmOculta, &QTimer::timeout, this, &CltAviso::AvisoOculto);
    resize(400, Twips::aPx(kAlto));
}

void CltAviso::setCaption(const QString& c)
{
    m_caption = c;
    emit PropiedadCambiada(QStringLiteral("Caption"));
}

void CltAviso::showEvent(QShowEvent*)
{
    lblAviso->setText(m_caption);
    lblAviso->setGeometry(0, Twips::aPx(120), width(), Twips::aPx(495));
    ajustarTexto();
    trmOculta->start();
}

void CltAviso::ajustarTexto()
{
    QFont f = lblAviso->font();
    const int ancho = lblAviso->width() - 6;
    // Tries 9.75, 9, 8.25 and 7.5 points and keeps the first size at which the caption fits on one
    // line, or fits wrapped within the label's height. If none fits, 7.5 points with wrapping
    // stays.
    for (double puntos = 9.75; puntos >= 7; puntos -= 0.75) {
        f.setPointSizeF(puntos);
        const QFontMetrics fm(f);
        const bool unaLinea = fm.horizontalAdvance(m_caption) <= ancho;
        if (unaLinea || fm.boundingRect(QRect(0, 0, ancho, 1000), Qt::TextWordWrap | Qt::AlignCenter, m_caption).height() <= lblAviso->height()) {
            lblAviso->setWordWrap(!unaLinea);
            break;
        }
        lblAviso->setWordWrap(true);
    }
    lblAviso->setFont(f);
}

void CltAviso::resizeEvent(QResizeEvent*)
{
    lblAviso->setGeometry(0, Twips::aPx(120), width(), Twips::aPx(495));
    ajustarTexto();
    // Only the width can change. The resize here raises one more resize event, which then finds
    // the height right.
    if (height() != Twips::aPx(kAlto))
        resize(width(), Twips::aPx(kAlto));
    trmOculta->start();
}

void CltAviso::paintEvent(QPaintEvent*)
{
    // The band's top lies 240 twips above the control, so only its lower part shows.
    QPainter p(this);
    p.fillRect(QRect(0, Twips::aPx(-240), width(), Twips::aPx(855)), QColor(255, 128, 0));
}
