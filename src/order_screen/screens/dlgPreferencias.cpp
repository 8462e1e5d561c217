/*
 * Lists the preferences of the product and category in producto and Categoria, and lets a touch
 * delete one or type a new one. The caller sets both strings before showing the dialog: showEvent
 * builds the title from them and loads the list, and done clears them. Each add or delete goes
 * through EditorPreferencias and then reloads the whole grid, which also closes the entry box.
 */
#include "order_screen/screens/dlgPreferencias.h"
#include "order_screen/DAO_PreferenciasX.h"
#include "orders/ErroresPedido.h"
#include "order_screen/screens/DialogOpcionesComanda.h"
#include "order_screen/screens/ImagenesPedido.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogTeclado.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QVBoxLayout>

dlgPreferencias::dlgPreferencias(QWidget* parent) : QDialog(parent)
{
    lblTitulo = new QLabel(this);
    QFont f = font();
    f.setPointSize(16);
    f.setBold(true);
    lblTitulo->setFont(f);
    lblTitulo->setWordWrap(true);
    mfgPreferencias = new GrillaFlex(this);
    mfgPreferencias->setFixedRows(0);
    QFont g = font();
    g.setPointSize(15);
    mfgPreferencias->setFont(g);
    mfgPreferencias->verticalHeader()->setDefaultSectionSize(52);
    // Dragging with a finger or the left mouse button scrolls the list kinetically, since a touch
    // till has no scroll bar to grab.
    QScroller::grabGesture(mfgPreferencias->viewport(), QScroller::LeftMouseButtonGesture);
    // The box is a child of the viewport, so the visualRect that Tocar gives it (in viewport
    // coordinates) lays it exactly over the touched cell.
    txtPreferencia = new QLineEdit(mfgPreferencias->viewport());
    txtPreferencia->setFont(g);
    txtPreferencia->hide();
    cmdTeclado = new BotonTactil(QStringLiteral("Teclado"), this);
    cmdCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    for (BotonTactil* b : {cmdTeclado, cmdCerrar}) {
        b->setFont(f);
        b->setMinimumSize(160, 60);
    }
    cmdTeclado->hide();
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdTeclado);
    botones->addStretch();
    botones->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblTitulo);
    l->addWidget(mfgPreferencias, 1);
    l->addLayout(botones);
    connect(mfgPreferencias, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        ErroresPedido::Atrapar(windowTitle(), [&] { Tocar(fila, columna); });
    });
    connect(txtPreferencia, &QLineEdit::returnPressed, this, [this] { ErroresPedido::Atrapar(windowTitle(), [this] { AgregarNueva(); }); });
    connect(cmdTeclado, &QAbstractButton::clicked, this, [this] {
        // The keyboard starts with what is already typed. Its text is copied back however the
        // dialog closes, and then an add is tried; if the text is empty, nothing is added.
        DialogTeclado teclado(this);
        teclado.TxtTeclado->setText(txtPreferencia->text());
        teclado.exec();
        txtPreferencia->setText(teclado.TxtTeclado->text());
        ErroresPedido::Atrapar(windowTitle(), [this] { AgregarNueva(); });
    });
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QDialog::accept);
    TamanoDialogoPedido(this, 0.6);
}

void dlgPreferencias::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Built here, not in the constructor, because producto and Categoria are only set after
    // construction: "Bebidas" and "Cafe" give the title "Bebidas Cafe" and the label "Bebidas --
    // Cafe".
    setWindowTitle(Categoria + QLatin1Char(' ') + producto);
    lblTitulo->setText(Categoria + QStringLiteral(" -- ") + producto);
    ErroresPedido::Atrapar(windowTitle(), [this] { CargarLista(); });
}

void dlgPreferencias::done(int r)
{
    // Cleared so that the dialog, if shown again, starts from whatever the caller sets next and
    // does not keep the last product.
    producto.clear();
    Categoria.clear();
    QDialog::done(r);
}

void dlgPreferencias::CargarLista()
{
    const QStringList filas = EditorPreferencias::Filas(producto, Categoria);
    mfgPreferencias->setCols(2);
    // With no rows from Filas, the grid is left empty.
    mfgPreferencias->setRows(int(filas.size()));
    const QIcon borrar(ImagenesPedido::Eliminar());
    for (int i = 0; i < filas.size(); ++i) {
        mfgPreferencias->setTextMatrix(i, 0, filas[i]);
        mfgPreferencias->setTextMatrix(i, 1, QString());
        QTableWidgetItem* c = mfgPreferencias->Celda(i, 1);
        // The last row gets no delete icon: with 3 rows, rows 0 and 1 show it and row 2 does not.
        c->setIcon(i + 1 < filas.size() ? borrar : QIcon());
    }
    mfgPreferencias->setIconSize(QSize(32, 32));
    mfgPreferencias->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mfgPreferencias->setColumnWidth(1, 64);
    // A reload always closes the entry box and its keyboard button, so after an add or a delete
    // the list is shown without them.
    txtPreferencia->hide();
    cmdTeclado->hide();
}

void dlgPreferencias::Tocar(int fila, int columna)
{
    // Guards against a click index outside the current rows.
    if (fila < 0 || fila >= mfgPreferencias->Rows())
        return;
    const QString texto = mfgPreferencias->TextMatrix(fila, 0);
    const bool nuevo = texto == QLatin1String(EditorPreferencias::kNuevo);
    // A touch on column 1 deletes, but never the kNuevo row. A touch on column 0 of the kNuevo row
    // opens the entry box, and other touches do nothing.
    if (columna == 1 && !nuevo) {
        EditorPreferencias::Eliminar(producto, Categoria, texto);
        CargarLista();
    } else if (nuevo && columna == 0) {
        txtPreferencia->setGeometry(mfgPreferencias->visualRect(mfgPreferencias->model()->index(fila, 0)));
        txtPreferencia->clear();
        txtPreferencia->show();
        txtPreferencia->setFocus();
        cmdTeclado->show();
    }
}

void dlgPreferencias::AgregarNueva()
{
    const QString t = txtPreferencia->text();
    // Empty text adds nothing and skips the reload, so the box stays open for typing.
    if (t.isEmpty())
        return;
    EditorPreferencias::Agregar(producto, Categoria, t);
    CargarLista();
}
