/*
 * Shows the courtesy concepts as a grid of touch buttons. The concepts are read from the data
 * layer once, when the dialog is built. Each time the dialog is shown it clears the previous
 * choice and lays the buttons out again from Conceptos. A touch on a button stores that concept's
 * text in Cortesia and accepts the dialog; "Cancelar" rejects it and leaves Cortesia empty.
 */
#include "payment/screens/dlgCortesiaNombres.h"
#include "data/DAO_XX0100.h"
#include "orders/ErroresPedido.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/MatrizBotones.h"

#include <QVBoxLayout>

dlgCortesiaNombres::dlgCortesiaNombres(QWidget* parent, const QString& titulo) : QDialog(parent)
{
    setWindowTitle(titulo);
    mtzCortesias = new MatrizBotones(this);
    // No concept is chosen before the cashier touches one.
    mtzCortesias->setBgBotonPivote(mtzCortesias->BgBotonNormal());
    // A way out without a courtesy.
    cmdCancelar = new BotonTactil(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setMinimumSize(160, 56);
    QFont fc = cmdCancelar->font();
    fc.setPointSize(14);
    fc.setBold(true);
    cmdCancelar->setFont(fc);
    connect(cmdCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(mtzCortesias, 1);
    l->addWidget(cmdCancelar, 0, Qt::AlignRight);
    connect(mtzCortesias, &MatrizBotones::Click, this, [this](int& i) { Elegir(i); });
    // The list is read only here, so a dialog that is kept and shown again offers the concepts it
    // read when it was built.
    ErroresPedido::Atrapar(titulo, [this] { Conceptos = DAO_XX0100().getConceptosCortesias(); });
    resize(640, 420);
}

void dlgCortesiaNombres::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Cleared on every show, so a reopened dialog that is closed without a touch reports no
    // courtesy instead of the previous one.
    Cortesia.clear();
    mtzCortesias->setNumeroElementos(qint16(Conceptos.size()));
    mtzCortesias->Distribuir();
    QFont f = font();
    f.setPointSize(15);
    f.setBold(true);
    for (int i = 0; i < Conceptos.size(); ++i) {
        mtzCortesias->setCaption(i, Conceptos[i]);
        mtzCortesias->Elemento(i)->setFont(f);
    }
    if (BotonTactil* p = mtzCortesias->Pivote())
        p->setFont(f);
}

void dlgCortesiaNombres::Elegir(int indice)
{
    // An index outside the concept list is ignored and the dialog stays open with no choice
    // stored.
    if (indice < 0 || indice >= Conceptos.size())
        return;
    Cortesia = Conceptos[indice];
    accept();
}
