/*
 * Builds a touch keyboard of BotonTactil keys and turns their clicks into TeclaPulsada strings:
 * digits, letters, signs, a space, "BS" and "CR". Caps and Shift are combined by exclusive or to
 * choose the case of letters, and rotular relabels the letter keys whenever either changes. Shift
 * lasts for one letter and an accent waits for the next letter, both cleared by letra. Pressed
 * modifier keys show a coloured light through ponerIndicador, whose number is also kept as a
 * property that Indicador reads.
 */
#include "ui/touch/xcKeyboard.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"

namespace {
// Indexed by the number given to ponerIndicador: 1 grey, 2 red, 3 yellow, 4 green.
const char* const kLuces[] = { "", "grey", "red", "yellow", "green", "cyan" };
const char* const kIndicador = "indicador";
// Keys 44 px tall (660 twips), a fingertip, on the rows' pitch of 720.
constexpr double kAltoTecla = 660;
const QChar kAgudo(0x00B4);
const QChar kDieresis(0x00A8);

// The vowel with the accent, or the letter as it was when it takes none.
QString conAcento(const QString& letra, QChar acento)
{
    // With the acute accent "e" gives "é" and "E" gives "É", taken from the same position in the
    // second string; with the diaeresis only "u" and "U" change, and a consonant comes back
    // unchanged.
    static const QString vocales = QStringLiteral("aeiouAEIOU");
    static const QString agudas = QString::fromUtf8("áéíóúÁÉÍÓÚ");
    if (acento == kAgudo && vocales.contains(letra))
        return agudas.mid(vocales.indexOf(letra), 1);
    if (acento == kDieresis && (letra == QLatin1String("u") || letra == QLatin1String("U")))
        return letra == QLatin1String("u") ? QString::fromUtf8("ü") : QString::fromUtf8("Ü");
    return letra;
}
}

xcKeyboard::xcKeyboard(QWidget* parent)
    : QWidget(parent)
{
    QFont normal(QStringLiteral("Verdana"));
    normal.setPointSizeF(12);
    normal.setBold(true);
    QFont chica = normal;
    chica.setPointSizeF(9.75);
    // Keys default to 855 twips wide on a pitch of 960, leaving 105 between neighbours.
    auto crear = [&](const QString& caption, const QString& nombre, double x, double y, double w = 855, double h = kAltoTecla, const QFont* f = nullptr) {
        auto* b = new BotonTactil(caption, this);
        b->setObjectName(nombre);
        b->setFont(f ? *f : normal);
        b->setFocusPolicy(Qt::NoFocus);
        b->setColorFondo(ColorGuardado::aQColor(ColorGuardado::CaraBoton));
        b->setPosicionImagen(BotonTactil::PosicionImagen::Izquierda);
        b->setGeometry(Twips::aPx(x, y, w, h));
        return b;
    };
    for (int d = 0; d <= 9; ++d) {
        // Digits run 1 to 9, then 0 in the tenth column: 1 at x 0, 9 at 7680, 0 at 8640.
        const int col = d == 0 ? 9 : d - 1;
        cmdNumeric[d] = crear(QString::number(d), QStringLiteral("cmdNumeric%1").arg(d), 960.0 * col, 0);
        connect(cmdNumeric[d], &QAbstractButton::clicked, this, [this, d] { emit TeclaPulsada(QString::number(d)); });
    }
    cmdBackSpace = crear(QString(), QStringLiteral("cmdBackSpace"), 9600, 0, 1215);
    cmdBackSpace->setIcon(Dibujos::Retroceso());
    cmdBackSpace->setIconSize(QSize(32, 20));
    connect(cmdBackSpace, &QAbstractButton::clicked, this, [this] { emit TeclaPulsada(QStringLiteral("BS")); });

    const struct { const char* letras; double izq, arriba; } filas[] = {
        { "QWERTYUIOP", 240, 720 }, { "ASDFGHJKL", 480, 1440 }, { "ZXCVBNM", 720, 2160 },
    };
    // Slot 0 stays empty so a letter's slot is its place in the alphabet.
    cmdAlpha[0] = nullptr;
    for (const auto& f : filas) {
        const QString letras = QString::fromLatin1(f.letras);
        for (int i = 0; i < letras.size(); ++i) {
            const QString c = letras.mid(i, 1);
            // A gives 1, Q gives 17 and Z gives 26; the three rows fill all 26 slots, which
            // rotular relies on.
            const int idx = c[0].unicode() - 'A' + 1;
            cmdAlpha[idx] = crear(c, QStringLiteral("cmdAlpha%1").arg(idx), f.izq + 960.0 * i, f.arriba);
            connect(cmdAlpha[idx], &QAbstractButton::clicked, this, [this, c] { letra(c); });
        }
    }
    // Ñ beside L, as on a Spanish keyboard.
    cmdEnie = crear(QString::fromUtf8("Ñ"), QStringLiteral("cmdEnie"), 9120, 1440);
    connect(cmdEnie, &QAbstractButton::clicked, this, [this] { letra(QString::fromUtf8("Ñ")); });
    // Two rows tall: starting at y 720, its 720 + 660 = 1380 twips reach 2100, the bottom of the
    // second letter row at 1440 + 660.
    cmdEnter = crear(QStringLiteral("Enter"), QStringLiteral("cmdEnter"), 10080, 720, 735, 720 + kAltoTecla, &chica);
    connect(cmdEnter, &QAbstractButton::clicked, this, [this] { emit TeclaPulsada(QStringLiteral("CR")); });

    auto signo = [&](BotonTactil*& b, const QString& c, const QString& nombre, double x, double y) {
        b = crear(c, nombre, x, y);
        connect(b, &QAbstractButton::clicked, this, [this, c] { emit TeclaPulsada(c); });
    };
    signo(cmdHyphen, QStringLiteral("-"), QStringLiteral("cmdHyphen"), 4800, 2880);
    signo(cmdComma, QStringLiteral(","), QStringLiteral("cmdComma"), 7440, 2160);
    signo(cmdDot, QStringLiteral("."), QStringLiteral("cmdDot"), 8400, 2160);
    signo(cmdApost, QStringLiteral("'"), QStringLiteral("cmdApost"), 9360, 2160);
    // An address ("Calle 10 # 20-30"), an e-mail and a date need these.
    signo(cmdNumeral, QStringLiteral("#"), QStringLiteral("cmdNumeral"), 1440, 2880);
    signo(cmdArroba, QStringLiteral("@"), QStringLiteral("cmdArroba"), 2400, 2880);
    signo(cmdBarra, QStringLiteral("/"), QStringLiteral("cmdBarra"), 7680, 2880);

    cmdShift[0] = crear(QStringLiteral("Shift"), QStringLiteral("cmdShift0"), 480, 2880, 855, kAltoTecla, &chica);
    cmdShift[1] = crear(QStringLiteral("Shift"), QStringLiteral("cmdShift1"), 8640, 2880, 1215, kAltoTecla, &chica);
    for (auto* s : cmdShift)
        connect(s, &QAbstractButton::clicked, this, &xcKeyboard::pulsarShift);
    // The space bar gives up room for the signs and the two accents.
    cmdSpace = crear(QString(), QStringLiteral("cmdSpace"), 3360, 2880, 1335);
    connect(cmdSpace, &QAbstractButton::clicked, this, [this] { emit TeclaPulsada(QStringLiteral(" ")); });
    cmdCapsLock = crear(QStringLiteral("Caps"), QStringLiteral("cmdCapsLock"), 9960, 2880, 855, kAltoTecla, &chica);
    connect(cmdCapsLock, &QAbstractButton::clicked, this, &xcKeyboard::pulsarCaps);
    cmdAgudo = crear(QString(kAgudo), QStringLiteral("cmdAgudo"), 5760, 2880);
    connect(cmdAgudo, &QAbstractButton::clicked, this, [this] { pulsarAcento(kAgudo); });
    cmdDieresis = crear(QString(kDieresis), QStringLiteral("cmdDieresis"), 6720, 2880);
    connect(cmdDieresis, &QAbstractButton::clicked, this, [this] { pulsarAcento(kDieresis); });

    resize(Twips::aPx(10875, 3615));
    rotular();
}

void xcKeyboard::rotular()
{
    // Each letter key shows the letter it types now: capitals with Caps or Shift, else small.
    const bool mayusculas = m_caps != m_shift;
    // Exclusive or: Caps together with Shift types small letters.
    for (int i = 1; i <= 26; ++i)
        cmdAlpha[i]->setText(mayusculas ? QString(QChar(u'A' + i - 1)) : QString(QChar(u'a' + i - 1)));
    cmdEnie->setText(mayusculas ? QString::fromUtf8("Ñ") : QString::fromUtf8("ñ"));
}

void xcKeyboard::setCapsLock(bool v)
{
    // Unlike a click on Caps, this changes no light and reports the change through
    // PropiedadCambiada.
    if (v == m_caps)
        return;
    m_caps = v;
    rotular();
    emit PropiedadCambiada(QStringLiteral("CapsLock"));
}

void xcKeyboard::setShift(bool v)
{
    if (v == m_shift)
        return;
    m_shift = v;
    rotular();
    emit PropiedadCambiada(QStringLiteral("Shift"));
}

void xcKeyboard::LeerPropiedades(const QVariantMap& bolsa)
{
    // Fields are set directly, so no PropiedadCambiada is emitted and the lights stay as they
    // were.
    m_caps = bolsa.value(QStringLiteral("CapsLock"), false).toBool();
    m_numLock = bolsa.value(QStringLiteral("NumLock"), false).toBool();
    m_shift = bolsa.value(QStringLiteral("Shift"), false).toBool();
    rotular();
}

QVariantMap xcKeyboard::GuardarPropiedades() const
{
    QVariantMap m;
    m.insert(QStringLiteral("CapsLock"), m_caps);
    m.insert(QStringLiteral("NumLock"), m_numLock);
    m.insert(QStringLiteral("Shift"), m_shift);
    return m;
}

// A key never given a light reads 0.
int xcKeyboard::Indicador(const QAbstractButton* tecla) const { return tecla->property(kIndicador).toInt(); }

void xcKeyboard::ponerIndicador(BotonTactil* b, int imagen)
{
    b->setProperty(kIndicador, imagen);
    b->setIcon(Dibujos::Luz(QString::fromLatin1(kLuces[imagen]), 12));
    b->setIconSize(QSize(12, 12));
}

void xcKeyboard::letra(const QString& caption)
{
    // The case comes from the flags here, not from the key's label.
    const QString l = m_caps != m_shift ? caption.toUpper() : caption.toLower();
    const QChar acento = m_acento;
    // Calling pulsarAcento with the active accent clears it and greys its light before the letter
    // is emitted, so an accent applies to one letter only.
    if (!acento.isNull())
        pulsarAcento(acento);
    emit TeclaPulsada(conAcento(l, acento));
    // Shift releases itself after one letter; Caps stays.
    if (m_shift)
        pulsarShift();
}

void xcKeyboard::pulsarShift()
{
    // The light follows the old state: green when Shift turns on, grey when it turns off.
    for (auto* s : cmdShift)
        ponerIndicador(s, m_shift ? 1 : 4);
    m_shift = !m_shift;
    rotular();
}

void xcKeyboard::pulsarAcento(QChar acento)
{
    BotonTactil* tecla = acento == kAgudo ? cmdAgudo : cmdDieresis;
    // A second press of the same accent clears it; a different accent takes over, greying the
    // first light and lighting the new one yellow.
    const bool poner = m_acento != acento;
    if (!m_acento.isNull())
        ponerIndicador(m_acento == kAgudo ? cmdAgudo : cmdDieresis, 1);
    m_acento = poner ? acento : QChar();
    if (poner)
        ponerIndicador(tecla, 3);
}

void xcKeyboard::pulsarCaps()
{
    // Red while Caps is on, grey once it goes off.
    ponerIndicador(cmdCapsLock, m_caps ? 1 : 2);
    m_caps = !m_caps;
    rotular();
}
