/*
 * Builds a window with two tabs that share one layout: one tab looks up purchases by item, the
 * other by supplier. pestana makes each tab, and the constructor copies its widgets into the
 * class's fields. The two search boxes are filled from ComprasProveedor recordsets. Choosing a row
 * hands its first value to m_compras, which keeps the choice for the next query. Each "Consultar"
 * asks m_compras for the rows between that tab's two dates, and cargar puts them into that tab's
 * grid. All sizes are in twips, turned into pixels by Twips::aPx.
 */
#include "purchases/screens/frmComprasProveedor.h"
#include "data/Utilidades.h"
#include "parties/screens/CajasTerceros.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QTabWidget>

namespace frm_compras_proveedor {

// Window size in twips. The tab widget, each tab's grid and the close button are all placed from
// these two figures.
constexpr int Ancho = 17400;
constexpr int Alto = 9900;

// One tab: a search box, the two dates, "Consultar" and the result grid.
struct Pestana {
    QWidget* pagina;
    TextSearch* busqueda;
    QDateEdit* desde;
    QDateEdit* hasta;
    BtnGeneral* consultar;
    FlexGridReport* grilla;
};

// Lays out one tab page at fixed twip positions and returns its widgets; the tab widget owns the
// page. With Ancho at 17400, ancho is 16920, so the grid is 16680 wide and 9900 - 1320 - 2000 =
// 6580 high.
Pestana pestana(QTabWidget* tabs, const QString& titulo, const char* busqueda, const QString& etiqueta, const char* grilla)
{
    auto* p = new QWidget;
    tabs->addTab(p, titulo);
    const int ancho = Ancho - 360 - 120;
    // Filled in field by field below; the search box is the last one set.
    Pestana r{p, nullptr, nullptr, nullptr, nullptr, nullptr};
    CajasTerceros::Etiqueta(p, QStringLiteral("Fecha inicial"), 7800, 120, 2400);
    r.desde = GrillasCaja::Fecha(p, GrillasCaja::Hoy());
    r.desde->setGeometry(Twips::aPx(7800, 420, 2400, 660));
    CajasTerceros::Etiqueta(p, QStringLiteral("Fecha final"), 10380, 120, 2400);
    r.hasta = GrillasCaja::Fecha(p, GrillasCaja::Hoy());
    r.hasta->setGeometry(Twips::aPx(10380, 420, 2400, 660));
    r.consultar = GrillasCaja::Boton(p, 4, QStringLiteral("Consultar"));
    r.consultar->move(Twips::aPx(13000), Twips::aPx(300));
    r.grilla = GrillasCaja::Grilla(p, grilla);
    r.grilla->setGeometry(Twips::aPx(120, 1320, ancho - 240, Alto - 1320 - 2000));
    // Made last, so that its list opens over the grid.
    r.busqueda = CajasTerceros::Busqueda(p, busqueda, etiqueta, 120, 120, 7400);
    return r;
}

} // namespace frm_compras_proveedor

frmComprasProveedor::frmComprasProveedor(QWidget* parent) : QWidget(parent)
{
    using namespace frm_compras_proveedor;
    setObjectName(QStringLiteral("frmComprasProveedor"));
    setWindowTitle(QStringLiteral("Compras por proveedor"));
    setWindowIcon(QApplication::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);
    resize(Twips::aPx(Ancho, Alto));

    SSTab1 = new QTabWidget(this);
    // The tab widget ends 1200 twips above the window's bottom, which leaves the strip where
    // cmdCerrar sits.
    SSTab1->setGeometry(Twips::aPx(180, 120, Ancho - 360, Alto - 1200));
    const Pestana insumo = pestana(SSTab1, QStringLiteral("Por insumo"), "txtInsumo", QStringLiteral("Nombre insumo"), "fgrInsumo");
    txtInsumo = insumo.busqueda;
    dtpFechaInicial = insumo.desde;
    dtpFechaFinal = insumo.hasta;
    cmdConsultarInsumo = insumo.consultar;
    fgrInsumo = insumo.grilla;
    const Pestana prov = pestana(SSTab1, QStringLiteral("Por Proveedor"), "txtProvedor", QStringLiteral("Nombre proveedor"), "fgrProveedor");
    txtProvedor = prov.busqueda;
    dtpFechaInicialProveedor = prov.desde;
    dtpFechaFinalProveedor = prov.hasta;
    cmdConsultarProvedor = prov.consultar;
    fgrProveedor = prov.grilla;
    cmdCerrar = GrillasCaja::Boton(this, 3);
    // Bottom right corner, 180 twips from the right edge and 120 from the bottom. It is placed
    // after resize, so width() and height() are already final.
    cmdCerrar->move(width() - cmdCerrar->width() - Twips::aPx(180), height() - cmdCerrar->height() - Twips::aPx(120));

    // Item search: the filter works on column 1, at most five matches show, and only column 1 is
    // visible. Columns 0, 2, 3 and 4 are loaded but zero wide; column 0 holds the code that
    // ElegirInsumo passes on. Rows whose column 4 is "2" are highlighted.
    Recordset nombres = ComprasProveedor::NombresCompra();
    txtInsumo->CargarRecordSet(nombres);
    txtInsumo->setColumnaFiltro(1);
    txtInsumo->setNumeroResultados(5);
    txtInsumo->setColWidth(1, 7000);
    for (int c : {0, 2, 3, 4})
        txtInsumo->setColWidth(c, 0);
    txtInsumo->ResaltarIgualQue(4, QStringLiteral("2"), 0x8080FF);

    // Supplier search: setColumnaFiltro is called for columns 1 and 2, and up to ten matches show.
    // Columns 1 and 2 are visible at 1200 and 3500 twips, while 0 and 3 are hidden.
    Recordset proveedores = ComprasProveedor::Proveedores();
    txtProvedor->CargarRecordSet(proveedores);
    txtProvedor->setColumnaFiltro(1);
    txtProvedor->setColumnaFiltro(2);
    txtProvedor->setNumeroResultados(10);
    txtProvedor->setColWidth(1, 1200);
    txtProvedor->setColWidth(2, 3500);
    txtProvedor->setColWidth(0, 0);
    txtProvedor->setColWidth(3, 0);

    // The search signal passes a non-const list; the lambdas hand it on to the const handlers.
    connect(txtInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirInsumo(v); });
    connect(txtProvedor, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirProveedor(v); });
    connect(cmdConsultarInsumo, &BtnGeneral::Click, this, &frmComprasProveedor::ConsultarInsumo);
    connect(cmdConsultarProvedor, &BtnGeneral::Click, this, &frmComprasProveedor::ConsultarProveedor);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
}

void frmComprasProveedor::ElegirInsumo(const QStringList& valores)
{
    // The hidden code in column 0 goes to m_compras, and the box shows the name in column 1.
    // QList::value gives an empty string for a missing column.
    m_compras.ElegirInsumo(valores.value(0));
    txtInsumo->setText(valores.value(1));
}

void frmComprasProveedor::ElegirProveedor(const QStringList& valores)
{
    // The box shows whatever text m_compras returns for the chosen id. Focus then moves to the
    // start date, so the range can be set next.
    txtProvedor->setText(m_compras.ElegirProveedor(valores.value(0)));
    dtpFechaInicialProveedor->setFocus();
}

namespace frm_compras_proveedor {

// The rows with the prices as money; a price without a quantity stays empty.
void cargar(FlexGridReport* g, Recordset rs)
{
    // With no rows, the grid is filled from the recordset's field names with an empty list of
    // rows.
    if (rs.Eof()) {
        GrillasCaja::Llenar(g, rs.Campos(), {});
    } else {
        g->CargarTabla(rs);
        // Row 0 is the header and is skipped. In columns 1 and 2, each non-blank cell is read as a
        // number and rewritten through FormatoMoneda; blank cells stay blank.
        for (int f = 1; f < g->rows(); ++f)
            for (int c : {1, 2}) {
                const QString t = g->TextMatrix(f, c);
                if (!t.trimmed().isEmpty())
                    g->setTextMatrix(f, c, FormatoMoneda(t.toDouble()));
            }
    }
    // Sets widths for at most the first five columns; a grid with fewer columns takes only as
    // many.
    const int anchos[] = {4200, 1800, 1800, 1500, 1500};
    for (int c = 0; c < g->Cols() && c < 5; ++c)
        g->setColWidth(c, anchos[c]);
}

} // namespace frm_compras_proveedor

void frmComprasProveedor::ConsultarInsumo()
{
    // Uses the item tab's own dates. The item itself is the one m_compras kept from ElegirInsumo.
    frm_compras_proveedor::cargar(fgrInsumo, m_compras.ConsultarInsumo(dtpFechaInicial->date(), dtpFechaFinal->date()));
}

void frmComprasProveedor::ConsultarProveedor()
{
    // Same as for items, with the supplier tab's separate pair of dates and the supplier kept by
    // ElegirProveedor.
    frm_compras_proveedor::cargar(fgrProveedor,
                                  m_compras.ConsultarProveedor(dtpFechaInicialProveedor->date(), dtpFechaFinalProveedor->date()));
}
