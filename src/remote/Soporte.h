#pragma once
#include <QString>

// Queues the message for the support service as an e-mail request in the outbox, as typed (a
// message of blanks counts as written), and tells the person it went. An empty message is
// refused with "Debes escribir un mensaje" and nothing is queued. True when it was queued.
bool EnviarMensajeSoporte(const QString& nombre, const QString& mensaje, const QString& telefono);
