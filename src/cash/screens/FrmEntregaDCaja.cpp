/*
 * Counts the cash denomination by denomination and hands the count to EntregaCaja to be
 * registered. A denomination button or an arrow key picks m_seleccion; the quantity typed in
 * Text1, by keyboard or keypad, goes to m_conteo through AgregarDenominacion, which rejects bad
 * input by throwing ErrorEntrega. After each accepted line mostrar redraws the grid and the total
 * from m_conteo, so the count object is the only store of the lines. Registrar and RegistroFinal
 * pass the count and the observations on, and terminar acts on the result: a cancelled one keeps
 * the window, any other closes it.
 */
#include "cash/screens/FrmEntregaDCaja.h"
#include "data/Dinero.h"
#include "cash/DAO_EntrEfectivo.h"
#include "cash/InformesCaja.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "orders/DAO_Comandas.h"
#include "shell/FinPrograma.h"
#include "shell/clsUsuario.h"
#include "shell/screens/EntradaEnmascarada.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_entrega_dcaja {

// The one mask used for every amount on this screen: button captions, the quantity label, grid
// values and the total.
const QString Formato = QStringLiteral("###,###,###");

BotonTactil* boton(const QString& t, const QColor& fondo, int alto, int puntos = 13)
{
    auto* b = BotonTactil::Coloreado(t, fondo, alto, 0, puntos);
    // Without focus the buttons leave keyboard focus where it was when touched.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* etiqueta(const QString& t, int puntos)
{
    auto* l = new QLabel(t);
    QFont f = l->font();
    f.setPointSize(puntos);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Notes, coins and the smallest coins in three shades, as a cashier sorts them.
QColor colorDenominacion(int d)
{
    // Three bands by value: 2000 and above green, 500 to 1999 amber, below 500 grey; a 1000 button
    // is amber.
    if (d >= 2000)
        return QColor(30, 110, 60);
    if (d >= 500)
        return QColor(150, 110, 20);
    return QColor(120, 120, 120);
}

} // namespace frm_entrega_dcaja

FrmEntregaDCaja::FrmEntregaDCaja(QWidget* parent) : QWidget(parent)
{
    using namespace frm_entrega_dcaja;
    setWindowTitle(QStringLiteral("Inventario de Valores en Efectivo"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* panel = new QGridLayout;
    panel->setSpacing(10);
    for (int i = 0; i < ConteoEfectivo::NumeroDenominaciones; ++i) {
        const int d = ConteoEfectivo::Denominaciones[i];
        // Each denomination button is larger and in a larger font than the other buttons.
        Image1[i] = boton(QStringLiteral("$ ") + FormatoValor(d, Formato), colorDenominacion(d), 78, 16);
        // Three rows: three notes, three notes and coins, four coins.
        const int fila = i < 3 ? 0 : i < 6 ? 1 : 2;
        // The column restarts in each row: i = 7 gives row 2, column 1, which is grid column 3
        // since that row spans three columns per button.
        const int col = i < 3 ? i : i < 6 ? i - 3 : i - 6;
        // The first two rows give each button four of twelve grid columns and the third row three,
        // so three and four buttons fill the same width.
        if (fila < 2)
            panel->addWidget(Image1[i], fila, col * 4, 1, 4);
        else
            panel->addWidget(Image1[i], fila, col * 3, 1, 3);
        // The index is captured by value, so each button selects its own denomination.
        connect(Image1[i], &QAbstractButton::clicked, this, [this, i] { MarcarDenominacion(i); });
    }

    lblDenominacion = etiqueta({}, 16);
    Text1 = new QLineEdit;
    Text1->setPlaceholderText(QStringLiteral("Cantidad"));
    Text1->setMinimumHeight(56);
    QFont ft = Text1->font();
    ft.setPointSize(20);
    Text1->setFont(ft);
    Text1->setMinimumWidth(QFontMetrics(ft).horizontalAdvance(QStringLiteral("Cantidad")) + 16);
    Text1->setAlignment(Qt::AlignRight);
    teclado = new xcKeypadMedio;
    // Fixed at its own size so the layout centres the keypad rather than stretching it.
    teclado->setFixedSize(teclado->size());
    cmdAgregar = boton(QStringLiteral("Agregar"), QColor(0, 70, 140), 64);
    // "Clear" deletes one character, "Sign" adds the line as the Agregar button does, and any
    // other key is inserted at the cursor.
    connect(teclado, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        if (t == QLatin1String("Clear"))
            Text1->backspace();
        else if (t == QLatin1String("Sign"))
            AgregarDenominacion();
        else
            Text1->insert(t);
    });
    // Enter, the Agregar button and the keypad's "Sign" key all add the line.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { AgregarDenominacion(); });
    connect(cmdAgregar, &QAbstractButton::clicked, this, [this] { AgregarDenominacion(); });

    auto* cantidad = new QHBoxLayout;
    cantidad->addWidget(lblDenominacion, 1);
    cantidad->addWidget(Text1, 1);
    cantidad->addWidget(cmdAgregar);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(panel);
    izquierda->addLayout(cantidad);
    auto* bajoTeclado = new QHBoxLayout;
    bajoTeclado->addStretch();
    bajoTeclado->addWidget(teclado);
    bajoTeclado->addStretch();
    izquierda->addLayout(bajoTeclado);
    izquierda->addStretch();

    // Rows are not created here; mostrar sets the row count and items from the count each time.
    MSFlexGrid1 = new QTableWidget(0, 3);
    MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("Denominacion"), QStringLiteral("Cantidad"), QStringLiteral("    Valor")});
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(40);
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Its title is the longest: the column takes what it needs, the others share the rest.
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);
    QFont fg = MSFlexGrid1->font();
    fg.setPointSize(13);
    MSFlexGrid1->setFont(fg);
    {
        // Wide enough for every title and for the largest count, on the narrowest till too.
        const QFontMetrics fm(fg);
        const QString anchos[3][2] = {{QStringLiteral("Denominacion"), QStringLiteral("100.000")},
                                      {QStringLiteral("Cantidad"), QStringLiteral("9.999")},
                                      {QStringLiteral("    Valor"), QStringLiteral("999.999.999")}};
        // Minimum width: both frame edges and the scrollbar, plus for each column the wider of its
        // title and a sample of its widest content, plus three average characters of padding.
        int total = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
        for (const auto& a : anchos)
            total += qMax(fm.horizontalAdvance(a[0]), fm.horizontalAdvance(a[1])) + 3 * fm.averageCharWidth();
        MSFlexGrid1->setMinimumWidth(total);
    }
    QScroller::grabGesture(MSFlexGrid1->viewport(), QScroller::LeftMouseButtonGesture);

    // The last invoice number is read once, when the screen is built.
    Label3 = etiqueta(QStringLiteral("Ultima Factura Emitida Nº %1").arg(qlonglong(DAO_Comandas().getFacturaUltima())), 12);
    txtObservaciones = new QLineEdit;
    txtObservaciones->setPlaceholderText(QStringLiteral("Observaciones de la entrega"));
    txtObservaciones->setMinimumHeight(48);
    txtObservaciones->setMaxLength(400);
    QFont fo = txtObservaciones->font();
    fo.setPointSize(14);
    txtObservaciones->setFont(fo);
    lblTotalRegistrado = etiqueta({}, 26);
    lblTotalRegistrado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalRegistrado->setStyleSheet(QStringLiteral("color: navy"));

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(MSFlexGrid1, 1);
    derecha->addWidget(Label3);
    derecha->addWidget(etiqueta(QStringLiteral("Comentarios"), 12));
    auto* comentarios = new QHBoxLayout;
    comentarios->addWidget(txtObservaciones, 1);
    auto* cmdEscribir = boton(QStringLiteral("Escribir"), QColor(0, 70, 140), 48, 12);
    // PedirTexto returns an empty optional on cancel, and then the field keeps its text.
    connect(cmdEscribir, &QAbstractButton::clicked, this, [this] {
        // The on-screen keyboard, for a till without one of its own.
        if (const auto t = PedirTexto(QStringLiteral("Comentarios de la entrega"), {}, txtObservaciones->text()))
            txtObservaciones->setText(*t);
    });
    comentarios->addWidget(cmdEscribir);
    derecha->addLayout(comentarios);
    derecha->addWidget(lblTotalRegistrado);

    cmdHistorialEntregas = boton(QStringLiteral("Historial"), QColor(90, 90, 90), 72);
    cmdParcial = boton(QStringLiteral("Lista Parciales"), QColor(90, 90, 90), 72);
    cmdRegistrar = boton(QStringLiteral("Registrar"), QColor(0, 110, 50), 72);
    cmdRegistroFinal = boton(QStringLiteral("Registro Final"), QColor(150, 30, 30), 72);
    cmdCerrar = boton(QStringLiteral("Salir"), QColor(60, 60, 60), 72);
    // History and partial list show only for a user with the "Consultar Saldo Caja" function;
    // registering, the final registration and leaving show for everyone.
    const bool consulta = UsuarioActual().FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    cmdHistorialEntregas->setVisible(consulta);
    cmdParcial->setVisible(consulta);
    auto* botones = new QHBoxLayout;
    for (BotonTactil* b : {cmdHistorialEntregas, cmdParcial, cmdRegistrar, cmdRegistroFinal, cmdCerrar})
        botones->addWidget(b);
    connect(cmdHistorialEntregas, &QAbstractButton::clicked, this, [] {
        // Opens by the name registered for it, which is a modal window over this one.
        Opciones::Abrir(QStringLiteral("Historial de Entregas"));
    });
    connect(cmdParcial, &QAbstractButton::clicked, this, [] {
        EntregaCaja::ListaParciales();
    });
    connect(cmdRegistrar, &QAbstractButton::clicked, this, [this] { Registrar(); });
    connect(cmdRegistroFinal, &QAbstractButton::clicked, this, [this] { RegistroFinal(); });
    connect(cmdCerrar, &QAbstractButton::clicked, this, [this] { close(); });

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(derecha, 2);
    auto* todo = new QVBoxLayout(this);
    auto* titulo = etiqueta(windowTitle(), 18);
    titulo->setAlignment(Qt::AlignCenter);
    todo->addWidget(titulo);
    todo->addLayout(cuerpo, 1);
    todo->addLayout(botones);

    // By default the approval prompt is a masked input box; the result is empty when nothing is
    // entered.
    PedirClave = [this] {
        EnmascararEntrada(this, QStringLiteral("*"));
        return InputBox(QStringLiteral(" Ingrese el Password "));
    };
    // Starts on the first denomination with an empty grid and a zero total.
    MarcarDenominacion(0);
    mostrar();
}

void FrmEntregaDCaja::MarcarDenominacion(int indice)
{
    // An index at or past the number of denominations wraps back to the start.
    m_seleccion = indice % ConteoEfectivo::NumeroDenominaciones;
    for (int i = 0; i < ConteoEfectivo::NumeroDenominaciones; ++i)
        Image1[i]->setResaltado(i == m_seleccion);
    lblDenominacion->setText(QStringLiteral("Cantidad de $ %1").arg(
        FormatoValor(ConteoEfectivo::Denominaciones[m_seleccion], frm_entrega_dcaja::Formato)));
    // Focus returns to the quantity field so the next keystrokes fill it.
    Text1->setFocus();
}

void FrmEntregaDCaja::AgregarDenominacion()
{
    try {
        // A true result from Agregar brings up the warning that the new line replaces the existing
        // one before the screen is redrawn.
        if (m_conteo.Agregar(m_seleccion, Text1->text()))
            MsgInformacion(QStringLiteral("Este registro reemplazara el existente!\nsiempre mantenga ordenado el dinero"));
    } catch (const ErrorEntrega& e) {
        // On rejected input the text is kept and selected, so the next typing replaces it; the
        // count and the selection are left as they were.
        MsgInformacion(e.Texto());
        Text1->selectAll();
        return;
    }
    // Only after an accepted line: the field is emptied, the grid redrawn and the first
    // denomination selected again.
    Text1->clear();
    mostrar();
    MarcarDenominacion(0);
}

void FrmEntregaDCaja::mostrar()
{
    using namespace frm_entrega_dcaja;
    const auto& lineas = m_conteo.Lineas();
    // Resizing to the line count and replacing every item means no row from an earlier draw
    // survives.
    MSFlexGrid1->setRowCount(int(lineas.size()));
    for (int r = 0; r < lineas.size(); ++r) {
        // The quantity is shown as stored, while denomination and value go through the shared
        // mask.
        const QString celdas[3] = {FormatoValor(lineas[r].Denominacion, Formato), lineas[r].Cantidad, FormatoValor(lineas[r].Valor.Valor(), Formato)};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(celdas[c]);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            MSFlexGrid1->setItem(r, c, it);
        }
    }
    lblTotalRegistrado->setText(QStringLiteral("$ ") + FormatoValor(m_conteo.Total().Valor(), Formato));
}

void FrmEntregaDCaja::terminar(ResultadoEntrega r)
{
    // Cancelled: the window stays open with its count, so the user can try again.
    if (r == ResultadoEntrega::Cancelada)
        return;
    // Every other result closes the window; a hand-over also ends the program.
    close();
    // After a hand-over the next cashier starts the program and signs in.
    if (r == ResultadoEntrega::Entregada)
        FinalizarPrograma();
}

void FrmEntregaDCaja::Registrar()
{
    try {
        // Only this registration receives PedirClave; the final registration is called without it.
        terminar(EntregaCaja().Registrar(m_conteo, txtObservaciones->text(), PedirClave));
    } catch (const std::exception& e) {
        // Any failure is reported and the window stays open with its count.
        MsgInformacion(QStringLiteral("La entrega no se registró; no quedó nada escrito: %1").arg(QString::fromUtf8(e.what())));
    }
}

void FrmEntregaDCaja::RegistroFinal()
{
    try {
        terminar(EntregaCaja().RegistroFinal(m_conteo, txtObservaciones->text()));
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("La entrega no se registró; no quedó nada escrito: %1").arg(QString::fromUtf8(e.what())));
    }
}

void FrmEntregaDCaja::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    // The four arrow keys move the selection through ConteoEfectivo::Mover; other keys get the
    // default handling.
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        MarcarDenominacion(ConteoEfectivo::Mover(m_seleccion, k));
        return;
    }
    QWidget::keyPressEvent(e);
}
