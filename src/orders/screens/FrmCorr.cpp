/*
 * Lets a user delete pending order lines from one of two panels, and Cargar picks which one by the
 * user's right to delete dispatched lines. Cargar reads the pending lines into m_lineas, rebuilds
 * both grids and clears the marks, on opening and again on every activation. On the list panel,
 * clicks toggle grid row numbers in m_marcadas. Borrar then sends the id and table of each marked
 * row to BorradoComandas. On the one-line panel, the arrows move m_actual around m_lineas.
 * Eliminar reveals the code entry, and Aceptar deletes the shown line if it is undispatched, then
 * reloads.
 */
#include "orders/screens/FrmCorr.h"
#include "ui/touch/Tactil.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "orders/BorradoComandas.h"
#include "orders/DAO_Comandas.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Text colour of a marked row; kNegro puts an unmarked row back.
const QColor kRojo(255, 0, 0);
const QColor kNegro(0, 0, 0);

// Bold label that holds one field of the line shown on the one-line panel.
QLabel* valor()
{
    auto* l = new QLabel;
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}
}

// Both panels are built once here; each Cargar shows just one of them.
FrmCorr::FrmCorr(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Situacion de Registros"));

    frmMaestro = new QFrame;
    msgListaPendientes = new GrillaFlex;
    msgListaPedidos = new GrillaFlex;
    cmdBorrar = new BtnGeneral;
    cmdBorrar->setTipo(0);
    cmdBorrar->setCaption(QStringLiteral("Borrar"));
    cmdSalir = new BtnGeneral;
    cmdSalir->setTipo(3);
    auto* instruccion = new QLabel(QStringLiteral("Clic para marcar en rojo los registros que se quieran eliminar, puede marcar en rojo "
                                                  "todo el pedido en la lista de la derecha"));
    instruccion->setWordWrap(true);
    auto* maestro = new QGridLayout(frmMaestro);
    maestro->addWidget(instruccion, 0, 0, 1, 2);
    maestro->addWidget(msgListaPendientes, 1, 0);
    maestro->addWidget(msgListaPedidos, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdBorrar);
    botones->addWidget(cmdSalir);
    maestro->addLayout(botones, 2, 0, 1, 2);
    maestro->setColumnStretch(0, 4);
    maestro->setColumnStretch(1, 1);

    frmSupervisor = new QFrame;
    Command1 = new QPushButton(QStringLiteral("<<"));
    Command2 = new QPushButton(QStringLiteral("<"));
    Command3 = new QPushButton(QStringLiteral(">"));
    Command4 = new QPushButton(QStringLiteral(">>"));
    Label7 = valor();
    Label8 = valor();
    Label9 = valor();
    lblMesero = valor();
    Label11 = valor();
    Label12 = valor();
    Label13 = new QLabel;
    Label14 = new QLabel;
    lblDespachado = new QLabel;
    Label16 = new QLabel(QStringLiteral("Contraseña Mesero"));
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"));
    txtClaveAutorizacion = new QLineEdit;
    txtClaveAutorizacion->setEchoMode(QLineEdit::Password);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"));
    auto* sup = new QGridLayout(frmSupervisor);
    const QStringList captions{QStringLiteral("Producto"), QStringLiteral("Cantidad"), QStringLiteral("Mesa"), QStringLiteral("Mesero"),
                               QStringLiteral("Hora Pedido"), QStringLiteral("Valor")};
    const QList<QLabel*> valores{Label7, Label8, Label9, lblMesero, Label11, Label12};
    for (int i = 0; i < captions.size(); ++i) {
        sup->addWidget(new QLabel(captions[i]), i, 0);
        sup->addWidget(valores[i], i, 1);
    }
    sup->addWidget(Label13, 6, 0, 1, 2);
    sup->addWidget(Label14, 7, 0, 1, 2);
    sup->addWidget(lblDespachado, 8, 0, 1, 2);
    auto* nav = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, cmdEliminar})
        nav->addWidget(b);
    sup->addLayout(nav, 9, 0, 1, 2);
    sup->addWidget(Label16, 10, 0);
    sup->addWidget(txtClaveAutorizacion, 10, 1);
    sup->addWidget(cmdAceptar, 11, 1);
    // The code entry row stays hidden until Eliminar shows it.
    for (QWidget* w : {static_cast<QWidget*>(Label16), static_cast<QWidget*>(txtClaveAutorizacion), static_cast<QWidget*>(cmdAceptar)})
        w->hide();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(frmMaestro);
    todo->addWidget(frmSupervisor);
    resize(1000, 600);

    // The table counts its rows below the title row; the grid counts the title row as 0.
    connect(msgListaPendientes, &QTableWidget::cellClicked, this,
            [this](int fila, int) { MarcarFila(fila + msgListaPendientes->FixedRows()); });
    // The table list uses the same title-row offset, so MarcarMesa also gets a grid row number.
    connect(msgListaPedidos, &QTableWidget::cellClicked, this, [this](int fila, int) { MarcarMesa(fila + msgListaPedidos->FixedRows()); });
    connect(cmdBorrar, &BtnGeneral::Click, this, &FrmCorr::Borrar);
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &FrmCorr::Primero);
    connect(Command2, &QPushButton::clicked, this, &FrmCorr::Anterior);
    connect(Command3, &QPushButton::clicked, this, &FrmCorr::Siguiente);
    connect(Command4, &QPushButton::clicked, this, &FrmCorr::Ultimo);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCorr::Eliminar);
    connect(cmdAceptar, &QPushButton::clicked, this, &FrmCorr::Aceptar);
    // Once seven characters are typed, focus moves to Aceptar; nothing is accepted until it is
    // pressed.
    connect(txtClaveAutorizacion, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.size() == 7)
            cmdAceptar->setFocus();
    });
    Tactil::BotonesTactiles(this);
    Cargar();
}

// Only gaining activation reloads: losing focus also sends ActivationChange, but isActiveWindow is
// then false.
void FrmCorr::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Cargar(false);
    QWidget::changeEvent(e);
}

// Marks are grid row numbers of the old grid, so they are dropped whenever the rows are rebuilt.
void FrmCorr::Cargar(bool avisar)
{
    DAO_Comandas dao;
    m_lineas = dao.getPendientes();
    m_marcadas.clear();
    const bool maestro = BorradoComandas::PuedeEliminarDespachadas();
    frmMaestro->setVisible(maestro);
    frmSupervisor->setVisible(!maestro);

    const QStringList titulos{QStringLiteral("Mesa"), QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor"),
                              QStringLiteral("Mesero"), QStringLiteral("Hora"), QStringLiteral("Cocina"), QStringLiteral("Mesa"),
                              QStringLiteral("Control"), QStringLiteral("Area")};
    // Widths are in the grid's units; the 0 widths hide Control and Area while their texts stay
    // readable, and Borrar reads the line id from Control (column 8).
    const int anchos[] = {550, 450, 2500, 1000, 1000, 900, 500, 500, 0, 0};   // "Hora" whole: HH:mm:ss
    msgListaPendientes->setRows(1);
    msgListaPendientes->setCols(titulos.size());
    for (int c = 0; c < titulos.size(); ++c)
        msgListaPendientes->setTextMatrix(0, c, titulos[c]);
    for (const clsComandas& l : m_lineas) {
        const int f = msgListaPendientes->Rows();
        msgListaPendientes->setRows(f + 1);
        // Sale lines store a negative quantity, so it is negated for display: -2 shows as 2.
        const QStringList celdas{l.idmesa, QString::number(-l.cantidad), l.NombreProducto, l.valor.Texto(), l.Mesero,
                                 l.Hora, QString::number(l.Tdc), QString::number(l.Tdm), QString::number(l.id), l.Negocio};
        for (int c = 0; c < celdas.size(); ++c)
            msgListaPendientes->setTextMatrix(f, c, celdas[c]);
    }
    EstiloTabla(msgListaPendientes, 8);
    for (int c = 0; c < titulos.size(); ++c)
        msgListaPendientes->setColWidth(c, anchos[c]);

    const QVector<clsMesa> mesas = dao.getMesasPendientes(false);
    msgListaPedidos->setRows(1);
    msgListaPedidos->setCols(1);
    msgListaPedidos->setTextMatrix(0, 0, QStringLiteral("Pedidos"));
    for (const clsMesa& m : mesas) {
        const int f = msgListaPedidos->Rows();
        msgListaPedidos->setRows(f + 1);
        msgListaPedidos->setTextMatrix(f, 0, m.Nombre);
    }
    EstiloTabla(msgListaPedidos, 8);

    // Only the one-line panel needs a current line; the list panel is already complete.
    if (!maestro) {
        if (m_lineas.isEmpty()) {
            if (avisar)
                MsgInformacion(QStringLiteral("No hay registros pendientes"), ajustes().identidad.NombreEstablecimiento);
            navegacion(false);
            cmdEliminar->setEnabled(false);
            return;
        }
        // The arrows are useful only when there is more than one line; the first line is shown
        // after every reload.
        navegacion(m_lineas.size() > 1);
        mostrar(0);
    }
}

void FrmCorr::pintar(int fila)
{
    // The row's colour follows m_marcadas, so a repaint always matches the mark state.
    AlinearFilaTabla(msgListaPendientes, m_marcadas.contains(fila) ? kRojo : kNegro, fila);
}

// Row 0 is the title and rows past the end don't exist; both are ignored. remove() returns false
// when the row was not marked, so one click marks row 3 and the next click unmarks it.
void FrmCorr::MarcarFila(int fila)
{
    if (fila < 1 || fila >= msgListaPendientes->Rows())
        return;
    if (!m_marcadas.remove(fila))
        m_marcadas.insert(fila);
    pintar(fila);
}

// The decision is made in a first pass before any row changes. If every line of the table is
// already marked, all of them are unmarked; otherwise all are marked. Example: 2 of 3 lines marked
// gives 3 marked, and a second click gives 0. A table with no lines in the list changes nothing.
void FrmCorr::MarcarMesa(int fila)
{
    if (fila < 1 || fila >= msgListaPedidos->Rows())
        return;
    // The table name from the table list is compared exactly with column 0 (Mesa) of the line
    // grid.
    const QString mesa = msgListaPedidos->TextMatrix(fila, 0);
    bool todas = true;
    for (int f = 1; f < msgListaPendientes->Rows(); ++f)
        if (msgListaPendientes->TextMatrix(f, 0) == mesa && !m_marcadas.contains(f))
            todas = false;
    for (int f = 1; f < msgListaPendientes->Rows(); ++f) {
        if (msgListaPendientes->TextMatrix(f, 0) != mesa)
            continue;
        if (todas)
            m_marcadas.remove(f);
        else
            m_marcadas.insert(f);
        pintar(f);
    }
}

// Collects the line id (column 8, read as a number) and the table text of each marked row. The
// window closes only when at least one line was deleted; otherwise the marks stay as they were.
void FrmCorr::Borrar()
{
    QVector<BorradoComandas::LineaMarcada> marcadas;
    const int mesa = ColumnaPorTitulo(QStringLiteral("Mesa"), msgListaPendientes);
    for (int f = 1; f < msgListaPendientes->Rows(); ++f)
        if (m_marcadas.contains(f))
            marcadas << BorradoComandas::LineaMarcada{msgListaPendientes->TextMatrix(f, 8).toInt(), msgListaPendientes->TextMatrix(f, mesa)};
    if (BorradoComandas::EliminarMarcadas(marcadas) > 0)
        close();
}

// Only the four arrows; cmdEliminar is enabled separately, from the dispatch state of the shown
// line.
void FrmCorr::navegacion(bool activa)
{
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setEnabled(activa);
}

// 0 when no line is shown, for example when the list is empty or before the first mostrar.
int FrmCorr::LineaMostrada() const
{
    return m_actual >= 0 && m_actual < m_lineas.size() ? m_lineas[m_actual].id : 0;
}

void FrmCorr::mostrar(int i)
{
    if (m_lineas.isEmpty())
        return;
    // Wraps the index in both directions, since C++ % keeps the sign. With 5 lines, i = -1 gives
    // (-1 + 5) % 5 = 4 and i = 5 gives 0, so Anterior on the first line goes to the last one.
    m_actual = (i % int(m_lineas.size()) + int(m_lineas.size())) % int(m_lineas.size());
    const clsComandas& l = m_lineas[m_actual];
    Label7->setText(l.NombreProducto);
    Label8->setText(QString::number(-l.cantidad));
    Label9->setText(l.idmesa);
    lblMesero->setText(l.Mesero);
    Label11->setText(l.Hora);
    Label12->setText(l.valor.Texto());
    // A line counts as dispatched when either the kitchen or the table flag is "S".
    // lblDespachado's text carries that state to Aceptar, and only an undispatched line can be
    // deleted.
    const bool cocina = l.despCoc == QLatin1String("S"), mesa = l.desp == QLatin1String("S");
    Label13->setText(cocina ? QStringLiteral("Despacho Cocina %1 Minutos Despues").arg(l.Tdc) : QStringLiteral("Pendiente Cocina "));
    Label13->setStyleSheet(cocina ? QStringLiteral("color: red;") : QString());
    Label14->setText(mesa ? QStringLiteral("Servido a la Mesa %1 Minutos Despues").arg(l.Tdm) : QStringLiteral("Pendiente en La Mesa"));
    Label14->setStyleSheet(mesa ? QStringLiteral("color: red;") : QString());
    lblDespachado->setText(cocina || mesa ? QStringLiteral("DESPACHADO") : QStringLiteral("NO DESPACHADO"));
    lblDespachado->setStyleSheet(cocina || mesa ? QStringLiteral("color: red;") : QString());
    cmdEliminar->setEnabled(!(cocina || mesa));
}

void FrmCorr::Primero()
{
    mostrar(0);
}

void FrmCorr::Anterior()
{
    mostrar(m_actual - 1);
}

void FrmCorr::Siguiente()
{
    mostrar(m_actual + 1);
}

void FrmCorr::Ultimo()
{
    mostrar(int(m_lineas.size()) - 1);
}

// Navigation is locked so that the line being deleted stays the one on screen while the code is
// typed.
void FrmCorr::Eliminar()
{
    navegacion(false);
    cmdEliminar->setEnabled(false);
    Label16->show();
    txtClaveAutorizacion->show();
    cmdAceptar->show();
    txtClaveAutorizacion->setFocus();
}

// The shown line is checked again before deleting it. The code field is cleared only on success,
// so a wrong code stays in place for correction. The list is reloaded either way, which shows the
// first line again and reports an empty list.
void FrmCorr::Aceptar()
{
    if (lblDespachado->text() != QLatin1String("DESPACHADO") &&
        BorradoComandas::EliminarConClaveMesero(LineaMostrada(), txtClaveAutorizacion->text()))
        txtClaveAutorizacion->clear();
    Cargar();
    // After the reload this requires at least one line left and the newly shown line to be
    // undispatched.
    cmdEliminar->setEnabled(!m_lineas.isEmpty() && lblDespachado->text() != QLatin1String("DESPACHADO"));
}
