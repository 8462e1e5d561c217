/*
 * Answers the payment's choices with dialogs opened over the parent widget given at construction:
 * the credit customer and the employee through the neighbour dialogs' slots, the courtesy concept
 * and the prepaid account through their own modal dialogs.
 */
#include "payment/screens/EleccionesPagoPantalla.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "parties/screens/DialogosVecinos.h"
#include "payment/screens/dlgCortesiaNombres.h"
#include "payment/screens/frmPrePago.h"

CreditoElegido EleccionesPagoPantalla::ClienteCredito()
{
    const TerceroElegido t = Enlaces::Usar(DialogosVecinos::Instancia().ClienteCredito, "DialogosVecinos::ClienteCredito")(m_padre);
    // No customer chosen gives an empty choice; a chosen one carries the party's id with the
    // second part left empty.
    return t.Elegido() ? CreditoElegido{t.Id, {}} : CreditoElegido{};
}

int EleccionesPagoPantalla::Empleado(const QString& accesos)
{
    return Enlaces::Usar(DialogosVecinos::Instancia().SeleccionEmpleado, "DialogosVecinos::SeleccionEmpleado")(m_padre, accesos);
}

QString EleccionesPagoPantalla::ConceptoCortesia()
{
    dlgCortesiaNombres d(m_padre);
    d.exec();
    // The concept is read once the dialog closes, however it was closed.
    return d.Cortesia;
}

PrePagoElegido EleccionesPagoPantalla::PrePago(Dinero valor)
{
    frmPrePago d(valor, m_padre);
    d.exec();
    return d.Resultado;
}
