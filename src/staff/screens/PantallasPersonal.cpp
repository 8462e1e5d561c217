/*
 * Wires the staff screens into the shell. The employee picker becomes the SeleccionEmpleado link
 * of DialogosVecinos. Five menu options are registered, each with a factory lambda that builds a
 * fresh window whenever the option runs.
 */
#include "staff/screens/PantallasPersonal.h"
#include "data/Enlaces.h"
#include "parties/screens/DialogosVecinos.h"
#include "shell/screens/RegistroOpcion.h"
#include "staff/screens/DialogAsistIndividual.h"
#include "staff/screens/DialogRendimientoMeseros.h"
#include "staff/screens/DialogSeleccionEmpleado.h"
#include "staff/screens/FrmAsigMetas.h"
#include "staff/screens/dlgRendimientoEstilista.h"
#include "staff/screens/frmTiemposServicio.h"

void RegistrarPantallasPersonal()
{
    // The string names the link being set.
    Enlaces::Poner(DialogosVecinos::Instancia().SeleccionEmpleado, &DialogSeleccionEmpleado::Elegir, "DialogosVecinos::SeleccionEmpleado");
    Opciones::Registrar(QStringLiteral("Mi Asistencia"), [] { return new DialogAsistIndividual; });
    Opciones::Registrar(QStringLiteral("Rendimiento Mesero"), [] { return new DialogRendimientoMeseros; });
    Opciones::Registrar(QStringLiteral("Metas"), [] { return new FrmAsigMetas; });
    Opciones::Registrar(QStringLiteral("Rendimiento Estilista"), [] { return new dlgRendimientoEstilista; });
    Opciones::Registrar(QStringLiteral("Tiempos de Servicio"), [] { return new frmTiemposServicio; });
}
