/*
 * Records one quick expense. Choosing a concept in the search box reveals the detail, quantity and
 * value fields and loads that concept's history. A numeric value reveals the payment box, and
 * clicking a payment option enables the two save buttons. Grabar hands the fields to
 * GastosRapidos::Grabar and moves focus to the field its result points at. Limpiar returns to the
 * starting state, where only the concept search is usable; the constructor ends in that state.
 */
#include "purchases/screens/FrmCyG.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "purchases/GastoRapido.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "purchases/screens/BotonCompras.h"
#include "ui/touch/BtnGeneral.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>

FrmCyG::FrmCyG(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Registro de Compras y Gastos"));
    setModal(true);
    txtConcepto = new TextSearch;
    txtConcepto->setCaption(QStringLiteral("Concepto del gasto"));
    txtConcepto->setMinimumHeight(48);
    txtCantidad = new TextValidador;
    txtCantidad->setTipo(1);
    lblCantidad = new QLabel(QStringLiteral("Cantidad"));
    lblMedida = new QLabel;
    txtValor = new TextValidador;
    txtValor->setTipo(1);
    lblValor = new QLabel(QStringLiteral("Valor"));
    TxtDetalle = new QLineEdit;
    TxtDetalle->setMinimumHeight(44);
    Label6 = new QLabel(QStringLiteral("Detalle"));
    for (TextValidador* t : {txtCantidad, txtValor})
        t->setMinimumHeight(44);
    frmMediosPago = new QGroupBox(QStringLiteral("Forma de Pago"));
    auto* medios = new QHBoxLayout(frmMediosPago);
    auto* grupo = new QButtonGroup(this);
    MatOp1[0] = new QRadioButton(QStringLiteral("Efectivo"));
    MatOp1[1] = new QRadioButton(QStringLiteral("Cheque"));
    for (QRadioButton* r : MatOp1) {
        r->setMinimumHeight(44);
        r->setStyleSheet(QStringLiteral("QRadioButton { font-size: 13pt; } QRadioButton::indicator { width: 26px; height: 26px; }"));
        grupo->addButton(r);
        medios->addWidget(r);
    }
    auto* historico = new QGroupBox(QStringLiteral("Historico de Movimientos"));
    msgHistorico = new FlexGridReport;
    msgHistorico->setFiltro(false);
    QScroller::grabGesture(msgHistorico->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    (new QVBoxLayout(historico))->addWidget(msgHistorico);
    CmdGrabarSeguir = BotonCompras(1, QStringLiteral("Grabar y Seguir"), 170);
    CmdGrabarSalir = BotonCompras(1, QStringLiteral("Grabar y Salir"), 170);
    CmdBorrarSeguir = BotonCompras(0, QStringLiteral("Borrar y Seguir"), 170);
    CmdBorrarSalir = BotonCompras(0, QStringLiteral("Borrrar y Salir"), 170);
    CmdBorrarSalir->setToolTip(QStringLiteral("Borra los Datos Ingresados sin Grabarlos y Regresa al  Inicio"));

    auto* datos = new QGridLayout;
    datos->addWidget(new QLabel(QStringLiteral("Concepto")), 0, 0);
    datos->addWidget(txtConcepto, 0, 1, 1, 3);
    datos->addWidget(Label6, 1, 0);
    datos->addWidget(TxtDetalle, 1, 1, 1, 3);
    datos->addWidget(lblCantidad, 2, 0);
    datos->addWidget(txtCantidad, 2, 1);
    datos->addWidget(lblMedida, 2, 2);
    datos->addWidget(lblValor, 3, 0);
    datos->addWidget(txtValor, 3, 1);
    datos->addWidget(frmMediosPago, 4, 0, 1, 4);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);
    datos->setRowStretch(5, 1);
    auto* botones = new QHBoxLayout;
    for (BtnGeneral* b : {CmdGrabarSeguir, CmdGrabarSalir, CmdBorrarSeguir, CmdBorrarSalir})
        botones->addWidget(b);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(datos, 1);
    arriba->addWidget(historico, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba, 1);
    todo->addLayout(botones);
    resize(1100, 560);

    // Concepts are loaded once, when the dialog is built. Columns 0, 2, 3 and 4 get width 0, so
    // only column 1, the name, shows and is filtered on. Column 2 is still read later as the
    // account.
    Recordset conceptos = DAO_Inventar().getNombresGastos();
    txtConcepto->CargarRecordSet(conceptos);
    for (int c : {0, 2, 3, 4})
        txtConcepto->setColWidth(c, 0);
    txtConcepto->setColWidth(1, 4500);
    txtConcepto->setColumnaFiltro(1);
    // The payment box stays hidden until a numeric value is typed.
    frmMediosPago->hide();

    connect(txtConcepto, &TextSearch::SelectOption, this, [this](QStringList& fila) { ElegirConcepto(fila); });
    // Clearing the quantity disables both save buttons; only a payment option click enables them
    // again.
    connect(txtCantidad, &TextValidador::Change, this, [this] {
        if (txtCantidad->Text().isEmpty())
            permitirGrabar(false);
    });
    connect(txtValor, &TextValidador::Change, this, [this] {
        if (EsNumerico(txtValor->Text()))
            frmMediosPago->show();
    });
    for (QRadioButton* r : MatOp1)
        connect(r, &QRadioButton::clicked, this, [this] { permitirGrabar(MatOp1[0]->isChecked() || MatOp1[1]->isChecked()); });
    // The form is cleared and focus returned to the search only when saving succeeds. On failure
    // the entries stay and Grabar has already focused the field at fault.
    connect(CmdGrabarSeguir, &BtnGeneral::Click, this, [this] {
        if (Grabar()) {
            Limpiar();
            txtConcepto->TextBuscar()->setFocus();
        }
    });
    connect(CmdGrabarSalir, &BtnGeneral::Click, this, [this] {
        if (Grabar()) {
            Limpiar();
            accept();
        }
    });
    connect(CmdBorrarSeguir, &BtnGeneral::Click, this, &FrmCyG::Limpiar);
    // Discards the entries without saving and closes the dialog as rejected.
    connect(CmdBorrarSalir, &BtnGeneral::Click, this, [this] {
        Limpiar();
        reject();
    });
    Limpiar();
}

void FrmCyG::permitirGrabar(bool si)
{
    CmdGrabarSeguir->setEnabled(si);
    CmdGrabarSalir->setEnabled(si);
}

void FrmCyG::ElegirConcepto(const QStringList& fila)
{
    Label6->show();
    // The concept box is locked on the chosen name, so the concept cannot change until Limpiar.
    // Column 2 is kept in m_cuenta for Grabar.
    txtConcepto->setText(fila.value(1));
    txtConcepto->setEnabled(false);
    m_cuenta = fila.value(2);
    for (QWidget* w : std::initializer_list<QWidget*>{txtValor, lblValor, txtCantidad, lblCantidad, TxtDetalle, lblMedida})
        w->show();
    txtValor->setText(QString());
    txtCantidad->setText(QString());
    TxtDetalle->clear();
    lblMedida->setText(QStringLiteral("Unidad"));
    TxtDetalle->setFocus();
    // History is looked up by the trimmed, upper-case concept name.
    Recordset rs = DAO_Inventar().getHistoricoGastos(fila.value(1).trimmed().toUpper());
    msgHistorico->Limpiar();
    msgHistorico->CargarTabla(rs);
}

bool FrmCyG::Grabar()
{
    // An empty detail is saved as "Sin Detalle", and the field keeps showing that text if saving
    // fails.
    if (TxtDetalle->text().trimmed().isEmpty())
        TxtDetalle->setText(QStringLiteral("Sin Detalle"));
    // The final flag tells Grabar whether "Cheque" was chosen.
    const GastosRapidos::Resultado r = GastosRapidos::Grabar(
        {txtConcepto->Text(), m_cuenta, txtCantidad->Text(), txtValor->Text(), TxtDetalle->text(), MatOp1[1]->isChecked()});
    // Quantity gets focus only while its field is visible. Results not listed here leave focus
    // where it was.
    if (r == GastosRapidos::Resultado::CantidadNoValida && txtCantidad->isVisible())
        txtCantidad->setFocus();
    else if (r == GastosRapidos::Resultado::ValorNoValido)
        txtValor->setFocus();
    else if (r == GastosRapidos::Resultado::SinConcepto)
        txtConcepto->TextBuscar()->setFocus();
    return r == GastosRapidos::Resultado::Grabado;
}

void FrmCyG::Limpiar()
{
    txtCantidad->setText(QString());
    txtValor->setText(QString());
    for (QWidget* w : std::initializer_list<QWidget*>{txtValor, lblValor, txtCantidad, lblCantidad, TxtDetalle, Label6, lblMedida})
        w->hide();
    TxtDetalle->clear();
    lblMedida->clear();
    permitirGrabar(false);
    txtConcepto->setEnabled(true);
    txtConcepto->setText(QString());
    msgHistorico->Limpiar();
    // The history grid is left with a single row.
    msgHistorico->setRows(1);
    // Neither option stays chosen.
    QButtonGroup* grupo = MatOp1[0]->group();
    // An exclusive group will not let its checked button become unchecked, so exclusivity is
    // switched off while both options are cleared, then switched back on.
    grupo->setExclusive(false);
    for (QRadioButton* r : MatOp1)
        r->setChecked(false);
    grupo->setExclusive(true);
}
