/*
 * Implements the supplier payables window. A touch on the supplier list calls ElegirProveedor,
 * which sets the supplier in m_abonos and loads its invoices; a touch on an invoice calls
 * ElegirFactura, which sets the invoice and loads its detail. Pagar swaps the three action buttons
 * for the payment frame, and RegistrarAbono passes amount and medium to m_abonos, then reloads
 * everything. Printing calls a function other code registers once, kept in a static shared by
 * every window.
 */
#include "parties/screens/DialogCxPProveedores.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "parties/DAO_CxPg.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dialog_cxp_proveedores {

// A function-local static, built empty on first use. There is one per process, so a registration
// applies to every window, present and future.
DialogCxPProveedores::LibroFactura& libro()
{
    static DialogCxPProveedores::LibroFactura l;
    return l;
}

// A frame holding one list that fills it.
QGroupBox* marco(QWidget* padre, const QString& titulo, QWidget* lista)
{
    // The layout takes the list as a child, reparenting it into the frame.
    auto* g = new QGroupBox(titulo, padre);
    (new QVBoxLayout(g))->addWidget(lista);
    return g;
}

} // namespace dialog_cxp_proveedores

// Each call replaces the function registered before it.
void DialogCxPProveedores::RegistrarLibroFactura(LibroFactura imprimir)
{
    dialog_cxp_proveedores::libro() = std::move(imprimir);
}

DialogCxPProveedores::DialogCxPProveedores(QWidget* parent) : QWidget(parent)
{
    using dialog_cxp_proveedores::marco;
    setObjectName(QStringLiteral("DialogCxPProveedores"));
    setWindowTitle(QStringLiteral("CUENTAS PENDIENTES A PROVEEDORES"));
    setWindowIcon(QApplication::windowIcon());
    // Closing, including through cmdCerrar, deletes the window and the m_abonos state it holds.
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);

    msgCuentasProveedores = GrillasCaja::Tabla(this, "msgCuentasProveedores");
    TablaFacturas = GrillasCaja::Grilla(this, "TablaFacturas");
    TablaDetalleFactura = GrillasCaja::Grilla(this, "TablaDetalleFactura");
    // The label has no parent until the button row's layout adopts it.
    LabelNota = new QLabel;
    LabelNota->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    cmdRefrescar = GrillasCaja::Boton(this, 6, QStringLiteral("Refrescar"));
    cmdImprimir = GrillasCaja::Boton(this, 5);
    cmdPagar = GrillasCaja::Boton(this, 4, QStringLiteral("Pagar"));
    cmdCerrar = GrillasCaja::Boton(this, 3);

    // The payment frame is built without a parent. The main layout parents it when it is added
    // below.
    FrmPago = new QGroupBox(QStringLiteral("Pago"));
    auto* pago = new QHBoxLayout(FrmPago);
    for (const QString& t : {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}) {
        auto* b = GrillasCaja::Opcion(FrmPago, t);
        pago->addWidget(b);
        MatOp1 << b;
    }
    // Cash starts checked, which matches the confirm button's starting text.
    MatOp1[0]->setChecked(true);
    pago->addSpacing(20);
    pago->addWidget(new QLabel(QStringLiteral("Abono")));
    txtAbono = new TextValidador;
    txtAbono->setObjectName(QStringLiteral("txtAbono"));
    txtAbono->setTipo(3);
    txtAbono->setMinimumSize(200, Tactil::AltoDedo);
    pago->addWidget(txtAbono);
    cmdCerrarCuenta = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"));
    cmdCerrarCuenta->setMinimumHeight(Tactil::AltoDedo + 12);
    cmdCerrarCuenta->setStyleSheet(QStringLiteral("QPushButton { font-size: 13pt; font-weight: bold; padding: 6px 18px; }"));
    pago->addWidget(cmdCerrarCuenta);

    auto* listas = new QHBoxLayout;
    // The supplier and invoice lists share the width 2 to 3.
    listas->addWidget(marco(this, QStringLiteral("Lista de Proveedores"), msgCuentasProveedores), 2);
    listas->addWidget(marco(this, QStringLiteral("Relacion de Facturas"), TablaFacturas), 3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(LabelNota);
    botones->addStretch(1);
    for (BtnGeneral* b : {cmdRefrescar, cmdImprimir, cmdPagar, cmdCerrar})
        botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    // The lists and the detail share the height 5 to 4. The payment frame and the buttons keep
    // their natural size.
    todo->addLayout(listas, 5);
    todo->addWidget(marco(this, QStringLiteral("Detalle de Factura"), TablaDetalleFactura), 4);
    todo->addWidget(FrmPago);
    todo->addLayout(botones);
    resize(1300, 700);

    connect(cmdRefrescar, &BtnGeneral::Click, this, &DialogCxPProveedores::CargarCuentasProveedores);
    connect(cmdImprimir, &BtnGeneral::Click, this, &DialogCxPProveedores::ImprimirFactura);
    connect(cmdPagar, &BtnGeneral::Click, this, &DialogCxPProveedores::IniciarPago);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(msgCuentasProveedores, &QTableWidget::cellClicked, this, [this](int fila, int) { ElegirProveedor(fila); });
    // The grid's row 0 holds the headings, so the first invoice is row 1. The handler subtracts 1
    // to pass rows counted from 0.
    connect(TablaFacturas, &FlexGridReport::SelectRow, this, [this] { ElegirFactura(TablaFacturas->row() - 1); });
    for (int i = 0; i < MatOp1.size(); ++i)
        connect(MatOp1[i], &QPushButton::clicked, this, [this, i] { ElegirMedio(i); });
    connect(cmdCerrarCuenta, &QPushButton::clicked, this, &DialogCxPProveedores::RegistrarAbono);

    // The initial load also leaves the payment frame hidden and the action buttons showing.
    ReiniciarCuentasProveedores();
}

// Invoices are cleared first. CargarCuentasProveedores reloads them only when a supplier is
// chosen, so with none chosen the grid stays empty.
void DialogCxPProveedores::ReiniciarCuentasProveedores()
{
    TablaFacturas->Limpiar();
    CargarCuentasProveedores();
    FrmPago->setVisible(false);
    for (BtnGeneral* b : {cmdRefrescar, cmdImprimir, cmdPagar})
        b->setVisible(true);
}

void DialogCxPProveedores::CargarCuentasProveedores()
{
    Recordset rs = DAO_CxPg().CuentasProveedores();
    QVector<QStringList> filas;
    for (const QVariantList& f : rs.Filas())
        filas << QStringList{f.value(0).toString(), f.value(1).toString(), f.value(2).toString()};
    // The first column is hidden (width 0) but keeps the key that ElegirProveedor reads. The other
    // two get 3600 and 1800.
    GrillasCaja::Llenar(msgCuentasProveedores, rs.Campos(), filas, {0, 3600, 1800});
    // The third column is right-aligned row by row after filling.
    for (int f = 0; f < msgCuentasProveedores->rowCount(); ++f)
        if (auto* i = msgCuentasProveedores->item(f, 2))
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The detail is cleared on every reload, so it never shows an invoice that has not been picked
    // again.
    TablaDetalleFactura->Limpiar();
    // The invoices of the supplier chosen, as they now stand.
    if (m_abonos.proveedor().idTercero != 0) {
        Recordset facturas = DAO_CxPg().FacturasCuentasProveedores(m_abonos.proveedor().idTercero);
        TablaFacturas->CargarTabla(facturas);
    }
}

void DialogCxPProveedores::ElegirProveedor(int fila)
{
    // If there is no item or m_abonos refuses the key, the window is left as it was.
    const QTableWidgetItem* i = msgCuentasProveedores->item(fila, 0);
    if (!i || !m_abonos.ElegirProveedor(i->text()))
        return;
    Recordset facturas = DAO_CxPg().FacturasCuentasProveedores(m_abonos.proveedor().idTercero);
    TablaFacturas->CargarTabla(facturas);
    TablaDetalleFactura->Limpiar();
    LabelNota->setText(m_abonos.Nota());
}

// fila counts from 0 and maps to grid row fila + 1. An empty heading cell is treated as an empty
// grid. With rows() = 4 (headings and three invoices), fila 0 to 2 pass and fila 3 returns.
void DialogCxPProveedores::ElegirFactura(int fila)
{
    if (fila < 0 || TablaFacturas->TextMatrix(0, 0).isEmpty() || fila + 1 >= TablaFacturas->rows())
        return;
    if (!m_abonos.ElegirFactura(TablaFacturas->TextMatrix(fila + 1, 0)))
        return;
    Recordset detalle = DAO_CxPg().CuentaProveedor(m_abonos.factura(), m_abonos.proveedor().idTercero);
    TablaDetalleFactura->CargarTabla(detalle);
    // The widths are applied after CargarTabla, so they take effect on the freshly loaded detail.
    const QVector<int> anchos = DAO_CxPg::AnchosCuentaProveedor();
    for (int c = 0; c < anchos.size(); ++c)
        TablaDetalleFactura->setColWidth(c, anchos[c]);
}

// This hides every action button except Cerrar while the payment frame is open, and focus goes to
// the amount.
void DialogCxPProveedores::IniciarPago()
{
    for (BtnGeneral* b : {cmdRefrescar, cmdImprimir, cmdPagar})
        b->setVisible(false);
    FrmPago->setVisible(true);
    txtAbono->Entrada()->setFocus();
}

void DialogCxPProveedores::ElegirMedio(int indice)
{
    MatOp1[indice]->setChecked(true);
    cmdCerrarCuenta->setText(QStringLiteral("Confirmar este pago en ") + MatOp1[indice]->text());
    cmdCerrarCuenta->setFocus();
}

// Tarjeta is chosen only when button 1 is checked; otherwise the medium is Efectivo.
void DialogCxPProveedores::RegistrarAbono()
{
    const QString especie = MatOp1[1]->isChecked() ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo");
    const bool hecho = m_abonos.RegistrarAbono(txtAbono->Text(), especie);
    if (!hecho)
        txtAbono->Entrada()->setFocus();
    // The reset runs whether or not the payment was recorded.
    ReiniciarCuentasProveedores();
    // The detail of the invoice paid, as it now stands.
    if (hecho && !m_abonos.factura().isEmpty()) {
        Recordset detalle = DAO_CxPg().CuentaProveedor(m_abonos.factura(), m_abonos.proveedor().idTercero);
        TablaDetalleFactura->CargarTabla(detalle);
    }
}

void DialogCxPProveedores::ImprimirFactura()
{
    // Printing needs both an invoice chosen in m_abonos and a non-empty invoice number.
    if (!m_abonos.hayFactura() || m_abonos.factura().isEmpty()) {
        MsgInformacion(QStringLiteral("Elija la factura que desea imprimir"));
        return;
    }
    // The registered function gets the invoice number and the supplier's id. The name string goes
    // to Enlaces::Usar with it.
    Enlaces::Usar(dialog_cxp_proveedores::libro(), "DialogCxPProveedores::RegistrarLibroFactura")(m_abonos.factura(), m_abonos.proveedor().idTercero);
}
