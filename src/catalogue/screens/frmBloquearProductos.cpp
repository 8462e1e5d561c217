#include "catalogue/screens/frmBloquearProductos.h"
#include "catalogue/BloqueoProductos.h"
#include "catalogue/DAO_Productos.h"
#include "catalogue/screens/CombosCatalogo.h"
#include "ui/touch/Tactil.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The marks are compared as text, so the mark column must hold exactly one of these two strings.
const QString frmBloquearProductos::Bloqueado = QStringLiteral("☑");
const QString frmBloquearProductos::Libre = QStringLiteral("☐");

namespace {
const QColor kGris(224, 224, 224);
const QColor kVerdeClaro(192, 255, 192);
const QColor kVerde(0, 255, 0);
const QColor kBlanco(255, 255, 255);
constexpr int kColMarca = 2;
constexpr int kColCodigo = 3;
}

frmBloquearProductos::frmBloquearProductos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bloquear Productos"));
    tabs = new QTabWidget(this);
    auto* porProducto = new QWidget;
    TablaBloqueoProductos = new GrillaFlex(porProducto);
    TablaBloqueoProductos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cboBloqueo = new QComboBox(porProducto);
    cboBloqueo->setMinimumHeight(Tactil::AltoDedo);
    cmdTodo = new QPushButton(QStringLiteral("Bloquear Todo"), porProducto);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(cboBloqueo, 1);
    filtro->addWidget(cmdTodo);
    auto* lp = new QVBoxLayout(porProducto);
    lp->addLayout(filtro);
    lp->addWidget(TablaBloqueoProductos);
    tabs->addTab(porProducto, QStringLiteral("Por Producto"));

    auto* porCategoria = new QWidget;
    msgBloqueoCategorias = new GrillaFlex(porCategoria);
    msgBloqueoCategorias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hour combo is parented to the grid's viewport so it can sit over a cell. It stays hidden
    // until EditarHora places it.
    cboHoraBloqueo = new QComboBox(msgBloqueoCategorias->viewport());
    cboHoraBloqueo->addItems(BloqueoProductos::Horas());
    cboHoraBloqueo->hide();
    auto* lc = new QVBoxLayout(porCategoria);
    lc->addWidget(msgBloqueoCategorias);
    tabs->addTab(porCategoria, QStringLiteral("Por Categoria"));

    cmdAceptar = new BtnGeneral(this);
    cmdAceptar->setTipo(2);
    cmdAceptar->setCaption(QStringLiteral("Aceptar"));
    cmdCerrar = new BtnGeneral(this);
    cmdCerrar->setTipo(3);
    cmdCerrar->setCaption(QStringLiteral("Cerrar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCerrar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(tabs);
    l->addLayout(botones);
    resize(760, 620);

    connect(TablaBloqueoProductos, &QTableWidget::cellClicked, this,
            [this](int, int) { AlternarProducto(TablaBloqueoProductos->Row()); });
    connect(cmdTodo, &QPushButton::clicked, this, &frmBloquearProductos::BloquearTodo);
    // activated fires only on a user's choice, choosing the same category again included, so
    // setCurrentIndex(-1) in CargarBloqueos does not trigger Filtrar.
    connect(cboBloqueo, &QComboBox::activated, this, [this](int i) { Filtrar(cboBloqueo->itemText(i)); });
    connect(msgBloqueoCategorias, &QTableWidget::cellClicked, this,
            [this](int, int col) { EditarHora(msgBloqueoCategorias->Row(), col); });
    connect(cboHoraBloqueo, &QComboBox::activated, this, [this](int i) { ElegirHora(cboHoraBloqueo->itemText(i)); });
    connect(cmdAceptar, &BtnGeneral::Click, this, &frmBloquearProductos::Aceptar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QDialog::reject);
    Tactil::BotonesTactiles(this);
    CargarBloqueos();
}

void frmBloquearProductos::CargarBloqueos()
{
    CargarProductosBloqueo(TablaBloqueoProductos, QString());
    CargarCategorias(cboBloqueo);
    // "TODAS" is appended after the categories, and no item is selected, so the placeholder shows.
    cboBloqueo->addItem(QStringLiteral("TODAS"));
    cboBloqueo->setPlaceholderText(QStringLiteral("Seleccione la categoria"));
    cboBloqueo->setCurrentIndex(-1);

    GrillaFlex* g = msgBloqueoCategorias;
    cboHoraBloqueo->hide();
    g->Clear();
    g->setCols(4);
    g->setRows(1);
    const QStringList titulos = {QStringLiteral("Categoria"), QStringLiteral("Hora Inicial"), QStringLiteral("Hora Final"),
                                 QStringLiteral("Habilidado")};
    for (int c = 0; c < 4; ++c)
        g->setTextMatrix(0, c, titulos.at(c));
    for (const VentanaBloqueo& v : BloqueoProductos::CargarVentanas()) {
        g->AddItem(v.Categoria + QLatin1Char('\t') + v.HoraInicial + QLatin1Char('\t') + v.HoraFinal + QLatin1Char('\t')
                   + (v.Habilitada() ? QStringLiteral("X") : QString()));
        if (v.Habilitada())
            ColorearFilaTabla(g, kVerde);
    }
    EstiloTabla(g, 8);
    g->setSelectionMode(0);
    g->setColWidth(0, 3500);
    // The enabled column has width 0: it is hidden from view but read by Aceptar.
    g->setColWidth(3, 0);
}

void frmBloquearProductos::CargarProductosBloqueo(GrillaFlex* g, const QString& categoria)
{
    Recordset rs = DAO_Productos().ProductosBloqueados(categoria);
    g->Clear();
    g->setCols(4);
    g->setRows(1);
    const QStringList titulos = {QStringLiteral("CATEGORIA"), QStringLiteral("PRODUCTO"), QStringLiteral("BLOQUEADO S/N"),
                                 QStringLiteral("CODIGO")};
    for (int c = 0; c < 4; ++c)
        g->setTextMatrix(0, c, titulos.at(c));
    g->setRedraw(false);
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool bloqueado = rs.Bool(QStringLiteral("Bloquear"));
        g->AddItem(rs.Texto(QStringLiteral("Categoria")) + QLatin1Char('\t') + rs.Texto(QStringLiteral("NombreProducto"))
                   + QLatin1Char('\t') + (bloqueado ? Bloqueado : Libre) + QLatin1Char('\t') + rs.Texto(QStringLiteral("CodigoAB")));
        // The cell setters act on the current cell, so row and column are set first. The new row's
        // mark cell then gets alignment 4 and letter size 14.
        const int fila = g->Rows() - 1;
        g->setRow(fila);
        g->setCol(kColMarca);
        g->setCellAlignment(4);
        g->setCellFontSize(14);
        if (bloqueado)
            ColorearFilaTabla(g, kGris, fila);
    }
    EstiloTabla(g, 8);
    g->setColWidth(0, 3000);
    g->setColWidth(1, 5500);
    g->setColWidth(kColMarca, 1700);
    // The code column is hidden at width 0, yet GuardarBloqueoProductos saves each mark under it.
    g->setColWidth(kColCodigo, 0);
    g->setRedraw(true);
}

void frmBloquearProductos::marcar(int fila, bool bloqueado, const QColor& color)
{
    TablaBloqueoProductos->setTextMatrix(fila, kColMarca, bloqueado ? Bloqueado : Libre);
    ColorearFilaTabla(TablaBloqueoProductos, color, fila);
}

void frmBloquearProductos::AlternarProducto(int fila)
{
    if (fila < 1 || fila >= TablaBloqueoProductos->Rows())
        return;
    // ☐ becomes blocked and grey; any other mark becomes free and light green, which differs from
    // the white of a freshly loaded free row.
    if (TablaBloqueoProductos->TextMatrix(fila, kColMarca) == Libre)
        marcar(fila, true, kGris);
    else
        marcar(fila, false, kVerdeClaro);
}

void frmBloquearProductos::BloquearTodo()
{
    const bool bloquear = cmdTodo->text() == QLatin1String("Bloquear Todo");
    for (int f = 1; f < TablaBloqueoProductos->Rows(); ++f)
        marcar(f, bloquear, bloquear ? kGris : kVerdeClaro);
    cmdTodo->setText(bloquear ? QStringLiteral("Desbloquear Todo") : QStringLiteral("Bloquear Todo"));
}

void frmBloquearProductos::GuardarBloqueoProductos()
{
    // Each mark goes to its own product, by code: two products of one name keep their own marks.
    QVector<QPair<QString, bool>> marcas;
    for (int f = 1; f < TablaBloqueoProductos->Rows(); ++f)
        marcas.append({TablaBloqueoProductos->TextMatrix(f, kColCodigo), TablaBloqueoProductos->TextMatrix(f, kColMarca) == Bloqueado});
    DAO_Productos().GuardarBloqueoProductos(marcas);
}

void frmBloquearProductos::Filtrar(const QString& categoria)
{
    // Saving first keeps marks changed in the grid from being lost when the rows are replaced.
    GuardarBloqueoProductos();
    CargarProductosBloqueo(TablaBloqueoProductos, categoria);
}

void frmBloquearProductos::EditarHora(int fila, int col)
{
    // Only data rows and the two hour columns (1 and 2) open the combo.
    if (fila < 1 || (col != 1 && col != 2))
        return;
    m_filaHora = fila;
    m_colHora = col;
    EditarCeldaCombo(msgBloqueoCategorias, cboHoraBloqueo, fila, col);
}

void frmBloquearProductos::ElegirHora(const QString& hora)
{
    cboHoraBloqueo->hide();
    // A row below 1 means no hour cell was chosen, so the choice is dropped.
    if (m_filaHora < 1)
        return;
    msgBloqueoCategorias->setTextMatrix(m_filaHora, m_colHora, hora);
    juzgarVentana(m_filaHora);
}

// A window built from just the two hours is enough for Habilitada to judge. The result sets "X"
// and green, or an empty mark and white.
void frmBloquearProductos::juzgarVentana(int fila)
{
    VentanaBloqueo v;
    v.HoraInicial = msgBloqueoCategorias->TextMatrix(fila, 1);
    v.HoraFinal = msgBloqueoCategorias->TextMatrix(fila, 2);
    msgBloqueoCategorias->setTextMatrix(fila, 3, v.Habilitada() ? QStringLiteral("X") : QString());
    ColorearFilaTabla(msgBloqueoCategorias, v.Habilitada() ? kVerde : kBlanco, fila);
}

void frmBloquearProductos::Aceptar()
{
    GuardarBloqueoProductos();
    QVector<VentanaBloqueo> ventanas;
    // Only rows marked "X" are passed on as windows; rows not enabled are left out of the list.
    for (int f = 1; f < msgBloqueoCategorias->Rows(); ++f) {
        if (msgBloqueoCategorias->TextMatrix(f, 3) != QLatin1String("X"))
            continue;
        VentanaBloqueo v;
        v.Categoria = msgBloqueoCategorias->TextMatrix(f, 0);
        v.HoraInicial = msgBloqueoCategorias->TextMatrix(f, 1);
        v.HoraFinal = msgBloqueoCategorias->TextMatrix(f, 2);
        ventanas.append(v);
    }
    BloqueoProductos::GuardarVentanas(ventanas);
    MsgExito(QStringLiteral("Proceso completo"), ajustes().identidad.NombreEstablecimiento);
    // Reloading both tabs shows what was saved and hides the hour combo.
    CargarBloqueos();
}
