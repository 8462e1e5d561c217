/*
 * Tests Devoluciones, the product-return form. Picking a product fills the name, quantity, value
 * and invoice boxes, and a new quantity recomputes the value. ValorValido refuses a value below
 * quantity times unit price. Registrar reports the first bad field through Campo and shows one
 * message. On success it writes a movinvhoy movement and a "Bono Devolucion" row in CORRECCIONES,
 * and hands back the voucher number. Further tests check that a voucher that fails to write takes
 * its movement back, and that two terminals never draw the same voucher.
 */
#include "FixturePago.h"
#include "payment/Devoluciones.h"
#include "data/Transaccion.h"
#include "orders/DAO_Correcciones.h"
#include "orders/DosTerminales.h"

#include <QSet>
#include <algorithm>

namespace {

class DevolucionesTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        // Fixes the working date so that every run uses the same day.
        PonerFechaTrabajo(QDate(2024, 5, 10));
    }
};

TEST_P(DevolucionesTest, TheBoxesFollowThePickedProductAndRefuseWhatCannotBeReturned)
{
    Devoluciones d;
    d.Elegir(QStringLiteral("102"), QStringLiteral("CERVEZA"));
    // The shown name carries two leading spaces, and it is the name later passed to Registrar.
    EXPECT_EQ(d.NombreMostrado(), QStringLiteral("  CERVEZA"));
    EXPECT_EQ(d.Cantidad, QStringLiteral("1"));
    EXPECT_EQ(d.Valor, QStringLiteral("8.000"));
    EXPECT_EQ(d.Factura, QStringLiteral("0"));
    d.Cantidad = QStringLiteral("3");
    d.CantidadIngresada();
    // Three units at 8.000 each give 24.000.
    EXPECT_EQ(d.Valor, QStringLiteral("24.000"));
    d.Cantidad = QStringLiteral("tres");
    d.CantidadIngresada();
    // An unreadable quantity resets both the quantity and the value to 0.
    EXPECT_EQ(d.Cantidad, QStringLiteral("0"));
    EXPECT_EQ(d.Valor, QStringLiteral("0"));

    const struct {
        const char* cantidad;
        const char* valor;
        bool valido;
    } valores[] = {{"2", "16000", true}, {"2", "20000", true}, {"2", "15999", false}, {"2", "abc", false}, {"x", "8000", true}};
    for (const auto& v : valores) {
        SCOPED_TRACE(v.valor);
        d.Cantidad = QString::fromUtf8(v.cantidad);
        d.Valor = QString::fromUtf8(v.valor);
        persona.mostrados.clear();
        EXPECT_EQ(d.ValorValido(), v.valido);
        EXPECT_EQ(persona.mostrados, v.valido ? QStringList{} : QStringList{QStringLiteral("El Valor no puede ser menor al registrado")});
    }

    const struct {
        const char* nombre;
        const char* cantidad;
        const char* factura;
        Devoluciones::Campo campo;
        const char* mensaje;
    } rechazos[] = {
        {"  ", "1", "5", Devoluciones::Campo::Nombre, "El nombre del producto no puede ser nulo"},
        {"  CERVEZA", "0", "5", Devoluciones::Campo::Cantidad, "La cantidad no puede ser cero"},
        {"  CERVEZA", "uno", "5", Devoluciones::Campo::Cantidad, "La cantidad no puede ser cero"},
        {"  CERVEZA", "-5", "5", Devoluciones::Campo::Cantidad, "La cantidad debe ser mayor que 0."},
        {"  CERVEZA", "99999999999999999999", "5", Devoluciones::Campo::Cantidad, "La cantidad no puede ser mayor que 5.000."},
        {"  CERVEZA", "0,0001", "5", Devoluciones::Campo::Cantidad, "La cantidad debe ser al menos 0,001."},
        {"  CERVEZA", "1", "F-5", Devoluciones::Campo::Factura, "Debe escribir un numero de factura valido"},
        {"  CERVEZA", "1", "-7", Devoluciones::Campo::Factura, "Debe escribir un numero de factura valido"},
        {"  CERVEZA", "1", "2,5", Devoluciones::Campo::Factura, "Debe escribir un numero de factura valido"},
    };
    for (const auto& r : rechazos) {
        SCOPED_TRACE(r.mensaje);
        d.Cantidad = QString::fromUtf8(r.cantidad);
        d.Factura = QString::fromUtf8(r.factura);
        persona.mostrados.clear();
        // Starts at -1 to show that a refused Registrar still writes 0 to the voucher.
        int bono = -1;
        EXPECT_EQ(d.Registrar(QString::fromUtf8(r.nombre), &bono), r.campo);
        EXPECT_EQ(bono, 0);
        EXPECT_EQ(persona.mostrados, QStringList{QString::fromUtf8(r.mensaje)});
    }
    // Nothing was written by any of the refused attempts.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Devolucion'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES")), 0);
}

TEST_P(DevolucionesTest, EachReturnGetsTheNextVoucherAndItsMovementCarriesTheProductCode)
{
    // A voucher already in the log: numbering goes on after it.
    Conn().comando(QStringLiteral("INSERT INTO CORRECCIONES (Fecha, Concepto, Estado, idFactura, idMesa) "
                                  "VALUES ('2024-05-01', 'Bono Devolucion', 'Devoluciones', 3, '4')"));
    QVector<int> bonos;
    // Invoice 0 is accepted like any other number.
    for (const char* factura : {"17", "0", "18"}) {
        Devoluciones d;
        d.Elegir(QStringLiteral("102"), QStringLiteral("CERVEZA"));
        d.Cantidad = QStringLiteral("2");
        d.Valor = QStringLiteral("16000");
        d.Factura = QString::fromLatin1(factura);
        int bono = 0;
        persona.mostrados.clear();
        ASSERT_EQ(d.Registrar(d.NombreMostrado(), &bono), Devoluciones::Campo::Ninguno);
        EXPECT_EQ(persona.mostrados, QStringList{QStringLiteral("Registro correctamente almacenado")});
        // The success message appears as a notice box.
        EXPECT_EQ(persona.UltimaCaja(), PersonaGuionada::Caja::Aviso);
        bonos << bono;
    }
    // The seeded row has idMesa '4', and the three returns take the following numbers.
    EXPECT_EQ(bonos, (QVector<int>{5, 6, 7}));

    Recordset m = Conn().Query(QStringLiteral("SELECT Codigo, Nombre, Cantidad, Detalle, Control, COSTO FROM movinvhoy "
                                              "WHERE Concepto = 'Devolucion' ORDER BY Detalle"));
    ASSERT_EQ(m.RecordCount(), 3);
    EXPECT_EQ(m.Texto(QStringLiteral("Codigo")), QStringLiteral("102"));
    EXPECT_EQ(m.Texto(QStringLiteral("Nombre")), QStringLiteral("CERVEZA"));
    EXPECT_DOUBLE_EQ(m.Doble(QStringLiteral("Cantidad")), 2);
    EXPECT_EQ(m.Texto(QStringLiteral("Detalle")), QStringLiteral("Devolucion Factura No 0"));
    EXPECT_DOUBLE_EQ(m.Doble(QStringLiteral("COSTO")), 16000);

    Recordset c = Conn().Query(QStringLiteral("SELECT NombreProducto, Cantidad, Estado, idFactura, idMesa FROM CORRECCIONES "
                                              "WHERE Concepto = 'Bono Devolucion' ORDER BY idComanda DESC"));
    // Four rows: the seeded one plus three. Sorted newest first, the top row is the invoice-18
    // return, and its idMesa '7' matches the last voucher number.
    ASSERT_EQ(c.RecordCount(), 4);
    EXPECT_EQ(c.Texto(QStringLiteral("NombreProducto")), QStringLiteral("  CERVEZA"));
    EXPECT_EQ(c.Texto(QStringLiteral("Estado")), QStringLiteral("Devoluciones"));
    EXPECT_EQ(c.Entero(QStringLiteral("idFactura")), 18);
    EXPECT_EQ(c.Texto(QStringLiteral("idMesa")), QStringLiteral("7"));
}

TEST_P(DevolucionesTest, AVoucherThatCannotBeWrittenTakesItsMovementBack)
{
    // Hiding the table makes the voucher write fail.
    Conn().comando(QStringLiteral("ALTER TABLE CORRECCIONES RENAME TO CORRECCIONES_FUERA"));
    Devoluciones d;
    d.Elegir(QStringLiteral("101"), QStringLiteral("HAMBURGUESA"));
    d.Factura = QStringLiteral("9");
    int bono = -1;
    // Registrar still reports no bad field, but it returns voucher 0, shows the error and leaves
    // no return movement behind.
    EXPECT_EQ(d.Registrar(d.NombreMostrado(), &bono), Devoluciones::Campo::Ninguno);
    EXPECT_EQ(bono, 0);
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en el registro"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM movinvhoy WHERE Concepto = 'Devolucion'")), 0);
    // Restores the table's name.
    Conn().comando(QStringLiteral("ALTER TABLE CORRECCIONES_FUERA RENAME TO CORRECCIONES"));
}

TEST_P(DevolucionesTest, TwoTerminalsNeverGetTheSameVoucher)
{
    constexpr int porTerminal = 4;
    QVector<int> numeros[2];
    // DosTerminales runs the lambda once per terminal t (0 and 1) and returns each terminal's
    // failure text. Each draw-and-register runs inside its own transaction.
    const auto fallos = DosTerminales(*bd, [&](int t) {
        for (int i = 0; i < porTerminal; ++i)
            EnTransaccion(*ConnAdmin, [&] {
                const int n = Devoluciones::SiguienteBono();
                DAO_Correcciones().registrar(QStringLiteral("CERVEZA"), QStringLiteral("Bono Devolucion"), QStringLiteral("Devoluciones"), 1,
                                             QStringLiteral("5"), QString::number(n));
                numeros[t] << n;
            });
    });
    EXPECT_TRUE(fallos[0].isEmpty()) << fallos[0].toStdString();
    EXPECT_TRUE(fallos[1].isEmpty()) << fallos[1].toStdString();
    QSet<int> todos;
    for (const auto& v : numeros)
        for (int n : v)
            todos.insert(n);
    // Eight distinct numbers with eight as the highest means there is no repeat and no gap in the
    // count.
    EXPECT_EQ(todos.size(), 2 * porTerminal);
    EXPECT_EQ(*std::max_element(todos.begin(), todos.end()), 2 * porTerminal);
}

INSTANCIAR_MOTORES(DevolucionesTest);

} // namespace
