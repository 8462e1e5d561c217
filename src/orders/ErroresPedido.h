#pragma once
#include <QString>
#include <exception>
#include <stdexcept>

// What rises from the order store and the database into the screens of the till (the order
// screen, the payment's dialogs), as the person at the till reads it.
namespace ErroresPedido {
// A refusal of the order-line store as it is worded; a database error as "Error n (text)";
// anything else with its description.
QString Texto(const std::exception& e);
// Shows the error in the information box, titled with the operation.
void Mostrar(const std::exception& e, const QString& operacion);

// Runs the work of an event; what it raises is shown and the program goes on. False when it
// raised.
template <class F>
bool Atrapar(const QString& operacion, F&& trabajo)
{
    try {
        trabajo();
        return true;
    } catch (const std::exception& e) {
        Mostrar(e, operacion);
    } catch (...) {
        Mostrar(std::runtime_error("error desconocido"), operacion);
    }
    return false;
}
}
