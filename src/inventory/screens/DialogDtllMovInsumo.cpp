/*
 * Shows every supply movement between two chosen dates in a report grid. Both dates start at the
 * working day and a first query runs when the widget is built; each press of Consultar clears the
 * grid and reloads it from the history query, and an export names its file after the two dates
 * shown at that moment.
 */
#include "inventory/screens/DialogDtllMovInsumo.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_MovInv.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialog_dtll_mov_insumo {

// A date editor with a calendar, starting at the working day and sized for touch.
QDateEdit* fecha(const QFont& f)
{
    auto* d = new QDateEdit(FechaTrabajo());
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(200, 52);
    d->setFont(f);
    return d;
}

// The day/month/year text used in the export file name.
QString texto(const QDateEdit* d)
{
    return d->date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace dialog_dtll_mov_insumo

DialogDtllMovInsumo::DialogDtllMovInsumo(QWidget* parent) : QWidget(parent)
{
    using namespace dialog_dtll_mov_insumo;
    setWindowTitle(QStringLiteral("Detalle Movimiento Insumo"));
    QFont f = font();
    f.setPointSize(13);
    dtpFechaInicial = fecha(f);
    dtpFechaFinal = fecha(f);
    btnConsultar = new BtnGeneral;
    btnConsultar->setTipo(4);
    btnConsultar->setCaption(QStringLiteral("Consultar"));
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    fgrListaMov = new FlexGridReport;
    fgrListaMov->BotonImprimir()->hide();
    fgrListaMov->setRowHeightMin(660);
    // Dragging with a finger or the mouse scrolls the grid.
    QScroller::grabGesture(fgrListaMov->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);

    auto* arriba = new QHBoxLayout;
    // Each date editor gets its caption to its left in the same row.
    for (auto [t, d] : {std::pair{"Fecha Inicial", dtpFechaInicial}, std::pair{"Fecha Final", dtpFechaFinal}}) {
        auto* l = new QLabel(QString::fromUtf8(t));
        l->setFont(f);
        arriba->addWidget(l);
        arriba->addWidget(d);
        arriba->addSpacing(16);
    }
    arriba->addWidget(btnConsultar);
    arriba->addStretch(1);
    arriba->addWidget(ButtonSalir);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(fgrListaMov, 1);
    resize(1340, 700);

    connect(btnConsultar, &BtnGeneral::Click, this, &DialogDtllMovInsumo::ConsultarMovimientos);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The file name is set when the export is asked for, so it follows whatever dates are shown
    // then, such as "Movimiento insumos de " followed by the first date, " a " and the second.
    connect(fgrListaMov, &FlexGridReport::SolicitudExportar, this, [this](QString&) {
        fgrListaMov->NombreArchivo = QStringLiteral("Movimiento insumos de ") + texto(dtpFechaInicial) + QStringLiteral(" a ")
            + texto(dtpFechaFinal);
    });
    // The first load runs with both dates at the working day.
    ConsultarMovimientos();
}

void DialogDtllMovInsumo::ConsultarMovimientos()
{
    // The dates go to the query in ISO form, not in the display format.
    Recordset rs = DAO_MovInv().historialMovimiento(dtpFechaInicial->date().toString(Qt::ISODate),
                                                    dtpFechaFinal->date().toString(Qt::ISODate));
    // A failed query was already told: the list is left empty, not showing an older result.
    fgrListaMov->Limpiar();
    fgrListaMov->CargarTabla(rs);
    // Column widths are set by title only when the grid has more than two rows; otherwise the
    // widths CargarTabla left stay.
    if (fgrListaMov->rows() > 2)
        for (auto [titulo, ancho] : {std::pair{"Concepto", 2000}, std::pair{"Detalle", 3000}, std::pair{"Cantidad", 1000},
                                     std::pair{"Usuario", 3000}})
            fgrListaMov->setColWidth(QString::fromUtf8(titulo), ancho);
}
