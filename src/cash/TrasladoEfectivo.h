#pragma once
#include <QString>

// "Grabar Traslado" of the cash transfer screen without the screen.
class TrasladoEfectivo {
public:
    enum class Tipo { Ninguno, Entregar, Recibir };
    // Which check failed, for the screen to put the focus there.
    enum class Resultado { Registrado, FalloRegistro, ValorInvalido, SinTipo, SinDetalle };
    // Checks the amount (a number, above 0, at most 10^12), the kind and the reason in that
    // order, telling the first that fails; then stores the transfer, sends the e-mail notice
    // and prints the voucher as the settings say.
    static Resultado Grabar(Tipo tipo, const QString& valor, const QString& detalle);
    static QString TextoTipo(Tipo tipo);
};
