/*
 * Builds the reservations window with three tabs: one to register or modify, one to consult by
 * calendar day, and one to close pending reservations. The Formulario member holds the current
 * reservation and does the saving, loading and querying. The screen reads a panel into a
 * PanelReserva and hands it to Formulario. It then writes the three amounts back from it, focuses
 * the field the result names, and refreshes the lists when the save goes through. Row picks set
 * ModoModificar and IdReservaActual. A tab change and Nuevo clear ModoModificar. LimpiarFormulario
 * resets both panels and reloads the calendar marks and the selected day's consultation.
 */
#include "reservations/screens/FrmReservas.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/Twips.h"
#include "ui/touch/CajaSinControl.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScroller>
#include <QTabWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

// Light red marks a pending reservation and light green a fulfilled one, in the lists, the legend
// and the consultation panel; the green also marks calendar days.
const QColor FrmReservas::ColorPendiente(255, 192, 192);
const QColor FrmReservas::ColorCumplida(128, 255, 128);

namespace frm_reservas {

// Finger-sized boxes with text a cashier reads at arm's length.
const QString Estilo = QStringLiteral(
    "QLineEdit, QDateEdit, QTimeEdit { font-size: 13pt; min-height: 40px; } "
    "QDateEdit::drop-down { width: 44px; } "
    "QTimeEdit::up-button, QTimeEdit::down-button { width: 40px; } "
    "QLabel { font-size: 11pt; } QGroupBox { font-size: 11pt; font-weight: bold; } "
    "QTabBar::tab { font-size: 13pt; min-height: 44px; min-width: 220px; padding: 0 12px; } "
    "QPushButton { font-size: 12pt; min-height: 48px; }");

QLineEdit* caja(const char* nombre)
{
    auto* t = new QLineEdit;
    t->setObjectName(QString::fromLatin1(nombre));
    return t;
}

// A money box for one means of deposit, with the means as its caption.
TextValidador* abono(const char* nombre, const QString& medio)
{
    auto* t = new TextValidador;
    t->setObjectName(QString::fromLatin1(nombre));
    t->setCaption(medio);
    t->setTipo(TextValidador::TipoMonto());
    t->setFixedHeight(46);
    return t;
}

QDateEdit* fecha(const char* nombre)
{
    auto* d = new QDateEdit;
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QTimeEdit* hora(const char* nombre)
{
    auto* h = new QTimeEdit;
    h->setObjectName(QString::fromLatin1(nombre));
    h->setDisplayFormat(QStringLiteral("HH:mm"));
    return h;
}

// A label over its box, in the cell of a grid layout.
void campo(QGridLayout* g, int fila, int col, const QString& etiqueta, QWidget* w, int ancho = 1)
{
    // Each logical row takes two grid rows, label above box, so row n sits at grid rows 2n and
    // 2n+1; ancho spans columns. Example: campo(datos, 3, 0, …) puts the Observaciones label at
    // grid row 6 and its box at 7.
    g->addWidget(new QLabel(etiqueta), fila * 2, col);
    g->addWidget(w, fila * 2 + 1, col, 1, ancho);
}

FlexGridReport* grilla(const char* nombre)
{
    auto* g = new FlexGridReport;
    g->setObjectName(QString::fromLatin1(nombre));
    // Lets a finger drag scroll the report's table.
    QScroller::grabGesture(g->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    return g;
}

BtnGeneral* boton(int tipo, const QString& caption)
{
    auto* b = new BtnGeneral;
    b->setTipo(tipo);
    b->setCaption(caption);
    return b;
}

// The time the panels start at: this hour, on the hour.
QTime enPunto()
{
    // Example: at 14:37 this gives 14:00.
    return QTime(QTime::currentTime().hour(), 0);
}

QString fondo(const QColor& c)
{
    // The selector names both frames, so one sheet serves whichever of them it is set on; name()
    // gives the colour as #rrggbb.
    return QStringLiteral("#Frame, #frmConsultaReserva { background: %1; }").arg(c.name());
}

} // namespace frm_reservas

FrmReservas::FrmReservas(QWidget* parent) : QWidget(parent)
{
    using namespace frm_reservas;
    setObjectName(QStringLiteral("FrmReservas"));
    setWindowTitle(QStringLiteral("Registro de Reservas"));
    setWindowIcon(QApplication::windowIcon());
    // Set on the window, the sheet reaches every box, label, tab and button inside it.
    setStyleSheet(Estilo);
    SSTab = new QTabWidget;

    // ---- "Registrar o Modificar"
    auto* registro = new QWidget;
    fgrReservasHoy = grilla("fgrReservasHoy");
    frmRegistroReserva = new ControlPanelXP;
    frmRegistroReserva->setObjectName(QStringLiteral("frmRegistroReserva"));
    frmRegistroReserva->setCaption(QStringLiteral("Datos para la Reserva"));
    frmRegistroReserva->setCanExpand(false);
    // The registration panel's height is fixed at 555 pixels, given to it in twips.
    frmRegistroReserva->setSizeHeight(Twips::aTwips(555));
    Frame = new QFrame;
    Frame->setObjectName(QStringLiteral("Frame"));
    TextNombreCliente = caja("TextNombreCliente");
    TextTelefono = caja("TextTelefono");
    dtpFecha = fecha("dtpFecha");
    lblDiaSemana = new QLabel;
    lblDiaSemana->setObjectName(QStringLiteral("lblDiaSemana"));
    lblDiaSemana->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
    dtpHora = hora("dtpHora");
    TextPersonas = caja("TextPersonas");
    // 0 to 32767 is the range of the qint16 that clsReserva keeps for Personas.
    TextPersonas->setValidator(new QIntValidator(0, 32767, TextPersonas));
    MarcarCajaNumero(TextPersonas);
    TextMesa = caja("TextMesa");
    TextDetalles = caja("TextDetalles");
    auto* datos = new QGridLayout(Frame);
    campo(datos, 0, 0, QStringLiteral("A Nombre de"), TextNombreCliente, 2);
    campo(datos, 0, 2, QStringLiteral("Telefono"), TextTelefono);
    auto* dia = new QHBoxLayout;
    dia->addWidget(dtpFecha, 1);
    dia->addWidget(lblDiaSemana);
    // Grid rows 2 and 3 hold the date label and, across two columns, the date with its weekday
    // beside it, where campo(datos, 1, 0, …) would have gone.
    datos->addWidget(new QLabel(QStringLiteral("Para el Dia")), 2, 0);
    datos->addLayout(dia, 3, 0, 1, 2);
    // Logical row 1, column 2: grid rows 2 and 3, beside the date.
    campo(datos, 1, 2, QStringLiteral("Hora"), dtpHora);
    campo(datos, 2, 0, QStringLiteral("Numero de Personas"), TextPersonas);
    campo(datos, 2, 1, QStringLiteral("Mesa"), TextMesa);
    campo(datos, 3, 0, QStringLiteral("Observaciones"), TextDetalles, 3);
    frmAbono = new QGroupBox(QStringLiteral("Abono"));
    txtAbonoEfectivo = abono("txtAbonoEfectivo", QStringLiteral("Efectivo"));
    txtAbonoTarjeta = abono("txtAbonoTarjeta", QStringLiteral("Tarjeta"));
    txtAbonoConsignacion = abono("txtAbonoConsignacion", QStringLiteral("Consignacion"));
    auto* abonos = new QGridLayout(frmAbono);
    campo(abonos, 0, 0, QStringLiteral("Efectivo"), txtAbonoEfectivo);
    campo(abonos, 0, 1, QStringLiteral("Tarjeta"), txtAbonoTarjeta);
    campo(abonos, 0, 2, QStringLiteral("Consignacion"), txtAbonoConsignacion);
    // Grid row 8 lies below Observaciones, which takes grid rows 6 and 7.
    datos->addWidget(frmAbono, 8, 0, 1, 3);
    // A plain button whose text shows the state; a click asks Formulario to fulfil the
    // reservation. It stays hidden until a reservation of today's list is picked.
    chkEstado = new QPushButton(QStringLiteral("Estado de Reserva"));
    chkEstado->setObjectName(QStringLiteral("chkEstado"));
    chkEstado->setMinimumWidth(200);
    BtnRegistrar = boton(1, QStringLiteral("Guardar"));
    cmdNuevo = boton(9, QStringLiteral("Nuevo"));
    cmdImprimir = boton(5, QStringLiteral("Imprimir"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(chkEstado);
    botones->addStretch(1);
    botones->addWidget(cmdNuevo);
    botones->addWidget(cmdImprimir);
    botones->addWidget(BtnRegistrar);
    auto* panel = new QVBoxLayout(frmRegistroReserva);
    panel->setContentsMargins(10, 34, 10, 10);
    panel->addWidget(Frame);
    panel->addStretch(1);
    panel->addLayout(botones);
    auto* hoy = new QVBoxLayout;
    hoy->addWidget(new QLabel(QStringLiteral("Reservas Registradas Hoy")));
    hoy->addWidget(fgrReservasHoy, 1);
    auto* r = new QHBoxLayout(registro);
    r->addLayout(hoy, 4);
    // AlignTop keeps the panel at its own height at the top, instead of stretching it down the
    // tab.
    r->addWidget(frmRegistroReserva, 5, Qt::AlignTop);
    SSTab->addTab(registro, QStringLiteral("Registrar o Modificar"));

    // ---- "Consulta"
    auto* consulta = new QWidget;
    dtpAlmanaque = new QCalendarWidget;
    dtpAlmanaque->setObjectName(QStringLiteral("dtpAlmanaque"));
    dtpAlmanaque->setGridVisible(true);
    dtpAlmanaque->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Month and weekday names in Colombian Spanish.
    dtpAlmanaque->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    dtpAlmanaque->setStyleSheet(QStringLiteral("QCalendarWidget QAbstractItemView { font-size: 13pt; } "
                                               "QCalendarWidget QToolButton { font-size: 13pt; min-height: 40px; min-width: 44px; }"));
    dtpAlmanaque->setMinimumSize(430, 330);
    LabelFechaConsulta = new QLabel(QStringLiteral("Fecha Consulta"));
    LabelFechaConsulta->setObjectName(QStringLiteral("LabelFechaConsulta"));
    LabelFechaConsulta->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
    fgrConsultaReservas = grilla("fgrConsultaReservas");
    frmConsultaReserva = new QFrame;
    frmConsultaReserva->setObjectName(QStringLiteral("frmConsultaReserva"));
    frmConsultaReserva->setFrameShape(QFrame::StyledPanel);
    txtClienteConsulta = caja("txtClienteConsulta");
    txtTelefonoConsulta = caja("txtTelefonoConsulta");
    dtpFechaConsulta = fecha("dtpFechaConsulta");
    dtpHoraConsulta = hora("dtpHoraConsulta");
    txtPersonasConsulta = caja("txtPersonasConsulta");
    txtPersonasConsulta->setValidator(new QIntValidator(0, 32767, txtPersonasConsulta));
    MarcarCajaNumero(txtPersonasConsulta);
    txtMesaConsulta = caja("txtMesaConsulta");
    txtDetalleConsulta = caja("txtDetalleConsulta");
    auto* datosConsulta = new QGridLayout(frmConsultaReserva);
    campo(datosConsulta, 0, 0, QStringLiteral("Cliente"), txtClienteConsulta, 2);
    campo(datosConsulta, 0, 2, QStringLiteral("Telefono"), txtTelefonoConsulta);
    campo(datosConsulta, 1, 0, QStringLiteral("Fecha Reserva"), dtpFechaConsulta);
    campo(datosConsulta, 1, 1, QStringLiteral("Hora"), dtpHoraConsulta);
    campo(datosConsulta, 1, 2, QStringLiteral("Numero de Personas"), txtPersonasConsulta);
    campo(datosConsulta, 2, 0, QStringLiteral("Mesa"), txtMesaConsulta);
    campo(datosConsulta, 2, 1, QStringLiteral("Observaciones"), txtDetalleConsulta, 2);
    frmAbonoConsulta = new QGroupBox(QStringLiteral("Abono"));
    lblAbonoEfectivo = new QLabel;
    lblAbonoTarjeta = new QLabel;
    lblAbonoConsignacion = new QLabel;
    txtAbonoEfectivoConsulta = abono("txtAbonoEfectivoConsulta", QStringLiteral("+ Efectivo"));
    txtAbonoTarjetaConsulta = abono("txtAbonoTarjetaConsulta", QStringLiteral("+ Tarjeta"));
    txtAbonoConsignacionConsulta = abono("txtAbonoConsignacionConsulta", QStringLiteral("+ Consignacion"));
    auto* abonosConsulta = new QGridLayout(frmAbonoConsulta);
    int columna = 0;
    // Each means gets a column of the box, with its name and registered amount on top and a box
    // for an amount to add below.
    for (auto [medio, registrado, adicional] : {std::tuple{QStringLiteral("Efectivo"), lblAbonoEfectivo, txtAbonoEfectivoConsulta},
                                                std::tuple{QStringLiteral("Tarjeta"), lblAbonoTarjeta, txtAbonoTarjetaConsulta},
                                                std::tuple{QStringLiteral("Consignacion"), lblAbonoConsignacion, txtAbonoConsignacionConsulta}}) {
        auto* fila = new QHBoxLayout;
        fila->addWidget(new QLabel(medio));
        registrado->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
        registrado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fila->addWidget(registrado, 1);
        // Grid row 0 holds the registered amounts and row 1 the boxes; columna moves one column
        // per means.
        abonosConsulta->addLayout(fila, 0, columna);
        abonosConsulta->addWidget(adicional, 1, columna++);
    }
    // Grid row 6 comes below Mesa and Observaciones, which take grid rows 4 and 5; the buttons
    // follow at row 7.
    datosConsulta->addWidget(frmAbonoConsulta, 6, 0, 1, 3);
    cmdModificar = boton(8, QStringLiteral("Modificar"));
    cmdImprimirConsulta = boton(5, QStringLiteral("Imprimir"));
    auto* botonesConsulta = new QHBoxLayout;
    botonesConsulta->addStretch(1);
    botonesConsulta->addWidget(cmdImprimirConsulta);
    botonesConsulta->addWidget(cmdModificar);
    datosConsulta->addLayout(botonesConsulta, 7, 0, 1, 3);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(dtpAlmanaque);
    izquierda->addWidget(LabelFechaConsulta);
    izquierda->addWidget(fgrConsultaReservas, 1);
    auto* c = new QHBoxLayout(consulta);
    c->addLayout(izquierda, 4);
    c->addWidget(frmConsultaReserva, 5, Qt::AlignTop);
    SSTab->addTab(consulta, QStringLiteral("Consulta"));

    // ---- "Sin Cumplirr"
    auto* pendientes = new QWidget;
    fgrListaPendientes = grilla("fgrListaPendientes");
    auto* ayuda = new QLabel(QStringLiteral("Puede hacer clic sobre una reserva para cumplirla o sobre la fecha para cambiar el dia y que se "
                                            "cumpla otro dia"));
    ayuda->setWordWrap(true);
    auto* p = new QVBoxLayout(pendientes);
    p->addWidget(ayuda);
    p->addWidget(fgrListaPendientes, 1);
    SSTab->addTab(pendientes, QStringLiteral("Sin Cumplirr"));

    // ---- below the tabs: the legend and "Cerrar"
    cmdCerrar = boton(3, QStringLiteral("Cerrar"));
    auto* pie = new QHBoxLayout;
    for (const auto& [color, texto] : {std::pair{ColorPendiente, QStringLiteral("Reserva Pendiente")},
                                       std::pair{ColorCumplida, QStringLiteral("Reserva Cumplida")}}) {
        auto* muestra = new QLabel;
        muestra->setObjectName(QStringLiteral("shpEstado"));
        muestra->setFixedSize(30, 30);
        // A colour swatch for the legend, bordered so the light colours stand out from the window.
        muestra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #555;").arg(color.name()));
        pie->addWidget(muestra);
        pie->addWidget(new QLabel(texto));
        pie->addSpacing(24);
    }
    pie->addStretch(1);
    pie->addWidget(cmdCerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab, 1);
    todo->addLayout(pie);
    resize(1340, 700);

    // ---- opening
    dtpAlmanaque->setSelectedDate(FechaTrabajo());
    LimpiarFormulario();
    CargarConsultaDia(FechaTrabajo());
    CargarReservasHoy();
    CargarPendientes();
    // Hidden until a reservation of today's list is picked, since a new reservation has no state
    // yet.
    chkEstado->hide();
    // Called directly because the dateChanged link is only made below, after LimpiarFormulario has
    // already set the date.
    MostrarDiaSemana();

    // Any tab change leaves edit mode and clears both panels, so a reservation picked on one tab
    // is not saved from another.
    connect(SSTab, &QTabWidget::currentChanged, this, [this] {
        Formulario.ModoModificar = false;
        LimpiarFormulario();
    });
    connect(cmdNuevo, &BtnGeneral::Click, this, &FrmReservas::Nuevo);
    connect(BtnRegistrar, &BtnGeneral::Click, this, &FrmReservas::Guardar);
    connect(fgrReservasHoy, &FlexGridReport::SelectRow, this, [this] { SeleccionReservaHoy(fgrReservasHoy->row()); });
    connect(chkEstado, &QPushButton::clicked, this, &FrmReservas::CambiarEstado);
    connect(cmdImprimir, &BtnGeneral::Click, this, &FrmReservas::Imprimir);
    connect(cmdImprimirConsulta, &BtnGeneral::Click, this, &FrmReservas::Imprimir);
    connect(dtpAlmanaque, &QCalendarWidget::clicked, this, &FrmReservas::SeleccionDia);
    connect(dtpAlmanaque, &QCalendarWidget::currentPageChanged, this, &FrmReservas::MarcarDiasReservas);
    connect(fgrConsultaReservas, &FlexGridReport::SelectRow, this, [this] { SeleccionConsulta(fgrConsultaReservas->row()); });
    connect(cmdModificar, &BtnGeneral::Click, this, &FrmReservas::Modificar);
    // The touched column goes along so that only the Cerrar column acts.
    connect(fgrListaPendientes, &FlexGridReport::SelectRow, this,
            [this] { SeleccionPendiente(fgrListaPendientes->row(), fgrListaPendientes->Col().toInt()); });
    connect(dtpFecha, &QDateEdit::dateChanged, this, &FrmReservas::MostrarDiaSemana);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Enter moves on as the panel is read.
    connect(TextNombreCliente, &QLineEdit::returnPressed, TextTelefono, qOverload<>(&QWidget::setFocus));
    connect(TextTelefono, &QLineEdit::returnPressed, dtpFecha, qOverload<>(&QWidget::setFocus));
    connect(TextPersonas, &QLineEdit::returnPressed, TextMesa, qOverload<>(&QWidget::setFocus));
    connect(TextMesa, &QLineEdit::returnPressed, TextDetalles, qOverload<>(&QWidget::setFocus));
    connect(TextDetalles, &QLineEdit::returnPressed, txtAbonoEfectivo, qOverload<>(&QWidget::setFocus));
}

void FrmReservas::LimpiarFormulario()
{
    Formulario.Limpiar();
    // Clears the text boxes of both panels; the consultation's registered-amount labels are not
    // among them.
    for (QLineEdit* t : {TextNombreCliente, TextTelefono, TextPersonas, TextMesa, TextDetalles, txtClienteConsulta, txtTelefonoConsulta,
                         txtPersonasConsulta, txtMesaConsulta, txtDetalleConsulta})
        t->clear();
    for (TextValidador* t : {txtAbonoEfectivo, txtAbonoTarjeta, txtAbonoConsignacion, txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta,
                             txtAbonoConsignacionConsulta})
        t->setText(QString());
    // Times go back to the current hour on the hour, and dates to the working date.
    dtpHora->setTime(frm_reservas::enPunto());
    dtpFecha->setDate(FechaTrabajo());
    dtpHoraConsulta->setTime(frm_reservas::enPunto());
    dtpFechaConsulta->setDate(FechaTrabajo());
    // Each clear also refreshes the calendar marks and the selected day's consultation, so a
    // reservation just saved or modified shows there.
    MarcarDiasReservas();
    CargarConsultaDia(dtpAlmanaque->selectedDate());
}

void FrmReservas::Nuevo()
{
    // The panels are cleared first, and edit mode is then left, so the new reservation is
    // registered rather than saved over the last one picked.
    LimpiarFormulario();
    Formulario.ModoModificar = false;
    chkEstado->hide();
    frmRegistroReserva->setVisible(true);
    // CargarReservaRegistro may have disabled and restyled the frame; Nuevo enables it and drops
    // its sheet so a new reservation can be typed.
    Frame->setEnabled(true);
    Frame->setStyleSheet(QString());
    TextNombreCliente->setFocus();
}

PanelReserva FrmReservas::panelRegistro() const
{
    // Reads the registration panel as typed, with the numbers and amounts still as text; the
    // checks are made by Formulario.
    PanelReserva p;
    p.Nombre = TextNombreCliente->text();
    p.Telefono = TextTelefono->text();
    p.Fecha = dtpFecha->date();
    p.Hora = dtpHora->time();
    p.Personas = TextPersonas->text();
    p.Mesa = TextMesa->text();
    p.Detalles = TextDetalles->text();
    p.Efectivo = txtAbonoEfectivo->Text();
    p.Tarjeta = txtAbonoTarjeta->Text();
    p.Consignacion = txtAbonoConsignacion->Text();
    return p;
}

PanelReserva FrmReservas::panelConsulta() const
{
    // The same reading for the consultation panel; its deposit boxes are the "+" ones beside the
    // registered amounts in the labels.
    PanelReserva p;
    p.Nombre = txtClienteConsulta->text();
    p.Telefono = txtTelefonoConsulta->text();
    p.Fecha = dtpFechaConsulta->date();
    p.Hora = dtpHoraConsulta->time();
    p.Personas = txtPersonasConsulta->text();
    p.Mesa = txtMesaConsulta->text();
    p.Detalles = txtDetalleConsulta->text();
    p.Efectivo = txtAbonoEfectivoConsulta->Text();
    p.Tarjeta = txtAbonoTarjetaConsulta->Text();
    p.Consignacion = txtAbonoConsignacionConsulta->Text();
    return p;
}

void FrmReservas::enfocar(DAO_Reservas::Campo campo, QWidget* personas, QWidget* mesa, QWidget* fecha, QWidget* nombre)
{
    // Each panel passes its own widgets, so one result focuses the right box on either tab;
    // Ninguno leaves focus where it is.
    switch (campo) {
    case DAO_Reservas::Campo::Nombre:
        nombre->setFocus();
        break;
    case DAO_Reservas::Campo::Personas:
        personas->setFocus();
        break;
    case DAO_Reservas::Campo::Mesa:
        mesa->setFocus();
        break;
    case DAO_Reservas::Campo::Fecha:
        fecha->setFocus();
        break;
    case DAO_Reservas::Campo::Ninguno:
        break;
    }
}

void FrmReservas::Guardar()
{
    // p goes to Formulario.Guardar, and the three amount boxes are rewritten from it afterwards,
    // whether or not the save went through.
    PanelReserva p = panelRegistro();
    const ResultadoGuardar r = Formulario.Guardar(p);
    txtAbonoEfectivo->setText(p.Efectivo);
    txtAbonoTarjeta->setText(p.Tarjeta);
    txtAbonoConsignacion->setText(p.Consignacion);
    // Focus goes to the field the result names, typically the one the cashier must correct.
    enfocar(r.Campo, TextPersonas, TextMesa, dtpFecha, TextNombreCliente);
    // Saved: the panels are cleared and the lists show it. Refused: what was typed stays.
    if (r.Guardada) {
        LimpiarFormulario();
        CargarReservasHoy();
    }
}

void FrmReservas::SeleccionReservaHoy(int fila)
{
    // Row 0 holds the titles that llenarLista writes, so data rows start at 1; picks outside the
    // rows are ignored.
    if (fila < 1 || fila >= fgrReservasHoy->rows())
        return;
    const int id = fgrReservasHoy->TextMatrix(fila, QStringLiteral("ID")).toInt();
    // A cell that is not a number gives 0 from toInt(), so such a row is ignored.
    if (id < 1)
        return;
    // Shows the state button and enters edit mode for that number before loading it into the
    // registration panel.
    chkEstado->show();
    Formulario.ModoModificar = true;
    Formulario.IdReservaActual = id;
    CargarReservaRegistro(id);
}

void FrmReservas::CargarReservaRegistro(int idReserva)
{
    // When Formulario cannot load the reservation, the panel keeps what it showed.
    if (!Formulario.CargarReserva(idReserva))
        return;
    const PanelReserva p = Formulario.PanelDeReserva();
    TextNombreCliente->setText(p.Nombre);
    TextTelefono->setText(p.Telefono);
    dtpHora->setTime(p.Hora);
    TextPersonas->setText(p.Personas);
    txtAbonoEfectivo->setText(p.Efectivo);
    txtAbonoTarjeta->setText(p.Tarjeta);
    txtAbonoConsignacion->setText(p.Consignacion);
    TextDetalles->setText(p.Detalles);
    TextMesa->setText(p.Mesa);
    dtpFecha->setDate(p.Fecha);
    const bool pendiente = Formulario.ReservaPendiente();
    // A pending reservation shows "Pendiente" and the button can fulfil it; a fulfilled one shows
    // "Cumplida" with the button disabled.
    chkEstado->setText(pendiente ? DAO_Reservas::Pendiente : DAO_Reservas::Cumplida);
    chkEstado->setEnabled(pendiente);
    // The data frame is enabled, grey with white labels, for a pending reservation. For a
    // fulfilled one it is disabled with the default look.
    Frame->setEnabled(pendiente);
    Frame->setStyleSheet(pendiente ? frm_reservas::fondo(QColor(128, 128, 128)) + QStringLiteral(" #Frame QLabel { color: white; }")
                                   : QString());
}

void FrmReservas::CambiarEstado()
{
    // The panel goes as typed; on success the reservation is reloaded so the button and frame show
    // its new state.
    if (Formulario.CumplirReserva(panelRegistro()))
        CargarReservaRegistro(Formulario.IdReservaActual);
}

void FrmReservas::Imprimir()
{
    // Both print buttons reach this one call, so what is printed rests with Formulario, not with
    // the tab the button sits on.
    Formulario.ImprimirTiquete();
}

void FrmReservas::SeleccionDia(const QDate& dia)
{
    // Clearing already reloads the consultation for the calendar's selected day; the next load
    // then uses the clicked day itself.
    LimpiarFormulario();
    CargarConsultaDia(dia);
}

void FrmReservas::MarcarDiasReservas()
{
    // The days of the month shown that hold reservations, in the light green of the lists.
    dtpAlmanaque->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat marca;
    marca.setBackground(ColorCumplida);
    marca.setFontWeight(QFont::Bold);
    // Called on every page change with the month and year now shown.
    for (const QDate& d : Formulario.DiasMarcados(dtpAlmanaque->monthShown(), dtpAlmanaque->yearShown()))
        dtpAlmanaque->setDateTextFormat(d, marca);
}

void FrmReservas::CargarConsultaDia(const QDate& dia)
{
    Recordset rs = Formulario.ConsultaDia(dia);
    fgrConsultaReservas->CargarTabla(rs);
    // Widths and colours are set only when at least one data row sits below the titles.
    if (fgrConsultaReservas->rows() > 1) {
        fgrConsultaReservas->setRowHeightMin(600);
        // IdCodigo and Estado get a width of 10, close to hidden, yet their cells are still read
        // for the pick and the colour below.
        for (const auto& [titulo, ancho] : {std::pair{"Detalles", 2000}, {"Nombre", 2000}, {"IdCodigo", 10}, {"Estado", 10}})
            fgrConsultaReservas->setColWidth(QString::fromLatin1(titulo), ancho);
        // Each row is painted by its Estado text: exactly DAO_Reservas::Pendiente gives light red,
        // and any other text gives light green.
        for (int f = 1; f < fgrConsultaReservas->rows(); ++f)
            fgrConsultaReservas->PintarFila(f, fgrConsultaReservas->TextMatrix(f, QStringLiteral("Estado")) == DAO_Reservas::Pendiente
                                                   ? ColorPendiente
                                                   : ColorCumplida);
    }
    LabelFechaConsulta->setText(FormularioReservas::TituloConsulta(dia));
}

void FrmReservas::SeleccionConsulta(int fila)
{
    // Same bounds as today's list; this pick loads into the consultation panel and leaves
    // chkEstado alone.
    if (fila < 1 || fila >= fgrConsultaReservas->rows())
        return;
    const int id = fgrConsultaReservas->TextMatrix(fila, QStringLiteral("IdCodigo")).toInt();
    if (id < 1)
        return;
    Formulario.ModoModificar = true;
    Formulario.IdReservaActual = id;
    CargarReservaConsulta(id);
}

void FrmReservas::CargarReservaConsulta(int idReserva)
{
    if (!Formulario.CargarReserva(idReserva))
        return;
    const PanelReserva p = Formulario.PanelDeReserva();
    // The registered deposits by means come from Formulario.Reserva, not the panel, and go into
    // the labels.
    const clsReserva& r = Formulario.Reserva;
    txtClienteConsulta->setText(p.Nombre);
    txtTelefonoConsulta->setText(p.Telefono);
    dtpHoraConsulta->setTime(p.Hora);
    dtpFechaConsulta->setDate(p.Fecha);
    txtPersonasConsulta->setText(p.Personas);
    lblAbonoEfectivo->setText(FormularioReservas::Monto(r.AbonoEfectivo));
    lblAbonoTarjeta->setText(FormularioReservas::Monto(r.AbonoTarjeta));
    lblAbonoConsignacion->setText(FormularioReservas::Monto(r.AbonoConsignacion));
    txtDetalleConsulta->setText(p.Detalles);
    txtMesaConsulta->setText(p.Mesa);
    const bool pendiente = Formulario.ReservaPendiente();
    // A fulfilled reservation's panel is disabled on light green; a pending one stays editable
    // with the default look.
    frmConsultaReserva->setEnabled(pendiente);
    frmConsultaReserva->setStyleSheet(pendiente ? QString() : frm_reservas::fondo(ColorCumplida));
    // The "+" boxes start at 0 for each loaded reservation, so an earlier entry is not carried
    // over.
    for (TextValidador* t : {txtAbonoEfectivoConsulta, txtAbonoTarjetaConsulta, txtAbonoConsignacionConsulta})
        t->setText(QStringLiteral("0"));
}

void FrmReservas::Modificar()
{
    // Without a picked reservation number, below 1, there is nothing to modify.
    if (Formulario.IdReservaActual < 1)
        return;
    PanelReserva p = panelConsulta();
    // As in Guardar, the boxes are rewritten from p after the call, and focus goes to the field
    // the result names.
    const ResultadoGuardar r = Formulario.Modificar(p);
    txtAbonoEfectivoConsulta->setText(p.Efectivo);
    txtAbonoTarjetaConsulta->setText(p.Tarjeta);
    txtAbonoConsignacionConsulta->setText(p.Consignacion);
    enfocar(r.Campo, txtPersonasConsulta, txtMesaConsulta, dtpFechaConsulta, txtClienteConsulta);
    if (r.Guardada) {
        LimpiarFormulario();
        // LimpiarFormulario does not touch these labels, so a successful change clears them here.
        for (QLabel* l : {lblAbonoEfectivo, lblAbonoTarjeta, lblAbonoConsignacion})
            l->clear();
    }
}

void FrmReservas::SeleccionPendiente(int fila, int columna)
{
    // Only column 6 acts: the Cerrar column that llenarLista adds after the six data columns (0 to
    // 5). Example: a touch on Cliente, column 2, does nothing.
    if (fila < 1 || fila >= fgrListaPendientes->rows() || columna != 6)
        return;
    const int id = fgrListaPendientes->TextMatrix(fila, QStringLiteral("ID")).toInt();
    // The row is matched by ID against m_pendientes, the rows the grid was filled from, so
    // CerrarPendiente gets the loaded FilaReserva. An ID not found does nothing, and the list is
    // reloaded only on success.
    for (const FilaReserva& f : m_pendientes)
        if (f.Id == id) {
            if (Formulario.CerrarPendiente(f))
                CargarPendientes();
            return;
        }
}

void FrmReservas::llenarLista(FlexGridReport* grilla, const std::vector<FilaReserva>& filas, bool conCerrar)
{
    // Six titles, plus Cerrar for the pending list; they go into row 0, so data rows start at 1.
    QStringList titulos{QStringLiteral("ID"), QStringLiteral("Fecha"), QStringLiteral("Cliente"), QStringLiteral("Abono"),
                        QStringLiteral("Especie"), QStringLiteral("Detalles")};
    if (conCerrar)
        titulos << QStringLiteral("Cerrar");
    grilla->Limpiar();
    grilla->setRowHeightMin(600);
    grilla->setCols(int(titulos.size()));
    // The grid starts with only the title row; every reservation is then added after it.
    grilla->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        grilla->setTextMatrix(0, c, titulos[c]);
    for (const FilaReserva& f : filas) {
        QStringList celdas{QString::number(f.Id), f.Fecha, f.Cliente, f.AbonoTexto, f.Especie, f.Detalles};
        if (conCerrar)
            celdas << QStringLiteral("Clic para cerrar");
        // The cells are joined by tabs in the same order as the titles; the row painted next is
        // the last one, rows() - 1.
        grilla->AddItem(celdas.join(QLatin1Char('\t')));
        grilla->PintarFila(grilla->rows() - 1, f.Pendiente ? ColorPendiente : ColorCumplida);
    }
    grilla->FormatoTabla();
    // ID gets width 0, hidden but still read by the picks; Cliente and Detalles get 2600 each.
    grilla->setColWidth(QStringLiteral("ID"), 0);
    grilla->setColWidth(QStringLiteral("Cliente"), 2600);
    grilla->setColWidth(QStringLiteral("Detalles"), 2600);
    // Only the pending list sets these widths; today's list leaves Fecha, Especie and Abono as
    // they stood after FormatoTabla.
    if (conCerrar) {
        for (const auto& [titulo, ancho] : {std::pair{"Fecha", 1500}, {"Especie", 1500}, {"Abono", 1500}, {"Cerrar", 2000}})
            grilla->setColWidth(QString::fromLatin1(titulo), ancho);
    }
}

void FrmReservas::CargarReservasHoy()
{
    // Today's list has no Cerrar column, and its rows are not kept: a pick reads the ID cell and
    // loads from Formulario.
    llenarLista(fgrReservasHoy, Formulario.ReservasHoy(), false);
}

void FrmReservas::CargarPendientes()
{
    // The rows are kept so SeleccionPendiente can hand the whole FilaReserva back to Formulario.
    m_pendientes = Formulario.Pendientes();
    llenarLista(fgrListaPendientes, m_pendientes, true);
}

void FrmReservas::MostrarDiaSemana()
{
    // Redone on every date change of dtpFecha, and once at opening.
    lblDiaSemana->setText(FormularioReservas::DiaSemana(dtpFecha->date()));
}
