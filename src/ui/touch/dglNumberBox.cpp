/*
 * Handles the number box's input: keypad keys arrive through teclaPulsada and keyboard keys
 * through eventFilter, and both end in Intro on Enter. Intro checks the number against limite
 * before accepting, and done reads the text back into cantidad on acceptance only. Cargar writes
 * the starting cantidad and selects it, so the first key replaces it.
 */
#include "ui/touch/dglNumberBox.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/touch/Twips.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <cmath>

const QString dglNumberBox::kNoValido = QStringLiteral("El numero ingresado no es valido");

namespace {
QLocale localeNumeros()
{
    QLocale l(QLocale::Spanish, QLocale::Colombia);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
}

QString TextoNumero(double v)
{
    // The shortest form that reads back to the same value: 2.5 gives "2,5" and 3 gives "3".
    return localeNumeros().toString(v, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> LeerNumero(const QString& texto)
{
    return NumeroDeTexto(texto);
}

// lblCaption and txtCantidad are bound to widgets the base class has already built.
dglNumberBox::dglNumberBox(QWidget* parent)
    : CajaEntrada(parent, QStringLiteral("dglNumberBox"), 5910, 8115, 525, 21.75, QStringLiteral("txtCantidad"))
    , lblCaption(m_prompt)
    , txtCantidad(m_texto)
{
    txtCantidad->setTextMargins(2, 0, 2, 0);
    // Lets eventFilter take Enter and refuse characters before the text box sees them.
    txtCantidad->installEventFilter(this);

    xcKCantidad = new xcKeypadMax(this);
    xcKCantidad->setObjectName(QStringLiteral("xcKCantidad"));
    xcKCantidad->setGeometry(Twips::aPx(120, 1560, 5775, 6495));
    connect(xcKCantidad, &TecladoNumerico::TeclaPulsada, this, &dglNumberBox::teclaPulsada);
}

void dglNumberBox::Cargar(const QString& texto, const QString& titulo)
{
    setWindowIcon(QApplication::windowIcon());
    lblCaption->setText(texto);
    txtCantidad->setText(TextoNumero(cantidad));
    txtCantidad->selectAll();
    txtCantidad->setFocus();
    setWindowTitle(titulo);
    m_aceptado = false;
}

void dglNumberBox::FijarLimite(double l)
{
    const double r = std::nearbyint(l);   // the default rounding mode sends halves to the even
    // A limit of 2.5 becomes 2, 3.5 becomes 4, and 40000 is held to 32767.
    limite = qint16(qBound(-32768.0, r, 32767.0));
}

std::optional<double> dglNumberBox::Resultado() const
{
    if (!m_aceptado)
        return std::nullopt;
    return cantidad;
}

void dglNumberBox::done(int r)
{
    // Every way of closing passes here; a rejected box leaves cantidad as it was, and an accepted
    // text that does not read as a number gives 1.
    m_aceptado = r == QDialog::Accepted;
    if (m_aceptado)
        cantidad = LeerNumero(txtCantidad->text()).value_or(1);
    QDialog::done(r);
}

void dglNumberBox::Intro()
{
    // Without a limit any text is accepted, even one that done then turns into 1.
    if (limite < 1) {
        accept();
        return;
    }
    const auto v = LeerNumero(txtCantidad->text());
    if (!v)
        return;   // nothing to check against the limit: the box waits for a number
    // With a limit of 10, typing 12 shows the error and leaves the box open; 10 is accepted.
    if (*v > limite) {
        QMessageBox mb(QMessageBox::Critical, QStringLiteral("Error"), kNoValido, QMessageBox::Ok, this);
        mb.exec();
        return;
    }
    accept();
}

void dglNumberBox::teclaPulsada(const QVariant& k)
{
    const bool signo = k.typeId() == QMetaType::QString && k.toString() == QLatin1String("Sign");
    // While the whole text is selected, as after Cargar, any key but "Sign" first clears it.
    if (!signo && txtCantidad->selectionLength() == txtCantidad->text().size())
        txtCantidad->clear();
    const bool digito = k.typeId() != QMetaType::QString;
    if (digito || k.toString() == QLatin1String(",")) {
        txtCantidad->setText(txtCantidad->text() + k.toString());
    } else if (k.toString() == QLatin1String("Clear")) {
        txtCantidad->clear();
    } else if (LeerNumero(txtCantidad->text())) {
        Intro();
    }
}

bool dglNumberBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtCantidad && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Intro();
            return true;
        }
        if (k->key() == Qt::Key_Escape)
            return false;
        const QString t = k->text();
        if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127 || (k->modifiers() & Qt::ControlModifier))
            return false;   // caret moves, erasing, Tab and shortcuts act as usual
        // Returning true drops a character that ReglaCifra::Admite refuses for a decimal.
        return !ReglaCifra::Admite(txtCantidad, t[0].unicode(), ReglaCifra::Clase::Decimal);
    }
    return QDialog::eventFilter(o, e);
}
