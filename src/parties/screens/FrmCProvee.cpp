/*
 * Builds a self-deleting window over one third party's account, kept in the PagoCuentaTercero
 * member m_cuenta, which reads, pays and prints it. The window shows the rows and gathers the
 * cut-off date and the payment means. The account is read in the constructor for the working date
 * and read again when the filter button is pressed after the date has changed. Paying takes two
 * steps: IniciarPago hides print and pay and shows the means and the confirmation button, then
 * PagarCuentaTercero pays with the checked means and closes. Each load enables or disables paying
 * according to UsuarioActual's rights.
 */
#include "parties/screens/FrmCProvee.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/GrillasCaja.h"
#include "parties/screens/frmCCxPg.h"
#include "shell/clsUsuario.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/Dibujos.h"
#include "ui/touch/Tactil.h"
#include "ui/touch/Twips.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>


FrmCProvee::FrmCProvee(int idTercero, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCProvee"));
    setWindowTitle(QStringLiteral("Terceros"));
    setWindowIcon(QApplication::windowIcon());
    // Closing, whether after a payment or through the exit button, destroys the widget and
    // m_cuenta with it.
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);

    DTPickerFecha = GrillasCaja::Fecha(this, FechaTrabajo());
    // Created without a parent; adding it to the layouts below gives it this window as parent.
    CommandFiltarFecha = new QPushButton(QStringLiteral("Filtrar Fecha"));
    CommandFiltarFecha->setMinimumHeight(Tactil::AltoDedo);
    msgDetalleCuenta = GrillasCaja::Tabla(this, "msgDetalleCuenta");
    lblTotal = new QLabel;
    lblTotal->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    cmdReiniciar = GrillasCaja::Boton(this, 3);
    cmdImprimir = GrillasCaja::Boton(this, 5);
    cmdPagar = GrillasCaja::Boton(this, 2);
    Frame3 = new QGroupBox(QStringLiteral("Forma de pago"));
    auto* medios = new QHBoxLayout(Frame3);
    for (const QString& t : {QStringLiteral("Efectivo"), QStringLiteral("Tarjeta")}) {
        auto* b = GrillasCaja::Opcion(Frame3, t);
        medios->addWidget(b);
        MatOp1 << b;
    }
    // Cash starts checked, so a payment confirmed without touching a means is paid in cash.
    MatOp1[0]->setChecked(true);
    Command6 = new QPushButton(QStringLiteral("Confirmar este pago en Efectivo"));
    Command6->setMinimumHeight(Tactil::AltoDedo + 12);
    Command6->setStyleSheet(QStringLiteral("QPushButton { font-size: 13pt; font-weight: bold; padding: 6px 18px; }"));
    // Both stay hidden until IniciarPago.
    Frame3->setVisible(false);
    Command6->setVisible(false);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Limite")));
    arriba->addWidget(DTPickerFecha);
    arriba->addWidget(CommandFiltarFecha);
    arriba->addStretch(1);
    arriba->addWidget(lblTotal);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Frame3);
    abajo->addWidget(Command6);
    abajo->addStretch(1);
    abajo->addWidget(cmdPagar);
    abajo->addWidget(cmdImprimir);
    abajo->addWidget(cmdReiniciar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(msgDetalleCuenta, 1);
    todo->addLayout(abajo);
    resize(1100, 640);

    connect(CommandFiltarFecha, &QPushButton::clicked, this, &FrmCProvee::CargarCuentaTercero);
    connect(cmdReiniciar, &BtnGeneral::Click, this, &QWidget::close);
    connect(cmdImprimir, &BtnGeneral::Click, this, [this] { m_cuenta.ImprimirEstado(); });
    connect(cmdPagar, &BtnGeneral::Click, this, &FrmCProvee::IniciarPago);
    for (int i = 0; i < MatOp1.size(); ++i)
        connect(MatOp1[i], &QPushButton::clicked, this, [this, i] { ElegirMedio(i); });
    connect(Command6, &QPushButton::clicked, this, &FrmCProvee::PagarCuentaTercero);
    connect(msgDetalleCuenta, &QTableWidget::cellClicked, this, &FrmCProvee::TocarCelda);

    // Reads the account for the picker's starting date before the grid is first filled.
    m_cuenta.Cargar(idTercero, DTPickerFecha->date());
    CargarCuentaTercero();
}

void FrmCProvee::CargarCuentaTercero()
{
    // Reads again only when the picker's date differs from the listed one; pressing the filter
    // button with an unchanged date only redraws the grid.
    if (m_cuenta.fechaListada() != DTPickerFecha->date())
        m_cuenta.CargarCuentaTercero(DTPickerFecha->date());
    GrillasCaja::Llenar(msgDetalleCuenta, PagoCuentaTercero::Titulos(), m_cuenta.filas(), PagoCuentaTercero::Anchos());
    const QIcon impresora(Dibujos::Accion(5, 24));
    // Every row gets the printer icon in ColumnaImpresora, replacing what Llenar put there, and
    // column 4 is aligned to the right.
    for (int f = 0; f < msgDetalleCuenta->rowCount(); ++f) {
        auto* i = new QTableWidgetItem(impresora, QString());
        msgDetalleCuenta->setItem(f, PagoCuentaTercero::ColumnaImpresora, i);
        if (auto* v = msgDetalleCuenta->item(f, 4))
            v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setWindowTitle(m_cuenta.Caption());
    // The grid colour and the total label change only when the account has a tone.
    if (m_cuenta.Tono() != EstadoCuentaTercero::Tono::Ninguno) {
        msgDetalleCuenta->setStyleSheet(QStringLiteral("QTableWidget { background: %1; }").arg(GrillasCaja::Color(m_cuenta.Tono()).name()));
        lblTotal->setText(m_cuenta.EtiquetaTotal());
    }
    cmdImprimir->setEnabled(true);
    const bool puede = PagoCuentaTercero::PuedePagar(UsuarioActual());
    // Leaving stays possible for everybody.
    cmdPagar->setEnabled(puede);
    Command6->setEnabled(puede);
    // The tooltip tells a user without the right why the pay button is disabled.
    cmdPagar->setToolTip(puede ? QString() : QStringLiteral("Su perfil no tiene el derecho Registrar Cuentas por Pagar"));
}

void FrmCProvee::IniciarPago()
{
    if (m_cuenta.fechaListada() != DTPickerFecha->date())
        CargarCuentaTercero();
    cmdImprimir->setVisible(false);
    cmdPagar->setVisible(false);
    // The means are offered only when the balance is not zero; with a zero balance, only the
    // confirmation shows and cash stays checked.
    Frame3->setVisible(!m_cuenta.saldo().EsCero());
    Command6->setVisible(true);
    Command6->setFocus();
}

void FrmCProvee::ElegirMedio(int indice)
{
    MatOp1[indice]->setChecked(true);
    // The caption names the chosen means, for example "Confirmar este pago en Tarjeta".
    Command6->setText(QStringLiteral("Confirmar este pago en ") + MatOp1[indice]->text());
    Command6->setFocus();
}

void FrmCProvee::PagarCuentaTercero()
{
    // Index 1 is Tarjeta; anything else is paid as Efectivo.
    const QString especie = MatOp1[1]->isChecked() ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo");
    m_cuenta.PagarCuentaTercero(especie);
    Command6->setVisible(false);
    Frame3->setVisible(false);
    // With WA_DeleteOnClose set, this also deletes the window.
    close();
}

void FrmCProvee::TocarCelda(int fila, int columna)
{
    // Only a touch on the receipt column does anything; the row index goes straight to m_cuenta.
    if (columna == PagoCuentaTercero::ColumnaRecibo)
        m_cuenta.ImprimirRecibo(fila);
}
