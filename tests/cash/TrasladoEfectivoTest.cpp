/*
 * Checks how TrasladoEfectivo::Grabar validates and stores a cash move into or out of the till. A
 * table of cases feeds one loop that compares the result code and the last message shown. When the
 * move is registered the loop reads back the newest COMANCYG row; otherwise it confirms the row
 * count did not change. A second test makes the insert fail by renaming the table and checks that
 * the failure is reported with nothing written or sent.
 */
#include "AjustesPrueba.h"
#include "FixtureCaja.h"
#include "cash/TrasladoEfectivo.h"

class PruebaTraslado : public PruebaCaja {};

TEST_P(PruebaTraslado, ElTipoDaElSignoYLoMaloSeRechazaSinEscribir)
{
    using T = TrasladoEfectivo::Tipo;
    using R = TrasladoEfectivo::Resultado;
    // Seventy characters long with both kinds of quote. The stored row keeps only its first 50,
    // while the e-mail notice keeps the tail.
    const QString sesenta = QStringLiteral("Consignación a \"Banco d'Occidente\" por cambio de billetes y monedas ya");
    // Each case gives the type, the raw text typed as value, the detail, the expected result, the
    // stored signed value and the message shown last.
    const struct {
        T tipo;
        const char* valor;
        QString detalle;
        R resultado;
        double guardado;
        const char* mensaje;
    } casos[] = {
        {T::Recibir, "-5000", QStringLiteral("base"), R::Registrado, 5000, "Traslado registrado correctamente"},
        {T::Entregar, "5000", sesenta, R::Registrado, -5000, "Traslado registrado correctamente"},
        {T::Ninguno, "", QString(), R::ValorInvalido, 0, "Debe un valor para el traslado"},
        {T::Entregar, "abc", QStringLiteral("x"), R::ValorInvalido, 0, "Debe un valor para el traslado"},
        {T::Entregar, "0", QStringLiteral("x"), R::ValorInvalido, 0, "El valor debe ser mayor que 0. Corrija el valor del traslado."},
        {T::Recibir, "2000000000000", QStringLiteral("x"), R::ValorInvalido, 0,
         "El valor no puede ser mayor que 1.000.000.000. Corrija el valor del traslado."},
        {T::Recibir, "500.000.000.000", QStringLiteral("x"), R::ValorInvalido, 0,
         "El valor no puede ser mayor que 1.000.000.000. Corrija el valor del traslado."},
        {T::Entregar, "0,001", QStringLiteral("x"), R::ValorInvalido, 0, "El valor debe ser al menos 0,01. Corrija el valor del traslado."},
        {T::Ninguno, "100", QStringLiteral("x"), R::SinTipo, 0, "Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo"},
        {T::Recibir, "100", QStringLiteral("   "), R::SinDetalle, 0, "Debe escribir un detalle"},
    };
    // Turns on the e-mail and printed notices, so each registered move also produces outgoing
    // messages and a report.
    FijarAjuste([&](Ajustes& a) { a.notificaciones.EmailEntregaCaja = true; });
    FijarAjuste([&](Ajustes& a) { a.notificaciones.ImprimirNotificacionesEgresos = true; });
    for (const auto& c : casos) {
        // Counted before each call, so every rejected case is checked to write no row.
        const int antes = cuenta(QStringLiteral("COMANCYG"));
        EXPECT_EQ(TrasladoEfectivo::Grabar(c.tipo, QString::fromUtf8(c.valor), c.detalle), c.resultado) << c.valor;
        EXPECT_EQ(persona.Ultimo(), QString::fromUtf8(c.mensaje)) << c.valor;
        if (c.resultado == R::Registrado) {
            Recordset rs = Conn().Query(QStringLiteral("SELECT * FROM COMANCYG ORDER BY IDCOMANDA DESC LIMIT 1"));
            EXPECT_DOUBLE_EQ(rs.Doble(QStringLiteral("Valor")), c.guardado);
            // The detail is cut to 50 characters when stored.
            EXPECT_EQ(rs.Texto(QStringLiteral("Detalle")), c.detalle.left(50));
            EXPECT_EQ(rs.Texto(QStringLiteral("Concepto")), QStringLiteral("Traslado Efectivo"));
            EXPECT_EQ(rs.Texto(QStringLiteral("CodigoC")), QStringLiteral("132505001"));
            EXPECT_EQ(rs.Texto(QStringLiteral("Mesero")), QStringLiteral("ANA CAJERA"));
        } else {
            EXPECT_EQ(cuenta(QStringLiteral("COMANCYG")), antes) << c.valor;
        }
    }
    EXPECT_EQ(salientes(9), 4);   // two rows, two e-mail notices
    // The notice for the long detail carries its end, past the 50 characters kept in the row.
    EXPECT_EQ(cuenta(QStringLiteral("COMUNICACIONES"), QStringLiteral("Servicio = 4 AND Campo3 LIKE ?"), {QStringLiteral("%monedas ya%")}), 1);
    // One printed report per registered move, captioned by type, in call order.
    EXPECT_EQ(TomarInformesAnotados(), (QStringList{QStringLiteral("RECIBIR EFECTIVO"), QStringLiteral("ENTREGAR EFECTIVO")}));
}

TEST_P(PruebaTraslado, UnFalloAlGuardarSeDiceYNoQuedaNada)
{
    // Renaming the table makes the insert fail. It is renamed back before the checks so cuenta can
    // read it.
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG RENAME TO COMANCYG_FUERA"));
    EXPECT_EQ(TrasladoEfectivo::Grabar(TrasladoEfectivo::Tipo::Recibir, QStringLiteral("100"), QStringLiteral("base")),
              TrasladoEfectivo::Resultado::FalloRegistro);
    Conn().comando(QStringLiteral("ALTER TABLE COMANCYG_FUERA RENAME TO COMANCYG"));
    EXPECT_EQ(persona.Ultimo(), QStringLiteral("Error en el registro, vuelva a registrarlo"));
    // The message before the last names the procedure where the failure happened.
    EXPECT_TRUE(persona.mostrados.at(persona.mostrados.size() - 2).contains(QStringLiteral("in procedure RegistrarTraslado")));
    EXPECT_EQ(cuenta(QStringLiteral("COMANCYG")), 0);
    // No notice goes out for a move that was not stored.
    EXPECT_EQ(salientes(9), 0);
}

// Runs every PruebaTraslado test once for each parameter the macro instantiates.
INSTANCIAR_MOTORES(PruebaTraslado);
