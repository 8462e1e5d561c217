/*
 * Lists credit sales registered between two dates and lets one be paid in full. Consultar loads
 * the list from CreditosVentas, hides the pay buttons and forgets the chosen credit. A touch on a
 * row builds a Credito from that row's columns, shows its bill, and shows the pay buttons when the
 * bill has lines. Pagar hands the chosen credit and "Efectivo" or "Tarjeta" to CreditosVentas,
 * then reloads the list unless the payment was declined. Paying therefore needs a row touched
 * since the last query.
 */
#include "payment/screens/frmCreditos.h"
#include "data/MediosPagoRequeridos.h"
#include "data/VariablesEntorno.h"
#include "parties/screens/GrillasCaja.h"
#include "ui/grids/FlexGridReport.h"
#include "ui/touch/BtnGeneral.h"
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

frmCreditos::frmCreditos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCreditos"));
    setWindowTitle(QStringLiteral("CONSULTA Y PAGO DE VENTAS A CREDITO"));
    setWindowIcon(QApplication::windowIcon());
    // The window is deleted when it closes, so no holder may use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    GrillasCaja::EstiloTactil(this);

    dtpFechaInicial = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    dtpFechaFinal = GrillasCaja::Fecha(this, GrillasCaja::Hoy());
    ButtonReporte = GrillasCaja::Boton(this, 4, QStringLiteral("Consultar"));
    cmdCerrar = GrillasCaja::Boton(this, 3);
    fgrCreditos = GrillasCaja::Grilla(this, "fgrCreditos");
    lblConcepto = new QLabel(QStringLiteral("Detalle Factura Credito"));
    lblConcepto->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    msgDetalleFactura = GrillasCaja::Tabla(this, "msgDetalleFactura");
    cmdPagoEfectivo = new QPushButton(QStringLiteral("Pagar en Efectivo"));
    cmdPagoTarjeta = new QPushButton(QStringLiteral("Pagar en Tarjeta"));
    for (QPushButton* b : {cmdPagoEfectivo, cmdPagoTarjeta}) {
        b->setMinimumHeight(Tactil::AltoDedo + 12);
        b->setStyleSheet(QStringLiteral("QPushButton { font-size: 13pt; font-weight: bold; padding: 6px 18px; }"));
        // Both pay buttons stay hidden until a credit whose bill has lines is touched.
        b->setVisible(false);
    }

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Inicial")));
    arriba->addWidget(dtpFechaInicial);
    arriba->addSpacing(12);
    arriba->addWidget(new QLabel(QStringLiteral("Fecha Final")));
    arriba->addWidget(dtpFechaFinal);
    arriba->addWidget(ButtonReporte);
    arriba->addStretch(1);
    arriba->addWidget(cmdCerrar);
    auto* detalle = new QGroupBox;
    auto* dv = new QVBoxLayout(detalle);
    dv->addWidget(lblConcepto);
    dv->addWidget(msgDetalleFactura, 1);
    auto* pagos = new QHBoxLayout;
    pagos->addWidget(cmdPagoEfectivo);
    pagos->addWidget(cmdPagoTarjeta);
    dv->addLayout(pagos);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(fgrCreditos, 3);
    cuerpo->addWidget(detalle, 2);
    // With no means for credit sales there is nothing to list: say what makes one.
    lblAvisoCredito = new QLabel(MediosPagoRequeridos::AvisoCredito());
    lblAvisoCredito->setObjectName(QStringLiteral("lblAvisoCredito"));
    lblAvisoCredito->setWordWrap(true);
    lblAvisoCredito->setStyleSheet(QStringLiteral("font-size: 12pt; color: #8a1c1c; padding: 6px;"));
    // The warning label is hidden when its text is empty.
    lblAvisoCredito->setVisible(!lblAvisoCredito->text().isEmpty());
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(lblAvisoCredito);
    todo->addLayout(cuerpo, 1);
    resize(1300, 680);

    connect(ButtonReporte, &BtnGeneral::Click, this, &frmCreditos::Consultar);
    connect(cmdCerrar, &BtnGeneral::Click, this, &QWidget::close);
    connect(fgrCreditos, &FlexGridReport::SelectRow, this, [this] { ElegirCredito(fgrCreditos->row()); });
    connect(cmdPagoEfectivo, &QPushButton::clicked, this, [this] { Pagar(QStringLiteral("Efectivo")); });
    connect(cmdPagoTarjeta, &QPushButton::clicked, this, [this] { Pagar(QStringLiteral("Tarjeta")); });
}

void frmCreditos::Consultar()
{
    Recordset rs = CreditosVentas::CargarCreditos(dtpFechaInicial->date(), dtpFechaFinal->date());
    // An empty result still gets its column titles, with no rows, so the list keeps its headers.
    if (rs.Eof())
        GrillasCaja::Llenar(fgrCreditos, rs.Campos(), {});
    else
        fgrCreditos->CargarTabla(rs);
    // Widths are set by column title after every load, because each load replaces the columns.
    for (const auto& [titulo, ancho] : CreditosVentas::Anchos())
        fgrCreditos->setColWidth(titulo, ancho);
    cmdPagoEfectivo->setVisible(false);
    cmdPagoTarjeta->setVisible(false);
    // The previous choice is replaced by a default Credito, so it cannot be paid against the
    // reloaded list.
    m_credito = CreditosVentas::Credito();
}

void frmCreditos::ElegirCredito(int fila)
{
    // Touches are ignored when the list's first header cell is empty, on the header row 0, or on a
    // row past the end.
    if (fgrCreditos->TextMatrix(0, 0).isEmpty() || fila < 1 || fila >= fgrCreditos->rows())
        return;
    CreditosVentas::Credito c;
    c.id = fgrCreditos->TextMatrix(fila, QStringLiteral("ID")).toLongLong();
    c.nombre = fgrCreditos->TextMatrix(fila, QStringLiteral("NOMBRE"));
    c.factura = fgrCreditos->TextMatrix(fila, QStringLiteral("FACTURA N°"));
    c.fecha = fgrCreditos->TextMatrix(fila, QStringLiteral("FECHA"));
    c.concepto = fgrCreditos->TextMatrix(fila, QStringLiteral("CONCEPTO"));
    m_credito = c;
    lblConcepto->setText(c.concepto);
    // The bill is built from the chosen credit and today's date, then turned into rows for the
    // detail table.
    const QVector<QStringList> filas = CreditosVentas::FilasFactura(CreditosVentas::FacturaDe(c, GrillasCaja::Hoy()));
    // The detail table has three columns with only the first titled. Widths are given for the
    // first two.
    GrillasCaja::Llenar(msgDetalleFactura, {QStringLiteral("Detalle"), QString(), QString()}, filas, {2500, 1000});
    for (int f = 0; f < msgDetalleFactura->rowCount(); ++f)
        if (auto* i = msgDetalleFactura->item(f, 2))
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pay buttons show only when the bill has lines, so there is something to pay.
    cmdPagoEfectivo->setVisible(!filas.isEmpty());
    cmdPagoTarjeta->setVisible(!filas.isEmpty());
}

void frmCreditos::Pagar(const QString& especie)
{
    // An id of 0 means no credit is chosen, and the touch does nothing.
    if (m_credito.id == 0)
        return;
    // Declining changes nothing; otherwise the list shows what is still owed.
    if (CreditosVentas::Pagar(m_credito, especie) != CreditosVentas::Pago::Desistido)
        Consultar();
}
