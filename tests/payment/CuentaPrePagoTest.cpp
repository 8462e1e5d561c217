/*
 * Tests CuentaPrePago, which looks a customer up by document number and then accepts a charge
 * against that customer's prepaid balance. The fixture leaves customer 60 with a balance of
 * 22,000. Each case calls Buscar and then Aceptar, and checks the result and the single message
 * shown, if any.
 */
#include "FixturePago.h"
#include "payment/CuentaPrePago.h"

namespace {

class CuentaPrePagoTest : public PruebaPago {
protected:
    void SetUp() override
    {
        PruebaPago::SetUp();
        Conn().comando(QStringLiteral("INSERT INTO TERCEROS (idTercero, Nombre, IdDocumento, cliente) VALUES (60, 'LAURA ABONADA', '0043111', 1)"));
        // 30,000 paid in ahead, 8,000 already consumed.
        for (double v : {-30000.0, 8000.0})
            Conn().comando(QStringLiteral("INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Estado) VALUES (60, 'Cuenta Por Cobrar', ?, 'Pendiente')"),
                           {v});
    }
};

// The document is trimmed but must match exactly, leading zeros included. Any text that is not all
// digits, or is too long, gets the same prompt before any lookup. A charge is accepted only while
// the balance is strictly greater: 21,999 passes, and 22,000 does not.
TEST_P(CuentaPrePagoTest, TheBalanceMustExceedTheAmountAndBadDocumentsAreRefused)
{
    struct Caso {
        const char* documento;
        double valor;
        bool encontrado;
        bool aceptado;
        const char* mensaje;
    } casos[] = {
        {"0043111", 20000, true, true, nullptr},
        {" 0043111 ", 21999, true, true, nullptr},
        {"0043111", 22000, true, false, nullptr},     // equal is not enough
        {"0043111", 50000, true, false, nullptr},
        {"43111", 1000, false, false, "Cliente no encontrado"},     // the zeros are part of it
        {"", 1000, false, false, "Escriba el número de documento del cliente, solo dígitos"},
        {"abc", 1000, false, false, "Escriba el número de documento del cliente, solo dígitos"},
        {"99999999999999999999999999", 1000, false, false, "Escriba el número de documento del cliente, solo dígitos"},
        {"1' OR '1'='1", 1000, false, false, "Escriba el número de documento del cliente, solo dígitos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        // Clearing the shown messages lets each case see only its own.
        persona.mostrados.clear();
        CuentaPrePago cuenta(Dinero::DeValor(c.valor));
        EXPECT_EQ(cuenta.Buscar(QString::fromUtf8(c.documento)), c.encontrado);
        const PrePagoElegido p = cuenta.Aceptar(QStringLiteral("2024-05-01"));
        EXPECT_EQ(p.Aceptado, c.aceptado);
        if (c.aceptado) {
            EXPECT_EQ(p.IdTercero, 60);
            EXPECT_EQ(p.Documento, QStringLiteral("0043111"));
            EXPECT_EQ(p.FechaPago, QStringLiteral("2024-05-01"));
        }
        if (c.encontrado) {
            // The balance is 30,000 paid in minus 8,000 consumed, which is 22,000.
            EXPECT_EQ(cuenta.Saldo(), Dinero::DePesos(22000));
        }
        EXPECT_EQ(persona.mostrados, c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
    }
    // Accepting without a lookup accepts nothing.
    EXPECT_FALSE(CuentaPrePago(Dinero::DePesos(100)).Aceptar({}).Aceptado);
}

INSTANCIAR_MOTORES(CuentaPrePagoTest);

} // namespace
