/*
 * Builds and runs the query of the open day's invoices: the list on the left, the chosen invoice's
 * header, lines, totals and extras in the middle, and its actions on the right. The
 * ConsultaFacturas member holds the invoices, the selection and every flag, and each tap or key
 * hands the work to it before the dialog redraws. Lista rebuilds the list rows, while Mostrar
 * refreshes every label, grid and button visibility from consulta's current state. The constructor
 * loads the query once and only then fills the list and the detail. Actions that change invoices
 * redo the list as well as the detail; stepping and searching redo only the detail.
 */
#include "payment/screens/FrmCFacturas.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/DialogClienteFactura.h"
#include "ui/grids/RepartoColumnas.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QTableWidget>
#include <QVBoxLayout>

namespace frm_c_facturas {

// A read-only table chosen by whole rows, one at a time, with hidden row numbers, 40 px rows and
// 12-point text; columns fit their contents with the last stretched, and a left-button drag
// scrolls it by touch.
QTableWidget* grilla(const QStringList& titulos)
{
    auto* t = new QTableWidget(0, titulos.size());
    t->setHorizontalHeaderLabels(titulos);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(40);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    QFont f = t->font();
    f.setPointSize(12);
    t->setFont(f);
    QScroller::grabGesture(t->viewport(), QScroller::LeftMouseButtonGesture);
    return t;
}

void llenar(QTableWidget* t, const QVector<QStringList>& filas)
{
    // Rows are set to the given count and every cell is replaced; a row shorter than the columns
    // gets empty cells and strings beyond the last column are dropped, so with 3 columns {"IVA",
    // "1.900"} leaves the third cell empty.
    t->setRowCount(filas.size());
    for (int f = 0; f < filas.size(); ++f)
        for (int c = 0; c < t->columnCount(); ++c)
            t->setItem(f, c, new QTableWidgetItem(c < filas[f].size() ? filas[f][c] : QString()));
}

// A touch button at least 120 x 64 with bold 12-point text, on a light blue-grey background unless
// another colour is passed.
BotonTactil* boton(const QString& t, const QColor& fondo = QColor(225, 230, 240))
{
    auto* b = new BotonTactil(t);
    b->setMinimumSize(120, 64);
    b->setColorFondo(fondo);
    QFont f = b->font();
    f.setPointSize(12);
    f.setBold(true);
    b->setFont(f);
    return b;
}

}

FrmCFacturas::FrmCFacturas(QWidget* parent) : QDialog(parent)
{
    using namespace frm_c_facturas;
    setWindowTitle(QStringLiteral("Consulta Facturas"));
    // The window's heading shows the establishment's name from the settings, in the 16-point bold
    // font reused below for the search box and the invoice number.
    Label1 = new QLabel(ajustes().identidad.NombreEstablecimiento);
    QFont titulo = Label1->font();
    titulo.setPointSize(16);
    titulo.setBold(true);
    Label1->setFont(titulo);

    msgListaFacturas = grilla({QStringLiteral("N° Factura"), QStringLiteral("Mesa"), QStringLiteral("Valor")});
    // Number and value as wide as their texts; the name takes what is left and, where the screen
    // is narrow, goes on in a taller row rather than off the side of the list.
    new RepartoColumnas(msgListaFacturas, {1});
    // Rows at least a finger high, so each invoice can be tapped on its own.
    msgListaFacturas->verticalHeader()->setMinimumSectionSize(Tactil::AltoDedo);
    Text3 = new QLineEdit;
    Text3->setPlaceholderText(QStringLiteral("Buscar"));
    Text3->setMinimumHeight(52);
    Text3->setFont(titulo);
    Command1 = boton(QStringLiteral("<<"));
    Command2 = boton(QStringLiteral("<"));
    Command3 = boton(QStringLiteral(">"));
    Command4 = boton(QStringLiteral(">>"));
    // Narrower than boton's 120 px minimum so the four stepping buttons fit side by side in the
    // left column.
    for (BotonTactil* b : {Command1, Command2, Command3, Command4})
        b->setMinimumWidth(64);
    Label8 = new QLabel;
    cmdRelacion = boton(QStringLiteral("Imprimir Relación"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(new QLabel(QStringLiteral("Lista de Facturas")));
    izquierda->addWidget(msgListaFacturas, 1);
    izquierda->addWidget(Text3);
    auto* nav = new QHBoxLayout;
    for (BotonTactil* b : {Command1, Command2, Command3, Command4})
        nav->addWidget(b);
    izquierda->addLayout(nav);
    izquierda->addWidget(Label8);
    izquierda->addWidget(cmdRelacion);

    lblFactura = new QLabel;
    lblFecha = new QLabel;
    lblNMesa = new QLabel;
    LbLTipoMesa = new QLabel;
    lblFactura->setFont(titulo);
    lblNoHayRegistro = new QLabel(QStringLiteral("No hay Registro"));
    lblBalanceInconsistente = new QLabel(QStringLiteral("Balance Inconsistente"));
    // Both warnings in red; Mostrar decides from the detail whether each is shown.
    for (QLabel* l : {lblNoHayRegistro, lblBalanceInconsistente}) {
        l->setFont(titulo);
        l->setStyleSheet(QStringLiteral("color: red"));
    }
    auto* cabecera = new QGridLayout;
    cabecera->addWidget(lblFactura, 0, 0);
    cabecera->addWidget(lblFecha, 0, 1);
    cabecera->addWidget(lblNMesa, 1, 0);
    cabecera->addWidget(LbLTipoMesa, 1, 1);
    cabecera->addWidget(lblNoHayRegistro, 2, 0);
    cabecera->addWidget(lblBalanceInconsistente, 2, 1);
    msgProductosCuenta = grilla({QStringLiteral("Producto"), QStringLiteral("Cant."), QStringLiteral("Valor"), QStringLiteral("Hora"),
                                 QStringLiteral("Mesero"), QStringLiteral("Imp."), QStringLiteral("Vr. Imp.")});
    // Product, waiter and tax names go on to a second line where the screen is narrow.
    new RepartoColumnas(msgProductosCuenta, {0, 4, 5});
    msgProductosCuenta->verticalHeader()->setMinimumSectionSize(Tactil::AltoDedo);
    // The totals take two columns and the extras three; llenar fits each detail row into them.
    msgImpuestos = grilla({QString(), QString()});
    msgDatosAdicionales = grilla({QString(), QString(), QString()});
    msgImpuestos->horizontalHeader()->hide();
    msgDatosAdicionales->horizontalHeader()->hide();
    // The amounts always whole; the titles beside them take the rest, on two lines if need be.
    for (QTableWidget* t : {msgImpuestos, msgDatosAdicionales}) {
        // With the last section no longer stretched, only column 0 takes the spare width and the
        // amounts keep their text width.
        t->horizontalHeader()->setStretchLastSection(false);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        t->setWordWrap(true);
    }
    lblNombreCliente = new QLabel;
    lblIdentificacionCliente = new QLabel;
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Datos Cliente:")));
    cliente->addWidget(lblNombreCliente, 1);
    cliente->addWidget(lblIdentificacionCliente);
    auto* centro = new QVBoxLayout;
    centro->addLayout(cabecera);
    centro->addWidget(msgProductosCuenta, 3);
    // One under the other, each as wide as the invoice: their titles and amounts read whole.
    for (QTableWidget* t : {msgImpuestos, msgDatosAdicionales}) {
        // At least three finger-high rows plus the frame, so a few lines of totals and extras read
        // before any scrolling.
        t->setMinimumHeight(3 * Tactil::AltoDedo + 2 * t->frameWidth());
        centro->addWidget(t, 1);
    }
    centro->addLayout(cliente);

    cmdImprimir = boton(QStringLiteral("Factura"));
    cmdImprimirRecibo = boton(QStringLiteral("Recibo"));
    bntGuardar = boton(QStringLiteral("Asignar Cliente"));
    cmdReversarPago = boton(QStringLiteral("Reverar Factura"), QColor(240, 200, 120));
    cmdGastoPersonal = boton(QStringLiteral("Gasto Personal"), QColor(240, 200, 120));
    btnCerrar = boton(QStringLiteral("Cerrar"), QColor(200, 200, 200));
    auto* derecha = new QVBoxLayout;
    for (BotonTactil* b : {cmdImprimir, cmdImprimirRecibo, bntGuardar, cmdReversarPago, cmdGastoPersonal})
        derecha->addWidget(b);
    derecha->addStretch();
    derecha->addWidget(btnCerrar);

    auto* cuerpo = new QHBoxLayout;
    // Spare width goes 3 : 9 : 2, so on a 1400 px body about 300 px to the list, 900 to the detail
    // and 200 to the actions.
    cuerpo->addLayout(izquierda, 3);
    cuerpo->addLayout(centro, 9);
    cuerpo->addLayout(derecha, 2);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addLayout(cuerpo, 1);

    // A tap on any cell of a row chooses that row's invoice.
    connect(msgListaFacturas, &QTableWidget::cellClicked, this, [this](int f, int) { SeleccionarFila(f); });
    // textEdited comes only from typing, so the setText below does not call this again. Buscar may
    // rewrite the text it is given; the box then shows its version, and the detail is redrawn only
    // when Buscar reports a find.
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString texto = t;
        if (consulta.Buscar(texto))
            Mostrar();
        if (texto != t)
            Text3->setText(texto);
    });
    // Each stepping button moves consulta's selection and then redraws the detail from it.
    connect(Command1, &QAbstractButton::clicked, this, [this] { consulta.Primera(); Mostrar(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { consulta.Anterior(); Mostrar(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { consulta.Siguiente(); Mostrar(); });
    connect(Command4, &QAbstractButton::clicked, this, [this] { consulta.Ultima(); Mostrar(); });
    connect(cmdRelacion, &QAbstractButton::clicked, this, [this] { consulta.ImprimirRelacion(); });
    connect(cmdImprimir, &QAbstractButton::clicked, this, [this] { consulta.ImprimirFactura(); });
    connect(cmdImprimirRecibo, &QAbstractButton::clicked, this, [this] { consulta.ImprimirRecibo(); });
    connect(bntGuardar, &QAbstractButton::clicked, this, [this] {
        // The id the customer picker returns goes straight to consulta, and the detail is redrawn
        // with the customer it now holds.
        consulta.AsignarCliente(DialogClienteFactura::Seleccionar(this).Id);
        Mostrar();
    });
    connect(cmdReversarPago, &QAbstractButton::clicked, this, [this] {
        consulta.Reversar();
        // The list is rebuilt before the detail so its rows show what the action changed in the
        // invoices.
        Lista();
        Mostrar();
    });
    connect(cmdGastoPersonal, &QAbstractButton::clicked, this, [this] {
        consulta.GastoPersonal();
        Lista();
        Mostrar();
    });
    connect(btnCerrar, &QAbstractButton::clicked, this, &QDialog::accept);

    // Loading must come before the first Lista and Mostrar, which only read what consulta holds.
    consulta.Cargar();
    Lista();
    Mostrar();
}

// Three cells per invoice: number, table and the received value as money, right-aligned; an
// invoice marked as out of balance shows all three in red.
void FrmCFacturas::Lista()
{
    const QVector<FilaFacturaDia> filas = consulta.ListaFacturas();
    // Sizing the table first lets setItem replace each old cell in place.
    msgListaFacturas->setRowCount(filas.size());
    for (int f = 0; f < filas.size(); ++f) {
        const FilaFacturaDia& r = filas[f];
        const QStringList celdas{QString::number(r.Numero), r.Mesa, FormatoMoneda(r.Recibido.Valor())};
        for (int c = 0; c < 3; ++c) {
            auto* i = new QTableWidgetItem(celdas[c]);
            if (r.Descuadrada)
                i->setForeground(Qt::red);
            if (c == 2)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msgListaFacturas->setItem(f, c, i);
        }
    }
}

// A row outside the table, such as -1, is ignored. The invoice is picked by the number read back
// from column 0, so the choice follows the invoice and not its row position.
void FrmCFacturas::SeleccionarFila(int fila)
{
    if (fila < 0 || fila >= msgListaFacturas->rowCount())
        return;
    consulta.Seleccionar(msgListaFacturas->item(fila, 0)->text().toInt());
    Mostrar();
}

// Redraws everything from consulta: with no invoices the number label is empty, the notice label
// hides when the notice is empty, and each action button shows only while consulta allows it, one
// flag governing both print buttons.
void FrmCFacturas::Mostrar()
{
    const DetalleFactura& d = consulta.Detalle();
    Label8->setText(consulta.Rango());
    lblFactura->setText(consulta.HayFacturas() ? QStringLiteral("Factura N° ") + QString::number(consulta.Numero()) : QString());
    lblFecha->setText(d.Fecha);
    lblNMesa->setText(d.Mesa);
    LbLTipoMesa->setText(d.TipoMesa);
    lblBalanceInconsistente->setVisible(d.BalanceInconsistente);
    lblNoHayRegistro->setText(d.Aviso);
    lblNoHayRegistro->setVisible(!d.Aviso.isEmpty());
    frm_c_facturas::llenar(msgProductosCuenta, d.Lineas);
    frm_c_facturas::llenar(msgImpuestos, d.Totales);
    frm_c_facturas::llenar(msgDatosAdicionales, d.Adicionales);
    lblNombreCliente->setText(consulta.NombreCliente());
    lblIdentificacionCliente->setText(consulta.IdentificacionCliente());
    bntGuardar->setVisible(consulta.DatosClienteVisible());
    cmdReversarPago->setVisible(consulta.ReversarVisible());
    cmdGastoPersonal->setVisible(consulta.GastoPersonalVisible());
    cmdImprimir->setVisible(consulta.ImprimirVisible());
    cmdImprimirRecibo->setVisible(consulta.ImprimirVisible());
}
