/*
 * Looks up a customer by document number and compares their balance with the sale's value. The
 * member cuenta holds that value from construction. Buscar asks cuenta for the customer and
 * refreshes the labels. Aceptar passes the chosen payment date to cuenta.Aceptar as ISO text,
 * stores what it returns in Resultado, and always accepts. A digit keypad for the document appears
 * the first time the box is pressed.
 */
#include "payment/screens/frmPrePago.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmPrePago::frmPrePago(Dinero valorVenta, QWidget* parent) : QDialog(parent), cuenta(valorVenta)
{
    setWindowTitle(QStringLiteral("Cliente satelite"));
    QFont grande = font();
    grande.setPointSize(16);
    setFont(grande);
    txtIdCliente = new QLineEdit;
    txtIdCliente->setPlaceholderText(QStringLiteral("Número de documento"));
    txtIdCliente->setMinimumHeight(56);
    // The payment date starts at the working date.
    dtpFechaPago = new QDateEdit(FechaTrabajo());
    dtpFechaPago->setCalendarPopup(true);
    dtpFechaPago->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFechaPago->setMinimumHeight(56);
    lblNombreCliente = new QLabel;
    lblSaldoValor = new QLabel;
    lblValor = new QLabel;
    lblDiferencia = new QLabel;
    cmdAceptar = new BotonTactil(QStringLiteral("Aceptar"));
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"));
    for (BotonTactil* b : {cmdAceptar, cmdCerrar})
        b->setMinimumSize(180, 72);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Número de Identificación")), 0, 0);
    g->addWidget(txtIdCliente, 0, 1);
    g->addWidget(lblNombreCliente, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Saldo")), 2, 0);
    g->addWidget(lblSaldoValor, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor a pagar")), 3, 0);
    g->addWidget(lblValor, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Diferencia")), 4, 0);
    g->addWidget(lblDiferencia, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha de Pago")), 5, 0);
    g->addWidget(dtpFechaPago, 5, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAceptar);
    b->addWidget(cmdCerrar);
    tecladoDocumento = new xcKeypadMedio;
    tecladoDocumento->setFixedSize(tecladoDocumento->size());
    // The keypad is hidden at first, so the dialog starts small and grows only when the document
    // box is pressed.
    tecladoDocumento->hide();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(g, 1);
    arriba->addWidget(tecladoDocumento, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout(this);
    v->addLayout(arriba);
    v->addLayout(b);
    txtIdCliente->installEventFilter(this);
    connect(tecladoDocumento, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        // "Clear" removes one character here, not the whole text.
        if (t == QLatin1String("Clear"))
            txtIdCliente->backspace();
        else if (t == QLatin1String("Sign"))
            Buscar();
        else if (t != QLatin1String(","))   // a document is digits
            txtIdCliente->insert(t);
    });

    connect(txtIdCliente, &QLineEdit::returnPressed, this, &frmPrePago::Buscar);
    connect(cmdAceptar, &QAbstractButton::clicked, this, &frmPrePago::Aceptar);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::reject);
    // The labels show cuenta's state before any search, so they are not blank at first.
    mostrar();
}

bool frmPrePago::eventFilter(QObject* o, QEvent* e)
{
    // Only the first press while the keypad is hidden shows it. adjustSize then grows the dialog
    // to fit it. The event is passed on, so the box still gets the press.
    if (o == txtIdCliente && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin) && tecladoDocumento->isHidden()) {
        tecladoDocumento->show();
        adjustSize();
    }
    return QDialog::eventFilter(o, e);
}

void frmPrePago::mostrar()
{
    lblNombreCliente->setText(cuenta.Nombre());
    lblSaldoValor->setText(FormatoMoneda(cuenta.Saldo().Valor()));
    lblValor->setText(FormatoMoneda(cuenta.ValorVenta().Valor()));
    lblDiferencia->setText(FormatoMoneda(cuenta.Diferencia().Valor()));
    // The difference is black only when its rounded value is above zero. For example, a difference
    // of exactly zero shows in red.
    lblDiferencia->setStyleSheet(cuenta.Diferencia().Redondeado() > Dinero() ? QStringLiteral("color: black") : QStringLiteral("color: red"));
}

void frmPrePago::Buscar()
{
    // A failed search puts the focus back in the document box. The labels are refreshed either
    // way.
    if (!cuenta.Buscar(txtIdCliente->text()))
        txtIdCliente->setFocus();
    mostrar();
}

void frmPrePago::Aceptar()
{
    Resultado = cuenta.Aceptar(dtpFechaPago->date().toString(Qt::ISODate));
    // The dialog is accepted whatever Resultado holds, so the caller must read Resultado to learn
    // the outcome.
    accept();
}
