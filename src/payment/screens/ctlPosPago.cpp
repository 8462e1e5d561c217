/*
 * The payment control of the order screen: it draws and drives a SesionPago that holds the
 * amounts, the means of payment and the pay state, and that asks its questions through
 * EleccionesPagoPantalla. The constructor hands the session's callbacks on as this control's
 * signals, lays out the amount grid, the split-payment lines, the status labels, the keypad, the
 * pay buttons, the means of payment and the bank notes, and wires each of them. Every input goes
 * to the session first and Mostrar then redraws the whole control from its state. CargaCuenta
 * starts each account; medios rebuilds the means buttons only when their count changes.
 */
#include "payment/screens/ctlPosPago.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/DialogosVecinos.h"
#include "payment/MediosPago.h"
#include "data/Dinero.h"
#include "payment/screens/EleccionesPagoPantalla.h"
#include "reservations/screens/ControlListaReservas.h"
#include "shell/screens/EntradaEnmascarada.h"
#include "ui/grids/ReglaCifra.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ctl_pos_pago {

// Digits with the grouping points and the decimal comma of an amount being typed.
bool enEdicion(const QString& t)
{
    // Empty text is not an amount being typed, so the formatter never gets it.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u',')
            return false;
    return true;
}

// A copy of the widget's font at the given size, bold unless asked otherwise.
QFont fuente(const QWidget* w, int puntos, bool negrita = true)
{
    QFont f = w->font();
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

// A headerless, read-only table that selects nothing, with 44 px rows, no vertical scroll bar and
// all columns stretched; callers override what they need.
QTableWidget* grilla(int columnas, int puntos)
{
    auto* t = new QTableWidget(0, columnas);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(44);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFont(fuente(t, puntos));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return t;
}

// Each call puts a new item in the cell, aligned left and centred vertically unless told
// otherwise.
void celda(QTableWidget* t, int f, int c, const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(a);
    t->setItem(f, c, i);
}

}

ctlPosPago::ctlPosPago(QWidget* parent) : ControlPago(parent)
{
    using namespace ctl_pos_pago;
    // The choices object is made first because the session is built on a reference to it.
    m_elecciones = std::make_unique<EleccionesPagoPantalla>(this);
    m_sesion = std::make_unique<SesionPago>(*m_elecciones);
    // Session callbacks become this control's signals, except a state change, which redraws it
    // here.
    m_sesion->Finalizar = [this](bool ok) { emit Finalizar(ok); };
    m_sesion->CambioPropina = [this](Dinero p) { emit CambioPropina(p); };
    m_sesion->CuentaCambiada = [this] { emit CuentaCambiada(); };
    m_sesion->EstadoCambiado = [this] { Mostrar(); };
    m_sesion->LineasGrabadas = [this](const QString& mesa) { emit LineasGrabadas(mesa); };

    // Laid out for the middle of the order screen, between the account and the command menu:
    // from about 410 px wide on a 1024 x 768 till, one column of blocks that fits its height.
    auto* frmPago = new QWidget;
    FlexPago = grilla(2, 14);
    // Three finger-high rows in view plus 2 px, with no scroll bar from grilla; the title
    // stretches and the amount keeps its text width.
    FlexPago->setFixedHeight(3 * Tactil::AltoDedo + 2);
    FlexPago->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FlexPago->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* lp = new QVBoxLayout(frmPago);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(FlexPago);

    auto* frmMultipago = new QWidget;
    FlexMultipago = grilla(2, 13);
    // Two lines in view, more by dragging.
    FlexMultipago->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FlexMultipago->setFixedHeight(2 * Tactil::AltoDedo + 2);
    FlexMultipago->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FlexMultipago->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Tactil::Arrastrable(FlexMultipago);
    auto* lm = new QVBoxLayout(frmMultipago);
    lm->setContentsMargins(0, 0, 0, 0);
    lm->addWidget(FlexMultipago);

    auto* estados = new QWidget;
    LblXPagar = new QLabel;
    LblXPagar->setFont(fuente(this, 16));
    LblXPagar->setStyleSheet(QStringLiteral("color: #a00000"));
    LblMpago = new QLabel;
    LblMpago->setFont(fuente(this, 12));
    LblPagoFracion = new QLabel;
    LblPagoFracion->setFont(fuente(this, 12));
    auto* le = new QVBoxLayout(estados);
    le->setContentsMargins(0, 0, 0, 0);
    le->setSpacing(2);
    for (QLabel* l : {LblXPagar, LblMpago, LblPagoFracion}) {
        l->setWordWrap(true);
        le->addWidget(l);
    }

    auto* frmValor = new QWidget;
    TxtPago = new QLineEdit;
    TxtPago->setFont(fuente(this, 20));
    TxtPago->setMinimumHeight(Tactil::AltoDedo + 4);
    TxtPago->setAlignment(Qt::AlignRight);
    TxtPago->installEventFilter(this);
    xcKeypadPago = new xcKeypadMedio;
    xcKeypadPago->setFixedSize(xcKeypadPago->size());     // keys placed at their design size
    auto* lv = new QVBoxLayout(frmValor);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(4);
    lv->addWidget(TxtPago);
    lv->addWidget(xcKeypadPago);

    cmdPagoTotal = new BotonTactil(QStringLiteral("Pago Total"));
    cmdPagoParcial = new BotonTactil;
    for (BotonTactil* b : {cmdPagoTotal, cmdPagoParcial}) {
        b->setMinimumSize(120, 2 * Tactil::AltoDedo);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFont(fuente(this, 12));
    }
    cmdPagoTotal->setColorFondo(QColor(0, 110, 60));
    cmdPagoParcial->setColorFondo(QColor(0, 80, 140));
    frmLocalizador = new QGroupBox(QStringLiteral("Localizador"));
    // The locator starts at "00" and CargaCuenta puts it back there for each account.
    txtLocalizador = new QLineEdit(QStringLiteral("00"));
    txtLocalizador->setFont(fuente(this, 16));
    txtLocalizador->setMinimumHeight(Tactil::AltoDedo);
    (new QVBoxLayout(frmLocalizador))->addWidget(txtLocalizador);
    // Hidden until Mostrar finds the session wants a locator.
    frmLocalizador->setVisible(false);

    auto* medios = new QWidget;
    m_rejillaMedios = new QGridLayout(medios);
    m_rejillaMedios->setContentsMargins(0, 0, 0, 0);
    m_rejillaMedios->setSpacing(4);

    frmBilletes = new QWidget;
    auto* lb = new QGridLayout(frmBilletes);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->setSpacing(4);
    const QVector<double>& b = MediosPago::Billetes();
    for (int i = 0; i < b.size(); ++i) {
        // The denomination as money is written here: "50.000".
        auto* bt = new BotonTactil(FormatoMoneda(b[i], false));
        bt->setMinimumSize(60, Tactil::AltoDedo);
        bt->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        bt->setColorFondo(i < 6 ? QColor(60, 130, 70) : QColor(170, 140, 40));
        bt->setFont(fuente(this, 12));
        // Five notes per row: note i goes to row i / 5, column i % 5, so the seventh (i = 6) sits
        // in row 1, column 1. The first six are green, the rest ochre.
        lb->addWidget(bt, i / 5, i % 5);
        lb->setColumnStretch(i % 5, 1);
        connect(bt, &QAbstractButton::clicked, this, [this, i] {
            // The note's index goes to the session, which knows what it is worth.
            m_sesion->Billete(i);
            Mostrar();
        });
        Billetes << bt;
    }

    // Beside the keypad: what is owed and paid, and the two pay buttons.
    auto* lado = new QVBoxLayout;
    lado->setSpacing(4);
    lado->addWidget(estados);
    lado->addWidget(cmdPagoTotal, 1);
    lado->addWidget(cmdPagoParcial, 1);
    lado->addWidget(frmLocalizador);
    auto* centro = new QHBoxLayout;
    centro->setSpacing(6);
    // The keypad keeps its fixed size at the top; the status and pay buttons take the rest of the
    // width.
    centro->addWidget(frmValor, 0, Qt::AlignTop);
    centro->addLayout(lado, 1);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(2);
    todo->addWidget(frmPago);
    todo->addWidget(frmMultipago);
    todo->addLayout(centro);
    todo->addWidget(medios);
    todo->addWidget(frmBilletes);
    // The stretch holds the blocks together at the top when the control is taller than they need.
    todo->addStretch(1);

    // Enter in the box registers what was typed, as the keypad's "Sign" key does.
    connect(TxtPago, &QLineEdit::returnPressed, this, &ctlPosPago::RegistrarValor);
    connect(TxtPago, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An amount reads grouped as it is typed; what is not an amount is left to be corrected.
        if (!ctl_pos_pago::enEdicion(t))
            return;
        const QString f = Dinero::TextoEnEdicion(t);
        if (f != t) {
            // The blocker keeps this setText from calling the handler again, and the cursor goes
            // to the end so the next digit is appended.
            QSignalBlocker bloqueo(TxtPago);
            TxtPago->setText(f);
        }
        TxtPago->setCursorPosition(int(TxtPago->text().size()));
    });
    connect(xcKeypadPago, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        // "Clear" empties the box, "Sign" registers it, and any other key is appended to the text.
        if (t == QLatin1String("Clear")) {
            TxtPago->clear();
            return;
        }
        if (t == QLatin1String("Sign")) {
            RegistrarValor();
            return;
        }
        // A key over a text selected whole starts a new amount.
        QString texto = TxtPago->selectedText() == TxtPago->text() ? QString() : TxtPago->text();
        TxtPago->setText(texto + t);
    });
    connect(cmdPagoTotal, &QAbstractButton::clicked, this, [this] {
        // The locator is sent before paying so the session uses what is in the box now.
        m_sesion->setLocalizador(txtLocalizador->text());
        m_sesion->PagoTotal();
        Mostrar();
    });
    connect(cmdPagoParcial, &QAbstractButton::clicked, this, [this] {
        m_sesion->setLocalizador(txtLocalizador->text());
        m_sesion->PagoParcial();
        Mostrar();
    });
    // A tap on an amount row tries to edit it; EditarFila decides whether it may.
    connect(FlexPago, &QTableWidget::cellClicked, this, [this](int fila, int) { EditarFila(fila); });

    // The reservations list is a child laid over this control, hidden until the session asks for
    // it.
    ListaReservas = new ControlListaReservas(this);
    ListaReservas->hide();
    connect(ListaReservas, &ControlListaReservas::SeleccionReserva, this, [this] {
        // The chosen reservation's id and its value rounded go to the session.
        m_sesion->SeleccionReserva(ListaReservas->IdReserva(), ListaReservas->valor().Redondeado());
        Mostrar();
    });
    connect(ListaReservas, &ControlListaReservas::CerrarLista, this, [this] {
        m_sesion->CerrarListaReservas();
        Mostrar();
    });
}

ctlPosPago::~ctlPosPago() = default;

void ctlPosPago::medios()
{
    const QVector<BotonMedio>& botones = m_sesion->Botones();
    // Buttons are rebuilt only when the count changes; otherwise the same ones get new texts,
    // pictures and states below. qDeleteAll deletes the widgets, which also takes them out of the
    // grid.
    if (BotonesMedios.size() != botones.size()) {
        qDeleteAll(BotonesMedios);
        BotonesMedios.clear();
        // Two rows at most: below them the bank notes, and the screen ends.
        const int columnas = std::max<int>(4, int(botones.size() + 1) / 2);
        for (int i = 0; i < botones.size(); ++i) {
            auto* b = new BotonTactil;
            b->setMinimumSize(60, Tactil::AltoDedo);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            b->setFont(ctl_pos_pago::fuente(this, 11));
            m_rejillaMedios->addWidget(b, i / columnas, i % columnas);
            m_rejillaMedios->setColumnStretch(i % columnas, 1);
            b->show();
            // Each button passes its index, which matches the session's list only while the count
            // is unchanged, hence the rebuild above.
            connect(b, &QAbstractButton::clicked, this, [this, i] {
                m_sesion->SeleccionarMedioPago(i);
                Mostrar();
            });
            BotonesMedios << b;
        }
    }
    for (int i = 0; i < botones.size(); ++i) {
        BotonTactil* b = BotonesMedios[i];
        b->setText(botones[i].Caption);
        QPixmap p;
        // A means whose picture is missing or unreadable shows its caption alone.
        if (!botones[i].Imagen.isEmpty() && p.loadFromData(botones[i].Imagen))
            b->setIcon(QIcon(p));
        else
            b->setIcon(QIcon());
        b->setEnabled(botones[i].Habilitado);
        // The first means is pale green, the others blue-grey.
        b->setColorFondo(i == 0 ? QColor(200, 240, 200) : QColor(225, 230, 240));
    }
}

void ctlPosPago::cargaMediosPago()
{
    m_sesion->cargaMediosPago();
    medios();
}

void ctlPosPago::CargaCuenta(QString& Mesa, int& idTercero, int& idRecomendadoCuenta, Dinero valorDescuento, double porcentajeDescuento,
                             QVector<clsComandas>& pedidoOrigen, QVector<clsAcompanamientos>& adicionalesOrigen, Dinero valorCuentaOrigen,
                             Dinero valorPropinaOrigen)
{
    // The session takes the account through the referenced arguments; the locator returns to "00",
    // the amount box empties, and the means are rebuilt before the first redraw.
    m_sesion->CargaCuenta(Mesa, idTercero, idRecomendadoCuenta, valorDescuento, porcentajeDescuento, pedidoOrigen, adicionalesOrigen,
                          valorCuentaOrigen, valorPropinaOrigen);
    txtLocalizador->setText(QStringLiteral("00"));
    TxtPago->clear();
    medios();
    Mostrar();
}

void ctlPosPago::Mostrar()
{
    using namespace ctl_pos_pago;
    const SesionPago& s = *m_sesion;
    const QVector<FilaMonto>& filas = s.FilasMontos();
    FlexPago->setRowCount(filas.size());
    for (int i = 0; i < filas.size(); ++i) {
        // The title is trimmed and a pencil mark is added only when the row is editable and the
        // session allows editing.
        celda(FlexPago, i, 0, filas[i].Titulo.trimmed() + (filas[i].Editable && s.MontosEditables() ? QStringLiteral("  ✎") : QString()));
        celda(FlexPago, i, 1, filas[i].Valor.Texto(), Qt::AlignRight | Qt::AlignVCenter);
    }
    const QVector<LineaMedioPago>& lineas = s.Lineas();
    FlexMultipago->setRowCount(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) {
        celda(FlexMultipago, i, 0, lineas[i].Medio);
        celda(FlexMultipago, i, 1, lineas[i].Valor.Texto(), Qt::AlignRight | Qt::AlignVCenter);
    }
    LblXPagar->setText(s.TextoPorPagar());
    LblMpago->setText(s.TextoMedio());
    LblPagoFracion->setText(s.TextoPagado());
    cmdPagoTotal->setText(s.TextoPagoTotal());
    cmdPagoTotal->setVisible(s.PagoTotalVisible());
    cmdPagoParcial->setText(s.TextoPagoParcial());
    cmdPagoParcial->setVisible(s.PagoParcialVisible());
    // In doubt it only asks what the server kept.
    cmdPagoTotal->setEnabled(s.BotonesPagoHabilitados() || s.CobroEnDuda() > 0);
    cmdPagoParcial->setEnabled(s.BotonesPagoHabilitados());
    frmLocalizador->setVisible(s.LocalizadorVisible());
    frmBilletes->setVisible(s.BilletesVisibles());
    // The list is loaded and laid over the whole control only when it goes from hidden to shown,
    // so redraws while it is open do not reload it.
    if (!s.ListaReservasVisible()) {
        ListaReservas->hide();
    } else if (ListaReservas->isHidden()) {
        ListaReservas->setGeometry(rect());
        ListaReservas->CargarTabla(FechaTrabajoTexto());
        ListaReservas->show();
        ListaReservas->raise();
    }
    const QVector<BotonMedio>& botones = s.Botones();
    // Bounded by both lists, since the buttons are rebuilt only in medios.
    for (int i = 0; i < botones.size() && i < BotonesMedios.size(); ++i)
        BotonesMedios[i]->setEnabled(botones[i].Habilitado);
    // Focus goes back to the amount box only while the control is on screen.
    if (isVisible())
        TxtPago->setFocus();
}

void ctlPosPago::RegistrarValor()
{
    // An accepted amount clears the box; a refused one is selected whole, so the next keypad key
    // starts a new amount.
    if (m_sesion->RegistrarValorRecibido(TxtPago->text()))
        TxtPago->clear();
    else
        TxtPago->selectAll();
    Mostrar();
}

void ctlPosPago::EditarFila(int fila)
{
    const QVector<FilaMonto>& filas = m_sesion->FilasMontos();
    // Only a row inside the grid that is editable, while the session allows editing, opens the
    // prompt.
    if (fila < 0 || fila >= filas.size() || !filas[fila].Editable || !m_sesion->MontosEditables())
        return;
    const std::optional<QString> t = PedirTexto(filas[fila].Titulo.trimmed(), {}, filas[fila].Valor.Texto());
    // A cancelled prompt leaves the amount as it was.
    if (!t)
        return;
    m_sesion->EditarMonto(fila, *t);
    Mostrar();
}

bool ctlPosPago::ClaveCambioPropina()
{
    // EnmascararEntrada is called with "*" on the window before InputBox asks for the key; the
    // session checks what was typed and its answer is returned.
    EnmascararEntrada(window(), QStringLiteral("*"));
    return m_sesion->ClaveCambioPropina(InputBox(QStringLiteral(" Ingrese el Clave de autorización para cambiar el valor de la propina")));
}

bool ctlPosPago::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses in the amount box are filtered; every other event goes to the base class.
    if (o != TxtPago || e->type() != QEvent::KeyPress)
        return ControlPago::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    // Keys that write nothing (arrows, Delete, Enter) do what they do in any box.
    if (t.size() != 1 || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return false;
    // "k" or "K" moves focus to the first enabled means button and is swallowed even when none is
    // enabled.
    if (t.compare(QLatin1String("k"), Qt::CaseInsensitive) == 0) {
        for (BotonTactil* b : std::as_const(BotonesMedios))
            if (b->isEnabled()) {
                b->setFocus();
                break;
            }
        return true;
    }
    // Any other character reaches the box only when ReglaCifra admits it into a decimal amount;
    // returning true drops it.
    return !ReglaCifra::Admite(TxtPago, t.at(0).unicode(), ReglaCifra::Clase::Decimal);
}

void ctlPosPago::resizeEvent(QResizeEvent* e)
{
    // The base class handles the resize first; the list is then stretched to the new size only
    // while it is shown.
    ControlPago::resizeEvent(e);
    // The reservations list covers the control at whatever size the host gives it.
    if (!ListaReservas->isHidden())
        ListaReservas->setGeometry(rect());
}
