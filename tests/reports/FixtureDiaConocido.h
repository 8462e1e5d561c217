/*
 * Builds one fixed restaurant day on top of the payment fixture so close-of-day tests can check
 * printed papers against known totals. SetUp fixes the working date, the opening cash row, three
 * payment methods, two extra products, the cashier and the close settings, and creates the
 * in-memory printers. A test then calls hacerDia, optionally with a partial close, then cerrar,
 * and reads what was printed through impresos and cifras. The printers are owned here and released
 * in TearDown before the end-of-program hook is cleared and the base fixture is torn down.
 */
#pragma once
#include "AjustesPrueba.h"
#include "CifrasPapel.h"
#include "ImpresorasPrueba.h"
#include "cash/CierreDiario.h"
#include "cash/InformesCaja.h"
#include "payment/FixturePago.h"
#include "payment/ReversionFactura.h"
#include "reports/InformesCajaImpresos.h"
#include "shell/FinPrograma.h"

#include <memory>

// One known day of a small restaurant, made through the program's own payment session:
//   table 1  HAMBURGUESA + JUGO            25.000 cash, tip 2.500 in cash
//   table 2  HAMBURGUESA + POSTRE          30.000 less 10 % = 27.000, paid by "Tarjeta Visa",
//                                          reversed, then paid again in cash with a tip of 2.700
//   table 3  POSTRE                        10.000 by card, tip 1.000 by card
//   table 4  JUGO                           5.000 given as a courtesy
// Gross 65.000, discount 3.000 (in cash), net 62.000 (cash 52.000, card 10.000), tips 6.200
// (cash 5.200, card 1.000); opening cash 50.000, closing cash 107.200. Every close paper prints
// on the in-memory printer "Caja".
class PruebaDiaConocido : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Every order and close below is dated on this working day, so the close reports see all
        // four tables.
        PonerFechaTrabajo(QDate(2024, 3, 9));
        // Moves the control row onto the working date with a value of 50.000; closing cash 107.200
        // = 50.000 + 52.000 net cash + 5.200 cash tips.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Fecha = ?, Valor = 50000 WHERE NombreProducto = 'Registro de Control'"),
                       {FechaTrabajo()});
        medios({QStringLiteral("Efectivo"), QStringLiteral("Tarjeta Visa"), QStringLiteral("Cortesia")});
        // Called after medios so the session's list holds the three methods just written; the
        // later medio lookups depend on it.
        sesion->cargaMediosPago();
        producto(QStringLiteral("104"), QStringLiteral("JUGO"), QStringLiteral("BAR"), 5000, QStringLiteral("BEBIDAS"));
        producto(QStringLiteral("105"), QStringLiteral("POSTRE"), QStringLiteral("COCINA"), 10000, QStringLiteral("POSTRES"));
        // Scripted choice used when table 4 is given as a courtesy.
        elecciones.cortesia = QStringLiteral("Atencion Gerencia");
        // The cashier is given the cash-balance function, which the close test in
        // InformesCierreTest also grants before running CierreDiario.
        setUsuarioActual(UsuarioPago(QStringLiteral("ANA CAJERA"), {QStringLiteral("Consultar Saldo Caja")}));
        // An empty prefix keeps invoice numbers bare, so the ASSERT_EQ checks on NumeroFactura
        // compare plain 1, 2 and 3.
        FijarAjuste([&](Ajustes& a) { a.facturacion.FacturaPrefijo.clear(); });
        FijarAjuste([&](Ajustes& a) { a.sucursal.CodigoSucursal = QStringLiteral("BOG001"); });
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        // Turns on the cash balance, invoice list and sales-by-line papers.
        FijarAjuste([&](Ajustes& a) { a.cierre.ImprimeCuadreCaja = a.cierre.ImprimirRelacionFacturas = a.cierre.ImprimirVentasLinea = true; });
        // Turns off the sales-with-sides paper.
        FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirVentaAcompanamientos = false; });
        // Keeps the invoice list ungrouped by kind of sale.
        FijarAjuste([&](Ajustes& a) { a.cierre.AgrupacionReporteFacturasMesa = false; });
        // Turns on the consolidated close and the annulments papers.
        FijarAjuste([&](Ajustes& a) { a.cierre.ImprimirConsolidadoCierre = a.cierre.ImprimirAnulacionesCierre = true; });
        FijarAjuste([&](Ajustes& a) {
            // Every consolidated section is switched on.
            for (bool* s : {&a.cierre.ImprimirConsolidadoCierreProductos, &a.cierre.ImprimirConsolidadoCierreCategorias, &a.cierre.ImprimirConsolidadoCierreMedios,
                            &a.cierre.ImprimirConsolidadoCierreMesa, &a.cierre.ImprimirConsolidadoCierreNegocio, &a.cierre.ImprimirConsolidadoCierreTraslados,
                            &a.cierre.ImprimirConsolidadoCierreCompras, &a.cierre.ImprimirConsolidadoCierreTerceros})
                *s = true;
            // The discount and tax breakdowns and the supplier detail are switched off, so those
            // sections are left out of the printed consolidation.
            for (bool* s : {&a.cierre.ImprimirConsolidadoCierreCategoriasDescuentos, &a.cierre.ImprimirConsolidadoCierreCategoriasImpuestos,
                            &a.cierre.ImprimirConsolidadoCierreNegocioDescuentos, &a.cierre.ImprimirConsolidadoCierreNegocioImpuestos,
                            &a.cierre.ImprimirConsolidadoComprasProveedores})
                *s = false;
        });
        // A do-nothing end-of-program hook, so whatever the close calls there leaves the test
        // process running; TearDown sets it back to nullptr.
        InstalarFinPrograma([] {});
        // Registers the cash reports that the close prints.
        RegistrarInformesCaja();
        // A single printer named "Caja", also passed as the second argument, so every close paper
        // lands in one list.
        impresoras = std::make_unique<ImpresorasPrueba>(QStringList{QStringLiteral("Caja")}, QStringLiteral("Caja"));
    }
    void TearDown() override
    {
        // Printers go first so their documents are released before the hook and the base fixture
        // are torn down.
        impresoras.reset();
        InstalarFinPrograma(nullptr);
        PruebaPago::TearDown();
    }

    // The day, as the cashier takes it; with parcial, a partial close after table 2.
    void hacerDia(bool parcial = false)
    {
        // Table 1: HAMBURGUESA plus JUGO, 25.000.
        guardar(QStringLiteral("1"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("104"), 1)}, 2);
        // 2.500 tip in cash; this is the day's first invoice, number 1.
        pagarMesa(QStringLiteral("1"), 2500, QStringLiteral("Efectivo"), 1);

        // Ordered at noon, paid later: the invoice's hour is its payment's.
        guardar(QStringLiteral("2"), {linea(QStringLiteral("101"), 1), linea(QStringLiteral("105"), 1)}, 2);
        // Pushes table 2's order time back to noon so a test can check that the invoice carries
        // the payment's hour instead.
        Conn().comando(QStringLiteral("UPDATE COMANDAS SET Hora = '12:00:00' WHERE IdMesa = '2'"));
        // No tip on the first, card payment.
        cargarConDescuento(QStringLiteral("2"), 0);
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Tarjeta Visa")));
        sesion->PagoTotal();
        // Checked before reversing, because the reversal reads invoice 2 back.
        ASSERT_EQ(sesion->NumeroFactura(), 2) << persona.Ultimo().toStdString();
        // n and mesa are passed by reference to getResumenFactura, which takes invoice 2 from n.
        int n = 2;
        QString mesa;
        const RegistroFactura pagada = dao.getResumenFactura(n, mesa, {});
        // Scripted yes to the reversal's confirmation; without it Reversar would not go ahead.
        persona.respuestas = {true};
        ASSERT_TRUE(ReversionFactura::Reversar(2, pagada)) << persona.Ultimo().toStdString();
        // The same discounted account again, now with a 2.700 tip, 10 % of 27.000.
        cargarConDescuento(QStringLiteral("2"), 2700);
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Efectivo")));
        sesion->PagoTotal();
        // Paying again after the reversal keeps number 2 instead of taking 3.
        ASSERT_EQ(sesion->NumeroFactura(), 2) << persona.Ultimo().toStdString();

        // The partial close falls between table 2 and table 3, so tests can tell the two halves of
        // the day apart.
        if (parcial) {
            CierreDiario c(true);
            ASSERT_TRUE(c.Ejecutar()) << persona.Ultimo().toStdString();
        }

        // Table 3: POSTRE, 10.000, paid by card with a 1.000 card tip as invoice 3.
        guardar(QStringLiteral("3"), {linea(QStringLiteral("105"), 1)}, 1);
        pagarMesa(QStringLiteral("3"), 1000, QStringLiteral("Tarjeta Visa"), 3);

        guardar(QStringLiteral("4"), {linea(QStringLiteral("104"), 1)}, 1);
        // Table 4 is loaded without a tip and never paid with PagoTotal.
        cargarMesa(QStringLiteral("4"));
        sesion->SeleccionarMedioPago(medio(QStringLiteral("Cortesia")));
        // Choosing the courtesy method by itself marks the order row with Especie 'Cortesia', one
        // row for the one JUGO.
        ASSERT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMANDAS WHERE IdMesa = '4' AND Especie = 'Cortesia'")), 1);
    }
    // Loads a table with its tip, pays it all with one method and checks the invoice number it
    // got.
    void pagarMesa(const QString& mesa, double propina, const QString& medioPago, int factura)
    {
        cargarMesa(mesa, propina);
        sesion->SeleccionarMedioPago(medio(medioPago));
        sesion->PagoTotal();
        ASSERT_EQ(sesion->NumeroFactura(), factura) << persona.Ultimo().toStdString();
    }
    // Table 2 with the order screen's 10 % account discount.
    void cargarConDescuento(const QString& mesa, double propina)
    {
        // n = 0 and a copy of the table name make getResumenFactura read the table's open account
        // and not an invoice.
        int n = 0;
        QString m = mesa;
        const RegistroFactura f = dao.getResumenFactura(n, m, {});
        // A 3.000 discount, given as 10 %, and the amount due as PorPagar less that discount,
        // rounded: 30.000 - 3.000 = 27.000.
        sesion->CargaCuenta(mesa, 0, 0, Dinero::DePesos(3000), 10, {}, {}, (f.PorPagar - Dinero::DePesos(3000)).Redondeado(), Dinero::DeValor(propina));
    }
    // The final close, as the cash panel starts it.
    void cerrar()
    {
        // false runs the final close; hacerDia passes true for the partial one.
        CierreDiario c(false);
        ASSERT_TRUE(c.Ejecutar()) << persona.Ultimo().toStdString();
    }

    static QList<double> cifras(const QString& texto, const QString& etiqueta, const QString& desde = {})
    {
        // Hands the printed text, the label and the optional starting text to CifrasPapel and
        // returns the numbers it finds.
        return CifrasPapel(texto, etiqueta, desde);
    }
    // The printouts whose text holds a title, oldest first.
    QList<DocumentoImpreso> impresos(const QString& titulo) const
    {
        QList<DocumentoImpreso> r;
        // Documents keep the printer's own order, so index 0 is the oldest match.
        for (const DocumentoImpreso& d : impresoras->Documentos())
            if (d.Texto().contains(titulo))
                r << d;
        return r;
    }
    // Created in SetUp and reset first in TearDown.
    std::unique_ptr<ImpresorasPrueba> impresoras;
};
