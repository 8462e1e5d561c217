#include "ui/touch/DialogTeclado.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

TeclaEtiqueta::TeclaEtiqueta(const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    mostrarApretada(false);
}

void TeclaEtiqueta::mostrarApretada(bool a)
{
    // Held: the face turns to the highlight so the finger sees which key it is on.
    m_apretada = a;
    QPalette p = palette();
    const QPalette app = QApplication::palette();
    p.setColor(QPalette::Window, a ? app.color(QPalette::Highlight) : app.color(QPalette::Base));
    p.setColor(QPalette::WindowText, a ? app.color(QPalette::HighlightedText) : app.color(QPalette::Text));
    setPalette(p);
}

void TeclaEtiqueta::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        mostrarApretada(true);
}

void TeclaEtiqueta::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_apretada)
        return;
    mostrarApretada(false);
    if (rect().contains(e->position().toPoint()))
        emit tocada();
}

namespace {
struct DefTecla {
    const char* caption;
    double izq, ancho, alto;
    int fila;
};
// Tops of the rows inside the panel.
constexpr double kFilas[] = { 120, 960, 1800, 2640 };
const DefTecla kTeclas[] = {
    { "Q", 120, 795, 795, 0 }, { "W", 960, 795, 795, 0 }, { "E", 1800, 795, 795, 0 }, { "R", 2640, 795, 795, 0 },
    { "T", 3480, 795, 795, 0 }, { "Y", 4320, 795, 795, 0 }, { "U", 5160, 800, 795, 0 }, { "I", 6000, 795, 795, 0 },
    { "O", 6840, 795, 795, 0 }, { "P", 7680, 795, 795, 0 }, { "Retro", 8520, 795, 795, 0 }, { "7", 9360, 795, 795, 0 },
    { "8", 10200, 795, 795, 0 }, { "9", 11040, 795, 795, 0 },
    { "A", 480, 795, 795, 1 }, { "S", 1320, 795, 795, 1 }, { "D", 2160, 795, 795, 1 }, { "F", 3000, 795, 795, 1 },
    { "G", 3840, 795, 795, 1 }, { "H", 4680, 795, 795, 1 }, { "J", 5520, 795, 795, 1 }, { "K", 6360, 795, 795, 1 },
    { "L", 7200, 795, 795, 1 }, { "\xC3\x91", 8040, 795, 795, 1 }, { "4", 9360, 795, 795, 1 }, { "5", 10200, 795, 795, 1 },
    { "6", 11040, 795, 795, 1 },
    { "Z", 960, 795, 795, 2 }, { "X", 1800, 795, 795, 2 }, { "C", 2640, 795, 795, 2 }, { "V", 3480, 795, 795, 2 },
    { "B", 4320, 795, 795, 2 }, { "N", 5160, 795, 795, 2 }, { "M", 6000, 795, 795, 2 }, { "ENTER", 6840, 2025, 795, 2 },
    { "1", 9360, 795, 795, 2 }, { "2", 10200, 795, 795, 2 }, { "3", 11040, 795, 795, 2 },
    { "ESPACIO", 1080, 2025, 800, 3 }, { "#", 3240, 795, 795, 3 }, { "@", 4080, 795, 795, 3 }, { "-", 4920, 795, 795, 3 },
    { ".", 5760, 795, 795, 3 }, { ",", 6600, 795, 795, 3 },
    { "Borrar", 7440, 795, 795, 3 }, { "/", 8280, 795, 795, 3 }, { "0", 9360, 1755, 795, 3 }, { ".", 11160, 795, 795, 3 },
    // The accents, in the free places left of Z and of the space bar.
    { "\xC2\xB4", 120, 795, 795, 2 }, { "\xC2\xA8", 120, 795, 795, 3 },
};
const QChar kAgudo(0x00B4);
const QChar kDieresis(0x00A8);

// The capital vowel with the accent, or the letter as it was when it takes none.
QChar conAcento(QChar letra, QChar acento)
{
    static const QString vocales = QStringLiteral("AEIOU");
    static const QString agudas = QString::fromUtf8("ÁÉÍÓÚ");
    if (acento == kAgudo && vocales.contains(letra))
        return agudas.at(vocales.indexOf(letra));
    if (acento == kDieresis && letra == u'U')
        return QChar(0x00DC);
    return letra;
}
bool esPalabra(const QString& c)
{
    return c == QLatin1String("ENTER") || c == QLatin1String("ESPACIO") || c == QLatin1String("Retro") || c == QLatin1String("Borrar");
}
}

DialogTeclado::DialogTeclado(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DialogTeclado"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setFixedSize(Twips::aPx(11910, 4545));

    TxtTeclado = new QLineEdit(this);
    TxtTeclado->setObjectName(QStringLiteral("TxtTeclado"));
    // A fingertip tall, in the room above the key panel.
    const QRect caja = Twips::aPx(120, 120, 11655, 435);
    TxtTeclado->setGeometry(caja.x(), 2, caja.width(), Tactil::AltoDedo);
    // A little under the layout's 18 pt, so that the wider fonts here fit the box's height.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(16);
    f.setBold(true);
    TxtTeclado->setFont(f);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette negro = Picture1->palette();
    negro.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(negro);
    Picture1->setGeometry(Twips::aPx(0, 720, 12840, 3915));

    QFont grande(QStringLiteral("Arial"));
    grande.setPointSizeF(24);
    QFont chica(QStringLiteral("Arial"));
    chica.setPointSizeF(12);   // the words fit their keys
    for (const DefTecla& t : kTeclas) {
        const QString c = QString::fromUtf8(t.caption);
        auto* k = new TeclaEtiqueta(c, Picture1);
        k->setFont(esPalabra(c) ? chica : grande);
        k->setGeometry(Twips::aPx(t.izq, kFilas[t.fila], t.ancho, t.alto));
        connect(k, &TeclaEtiqueta::tocada, this, [this, c] { pulsar(c); });
        Label1 << k;
    }
    TxtTeclado->clear();
}

TeclaEtiqueta* DialogTeclado::Tecla(const QString& caption) const
{
    for (auto* k : Label1)
        if (k->text() == caption)
            return k;
    return nullptr;
}

void DialogTeclado::enviar(int tecla, const QString& texto)
{
    // Delivered through the event queue, to whatever has the focus when it is processed.
    QMetaObject::invokeMethod(qApp, [tecla, texto, yo = QPointer<DialogTeclado>(this)] {
        QWidget* destino = QApplication::focusWidget();
        if (!destino)
            return;
        QPointer<QWidget> vivo(destino);
        QKeyEvent baja(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        if (yo)
            yo->m_enviando = true;
        QApplication::sendEvent(destino, &baja);
        if (yo)
            yo->m_enviando = false;
        if (vivo) {
            QKeyEvent sube(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
            QApplication::sendEvent(vivo, &sube);
        }
    }, Qt::QueuedConnection);
}

void DialogTeclado::pulsar(const QString& c)
{
    if (c == QLatin1String("ENTER")) {
        enviar(Qt::Key_Return, QStringLiteral("\r"));
        done(QDialog::Accepted);   // hidden, not closed: what the caller set on it stays
    } else if (c == QLatin1String("ESPACIO")) {
        enviar(Qt::Key_Space, QStringLiteral(" "));
    } else if (c == QLatin1String("Retro")) {
        // Backspace of the text as typed: its last character, blanks included.
        QString t = TxtTeclado->text();
        if (!t.isEmpty()) {
            t.chop(1);
            TxtTeclado->setText(t);
        }
    } else if (c == QLatin1String("Borrar")) {
        TxtTeclado->clear();
        enviar(Qt::Key_Return, QStringLiteral("\r"));
        Picture1->hide();
    } else if (c.at(0) == kAgudo || c.at(0) == kDieresis) {
        if (auto* k = Tecla(QString(m_acento)))
            k->setMarcada(false);
        m_acento = m_acento == c.at(0) ? QChar() : c.at(0);
        if (auto* k = Tecla(QString(m_acento)); k && !m_acento.isNull())
            k->setMarcada(true);
    } else {
        QChar ch = c.at(0);
        if (!m_acento.isNull() && ch.isLetter()) {
            if (auto* k = Tecla(QString(m_acento)))
                k->setMarcada(false);
            ch = conAcento(ch, m_acento);
            m_acento = QChar();
            enviar(int(ch.unicode()), QString(ch));
            return;
        }
        // A key's code is its capital letter's or its sign's, as a keyboard sends them.
        enviar(int(ch.toUpper().unicode()), c);
    }
}

bool DialogTeclado::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        TxtTeclado->clear();
    return QDialog::event(e);
}

void DialogTeclado::keyPressEvent(QKeyEvent* e)
{
    // Enter from a keyboard has already reached the focus: the dialog hides as after "ENTER".
    // The Enter that "Borrar" types comes from the dialog itself: it stays.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_enviando) {
        done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(e);
}

void DialogTeclado::closeEvent(QCloseEvent* e)
{
    // Closed with its close box: the next use starts from the first layout.
    Picture1->show();
    TxtTeclado->setEchoMode(QLineEdit::Normal);
    TxtTeclado->clear();
    QDialog::closeEvent(e);
}
