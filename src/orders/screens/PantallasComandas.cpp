/*
 * Registers the two order screens under their option names, each factory building a new screen per
 * call, and points the ModificarFormulacion hook of DialogosVecinos at
 * dlgModificarFormulacion::Abrir.
 */
#include "orders/screens/PantallasComandas.h"
#include "data/Enlaces.h"
#include "orders/screens/FrmCorr.h"
#include "orders/screens/FrmCorrecciones.h"
#include "orders/screens/dlgModificarFormulacion.h"
#include "parties/screens/DialogosVecinos.h"
#include "shell/screens/RegistroOpcion.h"

void RegistrarPantallasComandas()
{
    Opciones::Registrar(QStringLiteral("Borrar"), [] { return new FrmCorr; });
    Opciones::Registrar(QStringLiteral("Auditoria"), [] { return new FrmCorrecciones; });
    Enlaces::Poner(DialogosVecinos::Instancia().ModificarFormulacion, &dlgModificarFormulacion::Abrir, "DialogosVecinos::ModificarFormulacion");
}
