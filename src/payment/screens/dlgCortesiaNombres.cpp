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
    auto* l = new QVBoxLayout(this);
    l->addWidget(mtzCortesias);
    connect(mtzCortesias, &MatrizBotones::Click, this, [this](int& i) { Elegir(i); });
    ErroresPedido::Atrapar(titulo, [this] { Conceptos = DAO_XX0100().getConceptosCortesias(); });
    resize(640, 420);
}

void dlgCortesiaNombres::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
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
    if (indice < 0 || indice >= Conceptos.size())
        return;
    Cortesia = Conceptos[indice];
    accept();
}
