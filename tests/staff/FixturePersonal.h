/*
 * Test fixture that builds on the ledger fixture with helpers for a small salon's data. The
 * helpers insert staff into PW, pending account entries into CXPG, open-day attendance into
 * Program, and sale and payment lines through comanda. Every helper writes through Conn(), so it
 * can only be called once the base SetUp has run. TearDown resets the current user before handing
 * over to the base teardown, so a test that logs someone in leaves no user behind for the next.
 */
#pragma once
#include "ledger/FixtureLibro.h"
#include "shell/clsUsuario.h"

// The open day and history of a small salon with its staff register, day book and ledger.
class PruebaPersonal : public PruebaLibro {
protected:
    void TearDown() override
    {
        // Clears any user a test set with setUsuarioActual, so the next test starts with a default
        // clsUsuario.
        setUsuarioActual(clsUsuario());
        PruebaLibro::TearDown();
    }
    // A person of the staff register; base is the commission rate in percent.
    void empleado(int id, const QString& nombre, const QString& labor, double base = 0, const QString& acceso = QStringLiteral("MESERO"))
    {
        // IdEmpleado is always the party id plus 100, and Nick is the first three letters of the
        // name: empleado(60, "ANA MARIA", ...) stores IdEmpleado 160 and Nick "ANA".
        Conn().comando(QStringLiteral("INSERT INTO PW (IdTercero, IdEmpleado, Nombre, Nick, Acceso, Labor, Base) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {id, id + 100, nombre, nombre.left(3), acceso, labor, base});
    }
    void entradaCuenta(int idEmpleado, const QString& nombre, const QString& concepto, const QDate& fecha, double valor)
    {
        // Every entry is written with Estado 'Pendiente'. The fixture offers no way to add a
        // settled one.
        Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Fecha, Valor, Estado) VALUES (?, ?, ?, ?, ?, 'Pendiente')"),
                       {idEmpleado, nombre, concepto, fecha, valor});
    }
    void dia(const QString& nombre, const QDate& fecha, const QVariant& entrada = {}, const QVariant& salida = {}, const QVariant& accesos = {},
             const QString& funcion = {})
    {
        // Entrada, Salida and Accesos are bound straight from their QVariants, so a test that
        // leaves them out binds empty variants. The row is always marked Dia 'Abierto'.
        Conn().comando(QStringLiteral("INSERT INTO Program (Nombre, Fecha, Entrada, Salida, Accesos, Funcion, Dia) VALUES (?, ?, ?, ?, ?, ?, 'Abierto')"),
                       {nombre, fecha, entrada, salida, accesos, funcion});
    }
    // A settled sale line and the invoice's payment rows ("Valor recibido ventas", negative).
    void venta(int factura, const QString& mesero, const QString& producto, double valor, QVariant base = {}, double impuesto = 0,
               double cantidad = 1)
    {
        // Every sale goes to table "5". base stays an empty QVariant unless the test passes one,
        // and impuesto defaults to zero.
        comanda({.mesa = QStringLiteral("5"), .factura = factura, .nombre = producto, .cantidad = cantidad, .valor = valor, .base = base,
                 .impuesto = impuesto, .mesero = mesero});
    }
    void pago(int factura, const QString& medio, double valor)
    {
        // The payment row has quantity 0 and a negated value, so pago(1, "Efectivo", 32000) writes
        // -32000. Only the exact text "Efectivo" gets especie "Efectivo". Any other medio, such as
        // "Tarjeta Visa", becomes "Tarjeta" and keeps its own name in detalle.
        comanda({.mesa = QStringLiteral("5"), .factura = factura, .nombre = QStringLiteral("Valor recibido ventas"), .cantidad = 0,
                 .valor = -valor, .concepto = QStringLiteral("Caja Recibido"),
                 .especie = medio == QLatin1String("Efectivo") ? QStringLiteral("Efectivo") : QStringLiteral("Tarjeta"), .detalle = medio});
    }
};
