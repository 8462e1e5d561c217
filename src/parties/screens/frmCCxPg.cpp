/*
 * Lists the pending balances of third parties in a touch grid, filtered by an exclusive row of
 * role buttons, or lists the debtors by age when chkEdades is checked. Each change of filter
 * rebuilds the grid through CargarListaTerceros, which takes a ready-made table from
 * ListaCuentasTerceros. Touching a row passes that row's party id to an opener that is registered
 * through RegistrarCuentaTercero and shared by all instances. "Nuevo" opens the manual entry
 * option modally and reloads the list when that window is destroyed.
 */
#include "parties/screens/frmCCxPg.h"
#include "data/VariablesEntorno.h"
#include "parties/ListaCuentasTerceros.h"
#include "shell/screens/RegistroOpcion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>

namespace frm_ccxpg {

// A function-local static built on first use, so the opener can be read or assigned before any
// screen registers one; it stays empty until RegistrarCuentaTercero is called.
frmCCxPg::AbridorCuenta& abridor()
{
    static frmCCxPg::AbridorCuenta a;
    return a;
}

// Tints a finger can read text on: green owes the business, red is owed by it.
QColor color(ListaCuentasTerceros::Color c)
{
    switch (c) {
    case ListaCuentasTerceros::Color::Verde:
        return QColor(0xC8, 0xF0, 0xC8);
    case ListaCuentasTerceros::Color::Rojo:
        return QColor(0xF6, 0xC6, 0xC6);
    default:
        return QColor(Qt::white);
    }
}

// The manual entry screen's caption in the menu.
const QString RegistrarCuenta = QStringLiteral("Registrar Cuenta");

} // namespace frm_ccxpg

void frmCCxPg::RegistrarCuentaTercero(AbridorCuenta abrir)
{
    // A later registration replaces the earlier one; an empty function makes touches on rows do
    // nothing.
    frm_ccxpg::abridor() = std::move(abrir);
}

frmCCxPg::frmCCxPg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCCxPg"));
    setWindowTitle(QStringLiteral("Lista Cuentas por Cobrar y por Pagar"));
    setWindowIcon(QApplication::windowIcon());

    frmOpcionesTerceros = new QFrame;
    frmOpcionesTerceros->setFrameShape(QFrame::StyledPanel);
    auto* opciones = new QHBoxLayout(frmOpcionesTerceros);
    auto* grupo = new QButtonGroup(this);
    const QStringList nombres = ListaCuentasTerceros::Opciones();
    // Button i gets id i in the exclusive group and position i in Opt3, so the index Opcion
    // returns follows the order of ListaCuentasTerceros::Opciones.
    for (int i = 0; i < nombres.size(); ++i) {
        auto* b = new QPushButton(nombres[i]);
        b->setCheckable(true);
        b->setMinimumSize(130, 52);
        b->setStyleSheet(QStringLiteral("QPushButton { font-size: 12pt; } QPushButton:checked { background: #2f6db5; color: white; }"));
        grupo->addButton(b, i);
        opciones->addWidget(b);
        Opt3 << b;
    }
    chkEdades = new QCheckBox(QStringLiteral("Ver Deudores"));
    chkEdades->setStyleSheet(QStringLiteral("QCheckBox { font-size: 12pt; min-height: 44px; } QCheckBox::indicator { width: 30px; height: 30px; }"));
    opciones->addSpacing(20);
    opciones->addWidget(chkEdades);

    cmdNuevo = new BtnGeneral;
    cmdNuevo->setTipo(9);
    cmdNuevo->setCaption(QStringLiteral("Nuevo"));
    // Enabled only when an option is registered under that caption.
    cmdNuevo->setEnabled(Opciones::Registrada(frm_ccxpg::RegistrarCuenta));
    cmdSalir = new BtnGeneral;
    cmdSalir->setTipo(3);

    FrameListaClientes = new QFrame;
    auto* lista = new QVBoxLayout(FrameListaClientes);
    lista->setContentsMargins(0, 0, 0, 0);
    m_ayuda = new QLabel(QStringLiteral("Toque un tercero para ver su cuenta"));
    m_ayuda->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    mfgListaTerceros = new FlexGridReport;
    mfgListaTerceros->setObjectName(QStringLiteral("mfgListaTerceros"));
    mfgListaTerceros->setRowHeightMin(600);
    // Dragging over the grid with a finger or the left mouse button scrolls it as a touch gesture.
    QScroller::grabGesture(mfgListaTerceros->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    lista->addWidget(m_ayuda);
    lista->addWidget(mfgListaTerceros, 1);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(frmOpcionesTerceros, 1);
    arriba->addWidget(cmdNuevo);
    arriba->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(FrameListaClientes, 1);
    resize(1100, 650);

    Opt3[ListaCuentasTerceros::Todos]->setChecked(true);
    CargarListaTerceros(chkEdades->isChecked());
    // The debtors by age need due dates.
    chkEdades->setVisible(ajustes().creditos.FechaPagoCreditoVentas);

    // The toggled state goes straight through as verDeudores.
    connect(chkEdades, &QCheckBox::toggled, this, &frmCCxPg::CargarListaTerceros);
    // A role chosen shows at once.
    connect(grupo, &QButtonGroup::idClicked, this, [this] { CargarListaTerceros(chkEdades->isChecked()); });
    connect(mfgListaTerceros, &FlexGridReport::SelectRow, this, [this] { SeleccionarFila(mfgListaTerceros->row()); });
    connect(cmdSalir, &BtnGeneral::Click, this, &QWidget::close);
    // Nothing happens when no window comes back. The reload is tied to the window's destroyed
    // signal, so it runs only when that window is actually deleted, not when it is merely hidden.
    connect(cmdNuevo, &BtnGeneral::Click, this, [this] {
        QWidget* w = Opciones::Abrir(frm_ccxpg::RegistrarCuenta);
        if (!w)
            return;
        w->setWindowModality(Qt::ApplicationModal);
        connect(w, &QObject::destroyed, this, &frmCCxPg::RefrescarLista);
    });
}

int frmCCxPg::Opcion() const
{
    // The position of the first checked button is returned.
    for (int i = 0; i < Opt3.size(); ++i)
        if (Opt3[i]->isChecked())
            return i;
    return ListaCuentasTerceros::Todos;
}

void frmCCxPg::CargarListaTerceros(bool verDeudores)
{
    const ListaCuentasTerceros::Tabla t = ListaCuentasTerceros::CargarListaTerceros(verDeudores, Opcion(), FechaTrabajo());
    // The role options only filter the balances.
    frmOpcionesTerceros->setEnabled(true);
    // With debtors shown, every role button is disabled but keeps its check, so unticking the box
    // returns to the role chosen before.
    for (QPushButton* b : Opt3)
        b->setEnabled(!verDeudores);
    // The grid is rebuilt from scratch: one heading row from titulos, then one row per entry of
    // filas, its cells joined with tabs for AddItem.
    mfgListaTerceros->Limpiar();
    mfgListaTerceros->setRows(1);
    mfgListaTerceros->setCols(int(t.titulos.size()));
    for (int c = 0; c < t.titulos.size(); ++c)
        mfgListaTerceros->setTextMatrix(0, c, t.titulos[c]);
    for (int f = 0; f < t.filas.size(); ++f) {
        mfgListaTerceros->AddItem(t.filas[f].join(QLatin1Char('\t')));
        // colores runs parallel to filas, and the row just added is the last, so rows() - 1 is its
        // index; rows marked Ninguno keep the grid's own background.
        if (t.colores[f] != ListaCuentasTerceros::Color::Ninguno)
            mfgListaTerceros->PintarFila(mfgListaTerceros->rows() - 1, frm_ccxpg::color(t.colores[f]));
    }
    mfgListaTerceros->FormatoTabla();
    mfgListaTerceros->setFontSize(12);
    // The widths are set last, after the table formatting and the font size.
    for (int c = 0; c < t.anchos.size(); ++c)
        mfgListaTerceros->setColWidth(c, t.anchos[c]);
}

void frmCCxPg::RefrescarLista()
{
    // The list frame is made visible again before the reload.
    FrameListaClientes->setVisible(true);
    CargarListaTerceros(chkEdades->isChecked());
}

void frmCCxPg::SeleccionarFila(int fila)
{
    // Row 0 is the heading, and rows past the end are ignored.
    if (fila < 1 || fila >= mfgListaTerceros->rows())
        return;
    // The party id comes from the text in column 0 of the touched row.
    const int id = ListaCuentasTerceros::IdDeFila(mfgListaTerceros->TextMatrix(fila, 0));
    // The heading and the total rows belong to nobody.
    if (id <= 0 || !frm_ccxpg::abridor())
        return;
    frm_ccxpg::abridor()(id);
}
