/*
 * Builds the "Resumen de Ventas" window: two date pickers, a query button, a report grid, and PDF,
 * print and close buttons. Consultar fills the grid from ResumenVentas for the range the pickers
 * show: a title row, one grid row per summary row with separator rows merged across, then the
 * column widths and the table format. Imprimir, Pdf and the export name all read the pickers
 * directly, so none of them depends on a prior query.
 */
#include "ledger/screens/FrmRVentas.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "ledger/ImpresionVentas.h"
#include "ledger/ResumenVentas.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>

FrmRVentas::FrmRVentas(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Resumen de Ventas"));
    // Both pickers start at the same date, ResumenVentas::FechaInicial.
    const QDate inicial = ResumenVentas::FechaInicial();
    DTPickerFecha = new QDateEdit(inicial);
    DTPicker1 = new QDateEdit(inicial);
    for (QDateEdit* d : {DTPickerFecha, DTPicker1}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumHeight(44);
    }
    CmdCierre = new BtnGeneral;
    CmdCierre->setTipo(4);
    CmdCierre->setCaption(QStringLiteral("Consultar"));
    fgrResumenCaja = new FlexGridReport;
    fgrResumenCaja->setFiltro(false);
    // A finger or left-button drag over the table scrolls it instead of selecting cells.
    QScroller::grabGesture(fgrResumenCaja->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    bntPdf = new BtnGeneral;
    bntPdf->setTipo(4);
    bntPdf->setCaption(QStringLiteral("PDF"));
    ButtonImprimir = new BtnGeneral;
    ButtonImprimir->setTipo(5);
    ButtonCerrar = new BtnGeneral;
    ButtonCerrar->setTipo(3);

    auto* fechas = new QGridLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Busqueda")), 0, 0);
    fechas->addWidget(DTPickerFecha, 0, 1);
    fechas->addWidget(new QLabel(QStringLiteral("Fecha Final")), 1, 0);
    fechas->addWidget(DTPicker1, 1, 1);
    fechas->addWidget(CmdCierre, 0, 2, 2, 1);
    fechas->setColumnStretch(3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(bntPdf);
    botones->addWidget(ButtonImprimir);
    botones->addWidget(ButtonCerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fechas);
    todo->addWidget(fgrResumenCaja, 1);
    todo->addLayout(botones);
    resize(620, 760);

    connect(CmdCierre, &BtnGeneral::Click, this, &FrmRVentas::Consultar);
    connect(ButtonImprimir, &BtnGeneral::Click, this, &FrmRVentas::Imprimir);
    connect(fgrResumenCaja, &FlexGridReport::SolicitudImprimir, this, &FrmRVentas::Imprimir);
    connect(bntPdf, &BtnGeneral::Click, this, &FrmRVentas::Pdf);
    connect(ButtonCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Only the start date clears the grid; changing the final date leaves the earlier result on
    // screen until the next query.
    connect(DTPickerFecha, &QDateEdit::dateChanged, this, [this] { fgrResumenCaja->Limpiar(); });
    // The export request's text argument is ignored; the file name is set from the current range
    // at the moment of the export.
    connect(fgrResumenCaja, &FlexGridReport::SolicitudExportar, this, [this](QString&) {
        fgrResumenCaja->NombreArchivo = ResumenVentas::TituloExportacion(DTPickerFecha->date(), DTPicker1->date());
    });
}

void FrmRVentas::Consultar()
{
    // The grid is cleared first, because AddItem appends after whatever rows are already there.
    fgrResumenCaja->Limpiar();
    const QVector<ResumenVentas::Fila> filas = ResumenVentas::Consultar(DTPickerFecha->date(), DTPicker1->date());
    const QStringList titulos = ResumenVentas::Titulos();
    fgrResumenCaja->setCols(int(titulos.size()));
    // One row is left for the titles, so each AddItem lands after it and rows() - 1 is always the
    // row just added.
    fgrResumenCaja->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        fgrResumenCaja->setTextMatrix(0, c, titulos[c]);
    for (const ResumenVentas::Fila& f : filas) {
        // Each summary row goes in as one text, with its cells joined by tabs.
        fgrResumenCaja->AddItem(f.Celdas().join(QLatin1Char('\t')));
        const int fila = fgrResumenCaja->rows() - 1;
        // A separator row is merged so that its text spans the whole row.
        if (f.Tipo == ResumenVentas::TipoFila::Separador)
            fgrResumenCaja->MergeRow(fila, true);
        fgrResumenCaja->setRow(fila);
    }
    const QVector<int> anchos = ResumenVentas::Anchos();
    // Widths are set after loading; if Anchos has fewer entries than there are titles, the
    // remaining columns keep their width.
    for (int c = 0; c < anchos.size(); ++c)
        fgrResumenCaja->setColWidth(c, anchos[c]);
    fgrResumenCaja->FormatoTabla();
}

void FrmRVentas::Imprimir()
{
    ImprimirResumenVentas(DTPickerFecha->date(), DTPicker1->date());
}

void FrmRVentas::Pdf()
{
    // The HTML report is reached through Enlaces::Usar, given the member and its name as text, and
    // is called with the range.
    Enlaces::Usar(ImpresionVentas().ReporteHtml, "ImpresionVentas::ReporteHtml")(DTPickerFecha->date(), DTPicker1->date());
}
