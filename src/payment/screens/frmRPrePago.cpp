/*
 * Builds the prepaid top-up window as two tabs and leaves all data work to the abono member. The
 * registration tab passes the typed id and amount, and the chosen type and payment kind, to
 * AbonoPrePago::Grabar. The query tab fills a table and a total label from
 * AbonoPrePago::Consultar. The frm_r_prepago helpers make touch-sized boxes and lists that start
 * with a prompt instead of an item, and elegido turns a list into an index, giving -1 when nothing
 * was really picked. After a save the screen either clears itself or moves focus to the field the
 * save rejected.
 */
#include "payment/screens/frmRPrePago.h"
#include "ui/touch/BotonTactil.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_r_prepago {
// A list that reads "Seleccione Uno" until an item is picked; typing picks nothing.
QComboBox* lista(const QStringList& items)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QStringLiteral("Seleccione Uno"));
    c->setMinimumHeight(56);
    return c;
}
// An item counts as picked only when the text shown is that item.
int elegido(const QComboBox* c)
{
    // Example: picking Tarjeta gives index 1 with text Tarjeta, so 1 comes back. If the text is
    // then edited to anything else, the index stays 1 but the text no longer matches, so -1 comes
    // back, as it does for the prompt at index -1.
    return c->currentIndex() >= 0 && c->currentText() == c->itemText(c->currentIndex()) ? c->currentIndex() : -1;
}
void reiniciar(QComboBox* c)
{
    // Puts the list back as lista() left it, so elegido reports -1 again.
    c->setCurrentIndex(-1);
    c->setEditText(QStringLiteral("Seleccione Uno"));
}
QLineEdit* caja(const QString& marca)
{
    auto* t = new QLineEdit;
    t->setPlaceholderText(marca);
    // A minimum height of 56 pixels keeps the box big enough to touch; boton does the same at 180
    // by 72.
    t->setMinimumHeight(56);
    return t;
}
BotonTactil* boton(const QString& t)
{
    auto* b = new BotonTactil(t);
    b->setMinimumSize(180, 72);
    return b;
}
}

frmRPrePago::frmRPrePago(QWidget* parent) : QWidget(parent)
{
    using namespace frm_r_prepago;
    setWindowTitle(QStringLiteral("Abono Prepago"));
    // The 15-point font is set on the window before any child exists, so every child below
    // inherits it unless it sets its own.
    QFont grande = font();
    grande.setPointSize(15);
    setFont(grande);

    SSTab = new QTabWidget;
    auto* registro = new QWidget;
    txtIdPrepago = caja(QStringLiteral("Numero de Identificacion"));
    txtValor = caja(QStringLiteral("Abono"));
    cmbTipoPrepago = lista(AbonoPrePago::Tipos());
    cmbEspecie = lista({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")});
    cmdGrabar = boton(QStringLiteral("Grabar"));
    auto* f = new QFormLayout(registro);
    f->addRow(QStringLiteral("Id"), txtIdPrepago);
    f->addRow(QStringLiteral("Abono"), txtValor);
    f->addRow(QStringLiteral("Tipo Prepago"), cmbTipoPrepago);
    f->addRow(QStringLiteral("Especie"), cmbEspecie);
    f->addRow(QString(), cmdGrabar);
    SSTab->addTab(registro, QStringLiteral("Registro Abono"));

    auto* consulta = new QWidget;
    txtIdConsulta = caja(QStringLiteral("Numero de identificación"));
    cboTipoConsulta = lista(AbonoPrePago::Tipos());
    cmdConsultar = boton(QStringLiteral("Consultar"));
    // The three columns take the first three values of each row that Consultar copies.
    fgrFacturasConsulta = new QTableWidget(0, 3);
    fgrFacturasConsulta->setHorizontalHeaderLabels({QStringLiteral("VAL"), QStringLiteral("DETALLE"), QStringLiteral("FECHA")});
    fgrFacturasConsulta->verticalHeader()->hide();
    fgrFacturasConsulta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgrFacturasConsulta->horizontalHeader()->setStretchLastSection(true);
    fgrFacturasConsulta->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    QScroller::grabGesture(fgrFacturasConsulta->viewport(), QScroller::LeftMouseButtonGesture);
    lblTotal = new QLabel(QStringLiteral("Total cuenta"));
    QFont total = grande;
    total.setPointSize(18);
    total.setBold(true);
    lblTotal->setFont(total);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Id")));
    filtro->addWidget(txtIdConsulta, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Tipo Prepago")));
    filtro->addWidget(cboTipoConsulta, 2);
    filtro->addWidget(cmdConsultar);
    auto* v = new QVBoxLayout(consulta);
    v->addLayout(filtro);
    v->addWidget(fgrFacturasConsulta, 1);
    v->addWidget(lblTotal);
    SSTab->addTab(consulta, QStringLiteral(" Consultar cuenta"));

    cmdCerrar = boton(QStringLiteral("Cerrar"));
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(cmdCerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab, 1);
    todo->addLayout(abajo);

    // Enter in the registration id only moves on to the type list; nothing is saved until Grabar
    // runs.
    connect(txtIdPrepago, &QLineEdit::returnPressed, cmbTipoPrepago, qOverload<>(&QWidget::setFocus));
    connect(txtIdConsulta, &QLineEdit::returnPressed, this, &frmRPrePago::Consultar);
    connect(cmdGrabar, &QAbstractButton::clicked, this, &frmRPrePago::Grabar);
    connect(cmdConsultar, &QAbstractButton::clicked, this, &frmRPrePago::Consultar);
    connect(cmdCerrar, &QAbstractButton::clicked, this, &QWidget::close);
}

void frmRPrePago::Grabar()
{
    using namespace frm_r_prepago;
    // Lists with no real pick pass -1. The result names the one field that was rejected, or
    // Ninguno when the top-up was stored.
    switch (abono.Grabar(txtIdPrepago->text(), elegido(cmbEspecie), elegido(cmbTipoPrepago), txtValor->text())) {
    // Stored: every input is emptied, both lists show the prompt again, and focus goes back to the
    // id for the next top-up.
    case AbonoPrePago::Campo::Ninguno:
        txtIdPrepago->clear();
        txtValor->clear();
        reiniciar(cmbTipoPrepago);
        reiniciar(cmbEspecie);
        txtIdPrepago->setFocus();
        break;
    // A rejected field keeps everything that was typed and only receives focus, so it can be
    // corrected before Grabar is pressed again.
    case AbonoPrePago::Campo::Numero:
        txtIdPrepago->setFocus();
        break;
    case AbonoPrePago::Campo::Especie:
        cmbEspecie->setFocus();
        break;
    case AbonoPrePago::Campo::Tipo:
        cmbTipoPrepago->setFocus();
        break;
    case AbonoPrePago::Campo::Valor:
        txtValor->setFocus();
        break;
    }
}

void frmRPrePago::Consultar()
{
    const AbonoPrePago::Estado e = abono.Consultar(frm_r_prepago::elegido(cboTipoConsulta), txtIdConsulta->text());
    const QVector<QVariantList>& filas = e.Filas.Filas();
    // Setting the row count to the new result first drops any rows left from an earlier query;
    // setItem then replaces each remaining cell.
    fgrFacturasConsulta->setRowCount(int(filas.size()));
    // A row shorter than three values leaves empty cells, because value() past the end yields an
    // invalid QVariant whose text is empty.
    for (int i = 0; i < filas.size(); ++i)
        for (int c = 0; c < 3; ++c)
            fgrFacturasConsulta->setItem(i, c, new QTableWidgetItem(filas[i].value(c).toString()));
    fgrFacturasConsulta->resizeColumnToContents(0);
    lblTotal->setText(e.TotalTexto);
}
