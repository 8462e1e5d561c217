/*
 * Fills three grids once, in the constructor, from VentasEnCurso. The first lists non-cash
 * payments per invoice. The second lists payments grouped by means; each group's payment rows
 * start hidden under a bold Total row. The third lists the products sold, with a grand total. A
 * click on the grouped grid goes to AlternarGrupo, which shows or hides the rows between that
 * Total and the previous one. Imprimir looks up the daily sales print routine through Enlaces.
 */
#include "ledger/screens/DialogVentas.h"
#include "data/Enlaces.h"
#include "data/FormatoValor.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "ledger/ImpresionVentas.h"
#include "ledger/VentasEnCurso.h"
#include "shell/Utilidades.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>

namespace dialog_ventas {

const QColor Azul(192, 192, 255);
const QColor Cian(128, 255, 255);

void preparar(GrillaFlex* g, const QStringList& titulos, const QVector<int>& anchos)
{
    // Row 0 becomes the fixed header, and every load starts again with only that row.
    g->setFixedRows(1);
    g->setRows(1);
    g->setCols(int(titulos.size()));
    for (int c = 0; c < titulos.size(); ++c) {
        g->setTextMatrix(0, c, titulos[c]);
        // anchos.value gives 0 for a column without a listed width.
        g->setColWidth(c, anchos.value(c));
    }
    QScroller::grabGesture(g->viewport(), QScroller::LeftMouseButtonGesture);
}

// A total row stands out.
void negrita(GrillaFlex* g, int fila)
{
    // The current cell is moved across the row because setCellFontBold acts on the current cell.
    // The grid's current position ends on the row's last column.
    g->setRow(fila);
    for (int c = 0; c < g->Cols(); ++c) {
        g->setCol(c);
        g->setCellFontBold(true);
    }
}

bool esTotal(const GrillaFlex* g, int fila)
{
    // Total rows are recognised only by the text "Total" in their first column, which is the text
    // cargarMediosPago writes.
    return g->TextMatrix(fila, 0) == QLatin1String("Total");
}

} // namespace dialog_ventas

namespace dv = dialog_ventas;

DialogVentas::DialogVentas(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Estado Ventas"));
    setModal(true);
    MSFlexGrid1 = new GrillaFlex;
    FlexMediosdePago = new GrillaFlex;
    msgProductos = new GrillaFlex;
    ButtonImprimir = new BtnGeneral;
    ButtonImprimir->setTipo(5);
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Pagos con otros medios")), 0, 0);
    rejilla->addWidget(MSFlexGrid1, 1, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Distribucion por Medios de Pago")), 2, 0);
    rejilla->addWidget(FlexMediosdePago, 3, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Listado de Ventas ")), 0, 1);
    rejilla->addWidget(msgProductos, 1, 1, 3, 1);
    rejilla->setRowStretch(1, 2);
    rejilla->setRowStretch(3, 3);
    rejilla->setColumnStretch(0, 7);
    rejilla->setColumnStretch(1, 5);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ButtonImprimir);
    botones->addWidget(ButtonSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla, 1);
    todo->addLayout(botones);
    resize(1000, 700);

    connect(ButtonImprimir, &BtnGeneral::Click, this, &DialogVentas::Imprimir);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QDialog::accept);
    // The table widget's row number leaves out the fixed header, while the grid's own row numbers
    // count it, so FixedRows is added before AlternarGrupo uses it.
    connect(FlexMediosdePago, &QTableWidget::cellClicked, this, [this](int fila, int) { AlternarGrupo(fila + FlexMediosdePago->FixedRows()); });

    cargarNoEfectivo();
    cargarMediosPago();
    cargarProductos();
}

void DialogVentas::cargarNoEfectivo()
{
    dv::preparar(MSFlexGrid1, {QStringLiteral("Factura"), QStringLiteral("Valor"), QStringLiteral("hora"), QStringLiteral("Cajero")},
                 {900, 1100, 1100, 1500});
    for (const VentasEnCurso::PagoNoEfectivo& p : VentasEnCurso::PagosNoEfectivo())
        MSFlexGrid1->AddItem(QStringList{p.Factura, FormatoValor(p.Valor.Valor(), QStringLiteral("##,###,###")), p.Hora, p.Cajero}.join(QLatin1Char('\t')));
    EstiloTabla(MSFlexGrid1, 8);
}

void DialogVentas::cargarMediosPago()
{
    dv::preparar(FlexMediosdePago, {QStringLiteral("Factura"), QStringLiteral("Valor"), QStringLiteral("hora"), QStringLiteral("Medio"),
                                    QStringLiteral("Cajero")},
                 {900, 1100, 1100, 1500, 2500});
    // The colour alternates over all payments and does not restart at each group.
    bool azul = true;
    for (const VentasEnCurso::GrupoMedio& g : VentasEnCurso::MediosDePago()) {
        for (const VentasEnCurso::Pago& p : g.Pagos) {
            FlexMediosdePago->AddItem(QStringList{p.Factura, p.Valor.Texto(), p.Hora, p.Medio, p.Cajero}.join(QLatin1Char('\t')));
            const int fila = FlexMediosdePago->Rows() - 1;
            ColorearFilaTabla(FlexMediosdePago, azul ? dv::Azul : dv::Cian, fila);
            azul = !azul;
            // setRowHidden takes the table's row number, so the fixed rows are subtracted.
            // Payments stay hidden until their group's Total is touched.
            FlexMediosdePago->setRowHidden(fila - FlexMediosdePago->FixedRows(), true);
        }
        // "Total" in the first column is what esTotal looks for, and the means name goes in the
        // Medio column.
        FlexMediosdePago->AddItem(QStringList{QStringLiteral("Total"), g.Total.Texto(), QStringLiteral("******"), g.Medio, QString()}
                                      .join(QLatin1Char('\t')));
        dv::negrita(FlexMediosdePago, FlexMediosdePago->Rows() - 1);
    }
    EstiloTabla(FlexMediosdePago, 8);
    FlexMediosdePago->clearSelection();
}

void DialogVentas::cargarProductos()
{
    const QVector<VentasEnCurso::Producto> productos = VentasEnCurso::Productos();
    // When nothing was sold the grid is never prepared and stays without headers.
    if (productos.isEmpty())
        return;
    dv::preparar(msgProductos, {QStringLiteral("Cant"), QStringLiteral("Producto"), QStringLiteral("Valor")}, {650, 2500, 1500});
    Dinero total;
    for (const VentasEnCurso::Producto& p : productos) {
        msgProductos->AddItem(QStringList{TextoNumero(p.Cantidad), p.Nombre, FormatoValor(p.Valor.Valor(), QStringLiteral("Currency"))}.join(QLatin1Char('\t')));
        total += p.Valor;
    }
    msgProductos->AddItem(QStringList{QString(), QStringLiteral("Total Ventas"), FormatoValor(total.Valor(), QStringLiteral("Currency"))}.join(QLatin1Char('\t')));
    dv::negrita(msgProductos, msgProductos->Rows() - 1);
    EstiloTabla(msgProductos, 8);
    msgProductos->clearSelection();
}

void DialogVentas::AlternarGrupo(int fila)
{
    GrillaFlex* g = FlexMediosdePago;
    // The header row, rows outside the grid and rows that are not totals are ignored.
    if (fila < 1 || fila >= g->Rows() || !dv::esTotal(g, fila))
        return;
    // The walk goes upward and stops at the previous Total or at the header. For example, with
    // payments in rows 1–3, a Total in 4, payments in 5–6 and a Total in 7, touching row 7 toggles
    // rows 6 and 5 only.
    for (int f = fila - 1; f >= 1 && !dv::esTotal(g, f); --f) {
        const int t = f - g->FixedRows();
        g->setRowHidden(t, !g->isRowHidden(t));
    }
}

void DialogVentas::Imprimir()
{
    Enlaces::Usar(ImpresionVentas().VentaDiaria, "ImpresionVentas::VentaDiaria")(QDate(), QDate());
}
