/*
 * Builds the window that lists remissions and receipts between two dates and opens one of them.
 * ListaRemisiones lays out two date pickers, a query button, a report grid and a footer row. Each
 * query clears the grid, checks the dates and loads the history for the range. frmRemisiones adds
 * a viewer button and a close button to the footer, queries once on construction and hides the SyA
 * column. A double touch on a row fills a DialogRemision's fields from that row and shows it. The
 * fields must be set before Cargar, because Cargar loads from them.
 */
#include "inventory/screens/frmRemisiones.h"

#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/screens/DialogRemision.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace frm_remisiones {

// A touch button of the given style type with a minimum size of 150x60; the list uses the default
// type, and the footer uses types 9 and 3.
BtnGeneral* botonLista(const QString& texto, int tipo = 4)
{
    auto* b = new BtnGeneral;
    b->setTipo(tipo);
    b->setCaption(texto);
    b->setMinimumSize(150, 60);
    return b;
}

// The picker starts at the working date, so both ends of a fresh list fall on that day.
QDateEdit* fecha()
{
    auto* d = new QDateEdit(FechaTrabajo());
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setMinimumSize(220, 56);
    QFont f = d->font();
    f.setPointSize(15);
    d->setFont(f);
    return d;
}

} // namespace frm_remisiones

ListaRemisiones::ListaRemisiones(const QString& titulo, QWidget* parent) : QWidget(parent)
{
    using namespace frm_remisiones;
    setWindowTitle(titulo);
    dtpFechaInicial = fecha();
    dtpFechaFinal = fecha();
    cmdConsultar = botonLista(QStringLiteral("Consultar"));
    fgrRemisiones = new FlexGridReport;
    fgrRemisiones->BotonImprimir()->hide();
    fgrRemisiones->setFontSize(12);
    fgrRemisiones->setRowHeightMin(660);
    QScroller::grabGesture(fgrRemisiones->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    auto* arriba = new QHBoxLayout;
    // Each label takes its picker's 15-point font so the caption and the date match.
    for (auto [texto, d] : {std::pair{QStringLiteral("Fecha Inicial"), dtpFechaInicial}, std::pair{QStringLiteral("Fecha Final"), dtpFechaFinal}}) {
        auto* l = new QLabel(texto);
        l->setFont(d->font());
        arriba->addWidget(l);
        arriba->addWidget(d);
    }
    arriba->addWidget(cmdConsultar);
    arriba->addStretch(1);
    // The stretch goes in first, so the buttons a subclass adds later sit at the right edge.
    m_pie = new QHBoxLayout;
    m_pie->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(fgrRemisiones, 1);
    l->addLayout(m_pie);
    resize(1300, 700);
    connect(cmdConsultar, &BtnGeneral::Click, this, [this] { ConsultarRemisiones(); });
}

void ListaRemisiones::ConsultarRemisiones()
{
    // The grid is cleared before the checks, so a reversed range or a failed read leaves it empty
    // instead of showing the previous range.
    fgrRemisiones->Limpiar();
    const QDate a = dtpFechaInicial->date();
    const QDate b = dtpFechaFinal->date();
    // Equal dates pass the check and give a one-day list.
    if (a > b) {
        MsgInformacion(QStringLiteral("La fecha inicial es posterior a la fecha final"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    try {
        Recordset rs = DAO_MovInv().getHistoricoRemisionesRs(a.toString(Qt::ISODate), b.toString(Qt::ISODate));
        fgrRemisiones->CargarTabla(rs);
        fgrRemisiones->setFontSize(12);
    } catch (const std::exception& e) {
        // Only std::exception is caught, and its text is shown in the message.
        MsgInformacion(QStringLiteral("No se pudo leer la lista de remisiones: %1").arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
    }
}

frmRemisiones::frmRemisiones(QWidget* parent) : ListaRemisiones(QStringLiteral("Remisiones y Recibidos"), parent)
{
    using namespace frm_remisiones;
    cmdNuevo = botonLista(QStringLiteral("Visor"), 9);
    cmSalir = botonLista(QString(), 3);
    m_pie->addWidget(cmdNuevo);
    m_pie->addWidget(cmSalir);
    connect(fgrRemisiones, &FlexGridReport::DblClk, this, &frmRemisiones::fgrRemisiones_DblClk);
    connect(cmdNuevo, &BtnGeneral::Click, this, &frmRemisiones::cmdNuevo_Click);
    connect(cmSalir, &BtnGeneral::Click, this, &QWidget::close);
    // This runs in frmRemisiones' own constructor body, so the override below is the one called,
    // and it loads the working day's list.
    ConsultarRemisiones();
}

void frmRemisiones::ConsultarRemisiones()
{
    ListaRemisiones::ConsultarRemisiones();
    // The column's width is only set to zero when rows loaded. The column stays in the grid so
    // AbrirDocumento can still read SyA from it.
    if (fgrRemisiones->rows() > 0)
        fgrRemisiones->setColWidth(QStringLiteral("SyA"), 0);
}

void frmRemisiones::AbrirDocumento(DialogRemision& d) const
{
    const int f = fgrRemisiones->row();
    // Any concept other than "Recibo" opens as a remission.
    d.esRemision = fgrRemisiones->TextMatrix(f, QStringLiteral("Concepto")) != QLatin1String("Recibo");
    d.numeroRemision = fgrRemisiones->TextMatrix(f, QStringLiteral("Documento"));
    d.DocumentoTercero = fgrRemisiones->TextMatrix(f, QStringLiteral("idTercero"));
    d.SyA = fgrRemisiones->TextMatrix(f, QStringLiteral("SyA"));
    d.fechaRemision = fgrRemisiones->TextMatrix(f, QStringLiteral("FECHA"));
    d.Cargar();
}

void frmRemisiones::fgrRemisiones_DblClk()
{
    // Nothing opens unless the current row is 1 or more.
    if (fgrRemisiones->row() < 1)
        return;
    // The dialog is modal and lives on the stack, so it is destroyed once exec returns.
    DialogRemision d(this);
    AbrirDocumento(d);
    d.exec();
}

void frmRemisiones::cmdNuevo_Click()
{
    // No fields are set, so Cargar prepares an empty document.
    DialogRemision d(this);
    d.Cargar();
    d.exec();
}
