#pragma once
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The second stage of start-up, run once the log-in screen is up: the second batch of
// settings, then the loads that other subsystems register here (floor-plan zones, the sale
// catalogue, the hidden tablet control), each when the operating and terminal modes call for it.
namespace EtapaArranque {
enum class Paso {
    Zonas,      // always
    Catalogo,   // not in operating mode 4, which does not preload it
    Tabletas,   // only on "SOPORTE", "MAESTRO" and "CAJACOLEGIO" terminals
};
bool Aplica(Paso paso, int modoFuncionamiento, const QString& modoTerminal);
using Cargas = std::vector<std::pair<Paso, std::function<void()>>>;
// Runs the stage: the settings, then the registered loads in the order of their steps. A
// failing load stops the stage there and rises to the caller.
void Ejecutar(int modoFuncionamiento, const QString& modoTerminal, const std::function<void()>& ajustes);
void Ejecutar(int modoFuncionamiento, const QString& modoTerminal, const std::function<void()>& ajustes, Cargas cargas);
}

// A load of the second stage, registered by its subsystem with a static object.
struct RegistroArranque {
    RegistroArranque(EtapaArranque::Paso paso, std::function<void()> carga);
};

// Minutes of the business day now: 05:00 is 300, 04:59 of the next morning 1739.
int MinutosJornada();
// Lets the user interface handle what is pending, ⌊veces⌋ + 1 times (none for a negative count).
void Esperar(double veces);
