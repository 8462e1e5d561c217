/*
 * Lays out a numeric touch keypad from a Diseno record of twip positions and sizes plus a font.
 * The three subclasses differ only in which of the three records they pass. The constructor builds
 * every key through one helper that applies the font, no focus, the saved button colour and the
 * geometry. The helper then wires the key's click to emit TeclaPulsada with a value fixed for that
 * key. Tecla maps a caption back to the pointer stored while building.
 */
#include "ui/touch/xcKeypad.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Twips.h"

namespace {

// Keys a fingertip tall (49 x 44 px), the rows a little apart.
const TecladoNumerico::Diseno kPequeno = {
    2500, 3420, 735, 660, { 0, 840, 1680 }, { 0, 690, 1380, 2070, 2760 }, 1575, 1575, "Verdana", 12, true,
};
// Keys a finger hits (71 x 48 px) where the big keypad does not fit.
const TecladoNumerico::Diseno kMedio = {
    3625, 4350, 1066, 718, { 0, 1218, 2436 }, { 0, 870, 1740, 2610, 3480 }, 2284, 2284, "Verdana", 16, true,
};
const TecladoNumerico::Diseno kGrande = {
    5800, 6600, 1800, 1200, { 0, 1920, 3840 }, { 0, 1320, 2640, 3960, 5280 }, 3735, 3720, "Arial", 20.25, false,
};

}

TecladoNumerico::TecladoNumerico(const Diseno& d, QWidget* parent)
    : QWidget(parent)
{
    QFont f(QString::fromLatin1(d.fuente));
    f.setPointSizeF(d.puntos);
    f.setBold(d.negrita);
    // f and d are captured by reference, which holds because the helper runs only inside the
    // constructor; valor is copied into the click handler, so each key still emits its own value
    // after construction ends.
    auto crear = [&](const QString& caption, const QString& nombre, double x, double y, double w, const QVariant& valor) {
        auto* b = new BotonTactil(caption, this);
        b->setObjectName(nombre);
        b->setFont(f);
        b->setFocusPolicy(Qt::NoFocus);
        b->setColorFondo(ColorGuardado::aQColor(ColorGuardado::CaraBoton));
        b->setGeometry(Twips::aPx(x, y, w, d.altoTecla));
        connect(b, &QAbstractButton::clicked, this, [this, valor] { emit TeclaPulsada(valor); });
        return b;
    };
    // 7 8 9 / 4 5 6 / 1 2 3 from the top row down.
    for (int i = 1; i <= 9; ++i) {
        // Digit 1 lands in row 2, column 0 and digit 9 in row 0, column 2, while rows 3 and 4 hold
        // 0, the comma, Enter and C.
        const int fila = 2 - (i - 1) / 3, col = (i - 1) % 3;
        m_num[i] = crear(QString::number(i), QStringLiteral("cmdNum%1").arg(i), d.colX[col], d.filaY[fila], d.anchoTecla, QVariant::fromValue(qint16(i)));
    }
    m_num[0] = crear(QStringLiteral("0"), QStringLiteral("cmdNum0"), 0, d.filaY[3], d.anchoCero, QVariant::fromValue(qint16(0)));
    m_dot = crear(QStringLiteral(","), QStringLiteral("cmdDot"), d.colX[2], d.filaY[3], d.anchoTecla, QStringLiteral(","));
    m_sign = crear(QStringLiteral("Enter"), QStringLiteral("cmdSign"), 0, d.filaY[4], d.anchoEnter, QStringLiteral("Sign"));
    m_back = crear(QStringLiteral("C"), QStringLiteral("cmdBack"), d.colX[2], d.filaY[4], d.anchoTecla, QStringLiteral("Clear"));
    resize(Twips::aPx(d.ancho, d.alto));
}

BotonTactil* TecladoNumerico::Tecla(const QString& caption) const
{
    if (caption == QLatin1String(","))
        return m_dot;
    if (caption == QLatin1String("C"))
        return m_back;
    if (caption == QLatin1String("Enter"))
        return m_sign;
    bool ok = false;
    const int n = caption.toInt(&ok);
    // The length check rejects captions such as "05" or "+5" that toInt still reads as a digit.
    return ok && n >= 0 && n <= 9 && caption.size() == 1 ? m_num[n] : nullptr;
}

xcKeypad::xcKeypad(QWidget* parent)
    : TecladoNumerico(kPequeno, parent)
{
}

xcKeypadMax::xcKeypadMax(QWidget* parent)
    : TecladoNumerico(kGrande, parent)
{
}

xcKeypadMedio::xcKeypadMedio(QWidget* parent)
    : TecladoNumerico(kMedio, parent)
{
}
