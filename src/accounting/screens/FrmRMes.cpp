/*
 * The accounting window: a menu bar over two panels stacked in one place, plus a close-progress
 * panel floating above both. One panel shows a month's statements and the other searches one
 * document's voucher. The three statement keys pass their kind to Consultar, which keeps the kind,
 * month and result in m_mostrado, so a resize or a month close can draw or read that statement
 * again. The Informes menu opens the search panel for a kind kept in TipoComprobante.
 * BuscarFactura passes that kind to Comprobantes::Buscar with the typed number and the picked
 * supplier.
 */
#include "accounting/screens/FrmRMes.h"
#include "data/Periodo.h"
#include "accounting/CierreContable.h"
#include "data/Interlocutor.h"
#include "data/TablaCruzada.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_Terceros.h"
#include "shell/screens/RegistroOpcion.h"
#include "staff/screens/ControlesPersonal.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/BotonTactil.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace frm_r_mes {

// A large statement key of BtnGeneral type 4 with the given caption.
BtnGeneral* informe(const QString& caption)
{
    auto* b = new BtnGeneral;
    b->setTipo(4);
    b->setCaption(caption);
    b->setMinimumSize(170, 72);
    return b;
}

// The grid holds the titles and these rows; with no rows, the titles alone.
void mostrar(FlexGridReport* g, const QStringList& titulos, const QVector<QStringList>& filas)
{
    g->Limpiar();
    if (filas.isEmpty()) {
        // The titles go into row 0 by hand, as there is no recordset to load.
        g->setCols(int(titulos.size()));
        g->setRows(1);
        for (int c = 0; c < titulos.size(); ++c)
            g->setTextMatrix(0, c, titulos[c]);
        return;
    }
    // Each cell goes in as text, so the grid holds exactly the strings the caller formatted.
    QVector<QVariantList> datos;
    for (const QStringList& f : filas) {
        QVariantList v;
        for (const QString& c : f)
            v << c;
        datos << v;
    }
    Recordset rs = RecordsetMemoria(titulos, datos);
    g->CargarTabla(rs);
}

} // namespace frm_r_mes

namespace frm = frm_r_mes;
using EstadosFinancieros::Estado;

FrmRMes::FrmRMes(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Movimiento Contable"));
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    Menu = new QMenuBar;
    QMenu* informes = Menu->addMenu(QStringLiteral("&Informes"));
    mnuFacturaVenta = informes->addAction(QStringLiteral("&Factura de venta"));
    mnuReciboCaja = informes->addAction(QStringLiteral("&Recibo de Caja"));
    mnuComprobanteEgreso = informes->addAction(QStringLiteral("&Comprobante de Egreso"));
    mnuFacturaCompra = informes->addAction(QStringLiteral("&Factura de Compra"));
    // The table generation keeps its one entry, which has no action yet.
    QMenu* generarTabla = Menu->addMenu(QStringLiteral("&Generar Tabla"));
    generarTabla->addAction(QStringLiteral("&Siigo"));
    mnuCierreMensual = Menu->addAction(QStringLiteral("&Cierre Mensual"));
    mnuEgreso = Menu->addAction(QStringLiteral("&Registro de Egreso"));
    QFont letraMenu = Menu->font();
    letraMenu.setPointSize(13);
    Menu->setFont(letraMenu);
    informes->setFont(letraMenu);
    generarTabla->setFont(letraMenu);
    Menu->setMinimumHeight(40);

    // The statements.
    frmComprobantes = new QFrame;
    cboMes = new QComboBox;
    cboMes->setEditable(true);
    // Only the first twelve names are offered, so a listed month's index is 0 to 11, the index
    // Consultar passes on.
    cboMes->addItems(ListaMeses().mid(0, 12));
    cboMes->setMinimumSize(170, 44);
    txtAnio = new TextValidador;
    txtAnio->setTipo(3);
    txtAnio->setCaption(QStringLiteral("Año"));
    txtAnio->setMinimumSize(170, 44);
    cmdPyG = frm::informe(QStringLiteral("Estado de Resultado"));
    cmdBalanceGeneral = frm::informe(QStringLiteral("Balance General"));
    cmdBalancePrueba = frm::informe(QStringLiteral("Balance de Prueba"));
    lblTituloConsulta = new QLabel;
    QFont titulo = lblTituloConsulta->font();
    titulo.setPointSizeF(13.5);
    lblTituloConsulta->setFont(titulo);
    Label2 = new QLabel;
    Label2->setAlignment(Qt::AlignCenter);
    // Name, NIT and the report's title beside the keys: on a narrow screen the title takes two lines.
    Label2->setWordWrap(true);
    QFont encabezado = Label2->font();
    encabezado.setPointSize(11);
    encabezado.setBold(true);
    Label2->setFont(encabezado);
    Label2->setStyleSheet(QStringLiteral("color: #400040;"));
    msgPrincipal = new FlexGridReport;
    msgPrincipal->ExportarConIdentidad = true;
    ControlesPersonal::Arrastrable(msgPrincipal);

    auto* periodo = new QGridLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Mes")), 0, 0, Qt::AlignRight);
    periodo->addWidget(cboMes, 0, 1);
    periodo->addWidget(new QLabel(QStringLiteral("Año")), 1, 0, Qt::AlignRight);
    periodo->addWidget(txtAnio, 1, 1);
    auto* cabeza = new QHBoxLayout;
    cabeza->addLayout(periodo);
    cabeza->addSpacing(16);
    cabeza->addWidget(cmdPyG);
    cabeza->addWidget(cmdBalanceGeneral);
    cabeza->addWidget(cmdBalancePrueba);
    cabeza->addSpacing(16);
    // The header label takes the stretch: the keys keep their size and the label gets the width
    // that is left.
    cabeza->addWidget(Label2, 1);
    auto* principal = new QVBoxLayout(frmComprobantes);
    principal->addLayout(cabeza);
    principal->addWidget(lblTituloConsulta);
    principal->addWidget(msgPrincipal, 1);

    // The document search.
    cxpFactura = new ControlPanelXP;
    cxpFactura->setSizeHeight(9600);   // the search row and the voucher below it, on a 768-pixel screen
    txtNumeroFactura = new QLineEdit;
    txtNumeroFactura->setMinimumSize(200, 44);
    cmdBuscarFactura = new QPushButton(QStringLiteral("Buscar"));
    cmdBuscarFactura->setMinimumSize(140, 52);
    txtProveedorCompra = new TextSearch;
    txtProveedorCompra->setCaption(QStringLiteral("Nombre del proveedor"));
    txtProveedorCompra->setMinimumHeight(44);
    fgrConsultaFactura = new FlexGridReport;
    ControlesPersonal::Arrastrable(fgrConsultaFactura);
    auto* busqueda = new QVBoxLayout(cxpFactura);
    busqueda->setContentsMargins(12, 40, 12, 12);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Numero de Factura")));
    fila->addWidget(txtNumeroFactura);
    fila->addWidget(cmdBuscarFactura);
    fila->addWidget(txtProveedorCompra, 1);
    busqueda->addLayout(fila);
    busqueda->addWidget(fgrConsultaFactura, 1);

    auto* paneles = new QWidget;
    // m_paneles shows one panel at a time. OcultarPanelFactura picks the statements panel at the
    // end of construction.
    m_paneles = new QStackedLayout(paneles);
    m_paneles->addWidget(frmComprobantes);
    m_paneles->addWidget(cxpFactura);

    // The month close's progress, over the window while it runs.
    cpxCierre = new ControlPanelXP(this);
    cpxCierre->setCaption(QStringLiteral("Cierre"));
    cpxCierre->setCanExpand(false);
    ProgressBar1 = new QProgressBar;
    auto* cierre = new QVBoxLayout(cpxCierre);
    cierre->setContentsMargins(16, 40, 16, 16);
    cierre->addWidget(ProgressBar1);
    // The panel is a child outside every layout, so resizeEvent and CierreMensualContable place it
    // by hand.
    cpxCierre->resize(530, 110);
    cpxCierre->hide();

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 0, 8, 8);
    todo->setMenuBar(Menu);
    todo->addWidget(paneles, 1);
    // Shown maximized: on a till without a title bar this is the way out.
    todo->addWidget(Tactil::BotonSalir(this), 0, Qt::AlignRight);

    // Each key passes its own kind. The month and year are read at the moment of the touch.
    connect(cmdPyG, &BtnGeneral::Click, this, [this] { Consultar(Estado::EstadoResultados); });
    connect(cmdBalanceGeneral, &BtnGeneral::Click, this, [this] { Consultar(Estado::BalanceGeneral); });
    connect(cmdBalancePrueba, &BtnGeneral::Click, this, [this] { Consultar(Estado::BalancePrueba); });
    connect(mnuFacturaVenta, &QAction::triggered, this, [this] { MostrarBusquedaDocumento(Comprobantes::Tipo::FacturaVenta); });
    connect(mnuFacturaCompra, &QAction::triggered, this, [this] { MostrarBusquedaDocumento(Comprobantes::Tipo::FacturaCompra); });
    connect(mnuComprobanteEgreso, &QAction::triggered, this, [this] { MostrarBusquedaDocumento(Comprobantes::Tipo::ComprobanteEgreso); });
    connect(mnuReciboCaja, &QAction::triggered, this, [this] { MostrarBusquedaDocumento(Comprobantes::Tipo::ReciboCaja); });
    connect(mnuCierreMensual, &QAction::triggered, this, &FrmRMes::CierreMensualContable);
    connect(mnuEgreso, &QAction::triggered, this, &FrmRMes::RegistroEgreso);
    // Any Expand signal from the search panel returns to the statements, whatever its flag.
    connect(cxpFactura, &ControlPanelXP::Expand, this, [this](bool) { OcultarPanelFactura(); });
    connect(cmdBuscarFactura, &QPushButton::clicked, this, &FrmRMes::BuscarFactura);
    // Pressing Enter in the number field searches just as the Buscar key does.
    connect(txtNumeroFactura, &QLineEdit::returnPressed, this, &FrmRMes::BuscarFactura);
    connect(txtProveedorCompra, &TextSearch::SelectOption, this, [this](QStringList& fila) { ElegirProveedor(fila); });

    // The working date's month and year are the default period.
    const QDate hoy = ControlesPersonal::FechaInicial();
    // Month 1 to 12 becomes list index 0 to 11, so a working date in March selects index 2.
    cboMes->setCurrentIndex(hoy.month() - 1);
    txtAnio->setText(QString::number(hoy.year()));
    Recordset proveedores = DAO_Terceros().ListaProveedores();
    // Columns 0 and 3 get width 0. Column 0 holds the id that ElegirProveedor reads, and column 3
    // holds the kind the two highlights test, with PROVEEDOR rows in white. The search filters on
    // columns 1 and 2 and shows up to 10 results.
    txtProveedorCompra->setColWidth(0, 0);
    txtProveedorCompra->setColWidth(1, 1200);
    txtProveedorCompra->setColWidth(2, 3500);
    txtProveedorCompra->setColWidth(3, 0);
    txtProveedorCompra->setColumnaFiltro(1);
    txtProveedorCompra->setColumnaFiltro(2);
    txtProveedorCompra->setNumeroResultados(10);
    txtProveedorCompra->ResaltarIgualQue(3, QStringLiteral("EMPLEADO"), 0x8080FF);
    txtProveedorCompra->ResaltarIgualQue(3, QStringLiteral("PROVEEDOR"), 0xFFFFFF);
    txtProveedorCompra->CargarRecordSet(proveedores);
    OcultarPanelFactura();
    activar();
    resize(1366, 768);
    setWindowState(Qt::WindowMaximized);
}

void FrmRMes::activar()
{
    FechaCierreMes = CierreContable::FechaCierreMes(ControlesPersonal::FechaInicial());
}

void FrmRMes::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // FechaCierreMes is read again each time the window becomes the active one, so it follows the
    // working date of that moment.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        activar();
}

void FrmRMes::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The statement on show is drawn again to the new size: a window that is maximized or
    // turned just after a touch keeps what the touch asked for.
    if (m_mostrado)
        mostrarInforme(m_mostrado->informe);
    else
        msgPrincipal->Limpiar();
    // Keeps the close panel centered. In a 1366 by 768 window, the 530 by 110 panel sits at (418,
    // 329).
    cpxCierre->move((width() - cpxCierre->width()) / 2, (height() - cpxCierre->height()) / 2);
}

void FrmRMes::Consultar(Estado estado)
{
    const int mes = cboMes->findText(cboMes->currentText());   // a typed-over month is none
    // The period is read here as well, so m_mostrado can keep the month. Unless both the period
    // and the statement come back, nothing on show changes.
    const auto periodo = Periodo::Leer(mes, txtAnio->Text());
    const auto informe = EstadosFinancieros::Consultar(estado, mes, txtAnio->Text());
    if (!informe || !periodo)
        return;
    // resizeEvent and CierreMensualContable use this to redraw, or ask again for, the same kind
    // and month.
    m_mostrado = Mostrado{estado, *periodo, *informe};
    mostrarInforme(*informe);
}

void FrmRMes::mostrarInforme(const EstadosFinancieros::Informe& i)
{
    // The loop below names its counter i, hiding the parameter, so the body reaches the statement
    // through this pointer.
    const EstadosFinancieros::Informe* informe = &i;
    frm::mostrar(msgPrincipal, informe->titulos, informe->filas);
    if (informe->titulos.size() == 6)   // the trial balance
        msgPrincipal->FormatoTabla();
    for (int c = 0; c < informe->anchos.size(); ++c)
        msgPrincipal->setColWidth(c, informe->anchos[c]);
    // Grid row 0 holds the titles, so statement row i is drawn on grid row i + 1. For example, the
    // class row at index 0 is styled on row 1.
    for (int i = 0; i < informe->tituloFila.size(); ++i)
        if (informe->tituloFila[i])
            msgPrincipal->Titulo1(i + 1);
    msgPrincipal->setRedraw(true);
    lblTituloConsulta->setText(informe->titulo);
    Label2->setText(informe->encabezado);
    // Its workbook says which statement of which month it is.
    msgPrincipal->NombreArchivo = informe->titulo;
}

void FrmRMes::MostrarBusquedaDocumento(Comprobantes::Tipo tipo)
{
    // The kind is kept for BuscarFactura, which runs later from the key or from Enter.
    TipoComprobante = tipo;
    cxpFactura->setCaption(Comprobantes::Titulo(tipo));
    cxpFactura->setPanelOpen(true);
    m_paneles->setCurrentWidget(cxpFactura);
    // The previous supplier and number are dropped, idTercero set to 0, so a new search starts
    // from nothing.
    ProveedorSeleccionado.idTercero = 0;
    txtNumeroFactura->clear();
    txtProveedorCompra->setText(QString());
    // The supplier search shows only for a purchase invoice and a supplier payment.
    txtProveedorCompra->setVisible(tipo == Comprobantes::Tipo::FacturaCompra || tipo == Comprobantes::Tipo::ComprobanteEgreso);
    fgrConsultaFactura->Limpiar();
    txtNumeroFactura->setFocus();
}

void FrmRMes::OcultarPanelFactura()
{
    m_paneles->setCurrentWidget(frmComprobantes);
    Label2->show();
}

void FrmRMes::ElegirProveedor(const QStringList& fila)
{
    // Column 0 of the picked row, hidden in the list, is the third party's id. The whole record is
    // loaded, and its name is shown in the field.
    ProveedorSeleccionado = DAO_Terceros().CargarTercero(fila.value(0).toInt());
    txtProveedorCompra->setText(ProveedorSeleccionado.Nombre);
}

void FrmRMes::BuscarFactura()
{
    // The grid is redrawn whatever Buscar returns. With no postings, only the titles remain.
    const Comprobantes::Resultado r = Comprobantes::Buscar(TipoComprobante, txtNumeroFactura->text(), ProveedorSeleccionado);
    QVector<QStringList> filas;
    for (const Comprobantes::Asiento& a : r.asientos)
        filas << Comprobantes::Celdas(a);
    frm::mostrar(fgrConsultaFactura, Comprobantes::Titulos(), filas);
    // An empty name leaves the grid's previous export name in place.
    if (!r.nombreArchivo.isEmpty())
        fgrConsultaFactura->NombreArchivo = r.nombreArchivo;
    fgrConsultaFactura->FormatoTabla();
    const QStringList titulos = Comprobantes::Titulos();
    const QVector<int> anchos = Comprobantes::Anchos();
    // Widths are set by title, so Titulos and Anchos must list the same columns in the same order.
    for (int c = 0; c < titulos.size(); ++c)
        fgrConsultaFactura->setColWidth(titulos[c], anchos[c]);
}

void FrmRMes::CierreMensualContable()
{
    const QDate hoy = ControlesPersonal::FechaInicial();
    cpxCierre->move((width() - cpxCierre->width()) / 2, (height() - cpxCierre->height()) / 2);
    // The bar runs from 0 to the working month plus one, so a working date in March gives 0 to 4.
    // The callback sets the bar to the month number it receives.
    ProgressBar1->setRange(0, hoy.month() + 1);
    ProgressBar1->setValue(0);
    // The progress shows once the person has said yes and the months start.
    CierreContable::CierreMensualContable([this](int mes, int) {
        if (!cpxCierre->isVisible()) {
            cpxCierre->show();
            cpxCierre->raise();
        }
        ProgressBar1->setValue(mes);
        // The close runs on this thread, so events are processed here to let the panel and bar
        // repaint between months.
        QApplication::processEvents();
    });
    // The panel is hidden once the close returns, however far it got.
    cpxCierre->hide();
    // The statement on show reads the new balances.
    if (m_mostrado) {
        // The fresh result replaces the kept one, so a later resize also draws the new balances.
        m_mostrado->informe = EstadosFinancieros::Consultar(m_mostrado->estado, m_mostrado->mes);
        mostrarInforme(m_mostrado->informe);
    }
}

void FrmRMes::RegistroEgreso()
{
    // Opens the expenses screen through Opciones::Abrir by its option title.
    Opciones::Abrir(QStringLiteral("Registro y Modificacion de Egresos"));
}
