/*
 * Sends a support message: an empty text is refused with a notice; otherwise DAO_Comunicaciones
 * records it and the person is told it was sent.
 */
#include "remote/Soporte.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"

bool EnviarMensajeSoporte(const QString& nombre, const QString& mensaje, const QString& telefono)
{
    if (mensaje.isEmpty()) {
        MsgInformacion(QStringLiteral("Debes escribir un mensaje"));
        return false;
    }
    DAO_Comunicaciones().setEMailSoporte(nombre, mensaje, telefono);
    MsgExito(QStringLiteral("Tu mensaje ha sido enviado"));
    return true;
}
