/*
 * Cash register panel that draws the cells of a PanelCaja member as buttons and reads them again
 * on every window activation. A touch on a cell or key opens another screen by its caption, runs a
 * partial or final close, or shows the tips message; the final close key shows only when the panel
 * says so. The panel asks for the attendance list through its AbrirAsistencia callback. Confirming
 * the list sets panel.AsistenciaConfirmada; showing the panel and hiding any window it opened
 * clear it again.
 */
#include "cash/screens/FrmCaja.h"
#include "data/Interlocutor.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_caja {

// Row colours of the attendance list: red for a "No" mark, green for any other.
const QColor kAusente(255, 128, 128);
const QColor kPresente(128, 255, 128);

// The width the panel takes with the attendance list beside it, laid out for a wide screen.
// A narrower screen takes the narrow layout: see Estrecha.
constexpr int kAnchoAmplio = 1280;

// Bold 12-point label, right-aligned unless told otherwise, used for the row titles and the column
// headings.
QLabel* etiqueta(const QString& t, Qt::Alignment a = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* l = new QLabel(t);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(12);
    l->setFont(f);
    l->setAlignment(a);
    return l;
}

BotonTactil* boton(const QString& t, const QColor& fondo, int alto)
{
    return BotonTactil::Coloreado(t, fondo, alto);
}

}

FrmCaja::FrmCaja(QWidget* parent) : QWidget(parent)
{
    using namespace frm_caja;
    // On a screen narrower than the wide layout (1024 wide) the cells, the spacing and the
    // attendance list shrink, and the keys go in a row of their own under the panel and the list,
    // so that all of it fits beside the list.
    const QScreen* pantalla = screen();
    // Without a screen the wide layout is used. An available width of 1024 gives the narrow
    // layout; 1280 or more gives the wide one.
    const bool estrecha = pantalla && pantalla->availableGeometry().width() < kAnchoAmplio;
    setWindowTitle(QStringLiteral("Informacion Administrativa"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    // Every cell starts hidden; mostrar shows those the panel marks visible.
    for (int i = 0; i < PanelCaja::NumeroCeldas; ++i) {
        celdas[i] = boton({}, QColor(0, 70, 140), 56);
        celdas[i]->setVisible(false);
        celdas[i]->setMinimumWidth(estrecha ? 116 : 150);
    }
    celdas[PanelCaja::VentasOtros]->setToolTip(QStringLiteral("Detalle de Ventas Hoy"));
    celdas[PanelCaja::Ventas]->setToolTip(QStringLiteral("Detalle de Ventas Hoy"));
    celdas[PanelCaja::Facturas]->setToolTip(QStringLiteral("Facturas de ventas canceladas"));
    for (auto c : {PanelCaja::Facturar, PanelCaja::DescuentosEfectivo, PanelCaja::DescuentosOtros, PanelCaja::Descuentos})
        celdas[c]->setToolTip(QStringLiteral("Mesas por cancelar"));

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(estrecha ? 8 : 12);
    g->setVerticalSpacing(8);
    g->addWidget(etiqueta(QStringLiteral("Efectivo"), Qt::AlignCenter), 0, 1);
    g->addWidget(etiqueta(estrecha ? QStringLiteral("Otros medios\nde pago") : QStringLiteral("Otros medios de pago"), Qt::AlignCenter), 0, 2);
    g->addWidget(etiqueta(QStringLiteral("Total"), Qt::AlignCenter), 0, 3);
    // One grid row. A column index of -1 leaves that column empty, as for the balances and
    // transfers, which have no other-means or total cell.
    struct Fila {
        const char* titulo;
        int efectivo, otros, total;
        int oculta;     // index in etiquetas, -1 when the partial close leaves it
    } filas[] = {
        {"Saldo Inicial", PanelCaja::SaldoI, -1, -1, 0},
        {"Facturado", PanelCaja::VentasEfectivo, PanelCaja::VentasOtros, PanelCaja::Facturas, 1},
        {"Egresos", PanelCaja::CyGEfectivo, PanelCaja::CyGOtros, PanelCaja::CyG, 2},
        {"Traslados", PanelCaja::Traslados, -1, -1, 3},
        {"Propinas", PanelCaja::PropinasEfectivo, PanelCaja::PropinasOtros, PanelCaja::Propinas, 4},
        {"Domicilios", PanelCaja::DomiciliosEfectivo, PanelCaja::DomiciliosOtros, PanelCaja::Domicilios, -1},
        {"Saldo Actual", PanelCaja::Saldo, -1, -1, 5},
        {"Descuentos", PanelCaja::DescuentosEfectivo, PanelCaja::DescuentosOtros, PanelCaja::Descuentos, -1},
    };
    // Row 0 holds the column headings, and the first seven entries take rows 1 to 7. When r
    // reaches 8, a separating line fills that row and Descuentos goes to row 9.
    int r = 1;
    for (const Fila& f : filas) {
        if (r == 8) {
            auto* linea = new QFrame;
            linea->setFrameShape(QFrame::HLine);
            g->addWidget(linea, r++, 0, 1, 5);
        }
        QLabel* l = etiqueta(QString::fromUtf8(f.titulo));
        if (f.oculta >= 0)
            etiquetas[f.oculta] = l;
        g->addWidget(l, r, 0);
        if (f.efectivo >= 0)
            g->addWidget(celdas[f.efectivo], r, 1);
        if (f.otros >= 0)
            g->addWidget(celdas[f.otros], r, 2);
        if (f.total >= 0)
            g->addWidget(celdas[f.total], r, 3);
        ++r;
    }
    // Column 4, beside rows 0 to 7, pairs each heading with its cell below: Por Facturar over
    // Facturar, Total Venta over Ventas, then the two parties' figures.
    etiquetas[6] = etiqueta(QStringLiteral("Por Facturar"), Qt::AlignCenter);
    etiquetas[7] = etiqueta(QStringLiteral("Total Venta"), Qt::AlignCenter);
    g->addWidget(etiquetas[6], 0, 4);
    g->addWidget(celdas[PanelCaja::Facturar], 1, 4);
    g->addWidget(etiquetas[7], 2, 4);
    g->addWidget(celdas[PanelCaja::Ventas], 3, 4);
    // The parties' money apart from the transfers: a customer's payment is no supplier's.
    lblAbonosClientes = etiqueta(QStringLiteral("Abonos Clientes"), Qt::AlignCenter);
    lblPagosProveedores = etiqueta(QStringLiteral("Pagos Proveedores"), Qt::AlignCenter);
    g->addWidget(lblAbonosClientes, 4, 4);
    g->addWidget(celdas[PanelCaja::AbonosClientes], 5, 4);
    g->addWidget(lblPagosProveedores, 6, 4);
    g->addWidget(celdas[PanelCaja::PagosProveedores], 7, 4);

    Label12 = etiqueta(QStringLiteral("Ocupacion"), Qt::AlignLeft | Qt::AlignVCenter);
    Label12->setStyleSheet(QStringLiteral("color: navy"));
    Label12->setMinimumWidth(360);
    // Now etiquetas holds indices 0 to 8: the six titles marked in the table, the two headings of
    // column 4 and the occupation label. The partial close hides exactly these.
    etiquetas[8] = Label12;
    Lblfact = etiqueta({}, Qt::AlignLeft | Qt::AlignVCenter);
    auto* pie = new QHBoxLayout;
    pie->addWidget(Label12);
    pie->addStretch();
    pie->addWidget(etiqueta(QStringLiteral("Ultima Factura")));
    pie->addWidget(Lblfact);

    CmdCierre = boton(QStringLiteral("Cierrre Final"), QColor(150, 30, 30), 84);
    facturax = boton(QStringLiteral("Registro Entrega Efectivo"), QColor(110, 110, 110), 84);
    cmdCierreParcial = boton(QStringLiteral("Cierrre Parcial"), QColor(170, 90, 20), 84);
    // The final close key stays hidden until mostrar finds panel.CierreVisible.
    CmdCierre->setVisible(false);
    auto* botones = new QHBoxLayout;
    for (BotonTactil* b : {CmdCierre, facturax, cmdCierreParcial}) {
        b->setMinimumWidth(estrecha ? 180 : 200);
        botones->addWidget(b);
    }
    // The panel fills the till's screen: its way out, where no title bar may be.
    botones->addStretch();
    botones->addWidget(Tactil::BotonSalir(this));

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(g);
    izquierda->addLayout(pie);
    izquierda->addStretch();
    // Where the final close is missing, the person reads why.
    lblSinCierre = etiqueta({}, Qt::AlignLeft | Qt::AlignVCenter);
    lblSinCierre->setWordWrap(true);
    lblSinCierre->setStyleSheet(QStringLiteral("color: rgb(150, 30, 30)"));
    lblSinCierre->setVisible(false);
    izquierda->addWidget(lblSinCierre);
    // On a wide screen the keys sit under the grid in the left column; on a narrow one they are
    // added below both columns further down.
    if (!estrecha)
        izquierda->addLayout(botones);

    // The attendance area, shown only while the attendance is being confirmed.
    areaAsistencia = new QWidget;
    auto* a = new QVBoxLayout(areaAsistencia);
    auto* explica = new QLabel(QStringLiteral(
        "Confirmacion de Asistencia:   Las Personas señaladas en Rojo no se presentaron a trabajar, las que estan en verde si\n"
        "es necesario  colocar una justificacion de el hecho a las rojas o cambiarle a verde si asistieron.    Las filas en verde no "
        "tienen inconveniente cualquier novedad debe ser descrita.   Las personas en verde se entiende que asistieron"));
    explica->setWordWrap(true);
    msgAsistencia = new QTableWidget(0, 3);
    msgAsistencia->setHorizontalHeaderLabels({QStringLiteral("Ok"), QStringLiteral("Nombre"), QStringLiteral("Notas")});
    msgAsistencia->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    msgAsistencia->setColumnWidth(0, estrecha ? 50 : 60);
    msgAsistencia->setColumnWidth(1, estrecha ? 150 : 220);
    msgAsistencia->verticalHeader()->setDefaultSectionSize(48);
    msgAsistencia->verticalHeader()->hide();
    QScroller::grabGesture(msgAsistencia->viewport(), QScroller::LeftMouseButtonGesture);
    Command2 = boton(QStringLiteral("Asistencia Confirmada"), QColor(0, 110, 60), 72);
    a->addWidget(explica);
    a->addWidget(msgAsistencia, 1);
    a->addWidget(Command2);
    areaAsistencia->setVisible(false);
    areaAsistencia->setMinimumWidth(estrecha ? 320 : 430);
    // Its room is kept while it is hidden: the panel's keys stay where they are when the list
    // comes or goes, and the next touch lands on the key the person saw there.
    QSizePolicy sitio = areaAsistencia->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    areaAsistencia->setSizePolicy(sitio);
    QFont fuenteLista = msgAsistencia->font();
    fuenteLista.setPointSize(12);
    msgAsistencia->setFont(fuenteLista);
    msgAsistencia->horizontalHeader()->setFont(fuenteLista);

    auto* lado = new QHBoxLayout;
    lado->addLayout(izquierda, 1);
    lado->addWidget(areaAsistencia);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(lado, 1);
    if (estrecha)
        todo->addLayout(botones);

    connect(celdas[PanelCaja::Facturas], &QAbstractButton::clicked, this, [this] {
        // The invoice screen opens only when the panel allows the query; otherwise the touch does
        // nothing.
        if (panel.PuedeConsultarFacturas())
            abrir(QStringLiteral("Consulta Facturas"));
    });
    connect(celdas[PanelCaja::Facturar], &QAbstractButton::clicked, this, [this] { abrir(QStringLiteral("Estado de las Mesas")); });
    connect(celdas[PanelCaja::CyG], &QAbstractButton::clicked, this, [this] { abrir(QStringLiteral("Compras y Gastos")); });
    connect(celdas[PanelCaja::Ventas], &QAbstractButton::clicked, this, [this] { abrir(QStringLiteral("Estado Ventas")); });
    connect(facturax, &QAbstractButton::clicked, this, [this] { abrir(QStringLiteral("Inventario de Valores en Efectivo")); });
    connect(celdas[PanelCaja::PropinasEfectivo], &QAbstractButton::clicked, this, [this] { panel.MensajePropinas(); });
    // The titles in etiquetas are hidden for as long as panel.CierreParcial runs, then shown
    // again, and the figures are redrawn. Domicilios and Descuentos keep their titles throughout.
    connect(cmdCierreParcial, &QAbstractButton::clicked, this, [this] {
        for (QLabel* l : etiquetas)
            l->setVisible(false);
        panel.CierreParcial();
        for (QLabel* l : etiquetas)
            l->setVisible(true);
        mostrar();
    });
    connect(CmdCierre, &QAbstractButton::clicked, this, [this] {
        // Redrawn after the final close, so the keys and cells follow the panel's new state.
        panel.CierreFinal();
        mostrar();
    });
    // The panel decides when the attendance list is filled; the form only gives it the way to do
    // so.
    panel.AbrirAsistencia = [this] { CargarAsistencia(); };
    // A touch on the mark or the name turns the mark; on the note, it opens the note to write
    // (the touch keyboard comes with it).
    connect(msgAsistencia, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        if (columna < 2)
            MarcarLinea(fila);
        else if (QTableWidgetItem* nota = msgAsistencia->item(fila, 2))
            msgAsistencia->editItem(nota);
    });
    connect(Command2, &QAbstractButton::clicked, this, [this] { ConfirmarAsistencia(); });
}

void FrmCaja::showEvent(QShowEvent* e)
{
    // Shown anew, the attendance is to be confirmed again; the activation that follows reads
    // the figures.
    panel.AsistenciaConfirmada = false;
    QWidget::showEvent(e);
}

bool FrmCaja::event(QEvent* e)
{
    // Each activation, including the return from a screen opened here, makes the panel read the
    // figures again before they are drawn.
    if (e->type() == QEvent::WindowActivate)
        Actualizar();
    return QWidget::event(e);
}

// The filter is installed only when Opciones::Abrir returns a window, and it stays on that window
// for the window's lifetime.
void FrmCaja::abrir(const QString& caption)
{
    // What is done on a screen opened from the panel (expenses, sales, invoices) may change the
    // day: once it closes, the attendance is confirmed again before the final close.
    if (QWidget* w = Opciones::Abrir(caption))
        w->installEventFilter(this);
}

bool FrmCaja::eventFilter(QObject* o, QEvent* e)
{
    // Only the hiding of a top-level window clears the confirmation; a child widget hidden inside
    // it does not. The event always goes on to its target.
    if (e->type() == QEvent::Hide && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
        panel.AsistenciaConfirmada = false;
    return QWidget::eventFilter(o, e);
}

void FrmCaja::Actualizar()
{
    panel.Activar();
    mostrar();
}

void FrmCaja::mostrar()
{
    for (int i = 0; i < PanelCaja::NumeroCeldas; ++i) {
        const CeldaCaja& c = panel.celda(static_cast<PanelCaja::Celda>(i));
        celdas[i]->setText(c.Texto);
        celdas[i]->setVisible(c.Visible);
    }
    // isVisibleTo(this) reads the cell's shown state relative to the panel, whether or not the
    // panel window is showing at that moment.
    lblAbonosClientes->setVisible(celdas[PanelCaja::AbonosClientes]->isVisibleTo(this));
    lblPagosProveedores->setVisible(celdas[PanelCaja::PagosProveedores]->isVisibleTo(this));
    Label12->setText(panel.Ocupacion());
    Lblfact->setText(panel.UltimaFactura());
    CmdCierre->setVisible(panel.CierreVisible());
    lblSinCierre->setText(panel.MotivoSinCierre());
    lblSinCierre->setVisible(!panel.CierreVisible() && !panel.MotivoSinCierre().isEmpty());
    cmdCierreParcial->setVisible(panel.CierreParcialVisible());
}

void FrmCaja::CargarAsistencia()
{
    // The list is rebuilt from AsistenciaPersonal::Cargar; m_asistencia keeps the same lines in
    // the same order, so row f is entry f.
    m_asistencia = AsistenciaPersonal::Cargar();
    msgAsistencia->setRowCount(0);
    for (const LineaAsistencia& l : m_asistencia) {
        const int f = msgAsistencia->rowCount();
        msgAsistencia->insertRow(f);
        msgAsistencia->setItem(f, 0, new QTableWidgetItem(l.Marca));
        msgAsistencia->setItem(f, 1, new QTableWidgetItem(l.Nombre));
        msgAsistencia->setItem(f, 2, new QTableWidgetItem(l.Notas));
        // The mark and name cells lose the editable flag, while the note keeps the item's default
        // flags, so the note is the only cell that can be written.
        for (int c = 0; c < 2; ++c)
            msgAsistencia->item(f, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (int c = 0; c < 3; ++c)
            msgAsistencia->item(f, c)->setBackground(l.Marca == QLatin1String("No") ? frm_caja::kAusente : frm_caja::kPresente);
    }
    areaAsistencia->setVisible(true);
    // The window grows to the list's side: moved back where the screen would cut it.
    if (isWindow() && layout() && screen()) {
        // The layout is activated first, so the frame already has the width the list adds. The
        // window is then pushed left until its right edge is on screen, then right until its left
        // edge is, and the left edge wins. On a screen ending at x 1279, a window at x 900 that is
        // 800 wide moves to x 480.
        layout()->activate();
        const QRect libre = screen()->availableGeometry();
        QRect r = frameGeometry();
        r.moveRight(qMin(r.right(), libre.right()));
        r.moveLeft(qMax(r.left(), libre.left()));
        if (r.topLeft() != frameGeometry().topLeft())
            move(r.topLeft());
    }
}

void FrmCaja::MarcarLinea(int fila)
{
    // A row outside m_asistencia is ignored; any mark other than "Si" turns to "Si".
    if (fila < 0 || fila >= m_asistencia.size())
        return;
    QString& m = m_asistencia[fila].Marca;
    m = m == QLatin1String("Si") ? QStringLiteral("No") : QStringLiteral("Si");
    msgAsistencia->item(fila, 0)->setText(m);
    for (int c = 0; c < 3; ++c)
        msgAsistencia->item(fila, c)->setBackground(m == QLatin1String("No") ? frm_caja::kAusente : frm_caja::kPresente);
    // After the turn, the note opens for writing, so a change of mark can be justified at once.
    msgAsistencia->setCurrentCell(fila, 2);
    msgAsistencia->editItem(msgAsistencia->item(fila, 2));
}

void FrmCaja::ConfirmarAsistencia()
{
    // The notes are read from column 2 into m_asistencia before confirming, row f into entry f.
    for (int f = 0; f < m_asistencia.size(); ++f)
        m_asistencia[f].Notas = msgAsistencia->item(f, 2)->text();
    // Confirmar returns how many lines remain unjustified. Any at all leaves the confirmation
    // false, and the list is hidden either way.
    const int sinJustificar = AsistenciaPersonal::Confirmar(m_asistencia);
    if (sinJustificar > 0)
        MsgInformacion(QStringLiteral(" hay sin confirmar %1").arg(sinJustificar));
    else
        panel.AsistenciaConfirmada = true;
    areaAsistencia->setVisible(false);
}
