/*
 * Wraps one touch button that fills the whole control. The constructor builds and sizes the
 * button, and every change of type, caption or saved settings goes through RefrescarBoton, which
 * picks the picture, the text and the picture size together. Clicks on the inner button come out
 * as this control's Click.
 */
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"

namespace {
const char* const kCaptions[] = { "Elminar", "Guardar", "Aceptar", "Salir", "", "Imprimir", "", "", "Modificar", "Nuevo" };
}

BtnGeneral::BtnGeneral(QWidget* parent)
    : QWidget(parent)
{
    cmdGeneral = new BotonTactil(this);
    cmdGeneral->setObjectName(QStringLiteral("cmdGeneral"));
    cmdGeneral->setPosicionImagen(BotonTactil::PosicionImagen::Arriba);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    f.setBold(true);
    cmdGeneral->setFont(f);
    cmdGeneral->setGeometry(QRect(QPoint(0, 0), Twips::aPx(1575, 855)));
    setFocusProxy(cmdGeneral);
    // Relays the inner button's click as this control's own Click signal.
    connect(cmdGeneral, &QAbstractButton::clicked, this, &BtnGeneral::Click);
    setFixedSize(cmdGeneral->size());
    RefrescarBoton();
}

void BtnGeneral::setCaption(const QString& c)
{
    m_caption = c;
    RefrescarBoton();
}

bool BtnGeneral::Enabled() const { return cmdGeneral->isEnabled(); }
void BtnGeneral::setEnabled(bool e) { cmdGeneral->setEnabled(e); }

void BtnGeneral::setTipo(qint32 t)
{
    m_tipo = t;
    emit PropiedadCambiada(QStringLiteral("Tipo"));
    RefrescarBoton();
}

void BtnGeneral::RefrescarBoton()
{
    cmdGeneral->setIcon(QIcon(Dibujos::Accion(m_tipo, 32)));
    // Type 3 ignores any caption. Otherwise a caption wins, then the default table; a type outside
    // 0..9 gets no text.
    if (m_tipo == 3)
        cmdGeneral->setText(QStringLiteral("Salir"));
    else if (!m_caption.isEmpty())
        cmdGeneral->setText(m_caption);
    else
        cmdGeneral->setText(m_tipo >= 0 && m_tipo <= 9 ? QString::fromLatin1(kCaptions[m_tipo]) : QString());
    // The picture above the caption; alone it takes its full size.
    cmdGeneral->setIconSize(cmdGeneral->text().isEmpty() ? QSize(32, 32) : QSize(24, 24));
}

void BtnGeneral::LeerPropiedades(const QVariantMap& bolsa)
{
    // A key missing from the map keeps the current value, and no PropiedadCambiada is sent.
    m_tipo = bolsa.value(QStringLiteral("Tipo"), m_tipo).toInt();
    m_caption = bolsa.value(QStringLiteral("Caption"), m_caption).toString();
    RefrescarBoton();
}

QVariantMap BtnGeneral::GuardarPropiedades() const
{
    return { { QStringLiteral("Tipo"), m_tipo }, { QStringLiteral("Caption"), m_caption } };
}

// The resize here raises one more resize event, which then finds the sizes equal and stops.
void BtnGeneral::resizeEvent(QResizeEvent*)
{
    // A host cannot stretch or shrink it.
    if (size() != cmdGeneral->size())
        resize(cmdGeneral->size());
}
