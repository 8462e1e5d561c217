/*
 * Screen that lists stock shortages and surpluses for a day or a month, or, by choice, the
 * traceability matrix of a category. Choosing a shortage row fills the supply's kardex up to the
 * date, its recipe and the items that use it, on the right side. Recalcular rebuilds the
 * inconsistencies with a progress bar and then reloads the list. The date starts at the last
 * recorded count; changing the date or the day/month choice reloads the list, while the kind
 * options switch between the list and the matrix.
 */
#include "inventory/screens/DialogInconsistenciasInventario.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/Inconsistencias.h"
#include "inventory/Trazabilidad.h"
#include "inventory/screens/LlenarKardex.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/ColorGuardado.h"
#include "ui/touch/Twips.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dialog_inconsistencias {

// A copy of the font at 13 points for the larger touch controls.
QFont grande(QFont f)
{
    f.setPointSize(13);
    return f;
}

// Fills a plain grid with one tab-joined row per list and one width per column; a width of 0
// leaves that column out of sight.
void panel(GrillaFlex* g, const QVector<QStringList>& filas, std::initializer_list<int> anchos)
{
    g->Clear();
    g->setCols(int(anchos.size()));
    g->setFixedRows(0);   // a plain list: no title row
    int c = 0;
    for (int a : anchos)
        g->setColWidth(c++, a);
    g->setRows(0);
    for (const QStringList& f : filas)
        g->AddItem(f.join(QLatin1Char('\t')));
    // A panel with no rows is hidden, so only its caption shows.
    g->setVisible(g->rowCount() > 0);
}

} // namespace dialog_inconsistencias

DialogInconsistenciasInventario::DialogInconsistenciasInventario(QWidget* parent) : QWidget(parent)
{
    using namespace dialog_inconsistencias;
    setWindowTitle(QStringLiteral("INCONSISTENCIAS DE INVENTARIO"));
    const QFont f = grande(font());
    Frame2 = new QGroupBox(QStringLiteral("Mostrar"));
    Opt1[0] = new QRadioButton(QStringLiteral("Mes"));
    Opt1[1] = new QRadioButton(QStringLiteral("Dia"));
    // The list starts by day.
    Opt1[1]->setChecked(true);
    DTPicker1 = new QDateEdit(FechaTrabajo());
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setMinimumSize(200, 52);
    auto* l2 = new QHBoxLayout(Frame2);
    for (QWidget* w : {static_cast<QWidget*>(Opt1[0]), static_cast<QWidget*>(Opt1[1]), static_cast<QWidget*>(DTPicker1)})
        l2->addWidget(w);
    Frame1 = new QGroupBox(QStringLiteral("Tipo de Inconsistencia"));
    Opt[0] = new QRadioButton(QStringLiteral("Faltantes y Sobrantes"));
    Opt[1] = new QRadioButton(QStringLiteral("Trazabilidad Materia Prima"));
    Opt[2] = new QRadioButton(QStringLiteral("Trazabilidad Productos en Proceso"));
    Opt[3] = new QRadioButton(QStringLiteral("Trazabilidad Productos Terminados"));
    // The screen starts on shortages and surpluses.
    Opt[0]->setChecked(true);
    auto* l1 = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        l1->addWidget(Opt[i], i / 2, i % 2);
        Opt[i]->setMinimumHeight(44);
    }
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame1)})
        w->setFont(f);
    for (QRadioButton* b : Opt1)
        b->setMinimumHeight(52);
    cmdReCalcular = new BtnGeneral;
    cmdReCalcular->setTipo(4);
    cmdReCalcular->setCaption(QStringLiteral("Recalcular"));
    cmdCerrar = new BtnGeneral;
    cmdCerrar->setTipo(3);
    cmdCerrar->setCaption(QStringLiteral("Salir"));

    FlexDifer = new FlexGridReport;
    FlexDifer->ExportarConIdentidad = true;
    FlexDifer->setRowHeightMin(500);
    FlexInsumos = new FlexGridReport;
    FlexInsumos->setRowHeightMin(500);
    FlexInsumos->BotonImprimir()->hide();
    for (FlexGridReport* g : {FlexDifer, FlexInsumos})
        QScroller::grabGesture(g->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    LblRz = new QLabel;
    LblComp = new QLabel;
    for (QLabel* l : {LblRz, LblComp}) {
        l->setFont(f);
        l->hide();
    }
    FlexRz = new GrillaFlex;
    FlexComponenteD = new GrillaFlex;
    for (GrillaFlex* g : {FlexRz, FlexComponenteD})
        g->hide();

    // The kinds of inconsistency go on a row of their own: beside the date and the buttons they
    // pushed "Recalcular" and "Salir" off a 1024-wide screen.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Frame2);
    arriba->addStretch(1);
    arriba->addWidget(cmdReCalcular);
    arriba->addWidget(cmdCerrar);
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(Frame1);
    tipos->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(FlexInsumos, 3);
    auto* paneles = new QHBoxLayout;
    auto* receta = new QVBoxLayout;
    receta->addWidget(LblRz);
    receta->addWidget(FlexRz, 1);
    receta->addStretch(0);   // keeps the caption on top while the list is hidden
    auto* usos = new QVBoxLayout;
    usos->addWidget(LblComp);
    usos->addWidget(FlexComponenteD, 1);
    usos->addStretch(0);
    paneles->addLayout(receta, 1);
    paneles->addLayout(usos, 1);
    derecha->addLayout(paneles, 2);
    // The middle row is kept so its right side can be given room or folded away when the view
    // changes.
    auto* centro = m_centro = new QHBoxLayout;
    centro->addWidget(FlexDifer, 1);
    centro->addLayout(derecha, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addLayout(tipos);
    l->addLayout(centro, 1);
    resize(1340, 720);

    // Changing the date or choosing Mes or Dia reloads the shortage list.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &DialogInconsistenciasInventario::CargarInconsistencias);
    for (QRadioButton* b : Opt1)
        connect(b, &QRadioButton::clicked, this, &DialogInconsistenciasInventario::CargarInconsistencias);
    // The kind options decide between the shortage list and the traceability matrix.
    for (QRadioButton* b : Opt)
        connect(b, &QRadioButton::clicked, this, &DialogInconsistenciasInventario::Opt_Click);
    connect(FlexDifer, &FlexGridReport::SelectRow, this, &DialogInconsistenciasInventario::FlexDifer_SelectRow);
    connect(FlexDifer, &FlexGridReport::SolicitudImprimir, this, &DialogInconsistenciasInventario::FlexDifer_SolicitudImprimir);
    connect(cmdReCalcular, &BtnGeneral::Click, this, &DialogInconsistenciasInventario::cmdReCalcular_Click);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Setting the date and loading happen after every widget and connection exist.
    FijarFechaUltimoConteo();
}

void DialogInconsistenciasInventario::FijarFechaUltimoConteo()
{
    const auto f = FechaDeValor(DAO_MovInv().getFechaUltimoRegistroSaldo());
    // Blocking the editor's signals keeps setDate from loading the list a first time; the load
    // below then runs once, also when no count date was found.
    const QSignalBlocker quieto(DTPicker1);
    if (f)
        DTPicker1->setDate(*f);
    CargarInconsistencias();
}

void DialogInconsistenciasInventario::CargarInconsistencias()
{
    // The grid is rebuilt from its five titles and hidden while it fills.
    FlexGridReport* g = FlexDifer;
    g->Limpiar();
    g->setCols(5);
    g->setRows(1);
    g->hide();
    const QStringList titulos{QStringLiteral("Codigo"), QStringLiteral("Fecha"), QStringLiteral("Nombre"), QStringLiteral("Concepto"),
                              QStringLiteral("Cantidad")};
    for (int c = 0; c < titulos.size(); ++c)
        g->setTextMatrix(0, c, titulos.at(c));
    // Month mode is chosen when Mes is checked; otherwise the list covers the one day.
    const QVector<Inconsistencias::Fila> filas = Inconsistencias::Filas(DTPicker1->date(), Opt1[0]->isChecked());
    for (const Inconsistencias::Fila& f : filas)
        g->AddItem(f.Tabulada());
    g->FormatoTabla();
    // Row 0 holds the titles, so list entry i sits in grid row i + 1; only group rows get a bold
    // name.
    for (int i = 0; i < filas.size(); ++i)
        if (filas[i].Grupo) {
            g->setRow(i + 1);
            g->setCol(QStringLiteral("Nombre"));
            g->setCellFontBold(true);
            g->setCellFontSize(10);
        }
    // Gives the right side its room back after the matrix folded it away.
    m_centro->setStretch(1, 1);
    const int anchos[] = {1000, 1000, 4000, 1000, 1000};
    for (int c = 0; c < 5; ++c)
        g->setColWidth(c, anchos[c]);
    g->show();
}

void DialogInconsistenciasInventario::FlexDifer_SelectRow()
{
    // Row 0 is the title row and selects nothing.
    const int fila = FlexDifer->row();
    if (fila < 1)
        return;
    CodigoSeleccionado = FlexDifer->TextMatrix(fila, QStringLiteral("Codigo"));
    FechaFilaSeleccionada = FlexDifer->TextMatrix(fila, QStringLiteral("Fecha"));
    // Group rows carry no date and a short code.
    if (!FechaDeValor(FechaFilaSeleccionada) || CodigoSeleccionado.size() < 8)
        return;
    RegistroInsumo s;
    s.Codigo = CodigoSeleccionado;
    s.Nombre = FlexDifer->TextMatrix(fila, QStringLiteral("Nombre"));
    FlexInsumos->Limpiar();
    // The kardex reaches up to the date chosen above the list.
    LlenarKardex(*FlexInsumos, DAO_Inventar().getKardex(s, DTPicker1->date().toString(Qt::ISODate), true));
    // The recipe and usage panels read the code stored just above.
    MostrarRecetaInsumo();
    MostrarUsosInsumo();
}

void DialogInconsistenciasInventario::MostrarRecetaInsumo()
{
    const QVector<QStringList> filas = Inconsistencias::Receta(CodigoSeleccionado);
    LblRz->setText(filas.isEmpty() ? QStringLiteral("Pendiente La Receta") : QStringLiteral("Receta"));
    LblRz->show();
    // The fourth column has width 0, so only three columns of each recipe row show.
    dialog_inconsistencias::panel(FlexRz, filas, {2500, 600, 700, 0});
}

void DialogInconsistenciasInventario::MostrarUsosInsumo()
{
    const QVector<QStringList> filas = Inconsistencias::Usos(CodigoSeleccionado);
    LblComp->setText(filas.isEmpty() ? QStringLiteral("No es Utilizado") : QStringLiteral("Es Componente de"));
    LblComp->show();
    dialog_inconsistencias::panel(FlexComponenteD, filas, {2500, 500, 800});
}

// The progress callback runs while Recalcular is working, and the button returns to normal only
// after it returns.
void DialogInconsistenciasInventario::cmdReCalcular_Click()
{
    // Progress shows by callback; the button stays off so a second run cannot start over it.
    cmdReCalcular->setEnabled(false);
    cmdReCalcular->setCaption(QStringLiteral("Espere...."));
    FlexDifer->setProgressBarMinValue(0);
    Inconsistencias::Recalcular([this](int i, int ultimo) {
        // A maximum and a value of at least 1 keep an empty run from giving the bar a zero range.
        FlexDifer->setProgressBarMaxValue(std::max(ultimo, 1));
        FlexDifer->setProgressBarValue(std::max(i, 1));
        // The bar is repainted at once instead of waiting for the event loop.
        FlexDifer->ProgressBar()->repaint();
    });
    FlexDifer->setProgressBarValue(0);
    cmdReCalcular->setCaption(QStringLiteral("Recalcular"));
    cmdReCalcular->setEnabled(true);
    // The list is reloaded so it shows what Recalcular wrote.
    CargarInconsistencias();
}

void DialogInconsistenciasInventario::FlexDifer_SolicitudImprimir()
{
    Inconsistencias::Imprimir();
}

void DialogInconsistenciasInventario::Opt_Click()
{
    // The first kind is the shortage list; the other three are traceability categories.
    if (Opt[0]->isChecked())
        CargarInconsistencias();
    else
        CargarTrazabilidad();
}

void DialogInconsistenciasInventario::CargarTrazabilidad()
{
    // Slot 0 is empty because option 0 is not a category; if none of options 1 to 3 is checked,
    // the category stays as it was.
    static const QString categorias[] = {QString(), QStringLiteral("Materia Prima"), QStringLiteral("Producto en Proceso"),
                                         QStringLiteral("Producto Terminado")};
    for (int i = 1; i < 4; ++i)
        if (Opt[i]->isChecked())
            CategoriaTrazabilidad = categorias[i];
    FlexGridReport* g = FlexDifer;
    g->Limpiar();
    const QStringList titulos = Trazabilidad::Titulos();
    g->setCols(int(titulos.size()));
    g->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        g->setTextMatrix(0, c, titulos.at(c));
    const QVector<Trazabilidad::Fila> filas = Trazabilidad::Filas(CategoriaTrazabilidad);
    for (const Trazabilidad::Fila& f : filas)
        g->AddItem(QStringList{f.Codigo, f.Nombre, f.Categoria}.join(QLatin1Char('\t')));
    g->FormatoTabla();
    for (int i = 0; i < filas.size(); ++i)
        for (int k = 0; k < 7; ++k)
            g->ColorearCelda(ColorGuardado::aQColor(filas[i].Colores[size_t(k)]), i + 1, titulos.at(k + 3));
    // Code and name stay fixed while the kind columns scroll.
    g->setFixedCols(2);
    g->setColWidth(0, 1000);
    g->setColWidth(1, 2500);
    // Columns 2 to 9 are the category and the seven kinds.
    for (int c = 2; c < 10; ++c)
        g->setColWidth(c, 1000);
    // The matrix takes the whole width.
    for (QWidget* w : {static_cast<QWidget*>(FlexInsumos), static_cast<QWidget*>(LblRz), static_cast<QWidget*>(FlexRz),
                       static_cast<QWidget*>(LblComp), static_cast<QWidget*>(FlexComponenteD)})
        w->hide();
    // The right side gets no stretch, so the matrix fills the middle row.
    m_centro->setStretch(1, 0);
    g->show();
    // The layout is recomputed right away so the new widths apply before the next paint.
    layout()->activate();
}
