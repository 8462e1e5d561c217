// The product pads and the entry by code, bar code or name of the order screen.
#include "order_screen/screens/FrmPedido.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "order_screen/CantidadPesada.h"
#include "orders/ErroresPedido.h"
#include "order_screen/ListasPedido.h"
#include "order_screen/screens/dlgPreferencias.h"
#include "order_screen/screens/TecladoPedido.h"
#include "order_screen/screens/frmCantidad.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/DialogTeclado.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/Twips.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

namespace frm_pedido_productos {

// Row height of a product button; CargarBotonesProductos gives each row at least this and at most
// one and a half times it.
constexpr int kAltoBotonProducto = 84;   // a product button a finger hits without looking twice
// Narrowest product button, which sets the column count: a 560 px viewport gives 560 / 130 = 4
// columns, a 300 px one gives 2.
constexpr int kAnchoMinimoBoton = 130;

// Builds the Arial font used by every pad, box and label here; bold unless the caller passes
// false.
QFont fuenteProductos(int puntos, bool negrita = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

} // namespace frm_pedido_productos

using namespace frm_pedido_productos;


// Builds the product page, with the category pad on top and a scroll area under it holding the
// product pad. Every button signal goes through ErroresPedido::Atrapar with a caption naming the
// source.
void FrmPedido::construirProductos()
{
    pctProductos = new QWidget(this);
    mzCategorias = new MatrizBotones(pctProductos);
    mzCategorias->setSeparador(40);
    mzCategorias->setBgBotonNormal(0x00C0E0FF);
    mzProductos = new MatrizBotones;
    mzProductos->setSeparador(60);
    desplazaProductos = new QScrollArea(pctProductos);
    desplazaProductos->setWidget(mzProductos);
    // Not resizable, so the scroll area keeps the size CargarBotonesProductos gives the product
    // pad, and a pad taller than the viewport scrolls.
    desplazaProductos->setWidgetResizable(false);
    desplazaProductos->setFrameShape(QFrame::NoFrame);
    desplazaProductos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazaProductos->viewport()->installEventFilter(this);
    // Dragging with a finger or the left mouse button scrolls the viewport, since the vertical bar
    // is the only one and drag replaces it.
    QScroller::grabGesture(desplazaProductos->viewport(), QScroller::LeftMouseButtonGesture);
    auto* l = new QVBoxLayout(pctProductos);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(mzCategorias);
    l->addWidget(desplazaProductos, 1);
    connect(mzCategorias, &MatrizBotones::Click, this, [this](int& i) {
        ErroresPedido::Atrapar(QStringLiteral("Categorias"), [&] { ClickCategoria(i); });
    });
    connect(mzCategorias, &MatrizBotones::ClickRight, this, [this](int& i) {
        ErroresPedido::Atrapar(QStringLiteral("Preferencias"), [&] { ClickDerechoCategoria(i); });
    });
    connect(mzCategorias, &MatrizBotones::KeyDown, this, [this](int& tecla) {
        // Return, as the Qt key or as carriage return 13, moves the focus to the product pad. The
        // zero is written back through the reference the signal passes, so the emitter no longer
        // sees Return.
        if (tecla == Qt::Key_Return || tecla == 13) {
            mzProductos->setFocus();
            tecla = 0;
        } else if (QChar(tecla).isLetter()) {
            // Letters go to the order screen's shortcuts through a const copy, leaving the key the
            // emitter passed unchanged.
            const int t = tecla;
            ErroresPedido::Atrapar(QStringLiteral("Registro de Ventas"), [&] { AtajoTecladoPedido(t); });
        }
    });
    connect(mzProductos, &MatrizBotones::Click, this, [this](int& i) {
        ErroresPedido::Atrapar(QStringLiteral("Productos"), [&] { ClickProducto(i); });
    });
    connect(mzProductos, &MatrizBotones::ClickRight, this, [this](int& i) {
        ErroresPedido::Atrapar(QStringLiteral("Preferencias"), [&] { ClickDerechoProducto(i); });
    });
    // The product pad hands on only letters; Return gets no special handling here.
    connect(mzProductos, &MatrizBotones::KeyDown, this, [this](int& tecla) {
        if (QChar(tecla).isLetter()) {
            const int t = tecla;
            ErroresPedido::Atrapar(QStringLiteral("Registro de Ventas"), [&] { AtajoTecladoPedido(t); });
        }
    });
}

// Builds the counter entry panel: a code box, a name search, a quantity box and a keypad. Labels
// and fields sit in column 0 and their buttons in column 1. Return in the code box runs
// CodigoBarras. Choosing a name runs NombreElegido, which focuses the quantity box, where Return
// runs CantidadIngresada.
void FrmPedido::construirCodigos()
{
    frmCodigos = new QGroupBox(this);
    txtCodigo = new QLineEdit(frmCodigos);
    txtCodigo->setFont(fuenteProductos(18, false));
    txtCodigo->setMinimumHeight(52);
    txtNombreProducto = new TextSearch(frmCodigos);
    txtNombreProducto->setCaption(QStringLiteral("Nombre producto"));
    txtNombreProducto->TextBuscar()->setFont(fuenteProductos(16, false));
    // Laid out among the counter's boxes: its list opens on the window, whole or scrolling, and
    // leaves the boxes under it free.
    txtNombreProducto->setListaFlotante(true);
    txtCantidad = new TextValidador(frmCodigos);
    txtCantidad->setTipo(3);
    txtCantidad->Entrada()->setFont(fuenteProductos(18, false));
    txtCantidad->setMinimumHeight(52);
    lblCodigoNoAsignado = new QLabel(QStringLiteral("Codigo No Asignado"), frmCodigos);
    lblCodigoNoAsignado->setFont(fuenteProductos(16));
    lblCodigoNoAsignado->setStyleSheet(QStringLiteral("color: #C00000;"));
    // Hidden until CodigoBarras fails to match a code; typing in the code box hides it again.
    lblCodigoNoAsignado->hide();
    cmdPesar = new BotonTactil(QStringLiteral("Pesar"), frmCodigos);
    cmdTecladoNombre = new BotonTactil(QStringLiteral("Teclado"), frmCodigos);
    for (BotonTactil* b : {cmdPesar, cmdTecladoNombre}) {
        b->setFont(fuenteProductos(13));
        b->setMinimumSize(120, 52);
    }
    tecladoCodigos = new TecladoPedido(frmCodigos);
    mtzFacturasReversadas = new MatrizBotones(frmCodigos);
    mtzFacturasReversadas->setSeparador(0);
    mtzFacturasReversadas->setMinimumHeight(64);
    auto* g = new QGridLayout(frmCodigos);
    auto* t1 = new QLabel(QStringLiteral("Codigo de Barras"));
    auto* t2 = new QLabel(QStringLiteral("Nombre producto"));
    auto* t3 = new QLabel(QStringLiteral("Cantidad"));
    for (QLabel* x : {t1, t2, t3})
        x->setFont(fuenteProductos(13));
    g->addWidget(t1, 0, 0);
    g->addWidget(txtCodigo, 1, 0);
    g->addWidget(lblCodigoNoAsignado, 1, 1);
    g->addWidget(t2, 2, 0);
    g->addWidget(txtNombreProducto, 3, 0);
    g->addWidget(cmdTecladoNombre, 3, 1);
    g->addWidget(t3, 4, 0);
    g->addWidget(txtCantidad, 5, 0);
    g->addWidget(cmdPesar, 5, 1);
    g->addWidget(tecladoCodigos, 6, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(mtzFacturasReversadas, 7, 0, 1, 2);
    // Row 6 takes the spare height, so the keypad stays at the top left and the counter buttons
    // stay at the bottom.
    g->setRowStretch(6, 1);
    g->setColumnStretch(0, 1);
    txtNombreProducto->setMinimumHeight(52);
    txtCodigo->installEventFilter(this);
    connect(txtCodigo, &QLineEdit::textEdited, this, [this] { lblCodigoNoAsignado->hide(); });
    connect(txtCodigo, &QLineEdit::returnPressed, this,
            [this] { ErroresPedido::Atrapar(QStringLiteral("Codigo de Barras"), [this] { CodigoBarras(); }); });
    connect(txtNombreProducto, &TextSearch::SelectOption, this, [this](QStringList& v) {
        ErroresPedido::Atrapar(QStringLiteral("Nombre producto"), [&] { NombreElegido(v); });
    });
    connect(txtCantidad->Entrada(), &QLineEdit::returnPressed, this,
            [this] { ErroresPedido::Atrapar(QStringLiteral("Cantidad"), [this] { CantidadIngresada(); }); });
    connect(cmdPesar, &QAbstractButton::clicked, this, [this] { ErroresPedido::Atrapar(QStringLiteral("Pesar"), [this] { Pesar(); }); });
    connect(cmdTecladoNombre, &QAbstractButton::clicked, this, [this] {
        DialogTeclado teclado(this);
        // Only a non-empty accepted text replaces the search text and runs the search; cancelling
        // or an empty text leaves the box as it was.
        if (teclado.exec() == QDialog::Accepted && !teclado.TxtTeclado->text().isEmpty()) {
            txtNombreProducto->setText(teclado.TxtTeclado->text());
            txtNombreProducto->Buscar();
        }
    });
    connect(tecladoCodigos, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        // The keypad types into the code box, or into the quantity box once it has the focus.
        const bool cantidad = txtCantidad->Entrada()->hasFocus();
        QLineEdit* destino = cantidad ? txtCantidad->Entrada() : txtCodigo;
        const QString t = k.toString();
        // Clear empties the target box and Sign acts as Enter for it. Any other key text is
        // inserted at the cursor of the box that has the focus.
        if (t == QLatin1String("Clear")) {
            destino->clear();
        } else if (t == QLatin1String("Sign")) {
            if (cantidad)
                ErroresPedido::Atrapar(QStringLiteral("Cantidad"), [this] { CantidadIngresada(); });
            else
                ErroresPedido::Atrapar(QStringLiteral("Codigo de Barras"), [this] { CodigoBarras(); });
        } else {
            destino->insert(t);
        }
    });
    connect(mtzFacturasReversadas, &MatrizBotones::Click, this, [this](int& i) {
        ErroresPedido::Atrapar(QStringLiteral("Mostrador"), [&] { ClickBotonMostrador(i); });
    });
}

void FrmPedido::MostrarProductos()
{
    // Shows the menu and page first so the product page is laid out before its pads are filled.
    MostrarMenuPedido(2);
    mostrarPagina(pctProductos);
    CargarBotonesCategorias();
    // The product pad takes what the categories leave: lay the page out before filling it.
    pctProductos->layout()->activate();
    // Opens on the first category; value(0) keeps an empty category list from being indexed out of
    // range.
    CargarBotonesProductos(ListaCategorias.value(0));
}

// Fills the category pad from ListaCategorias. Its size comes from ListasPedido::PadCategorias and
// its height is fixed, so the scroll area below gets the rest of the page.
void FrmPedido::CargarBotonesCategorias()
{
    const int n = int(ListaCategorias.size());
    const ListasPedido::TamanoPad t = ListasPedido::PadCategorias(n);
    // Never lower than a fingertip per row.
    mzCategorias->setFixedHeight(std::max(Twips::aPx(t.Alto), t.Filas * 56));
    mzCategorias->setFilas(qint16(t.Filas));
    mzCategorias->setNumeroElementos(qint16(n));
    mzCategorias->Distribuir();
    for (int i = 0; i < n; ++i) {
        mzCategorias->setCaption(i, ListaCategorias[i]);
        mzCategorias->Elemento(i)->setFont(fuenteProductos(12));
    }
    // With no categories the pad is hidden and the products take the whole page.
    mzCategorias->setVisible(n > 0);
}

// Records the category, filters the products for sale and sizes the pad from the viewport. With 10
// products and a 560 px viewport there are 4 columns and (10 + 3) / 4 = 3 rows. The height is
// max(252, min(viewport height, 378)), so a 300 px viewport gives 300. Once the rows outgrow the
// viewport, the height is rows times 84 and the pad scrolls.
void FrmPedido::CargarBotonesProductos(const QString& categoria)
{
    CategoriaActual = categoria;
    ListaProductosCategoria = ListasPedido::ProductosCategoria(ListaProductosVenta, categoria);
    // An empty category hides the pad and leaves its old buttons untouched.
    if (ListaProductosCategoria.isEmpty()) {
        mzProductos->hide();
        return;
    }
    // Sold-out products are only looked up when the inventory setting is on; ListasPedido::Boton
    // then decides each caption and whether the button is enabled.
    const QStringList agotados = ajustes().inventario.NoComandaInventarioNegativo ? DAO_Productos().getProductosAgotados() : QStringList();
    const int n = int(ListaProductosCategoria.size());
    // As many columns as fit at a finger's width; the pad grows downwards and scrolls by dragging.
    const int ancho = std::max(desplazaProductos->viewport()->width(), kAnchoMinimoBoton);
    const int columnas = std::max(1, std::min(4, ancho / kAnchoMinimoBoton));
    const int filas = (n + columnas - 1) / columnas;
    // Rows of a fingertip and a half; more rows than fit scroll.
    const int alto = std::max(filas * kAltoBotonProducto, std::min(desplazaProductos->viewport()->height(), filas * kAltoBotonProducto * 3 / 2));
    mzProductos->resize(ancho, alto);
    mzProductos->setColumnas(qint16(columnas));
    mzProductos->setFilas(qint16(filas));
    mzProductos->setNumeroElementos(qint16(n));
    mzProductos->Distribuir();
    mzProductos->setEscalaImagen(0.9);
    for (int i = 0; i < n; ++i) {
        const RegistroProducto& p = ListaProductosCategoria[i];
        const ListasPedido::BotonProducto b = ListasPedido::Boton(p, agotados);
        mzProductos->setCaption(i, b.Caption);
        mzProductos->setEnabled(i, b.Habilitado);
        mzProductos->Elemento(i)->setFont(fuenteProductos(13));
        // The picture is set only when its bytes load; otherwise the button shows its caption
        // alone.
        if (p.TieneImagen) {
            QPixmap imagen;
            if (imagen.loadFromData(p.Imagen))
                mzProductos->setPicture(i, imagen);
        }
    }
    mzProductos->show();
}

void FrmPedido::ClickCategoria(int indice)
{
    // The caption is the category key, so captions must stay equal to the names in
    // ListaCategorias.
    CargarBotonesProductos(mzCategorias->Caption(indice));
}

void FrmPedido::ClickProducto(int indice)
{
    // Indices outside the current category list are ignored, so a click never reaches past
    // ListaProductosCategoria.
    if (indice < 0 || indice >= ListaProductosCategoria.size())
        return;
    // Adds the product to the open account, then redraws the order.
    m_cuenta->AgregarProducto(ListaProductosCategoria[indice]);
    Refrescar();
}

void FrmPedido::ClickDerechoCategoria(int indice)
{
    // A right click opens the preferences dialog for that category.
    dlgPreferencias d(this);
    d.Categoria = mzCategorias->Caption(indice);
    d.exec();
}

void FrmPedido::ClickDerechoProducto(int indice)
{
    if (indice < 0 || indice >= ListaProductosCategoria.size())
        return;
    dlgPreferencias d(this);
    // Preferences for a product get its name and the category being shown.
    d.producto = ListaProductosCategoria[indice].NombreProducto;
    d.Categoria = CategoriaActual;
    d.exec();
}

// Switches the account to the counter table and shows the code page. It reloads the name search
// and lists the open counters as buttons, then clears the three boxes and puts the focus on the
// code box for the scanner.
void FrmPedido::CargarListaMostrador()
{
    CuentaPedido& c = *m_cuenta;
    c.IdMesaActual = QStringLiteral("MOSTRADOR");
    MostrarMenuPedido(3);
    mostrarPagina(frmCodigos);
    txtNombreProducto->CargarConsulta(DAO_Productos().listaProductosBusqueda());
    txtNombreProducto->setNumeroResultados(20);
    txtNombreProducto->setColumnaFiltro(1);
    txtNombreProducto->setColumnaFiltro(3);
    txtNombreProducto->setColWidth(0, 1400);   // a code of eight digits whole
    // The name column takes the box width less 5000 twips for the other columns and a margin,
    // never under 2000 twips.
    txtNombreProducto->setColWidth(1, std::max(2000, int(Twips::aTwips(txtNombreProducto->width())) - 5000));
    txtNombreProducto->setColWidth(2, 1500);
    txtNombreProducto->setColWidth(3, 1000);
    const QVector<ListasPedido::FilaMostrador> m = ListasPedido::Mostradores();
    if (m.isEmpty()) {
        mtzFacturasReversadas->hide();
    } else {
        mtzFacturasReversadas->setNumeroElementos(qint16(m.size()));
        mtzFacturasReversadas->setFilas(1);
        mtzFacturasReversadas->Distribuir();
        for (int i = 0; i < m.size(); ++i)
            mtzFacturasReversadas->setCaption(i, QStringLiteral("Mostrador ") + m[i].Numero);
        mtzFacturasReversadas->show();
    }
    txtNombreProducto->setText(QString());
    txtCodigo->clear();
    txtCantidad->setText(QString());
    txtCodigo->setFocus();
}

void FrmPedido::ClickBotonMostrador(int indice)
{
    abrirCuenta(ListasPedido::IdMostrador(mtzFacturasReversadas->Caption(indice)));
}

// Adds the product whose bar code is in the box. A match redraws the order and a miss shows the
// unassigned label. An empty box does nothing, but the box is cleared and refocused either way, so
// the next scan starts clean.
void FrmPedido::CodigoBarras()
{
    lblCodigoNoAsignado->hide();
    const QString codigo = txtCodigo->text();
    if (!codigo.isEmpty()) {
        if (m_cuenta->AgregarPorCodigoBarras(codigo))
            Refrescar();
        else
            lblCodigoNoAsignado->show();
    }
    txtCodigo->clear();
    txtCodigo->setFocus();
}

// Column 0 of the chosen row is the code added to the account and column 1 the name shown; value()
// returns empty strings for a short row.
void FrmPedido::NombreElegido(const QStringList& valores)
{
    if (valores.isEmpty())
        return;
    txtNombreProducto->setText(valores.value(1) + QStringLiteral("  "));
    m_cuenta->AgregarPorCodigo(valores.value(0));
    Refrescar();
    // The quantity is preset to 1 and focused, so Return or Sign keeps one unit or a typed number
    // replaces it.
    txtCantidad->setText(QStringLiteral("1"));
    txtCantidad->Entrada()->setFocus();
}

// Applies the typed quantity to the last line of the account, the one NombreElegido or
// CodigoBarras just added; typing 2.5 sets that line to 2.5.
void FrmPedido::CantidadIngresada()
{
    const auto n = NumeroDeTexto(txtCantidad->Text());
    // An empty quantity changes nothing, while a text that is not a number or is zero or less only
    // shows a message. In every case all three boxes are then cleared and the focus returns to the
    // code box.
    if (!txtCantidad->Text().isEmpty()) {
        if (!n || *n <= 0)
            MsgInformacion(QStringLiteral("Cantidad no valida"));
        else if (m_cuenta->CambiarCantidadProducto(*n, int(m_cuenta->Lineas.size()) - 1))
            Refrescar();
    }
    txtCodigo->clear();
    txtNombreProducto->setText(QString());
    txtCantidad->setText(QString());
    txtCodigo->setFocus();
}

// Asks for a weight in a modal dialog. Only when CantidadPesada::Cantidad yields a value is it
// written into the quantity box and focused, ready for Return to apply it through
// CantidadIngresada. Otherwise the box is left as it was.
void FrmPedido::Pesar()
{
    frmCantidad d(this);
    d.exec();
    if (const auto n = CantidadPesada::Cantidad(d.CantidadIngresada)) {
        txtCantidad->setText(TextoNumero(*n));
        txtCantidad->Entrada()->setFocus();
    }
}
