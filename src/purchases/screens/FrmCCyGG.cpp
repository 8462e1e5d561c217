/*
 * Builds the modal outflows summary from a calendar, the "Hoy" and "Mes Actual" buttons, a colour
 * legend and a report grid. Every view passes through mostrar, which copies the Consolidado into
 * m_vista and rebuilds the grid from it. Clicks, double clicks and printing later read m_vista, so
 * it must keep matching what the grid shows. Showing the dialog and each activation reload the
 * working day, and a calendar click loads the clicked day. Grid row 0 holds the titles, so
 * handlers subtract 1 from a grid row to index m_vista.Filas.
 */
#include "purchases/screens/FrmCCyGG.h"
#include "data/ErrorBD.h"
#include "data/TablaCruzada.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "purchases/RelacionEgresos.h"
#include "ui/grids/FlexGridReport.h"
#include "purchases/screens/BotonCompras.h"
#include "ui/touch/BtnGeneral.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScroller>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

namespace frm_ccyggg {

// Colours are packed with red in the lowest byte, green in the next and blue in the third; for
// example 0x0000FF gives (255, 0, 0) and 0xFF0000 gives (0, 0, 255).
QColor color(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}


} // namespace frm_ccyggg

FrmCCyGG::FrmCCyGG(QWidget* parent) : QDialog(parent)
{
    namespace f = frm_ccyggg;
    setWindowTitle(QStringLiteral("Compras y Gastos"));
    setModal(true);
    auto* titulo = new QLabel(QStringLiteral("Consolidado de Compras y Gastos"));
    QFont ft = titulo->font();
    ft.setPointSize(16);
    ft.setBold(true);
    titulo->setFont(ft);

    MonthView1 = new QCalendarWidget;
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setGridVisible(true);
    MonthView1->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    MonthView1->setFirstDayOfWeek(Qt::Monday);
    MonthView1->setMinimumSize(330, 280);
    MonthView1->setSelectedDate(FechaTrabajo());
    LabelFecha = new QLabel;
    QFont ff = LabelFecha->font();
    ff.setPointSize(13);
    ff.setBold(true);
    LabelFecha->setFont(ff);
    Command4 = BotonCompras(4, QStringLiteral("Hoy"));
    Command1 = BotonCompras(4, QStringLiteral("Mes Actual"));
    CommandImprimir = BotonCompras(5, QStringLiteral("Imprimir"));
    CommandCerrar = BotonCompras(3, QStringLiteral("Salir"));

    auto* leyenda = new QFrame;
    leyenda->setFrameShape(QFrame::StyledPanel);
    auto* ly = new QGridLayout(leyenda);
    // Texts and colours are paired by index, so ColoresLeyenda must hold at least as many entries
    // as Leyendas.
    const QStringList textos = ConsolidadoEgresos::Leyendas();
    const QVector<quint32> colores = ConsolidadoEgresos::ColoresLeyenda();
    for (int i = 0; i < textos.size(); ++i) {
        auto* muestra = new QFrame;
        muestra->setFixedSize(28, 22);
        muestra->setAutoFillBackground(true);
        QPalette p = muestra->palette();
        p.setColor(QPalette::Window, f::color(colores[i]));
        muestra->setPalette(p);
        muestra->setFrameShape(QFrame::Box);
        ly->addWidget(muestra, i, 0);
        ly->addWidget(new QLabel(textos[i]), i, 1);
    }

    fgrComprasGastos = new FlexGridReport;
    fgrComprasGastos->setFiltro(false);
    // A left-button or finger drag scrolls the grid kinetically, for touch use.
    QScroller::grabGesture(fgrComprasGastos->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);

    auto* fecha = new QHBoxLayout;
    fecha->addWidget(new QLabel(QStringLiteral("Fecha:")));
    fecha->addWidget(LabelFecha, 1);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(fecha);
    izquierda->addWidget(MonthView1);
    auto* vistas = new QHBoxLayout;
    vistas->addWidget(Command4);
    vistas->addWidget(Command1);
    izquierda->addLayout(vistas);
    izquierda->addWidget(leyenda);
    izquierda->addStretch();
    auto* salidas = new QHBoxLayout;
    salidas->addWidget(CommandImprimir);
    salidas->addWidget(CommandCerrar);
    izquierda->addLayout(salidas);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addWidget(fgrComprasGastos, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addLayout(cuerpo, 1);
    resize(1300, 720);

    // "Hoy" always loads the working date, whatever day is selected in the calendar.
    connect(Command4, &BtnGeneral::Click, this, [this] { ConsolidarEgresosDia(FechaTrabajo()); });
    connect(Command1, &BtnGeneral::Click, this, &FrmCCyGG::ConsolidarEgresosMes);
    connect(CommandImprimir, &BtnGeneral::Click, this, &FrmCCyGG::Imprimir);
    connect(fgrComprasGastos, &FlexGridReport::SolicitudImprimir, this, &FrmCCyGG::Imprimir);
    connect(CommandCerrar, &BtnGeneral::Click, this, &QDialog::accept);
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate& d) { ConsolidarEgresosDia(d); });
    // Both the double click and the selection act on the grid's current row. The title of the
    // column under the mouse, or an empty string when that column is out of range, tells
    // SeleccionarFila whether the "Imprimir" column was hit.
    connect(fgrComprasGastos, &FlexGridReport::DblClk, this, [this] { EliminarFila(fgrComprasGastos->row()); });
    connect(fgrComprasGastos, &FlexGridReport::SelectRow, this, [this] {
        const int c = fgrComprasGastos->MouseCol();
        SeleccionarFila(fgrComprasGastos->row(), c >= 0 && c < m_vista.Titulos.size() ? m_vista.Titulos[c] : QString());
    });
    // On export the file name becomes the export title, replacing the NombreArchivo that mostrar
    // set.
    connect(fgrComprasGastos, &FlexGridReport::SolicitudExportar, this,
            [this](QString&) { fgrComprasGastos->NombreArchivo = ConsolidadoEgresos::TituloExportacion(); });
}

void FrmCCyGG::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // With no date given, this loads the working date.
    ConsolidarEgresosDia();
}

void FrmCCyGG::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Coming back from another window of the program shows the working day again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        ConsolidarEgresosDia();
}

void FrmCCyGG::ConsolidarEgresosDia(const QDate& fecha)
{
    // LeerDia receives both the day shown and the calendar's selection, and these differ when
    // "Hoy" is pressed while another date is selected.
    const QDate dia = fecha.isValid() ? fecha : FechaTrabajo();
    LabelFecha->setText(dia.toString(QStringLiteral("dd/MM/yyyy")));
    try {
        mostrar(ConsolidadoEgresos::LeerDia(dia, MonthView1->selectedDate()));
    } catch (const std::exception& e) {
        // The blocks still show, empty, behind the reason: an open result without rows, since a
        // closed one refuses to be read and the reason would never reach the person.
        Recordset vacio = RecordsetMemoria({}, {});
        // The empty result keeps the titles and widths of the day's view, so the grid does not
        // keep stale rows from the previous view.
        mostrar(ConsolidadoEgresos::Dia(vacio, dia, MonthView1->selectedDate()));
        MsgInformacion(QStringLiteral("No se pudieron leer los egresos del %1: %2").arg(LabelFecha->text(), QString::fromUtf8(e.what())),
                       ajustes().identidad.NombreEstablecimiento);
    }
}

void FrmCCyGG::ConsolidarEgresosMes()
{
    // The month is taken from the day in the label. If that text does not parse, for example while
    // it is still empty, the working date is used instead. The monthly view leaves the label
    // unchanged.
    const QDate dia = QDate::fromString(LabelFecha->text(), QStringLiteral("dd/MM/yyyy"));
    try {
        mostrar(ConsolidadoEgresos::LeerMes(dia.isValid() ? dia : FechaTrabajo()));
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("No se pudieron leer los egresos del mes: ") + QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
}

void FrmCCyGG::mostrar(const Consolidado& c)
{
    namespace f = frm_ccyggg;
    m_vista = c;
    FlexGridReport* g = fgrComprasGastos;
    g->NombreArchivo = c.NombreArchivo;
    // Repainting is held off while the grid is rebuilt, so it is not redrawn once per added row.
    g->setRedraw(false);
    g->Limpiar();
    g->setCols(int(c.Titulos.size()));
    // Only the title row is kept, and AddItem appends after it, so c.Filas[k] lands on grid row
    // k+1.
    g->setRows(1);
    for (int i = 0; i < c.Titulos.size(); ++i)
        g->setTextMatrix(0, i, c.Titulos[i]);
    for (const FilaConsolidado& fila : c.Filas) {
        // Each row is handed to the grid as one tab-joined string of its cells.
        g->AddItem(fila.Celdas.join(QLatin1Char('\t')));
        const int r = g->rows() - 1;
        // Separator rows keep the grid's default colour.
        if (fila.tipo != FilaConsolidado::Tipo::Separador)
            g->PintarFila(r, f::color(fila.Color));
    }
    for (int i = 0; i < c.Anchos.size(); ++i)
        g->setColWidth(i, c.Anchos[i]);
    g->FormatoTabla();
    // A row marked Oculta is hidden by giving it height 0; Filas[i] sits on grid row i+1.
    for (int i = 0; i < c.Filas.size(); ++i)
        if (c.Filas[i].Oculta)
            g->setRowHeight(i + 1, 0);
    g->setRedraw(true);
}

void FrmCCyGG::SeleccionarFila(int fila, const QString& tituloColumna)
{
    // A click on the title row (grid row 0) or past the last row does nothing.
    const int i = fila - 1;
    if (i < 0 || i >= m_vista.Filas.size())
        return;
    // The first dependent line decides the toggle. If it is hidden, all of them are shown at the
    // clicked row's height; otherwise all are hidden. For example, lines {3, 4} map to grid rows 4
    // and 5. Oculta is updated along with the height, so m_vista keeps matching the grid.
    const QVector<int> lineas = m_vista.LineasDeResumen(i);
    if (!lineas.isEmpty()) {
        const int alto = fgrComprasGastos->RowHeight(fila);
        const bool ocultas = fgrComprasGastos->RowHeight(lineas.first() + 1) == 0;
        for (int l : lineas) {
            fgrComprasGastos->setRowHeight(l + 1, ocultas ? alto : 0);
            m_vista.Filas[l].Oculta = !ocultas;
        }
    }
    // Printing needs both conditions: the clicked column is titled "Imprimir" and the row's
    // eleventh cell reads "Imprimir". A row with fewer cells yields an empty value and never
    // prints.
    if (tituloColumna == QLatin1String("Imprimir") && m_vista.Filas[i].Celdas.value(10) == QLatin1String("Imprimir"))
        ConsolidadoEgresos::ImprimirRegistro(m_vista.Filas[i]);
}

void FrmCCyGG::EliminarFila(int fila)
{
    // The row index is 0-based here. An ignored deletion skips the reload; any other result
    // reloads the view's day so the grid reflects the change.
    if (ConsolidadoEgresos::EliminarFila(m_vista, fila - 1) == ConsolidadoEgresos::Eliminacion::Ignorada)
        return;
    ConsolidarEgresosDia(m_vista.Fecha);
}

void FrmCCyGG::Imprimir()
{
    // Every row of the view is printed, hidden ones included. The date passed is the calendar's
    // selection, which can differ from the day shown, for example after "Hoy".
    QVector<QStringList> filas;
    for (const FilaConsolidado& f : m_vista.Filas)
        filas << f.Celdas;
    RelacionEgresos::Imprimir(filas, MonthView1->selectedDate());
}
