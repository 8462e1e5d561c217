/*
 * A chooser with one button per price list. Each time the dialog is shown it rebuilds the buttons,
 * and pressing one closes the dialog with that button's index.
 */
#include "catalogue/screens/dlgListaPrecio.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/VariablesEntorno.h"
#include "ui/touch/MatrizBotones.h"

#include <QVBoxLayout>

dlgListaPrecio::dlgListaPrecio(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Lista de precio"));
    mtzListaPrecios = new MatrizBotones(this);
    mtzListaPrecios->setBgBotonNormal(0x0080FF);   // RGB(255, 128, 0)
    auto* l = new QVBoxLayout(this);
    l->addWidget(mtzListaPrecios);
    resize(520, 360);
    // The index is stored before accept(), so the caller can read listaPrecio once exec() returns.
    connect(mtzListaPrecios, &MatrizBotones::Click, this, [this](int& i) {
        listaPrecio = i;
        accept();
    });
}

void dlgListaPrecio::showEvent(QShowEvent* e)
{
    Cargar();
    QDialog::showEvent(e);
}

void dlgListaPrecio::Cargar()
{
    listaPrecio = 0;
    // The base list plus each configured list. For example, two lists in use give three buttons,
    // and any index with no configured name gets an empty caption.
    const int n = CuantasListasPrecio + 1;
    mtzListaPrecios->setNumeroElementos(qint16(n));
    mtzListaPrecios->Distribuir();
    for (int i = 0; i < n; ++i)
        mtzListaPrecios->setCaption(i, i < ajustes().precios.NombresListasPrecio.size() ? ajustes().precios.NombresListasPrecio.at(i) : QString());
}
