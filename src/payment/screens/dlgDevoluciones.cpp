/*
 * Records a returned product through the Devoluciones object devolucion, which holds the values
 * the boxes only display. Each step copies the boxes into devolucion with leer, lets it act, and
 * writes its fields back with mostrar, so the boxes show whatever it changed. Choosing a product
 * moves the focus to quantity, Enter there moves it to value, and leaving value checks it. Aceptar
 * closes the dialog only when Registrar names no field at fault; otherwise it focuses that field's
 * box.
 */
#include "payment/screens/dlgDevoluciones.h"
#include "catalogue/DAO_Productos.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BotonTactil.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dlg_devoluciones {
// Builds the tall, right-aligned box used for quantity, value and invoice number.
QLineEdit* caja()
{
    auto* t = new QLineEdit;
    t->setMinimumHeight(56);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}
}

dlgDevoluciones::dlgDevoluciones(QWidget* parent) : QDialog(parent)
{
    using namespace dlg_devoluciones;
    setWindowTitle(QStringLiteral("Devoluciones"));
    setModal(true);
    resize(900, 420);
    QFont grande = font();
    grande.setPointSize(15);
    setFont(grande);

    txtCantidad = caja();
    txtValor = caja();
    txtIdFactura = caja();
    cmdAceptar = new BotonTactil(QStringLiteral("Aceptar"));
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"));
    for (BotonTactil* b : {cmdAceptar, cmdCerrar})
        b->setMinimumSize(180, 72);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Nombre Producto")), 0, 0, 1, 3);
    // Row 1 stays empty at 64 px as room for the product search box. That box is not in the grid
    // and is placed over this row in resizeEvent.
    g->setRowMinimumHeight(1, 64);
    g->addWidget(new QLabel(QStringLiteral("Cantidad")), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Valor")), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Nùmero Factura")), 2, 2);
    g->addWidget(txtCantidad, 3, 0);
    g->addWidget(txtValor, 3, 1);
    g->addWidget(txtIdFactura, 3, 2);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAceptar);
    b->addWidget(cmdCerrar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch();
    v->addLayout(b);

    // Made last and placed by hand: its list opens over the boxes below it.
    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setObjectName(QStringLiteral("txtNombreProducto"));
    txtNombreProducto->setCaption(QStringLiteral("Busueda por nombre de producto"));
    txtNombreProducto->CargarConsulta(DAO_Productos().listaProductosBusqueda());
    txtNombreProducto->setNumeroResultados(20);
    txtNombreProducto->setColumnaFiltro(1);
    txtNombreProducto->setColumnaFiltro(3);
    txtNombreProducto->setColWidth(0, 1000);
    txtNombreProducto->setColWidth(1, 7000);
    txtNombreProducto->setColWidth(2, 2000);
    txtNombreProducto->setColWidth(3, 2000);

    // The filter lets the dialog see the value box losing focus and the Enter key in the quantity
    // box.
    txtCantidad->installEventFilter(this);
    txtValor->installEventFilter(this);
    connect(txtNombreProducto, &TextSearch::SelectOption, this, [this](QStringList& v) { Elegir(v); });
    connect(cmdAceptar, &QAbstractButton::clicked, this, &dlgDevoluciones::Aceptar);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::reject);
}

bool dlgDevoluciones::eventFilter(QObject* o, QEvent* e)
{
    // Leaving the value box checks the value. The event itself is not consumed, so the focus still
    // moves.
    if (o == txtValor && e->type() == QEvent::FocusOut)
        ValorIngresado();
    if (o == txtCantidad && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            CantidadIngresada();
            // Enter is consumed here, so it only moves to the value box and goes no further into
            // the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void dlgDevoluciones::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Over the row the grid keeps free for it, under its caption.
    txtNombreProducto->setGeometry(12, 50, width() - 24, 56);
}

void dlgDevoluciones::leer()
{
    devolucion.Cantidad = txtCantidad->text();
    devolucion.Valor = txtValor->text();
    devolucion.Factura = txtIdFactura->text();
}

void dlgDevoluciones::mostrar()
{
    txtCantidad->setText(devolucion.Cantidad);
    txtValor->setText(devolucion.Valor);
    txtIdFactura->setText(devolucion.Factura);
}

void dlgDevoluciones::Elegir(const QStringList& fila)
{
    // Columns 0 and 1 of the chosen search row go to devolucion. QStringList::value gives an empty
    // string when a column is missing.
    devolucion.Elegir(fila.value(0), fila.value(1));
    txtNombreProducto->setText(devolucion.NombreMostrado());
    mostrar();
    txtCantidad->setFocus();
}

void dlgDevoluciones::CantidadIngresada()
{
    leer();
    devolucion.CantidadIngresada();
    mostrar();
    // Moving the focus to the value box means that leaving it later triggers ValorIngresado.
    txtValor->setFocus();
}

void dlgDevoluciones::ValorIngresado()
{
    leer();
    const bool valido = devolucion.ValorValido();
    mostrar();
    // The boxes show devolucion's values either way. An invalid value also keeps the focus in the
    // value box.
    if (!valido)
        txtValor->setFocus();
}

void dlgDevoluciones::Aceptar()
{
    leer();
    // The search box's current text is passed on its own, apart from the product chosen. The field
    // that Registrar returns decides whether the dialog accepts (Ninguno) or which box gets the
    // focus.
    switch (devolucion.Registrar(txtNombreProducto->Text())) {
    case Devoluciones::Campo::Ninguno:
        accept();
        break;
    case Devoluciones::Campo::Nombre:
        txtNombreProducto->setFocus();
        break;
    case Devoluciones::Campo::Cantidad:
        txtCantidad->setFocus();
        break;
    case Devoluciones::Campo::Factura:
        txtIdFactura->setFocus();
        break;
    }
}

