#include "payment/screens/ctlPosPago.h"
#include "data/Interlocutor.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "order_screen/screens/DialogosVecinos.h"
#include "payment/MediosPago.h"
#include "payment/screens/EleccionesPagoPantalla.h"
#include "reservations/screens/ControlListaReservas.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ctl_pos_pago {

QFont fuente(const QWidget* w, int puntos, bool negrita = true)
{
    QFont f = w->font();
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

QTableWidget* grilla(int columnas, int puntos)
{
    auto* t = new QTableWidget(0, columnas);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(44);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFont(fuente(t, puntos));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return t;
}

void celda(QTableWidget* t, int f, int c, const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(a);
    t->setItem(f, c, i);
}

}

ctlPosPago::ctlPosPago(QWidget* parent) : ControlPago(parent)
{
    using namespace ctl_pos_pago;
    m_elecciones = std::make_unique<EleccionesPagoPantalla>(this);
    m_sesion = std::make_unique<SesionPago>(*m_elecciones);
    m_sesion->Finalizar = [this](bool ok) { emit Finalizar(ok); };
    m_sesion->CambioPropina = [this](double p) { emit CambioPropina(p); };

    auto* frmPago = new QGroupBox(QStringLiteral("Configuracion Pago"));
    FlexPago = grilla(2, 15);
    FlexPago->setMinimumHeight(3 * 44 + 4);
    FlexPago->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* lp = new QVBoxLayout(frmPago);
    lp->addWidget(FlexPago);

    auto* estados = new QGroupBox;
    LblXPagar = new QLabel;
    LblXPagar->setFont(fuente(this, 19));
    LblXPagar->setStyleSheet(QStringLiteral("color: #a00000"));
    LblMpago = new QLabel;
    LblMpago->setFont(fuente(this, 16));
    LblPagoFracion = new QLabel;
    LblPagoFracion->setFont(fuente(this, 16));
    auto* le = new QVBoxLayout(estados);
    le->addWidget(LblXPagar);
    le->addWidget(LblMpago);
    le->addWidget(LblPagoFracion);

    auto* frmMultipago = new QGroupBox(QStringLiteral("Multipago"));
    FlexMultipago = grilla(2, 14);
    auto* lm = new QVBoxLayout(frmMultipago);
    lm->addWidget(FlexMultipago);

    auto* frmValor = new QGroupBox(QStringLiteral("Valor Recibido"));
    TxtPago = new QLineEdit;
    TxtPago->setFont(fuente(this, 22));
    TxtPago->setMinimumHeight(60);
    TxtPago->setAlignment(Qt::AlignRight);
    xcKeypadPago = new xcKeypadMax;
    xcKeypadPago->setFixedSize(xcKeypadPago->size());     // keys placed at their design size
    auto* lv = new QVBoxLayout(frmValor);
    lv->addWidget(TxtPago);
    lv->addWidget(xcKeypadPago, 0, Qt::AlignHCenter);
    lv->addStretch();

    cmdPagoTotal = new BotonTactil(QStringLiteral("Pago Total"));
    cmdPagoParcial = new BotonTactil;
    for (BotonTactil* b : {cmdPagoTotal, cmdPagoParcial}) {
        b->setMinimumSize(200, 96);
        b->setFont(fuente(this, 14));
    }
    cmdPagoTotal->setColorFondo(QColor(0, 110, 60));
    cmdPagoParcial->setColorFondo(QColor(0, 80, 140));
    frmLocalizador = new QGroupBox(QStringLiteral("Localizador"));
    txtLocalizador = new QLineEdit(QStringLiteral("00"));
    txtLocalizador->setFont(fuente(this, 18));
    (new QVBoxLayout(frmLocalizador))->addWidget(txtLocalizador);
    frmLocalizador->setVisible(false);

    auto* medios = new QWidget;
    m_rejillaMedios = new QGridLayout(medios);
    m_rejillaMedios->setSpacing(8);

    frmBilletes = new QWidget;
    auto* lb = new QGridLayout(frmBilletes);
    lb->setSpacing(6);
    const QVector<double>& b = MediosPago::Billetes();
    for (int i = 0; i < b.size(); ++i) {
        auto* bt = new BotonTactil(FormatoMoneda(b[i], false));
        bt->setMinimumSize(100, 56);
        bt->setColorFondo(i < 6 ? QColor(60, 130, 70) : QColor(170, 140, 40));
        bt->setFont(fuente(this, 13));
        lb->addWidget(bt, i / 5, i % 5);
        connect(bt, &QAbstractButton::clicked, this, [this, i] {
            m_sesion->Billete(i);
            Mostrar();
        });
        Billetes << bt;
    }

    auto* pagos = new QVBoxLayout;
    pagos->addWidget(cmdPagoTotal);
    pagos->addWidget(cmdPagoParcial);
    pagos->addWidget(frmLocalizador);
    pagos->addStretch();

    // The keypad down the left; the account, the means and the notes to its right.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(frmPago, 4);
    arriba->addWidget(estados, 4);
    arriba->addWidget(frmMultipago, 3);
    auto* centro = new QHBoxLayout;
    centro->addLayout(pagos, 2);
    centro->addWidget(medios, 5);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(arriba);
    derecha->addLayout(centro, 1);
    derecha->addWidget(frmBilletes);
    auto* todo = new QHBoxLayout(this);
    todo->addWidget(frmValor);
    todo->addLayout(derecha, 1);

    connect(TxtPago, &QLineEdit::returnPressed, this, &ctlPosPago::RegistrarValor);
    connect(xcKeypadPago, &TecladoNumerico::TeclaPulsada, this, [this](const QVariant& k) {
        const QString t = k.toString();
        if (t == QLatin1String("Clear"))
            TxtPago->clear();
        else if (t == QLatin1String("Sign"))
            RegistrarValor();
        else
            TxtPago->insert(t);
    });
    connect(cmdPagoTotal, &QAbstractButton::clicked, this, [this] {
        m_sesion->setLocalizador(txtLocalizador->text());
        m_sesion->PagoTotal();
        Mostrar();
    });
    connect(cmdPagoParcial, &QAbstractButton::clicked, this, [this] {
        m_sesion->setLocalizador(txtLocalizador->text());
        m_sesion->PagoParcial();
        Mostrar();
    });
    connect(FlexPago, &QTableWidget::cellClicked, this, [this](int fila, int) { EditarFila(fila); });

    ListaReservas = new ControlListaReservas(this);
    ListaReservas->hide();
    connect(ListaReservas, &ControlListaReservas::SeleccionReserva, this, [this] {
        m_sesion->SeleccionReserva(ListaReservas->IdReserva(), ListaReservas->valor());
        Mostrar();
    });
    connect(ListaReservas, &ControlListaReservas::CerrarLista, this, [this] {
        m_sesion->CerrarListaReservas();
        Mostrar();
    });
}

ctlPosPago::~ctlPosPago() = default;

void ctlPosPago::medios()
{
    const QVector<BotonMedio>& botones = m_sesion->Botones();
    if (BotonesMedios.size() != botones.size()) {
        qDeleteAll(BotonesMedios);
        BotonesMedios.clear();
        const int columnas = botones.size() > 8 ? 4 : 3;
        for (int i = 0; i < botones.size(); ++i) {
            auto* b = new BotonTactil;
            b->setMinimumSize(140, 80);
            b->setFont(ctl_pos_pago::fuente(this, 13));
            m_rejillaMedios->addWidget(b, i / columnas, i % columnas);
            b->show();
            connect(b, &QAbstractButton::clicked, this, [this, i] {
                m_sesion->SeleccionarMedioPago(i);
                Mostrar();
            });
            BotonesMedios << b;
        }
    }
    for (int i = 0; i < botones.size(); ++i) {
        BotonTactil* b = BotonesMedios[i];
        b->setText(botones[i].Caption);
        QPixmap p;
        // A means whose picture is missing or unreadable shows its caption alone.
        if (!botones[i].Imagen.isEmpty() && p.loadFromData(botones[i].Imagen))
            b->setIcon(QIcon(p));
        else
            b->setIcon(QIcon());
        b->setEnabled(botones[i].Habilitado);
        b->setColorFondo(i == 0 ? QColor(200, 240, 200) : QColor(225, 230, 240));
    }
}

void ctlPosPago::cargaMediosPago()
{
    m_sesion->cargaMediosPago();
    medios();
}

void ctlPosPago::CargaCuenta(QString& Mesa, int& idTercero, int& idRecomendadoCuenta, double& valorDescuento, double& porcentajeDescuento,
                             QVector<clsComandas>& pedidoOrigen, QVector<clsAcompanamientos>& adicionalesOrigen, double& valorCuentaOrigen,
                             double& valorPropinaOrigen)
{
    m_sesion->CargaCuenta(Mesa, idTercero, idRecomendadoCuenta, valorDescuento, porcentajeDescuento, pedidoOrigen, adicionalesOrigen,
                          valorCuentaOrigen, valorPropinaOrigen);
    txtLocalizador->setText(QStringLiteral("00"));
    TxtPago->clear();
    medios();
    Mostrar();
}

void ctlPosPago::Mostrar()
{
    using namespace ctl_pos_pago;
    const SesionPago& s = *m_sesion;
    const QVector<FilaMonto>& filas = s.FilasMontos();
    FlexPago->setRowCount(filas.size());
    for (int i = 0; i < filas.size(); ++i) {
        celda(FlexPago, i, 0, filas[i].Titulo.trimmed() + (filas[i].Editable && s.MontosEditables() ? QStringLiteral("  ✎") : QString()));
        celda(FlexPago, i, 1, FormatoMoneda(filas[i].Valor), Qt::AlignRight | Qt::AlignVCenter);
    }
    const QVector<LineaMedioPago>& lineas = s.Lineas();
    FlexMultipago->setRowCount(lineas.size());
    for (int i = 0; i < lineas.size(); ++i) {
        celda(FlexMultipago, i, 0, lineas[i].Medio);
        celda(FlexMultipago, i, 1, FormatoMoneda(lineas[i].Valor), Qt::AlignRight | Qt::AlignVCenter);
    }
    LblXPagar->setText(s.TextoPorPagar());
    LblMpago->setText(s.TextoMedio());
    LblPagoFracion->setText(s.TextoPagado());
    cmdPagoTotal->setText(s.TextoPagoTotal());
    cmdPagoTotal->setVisible(s.PagoTotalVisible());
    cmdPagoParcial->setText(s.TextoPagoParcial());
    cmdPagoParcial->setVisible(s.PagoParcialVisible());
    cmdPagoTotal->setEnabled(s.BotonesPagoHabilitados());
    cmdPagoParcial->setEnabled(s.BotonesPagoHabilitados());
    frmLocalizador->setVisible(s.LocalizadorVisible());
    frmBilletes->setVisible(s.BilletesVisibles());
    if (!s.ListaReservasVisible()) {
        ListaReservas->hide();
    } else if (ListaReservas->isHidden()) {
        ListaReservas->setGeometry(rect());
        ListaReservas->CargarTabla(FechaTrabajoTexto);
        ListaReservas->show();
        ListaReservas->raise();
    }
    const QVector<BotonMedio>& botones = s.Botones();
    for (int i = 0; i < botones.size() && i < BotonesMedios.size(); ++i)
        BotonesMedios[i]->setEnabled(botones[i].Habilitado);
    if (isVisible())
        TxtPago->setFocus();
}

void ctlPosPago::RegistrarValor()
{
    if (m_sesion->RegistrarValorRecibido(TxtPago->text()))
        TxtPago->clear();
    else
        TxtPago->selectAll();
    Mostrar();
}

void ctlPosPago::EditarFila(int fila)
{
    const QVector<FilaMonto>& filas = m_sesion->FilasMontos();
    if (fila < 0 || fila >= filas.size() || !filas[fila].Editable || !m_sesion->MontosEditables())
        return;
    const std::optional<QString> t = PedirTexto(filas[fila].Titulo.trimmed(), {}, FormatoMoneda(filas[fila].Valor));
    if (!t)
        return;
    m_sesion->EditarMonto(fila, *t);
    Mostrar();
}
