#include "payment/screens/EleccionesPagoPantalla.h"
#include "data/Interlocutor.h"
#include "order_screen/screens/DialogCortesias.h"
#include "order_screen/screens/DialogosVecinos.h"
#include "payment/screens/frmPrePago.h"

CreditoElegido EleccionesPagoPantalla::ClienteCredito()
{
    const auto& f = DialogosVecinos::Instancia().ClienteCredito;
    if (!f) {
        MsgInformacion(NoDisponible(QStringLiteral("El registro del cliente de crédito")));
        return {};
    }
    const TerceroElegido t = f(m_padre);
    return t.Elegido() ? CreditoElegido{t.Id, {}} : CreditoElegido{};
}

int EleccionesPagoPantalla::Empleado(const QString& accesos)
{
    const auto& f = DialogosVecinos::Instancia().SeleccionEmpleado;
    if (!f) {
        MsgInformacion(NoDisponible(QStringLiteral("La selección de empleado")));
        return 0;
    }
    return f(m_padre, accesos);
}

QString EleccionesPagoPantalla::ConceptoCortesia()
{
    dlgCortesiaNombres d(m_padre);
    d.exec();
    return d.Cortesia;
}

PrePagoElegido EleccionesPagoPantalla::PrePago(double valor)
{
    frmPrePago d(valor, m_padre);
    d.exec();
    return d.Resultado;
}
