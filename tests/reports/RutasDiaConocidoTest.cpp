// The known day's till taken by other routes to the same things: the means of the program's
// own flows named as an owner types them, a discounted bill paid by two means, and the parties'
// payments from their account windows. The books, the cash panel and the papers read back what
// each route did.
#include "FixtureDiaConocido.h"
#include "cash/PanelCaja.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_SalidasFactura.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/PagoCuentaTercero.h"
#include "payment/CreditosVentas.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "reservations/DAO_Reservas.h"
#include "reservations/ListaReservasPendientes.h"

namespace {

class RutasDiaConocido : public PruebaDiaConocido {
protected:
    double uno(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }
    // Debits less credits of an account on a date.
    double saldo(const char* codigo, const QDate& dia)
    {
        return uno(QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE Codigo = ? AND Fecha = ?"),
                   {QString::fromLatin1(codigo), dia});
    }
    double debitos(const char* codigo, const QDate& dia)
    {
        return uno(QStringLiteral("SELECT COALESCE(SUM(Debito), 0) FROM Konta WHERE Codigo = ? AND Fecha = ?"), {QString::fromLatin1(codigo), dia});
    }
    void balancea(const QDate& dia)
    {
        EXPECT_NEAR(uno(QStringLiteral("SELECT COALESCE(SUM(Debito - Credito), 0) FROM Konta WHERE TipoComp = 'Diario' AND Fecha = ?"), {dia}), 0,
                    0.005);
    }
    void mediosDelPanel(const QString& reservas, const QString& cortesia, const QString& credito, const QString& cupo)
    {
        medios({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Visa"), cortesia, reservas, credito, cupo}, {{4, QStringLiteral("CLIENTE, ")}});
        sesion->cargaMediosPago();
    }
    static constexpr int Cliente = 20, Proveedor = 10, Prepago = DAO_CxPg::CuentaPrepago;
    void terceros()
    {
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, cliente, proveedor) VALUES "
                                      "(20, '71000', 'CLIENTE UNO', 1, 0), (10, '800100', 'DISTRIBUIDORA ANDINA', 0, 1)"));
    }
};

// Every means the program's flows look for, named as the seeded database names it and as an owner
// types it on the till's keyboard (capitals, accents): each day books the same.
TEST_P(RutasDiaConocido, TheFlowsMeansBookTheSameWhateverTheirCapitals)
{
    terceros();
    const struct {
        const char *reservas, *cortesia, *credito, *cupo;
    } nombres[] = {{"Reservas", "Cortesia", "Credito", "Cupo Credito"}, {"RESERVAS", "CORTESÍA", "CRÉDITO", "CUPO CREDITO"}};
    QStringList libros;
    int dia = 0;
    for (const auto& n : nombres) {
        SCOPED_TRACE(n.reservas);
        mediosDelPanel(QString::fromUtf8(n.reservas), QString::fromUtf8(n.cortesia), QString::fromUtf8(n.credito), QString::fromUtf8(n.cupo));
        const QDate hoy = FechaTrabajo();
        const QString m = QString::number(10 * ++dia);

        // A reservation's deposit of 20.000 in cash pays a bill of 28.000, the rest in cash.
        RegistroTercero t;
        t.Nombre = QStringLiteral("Juliana Peña");
        const int reserva = DAO_Reservas().RegistrarReserva(t, hoy, QStringLiteral("20:00"), 2, m, {}, 20000, 0, 0);
        ASSERT_GT(reserva, 0) << persona.Ultimo().toStdString();
        guardar(m, {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}, 2);
        cargarMesa(m);
        sesion->SeleccionarMedioPago(3);
        ASSERT_TRUE(sesion->ListaReservasVisible());
        ListaReservasPendientes lista;
        lista.CargarTabla(FechaTrabajoTexto());
        lista.Seleccionar(0);
        ASSERT_EQ(lista.IdReserva(), reserva);
        sesion->SeleccionReserva(lista.IdReserva(), lista.valor());
        sesion->PagoTotal();
        ASSERT_GT(sesion->NumeroFactura(), 0) << persona.Ultimo().toStdString();

        // A courtesy.
        guardar(m + QLatin1Char('1'), {linea(QStringLiteral("104"), 1)}, 1);
        cargarMesa(m + QLatin1Char('1'));
        sesion->SeleccionarMedioPago(2);
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = ? AND Especie = 'Cortesia'"), {m + QLatin1Char('1')}), 1);

        // A customer's credit.
        guardar(m + QLatin1Char('2'), {linea(QStringLiteral("105"), 1)}, 1);
        elecciones.credito = {Cliente, {}};
        cargarMesa(m + QLatin1Char('2'));
        sesion->SeleccionarMedioPago(4);
        ASSERT_GT(sesion->NumeroFactura(), 0) << persona.Ultimo().toStdString();

        // A bill paid from the prepaid balance topped up today.
        ASSERT_TRUE(DAO_CxPg().RegistrarCredito(Prepago, QStringLiteral("ANA"), Dinero::DePesos(10000), QStringLiteral("TP - 1"),
                                                QStringLiteral("Efectivo"), QStringLiteral("1"), 0, QString()));
        guardar(m + QLatin1Char('3'), {linea(QStringLiteral("103"), 1)}, 1);
        elecciones.prepago = {true, Prepago, {}, {}};
        cargarMesa(m + QLatin1Char('3'));
        sesion->SeleccionarMedioPago(5);
        ASSERT_GT(sesion->NumeroFactura(), 0) << persona.Ultimo().toStdString();

        cerrar();
        balancea(hoy);
        Recordset r = Conn().Query(QStringLiteral("SELECT Estado FROM RESERVAS WHERE IdCodigo = ?"), {reserva});
        EXPECT_EQ(r.Texto(QStringLiteral("Estado")), QStringLiteral("Cumplida"));
        // The deposit came in and was used up; of the 10.000 topped up, 4.000 are still owed to
        // the customer. Nothing of it went through the bank.
        EXPECT_NEAR(saldo("280505001", hoy), -4000, 0.005);
        EXPECT_NEAR(debitos("280505001", hoy), 26000, 0.005);
        EXPECT_NEAR(saldo("111005001", hoy), 0, 0.005);
        EXPECT_NEAR(saldo("130505001", hoy), 10000, 0.005);
        libros << QStringLiteral("%1|%2|%3|%4")
                      .arg(saldo("110505001", hoy))
                      .arg(saldo("414015001", hoy))
                      .arg(debitos("280505001", hoy))
                      .arg(saldo("130505001", hoy));
    }
    EXPECT_EQ(libros.value(0), libros.value(1));
}

// A bill of 28.000 with 10 % off, paid 15.000 by card and the rest in cash: each means carries
// its share of the discount, the shares adding up to it, on the cash panel, the invoice and the
// books.
TEST_P(RutasDiaConocido, ADiscountIsSharedAmongTheMeansThatPaid)
{
    const QDate hoy = FechaTrabajo();
    guardar(QStringLiteral("2"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("102"), 1)}, 2);
    sesion->CargaCuenta(QStringLiteral("2"), 0, 0, Dinero::DePesos(2800), 10, {}, {}, Dinero::DePesos(25200), Dinero());
    pagar(QStringLiteral("Tarjeta Visa"), QStringLiteral("15000"));
    sesion->SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
    sesion->PagoTotal();
    const int n = sesion->NumeroFactura();
    ASSERT_GT(n, 0) << persona.Ultimo().toStdString();

    QStringList filas;
    for (Recordset rs = Conn().Query(QStringLiteral("SELECT Especie, Valor FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' ORDER BY Especie"));
         !rs.Eof(); rs.MoveNext())
        filas << rs.Texto(QStringLiteral("Especie")) + QLatin1Char('|') + Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))).Texto();
    EXPECT_EQ(filas, (QStringList{QStringLiteral("Efectivo|1.133"), QStringLiteral("Tarjeta|1.667")}));
    const FigurasCaja f = CalcularFiguras(false);
    EXPECT_EQ(f.DescuentosEfectivo, Dinero::DePesos(1133));
    EXPECT_EQ(f.DescuentosOtros, Dinero::DePesos(1667));
    EXPECT_EQ(DAO_SalidasFactura().getDescuentoFactura(n), Dinero::DePesos(2800));

    cerrar();
    balancea(hoy);
    EXPECT_NEAR(debitos("417501001", hoy), 2800, 0.005);
    EXPECT_EQ(Dao_ConGen().getDescuentoFactura(n, {}, hoy), Dinero::DePesos(2800));
}

// A customer's and a supplier's payments, taken from their account windows: each window names
// the party by its role, the panel shows them apart from the transfers, and the journal names
// the payment by the party's role.
TEST_P(RutasDiaConocido, PartiesArePaidAndNamedByTheirRole)
{
    terceros();
    const QDate hoy = FechaTrabajo();
    mediosDelPanel(QStringLiteral("Reservas"), QStringLiteral("Cortesia"), QStringLiteral("Credito"), QStringLiteral("Cupo Credito"));
    guardar(QStringLiteral("3"), {linea(QStringLiteral("103"), 1)}, 1);
    elecciones.credito = {Cliente, {}};
    cargarMesa(QStringLiteral("3"));
    sesion->SeleccionarMedioPago(4);
    ASSERT_GT(sesion->NumeroFactura(), 0) << persona.Ultimo().toStdString();

    guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1)}, 1);
    cargarMesa(QStringLiteral("4"));
    sesion->SeleccionarMedioPago(4);
    const int segunda = sesion->NumeroFactura();
    ASSERT_GT(segunda, 0) << persona.Ultimo().toStdString();
    // Two purchases on credit.
    for (const char* numero : {"F-100", "F-101"}) {
        FacturaCompraGrabar compra;
        compra.Numero = QString::fromLatin1(numero);
        compra.Especie = QStringLiteral("Crédito");
        compra.Proveedor = DAO_Terceros().CargarTercero(Proveedor);
        LineaFacturaCompra l;
        l.Nombre = QStringLiteral("MERCANCIA");
        l.Medida = QStringLiteral("Unidad");
        l.Cantidad = QStringLiteral("1");
        l.Impuesto = QStringLiteral("0");
        l.VrImp = QStringLiteral("0");
        l.Base = l.Total = compra.Numero == QLatin1String("F-100") ? QStringLiteral("40000") : QStringLiteral("10000");
        l.Codigo = QStringLiteral("0");
        l.CodigoC = QStringLiteral("143010001");
        compra.Lineas = {l};
        const ResultadoGrabacionCompra grabada = GrabacionFacturaCompra::Grabar(compra);
        ASSERT_TRUE(grabada.Grabada) << grabada.Mensaje.toStdString();
    }

    // The second bill from "Ventas a Credito", half of the second purchase from the purchase's
    // payment, and what is left from each party's account window.
    CreditosVentas::Credito credito;
    credito.id = qlonglong(uno(QStringLiteral("SELECT IDCOMANDA FROM CXPG WHERE IdEmpleado = ? AND IdFactura = ?"), {Cliente, QString::number(segunda)}));
    credito.nombre = QStringLiteral("CLIENTE UNO");
    credito.factura = QString::number(segunda);
    persona.respuestas << true;
    ASSERT_EQ(CreditosVentas::Pagar(credito, QStringLiteral("Efectivo")), CreditosVentas::Pago::Pagado) << persona.Ultimo().toStdString();
    ASSERT_TRUE(DAO_CxPg().abonarCuentaProveedor(QStringLiteral("F-101"), QStringLiteral("Efectivo"), DAO_Terceros().CargarTercero(Proveedor),
                                                 Dinero::DePesos(5000)));
    PagoCuentaTercero cliente;
    cliente.Cargar(Cliente, hoy);
    EXPECT_EQ(cliente.Caption(), QStringLiteral("Cliente --> CLIENTE UNO"));
    ASSERT_TRUE(cliente.PagarCuentaTercero(QStringLiteral("Efectivo")));
    PagoCuentaTercero proveedor;
    proveedor.Cargar(Proveedor, hoy);
    EXPECT_EQ(proveedor.Caption(), QStringLiteral("Proveedor --> DISTRIBUIDORA ANDINA"));
    ASSERT_TRUE(proveedor.PagarCuentaTercero(QStringLiteral("Efectivo")));
    ASSERT_TRUE(DAO_ComanCyG().RegistrarTraslado(QStringLiteral("ENTREGAR EFECTIVO"), Dinero::DePesos(5000), QStringLiteral("Banco")));

    const FigurasCaja f = CalcularFiguras(false);
    EXPECT_EQ(f.AbonosClientes, Dinero::DePesos(11000));
    EXPECT_EQ(f.PagosProveedores, Dinero::DePesos(-50000));
    EXPECT_EQ(f.Traslados, Dinero::DeValor(uno(QStringLiteral("SELECT SUM(Valor) FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'"))));
    EXPECT_EQ(f.Traslados.Abs(), Dinero::DePesos(5000));
    PanelCaja panel;
    panel.Activar();
    EXPECT_EQ(panel.celda(PanelCaja::Traslados).Texto, f.Traslados.Texto());
    EXPECT_EQ(panel.celda(PanelCaja::AbonosClientes).Texto, Dinero::DePesos(11000).Texto());
    EXPECT_EQ(panel.celda(PanelCaja::PagosProveedores).Texto, Dinero::DePesos(-50000).Texto());

    cerrar();
    balancea(hoy);
    // Every payment of a customer reads as one, every supplier's as a supplier's.
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Credito) FROM Konta WHERE Codigo = '130505001' AND Fecha = ? AND Concepto = 'Pago Clientes'"), {hoy}),
              11000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Codigo = '130505001' AND Fecha = ? AND Credito > 0 AND Concepto <> 'Pago Clientes'"),
                  {hoy}),
              0);
    EXPECT_EQ(uno(QStringLiteral("SELECT SUM(Debito) FROM Konta WHERE Codigo = '220101001' AND Fecha = ? AND Concepto = 'Pago Proveedores'"), {hoy}),
              50000);
    EXPECT_EQ(uno(QStringLiteral("SELECT COUNT(*) FROM Konta WHERE Concepto = 'Pago Proveedores' AND Codigo = '130505001'")), 0);
}

INSTANCIAR_MOTORES(RutasDiaConocido);

} // namespace
