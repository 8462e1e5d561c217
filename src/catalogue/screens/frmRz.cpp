/*
 * Edits the fixed recipe of one product in a grid whose row 0 holds the titles, the rows below
 * hold the recipe lines, and the last row is always an empty entry row. Choosing a product in the
 * top search box loads its lines. Two hidden editors, a supply search box and a quantity box, sit
 * on the grid's viewport and are placed over a cell when it is clicked. Clicking elsewhere writes
 * an open editor's value back only when it is valid. Each line keeps its per-unit costs in item
 * data roles, so every line cost and total is recomputed from quantity times unit cost. Saving
 * sends the lines to RecetaFija::Guardar and then resets the form.
 */
#include "catalogue/screens/frmRz.h"
#include "ui/touch/Tactil.h"
#include "catalogue/CodigoCatalogo.h"
#include "catalogue/DAO_Rzs.h"
#include "catalogue/ExportacionCatalogo.h"
#include "catalogue/GruposAcompanamiento.h"
#include "catalogue/screens/BusquedaInsumos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Insumos.h"
#include "data/Utilidades.h"
#include "ui/grids/AdaptadoresExportacion.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column indexes of TablaReceta. The first four follow the order of the tab-separated text that
// agregarFila passes to AddItem, and all seven follow the titles set in CargarRecetaProducto.
enum Columna { Codigo, Insumo, Cantidad, Medida, CostoCalculado, CostoEstimado, Eliminar };
// Shown in Lbl1 while no product is chosen; ReiniciarReceta puts it back.
const QString kSinProducto = QStringLiteral("<==   Registre el Nombre del Producto");
// Item data roles that hold the per-unit costs on the CostoCalculado and CostoEstimado cells. The
// cell text shows the line total, so every recomputation reads these roles and never the formatted
// text.
constexpr int kCosto = Qt::UserRole;
constexpr int kEstimado = Qt::UserRole + 1;
}

frmRz::frmRz(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Registro de Recetas"));
    txtNombreProducto = new TextSearch(this);
    txtNombreProducto->setCaption(QStringLiteral("Nombre Producto"));
    txtNombreProducto->setMinimumSize(400, 30);
    Lbl1 = new QLabel(kSinProducto, this);
    LabelMedida = new QLabel(QStringLiteral("Medida del Producto"), this);
    TablaReceta = new GrillaFlex(this);
    TablaReceta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both editors are children of the grid's viewport so they can be placed over a cell; they
    // stay hidden until a cell is edited.
    txtNombreInsumo = new TextSearch(TablaReceta->viewport());
    txtNombreInsumo->setCaption(QStringLiteral("Nombre Insumo"));
    txtNombreInsumo->hide();
    txtPivote = new TextValidador(TablaReceta->viewport());
    txtPivote->setCaption(QStringLiteral("Cantidad"));
    txtPivote->setTipo(3);
    txtPivote->hide();
    lblTotalReceta = new QLabel(this);
    lblTotalCostoEstimado = new QLabel(this);
    bntGrabar = new QPushButton(QStringLiteral("Guardar"), this);
    BtnReiniciar = new QPushButton(QStringLiteral("Reiniciar"), this);
    BtnExportar = new QPushButton(QStringLiteral("Exportar Todas"), this);
    btnCerrar = new BtnGeneral(this);
    btnCerrar->setTipo(3);
    pgrExportacionExcel = new QProgressBar(this);
    pgrExportacionExcel->hide();

    auto* arriba = new QGridLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Nombre del Producto"), this), 0, 0);
    arriba->addWidget(txtNombreProducto, 0, 1);
    arriba->addWidget(Lbl1, 0, 2);
    arriba->addWidget(new QLabel(QStringLiteral("Producto en Proceso o Terminado"), this), 1, 1);
    arriba->addWidget(LabelMedida, 1, 2);
    auto* totales = new QHBoxLayout;
    totales->addWidget(new QLabel(QStringLiteral("Materia Prima"), this));
    totales->addStretch();
    totales->addWidget(new QLabel(QStringLiteral("Costo Calculado"), this));
    totales->addWidget(lblTotalReceta);
    totales->addSpacing(20);
    totales->addWidget(new QLabel(QStringLiteral("Costo Estimado"), this));
    totales->addWidget(lblTotalCostoEstimado);
    auto* botones = new QHBoxLayout;
    botones->addWidget(BtnExportar);
    botones->addWidget(pgrExportacionExcel, 1);
    botones->addStretch();
    botones->addWidget(BtnReiniciar);
    botones->addWidget(bntGrabar);
    botones->addWidget(btnCerrar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(TablaReceta, 1);
    l->addLayout(totales);
    l->addLayout(botones);
    resize(900, 600);

    // The product search filters on column 1, and column 2 is hidden by its width of 0.
    // SelectOption hands over column 0 as the code and column 1 as the name.
    Recordset rs = DAO_Insumos().getNombresProductoProceso();
    txtNombreProducto->CargarRecordSet(rs);
    txtNombreProducto->setColumnaFiltro(1);
    txtNombreProducto->setNumeroResultados(5);
    txtNombreProducto->setColWidth(0, 800);
    txtNombreProducto->setColWidth(1, 3000);
    txtNombreProducto->setColWidth(2, 0);
    ConfigurarBusquedaInsumos(txtNombreInsumo, DAO_Insumos().getNombresInsumosSql(0, true), 5);

    // The default chooser opens a save dialog; cancelling it returns an empty name, and
    // ExportarTodas then stops before doing anything.
    ElegirArchivo = [this] {
        return QFileDialog::getSaveFileName(this, windowTitle(), QString(), QStringLiteral("Archivos xlsx (*.xlsx);;Todos (*)"));
    };
    connect(txtNombreProducto, &TextSearch::SelectOption, this, [this](QStringList& v) { ElegirProducto(v.value(0), v.value(1)); });
    // The supply's name (option column 1) goes into the search box and its code (column 0) goes to
    // the row being edited.
    connect(txtNombreInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) {
        txtNombreInsumo->setText(v.value(1));
        ElegirInsumo(m_filaEdicion, v.value(0));
    });
    // Key 13 is Enter. The quantity is committed and the key is zeroed through the reference so it
    // counts as handled.
    connect(txtPivote, &TextValidador::KeyPress, this, [this](int& tecla) {
        if (tecla == 13) {
            AceptarCantidad(m_filaEdicion, txtPivote->Text());
            tecla = 0;
        }
    });
    // The row comes from the grid's current row, not from the signal. An open editor is committed
    // only when another column is clicked, so clicking inside the editor's own column just reopens
    // it.
    connect(TablaReceta, &QTableWidget::cellClicked, this, [this](int, int col) {
        const int fila = TablaReceta->Row();
        // Leaving an open editor writes what it holds only when it is valid; nothing else moves.
        if (txtNombreInsumo->isVisible() && col != Insumo) {
            if (txtNombreInsumo->Pertenece(1))
                TablaReceta->setTextMatrix(m_filaEdicion, Insumo, txtNombreInsumo->Text());
        } else if (txtPivote->isVisible() && col != Cantidad) {
            if (EsNumerico(txtPivote->Text()) && ValorNumerico(txtPivote->Text()) > 0)
                AceptarCantidad(m_filaEdicion, txtPivote->Text());
        }
        txtNombreInsumo->hide();
        txtPivote->hide();
        m_filaEdicion = fila;
        // The supply column opens the search on any row, including the entry row. Quantity and
        // delete act only on rows that already have a supply.
        if (col == Insumo) {
            UbicarEditorCelda(TablaReceta, txtNombreInsumo, fila, Insumo);
            txtNombreInsumo->setText(TablaReceta->TextMatrix(fila, Insumo));
        } else if (!TablaReceta->TextMatrix(fila, Insumo).isEmpty()) {
            if (col == Cantidad)
                EditarCelda(TablaReceta, txtPivote, fila, Cantidad);
            else if (col == Eliminar)
                EliminarFila(fila);
        }
    });
    connect(bntGrabar, &QPushButton::clicked, this, &frmRz::Grabar);
    connect(BtnReiniciar, &QPushButton::clicked, this, &frmRz::ReiniciarReceta);
    connect(BtnExportar, &QPushButton::clicked, this, &frmRz::ExportarTodas);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    Tactil::BotonesTactiles(this);
    ReiniciarReceta();
}

// Enter on a data row of the focused grid (the title row 0 is excluded) opens the supply search on
// that row; every other key goes to the default handling.
void frmRz::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && TablaReceta->hasFocus() && TablaReceta->Row() > 0) {
        m_filaEdicion = TablaReceta->Row();
        UbicarEditorCelda(TablaReceta, txtNombreInsumo, m_filaEdicion, Insumo);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Leaves only the title row, with the grid, the save button and both editors hidden. Producto is
// reset, so Grabar returns at once until a product is chosen again.
void frmRz::ReiniciarReceta()
{
    VaciarTabla(TablaReceta);
    TablaReceta->setRows(1);
    Lbl1->setText(kSinProducto);
    txtNombreProducto->setText(QString());
    txtNombreProducto->setFocus();
    bntGrabar->hide();
    TablaReceta->hide();
    txtNombreInsumo->hide();
    txtPivote->hide();
    LabelMedida->setText(QStringLiteral("Medida del Producto"));
    lblTotalReceta->clear();
    lblTotalCostoEstimado->clear();
    Producto = RegistroInsumo();
}

// The full record is loaded by code. The measure falls back to "UNIDAD" when the loaded record has
// no name, whatever its medida holds.
void frmRz::ElegirProducto(const QString& codigo, const QString& nombre)
{
    txtNombreProducto->setText(nombre);
    Producto = DAO_Insumos().getInsumo(codigo);
    LabelMedida->setText(QStringLiteral("Medida: 1 ") + (Producto.Nombre.isEmpty() ? QStringLiteral("UNIDAD") : Producto.medida));
    CargarRecetaProducto();
    TablaReceta->show();
    bntGrabar->show();
}

void frmRz::CargarRecetaProducto()
{
    // Rebuilds the grid in this order: titles, stored lines, then the entry row, and finally the
    // totals.
    GrillaFlex* g = TablaReceta;
    VaciarTabla(g);
    g->setCols(7);
    const QStringList titulos = {QStringLiteral("Codigo"), QStringLiteral("Insumo"), QStringLiteral("Cantidad"), QStringLiteral("Medida"),
                                 QStringLiteral("Costo Calculado"), QStringLiteral("Costo Estimado"), QStringLiteral("Eliminar")};
    const int anchos[] = {1300, 3500, 900, 2000, 1500, 1600, 1000};
    for (int c = 0; c < 7; ++c) {
        g->setTextMatrix(0, c, titulos.at(c));
        g->setColWidth(c, anchos[c]);
    }
    Lbl1->setText(Producto.Nombre);
    // first() is read without a size check, so the call must return at least one element; an empty
    // Insumo in the first one means the product has no lines.
    const QVector<RegistroReceta> lineas = DAO_Rzs().CargarRecetaFija(Producto.Codigo, false);
    if (!lineas.first().Insumo.isEmpty()) {
        // The stored costs are line totals and are divided back to per-unit values; for example,
        // Cantidad 2 with Costo 5000 stores 2500, and CalcularCostosLinea shows 5000 again. A zero
        // quantity stores a unit cost of 0.
        for (const RegistroReceta& l : lineas)
            agregarFila(l.IdInsumo, l.Insumo, TextoNumero(l.Cantidad), l.Medida, l.Cantidad != 0 ? l.Costo / l.Cantidad : 0,
                        l.Cantidad != 0 ? l.CostoEstimado / l.Cantidad : 0);
    }
    // The entry row goes after the loaded lines, so it is always the last row.
    filaEntrada();
    EstiloTabla(g, 8);
    g->setFontSize(10);
    g->setRow(1);
    g->setCol(Codigo);
    CalcularTotalesReceta();
}

// AddItem fills the first four columns from the tab-separated text and appends the row, so the new
// row is Rows() - 1. The per-unit costs go into the roles and the shown costs are derived from
// them.
void frmRz::agregarFila(const QString& codigo, const QString& nombre, const QString& cantidad, const QString& medida, double costo,
                        double estimado)
{
    TablaReceta->AddItem(codigo + QLatin1Char('\t') + nombre + QLatin1Char('\t') + cantidad + QLatin1Char('\t') + medida);
    const int fila = TablaReceta->Rows() - 1;
    TablaReceta->Celda(fila, CostoCalculado)->setData(kCosto, costo);
    TablaReceta->Celda(fila, CostoEstimado)->setData(kEstimado, estimado);
    TablaReceta->setTextMatrix(fila, Eliminar, QStringLiteral("✖"));
    CalcularCostosLinea(fila);
}

// The empty row where a new supply is typed. AceptarCantidad appends a fresh one when this row
// receives its quantity.
void frmRz::filaEntrada()
{
    TablaReceta->AddItem(QString());
    TablaReceta->setTextMatrix(TablaReceta->Rows() - 1, Eliminar, QStringLiteral("✖"));
}

// Codes are compared after CodigoCatalogo::Normalizar. The product's own code counts as already
// registered, so a recipe cannot contain its own product. Row fila is skipped, so choosing again
// the supply that row already has is allowed.
bool frmRz::InsumoYaRegistrado(const QString& codigo, int fila) const
{
    const QString c = CodigoCatalogo::Normalizar(codigo);
    if (c == Producto.Codigo)
        return true;
    for (int i = 1; i < TablaReceta->Rows(); ++i)
        if (i != fila && CodigoCatalogo::Normalizar(TablaReceta->TextMatrix(i, Codigo)) == c)
            return true;
    return false;
}

bool frmRz::ElegirInsumo(int fila, const QString& codigo)
{
    // Row 0 holds the titles and is never edited.
    if (fila < 1 || fila >= TablaReceta->Rows())
        return false;
    const RegistroInsumo s = DAO_Insumos().getInsumo(codigo);
    // An unknown code (empty Codigo in the result) is rejected without a message.
    if (s.Codigo.isEmpty())
        return false;
    if (InsumoYaRegistrado(s.Codigo, fila)) {
        MsgInformacion(QStringLiteral("El insumo ya fue registrado"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    TablaReceta->setTextMatrix(fila, Insumo, s.Nombre);
    TablaReceta->setTextMatrix(fila, Codigo, s.Codigo);
    // A blank measure is shown as "Unidad".
    TablaReceta->setTextMatrix(fila, Medida, s.medida.trimmed().isEmpty() ? QStringLiteral("Unidad") : s.medida.trimmed());
    TablaReceta->Celda(fila, CostoCalculado)->setData(kCosto, s.Costo);
    TablaReceta->Celda(fila, CostoEstimado)->setData(kEstimado, s.CostoEstimado);
    txtNombreInsumo->hide();
    m_filaEdicion = fila;
    // The shown line costs are not updated here; they are recomputed when AceptarCantidad takes
    // the quantity. Save stays hidden until then.
    EditarCelda(TablaReceta, txtPivote, fila, Cantidad);
    bntGrabar->hide();
    return true;
}

bool frmRz::AceptarCantidad(int fila, const QString& texto)
{
    // A recipe line consumes something: only a quantity above 0 is taken.
    if (fila < 1 || fila >= TablaReceta->Rows() || !EsNumerico(texto) || ValorNumerico(texto) <= 0)
        return false;
    TablaReceta->setTextMatrix(fila, Cantidad, texto);
    // Filling the last row, the entry row, appends a new entry row, which keeps one empty row at
    // the end.
    if (fila == TablaReceta->Rows() - 1)
        filaEntrada();
    CalcularCostosLinea(fila);
    CalcularTotalesReceta();
    // Selection moves to the code column of the next row, ready for the next line.
    TablaReceta->setCol(Codigo);
    TablaReceta->setRow(fila + 1);
    bntGrabar->show();
    txtPivote->hide();
    TablaReceta->setFocus();
    return true;
}

// Shown line cost = quantity × per-unit role, formatted as currency with 2 decimals; for example,
// 2.5 × 1200 shows 3000.
void frmRz::CalcularCostosLinea(int fila)
{
    const double cantidad = ValorNumerico(TablaReceta->TextMatrix(fila, Cantidad));
    TablaReceta->setTextMatrix(fila, CostoCalculado,
                               FormatoMonedaSimbolo(cantidad * TablaReceta->Celda(fila, CostoCalculado)->data(kCosto).toDouble(), 2));
    TablaReceta->setTextMatrix(fila, CostoEstimado,
                               FormatoMonedaSimbolo(cantidad * TablaReceta->Celda(fila, CostoEstimado)->data(kEstimado).toDouble(), 2));
}

double frmRz::TotalCalculado() const
{
    double t = 0;
    // Rows 1 to Rows() - 2: the title row and the last row, taken to be the entry row, are left
    // out.
    for (int f = 1; f < TablaReceta->Rows() - 1; ++f)
        t += ValorNumerico(TablaReceta->TextMatrix(f, Cantidad)) * TablaReceta->Celda(f, CostoCalculado)->data(kCosto).toDouble();
    return t;
}

double frmRz::TotalEstimado() const
{
    double t = 0;
    for (int f = 1; f < TablaReceta->Rows() - 1; ++f)
        t += ValorNumerico(TablaReceta->TextMatrix(f, Cantidad)) * TablaReceta->Celda(f, CostoEstimado)->data(kEstimado).toDouble();
    return t;
}

void frmRz::CalcularTotalesReceta()
{
    // Shown only: the stored costs follow the lines when the recipe is saved.
    lblTotalReceta->setText(FormatoMonedaSimbolo(TotalCalculado(), 2));
    lblTotalCostoEstimado->setText(FormatoMonedaSimbolo(TotalEstimado(), 2));
}

void frmRz::EliminarFila(int fila)
{
    // Rows without a supply, such as the entry row, cannot be deleted.
    if (fila < 1 || fila >= TablaReceta->Rows() || TablaReceta->TextMatrix(fila, Insumo).isEmpty())
        return;
    if (!MsgPregunta(QStringLiteral("Esta seguro de Borrar este registro?\n") + TablaReceta->TextMatrix(fila, Codigo),
                     QStringLiteral("Eliminar Registro")))
        return;
    TablaReceta->RemoveItem(fila);
    // Keeps at least one row below the titles, so there is still somewhere to type.
    if (TablaReceta->Rows() < 2)
        filaEntrada();
    CalcularTotalesReceta();
    bntGrabar->show();
}

void frmRz::Grabar()
{
    if (Producto.Codigo.isEmpty())
        return;
    QVector<FilaReceta> filas;
    // Reading stops at the first row without a supply, normally the entry row; rows below an empty
    // one are not sent.
    for (int f = 1; f < TablaReceta->Rows(); ++f) {
        if (TablaReceta->TextMatrix(f, Insumo).isEmpty())
            break;
        // A line without a quantity cannot be stored.
        if (!EsNumerico(TablaReceta->TextMatrix(f, Cantidad))) {
            MsgInformacion(QStringLiteral("Falta la cantidad de ") + TablaReceta->TextMatrix(f, Insumo), ajustes().identidad.NombreEstablecimiento);
            return;
        }
        // Only the four text columns are sent; no cost figure from the grid goes with them.
        filas.append({TablaReceta->TextMatrix(f, Codigo), TablaReceta->TextMatrix(f, Insumo), TablaReceta->TextMatrix(f, Cantidad),
                      TablaReceta->TextMatrix(f, Medida)});
    }
    try {
        // The name sent is the text now in the product search box. On a database error the message
        // is shown and the grid keeps its lines; only a successful save resets the form.
        RecetaFija::Guardar(filas, Producto.Codigo, txtNombreProducto->Text());
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    ReiniciarReceta();
}

void frmRz::ExportarTodas()
{
    const QString archivo = ElegirArchivo ? ElegirArchivo() : QString();
    if (archivo.isEmpty())
        return;
    // The progress bar is shown only once a file name is known. Only ErrorExcel is caught here;
    // the bar is hidden again after that path too.
    pgrExportacionExcel->show();
    BarraQt barra(pgrExportacionExcel);
    bool hecho = false;
    try {
        hecho = ExportacionCatalogo::ExportarRecetas(archivo, &barra);
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), windowTitle());
    }
    // The file is opened only after a successful export, under the name ConExtensionXlsx gives it.
    if (hecho)
        AbrirArchivo(ExportacionCatalogo::ConExtensionXlsx(archivo));
    pgrExportacionExcel->hide();
}
