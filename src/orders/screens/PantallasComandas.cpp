#include "orders/screens/PantallasComandas.h"
#include "orders/screens/FrmCorr.h"
#include "orders/screens/FrmCorrecciones.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasComandas()
{
    Opciones::Registrar(QStringLiteral("Borrar"), [] { return new FrmCorr; });
    Opciones::Registrar(QStringLiteral("Auditoria"), [] { return new FrmCorrecciones; });
}
