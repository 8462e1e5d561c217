/*
 * Turns any exception into the text the till shows, picking the order store's refusal, then a
 * database error, then what().
 */
#include "orders/ErroresPedido.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "orders/ErrorComanda.h"

#include <stdexcept>

QString ErroresPedido::Texto(const std::exception& e)
{
    // Checked first, so a refusal shows its own QString rather than what()'s converted bytes.
    if (const auto* c = dynamic_cast<const ErrorComanda*>(&e))
        return c->Mensaje();
    if (const auto* b = dynamic_cast<const ErrorBD*>(&e))
        return QStringLiteral("Error %1 (%2)").arg(b->Numero()).arg(b->Descripcion());
    return QString::fromUtf8(e.what());
}

void ErroresPedido::Mostrar(const std::exception& e, const QString& operacion)
{
    MsgInformacion(Texto(e), operacion);
}
