/*
 * Decides which start-up loads apply for the given operating and terminal modes, and supplies two
 * helpers: the minute of the business day and a loop that processes pending Qt events.
 */
#include "shell/EtapaArranque.h"
#include "data/Utilidades.h"

#include <QCoreApplication>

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
    // Reached only for a value outside the enumerators.
    return false;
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
