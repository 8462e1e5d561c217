/*
 * A maximized statistics window with a month and year picker at the top and a stack of three pages
 * below it: the results (table, chart and view buttons), a wait label, and a blank page shown
 * while groups are chosen. A group-choice frame floats over the window. The "Medios" view loads a
 * month's payment means directly. The "Ventas" and "Compras" views first ask for groups and then
 * load item by item. Both views store their data in m_tabla, which mostrarTabla draws and
 * GraficarColumna charts by column title. Month clicks and reactivation reuse VistaActual,
 * ConceptoConsulta, MesSeleccionado and the Filtro boxes.
 */
#include "ledger/screens/FrmEVentas.h"
#include "data/Dinero.h"
#include "data/FormatoValor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "shell/screens/UtilidadesCombos.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"
#include "ui/touch/CajaSinControl.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QFontMetrics>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedLayout>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

namespace frm_e_ventas {

QPushButton* botonTactil(const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setMinimumHeight(48);
    // With no focus policy, touching a button does not take focus away from the year box.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void arrastrable(QWidget* w)
{
    QScroller::grabGesture(w, QScroller::LeftMouseButtonGesture);
}

} // namespace frm_e_ventas

namespace fev = frm_e_ventas;

FrmEVentas::FrmEVentas(QWidget* parent) : QWidget(parent)
{
    // This title stays until Activar sets the final one on the first show.
    setWindowTitle(QStringLiteral(" ...Espere un Momento"));
    lblTituloPrincipal = new QLabel;
    QFont titulo(QStringLiteral("Arial"), 24);
    titulo.setBold(true);
    lblTituloPrincipal->setFont(titulo);
    lblTituloPrincipal->setAlignment(Qt::AlignCenter);

    // The month picker: twelve options and the year.
    frmSeleccionMes = new QWidget;
    auto* filaMeses = new QHBoxLayout(frmSeleccionMes);
    filaMeses->setContentsMargins(0, 0, 0, 0);
    filaMeses->setSpacing(4);
    m_meses = new QButtonGroup(this);
    m_meses->setExclusive(true);
    m_nombresMeses = {QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
                              QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
                              QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    for (int i = 0; i < m_nombresMeses.size(); ++i) {
        QPushButton* b = fev::botonTactil(m_nombresMeses[i]);
        b->setCheckable(true);
        b->setStyleSheet(QStringLiteral("QPushButton:checked { background: #2d7fc1; color: white; font-weight: bold; border: 1px solid #1b5a8c; }"));
        // The button id is the month index 0–11, which idClicked passes to ElegirMes.
        m_meses->addButton(b, i);
        filaMeses->addWidget(b, 1);
        OptMes << b;
    }
    auto* etiquetaAnio = new QLabel(QStringLiteral("Año"));
    filaMeses->addSpacing(8);
    filaMeses->addWidget(etiquetaAnio);
    txtYear = new QLineEdit(QString::number(FechaTrabajo().year()));
    txtYear->setValidator(new QIntValidator(0, 9999, txtYear));
    MarcarCajaNumero(txtYear);
    txtYear->setMaxLength(4);
    txtYear->setAlignment(Qt::AlignCenter);
    txtYear->setFixedWidth(90);
    txtYear->setMinimumHeight(48);
    filaMeses->addWidget(txtYear);
    // Twelve whole names do not fit a 1024 screen: the buttons may be narrower than the style's
    // least, and where the names no longer fit they are cut to three letters (nombrarMeses).
    m_anchoMesesLargos = frmSeleccionMes->sizeHint().width();
    for (QPushButton* b : OptMes)
        b->setMinimumWidth(Tactil::AltoDedo + 16);
    // The filter catches resizes of the picker, so nombrarMeses runs on every width change.
    frmSeleccionMes->installEventFilter(this);

    // Results: the table, then the chart, its buttons and the view buttons.
    FlexDatos = new FlexGridReport;
    FlexDatos->ExportarConIdentidad = true;
    fev::arrastrable(FlexDatos->TablaConsulta()->viewport());
    Chart = new QChartView;
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setMinimumHeight(220);
    MBtnOpcionesGrafica = new MatrizBotones;
    MBtnOpcionesGrafica->setMinimumWidth(300);
    FrameNu = new QGroupBox(QStringLiteral("Comportamiento"));
    auto* vistas = new QVBoxLayout(FrameNu);
    cmdCompras = fev::botonTactil(QStringLiteral("Compras"));
    cmdGastos = fev::botonTactil(QStringLiteral("Gastos"));
    cmdGastos->setEnabled(false);   // the view of expenses alone has no table of its own
    cmdMediosPago = fev::botonTactil(QStringLiteral("Ventas Medio de Pago"));
    cmdVentasProducto = fev::botonTactil(QStringLiteral("Ventas Por Producto"));
    for (QPushButton* b : {cmdCompras, cmdGastos, cmdMediosPago, cmdVentasProducto})
        vistas->addWidget(b);
    vistas->addStretch();
    FrameNu->setFixedWidth(240);

    m_resultados = new QWidget;
    auto* columna = new QVBoxLayout(m_resultados);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(FlexDatos, 3);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Chart, 3);
    abajo->addWidget(MBtnOpcionesGrafica, 2);
    abajo->addWidget(FrameNu);
    columna->addLayout(abajo, 2);

    // This label is stack page 1, shown by mostrarEspera while a query runs.
    Label1 = new QLabel(QStringLiteral("                    ...Espere"));
    QFont espera(QStringLiteral("Arial"), 20);
    Label1->setFont(espera);
    Label1->setAlignment(Qt::AlignCenter);

    auto* contenido = new QWidget;
    m_contenido = new QStackedLayout(contenido);
    m_contenido->addWidget(m_resultados);
    m_contenido->addWidget(Label1);
    m_contenido->addWidget(new QWidget);   // while the groups are chosen

    auto* todo = new QVBoxLayout(this);
    // Shown maximized: on a till without a title bar "Salir" beside the title is the way out.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblTituloPrincipal, 1);
    arriba->addWidget(Tactil::BotonSalir(this));
    todo->addLayout(arriba);
    todo->addWidget(frmSeleccionMes);
    todo->addWidget(contenido, 1);

    // The choice of groups, over the window.
    FrameFiltro = new QFrame(this);
    FrameFiltro->setFrameShape(QFrame::StyledPanel);
    FrameFiltro->setAutoFillBackground(true);
    auto* filtro = new QVBoxLayout(FrameFiltro);
    auto* seleccion = new QLabel(QStringLiteral("Seleccion de Grupos"));
    QFont negrita = seleccion->font();
    negrita.setBold(true);
    negrita.setPointSizeF(negrita.pointSizeF() + 2);
    seleccion->setFont(negrita);
    filtro->addWidget(seleccion);
    auto* lista = new QWidget;
    m_listaGrupos = new QVBoxLayout(lista);
    m_listaGrupos->setSpacing(2);
    m_avisoGrupos = new QLabel(QStringLiteral("La clasificación no tiene grupos"));
    m_listaGrupos->addWidget(m_avisoGrupos);
    auto* desplazable = new QScrollArea;
    desplazable->setWidget(lista);
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    fev::arrastrable(desplazable->viewport());
    filtro->addWidget(desplazable, 1);
    CmdTodos = fev::botonTactil(QStringLiteral("Lista Completa"));
    CmdTodos->setMinimumHeight(56);
    filtro->addWidget(CmdTodos);
    FrameFiltro->hide();

    connect(m_meses, &QButtonGroup::idClicked, this, &FrmEVentas::ElegirMes);
    connect(cmdMediosPago, &QPushButton::clicked, this, &FrmEVentas::MostrarMediosPago);
    connect(cmdVentasProducto, &QPushButton::clicked, this, [this] { ElegirGrupos(QStringLiteral("Ventas")); });
    connect(cmdCompras, &QPushButton::clicked, this, [this] { ElegirGrupos(QStringLiteral("Compras")); });
    connect(CmdTodos, &QPushButton::clicked, this, &FrmEVentas::GenerarPorItem);
    // The caption of the pressed button names the m_tabla column to chart.
    connect(MBtnOpcionesGrafica, &MatrizBotones::Click, this, [this](int& i) { GraficarColumna(MBtnOpcionesGrafica->Caption(i)); });
    // Exports are named after the current title; the title argument is not used.
    connect(FlexDatos, &FlexGridReport::SolicitudExportar, this, [this](QString&) { FlexDatos->NombreArchivo = lblTituloPrincipal->text(); });

    lblTituloPrincipal->setText(EstadisticasVentas::TituloVista(VistaActual));
    resize(1366, 768);
    setWindowState(Qt::WindowMaximized);
}

void FrmEVentas::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Activar runs on every show, and again below on every reactivation while visible, so a change
    // of working month reloads the window.
    Activar();
}

void FrmEVentas::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Activar();
}

void FrmEVentas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ubicarFiltro();
}

bool FrmEVentas::eventFilter(QObject* o, QEvent* e)
{
    if (o == frmSeleccionMes && e->type() == QEvent::Resize)
        nombrarMeses();
    return QWidget::eventFilter(o, e);
}

void FrmEVentas::nombrarMeses()
{
    // Below the measured width every name is cut to three letters; for example, "Septiembre"
    // becomes "Sep".
    const bool cortos = frmSeleccionMes->width() < m_anchoMesesLargos;
    for (int i = 0; i < OptMes.size(); ++i)
        OptMes[i]->setText(cortos ? m_nombresMeses[i].left(3) : m_nombresMeses[i]);
}

void FrmEVentas::Activar()
{
    lblTituloPrincipal->setText(EstadisticasVentas::TituloVista(VistaActual));
    const int mes = FechaTrabajo().month();
    // This runs whenever the selected month differs from the working month. For example, with
    // working month 5 and month 3 picked, reactivation selects May again and loads it with index
    // 4.
    if (MesSeleccionado != mes) {
        seleccionarMes(mes);
        ElegirMes(mes - 1);
    }
    // An open group choice is not covered by the results.
    if (!FrameFiltro->isVisible())
        mostrarResultados();
    setWindowTitle(QStringLiteral("Estadisticas Ventas"));
}

void FrmEVentas::MostrarMediosPago()
{
    VistaActual = QStringLiteral("Medios");
    lblTituloPrincipal->setText(EstadisticasVentas::TituloVista(VistaActual));
    FrameFiltro->hide();
    // Always the working month, and the options and year say so.
    const QDate hoy = FechaTrabajo();
    seleccionarMes(hoy.month());
    txtYear->setText(QString::number(hoy.year()));
    // Any year typed earlier is replaced, and the table and chart reload for the working month.
    cargarMedios(hoy.month(), hoy.year());
}

void FrmEVentas::ElegirGrupos(const QString& vista)
{
    VistaActual = vista;
    // The purchases view queries "Compras y Gastos"; every other view queries "Ventas".
    ConceptoConsulta = vista == QLatin1String("Compras") ? QStringLiteral("Compras y Gastos") : QStringLiteral("Ventas");
    lblTituloPrincipal->setText(EstadisticasVentas::TituloVista(vista));
    ocultarResultados();
    // Page 2 is the blank page, so no stale table shows behind the floating frame.
    m_contenido->setCurrentIndex(2);
    // The boxes are rebuilt on every opening, so groups added since the last opening appear.
    cargarFiltroGrupos();
    FrameFiltro->show();
    FrameFiltro->raise();
    ubicarFiltro();
}

void FrmEVentas::GenerarPorItem()
{
    if (Filtro.isEmpty())
        return;
    // With nothing ticked, every box is ticked. cargarPorItem then sends "*", the complete list.
    if (gruposMarcados().isEmpty())
        for (QCheckBox* c : Filtro)
            c->setChecked(true);
    actualizarBotonFiltro();
    const auto anio = EstadisticasVentas::AnioConsulta(txtYear->text());
    // With a bad year the frame stays open, so the user can correct the year and press again.
    if (!anio)
        return;
    FrameFiltro->hide();
    cargarPorItem(MesSeleccionado, *anio, gruposMarcados());
}

void FrmEVentas::ElegirMes(int indice)
{
    const auto anio = EstadisticasVentas::AnioConsulta(txtYear->text());
    if (!anio) {
        // The previous month's button is checked again, so the buttons keep matching the data on
        // screen.
        seleccionarMes(MesSeleccionado);
        return;
    }
    seleccionarMes(indice + 1);
    FlexDatos->Limpiar();
    // "Medios" reloads at once. The item views reload only when the group frame is closed;
    // otherwise only MesSeleccionado changes, and GenerarPorItem uses it later.
    if (VistaActual == QLatin1String("Medios"))
        cargarMedios(indice + 1, *anio);
    else if (!FrameFiltro->isVisible())
        cargarPorItem(indice + 1, *anio, gruposMarcados());
}

void FrmEVentas::GraficarColumna(const QString& titulo)
{
    const auto g = m_tabla.GraficaColumna(titulo);
    // When m_tabla has no column with that title, the current chart stays.
    if (!g)
        return;
    auto* serie = new QBarSeries;
    auto* barras = new QBarSet(g->Serie);
    barras->setColor(QColor(0, 120, 200));
    barras->setLabelColor(Qt::black);
    double mayor = 0;
    for (double v : g->Valores) {
        barras->append(v);
        mayor = std::max(mayor, v);
    }
    serie->append(barras);
    auto* grafica = new QChart;
    grafica->setTitle(g->Titulo);
    grafica->setMargins(QMargins(4, 4, 4, 4));
    grafica->addSeries(serie);
    // The axes say what the bars are: diners or thousands of pesos, days or products.
    auto* dias = new QBarCategoryAxis;
    dias->append(g->Etiquetas);
    dias->setTitleText(VistaActual == QLatin1String("Medios") ? QStringLiteral("Día del mes") : QStringLiteral("Producto"));
    auto* valores = new QValueAxis;
    valores->setTitleText(titulo == QLatin1String("OCUPACION") ? QStringLiteral("Comensales") : QStringLiteral("Valor en miles de pesos"));
    valores->setLabelFormat(QStringLiteral("%.0f"));
    valores->setGridLineColor(QColor(192, 192, 192));
    // The top is 15% above the tallest bar; for example, 200 gives 230 before nice numbers. When
    // every value is 0 the range becomes 0 to 1, so the axis always has a span.
    valores->setRange(0, mayor > 0 ? mayor * 1.15 : 1);   // room for the labels above the bars
    valores->applyNiceNumbers();
    QFont letra = valores->titleFont();
    letra.setPointSizeF(8);
    valores->setTitleFont(letra);
    dias->setTitleFont(letra);
    grafica->addAxis(dias, Qt::AlignBottom);
    grafica->addAxis(valores, Qt::AlignLeft);
    serie->attachAxis(dias);
    serie->attachAxis(valores);
    FormatoGrilla(grafica);
    serie->setLabelsPrecision(6);
    QChart* anterior = Chart->chart();
    Chart->setChart(grafica);
    // QChartView releases its old chart without deleting it, so it is deleted here, after the view
    // has stopped using it.
    delete anterior;
    Chart->setVisible(true);
}

void FrmEVentas::cargarMedios(int mes, int anio)
{
    // The wait page is shown first, so it is visible while the query blocks.
    mostrarEspera();
    m_tabla = EstadisticasVentas::VentasMediosPago(mes, anio);
    mostrarTabla(true);
    const QStringList botones = m_tabla.BotonesGrafica();
    MBtnOpcionesGrafica->setSeparador(0);
    MBtnOpcionesGrafica->setColumnas(2);
    // The matrix is resized to one button per chartable column, in two columns, with captions in
    // the table's order.
    MBtnOpcionesGrafica->setNumeroElementos(qint16(botones.size()));
    MBtnOpcionesGrafica->Distribuir();
    for (int i = 0; i < botones.size(); ++i)
        MBtnOpcionesGrafica->setCaption(i, botones[i]);
    // This column is charted first. When the table lacks it, the chart area keeps its previous
    // contents.
    GraficarColumna(QStringLiteral("Total Venta Bruta"));
    mostrarResultados();
    MBtnOpcionesGrafica->setVisible(true);
}

void FrmEVentas::cargarPorItem(int mes, int anio, const QStringList& grupos)
{
    // Every group ticked is the complete list: items outside every group too.
    const bool todos = !grupos.isEmpty() && grupos.size() == Filtro.size();
    // For example, with 5 groups and all 5 ticked the query gets {"*"}; with 3 ticked it gets
    // their codes; with none ticked, as after a month click, it gets an empty list.
    const auto t = EstadisticasVentas::ConceptoPorDia(ConceptoConsulta, mes, anio, todos ? QStringList{QStringLiteral("*")} : grupos);
    // When ConceptoConsulta returns nothing, the screen and m_tabla stay as they were.
    if (!t)
        return;
    mostrarEspera();
    m_tabla = *t;
    mostrarTabla(false);
    GraficarColumna(QStringLiteral("Total Ventas"));
    mostrarResultados();
    // The item views chart only "Total Ventas", so the column buttons are hidden.
    MBtnOpcionesGrafica->setVisible(false);
}

void FrmEVentas::mostrarTabla(bool medios)
{
    const int columnas = int(m_tabla.Titulos.size());
    const int decimales = Dinero::Decimales();
    FlexDatos->Limpiar();
    FlexDatos->setCols(columnas);
    FlexDatos->setRows(1);
    for (int c = 0; c < columnas; ++c)
        FlexDatos->setTextMatrix(0, c, m_tabla.Titulos[c]);
    const auto celda = [&](int c, const QVariant& v) {
        if (v.isNull())
            return QString();
        if (c == 0)
            return v.toString();
        // Cells of columns flagged in m_tabla.Dinero get thousands separators; other cells go
        // through TextoNumero. Columns beyond the flag list count as not money.
        return m_tabla.Dinero.value(c) ? FormatoValor(v.toDouble(), QStringLiteral("###,###,###")) : TextoNumero(v.toDouble());
    };
    for (const QVariantList& f : m_tabla.Filas) {
        QStringList textos;
        for (int c = 0; c < columnas; ++c)
            textos << celda(c, f.value(c));
        FlexDatos->AddItem(textos.join(QLatin1Char('\t')));
    }
    // The Total and Promedio rows always follow the data rows. Their numbers use Dinero::Decimales
    // whatever the column holds.
    for (const QVariantList* fila : {&m_tabla.Total, &m_tabla.Promedio}) {
        QStringList textos{fila->value(0).toString()};
        for (int c = 1; c < columnas; ++c)
            textos << (fila->value(c).isNull() ? QString() : FormatoDecimales(fila->value(c).toDouble(), decimales));
        FlexDatos->AddItem(textos.join(QLatin1Char('\t')));
    }
    for (int c = 1; c < columnas; ++c)
        FlexDatos->setColWidth(c, 1500);
    if (medios) {
        FlexDatos->setColWidth(0, 1000);
        FlexDatos->setFixedCols(1);
    } else {
        // The item names whole.
        const QFontMetrics medida(FlexDatos->TablaConsulta()->font());
        int ancho = medida.horizontalAdvance(m_tabla.Titulos.value(0));
        for (const QVariantList& f : m_tabla.Filas)
            ancho = std::max(ancho, medida.horizontalAdvance(f.value(0).toString()));
        // The widest of the header and the row names, measured in the table's font plus 24 of
        // padding, goes through Twips::aTwips into the same width unit as the 1500 above.
        FlexDatos->setColWidth(0, int(Twips::aTwips(ancho + 24)));
    }
    FlexDatos->FormatoTabla();
    if (m_tabla.ColumnaOculta() >= 0)
        FlexDatos->EliminaColumna(QStringLiteral("XX"));
}

void FrmEVentas::seleccionarMes(int mes)
{
    MesSeleccionado = mes;
    // A month outside 1 to the button count is still stored, but no button changes.
    if (mes >= 1 && mes <= OptMes.size())
        OptMes[mes - 1]->setChecked(true);
}

void FrmEVentas::mostrarResultados()
{
    m_contenido->setCurrentIndex(0);
    frmSeleccionMes->setVisible(true);
    FrameNu->setVisible(true);
    Chart->setVisible(true);
    FlexDatos->setVisible(true);
}

void FrmEVentas::ocultarResultados()
{
    frmSeleccionMes->setVisible(false);
    FrameNu->setVisible(false);
    // The chart buttons are hidden here and only cargarMedios shows them again, since
    // mostrarResultados leaves them alone.
    MBtnOpcionesGrafica->setVisible(false);
}

void FrmEVentas::mostrarEspera()
{
    m_contenido->setCurrentIndex(1);
    // The label is repainted at once only when the window is visible, so the wait text is drawn
    // before the blocking query.
    if (isVisible())
        Label1->repaint();
}

void FrmEVentas::cargarFiltroGrupos()
{
    const QStringList grupos = EstadisticasVentas::CaptionsGrupos();
    // The ticks of the list as it was stay for the groups that are still there.
    QStringList marcados;
    // Ticks are saved by caption before the old boxes are deleted. Groups that remain keep their
    // tick; new groups start unticked.
    for (QCheckBox* c : Filtro) {
        if (c->isChecked())
            marcados << c->text();
        // Deleting a box also takes it out of m_listaGrupos.
        delete c;
    }
    Filtro.clear();
    // The notice shows only when the classification has no groups, and "Lista Completa" is then
    // disabled.
    m_avisoGrupos->setVisible(grupos.isEmpty());
    for (const QString& g : grupos) {
        auto* c = new QCheckBox(g);
        c->setMinimumHeight(44);
        c->setStyleSheet(QStringLiteral("QCheckBox { font-size: 12pt; } QCheckBox::indicator { width: 28px; height: 28px; }"));
        c->setChecked(marcados.contains(g));
        connect(c, &QCheckBox::toggled, this, &FrmEVentas::actualizarBotonFiltro);
        m_listaGrupos->addWidget(c);
        Filtro << c;
    }
    CmdTodos->setEnabled(!grupos.isEmpty());
    actualizarBotonFiltro();
}

void FrmEVentas::actualizarBotonFiltro()
{
    CmdTodos->setText(EstadisticasVentas::TextoBotonFiltro(!gruposMarcados().isEmpty()));
}

void FrmEVentas::ubicarFiltro()
{
    // The frame is at most 560 wide and keeps at least 20 on each side. Its height is 48 per group
    // plus 160, at least 240 and at most the height less 80. For example, 5 groups give 400 and 1
    // group gives 240.
    const int ancho = std::min(560, width() - 40);
    const int alto = std::min(std::max(240, int(Filtro.size()) * 48 + 160), height() - 80);
    FrameFiltro->setGeometry((width() - ancho) / 2, (height() - alto) / 2, ancho, alto);
}

QStringList FrmEVentas::gruposMarcados() const
{
    QStringList r;
    for (const QCheckBox* c : Filtro)
        if (c->isChecked())
            r << EstadisticasVentas::CodigoGrupo(c->text());
    return r;
}
