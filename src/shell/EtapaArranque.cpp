#include "shell/EtapaArranque.h"
#include "shell/Utilidades.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
EtapaArranque::Cargas& registradas()
{
    static EtapaArranque::Cargas c;
    return c;
}
}

RegistroArranque::RegistroArranque(EtapaArranque::Paso paso, std::function<void()> carga)
{
    registradas().emplace_back(paso, std::move(carga));
}

bool EtapaArranque::Aplica(Paso paso, int modoFuncionamiento, const QString& modoTerminal)
{
    switch (paso) {
    case Paso::Zonas:
        return true;
    case Paso::Catalogo:
        return modoFuncionamiento != 4;
    case Paso::Tabletas:
        return modoTerminal == QLatin1String("SOPORTE") || modoTerminal == QLatin1String("MAESTRO")
            || modoTerminal == QLatin1String("CAJACOLEGIO");
    }
    return false;
}

void EtapaArranque::Ejecutar(int modoFuncionamiento, const QString& modoTerminal, const std::function<void()>& ajustes)
{
    Ejecutar(modoFuncionamiento, modoTerminal, ajustes, registradas());
}

void EtapaArranque::Ejecutar(int modoFuncionamiento, const QString& modoTerminal, const std::function<void()>& ajustes, Cargas cargas)
{
    if (ajustes)
        ajustes();
    std::stable_sort(cargas.begin(), cargas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [paso, carga] : cargas)
        if (Aplica(paso, modoFuncionamiento, modoTerminal))
            carga();
}

int MinutosJornada()
{
    return int(MinutosJornadaHora());
}

void Esperar(double veces)
{
    for (double i = 0; i <= veces; ++i)
        QCoreApplication::processEvents();
}
