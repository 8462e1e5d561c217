/*
 * Tests ComprobantesCuenta's printed vouchers: the book's payable entry, the cash-register
 * purchase, an invoice payment, the supplier statement, and that absent rows or printers print
 * nothing. The fixture fixes the business identity, the invoice printer "Caja" and the current
 * user, and restores an empty user on teardown. Each voucher case prints into ImpresorasPrueba. It
 * then takes the single document sent to "Caja" and compares the slice from its title through the
 * responsible person, line by line.
 */
#include "AjustesPrueba.h"
#include "BaseDatosPrueba.h"
#include "ImpresorasPrueba.h"
#include "data/VariablesEntorno.h"
#include "reports/ComprobantesCuenta.h"
#include "shell/clsUsuario.h"

namespace {

class ComprobantesCuentaPrueba : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // Amounts print without decimals, e.g. -70000 as "-70.000".
        FijarAjuste([&](Ajustes& a) { a.facturaDatos.FacturacionDecimales = false; });
        FijarAjuste([&](Ajustes& a) { a.identidad.NombreEstablecimiento = QStringLiteral("Restaurante de Prueba"); });
        // The other identity fields are emptied, leaving the business name as the header text
        // checked below.
        FijarAjuste([&](Ajustes& a) { a.identidad.NitEstablecimiento.clear(); });
        FijarAjuste([&](Ajustes& a) { a.identidad.DireccionEstablecimiento.clear(); });
        FijarAjuste([&](Ajustes& a) { a.identidad.TelefonoEstablecimiento1.clear(); });
        // Vouchers go to the printer named Caja, the one impreso reads.
        FijarAjuste([&](Ajustes& a) { a.impresion.ImprimirFacturaEn = QStringLiteral("Caja"); });
        clsUsuario u;
        u.setNombre(QStringLiteral("Ana Cajera"));
        // This user's name, upper-cased, is the responsible person on the cash-register and
        // invoice-payment vouchers. The book entry instead shows its Supervisor column, luis as
        // LUIS.
        setUsuarioActual(u);
    }
    void TearDown() override
    {
        setUsuarioActual(clsUsuario());
        PruebaBD::TearDown();
    }
    // The one voucher printed on the invoice printer, its lines without the blanks around them.
    QStringList impreso(const ImpresorasPrueba& i)
    {
        const auto docs = i.De(QStringLiteral("Caja"));
        // Exactly one document is expected. With none, an empty list is returned so the comparison
        // fails instead of the test crashing on first().
        EXPECT_EQ(docs.size(), 1);
        QStringList r;
        if (!docs.isEmpty())
            for (const QString& l : docs.first().lineas)
                r << l.trimmed();
        return r;
    }
    // The body of a voucher: from its title to the responsible person.
    static QStringList cuerpo(const QStringList& lineas, const QString& titulo)
    {
        const int desde = int(lineas.indexOf(titulo));
        const int hasta = int(lineas.indexOf(QStringLiteral("RESPONSABLE:"))) + 1;
        return lineas.mid(desde, hasta - desde + 1);
    }
};

TEST_P(ComprobantesCuentaPrueba, TheThreeVouchersOfTheFamily)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja"), QStringLiteral("Cocina")});
    // A payable of -70000 supervised by luis; its voucher keeps the sign, "VALOR: -70.000".
    const qlonglong entrada = Conn().Insert(QStringLiteral(
        "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, IdProducto, Supervisor, "
        "IdFactura) VALUES (5, 'Cuenta Por Pagar', 'Distribuidora de Alimentos y Bebidas del Valle S.A.S.', 1, -70000, '2024-03-09', "
        "'10:00:00', 'Pendiente', 'Compras y Gastos', 0, 'ND', 'luis', 'F-1')"));
    // A cash-register payment of -130; its voucher shows "VALOR: 130" without the sign.
    const qlonglong caja = Conn().Insert(QStringLiteral(
        "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, Concepto) "
        "VALUES ('88', 'Pago Proveedores', 1, -130, '2024-03-09', '10:00:00', 'PEDRO GIL 7', 'Efectivo', 'Cancelado', 'Pago Proveedores')"));

    // The first expected line of each case is the title that cuerpo searches for, so it must match
    // the printed title exactly.
    const struct {
        const char* nombre;
        std::function<void()> imprimir;
        QStringList esperado;
    } casos[] = {
        {"entrada del libro", [&] { ComprobantesCuenta().ReciboCxPg(entrada); },
         {"CUENTA POR PAGAR", "", "Fecha Registro: 09/03/2024", QString(35, QLatin1Char('=')),
          "TECERO: DISTRIBUIDORA DE ALIMENTOS Y", "BEBIDAS DEL VALLE S.A.S.", "VALOR: -70.000", "CONCEPTO: COMPRAS Y GASTOS",
          "ESPECIE: Nota Debito", QString(35, QLatin1Char('=')), "", "", "", QString(35, QLatin1Char('_')), "CC:",
          QString(35, QLatin1Char('=')), "RESPONSABLE:", "LUIS"}},
        {"pago de la caja", [&] { ComprobantesCuenta().RegistroCompra(caja); },
         {"PAGO PROVEEDORES", "", "Fecha Registro: 09/03/2024", QString(35, QLatin1Char('=')), "TECERO: PEDRO GIL 7", "VALOR: 130",
          "CONCEPTO: PAGO PROVEEDORES", "ESPECIE: Efectivo", QString(35, QLatin1Char('=')), "", "", "", QString(35, QLatin1Char('_')), "CC:",
          QString(35, QLatin1Char('=')), "RESPONSABLE:", "ANA CAJERA"}},
        {"pago de una factura", [&] {
             // A payment given by its details rather than by a row, whose voucher has no "Fecha
             // Registro" line.
             ComprobantesCuenta().ReciboCxPgDetalles(QStringLiteral("Acme"), 30000, QStringLiteral("Pago Factura # F-1"), QStringLiteral("Tarjeta"),
                                                     QStringLiteral("Pago Factura # F-1"));
         },
         {"PAGO FACTURA # F-1", "", QString(35, QLatin1Char('=')), "TECERO: ACME", "VALOR: 30.000", "CONCEPTO: PAGO FACTURA # F-1",
          "ESPECIE: Tarjeta", QString(35, QLatin1Char('=')), "", "", "", QString(35, QLatin1Char('_')), "CC:", QString(35, QLatin1Char('=')),
          "RESPONSABLE:", "ANA CAJERA"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The memory printer is cleared between cases, so impreso sees only the document of the
        // current case.
        ImpresoraMemoria::Limpiar();
        c.imprimir();
        const QStringList lineas = impreso(impresoras);
        EXPECT_EQ(cuerpo(lineas, c.esperado.first()), c.esperado) << lineas.join(u'\n').toStdString();
        EXPECT_EQ(lineas.first(), QString(35, QLatin1Char('=')));   // the business header opens it
        EXPECT_TRUE(lineas.contains(QStringLiteral("RESTAURANTE DE PRUEBA")));
    }
    // The title centred on the 40 columns of the roll.
    ImpresoraMemoria::Limpiar();
    ComprobantesCuenta().RegistroCompra(caja);
    // Read from the raw lines, because impreso trims away the padding that centres the title.
    EXPECT_TRUE(impresoras.De(QStringLiteral("Caja")).first().lineas.contains(QStringLiteral("           PAGO PROVEEDORES")));
}

// The supplier's statement is dated on the business day and its job (the PDF's file name) is
// named after it and the supplier.
TEST_P(ComprobantesCuentaPrueba, TheSupplierStatementCarriesTheWorkingDateAndItsName)
{
    ImpresorasPrueba impresoras({QStringLiteral("Caja")});
    // The working date is the 10th while the payable is dated the 9th, so the statement must show
    // the working date.
    PonerFechaTrabajo(QDate(2024, 3, 10));
    Conn().comando(QStringLiteral(
        "INSERT INTO CXPG (IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, IdProducto, IdFactura) "
        "VALUES (5, 'Cuenta Por Pagar', 'Acme', 1, -486250, '2024-03-09', '10:00:00', 'Pendiente', 'Compras y Gastos', 0, 'ND', 'F-1')"));
    ComprobantesCuenta().CuentaTercero(5, QStringLiteral("Acme"), QStringLiteral("2024-03-10"));
    const auto docs = impresoras.De(QStringLiteral("Caja"));
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(docs.first().Texto().contains(QStringLiteral("Fecha 10/03/2024"))) << docs.first().Texto().toStdString();
    // The job's document name is built from the statement and the supplier.
    EXPECT_EQ(docs.first().documento, QStringLiteral("Cuenta Proveedor Acme"));
    EXPECT_TRUE(docs.first().Texto().contains(QStringLiteral("Proveedor---> Acme")));
}

TEST_P(ComprobantesCuentaPrueba, NothingPrintsWithoutAPrinterOrARow)
{
    {
        ImpresorasPrueba impresoras({QStringLiteral("Caja")});
        // Ids that match no row must print nothing on either call.
        ComprobantesCuenta().ReciboCxPg(999);
        ComprobantesCuenta().RegistroCompra(999);
        EXPECT_TRUE(impresoras.Documentos().isEmpty());
    }
    // With no printers at all, printing a receipt from its details must not throw.
    ImpresorasPrueba ninguna(QStringList{});
    EXPECT_NO_THROW(ComprobantesCuenta().ReciboCxPgDetalles(QStringLiteral("Acme"), 1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")));
}

INSTANCIAR_MOTORES(ComprobantesCuentaPrueba);

} // namespace
