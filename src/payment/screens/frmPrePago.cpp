#include "payment/screens/frmPrePago.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/BotonTactil.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frmPrePago::frmPrePago(double valorVenta, QWidget* parent) : QDialog(parent), cuenta(valorVenta)
{
    setWindowTitle(QStringLiteral("Cliente satelite"));
    QFont grande = font();
    grande.setPointSize(16);
    setFont(grande);
    txtIdCliente = new QLineEdit;
    txtIdCliente->setPlaceholderText(QStringLiteral("Número de documento"));
    txtIdCliente->setMinimumHeight(56);
    dtpFechaPago = new QDateEdit(FechaTrabajo.isValid() ? FechaTrabajo : QDate::currentDate());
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
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(b);

    connect(txtIdCliente, &QLineEdit::returnPressed, this, &frmPrePago::Buscar);
    connect(cmdAceptar, &QAbstractButton::clicked, this, &frmPrePago::Aceptar);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::reject);
    mostrar();
}

void frmPrePago::mostrar()
{
    lblNombreCliente->setText(cuenta.Nombre());
    lblSaldoValor->setText(FormatoMoneda(cuenta.Saldo()));
    lblValor->setText(FormatoMoneda(cuenta.ValorVenta()));
    lblDiferencia->setText(FormatoMoneda(cuenta.Diferencia()));
    lblDiferencia->setStyleSheet(cuenta.Diferencia() > 0 ? QStringLiteral("color: black") : QStringLiteral("color: red"));
}

void frmPrePago::Buscar()
{
    if (!cuenta.Buscar(txtIdCliente->text()))
        txtIdCliente->setFocus();
    mostrar();
}

void frmPrePago::Aceptar()
{
    Resultado = cuenta.Aceptar(dtpFechaPago->date().toString(Qt::ISODate));
    accept();
}
