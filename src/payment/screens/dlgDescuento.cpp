/*
 * Offers a discount either as one of ten percentage buttons or as an amount typed in a box, with
 * its own keypad. Every show resets both results and lays the percentage buttons out again. A
 * percentage touch sets descuentoPorcentaje and clears the amount. Enter, the accept button or the
 * keypad's "Sign" set the amount and zero the percentage. So at most one of the two results is
 * non-zero when the dialog is accepted.
 */
#include "payment/screens/dlgDescuento.h"
#include "data/Runtime.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

dlgDescuento::dlgDescuento(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Descuento"));
    mtzDescuentos = new MatrizBotones(this);
    mtzDescuentos->setBgBotonNormal(0x00E0E0E0);
    // No percentage is chosen before the cashier touches one.
    mtzDescuentos->setBgBotonPivote(0x00E0E0E0);
    mtzDescuentos->setMinimumSize(560, 260);
    lblValor = new QLabel(QStringLiteral("Valor del descuento"), this);
    QFont f = lblValor->font();
    f.setPointSize(14);
    f.setBold(true);
    lblValor->setFont(f);
    TextValidador1 = new TextValidador(this);
    TextValidador1->setTipo(3);
    TextValidador1->setMinimumHeight(52);
    TextValidador1->Entrada()->setFont(f);
    Teclado = new xcKeypadMax(this);
    // The keypad is fixed at its own size so the layout cannot stretch or squeeze its keys.
    Teclado->setFixedSize(Teclado->size());
    BtnGeneral1 = new BtnGeneral(this);
    BtnGeneral1->setTipo(2);
    // A way out that leaves the discount as it was.
    cmdCancelar = new BotonTactil(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setMinimumSize(160, 56);
    cmdCancelar->setFont(f);
    connect(cmdCancelar, &QAbstractButton::clicked, this, &QDialog::reject);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lblValor);
    derecha->addWidget(TextValidador1);
    derecha->addWidget(Teclado, 0, Qt::AlignHCenter);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCancelar);
    botones->addStretch();
    botones->addWidget(BtnGeneral1);
    derecha->addLayout(botones);
    derecha->addStretch();
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(mtzDescuentos, 3);
    todo->addLayout(derecha, 2);

    connect(mtzDescuentos, &MatrizBotones::Click, this, [this](int& i) { Porcentaje(i); });
    connect(BtnGeneral1, &BtnGeneral::Click, this, &dlgDescuento::AceptarValor);
    connect(TextValidador1->Entrada(), &QLineEdit::returnPressed, this, &dlgDescuento::AceptarValor);
    // "Clear" empties the box, "Sign" accepts just as Enter does, and any other key's text is
    // added to the end of what is already typed.
    connect(Teclado, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        QLineEdit* e = TextValidador1->Entrada();
        if (t == QLatin1String("Clear"))
            TextValidador1->setText(QString());
        else if (t == QLatin1String("Sign"))
            AceptarValor();
        else
            TextValidador1->setText(e->text() + t);
    });
    resize(1040, 560);
}

void dlgDescuento::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Reset on every show, so a reopened dialog that is then cancelled reports 0 and an empty
    // amount instead of the last discount.
    descuentoPorcentaje = 0;
    descuentoValor = Dinero();
    mtzDescuentos->setFilas(2);
    mtzDescuentos->setNumeroElementos(10);
    mtzDescuentos->Distribuir();
    QFont f = font();
    f.setPointSize(18);
    f.setBold(true);
    for (int i = 0; i < 10; ++i) {
        // Button i shows 5·(i+1) percent: index 0 reads "5%", index 9 reads "50%". Porcentaje uses
        // the same formula.
        mtzDescuentos->setCaption(i, QString::number(5 * (i + 1)) + QLatin1Char('%'));
        mtzDescuentos->Elemento(i)->setFont(f);
    }
    if (BotonTactil* p = mtzDescuentos->Pivote())
        p->setFont(f);
    TextValidador1->Entrada()->setFocus();
}

void dlgDescuento::Porcentaje(int indice)
{
    if (indice < 0 || indice > 9)
        return;
    descuentoPorcentaje = 5 * (indice + 1);
    // The amount is cleared so that only the percentage applies.
    descuentoValor = Dinero();
    accept();
}

void dlgDescuento::AceptarValor()
{
    // A text that is not a number, or a number of zero or less, gives an empty Dinero. For
    // example, "-3" accepts the dialog with no discount at all. Only a positive number goes
    // through Dinero::AlCentavo.
    const auto n = NumeroDeTexto(TextValidador1->Text());
    descuentoPorcentaje = 0;
    descuentoValor = n && *n > 0 ? Dinero::AlCentavo(*n) : Dinero();
    accept();
}
