/*
 * Window that shows cost of sales and profit per product for a date range, in two tabs fed by
 * CostosUtilidades. One tab holds the estimated table and the other the calculated table. The
 * constructor proposes a range from the working date, lays out the widgets and wires the buttons.
 * Consultar queries both tables for the dates in the boxes, reloads the grids, sizes the
 * calculated table's columns to the tab area and names its export file. The estimated grid gets
 * its export file name only when an export is requested.
 */
#include "purchases/screens/DialogCostosyUtilidades.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "purchases/CostosUtilidades.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScroller>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

DialogCostosyUtilidades::DialogCostosyUtilidades(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Costos y Utilidades"));
    // The proposed range is derived from FechaTrabajo by CostosUtilidades::RangoPropuesto. The
    // boxes only start from it, and the person may change both dates.
    const auto [desde, hasta] = CostosUtilidades::RangoPropuesto(FechaTrabajo());
    dtpFechaInicialEstimado = new QDateEdit(desde);
    dtpFechaFinalEstimado = new QDateEdit(hasta);
    for (QDateEdit* d : {dtpFechaInicialEstimado, dtpFechaFinalEstimado}) {
        // The calendar popup and the 44 px height let the dates be picked with a finger.
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumHeight(44);
    }
    btnConsultar = new BtnGeneral;
    btnConsultar->setTipo(4);
    btnConsultar->setCaption(QStringLiteral("Consultar"));
    sstSeleccion = new QTabWidget;
    fgrTablaCostoEstimado = new FlexGridReport;
    fgrTablaCostoCalculado = new FlexGridReport;
    // Both grids allow filtering and scroll by dragging on their viewport, since a touch screen
    // has no wheel.
    for (FlexGridReport* g : {fgrTablaCostoEstimado, fgrTablaCostoCalculado}) {
        g->setFiltro(true);
        QScroller::grabGesture(g->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    }
    sstSeleccion->addTab(fgrTablaCostoEstimado, QStringLiteral("Costo Estimado"));
    sstSeleccion->addTab(fgrTablaCostoCalculado, QStringLiteral("Costo Calculado"));
    // Tabs are enlarged to finger size.
    sstSeleccion->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 40px; min-width: 180px; font-size: 12pt; }"));
    ButtonSalir = new BtnGeneral;
    ButtonSalir->setTipo(3);
    Label2 = new QLabel(QStringLiteral("Los datos que se muestran en la trabla son valores brutos de cada cada concepto"));
    Label2->setWordWrap(true);

    auto* fechas = new QGridLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Inicial")), 0, 0);
    fechas->addWidget(dtpFechaInicialEstimado, 0, 1);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final")), 1, 0);
    fechas->addWidget(dtpFechaFinalEstimado, 1, 1);
    fechas->addWidget(btnConsultar, 0, 2, 2, 1);
    fechas->setColumnStretch(3, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(Label2, 1);
    pie->addWidget(ButtonSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(sstSeleccion, 1);
    todo->addLayout(pie);
    // Nine tenths of the screen, centred.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // On a 1920×1080 available area this gives 1728×972. The move then centres the window in
        // that area.
        resize(r.width() * 9 / 10, r.height() * 9 / 10);
        move(r.center() - rect().center());
    }

    connect(btnConsultar, &BtnGeneral::Click, this, &DialogCostosyUtilidades::Consultar);
    connect(ButtonSalir, &BtnGeneral::Click, this, &QWidget::close);
    // The file name is built when the export is asked for, from the dates in the boxes at that
    // moment, which may not be the dates last queried.
    connect(fgrTablaCostoEstimado, &FlexGridReport::SolicitudExportar, this, [this](QString&) {
        fgrTablaCostoEstimado->NombreArchivo =
            CostosUtilidades::TituloEstimado(dtpFechaInicialEstimado->date(), dtpFechaFinalEstimado->date());
    });
}

void DialogCostosyUtilidades::Consultar()
{
    // Both dates are read once, so both tables and the calculated file name use the same range.
    const QDate desde = dtpFechaInicialEstimado->date(), hasta = dtpFechaFinalEstimado->date();
    try {
        // Each query runs before its grid is cleared, so a failing query leaves that grid as it
        // was. If only the second query fails, the estimated tab already shows the new range while
        // the calculated tab keeps the old one.
        Recordset estimado = CostosUtilidades::Estimado(desde, hasta);
        fgrTablaCostoEstimado->Limpiar();
        fgrTablaCostoEstimado->CargarTabla(estimado);
        Recordset calculado = CostosUtilidades::Calculado(desde, hasta);
        fgrTablaCostoCalculado->Limpiar();
        fgrTablaCostoCalculado->CargarTabla(calculado);
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("No se pudo consultar el costo de venta: ") + e.Descripcion(), ajustes().identidad.NombreEstablecimiento);
        // After a failure the calculated widths and file name are left unchanged.
        return;
    }
    // The tab of the computed table may not have been shown yet: its width is the tab area's.
    const int ancho = int(Twips::aTwips(sstSeleccion->width() - 20));
    // CostosUtilidades::AnchosCalculado splits the width, in twips, into a width per column title.
    for (const auto& [titulo, twips] : CostosUtilidades::AnchosCalculado(ancho))
        fgrTablaCostoCalculado->setColWidth(titulo, twips);
    // Unlike the estimated grid, the calculated grid's export name is fixed at query time.
    fgrTablaCostoCalculado->NombreArchivo = CostosUtilidades::TituloCalculado(desde, hasta);
}
