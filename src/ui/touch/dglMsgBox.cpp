/*
 * Builds the box's widgets once, then shapes them for each message. Cargar picks the face and
 * button strip for TipoMsgbox, sets the text and its size and calls Ajustar, which grows the text
 * label and moves the face, the strip and the box around it. showEvent centres the box, focuses
 * its first button and, for notices only, starts the close timer. The buttons record the answer in
 * seleccion before closing, so Cargar runs before showing and seleccion is read after closing.
 */
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace dgl_msg_box {
// The layout in twips: the text's corner and least size, the face, the buttons' strip.
constexpr double TextoX = 240, TextoY = 120, TextoAncho = 3975, TextoAlto = 1935;
constexpr double CaraSeparacion = 105, CaraLado = 1920, MargenDerecho = 135;
constexpr double BotonesSeparacion = 225, BotonesAncho = 6135, BotonesX = 120, Pie = 960, BordePantalla = 300;
}

namespace {

// Makes one button of a strip; y is 0 because Ajustar places the strip itself.
BotonTactil* boton(const QString& texto, const QString& nombre, QWidget* parent, double x)
{
    auto* b = new BotonTactil(texto, parent);
    b->setObjectName(nombre);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    b->setFont(f);
    b->setColorFondo(Qt::white);
    b->setColorTexto(Qt::black);
    b->setGeometry(Twips::aPx(x, 0, 2175, 660));   // a fingertip tall
    return b;
}

}

dglMsgBox::dglMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("dglMsgBox"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // The starting geometry is what Ajustar gives a short text, in twips: 240 + 3975 + 105 + 1920
    // + 135 = 6375 wide and 120 + 1935 + 225 + 960 = 3240 tall.
    setFixedSize(Twips::aPx(6375, 3240));

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setGeometry(Twips::aPx(240, 120, 3975, 1935));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);

    // Face i serves the kind whose Tipo value is i; each is scaled down to at most 128 x 128
    // pixels inside its label.
    const QPixmap caras[kTipos] = { Dibujos::CaraPregunta(), Dibujos::CaraMolesta(), Dibujos::CaraGafas(), Dibujos::CaraSonriente() };
    for (int i = 0; i < kTipos; ++i) {
        imgIcono[i] = new QLabel(this);
        imgIcono[i]->setObjectName(QStringLiteral("imgIcono%1").arg(i));
        imgIcono[i]->setGeometry(Twips::aPx(4320, 120, 1920, 1920));
        imgIcono[i]->setAlignment(Qt::AlignCenter);
        imgIcono[i]->setPixmap(caras[i].scaled(imgIcono[i]->size().boundedTo(QSize(128, 128)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // Strip 0 holds the question's two buttons, strip 1 the single Aceptar of every other kind;
    // Cargar shows just one.
    frmBtn[0] = new QWidget(this);
    frmBtn[0]->setGeometry(Twips::aPx(120, 2280, 6135, 660));
    frmBtn[1] = new QWidget(this);
    frmBtn[1]->setGeometry(Twips::aPx(120, 2280, 6135, 735));
    OKButton = boton(QStringLiteral("Aceptar"), QStringLiteral("OKButton"), frmBtn[0], 600);
    CancelButton = boton(QStringLiteral("Cerrar"), QStringLiteral("CancelButton"), frmBtn[0], 3360);
    cmdAceptar = boton(QStringLiteral("Aceptar"), QStringLiteral("cmdAceptar"), frmBtn[1], 1920);
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, cmdAceptar);

    trmClose = new QTimer(this);
    trmClose->setSingleShot(true);
    trmClose->setInterval(800);
    trmClose->setTimerType(Qt::PreciseTimer);

    // seleccion becomes true only through Aceptar on a question; cmdAceptar and the timer leave
    // the false that Cargar set.
    connect(OKButton, &QAbstractButton::clicked, this, [this] { seleccion = true; accept(); });
    connect(CancelButton, &QAbstractButton::clicked, this, [this] { seleccion = false; reject(); });
    connect(cmdAceptar, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(trmClose, &QTimer::timeout, this, &QDialog::accept);
}

void dglMsgBox::Cargar(const QString& texto, const QString& titulo)
{
    setWindowIcon(QApplication::windowIcon());
    // Reset so an earlier answer does not carry over when the same box is loaded again.
    seleccion = false;
    for (int i = 0; i < kTipos; ++i)
        imgIcono[i]->setVisible(i == TipoMsgbox);
    frmBtn[0]->setVisible(TipoMsgbox == Pregunta);
    frmBtn[1]->setVisible(TipoMsgbox != Pregunta);
    lblText->setText(texto);
    QFont f(QStringLiteral("Arial"));
    // Questions keep the large type whatever their length.
    f.setPointSizeF(TipoMsgbox != Pregunta && texto.size() > 50 ? kPuntosTextoLargo : kPuntosTexto);
    lblText->setFont(f);
    setWindowTitle(titulo);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the layout assumes 1024 x 768.
    Ajustar(s ? s->availableGeometry().size() : QSize(1024, 768));
}

void dglMsgBox::Ajustar(const QSize& pantalla)
{
    using namespace Twips;
    using namespace dgl_msg_box;
    const int anchoMinimo = aPx(TextoAncho), altoMinimo = aPx(TextoAlto);
    // What surrounds the text: the margins, the face at its right, the buttons below.
    const int resto = aPx(TextoX) + aPx(CaraSeparacion) + aPx(CaraLado) + aPx(MargenDerecho);
    const int bajo = aPx(TextoY) + aPx(BotonesSeparacion) + aPx(Pie);
    // The maximums never fall below the starting size, so on a small screen the box keeps at least
    // that size.
    const int anchoMaximo = std::max(anchoMinimo, pantalla.width() - 2 * aPx(BordePantalla) - resto);
    const int altoMaximo = std::max(altoMinimo, pantalla.height() - 2 * aPx(BordePantalla) - bajo);
    const int paso = aPx(600);
    QFont f = lblText->font();
    int ancho = anchoMinimo, alto = altoMinimo;
    // A text of only blanks gives no words, and the width then starts from the minimum.
    const QStringList palabras = lblText->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (;;) {
        // The narrowest box whose text is no taller than about half its width, and that holds its
        // longest word (a word is never broken); else the widest.
        const QFontMetrics fm(f);
        ancho = anchoMinimo;
        for (const QString& p : palabras)
            ancho = std::max(ancho, std::min(anchoMaximo, fm.horizontalAdvance(p) + 2));
        alto = lblText->heightForWidth(ancho);
        while (ancho < anchoMaximo && alto > std::max(altoMinimo, ancho / 2)) {
            ancho = std::min(anchoMaximo, ancho + paso);
            alto = lblText->heightForWidth(ancho);
        }
        // When the best box is still too tall, the font drops one point and the search restarts
        // from the minimum width: 15.75 goes to 14.75, 13.75 … 8.75, then 8, where the loop stops
        // whatever the height.
        if (alto <= altoMaximo || f.pointSizeF() <= kPuntosMinimos)
            break;
        f.setPointSizeF(std::max(kPuntosMinimos, f.pointSizeF() - 1));
        lblText->setFont(f);
    }
    // A short text still gets the minimum height; one still too tall at 8 points is held to the
    // maximum.
    alto = std::clamp(alto, altoMinimo, altoMaximo);
    lblText->setGeometry(aPx(TextoX), aPx(TextoY), ancho, alto);
    for (QLabel* cara : imgIcono)
        cara->move(lblText->geometry().right() + 1 + aPx(CaraSeparacion), aPx(TextoY));
    const int anchoCaja = ancho + resto;
    const int botonesY = aPx(TextoY) + alto + aPx(BotonesSeparacion);
    for (QWidget* franja : frmBtn)
        franja->move(std::max(aPx(BotonesX), (anchoCaja - aPx(BotonesAncho)) / 2), botonesY);
    setFixedSize(anchoCaja, botonesY + aPx(Pie));
}

void dglMsgBox::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres on the screen's full geometry, not on its available area.
    if (QScreen* s = screen())
        move(s->geometry().center() - rect().center());
    (TipoMsgbox == Pregunta ? OKButton : cmdAceptar)->setFocus();
    // Stopping otherwise keeps a timer started for an earlier notice from closing a box of another
    // kind loaded into the same dialog.
    if (TipoMsgbox == Aviso)
        trmClose->start();
    else
        trmClose->stop();
}

void dglMsgBox::keyPressEvent(QKeyEvent* e)
{
    // Escape does not close the box; Enter belongs to the focused button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void dglMsgBox::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The frameless box draws its own one-pixel outline; the -1 keeps the right and bottom lines
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
