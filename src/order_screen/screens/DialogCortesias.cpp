/*
 * Builds the courtesy report window. Two date boxes start on the working date, and "Consultar"
 * fills two tabbed report grids for that range from DAO_Correcciones: a summary and a one-by-one
 * list. Each button and grid action runs inside ErroresPedido::Atrapar under the report's title.
 * Touching a list row whose touched cell reads "Imprimir" passes that row's courtesy to the
 * neighbour's reprint slot. Both grids take their export file name from the two dates.
 */
#include "order_screen/screens/DialogCortesias.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "order_screen/CantidadPesada.h"
#include "orders/ErroresPedido.h"
#include "data/Enlaces.h"
#include "parties/screens/DialogosVecinos.h"
#include "orders/DAO_Correcciones.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

DialogCortesias::DialogCortesias(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Reporte de Cortesias"));
    QFont f = font();
    f.setPointSize(13);
    pestanas = new QTabWidget(this);
    pestanas->setFont(f);
    TablaVentas = new FlexGridReport;
    fgrUnaUna = new FlexGridReport;
    pestanas->addTab(TablaVentas, QStringLiteral("Consolidado"));
    pestanas->addTab(fgrUnaUna, QStringLiteral("Una a una"));
    dtpFechaInicial = new QDateEdit(this);
    dtpFechaFinal = new QDateEdit(this);
    // Both boxes open on FechaTrabajo(), so a query made before any change covers that single day.
    for (QDateEdit* d : {dtpFechaInicial, dtpFechaFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setFont(f);
        d->setMinimumHeight(48);
        d->setDate(FechaTrabajo());
    }
    ButtonReporte = new BotonTactil(QStringLiteral("Consultar"), this);
    ButtonCerrar = new BotonTactil(QStringLiteral("Cerrar"), this);
    // Bold is set only after the date boxes have copied the font, so only the two buttons get it.
    f.setBold(true);
    for (BotonTactil* b : {ButtonReporte, ButtonCerrar}) {
        b->setFont(f);
        b->setMinimumSize(160, 56);
    }
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Fecha inicial")));
    barra->addWidget(dtpFechaInicial);
    barra->addWidget(new QLabel(QStringLiteral("Fecha Final")));
    barra->addWidget(dtpFechaFinal);
    barra->addWidget(ButtonReporte);
    barra->addStretch();
    barra->addWidget(ButtonCerrar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(barra);
    l->addWidget(pestanas, 1);
    // Wrapping the query in Atrapar means a failure is reported under the window's title instead
    // of leaving the slot.
    connect(ButtonReporte, &QAbstractButton::clicked, this,
            [this] { ErroresPedido::Atrapar(QStringLiteral("Reporte de Cortesias"), [this] { Consultar(); }); });
    connect(ButtonCerrar, &QAbstractButton::clicked, this, &QWidget::close);
    // The touched column is passed as MouseCol() minus one; TocarLista drops negative columns, so
    // a touch that yields 0 there does nothing.
    connect(fgrUnaUna, &FlexGridReport::SelectRow, this, [this] {
        ErroresPedido::Atrapar(QStringLiteral("Reporte de Cortesias"), [this] { TocarLista(fgrUnaUna->row(), fgrUnaUna->MouseCol() - 1); });
    });
    // SolicitudExportar hands the title by reference and the slot overwrites it, so the summary
    // exports under the date-range name and the list under the same name plus " una a una".
    connect(TablaVentas, &FlexGridReport::SolicitudExportar, this, [this](QString& titulo) { titulo = NombreExportacion(); });
    connect(fgrUnaUna, &FlexGridReport::SolicitudExportar, this,
            [this](QString& titulo) { titulo = NombreExportacion() + QStringLiteral(" una a una"); });
    resize(1100, 680);
}

QString DialogCortesias::NombreExportacion() const
{
    // Dates with "-": they name a file.
    const QString formato = QStringLiteral("dd-MM-yyyy");
    return NombreExportacionCortesias(dtpFechaInicial->date().toString(formato), dtpFechaFinal->date().toString(formato));
}

void DialogCortesias::Consultar()
{
    // One DAO object serves both queries, and both use the same two dates, so the two tabs always
    // describe the same range.
    DAO_Correcciones dao;
    // The widths of the report at the till's larger type.
    Recordset resumen = dao.getCortesias(dtpFechaInicial->date(), dtpFechaFinal->date());
    TablaVentas->CargarTabla(resumen);
    // Widths are set only when the grid holds more than its header row, that is, when the query
    // returned at least one record; an empty result keeps the loaded layout.
    if (TablaVentas->rows() > 1) {
        TablaVentas->setColWidth(QStringLiteral("PRODUCTO"), 4200);
        TablaVentas->setColWidth(QStringLiteral("CANTIDAD TOTAL"), 1800);
        TablaVentas->setColWidth(QStringLiteral("VALOR TOTAL"), 1800);
        TablaVentas->setColWidth(QStringLiteral("DETALLE"), 3600);
    }
    Recordset lista = dao.getListaCortesias(dtpFechaInicial->date(), dtpFechaFinal->date());
    fgrUnaUna->CargarTabla(lista);
    if (fgrUnaUna->rows() > 1) {
        fgrUnaUna->setColWidth(QStringLiteral("fecha"), 1800);
        fgrUnaUna->setColWidth(5, 1400);
        fgrUnaUna->setColWidth(QStringLiteral("Detalle"), 3600);
        fgrUnaUna->setColWidth(QStringLiteral("VALOR TOTAL"), 1800);
        // Width 0 keeps IdCortesia out of view but leaves it in the row, where TocarLista reads it
        // for the reprint.
        fgrUnaUna->setColWidth(QStringLiteral("IdCortesia"), 0);
        fgrUnaUna->setColWidth(QStringLiteral("Responsable"), 2800);
    }
    // Font and minimum row height are applied after every query, including an empty one.
    for (FlexGridReport* g : {TablaVentas, fgrUnaUna}) {
        g->setFontSize(12);
        g->setRowHeightMin(700);
    }
}

void DialogCortesias::TocarLista(int fila, int columna)
{
    // Row 0 is the header, so only rows 1 to rows() - 1 are touchable; anything else, or a
    // negative column, is ignored.
    if (fila < 1 || fila >= fgrUnaUna->rows() || columna < 0)
        return;
    // Only a cell whose text is exactly "Imprimir" starts a reprint; a touch on any other cell of
    // the row does nothing.
    if (fgrUnaUna->TextMatrix(fila, columna) != QLatin1String("Imprimir"))
        return;
    // The slot is taken through Enlaces::Usar under its name. The id is read as a number and
    // truncated to int, and date, detail and hour go as they stand in the row.
    Enlaces::Usar(DialogosVecinos::Instancia().ImprimirCortesia, "DialogosVecinos::ImprimirCortesia")(int(ValorNumerico(fgrUnaUna->TextMatrix(fila, QStringLiteral("IdCortesia")))),
                     fgrUnaUna->TextMatrix(fila, QStringLiteral("fecha")), fgrUnaUna->TextMatrix(fila, QStringLiteral("DETALLE")),
                     fgrUnaUna->TextMatrix(fila, QStringLiteral("HORA")));
}
