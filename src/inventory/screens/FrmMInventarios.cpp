/*
 * Records manual stock movements of one supply or product at a time and lists the working day's
 * movements. Choosing one of four movement kinds enables the entry frame. Picking a result in the
 * search box fixes the item, shows its measure and may prefill the detail. Typing a detail shows
 * the accept button, which registers the movement through TrasladosInventario and resets the
 * screen. Double-clicking a listed movement deletes it. Coming back from another window also
 * resets the screen, dropping any unfinished entry.
 */
#include "inventory/screens/FrmMInventarios.h"
#include "data/Interlocutor.h"
#include "inventory/DAO_Inventar.h"
#include "ui/grids/GrillaFlex.h"
#include "ui/grids/TextSearch.h"
#include "ui/grids/Teclas.h"
#include "ui/grids/TextValidador.h"
#include "ui/grids/modTabla.h"
#include "ui/touch/BtnGeneral.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScroller>
#include <QVBoxLayout>

namespace frm_m_inventarios {

QFont fuente(QWidget* w, int puntos)
{
    // A copy of the widget's font at the given point size.
    QFont f = w->font();
    f.setPointSize(puntos);
    return f;
}

// The search box paints each result by the kind of supply; the legend shows the same colours.
struct Leyenda {
    // Column of the search results the pattern is matched against, the pattern, and the colour as
    // 0xBBGGRR, which also goes unchanged to the search box.
    int columna;
    const char* patron;
    quint32 bgr;
    const char* texto;
};
// Four entries, matching the four legend rows the constructor builds; result columns 2 and 4 are
// hidden but still decide the colour.
const Leyenda leyendas[] = {
    {4, "Materia Prima", 0x8080FF, "Materia Prima"},
    {4, "Producto en Proceso", 0xC0FFFF, "Producto Proceso"},
    {4, "Producto Terminado", 0xC0FFC0, "Producto Terminado"},
    {2, "True", 0xFFFFFF, "Productos Venta"},
};

QColor colorBgr(quint32 bgr)
{
    // Reads the value with red in the low byte: 0x8080FF gives red 255, green 128, blue 128.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace frm_m_inventarios

FrmMInventarios::FrmMInventarios(QWidget* parent) : QWidget(parent)
{
    using namespace frm_m_inventarios;
    setWindowTitle(QStringLiteral("Inventarios"));
    const QFont grande = fuente(this, 13);

    auto* opciones = new QHBoxLayout;
    grupoTraslado = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optTraslado[i] = new QRadioButton(TrasladosInventario::Captions.at(i));
        optTraslado[i]->setFont(fuente(this, 15));
        optTraslado[i]->setMinimumSize(200, 56);
        optTraslado[i]->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 30px; height: 30px; }"));
        // Button id i is the index optTraslado_Click receives.
        grupoTraslado->addButton(optTraslado[i], i);
        opciones->addWidget(optTraslado[i]);
    }
    opciones->addStretch(1);

    Frame = new QFrame;
    Frame->setFrameShape(QFrame::StyledPanel);
    Frame->setFixedHeight(330);
    // The frame uses fixed positions: the search box at the top, the details group below it, the
    // legend at the right.
    txtNombreInsumo = new TextSearch(Frame);
    txtNombreInsumo->setCaption(QStringLiteral("Nombre Insumo"));
    txtNombreInsumo->setGeometry(12, 12, 620, 40);
    txtNombreInsumo->setFont(grande);

    auto* leyenda = new QWidget(Frame);
    auto* ll = new QGridLayout(leyenda);
    ll->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* muestra = new QLabel;
        muestra->setFixedSize(30, 30);
        muestra->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(colorBgr(leyendas[i].bgr).name()));
        auto* texto = new QLabel(QString::fromUtf8(leyendas[i].texto));
        texto->setFont(grande);
        ll->addWidget(muestra, i, 0);
        ll->addWidget(texto, i, 1);
    }
    leyenda->setGeometry(1000, 12, 300, 170);

    FrameDatos = new QGroupBox(QStringLiteral("Detalle de registro"), Frame);
    FrameDatos->setFont(grande);
    FrameDatos->setGeometry(12, 130, 970, 188);
    auto* lblCantidad = new QLabel(QStringLiteral("Cantidad"));
    txtCantidad = new TextValidador;
    txtCantidad->setTipo(3);
    txtCantidad->setCaption(QStringLiteral("Cantidad"));
    txtCantidad->setFixedSize(220, 52);
    LabelMedia = new QLabel(QStringLiteral("Medida de Insumo"));
    auto* lblDetalle = new QLabel(QStringLiteral("Detalle"));
    TxtDetalle = new QLineEdit;
    TxtDetalle->setMinimumHeight(52);
    cmdAceptar = new BtnGeneral;
    cmdAceptar->setTipo(2);
    auto* gd = new QGridLayout(FrameDatos);
    gd->addWidget(lblCantidad, 0, 0);
    gd->addWidget(txtCantidad, 0, 1);
    gd->addWidget(LabelMedia, 0, 2);
    gd->addWidget(lblDetalle, 1, 0);
    gd->addWidget(TxtDetalle, 1, 1, 1, 2);
    gd->addWidget(cmdAceptar, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    gd->setColumnStretch(2, 1);
    // The result list drops over the entry below it.
    txtNombreInsumo->raise();

    Label6 = new QLabel(QStringLiteral("Historial de Movimientos"));
    Label6->setFont(fuente(this, 14));
    ListaMov = new GrillaFlex;
    QScroller::grabGesture(ListaMov->viewport(), QScroller::LeftMouseButtonGesture);
    btnCerrar = new BtnGeneral;
    btnCerrar->setTipo(3);

    auto* pie = new QHBoxLayout;
    pie->addWidget(Label6);
    pie->addStretch(1);
    pie->addWidget(btnCerrar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(opciones);
    l->addWidget(Frame);
    l->addLayout(pie);
    l->addWidget(ListaMov, 1);
    resize(1340, 700);

    // The supplies and products, all of them, each painted by its kind.
    txtNombreInsumo->CargarConsulta(DAO_Inventar().getNombresInsumosSql(0, false));
    txtNombreInsumo->setNumeroResultados(6);
    for (const Leyenda& r : leyendas)
        txtNombreInsumo->ResaltarIgualQue(r.columna, QString::fromUtf8(r.patron), r.bgr);
    // Typing filters on column 1, the name; column 0 holds the code and columns 2 to 5 are hidden.
    txtNombreInsumo->setColumnaFiltro(1);
    txtNombreInsumo->setColWidth(0, 1500);
    txtNombreInsumo->setColWidth(1, 6500);
    for (int c = 2; c <= 5; ++c)
        txtNombreInsumo->setColWidth(c, 0);

    connect(grupoTraslado, &QButtonGroup::idClicked, this, &FrmMInventarios::optTraslado_Click);
    connect(txtNombreInsumo, &TextSearch::SelectOption, this, [this](QStringList& v) { txtNombreInsumo_SelectOption(v); });
    connect(txtCantidad, &TextValidador::KeyPress, this, &FrmMInventarios::txtCantidad_KeyPress);
    // Installed after the box's own filter, so it runs first.
    connect(TxtDetalle, &QLineEdit::textChanged, this, [this] {
        // Text written through escribirDetalle sets m_limpiando, so clearing the detail does not
        // show the accept button; anything else written there does.
        if (!m_limpiando)
            cmdAceptar->show();
    });
    connect(cmdAceptar, &BtnGeneral::Click, this, &FrmMInventarios::cmdAceptar_Click);
    connect(ListaMov, &QTableWidget::cellDoubleClicked, this, [this] { ListaMov_DblClick(); });
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // Starts with the quantity and detail boxes hidden, nothing chosen and today's movements
    // listed.
    LimpiarDatos();
    ReiniciarPantalla();
}

QString FrmMInventarios::TipoTraslado() const
{
    // Empty until a kind is chosen.
    return m_tipo ? TrasladosInventario::Caption(*m_tipo) : QString();
}

bool FrmMInventarios::event(QEvent* e)
{
    // Our own message boxes take the focus too: only leaving for another window counts.
    if (e->type() == QEvent::WindowDeactivate && !QApplication::activeModalWidget())
        m_salio = true;
    else if (e->type() == QEvent::WindowActivate && m_salio) {
        // Cleared so that only a later return from a different window resets again.
        m_salio = false;
        Form_Activate();
    }
    return QWidget::event(e);
}

void FrmMInventarios::Form_Activate()
{
    ReiniciarPantalla();
}

void FrmMInventarios::escribirDetalle(const QString& texto)
{
    // The guard covers only this write, so the textChanged handler ignores it.
    m_limpiando = true;
    TxtDetalle->setText(texto);
    m_limpiando = false;
}

void FrmMInventarios::ReiniciarPantalla()
{
    // A result list left open closes with the entry.
    txtNombreInsumo->Tabla1()->hide();
    // Puts the search box back at its size and place.
    txtNombreInsumo->setGeometry(12, 12, 620, 40);
    txtNombreInsumo->show();
    cmdAceptar->hide();
    txtNombreInsumo->setText(QString());
    txtNombreInsumo->setEnabled(true);
    txtCantidad->setText(QString());
    escribirDetalle(QString());
    m_codigo.clear();
    // The entry frame stays disabled until a movement kind is chosen.
    Frame->setEnabled(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all four are cleared.
    grupoTraslado->setExclusive(false);
    for (QRadioButton* o : optTraslado)
        o->setChecked(false);
    grupoTraslado->setExclusive(true);
    CargarMovimientosHoy();
}

void FrmMInventarios::LimpiarDatos()
{
    cmdAceptar->hide();
    txtNombreInsumo->setText(QString());
    txtNombreInsumo->setEnabled(true);
    // Unlike ReiniciarPantalla, also hides the quantity and detail boxes until a supply is chosen.
    TxtDetalle->hide();
    txtCantidad->setText(QString());
    txtCantidad->hide();
    escribirDetalle(QString());
    Frame->setEnabled(false);
    LabelMedia->setText(QStringLiteral("Medida de Insumo"));
}

void FrmMInventarios::CargarMovimientosHoy()
{
    ListaMov->Clear();
    ListaMov->setCols(6);
    ListaMov->setRows(1);
    const QVector<TrasladosInventario::FilaHoy> filas = TrasladosInventario::MovimientosHoy();
    for (const auto& f : filas) {
        ListaMov->AddItem(f.Textos.join(QLatin1Char('\t')));
        const int fila = ListaMov->Rows() - 1;
        for (int c = 0; c < 6; ++c) {
            ListaMov->setRow(fila);
            ListaMov->setCol(c);
            // Each row's cells take that row's background and text colours as QRgb values.
            ListaMov->setCellBackColor(QColor::fromRgb(QRgb(f.Fondo)));
            ListaMov->setCellForeColor(QColor::fromRgb(QRgb(f.Letra)));
        }
    }
    // Titles go into row 0 after the rows are added; column 0 has width 0 but holds the movement
    // number that ListaMov_DblClick reads.
    const QStringList titulos{QString(), QStringLiteral("Fecha"), QStringLiteral("Insumo O Producto"), QStringLiteral("Concepto"),
                              QStringLiteral("Cantidad"), QStringLiteral("Usuario")};
    for (int c = 0; c < 6; ++c)
        ListaMov->setTextMatrix(0, c, titulos.at(c));
    EstiloTabla(ListaMov, 11);
    const int anchos[] = {0, 1800, 6000, 4200, 1800, 4000};
    for (int c = 0; c < 6; ++c)
        ListaMov->setColWidth(c, anchos[c]);
    ListaMov->setRowHeightMin(660);
    ListaMov->setRow(0);
}

void FrmMInventarios::optTraslado_Click(int indice)
{
    // Only 0 to 3, the four buttons, are accepted; the button is checked here too, so a direct
    // call leaves the screen as a click would.
    if (indice < 0 || indice > 3)
        return;
    optTraslado[indice]->setChecked(true);
    m_tipo = TrasladosInventario::Tipo(indice);
    Frame->setEnabled(true);
    // Once a supply is chosen the search box is disabled and does not take the focus.
    if (txtNombreInsumo->Enabled())
        txtNombreInsumo->setFocus();
}

void FrmMInventarios::txtNombreInsumo_SelectOption(const QStringList& fila)
{
    txtCantidad->show();
    // The chosen row holds the code in column 0 and the name in column 1; the supply is then read
    // by code for its measure.
    txtNombreInsumo->setText(fila.value(1));
    const RegistroInsumo insumo = DAO_Inventar().getInsumo(fila.value(0), true);
    m_codigo = insumo.Codigo;
    LabelMedia->setText(insumo.medida);
    if (m_tipo) {
        const QString detalle = TrasladosInventario::DetalleInicial(*m_tipo, insumo);
        if (!detalle.isEmpty())
            TxtDetalle->setText(detalle);   // shows the accept button at once
    }
    // The supply stays fixed until the screen resets.
    txtNombreInsumo->setEnabled(false);
    TxtDetalle->show();
    txtCantidad->Entrada()->setFocus();
}

void FrmMInventarios::txtCantidad_KeyPress(int& tecla)
{
    // Enter is swallowed and moves the focus to the next field; other keys pass untouched.
    if (tecla == 13) {
        tecla = 0;
        focusNextChild();
        return;
    }
}

void FrmMInventarios::cmdAceptar_Click()
{
    if (!m_tipo)
        return;
    // Disabled during the call, so a second press cannot register the movement twice.
    cmdAceptar->setEnabled(false);
    const bool hecho = TrasladosInventario::Registrar(*m_tipo, m_codigo, txtCantidad->Text(), TxtDetalle->text());
    cmdAceptar->setEnabled(true);
    // A refused or failed movement wrote nothing: the entry stays to be corrected.
    if (!hecho)
        return;
    // For Abierto the quantity and detail boxes stay shown, and for other kinds they hide; either
    // way the screen then resets and the list reloads.
    if (*m_tipo != TrasladosInventario::Tipo::Abierto)
        LimpiarDatos();
    ReiniciarPantalla();
}

void FrmMInventarios::ListaMov_DblClick()
{
    const int fila = ListaMov->Row();
    // Row 0 holds the titles; the list reloads only when Eliminar reports the movement removed.
    if (fila < 1 || fila >= ListaMov->Rows())
        return;
    if (TrasladosInventario::Eliminar(ListaMov->TextMatrix(fila, 0).toInt()))
        CargarMovimientosHoy();
}
