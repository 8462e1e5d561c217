/*
 * Builds the password-change dialog and keeps it in step with a CambioClave that holds both typed
 * texts and the stage. The two boxes share one place, and mostrar shows the first or the second
 * according to Repitiendo. Typing, the keypad and the accept button all feed m_cambio, and mostrar
 * copies its state back after each acceptance.
 */
#include "shell/screens/FrmClave.h"
#include "shell/FinPrograma.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include "ui/touch/xcKeypad.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FrmClave::FrmClave(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmClave"));
    setWindowTitle(QStringLiteral("Nueva Contraseña"));
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(Twips::aPx(9600, 6600));

    QFont negrita(QStringLiteral("Arial"));
    negrita.setPointSizeF(12);
    negrita.setBold(true);
    // Both boxes are built alike. The twip rectangle only supplies the top-left corner; the height
    // is the finger height.
    auto caja = [&](const char* nombre, int arriba) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setEchoMode(QLineEdit::Password);
        t->setMaxLength(CambioClave::LongitudMaxima);
        t->setFont(negrita);
        // A fingertip tall: a box the finger touches to type in.
        t->setGeometry(QRect(Twips::aPx(240, arriba, 3600, 495).topLeft(), QSize(Twips::aPx(3600), Tactil::AltoDedo)));
        return t;
    };
    Lbl1 = new QLabel(QStringLiteral("Nueva Contraseña"), this);
    Lbl1->setGeometry(Twips::aPx(240, 240, 3600, 300));
    Txt1 = caja("Txt1", 600);
    Lbl2 = new QLabel(QStringLiteral("Repita  La Nueva Contraseña"), this);
    // Same geometry as Lbl1: at the repeat stage the second label replaces the first instead of
    // appearing below it.
    Lbl2->setGeometry(Twips::aPx(240, 240, 3600, 300));
    Txt2 = caja("Txt2", 600);
    Lbl2->hide();
    Txt2->hide();

    Cmdcl = new QPushButton(QStringLiteral("Aceptar"), this);
    Cmdcl->setObjectName(QStringLiteral("Cmdcl"));
    // QRect::bottom is one pixel above the true edge, hence the + 1 before the gap. The button is
    // 8 pixels taller than a finger.
    Cmdcl->setGeometry(Twips::aPx(240), Txt1->geometry().bottom() + 1 + Twips::aPx(150), Twips::aPx(3600), Tactil::AltoDedo + 8);
    Cmdcl->setAutoDefault(false);

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    const int debajo = Cmdcl->geometry().bottom() + 1 + Twips::aPx(150);
    // The notice fills what is left, down to a margin above the dialog's bottom edge.
    Label1->setGeometry(Twips::aPx(240), debajo, Twips::aPx(3600), height() - debajo - Twips::aPx(120));
    Label1->setText(QStringLiteral(
        "La Contraseña corresponde a cuatro caracteres alfa numericos y ellos son su acceso a el sistema.\n"
        "Esta contraseña es personal e intrasferible, esta bajo su responsabilidad.\n"
        "La utilizacion indebida de esta contraseña es su responsabilidad.\n"
        "Para el ingreso al sistema necesitara de su codigo personal y su contraseña.\n"
        "Vigile su contraseña y no permita que otras personas la conzcan por que puede tener problemas.\n"
        "Cambie su contraseña regularmente."));

    // A touch terminal may have no keyboard: the keypad types into the box in use.
    teclado = new xcKeypad(this);
    teclado->move(Twips::aPx(4200), Twips::aPx(240));
    connect(teclado, &TecladoNumerico::TeclaPulsada, this, &FrmClave::tecla);

    connect(Txt1, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Guarded so that mostrar writing the state's own texts back does not feed them into
        // m_cambio a second time.
        if (!m_sincronizando)
            m_cambio.setTexto1(t);
    });
    connect(Txt2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_sincronizando)
            m_cambio.setTexto2(t);
    });
    connect(Cmdcl, &QPushButton::clicked, this, &FrmClave::Cmdcl_Click);
    connect(Txt1, &QLineEdit::returnPressed, this, &FrmClave::Cmdcl_Click);
    connect(Txt2, &QLineEdit::returnPressed, this, &FrmClave::Cmdcl_Click);
    Txt1->setFocus();
}

void FrmClave::tecla(const QVariant& k)
{
    // Keys go to whichever box is showing. A non-string key is a digit. Of the string keys only
    // Clear and Sign do anything, and Sign acts as the accept button.
    QLineEdit* t = m_cambio.Repitiendo() ? Txt2 : Txt1;
    if (k.typeId() != QMetaType::QString)
        t->insert(QString::number(k.toInt()));
    else if (k.toString() == QLatin1String("Clear"))
        t->clear();
    else if (k.toString() == QLatin1String("Sign"))
        Cmdcl_Click();
}

void FrmClave::mostrar()
{
    m_sincronizando = true;
    Txt1->setText(m_cambio.Texto1());
    Txt2->setText(m_cambio.Texto2());
    m_sincronizando = false;
    const bool r = m_cambio.Repitiendo();
    Lbl1->setVisible(!r);
    Txt1->setVisible(!r);
    Lbl2->setVisible(r);
    Txt2->setVisible(r);
    (r ? Txt2 : Txt1)->setFocus();
}

void FrmClave::Cmdcl_Click()
{
    // The state is shown whatever the result, so the boxes and the visible stage match what
    // Aceptar left.
    const auto r = m_cambio.Aceptar();
    mostrar();
    if (r == CambioClave::Resultado::Cambiada) {
        accept();
        FinalizarPrograma();
    }
}
