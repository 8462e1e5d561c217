/*
 * Shows the balances of one inventory: current balances, balances as of a past date, items up to a
 * limit, or a shopping list. Each load runs inside leer, which empties the grid, disables the load
 * buttons, drives the progress bar and reports a failed read. Current and dated balances also
 * collect name, quantity and measure into m_impresion. The grid's print request prints from
 * m_impresion, so printing always reflects the last load.
 */
#include "inventory/screens/FrmVerInvt.h"
#include "data/Interlocutor.h"
#include "inventory/InventariosDefinidos.h"
#include "inventory/SaldosFecha.h"
#include "data/Enlaces.h"
#include "inventory/ImpresionInventario.h"
#include "data/VariablesEntorno.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScroller>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

FrmVerInvt::FrmVerInvt(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Consulta de Inventario"));
    LabelCTipo = new QLabel(QStringLiteral("Tipo Inventario"));
    ComboTipo = new QComboBox;
    ComboTipo->setMinimumSize(320, 52);
    QFont f = ComboTipo->font();
    f.setPointSize(13);
    ComboTipo->setFont(f);
    LabelCTipo->setFont(f);
    for (const auto& i : InventariosDefinidos())
        ComboTipo->addItem(i.Nombre, i.Numero);
    ComboTipo->setPlaceholderText(QStringLiteral("Seleccione Uno"));
    ComboTipo->setCurrentIndex(-1);
    LabelFecha = new QLabel(QStringLiteral("Fecha"));
    LabelFecha->setFont(f);
    // The date starts at the working date, which makes VerSaldos show current balances.
    dtpFecha = new QDateEdit(FechaTrabajo());
    dtpFecha->setCalendarPopup(true);
    dtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpFecha->setMinimumSize(200, 52);
    dtpFecha->setFont(f);
    ButtonFiltro = new BtnGeneral;
    ButtonFiltro->setTipo(4);
    ButtonFiltro->setCaption(QStringLiteral("Ver saldos"));
    ButtonAgotados = new BtnGeneral;
    ButtonAgotados->setTipo(4);
    ButtonAgotados->setCaption(QStringLiteral("Agotados"));
    ButtonMercado = new BtnGeneral;
    ButtonMercado->setTipo(4);
    ButtonMercado->setCaption(QStringLiteral("Lista mercado"));
    btnCerrar = new BtnGeneral;
    btnCerrar->setTipo(3);
    FlexGridReport1 = new FlexGridReport;
    FlexGridReport1->setRowHeightMin(600);
    QScroller::grabGesture(FlexGridReport1->TablaConsulta()->viewport(), QScroller::LeftMouseButtonGesture);
    pgrCarga = new QProgressBar;
    pgrCarga->hide();

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(LabelCTipo);
    arriba->addWidget(ComboTipo);
    arriba->addSpacing(20);
    arriba->addWidget(LabelFecha);
    arriba->addWidget(dtpFecha);
    arriba->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(pgrCarga, 1);
    pie->addStretch(0);
    for (BtnGeneral* b : {ButtonFiltro, ButtonAgotados, ButtonMercado, btnCerrar})
        pie->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(FlexGridReport1, 1);
    l->addLayout(pie);
    resize(1230, 690);

    connect(ButtonFiltro, &BtnGeneral::Click, this, &FrmVerInvt::VerSaldos);
    connect(ButtonAgotados, &BtnGeneral::Click, this, &FrmVerInvt::VerAgotados);
    connect(ButtonMercado, &BtnGeneral::Click, this, &FrmVerInvt::VerMercado);
    connect(btnCerrar, &BtnGeneral::Click, this, &QWidget::close);
    // The grid's own print request prints what the last load put in m_impresion.
    connect(FlexGridReport1, &FlexGridReport::SolicitudImprimir, this, &FrmVerInvt::ImprimirSaldos);
}

int FrmVerInvt::inventario() const
{
    // Nothing chosen: the supplies kept in no inventory.
    return ComboTipo->currentIndex() < 0 ? 0 : ComboTipo->currentData().toInt();
}

bool FrmVerInvt::hayInventario(const QString& titulo)
{
    if (ComboTipo->currentIndex() >= 0)
        return true;
    // Without a choice, the message shows under the caller's title and the focus returns to the
    // combo.
    MsgInformacion(QStringLiteral("Seleccione un Tipo de Inventario"), titulo);
    ComboTipo->setFocus();
    return false;
}

void FrmVerInvt::VerSaldos()
{
    if (!hayInventario(QStringLiteral("Error en los datos")))
        return;
    // Any date other than the working date reads balances as of that date; the working date shows
    // all current ones (limit -1).
    if (dtpFecha->date() != FechaTrabajo())
        CargarSaldosFecha(dtpFecha->date());
    else
        CargarSaldos(-1, false);
}

void FrmVerInvt::VerAgotados()
{
    // Limit 0 keeps the rows HastaLimite returns for 0.
    if (hayInventario(QStringLiteral("Error en Datos")))
        CargarSaldos(0, false);
}

void FrmVerInvt::VerMercado()
{
    // Needs no chosen inventory: with none, it reads inventory 0.
    CargarSaldos(0, true);
}

void FrmVerInvt::CargarSaldos(double limite, bool listaMercado)
{
    SaldosActuales saldos;
    m_impresion.clear();
    // leer empties the grid first, so an empty or failed read leaves both the grid and the print
    // list empty.
    leer([&](const Progreso& avance) { saldos.Cargar(inventario(), avance); });
    if (saldos.Filas().isEmpty())
        return;

    const QString nombre = ComboTipo->currentIndex() < 0 ? QStringLiteral("Seleccione Uno") : ComboTipo->currentText();
    const QStringList titulos = listaMercado ? SaldosPantalla::TitulosMercado() : SaldosPantalla::TitulosSaldos();
    // Column widths come from the grid's current width in twips.
    const int ancho = int(Twips::aTwips(FlexGridReport1->width()));
    const QVector<int> anchos = listaMercado ? SaldosPantalla::AnchosMercado(ancho) : SaldosPantalla::AnchosSaldos(ancho);
    FlexGridReport1->setRedraw(false);
    FlexGridReport1->setCols(int(titulos.size()));
    FlexGridReport1->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        FlexGridReport1->setTextMatrix(0, c, titulos.at(c));
    FlexGridReport1->NombreArchivo = (listaMercado ? QStringLiteral("Lista de mercado ") : QStringLiteral("Saldos de ")) + nombre;
    FlexGridReport1->setRowHeightMin(400);
    if (listaMercado) {
        for (const FilaMercado& m : saldos.ListaMercado())
            FlexGridReport1->AddItem(SaldosPantalla::CeldasMercado(m).join(u'\t'));
    } else {
        // A negative limit means the full list; 0 or more keeps the rows HastaLimite returns.
        const bool completo = limite < 0;
        for (const FilaSaldo& s : completo ? saldos.Filas() : saldos.HastaLimite(limite)) {
            FlexGridReport1->AddItem(SaldosPantalla::CeldasSaldo(s, completo).join(u'\t'));
            // Each shown balance also goes to the print list; the shopping list adds none.
            RegistroInsumo i;
            i.Nombre = s.Insumo.Nombre;
            i.cantidad = s.Saldo();
            i.medida = s.Insumo.medida;
            m_impresion << i;
        }
    }
    for (int c = 0; c < anchos.size(); ++c)
        FlexGridReport1->setColWidth(c, anchos.at(c));
    FlexGridReport1->FormatoTabla();
    FlexGridReport1->setRedraw(true);
}

void FrmVerInvt::leer(const std::function<void(const Progreso&)>& carga)
{
    FlexGridReport1->Limpiar();
    // Only the buttons that start a load are disabled, so Cerrar stays usable.
    for (BtnGeneral* b : {ButtonFiltro, ButtonAgotados, ButtonMercado})
        b->setEnabled(false);
    pgrCarga->setValue(0);
    pgrCarga->show();
    try {
        carga([this](int hecho, int total) {
            pgrCarga->setMaximum(total);
            pgrCarga->setValue(hecho);
        });
    } catch (const std::exception& e) {
        // A failed read shows the message, and the screen recovers as after a normal read; the
        // caller sees whatever rows were loaded.
        MsgInformacion(QStringLiteral("No se pudieron leer los saldos: %1").arg(QString::fromUtf8(e.what())));
    }
    pgrCarga->hide();
    for (BtnGeneral* b : {ButtonFiltro, ButtonAgotados, ButtonMercado})
        b->setEnabled(true);
}

void FrmVerInvt::CargarSaldosFecha(const QDate& fecha)
{
    SaldosFecha saldos;
    m_impresion.clear();
    leer([&](const Progreso& avance) { saldos.Cargar(inventario(), fecha, avance); });
    if (saldos.Filas().isEmpty())
        return;

    const QStringList titulos = SaldosFecha::Titulos(fecha);
    FlexGridReport1->setRedraw(false);
    FlexGridReport1->setCols(int(titulos.size()));
    FlexGridReport1->setRows(1);
    for (int c = 0; c < titulos.size(); ++c)
        FlexGridReport1->setTextMatrix(0, c, titulos.at(c));
    FlexGridReport1->NombreArchivo = SaldosFecha::NombreArchivo(ComboTipo->currentText(), fecha);
    FlexGridReport1->setRowHeightMin(400);
    for (const FilaSaldoFecha& s : saldos.Filas()) {
        FlexGridReport1->AddItem(SaldosFecha::Celdas(s).join(u'\t'));
        RegistroInsumo i;
        i.Nombre = s.Insumo.Nombre;
        i.cantidad = s.Saldo();
        i.medida = s.Insumo.medida;
        m_impresion << i;
    }
    const int ancho = int(Twips::aTwips(FlexGridReport1->width()));
    for (int c = 0; c < titulos.size(); ++c)
        FlexGridReport1->setColWidth(c, c == 1 ? std::max(2500, ancho - 8 * 1200 - 900) : c == 9 ? 0 : 1200);
    FlexGridReport1->FormatoTabla();
    FlexGridReport1->setRedraw(true);
}

void FrmVerInvt::ImprimirSaldos()
{
    // The shopping list and an empty grid have no balances to print.
    if (m_impresion.isEmpty()) {
        MsgInformacion(QStringLiteral("No hay saldos para imprimir"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    // The title carries the inventory name and the picker date, which equals the working date when
    // current balances were shown.
    Enlaces::Usar(ImpresionInventario::Instancia().SaldoInventario, "ImpresionInventario::SaldoInventario")(
        m_impresion, QStringLiteral("Saldo de ") + ComboTipo->currentText() + QStringLiteral(" dia ")
                         + dtpFecha->date().toString(QStringLiteral("dd/MM/yyyy")));
}
