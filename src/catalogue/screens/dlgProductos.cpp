/*
 * Builds the price-list window: a filterable report grid of the catalogue above a row of action
 * buttons, sized to 90% of the primary screen. The grid is filled on the first show and filled
 * again after each edit, creation or import, so it shows what was just saved. Closing goes through
 * done, which reloads the sale catalogue of the order screens. File choice, the product editor and
 * modal display are called through the std::function hooks set in the constructor. Exports and
 * imports report progress on the grid's own progress bar.
 */
#include "catalogue/screens/dlgProductos.h"
#include "catalogue/ExportacionCatalogo.h"
#include "catalogue/ImportacionPrecios.h"
#include "catalogue/ListaProductosVenta.h"
#include "catalogue/screens/dlgProducto.h"
#include "catalogue/screens/frmBloquearAdicionales.h"
#include "catalogue/screens/frmBloquearProductos.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "catalogue/DAO_Insumos.h"
#include "data/Utilidades.h"
#include "ui/grids/AdaptadoresExportacion.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Makes a button of the given type, parented to padre; an empty caption leaves the caption and
// letter size as setTipo left them, as for the close button.
BtnGeneral* boton(int tipo, const QString& caption, QWidget* padre)
{
    auto* b = new BtnGeneral(padre);
    b->setTipo(tipo);
    if (!caption.isEmpty()) {
        b->setCaption(caption);
        // Two-word captions fit the button's fixed size in a smaller letter.
        QFont f = b->cmdGeneral->font();
        f.setPointSizeF(8);
        b->cmdGeneral->setFont(f);
    }
    return b;
}

} // namespace

dlgProductos::dlgProductos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Lista de Precios"));
    fgrListaPrecios = new FlexGridReport(this);
    fgrListaPrecios->setFiltro(true);
    fgrListaPrecios->NombreArchivo = QStringLiteral("Lista de Precios");
    frmBotones = new QFrame(this);
    cmdNuevoProducto = boton(9, QStringLiteral("Nuevo Producto"), frmBotones);
    cmdBloquear = boton(6, QStringLiteral("Bloquear Productos"), frmBotones);
    cmdBloquearAcomp = boton(6, QStringLiteral("Bloquear Adicionales"), frmBotones);
    cmdExportarExcel = boton(7, QStringLiteral("Exportar a Excel"), frmBotones);
    cmdExcelRecetas = boton(7, QStringLiteral("Exportar Recetas"), frmBotones);
    cmdImportarExcel = boton(7, QStringLiteral("Importar de Excel"), frmBotones);
    cmdCerrar = boton(3, QString(), frmBotones);
    auto* lb = new QHBoxLayout(frmBotones);
    lb->setContentsMargins(0, 0, 0, 0);
    for (BtnGeneral* b : {cmdNuevoProducto, cmdBloquear, cmdBloquearAcomp, cmdExportarExcel, cmdExcelRecetas, cmdImportarExcel, cmdCerrar})
        lb->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(fgrListaPrecios, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(frmBotones);
    l->addLayout(abajo);

    // Takes 90% of the primary screen's available area and centres the window in it. For example,
    // 1920x1040 available at the origin gives a 1728x936 window at (96, 52). With no primary
    // screen, the size stays what the layout gives.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        resize(int(r.width() * 0.9), int(r.height() * 0.9));
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }

    // guardar true asks for a file to write, offering xlsx; false asks for a file to read,
    // offering xls as well.
    ElegirArchivo = [this](bool guardar) {
        if (guardar)
            return QFileDialog::getSaveFileName(this, windowTitle(), QString(), QStringLiteral("Archivos xlsx (*.xlsx);;Todos (*)"));
        return QFileDialog::getOpenFileName(this, windowTitle(), QString(),
                                            QStringLiteral("Archivos xlsx (*.xlsx);;Arvhivos xls (*.xls);;Todos (*)"));
    };
    // MostrarModal runs the dialog's own event loop. EditarProducto keeps the editor on the stack,
    // so it is destroyed as soon as the hook returns.
    MostrarModal = [](QDialog* v) { v->exec(); };
    EditarProducto = [this](const QString& codigo) {
        dlgProducto editor(this);
        editor.CodigoEdicion = codigo;
        MostrarModal(&editor);
    };

    connect(cmdNuevoProducto, &BtnGeneral::Click, this, &dlgProductos::NuevoProducto);
    // A double click edits the item whose code is the first cell of the row ListArray returns; an
    // empty row or an empty code does nothing.
    connect(fgrListaPrecios, &FlexGridReport::DblClk, this, [this] {
        const QStringList fila = fgrListaPrecios->ListArray();
        if (!fila.isEmpty() && !fila.first().isEmpty())
            EditarFila(fila.first());
    });
    connect(cmdBloquear, &BtnGeneral::Click, this, [this] {
        frmBloquearProductos v(this);
        MostrarModal(&v);
    });
    connect(cmdBloquearAcomp, &BtnGeneral::Click, this, [this] {
        frmBloquearAdicionales v(this);
        MostrarModal(&v);
    });
    connect(cmdExportarExcel, &BtnGeneral::Click, this, &dlgProductos::ExportarListaPrecios);
    connect(cmdExcelRecetas, &BtnGeneral::Click, this, &dlgProductos::ExportarRecetas);
    connect(cmdImportarExcel, &BtnGeneral::Click, this, &dlgProductos::ImportarPrecios);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::accept);
}

// The grid loads only on the first show, and m_cargada keeps later shows from reloading it.
// processEvents comes first, so the window is drawn before the grid is filled.
void dlgProductos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_cargada)
        return;
    QApplication::processEvents();
    CargarListaPrecios();
    m_cargada = true;
}

// Every way of closing passes through done, so the order screens' catalogue is reloaded whether
// the dialog is accepted or rejected. A database error only shows a message, and the dialog still
// closes with r.
void dlgProductos::done(int r)
{
    // The order screens see the changes made here from the next catalogue load on.
    try {
        CargarListaProductosVenta();
    } catch (const ErrorBD& e) {
        MsgInformacion(e.Descripcion(), ajustes().identidad.NombreEstablecimiento);
    }
    QDialog::done(r);
}

void dlgProductos::CargarListaPrecios()
{
    Recordset rs = DAO_Insumos().getDetalleProductosRs();
    fgrListaPrecios->CargarTabla(rs);
    // The first six columns get their widths by position. The preparation-area column is found by
    // its caption instead, so it is sized wherever the query puts it.
    const int anchos[] = {1000, 4000, 900, 900, 900, 900};
    for (int c = 0; c < 6; ++c)
        fgrListaPrecios->setColWidth(c, anchos[c]);
    fgrListaPrecios->setColWidth(QStringLiteral("Area de Preparación"), 2000);
}

void dlgProductos::NuevoProducto()
{
    // A new item also reloads the sale catalogue at once; editing a row leaves that reload to
    // done.
    EditarProducto(QString());
    CargarListaPrecios();
    CargarListaProductosVenta();
}

void dlgProductos::EditarFila(const QString& codigo)
{
    EditarProducto(codigo);
    CargarListaPrecios();
}

// Used by both exports. A missing hook or a cancelled file dialog (empty name) does nothing. Only
// ErrorExcel is caught here. The file is opened only when the export returns true, and under the
// name ConExtensionXlsx gives it. The bar is hidden again once the export has finished or raised
// ErrorExcel.
void dlgProductos::exportar(bool recetas)
{
    const QString archivo = ElegirArchivo ? ElegirArchivo(true) : QString();
    if (archivo.isEmpty())
        return;
    fgrListaPrecios->setProgressBarVisible(true);
    BarraQt barra(fgrListaPrecios->ProgressBar());
    bool hecho = false;
    try {
        hecho = recetas ? ExportacionCatalogo::ExportarRecetas(archivo, &barra) : ExportacionCatalogo::ExportarListaPrecios(archivo, &barra);
    } catch (const ErrorExcel& e) {
        MsgInformacion(e.Descripcion(), windowTitle());
    }
    if (hecho)
        AbrirArchivo(ExportacionCatalogo::ConExtensionXlsx(archivo));
    fgrListaPrecios->setProgressBarVisible(false);
}

void dlgProductos::ExportarListaPrecios()
{
    exportar(false);
}

void dlgProductos::ExportarRecetas()
{
    exportar(true);
}

void dlgProductos::ImportarPrecios()
{
    const QString archivo = ElegirArchivo ? ElegirArchivo(false) : QString();
    if (archivo.isEmpty())
        return;
    // Progress callback for the import. qMax keeps the bar's maximum at 1 or more, so a maximo of
    // 0 never reaches the bar. processEvents lets the bar repaint while the import runs.
    auto avance = [this](int valor, int maximo) {
        fgrListaPrecios->setProgressBarMaxValue(qMax(1, maximo));
        fgrListaPrecios->setProgressBarValue(valor);
        QApplication::processEvents();
    };
    fgrListaPrecios->setProgressBarMinValue(0);
    // hecho is tested and dereferenced like an optional. The grid is reloaded whether or not it
    // holds a result, and only a result is passed on to ContarResultado.
    const auto hecho = ImportacionPrecios::ImportarArchivo(archivo, windowTitle(), avance);
    CargarListaPrecios();
    if (!hecho) {
        fgrListaPrecios->setProgressBarVisible(false);
        return;
    }
    fgrListaPrecios->setProgressBarVisible(false);
    ImportacionPrecios::ContarResultado(*hecho, ajustes().identidad.NombreEstablecimiento);
}
