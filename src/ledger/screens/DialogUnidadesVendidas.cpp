/*
 * Builds a window with two query panels, sales by month or by day and purchases or expenses by
 * month, that share one FlexGridReport. Each button reads its own panel, checks the month, year or
 * filter, stores an export title in m_titulo, and passes the Tabla from UnidadesVendidas to
 * cargar, which rebuilds the grid. The grid's export request takes m_titulo as its title. On
 * opening, the window loads the working month's sales quantities for every business.
 */
#include "ledger/screens/DialogUnidadesVendidas.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "ledger/UnidadesVendidas.h"
#include "catalogue/screens/CombosCatalogo.h"
#include "shell/screens/UtilidadesPantalla.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/CajaSinControl.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialog_unidades_vendidas {

// One factory for the query buttons, so all of them get the same button type.
BtnGeneral* boton(const QString& caption)
{
    auto* b = new BtnGeneral;
    b->setTipo(4);
    b->setCaption(caption);
    return b;
}

// The placeholder appears only while no item is selected, that is at index -1.
QComboBox* combo(const QString& texto)
{
    auto* c = new QComboBox;
    c->setPlaceholderText(texto);
    c->setMinimumSize(200, 52);
    return c;
}

// The year box starts at the working date's year. The validator accepts 0 to 9999, so partial
// years can still be typed; Ano rejects years below 1900 only when a query runs.
QLineEdit* ano()
{
    auto* t = new QLineEdit(QString::number(FechaTrabajo().year()));
    t->setValidator(new QIntValidator(0, 9999, t));
    MarcarCajaNumero(t);
    t->setMinimumSize(100, 52);
    return t;
}

} // namespace dialog_unidades_vendidas

DialogUnidadesVendidas::DialogUnidadesVendidas(QWidget* parent) : QWidget(parent)
{
    using namespace dialog_unidades_vendidas;
    setWindowTitle(QStringLiteral("Unidades Vendidas"));
    QFont f = font();
    f.setPointSize(12);
    setFont(f);

    Mes = new QGroupBox(QStringLiteral("VENTAS"));
    txtAnoVentas = ano();
    cboMesVentas = combo(QStringLiteral("Seleccione Uno"));
    cboNegocios = combo(QStringLiteral("Todos Los Negocios"));
    ButtonConsultarVentas = boton(QStringLiteral("Ver Cantidades"));
    btnVerValores = boton(QStringLiteral("Ver Valores"));
    dtprDia = new QDateEdit(FechaTrabajo());
    dtprDia->setCalendarPopup(true);
    dtprDia->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtprDia->setMinimumSize(180, 52);
    ButtonTransparentVentasDia = boton(QStringLiteral("Ventas Dia"));
    auto* v = new QGridLayout(Mes);
    v->addWidget(new QLabel(QStringLiteral("Ano")), 0, 0);
    v->addWidget(txtAnoVentas, 0, 1);
    v->addWidget(new QLabel(QStringLiteral("Mes")), 0, 2);
    v->addWidget(cboMesVentas, 0, 3);
    v->addWidget(ButtonConsultarVentas, 0, 4, 2, 1);
    v->addWidget(btnVerValores, 0, 5, 2, 1);
    v->addWidget(new QLabel(QStringLiteral("Seleccione el Negocio ")), 1, 0, 1, 2);
    v->addWidget(cboNegocios, 1, 2, 1, 2);
    v->addWidget(new QLabel(QStringLiteral("Dia")), 0, 6);
    v->addWidget(dtprDia, 1, 6);
    v->addWidget(ButtonTransparentVentasDia, 0, 7, 2, 1);

    FrameCompras = new QGroupBox(QStringLiteral("COMPRAS Y GASTOS"));
    txtAnoCompras = ano();
    cmbMesCompras = combo(QStringLiteral("Seleccione Uno"));
    cboFiltroInsumo = combo(QStringLiteral("Seleccione Uno"));
    cboFiltroInsumo->addItems({QStringLiteral("Compras"), QStringLiteral("Gastos"), QStringLiteral("Compras y Gastos")});
    // Index -1 leaves no filter chosen, and ConsultarCompras does nothing until the user picks
    // one.
    cboFiltroInsumo->setCurrentIndex(-1);
    cmdCyGCantidades = boton(QStringLiteral("Ver Cantidades"));
    cmdCyGValores = boton(QStringLiteral("Ver Valores"));
    auto* c = new QGridLayout(FrameCompras);
    c->addWidget(new QLabel(QStringLiteral("Ano")), 0, 0);
    c->addWidget(txtAnoCompras, 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Mes")), 0, 2);
    c->addWidget(cmbMesCompras, 0, 3);
    c->addWidget(new QLabel(QStringLiteral("Seleccione el Filtro")), 1, 0, 1, 2);
    c->addWidget(cboFiltroInsumo, 1, 2, 1, 2);
    c->addWidget(cmdCyGCantidades, 0, 4, 2, 1);
    c->addWidget(cmdCyGValores, 0, 5, 2, 1);

    TablaResultado = new FlexGridReport;
    TablaResultado->ExportarConIdentidad = true;
    TablaResultado->setRowHeightMin(500);
    TablaResultado->BotonImprimir()->hide();
    QScroller::grabGesture(TablaResultado->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    // One part above the other: side by side they would not fit a 1366-pixel screen.
    v->setColumnStretch(8, 1);
    // Column 8 is empty and stretched, which pushes ButtonSalir in column 9 to the right edge of
    // the sales panel.
    v->addWidget(ButtonSalir, 0, 9, 2, 1);
    // The purchases panel stretches its first empty column the same way, so its controls stay
    // packed to the left.
    c->setColumnStretch(6, 1);
    auto* arriba = new QVBoxLayout;
    arriba->addWidget(Mes);
    arriba->addWidget(FrameCompras);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(TablaResultado, 1);
    resize(1340, 720);

    CargarNegocios(cboNegocios);
    // Index -1 means no business is selected; negocio() then returns an empty string, which
    // queries every business line.
    cboNegocios->setCurrentIndex(-1);
    for (QComboBox* m : {cboMesVentas, cmbMesCompras}) {
        CargarMeses(m);
        // The working month, whatever month the clock shows.
        m->setCurrentIndex(FechaTrabajo().month() - 1);
        m->addItem(QStringLiteral("Todos"));
    }

    connect(ButtonConsultarVentas, &BtnGeneral::Click, this, [this] { ConsultarVentas(false); });
    connect(btnVerValores, &BtnGeneral::Click, this, [this] { ConsultarVentas(true); });
    connect(ButtonTransparentVentasDia, &BtnGeneral::Click, this, &DialogUnidadesVendidas::VentasDia);
    connect(cmdCyGCantidades, &BtnGeneral::Click, this, [this] { ConsultarCompras(false); });
    connect(cmdCyGValores, &BtnGeneral::Click, this, [this] { ConsultarCompras(true); });
    // The export title is replaced only after a query has set m_titulo; before that the grid keeps
    // its own title.
    connect(TablaResultado, &FlexGridReport::SolicitudExportar, this, [this](QString& titulo) {
        if (!m_titulo.isEmpty())
            titulo = m_titulo;
    });
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);

    // This is the same query as "Ver Cantidades" with no business chosen, and its first columns
    // are frozen.
    cargar(UnidadesVendidas::Ventas(FechaTrabajo().month(), FechaTrabajo().year(), QString(), false), true);
}

QString DialogUnidadesVendidas::negocio() const
{
    // currentText is not used at index -1, so the empty string is what selects every business.
    return cboNegocios->currentIndex() < 0 ? QString() : cboNegocios->currentText();
}

void DialogUnidadesVendidas::cargar(const UnidadesVendidas::Tabla& t, bool fijar)
{
    FlexGridReport* g = TablaResultado;
    // The grid is cleared and sized to the new titles first, so columns from an earlier, wider
    // table do not stay behind.
    g->Limpiar();
    g->setCols(int(t.Titulos.size()));
    g->setRows(1);
    for (int c = 0; c < t.Titulos.size(); ++c)
        g->setTextMatrix(0, c, t.Titulos.at(c));
    for (const QStringList& f : t.Filas)
        g->AddItem(f.join(QLatin1Char('\t')));
    g->FormatoTabla();
    // Columns are frozen only for the monthly sales views (fijar true) and only when there are
    // rows. The day and purchase views never freeze columns.
    if (fijar && !t.Filas.isEmpty())
        g->setFixedCols(t.ColumnasFijas);
    // The first column, product or kind, gets a fixed width of 3500. An empty table has no column
    // to size.
    if (!t.Titulos.isEmpty())
        g->setColWidth(0, 3500);
}

void DialogUnidadesVendidas::ConsultarVentas(bool valores)
{
    m_titulo = UnidadesVendidas::TituloVentas(cboMesVentas->currentText(), txtAnoVentas->text(), cboNegocios->currentText());
    if (cboMesVentas->currentIndex() < 0) {
        MsgInformacion(QStringLiteral("Debe seleccionar un mes para la consulta"), QStringLiteral("Error en los datos"));
        cboMesVentas->setFocus();
        return;
    }
    const auto ano = UnidadesVendidas::Ano(txtAnoVentas->text());
    if (!ano) {
        txtAnoVentas->setFocus();
        return;
    }
    // currentIndex + 1 gives the month number; for example, March at index 2 becomes 3.
    cargar(UnidadesVendidas::Ventas(cboMesVentas->currentIndex() + 1, *ano, negocio(), valores), true);
}

void DialogUnidadesVendidas::VentasDia()
{
    m_titulo = QStringLiteral("Ventas registradas día ") + dtprDia->date().toString(QStringLiteral("dd/MM/yyyy"));
    cargar(UnidadesVendidas::VentasDia(dtprDia->date(), negocio()), false);
}

void DialogUnidadesVendidas::ConsultarCompras(bool valores)
{
    // Without a filter the query stops with no message; the grid keeps what it showed.
    if (cboFiltroInsumo->currentIndex() < 0)
        return;
    const QString filtro = cboFiltroInsumo->currentText();
    m_titulo = UnidadesVendidas::TituloCompras(filtro, cmbMesCompras->currentText(), txtAnoCompras->text());
    const auto ano = UnidadesVendidas::Ano(txtAnoCompras->text());
    if (!ano) {
        txtAnoCompras->setFocus();
        return;
    }
    const int mes = cmbMesCompras->currentText() == QLatin1String("Todos") ? 0 : cmbMesCompras->currentIndex() + 1;
    cargar(UnidadesVendidas::ComprasGastos(filtro, *ano, mes, valores), false);
}
