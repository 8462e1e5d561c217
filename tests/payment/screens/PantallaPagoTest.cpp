#include "payment/FixturePago.h"
#include "Capturas.h"
#include "data/Utilidades.h"
#include "order_screen/screens/DialogosVecinos.h"
#include "payment/screens/ctlPosPago.h"
#include "payment/screens/frmPrePago.h"
#include "payment/screens/FrmCFacturas.h"
#include "reservations/DAO_Reservas.h"
#include "reservations/screens/ControlListaReservas.h"
#include "ui/touch/BotonTactil.h"
#include "ui/touch/xcKeypad.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class PantallaPago : public PruebaPago {};

TEST_P(PantallaPago, TheTillTakesCashOnTheKeypadAndGivesChange)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});     // 48,000
    ASSERT_TRUE(DialogosVecinos::Instancia().CrearControlPago);
    std::unique_ptr<ControlPago> control(DialogosVecinos::Instancia().CrearControlPago(nullptr));
    auto* w = qobject_cast<ctlPosPago*>(control.get());
    ASSERT_TRUE(w);
    QVector<bool> fin;
    QObject::connect(w, &ControlPago::Finalizar, [&](bool& ok) { fin << ok; });
    w->resize(1366, 640);
    w->show();
    w->cargaMediosPago();
    int n = 0;
    QString mesa = QStringLiteral("5");
    const RegistroFactura f = dao.getResumenFactura(n, mesa, 0);
    int tercero = 0, recomendado = 0;
    double descuento = 0, porcentaje = 0, valor = f.PorPagar, propina = 4800;
    QVector<clsComandas> lineas;
    QVector<clsAcompanamientos> adicionales;
    w->CargaCuenta(mesa, tercero, recomendado, descuento, porcentaje, lineas, adicionales, valor, propina);
    EXPECT_EQ(w->LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(52800));
    EXPECT_TRUE(w->frmBilletes->isVisible());
    EXPECT_TRUE(w->cmdPagoParcial->isVisible());
    ASSERT_EQ(w->BotonesMedios.size(), ListaMediosPago.size());
    EXPECT_GE(w->xcKeypadPago->Tecla(QStringLiteral("5"))->height(), 60);
    for (BotonTactil* b : w->BotonesMedios) {
        EXPECT_GE(b->height(), 60);
        EXPECT_TRUE(b->CaptionCabe(b->size())) << b->text().toStdString();
    }
    GuardarCaptura(w, QStringLiteral("payment"), QStringLiteral("ctlPosPago-cuenta"));

    // Part by card, the rest in cash with a note of 50,000.
    QTest::mouseClick(w->BotonesMedios[1], Qt::LeftButton);
    for (const char* k : {"2", "0", "0", "0", "0"})
        QTest::mouseClick(w->xcKeypadPago->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
    QTest::mouseClick(w->xcKeypadPago->Tecla(QStringLiteral("Enter")), Qt::LeftButton);
    ASSERT_EQ(w->FlexMultipago->rowCount(), 1);
    EXPECT_EQ(w->LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(32800));
    QTest::mouseClick(w->BotonesMedios[0], Qt::LeftButton);
    GuardarCaptura(w, QStringLiteral("payment"), QStringLiteral("ctlPosPago-multipago"));
    persona.respuestas = {true};
    QTest::mouseClick(w->Billetes[0], Qt::LeftButton);
    EXPECT_TRUE(persona.Ultimo().contains(QStringLiteral("Y debe dar un Cambio de $ ") + FormatoMoneda(17200))) << persona.Ultimo().toStdString();
    EXPECT_EQ(w->Sesion().NumeroFactura(), 1);
    EXPECT_EQ(fin, QVector<bool>{true});
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdFactura = 1 AND Concepto = 'Caja Recibido'")), 3);
}

TEST_P(PantallaPago, TheReservationsMeansShowsTheDaysListAndATouchTakesTheDeposit)
{
    // A reservation is never booked before the clock's date: the working day is today.
    FechaTrabajo = QDate::currentDate();
    FechaTrabajoTexto = FechaTrabajo.toString(Qt::ISODate);
    guardar(QStringLiteral("5"), {linea(QStringLiteral("101"), 2), linea(QStringLiteral("102"), 1)});     // 48,000
    RegistroTercero cliente;
    cliente.Nombre = QStringLiteral("Juliana Peña");
    cliente.Telefono1 = QStringLiteral("3001112233");
    cliente.cliente = true;
    const int reserva = DAO_Reservas().RegistrarReserva(cliente, FechaTrabajo, QStringLiteral("20:00"), 4, QStringLiteral("5"),
                                                        QStringLiteral("Cumpleaños"), 30000, 0, 0);
    ASSERT_GT(reserva, 0) << persona.Ultimo().toStdString();
    ctlPosPago w;
    w.resize(1366, 640);
    w.show();
    w.cargaMediosPago();
    int n = 0;
    QString mesa = QStringLiteral("5");
    const RegistroFactura f = dao.getResumenFactura(n, mesa, 0);
    int tercero = 0, recomendado = 0;
    double descuento = 0, porcentaje = 0, valor = f.PorPagar, propina = 0;
    QVector<clsComandas> lineas;
    QVector<clsAcompanamientos> adicionales;
    w.CargaCuenta(mesa, tercero, recomendado, descuento, porcentaje, lineas, adicionales, valor, propina);
    EXPECT_FALSE(w.ListaReservas->isVisible());
    int medio = -1;
    for (int i = 0; i < w.Sesion().Botones().size(); ++i)
        if (w.Sesion().Botones()[i].Caption == QLatin1String("Reservas"))
            medio = i;
    ASSERT_GE(medio, 0);
    QTest::mouseClick(w.BotonesMedios[medio], Qt::LeftButton);
    ASSERT_TRUE(w.ListaReservas->isVisible());
    ASSERT_EQ(w.ListaReservas->Tabla->rowCount(), 1);
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("ctlPosPago-reservas"));
    w.ListaReservas->TocarFila(0);
    EXPECT_FALSE(w.ListaReservas->isVisible());
    EXPECT_EQ(w.Sesion().IdReserva(), reserva);
    ASSERT_EQ(w.FlexMultipago->rowCount(), 1);
    EXPECT_EQ(w.FlexMultipago->item(0, 0)->text(), QStringLiteral("Reservas"));
    EXPECT_EQ(w.LblXPagar->text(), QStringLiteral("Por pagar ") + FormatoMoneda(18000));
}

TEST_P(PantallaPago, BadAmountsAreToldAndATipBelowZeroIsRefused)
{
    guardar(QStringLiteral("5"), {linea(QStringLiteral("102"), 1)});
    ctlPosPago w;
    w.resize(1366, 640);
    w.cargaMediosPago();
    int n = 0, tercero = 0, recomendado = 0;
    QString mesa = QStringLiteral("5");
    double descuento = 0, porcentaje = 0, valor = dao.getResumenFactura(n, mesa, 0).PorPagar, propina = 0;
    QVector<clsComandas> lineas;
    QVector<clsAcompanamientos> adicionales;
    w.CargaCuenta(mesa, tercero, recomendado, descuento, porcentaje, lineas, adicionales, valor, propina);
    w.TxtPago->setText(QStringLiteral("abc"));
    w.RegistrarValor();
    EXPECT_EQ(w.FlexMultipago->rowCount(), 0);
    EXPECT_EQ(w.TxtPago->text(), QStringLiteral("abc"));     // left to be corrected
    EXPECT_FALSE(persona.mostrados.isEmpty());
    persona.respuestas = {QStringLiteral("-500")};
    w.EditarFila(1);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en la información ingresada"));
    EXPECT_DOUBLE_EQ(w.Sesion().Propina(), 0);
    persona.respuestas = {QStringLiteral("1.000")};
    w.EditarFila(1);
    EXPECT_DOUBLE_EQ(w.Sesion().Propina(), 1000);
    EXPECT_EQ(w.FlexPago->item(2, 1)->text(), FormatoMoneda(9000));
}

TEST_P(PantallaPago, ThePrepaidDialogShowsTheBalanceAgainstTheAmount)
{
    Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (60, 'LAURA ABONADA', '0043111', 1)"));
    Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES (60, 'Abono', -30000, 'Pendiente')"));
    frmPrePago d(12000);
    d.resize(700, 500);
    d.txtIdCliente->setText(QStringLiteral("0043111"));
    QTest::keyClick(d.txtIdCliente, Qt::Key_Return);
    EXPECT_EQ(d.lblNombreCliente->text(), QStringLiteral("LAURA ABONADA"));
    EXPECT_EQ(d.lblDiferencia->text(), FormatoMoneda(18000));
    GuardarCaptura(&d, QStringLiteral("payment"), QStringLiteral("frmPrePago"));
    QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
    EXPECT_TRUE(d.Resultado.Aceptado);
    EXPECT_EQ(d.Resultado.IdTercero, 60);
}

INSTANCIAR_MOTORES(PantallaPago);

} // namespace

namespace {

class PantallaConsulta : public PruebaPago {
protected:
    int vender(const QString& mesa, const QVector<clsComandas>& lineas, const QString& efectivo, double descuento = 0)
    {
        guardar(mesa, lineas);
        cargarMesa(mesa, 0, descuento);
        persona.respuestas = {true};
        pagar(QStringLiteral("Efectivo"), efectivo);
        return sesion->NumeroFactura();
    }
};

TEST_P(PantallaConsulta, TheDaysInvoicesAreListedShownAndReversed)
{
    ASSERT_EQ(vender(QStringLiteral("5"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 2)}, QStringLiteral("36000")), 1);
    ASSERT_EQ(vender(QStringLiteral("6"), {linea(QStringLiteral("103"), 1)}, QStringLiteral("6000")), 2);
    setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Reversar Facturas")}));
    FrmCFacturas w;
    w.resize(1366, 768);
    w.show();
    ASSERT_EQ(w.msgListaFacturas->rowCount(), 2);
    EXPECT_EQ(w.msgListaFacturas->item(0, 2)->text(), FormatoMoneda(36000));
    EXPECT_EQ(w.Label8->text(), QStringLiteral("Desde 1 Hasta 2"));
    w.SeleccionarFila(0);
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 1"));
    EXPECT_EQ(w.msgProductosCuenta->rowCount(), 2);
    EXPECT_TRUE(w.cmdReversarPago->isVisible());
    EXPECT_FALSE(w.lblBalanceInconsistente->isVisible());
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("FrmCFacturas"));

    // A number too long for an invoice stops nothing: the last one that could be one has no record.
    QTest::keyClicks(w.Text3, QStringLiteral("99999999999999"));
    EXPECT_TRUE(w.lblNoHayRegistro->isVisible());
    w.Text3->clear();
    QTest::keyClicks(w.Text3, QStringLiteral("2"));
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 2"));

    persona.respuestas = {true, QStringLiteral("Cobrada a otra mesa")};
    QTest::mouseClick(w.cmdReversarPago, Qt::LeftButton);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '6' AND Estado = 'Pendiente'")), 1) << persona.Ultimo().toStdString();
    EXPECT_EQ(w.lblFactura->text(), QStringLiteral("Factura N° 1"));     // the one before is shown
}

INSTANCIAR_MOTORES(PantallaConsulta);

} // namespace

#include "payment/screens/DialogHistoricoFacturas.h"

namespace {

class PantallaHistorico : public PruebaPago {};

TEST_P(PantallaHistorico, AClosedDayIsListedAndAnInvoiceShown)
{
    for (int i = 1; i <= 4; ++i)
        for (const char* p : {"HAMBURGUESA", "CERVEZA"})
            Conn().comando(QStringLiteral("INSERT INTO CONGEN (idmesa, NombreProducto, cantidad, Valor, fecha, hora, mesero, Especie, estado, idfactura, "
                                          "concepto, BImp, ImpVr, Tercero) VALUES (?, ?, -1, 10000, '2024-03-01', '13:10:00', 'LUIS', ?, 'Cancelado', ?, "
                                          "'Ventas', 9259, 741, '0')"),
                           {QString::number(i), QString::fromLatin1(p), i == 3 ? QStringLiteral("Cortesia") : QStringLiteral("Efectivo"),
                            QString::number(100 + i)});
    DialogHistoricoFacturas w;
    w.resize(1366, 768);
    w.show();
    w.dtpFechaInicial->setDate(QDate(2024, 3, 1));
    w.dtpFechaFinal->setDate(QDate(2024, 3, 1));
    QTest::mouseClick(w.cmdConsultar, Qt::LeftButton);
    ASSERT_EQ(w.mfgFacturas->rowCount(), 4);
    EXPECT_EQ(w.lblDesdeHasta->text(), QStringLiteral("Desde 101 Hasta 104"));
    EXPECT_EQ(w.mfgFacturas->item(2, 0)->background().color(), QColor(255, 255, 0));
    QTest::keyClicks(w.txtBuscaFactura, QStringLiteral("102"));
    EXPECT_EQ(w.lblNFactura->text(), QStringLiteral("Factura 102"));
    ASSERT_EQ(w.msgListaProductos->rowCount(), 2);
    // Every column the lines show is filled: name, quantity, amount.
    EXPECT_EQ(w.msgListaProductos->columnCount(), 3);
    EXPECT_EQ(w.msgListaProductos->item(0, 0)->text(), QStringLiteral("CERVEZA"));
    EXPECT_EQ(w.msgListaProductos->item(0, 1)->text(), QStringLiteral("1"));
    // Each detail grid as high as its rows, one below the other.
    for (QTableWidget* t : {w.msgListaProductos, w.msgMediosPago, w.msgDetalles}) {
        EXPECT_EQ(t->height(), (t->rowCount() + 1) * t->rowHeight(0) + 2 * t->frameWidth());
        EXPECT_GE(t->geometry().top(), w.msgListaProductos->geometry().top());
    }
    EXPECT_EQ(w.msgMediosPago->geometry().top(), w.msgListaProductos->geometry().bottom() + 1);
    GuardarCaptura(&w, QStringLiteral("payment"), QStringLiteral("DialogHistoricoFacturas"));
}

INSTANCIAR_MOTORES(PantallaHistorico);

} // namespace
