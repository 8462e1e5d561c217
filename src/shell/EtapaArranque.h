#pragma once
#include <QString>

// Rules of the second stage of start-up (the hidden start-up form runs its tasks): which loads
// the operating and terminal modes call for. A subsystem that registers one of these loads as a
// start-up task asks here first.
namespace EtapaArranque {
enum class Paso {
    Zonas,      // always
    Catalogo,   // not in operating mode 4, which does not preload the sale catalogue
    Tabletas,   // the hidden tablet control, only on "SOPORTE", "MAESTRO" and "CAJACOLEGIO"
};
bool Aplica(Paso paso, int modoFuncionamiento, const QString& modoTerminal);
}

// Minutes of the business day now: 05:00 is 300, 04:59 of the next morning 1739.
int MinutosJornada();
// Lets the user interface handle what is pending, ⌊veces⌋ + 1 times (none for a negative count).
void Esperar(double veces);
