#include "app/Registros.h"

#include "data/Interlocutor.h"
#include "printing/reports/InformesCajaImpresos.h"
#include "printing/reports/RemisionInsumos.h"
#include "shell/screens/UtilidadesPantalla.h"
#include "ui/touch/InterlocutorTactil.h"
#include "ui/touch/Tactil.h"

Interlocutor& PersonaPrograma()
{
    static InterlocutorTactil persona;
    return persona;
}

void RegistrarPrograma()
{
    InstalarPersona(&PersonaPrograma());
    InstalarAbridorEscritorio();
    Tactil::InstalarEnAplicacion();
    RegistrarInformesCaja();
    RegistrarImpresionRemision();
}
