/*
 * Records a cash delivery or receipt typed on the transfer screen. Grabar parses the text, checks
 * the amount's range, then the kind, then the detail; on the first check that fails it shows a
 * message and returns which check it was. On success it stores the transfer through DAO_ComanCyG
 * and, as the notification settings say, queues an e-mail and prints a voucher.
 */
#include "cash/TrasladoEfectivo.h"
#include "cash/InformesCaja.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "data/Encolar.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

QString TrasladoEfectivo::TextoTipo(Tipo tipo)
{
    return tipo == Tipo::Entregar ? QStringLiteral("ENTREGAR EFECTIVO") : QStringLiteral("RECIBIR EFECTIVO");
}

TrasladoEfectivo::Resultado TrasladoEfectivo::Grabar(Tipo tipo, const QString& valor, const QString& detalle)
{
    // Text that is not a number gives no value and stops here, before any other check.
    const std::optional<double> v = NumeroDeTexto(valor);
    if (!v) {
        MsgInformacion(QStringLiteral("Debe un valor para el traslado"), QStringLiteral("Error en Registro"));
        return Resultado::ValorInvalido;
    }
    // The kind gives the sign; a typed sign is dropped as it always was, but nothing moves 0
    // or an amount no register holds.
    const double tecleado = std::abs(*v);
    // FaltaNumero gives an empty text when the amount fits the Monto class, and otherwise the
    // message shown.
    if (const QString falta = FaltaNumero(tecleado, ClaseNumero::Monto); !falta.isEmpty()) {
        MsgInformacion(falta + QStringLiteral(" Corrija el valor del traslado."), QStringLiteral("Error en Registro"));
        return Resultado::ValorInvalido;
    }
    const Dinero monto = Dinero::AlCentavo(tecleado);
    if (tipo == Tipo::Ninguno) {
        MsgInformacion(QStringLiteral("Debe elegir un tipo de traslado, Entrgar o Recibir Efectivo"), QStringLiteral("Error en Registro"));
        return Resultado::SinTipo;
    }
    if (detalle.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Debe escribir un detalle"), QStringLiteral("Error en registro"));
        return Resultado::SinDetalle;
    }
    const QString t = TextoTipo(tipo);
    if (!DAO_ComanCyG().RegistrarTraslado(t, monto, detalle)) {
        MsgInformacion(QStringLiteral("Error en el registro, vuelva a registrarlo"));
        return Resultado::FalloRegistro;
    }
    // The e-mail gets the amount as typed, sign included, while the store gets the checked
    // absolute value.
    if (ajustes().notificaciones.EmailEntregaCaja)
        EncolarCorreo(CodigoTabla::ComanCyG, {t, valor, detalle, UsuarioActual().Nombre()});
    MsgExito(QStringLiteral("Traslado registrado correctamente"), QStringLiteral("Registro de Traslados"));
    if (ajustes().notificaciones.ImprimirNotificacionesEgresos)
        Informes().Traslado(t, detalle, monto);
    return Resultado::Registrado;
}
