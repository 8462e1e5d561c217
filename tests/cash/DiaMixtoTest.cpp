// A day of the common regime read back against its books: a discounted invoice paid in cash and
// by card, an invoice without discount, and a cash purchase with its tax and a withholding. Every
// statistic the menus offer and every column total of the close papers must equal what the
// journal posted and what the cash panel showed before the close.
#include "AjustesPrueba.h"
#include "reports/FixtureDiaConocido.h"
#include "ComprasPrueba.h"
#include "cash/PanelCaja.h"
#include "ledger/DAO_Rvent.h"
#include "ledger/EstadisticasVentas.h"
#include "parties/DAO_Terceros.h"
#include "pos_printing/DisenoPos.h"
#include "purchases/GrabacionFacturaCompra.h"
#include "staff/RendimientoMeseros.h"

namespace dia_mixto {

const QDate Dia(2024, 3, 9);
constexpr int Proveedor = 10;

class DiaMixto : public PruebaDiaConocido {
protected:
    void SetUp() override
    {
        PruebaDiaConocido::SetUp();
        FijarAjuste([&](Ajustes& a) { a.identidad.RegimenEstablecimiento = QStringLiteral("Comun"); });
        FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesCompras = false; });
        ContextoImpresion::FijarReloj(QDateTime(Dia, QTime(23, 0, 0)));
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, IdDocumento, Nombre, proveedor, cliente) "
                                      "VALUES (10, '800100', 'DISTRIBUIDORA ANDINA', 1, 0)"));
    }
    void TearDown() override
    {
        ContextoImpresion::FijarReloj({});
        PruebaDiaConocido::TearDown();
    }

    // Table 1: 3 HAMBURGUESA + 4 JUGO = 80.000, 10 % off (72.000), 40.000 in cash and the rest by
    // card. Table 2: a POSTRE of 10.000 in cash. A cash purchase: goods of 240.000 with IVA
    // 45.600, an expense of 18.120 without tax, 1.200 withheld at the source: 303.720 bought,
    // 302.520 paid.
    void hacerDiaMixto()
    {
        guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), 3), linea(QStringLiteral("104"), 4)}, 2);
        int n = 0;
        QString m = QStringLiteral("1");
        const RegistroFactura cuenta = dao.getResumenFactura(n, m, {});
        const Dinero descuento = cuenta.PorPagar.Porcentaje(10);
        sesion->CargaCuenta(m, 0, 0, descuento, 10, {}, {}, (cuenta.PorPagar - descuento).Redondeado(), Dinero());
        ASSERT_TRUE(pagar(QStringLiteral("Efectivo"), QStringLiteral("40000")));
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Tarjeta Visa")));
        sesion->PagoTotal();
        ASSERT_EQ(sesion->NumeroFactura(), 1) << persona.Ultimo().toStdString();

        guardar(QStringLiteral("2"), {linea(QStringLiteral("105"), 1)}, 1);
        pagarMesa(QStringLiteral("2"), 0, QStringLiteral("Efectivo"), 2);

        FacturaCompraGrabar f = compras_prueba::Factura(Proveedor, QStringLiteral("F-77"), QStringLiteral("Efectivo"),
                                                        {compras_prueba::Linea(QStringLiteral("CARNE"), 240000, 45600, QStringLiteral("143010001")),
                                                         compras_prueba::Linea(QStringLiteral("TRANSPORTE"), 18120, 0, QStringLiteral("513505001"))});
        f.ReteFuente = QStringLiteral("1200");
        const ResultadoGrabacionCompra r = GrabacionFacturaCompra::Grabar(f);
        ASSERT_TRUE(r.Grabada) << r.Mensaje.toStdString();
    }
    bool pagar(const QString& medioPago, const QString& monto)
    {
        sesion->SeleccionarMedioPago(medio(medioPago));
        return sesion->RegistrarValorRecibido(monto);
    }
    double uno(const QString& sql, const Parametros& p = {}) { return Conn().Query(sql, p).Field(0).toDouble(); }
    double movimiento(const char* columna, const char* prefijo)
    {
        return uno(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM Konta WHERE TipoComp = 'Diario' AND Fecha = ? AND Codigo LIKE ?")
                       .arg(QLatin1String(columna)),
                   {Dia, QString::fromLatin1(prefijo) + QLatin1Char('%')});
    }
    // The bases and the taxes of the numbered invoices, as each one prints them.
    std::pair<Dinero, Dinero> basesFacturas()
    {
        Dinero bases, impuestos;
        for (int n : {1, 2}) {
            int numero = n;
            QString mesa;
            for (const RegistroImpuesto& i : dao.getResumenFactura(numero, mesa, {}).Impuestos) {
                bases += i.Base;
                impuestos += i.Valor;
            }
        }
        return {bases, impuestos};
    }
    // The last printout that holds the title.
    QString papel(const char* titulo) const
    {
        const QList<DocumentoImpreso> d = impresos(QString::fromLatin1(titulo));
        return d.isEmpty() ? QString() : d.last().Texto();
    }
    static double ultima(const QString& texto, const char* etiqueta, const char* desde = "")
    {
        const QList<double> c = cifras(texto, QString::fromUtf8(etiqueta), QString::fromUtf8(desde));
        return c.isEmpty() ? std::nan("") : c.last();
    }
};

TEST_P(DiaMixto, StatisticsAndPapersEqualTheJournalAndTheCashPanel)
{
    hacerDiaMixto();
    ASSERT_FALSE(HasFatalFailure());
    const FigurasCaja panel = CalcularFiguras(false);
    const auto [bases, impuestos] = basesFacturas();
    cerrar();

    // What the day was, as the panel and the journal have it.
    const Dinero bruto = Dinero::DePesos(90000), descuento = Dinero::DePesos(8000);
    const Dinero compras = panel.ComprasEfectivo + panel.ComprasOtros;
    // The panel keeps what was received as stored: negative.
    const Dinero efectivo = -panel.EfectivoRecibido, tarjeta = -panel.TarjetaRecibido;
    ASSERT_EQ(panel.Ventas, bruto);
    ASSERT_EQ(panel.Descuentos(), descuento);
    ASSERT_EQ(efectivo + tarjeta, bruto - descuento);
    ASSERT_EQ(compras, Dinero::DePesos(302520));
    ASSERT_EQ(bases + impuestos, bruto - descuento);
    // Income less its discounts is the invoices' bases; the taxes posted are theirs.
    EXPECT_DOUBLE_EQ(movimiento("Credito", "4140") - movimiento("Debito", "4175"), bases.Valor());
    EXPECT_DOUBLE_EQ(movimiento("Credito", "240801") - movimiento("Debito", "240801"), impuestos.Valor());
    // The cash the journal moved is the panel's.
    EXPECT_DOUBLE_EQ(movimiento("Debito", "110505") - movimiento("Credito", "110505"), (panel.SaldoActual - panel.SaldoInicial).Valor());

    // "Compras" of the statistics: what was bought less what was withheld, as the cash paid it.
    const auto porItem = EstadisticasVentas::ConceptoPorDia(QStringLiteral("Compras y Gastos"), 3, 2024, {QStringLiteral("*")});
    ASSERT_TRUE(porItem.has_value());
    EXPECT_EQ(porItem->Titulos.value(1), QStringLiteral("Total Ventas"));
    EXPECT_EQ(::Dinero::DeCampo(porItem->Total.value(1)), compras);
    EXPECT_DOUBLE_EQ(movimiento("Credito", "110505"), compras.Valor());

    // The close summary's day rows of purchases: the day's total and the purchases by supplier.
    const auto resumen = [&](const char* concepto) {
        return uno(QStringLiteral("SELECT SUM(Valor) FROM RVENT WHERE Concepto = ? AND Fecha = ?"), {QString::fromLatin1(concepto), Dia});
    };
    EXPECT_DOUBLE_EQ(resumen("Compras y Gastos Diaria"), compras.Valor());
    EXPECT_DOUBLE_EQ(resumen("Egresos Terceros"), compras.Valor());

    // Sales by hour and by table, as the close summary keeps them.
    EXPECT_DOUBLE_EQ(resumen("Ventas Hora"), bruto.Valor());
    EXPECT_DOUBLE_EQ(resumen("Ventas Mesa"), bruto.Valor());

    // Sales by product, by means and by waiter.
    const auto ventas = EstadisticasVentas::ConceptoPorDia(QStringLiteral("Ventas"), 3, 2024, {QStringLiteral("*")});
    ASSERT_TRUE(ventas.has_value());
    EXPECT_EQ(::Dinero::DeCampo(ventas->Total.value(1)), bruto);
    const TablaEstadistica medios = EstadisticasVentas::VentasMediosPago(3, 2024);
    ASSERT_EQ(medios.Filas.size(), 1);
    const auto columna = [&](const char* t) { return ::Dinero::DeCampo(medios.Total.value(int(medios.Titulos.indexOf(QString::fromLatin1(t))))); };
    EXPECT_EQ(columna("Total Venta Bruta"), bruto);
    EXPECT_EQ(columna("Total Venta Neta"), bruto - descuento);
    EXPECT_EQ(columna("Descuentos"), descuento);
    EXPECT_EQ(columna("Ventas Efectivo"), efectivo);
    EXPECT_EQ(columna("Ventas Tarjeta Visa"), tarjeta);
    Recordset meseros = *RendimientoMeseros::VentasMes(2, QStringLiteral("2024"));
    ASSERT_FALSE(meseros.Eof());
    EXPECT_EQ(::Dinero::DeCampo(meseros.Field(QStringLiteral("TOTAL"))), bruto);

    // The invoice relation: its bases are the invoices' bases, its taxes theirs; its total before
    // the discounts, which it lists apart.
    const QString relacion = papel("RELACION DE FACTURAS");
    const QList<double> total = cifras(relacion, QStringLiteral("TOTAL"));
    ASSERT_EQ(total.size(), 3) << relacion.toStdString();
    EXPECT_EQ(total, (QList<double>{bases.Valor(), impuestos.Valor(), bruto.Valor()})) << relacion.toStdString();
    EXPECT_EQ(ultima(relacion, "TOTAL DESCUENTOS"), descuento.Valor()) << relacion.toStdString();
    // The close summary's classes of sale carry the same bases.
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(SubTotal) FROM RVENT WHERE Concepto = 'Clasificacion Ventas' AND Fecha = ?"), {Dia}),
                     bases.Valor());
    EXPECT_DOUBLE_EQ(uno(QStringLiteral("SELECT SUM(SubTotal) FROM RVENT WHERE Concepto = 'Impuestos Recibidos' AND Fecha = ?"), {Dia}),
                     bases.Valor());

    // The cash count, the sales by line and the close's voucher.
    const QString cuadre = papel("CUADRE DE CAJA");
    EXPECT_EQ(ultima(cuadre, "ventas Efectivo"), efectivo.Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(cuadre, "ventas Tarjeta Visa"), tarjeta.Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(cuadre, "TOTAL VENTAS"), (bruto - descuento).Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(cuadre, "Descuentos Efectivo") + ultima(cuadre, "Descuentos Tarjeta"), descuento.Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(cuadre, "SALDO ACTUAL"), panel.SaldoActual.Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(papel("VENTAS POR LINEA"), "TOTAL VENTA BRUTA"), bruto.Valor());
    const QString comprobante = papel("COMPROBANTE");
    EXPECT_EQ(ultima(comprobante, "TOTAL Ventas"), bruto.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "TOTAL Ventas por Categoria"), bruto.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "TOTAL Valor recibido ventas"), (bruto - descuento).Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "TOTAL Compras y Gastos"), compras.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "TOTAL Impuestos Recibidos"), impuestos.Valor()) << comprobante.toStdString();
    // Its cash: what the purchase paid, not what it withheld, and a closing cash that follows.
    EXPECT_EQ(ultima(comprobante, "Egresos Efectivo", "EFECTIVO"), compras.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "Pagos Efectivo", "EFECTIVO"), compras.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(comprobante, "Saldo al Cierre", "EFECTIVO"), panel.SaldoActual.Valor()) << comprobante.toStdString();
    EXPECT_EQ(ultima(cuadre, "Compras Gastos Efectivo"), compras.Valor()) << cuadre.toStdString();
    EXPECT_EQ(ultima(cuadre, "Base IMPOCONSUMO"), bases.Valor()) << cuadre.toStdString();
}

INSTANCIAR_MOTORES(DiaMixto);

} // namespace dia_mixto
