/*
 * Runs five staff sales reports from one tabbed screen into a single shared grid. Each tab gathers
 * its own inputs, and its button calls one of the report methods. Each method asks
 * RendimientoMeseros, Dao_ConGen or DAO_Comandas for a recordset, sets the title through titular,
 * and loads it through cargar. Every report replaces whatever the grid showed before, so only the
 * last query is visible. The month sales report runs once when the screen opens.
 */
#include "staff/screens/DialogRendimientoMeseros.h"
#include "data/Utilidades.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "catalogue/screens/CombosCatalogo.h"
#include "staff/RendimientoMeseros.h"
#include "staff/screens/ControlesPersonal.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/CajaSinControl.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dialog_rendimiento_meseros {

// Gives every query button the same type, caption and touch size.
BtnGeneral* consulta(const QString& caption)
{
    auto* b = new BtnGeneral;
    b->setTipo(4);
    b->setCaption(caption);
    b->setMinimumSize(150, 64);
    return b;
}

// One tab: its inputs with their labels in a row, then its buttons.
QWidget* pestana(const QVector<QPair<QString, QWidget*>>& entradas, const QVector<BtnGeneral*>& botones)
{
    // The layout reparents each control into the tab's widget, while the class fields keep
    // pointing at them.
    auto* w = new QWidget;
    auto* fila = new QHBoxLayout(w);
    for (const auto& [etiqueta, control] : entradas) {
        auto* caja = new QVBoxLayout;
        caja->addWidget(new QLabel(etiqueta));
        caja->addWidget(control);
        fila->addLayout(caja);
    }
    for (BtnGeneral* b : botones)
        fila->addWidget(b);
    fila->addStretch();
    return w;
}

// Each query names what the grid shows, above it and in its workbook.
void titular(QLabel* etiqueta, FlexGridReport* g, const QString& titulo)
{
    etiqueta->setText(titulo);
    g->NombreArchivo = titulo;
}

// A closed recordset only clears the grid. An open one with no rows is cleared too and is still
// handed to CargarTabla. The recordset is taken by value, so callers may pass a temporary.
void cargar(FlexGridReport* g, Recordset rs)
{
    if (!rs.IsOpen()) {
        g->Limpiar();
        return;
    }
    if (rs.RecordCount() == 0)
        g->Limpiar();
    g->CargarTabla(rs);
}

} // namespace dialog_rendimiento_meseros

namespace drm = dialog_rendimiento_meseros;

DialogRendimientoMeseros::DialogRendimientoMeseros(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Rendimiento Meseros"));
    // All the date pickers and the month/year inputs start from this one date.
    const QDate hoy = ControlesPersonal::FechaInicial();
    ComboMes = new QComboBox;
    // The combo index is the month minus one, which ConsultarVentasMes relies on.
    ComboMes->addItems(ListaMeses().mid(0, 12));
    ComboMes->setCurrentIndex(hoy.month() - 1);
    ComboMes->setMinimumHeight(44);
    TextAno = new QLineEdit(QString::number(hoy.year()));
    // The validator and the maximum length keep the year to four digits at most; the text is still
    // passed on as a string.
    TextAno->setValidator(new QIntValidator(0, 9999, TextAno));
    MarcarCajaNumero(TextAno);
    TextAno->setMaxLength(4);
    TextAno->setMinimumHeight(44);
    TextAno->setFixedWidth(100);
    ButtonConsultarVentas = drm::consulta(QStringLiteral("Ventas"));
    dtpFechaInicial = ControlesPersonal::SelectorFecha(hoy);
    dtpFechaFinal = ControlesPersonal::SelectorFecha(hoy);
    ComboNegocios = new QComboBox;
    CargarNegocios(ComboNegocios);
    // No business is selected at first; ConsultarProductos turns index -1 into an empty name.
    ComboNegocios->setCurrentIndex(-1);
    ComboNegocios->setMinimumSize(200, 44);
    btnConsultaVentaEmpleados = drm::consulta(QStringLiteral("Consultar"));
    dtpFinicialPropina = ControlesPersonal::SelectorFecha(hoy);
    dtpFFinalPropina = ControlesPersonal::SelectorFecha(hoy);
    cmdPropinas = drm::consulta(QStringLiteral("Propina"));
    cmdPropinaHoy = drm::consulta(QStringLiteral("Propina Hoy"));
    dtpFechaVentaCajero = ControlesPersonal::SelectorFecha(hoy);
    cmdVentaCajero = drm::consulta(QStringLiteral("Venta por Cajero"));
    dtpFechaVentaArea = ControlesPersonal::SelectorFecha(hoy);
    cmdVentaArea = drm::consulta(QStringLiteral("Venta por Area"));

    SSTab = new QTabWidget;
    SSTab->addTab(drm::pestana({{QStringLiteral("Mes"), ComboMes}, {QStringLiteral("Año"), TextAno}}, {ButtonConsultarVentas}),
                  QStringLiteral("Ventas de producto por empleado"));
    SSTab->addTab(drm::pestana({{QStringLiteral("Fecha Inicial"), dtpFechaInicial}, {QStringLiteral("Fecha Final"), dtpFechaFinal},
                                {QStringLiteral("Negocio"), ComboNegocios}},
                               {btnConsultaVentaEmpleados}),
                  QStringLiteral("Venta de producto por mesero"));
    SSTab->addTab(drm::pestana({{QStringLiteral("Fecha Inicial"), dtpFinicialPropina}, {QStringLiteral("Fecha Final"), dtpFFinalPropina}},
                               {cmdPropinas, cmdPropinaHoy}),
                  QStringLiteral("Propinas por empleado"));
    SSTab->addTab(drm::pestana({{QStringLiteral("Fecha"), dtpFechaVentaCajero}}, {cmdVentaCajero}), QStringLiteral("Venta por Cajero"));
    SSTab->addTab(drm::pestana({{QStringLiteral("Fecha"), dtpFechaVentaArea}}, {cmdVentaArea}), QStringLiteral("Venta por Sector"));
    // Caps the tab strip so the result grid takes the remaining height.
    SSTab->setMaximumHeight(170);

    LabelTitulo = new QLabel(QStringLiteral("Nombre de la Consulta"));
    QFont titulo = LabelTitulo->font();
    titulo.setPointSize(14);
    titulo.setBold(true);
    LabelTitulo->setFont(titulo);
    TablaResultado = new FlexGridReport;
    TablaResultado->setFiltro(false);
    ControlesPersonal::Arrastrable(TablaResultado);
    ButtonCerrar = new BtnGeneral;
    ButtonCerrar->setTipo(3);
    ButtonCerrar->setMinimumSize(140, 64);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSTab);
    todo->addWidget(LabelTitulo);
    todo->addWidget(TablaResultado, 1);
    todo->addWidget(ButtonCerrar, 0, Qt::AlignRight);

    connect(ButtonConsultarVentas, &BtnGeneral::Click, this, &DialogRendimientoMeseros::ConsultarVentasMes);
    connect(btnConsultaVentaEmpleados, &BtnGeneral::Click, this, &DialogRendimientoMeseros::ConsultarProductos);
    connect(cmdPropinas, &BtnGeneral::Click, this, &DialogRendimientoMeseros::Propinas);
    connect(cmdPropinaHoy, &BtnGeneral::Click, this, &DialogRendimientoMeseros::PropinaHoy);
    connect(cmdVentaCajero, &BtnGeneral::Click, this, &DialogRendimientoMeseros::VentaCajero);
    connect(cmdVentaArea, &BtnGeneral::Click, this, &DialogRendimientoMeseros::VentaArea);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);

    resize(1200, 720);
    // The first report uses the month and year from FechaInicial.
    ConsultarVentasMes();
}

void DialogRendimientoMeseros::ConsultarVentasMes()
{
    // VentasMes gets the zero-based index while the title below gets index + 1; for March, 2 goes
    // to the query and 3 to the title. When no result comes back, the method returns before
    // touching the title, so the previous report stays.
    auto rs = RendimientoMeseros::VentasMes(ComboMes->currentIndex(), TextAno->text());
    if (!rs)
        return;
    drm::titular(LabelTitulo, TablaResultado, RendimientoMeseros::TituloVentasMes(ComboMes->currentIndex() + 1, TextAno->text()));
    drm::cargar(TablaResultado, *rs);
    // The first two columns are frozen only when further columns exist to scroll past.
    if (TablaResultado->Cols() > 2)
        TablaResultado->setFixedCols(2);
}

void DialogRendimientoMeseros::ConsultarProductos()
{
    const QDate desde = dtpFechaInicial->date(), hasta = dtpFechaFinal->date();
    // Index -1 means no business chosen and becomes an empty string for ProductosMeseros.
    const QString negocio = ComboNegocios->currentIndex() == -1 ? QString() : ComboNegocios->currentText();
    // The title is built from the start date only.
    drm::titular(LabelTitulo, TablaResultado, RendimientoMeseros::TituloProductos(desde));
    drm::cargar(TablaResultado, RendimientoMeseros::ProductosMeseros(desde, hasta, negocio));
    if (TablaResultado->Cols() > 2) {
        // When EsHoy says the range is not today, every product column from 2 on is widened to
        // 1000 before the first two are frozen.
        if (!RendimientoMeseros::EsHoy(desde, hasta))
            for (int c = 2; c < TablaResultado->Cols(); ++c)
                TablaResultado->setColWidth(c, 1000);
        TablaResultado->setFixedCols(2);
    }
}

void DialogRendimientoMeseros::Propinas()
{
    const QDate desde = dtpFinicialPropina->date(), hasta = dtpFFinalPropina->date();
    // Both dates are shown as dd/MM/yyyy in the title, and the title also becomes the grid's file
    // name.
    drm::titular(LabelTitulo, TablaResultado,
                 QStringLiteral("Propinas por empleado del %1 al %2").arg(desde.toString(QStringLiteral("dd/MM/yyyy")), hasta.toString(QStringLiteral("dd/MM/yyyy"))));
    // A new Dao_ConGen is made for each query; the range goes straight to RepartoPropinas.
    drm::cargar(TablaResultado, Dao_ConGen().RepartoPropinas(desde, hasta));
}

void DialogRendimientoMeseros::PropinaHoy()
{
    drm::titular(LabelTitulo, TablaResultado, QStringLiteral("Propinas por empleado de hoy"));
    // Takes no date; DAO_Comandas decides what "today" covers.
    drm::cargar(TablaResultado, DAO_Comandas().RepartoPropinasHoy());
}

void DialogRendimientoMeseros::VentaCajero()
{
    const QDate f = dtpFechaVentaCajero->date();
    // The title and the query both come from the same picker date.
    drm::titular(LabelTitulo, TablaResultado, RendimientoMeseros::NombreVentaCajero(f));
    drm::cargar(TablaResultado, RendimientoMeseros::VentaCajero(f));
}

void DialogRendimientoMeseros::VentaArea()
{
    const QDate f = dtpFechaVentaArea->date();
    // Same pattern as VentaCajero, with the area picker's date.
    drm::titular(LabelTitulo, TablaResultado, RendimientoMeseros::NombreVentaArea(f));
    drm::cargar(TablaResultado, RendimientoMeseros::VentaArea(f));
}
