/*
 * Validates a quick expense in a fixed order (concept, quantity, value) and stops at the first
 * failure with a message and its Resultado. A valid one is stored through DAO_ComanCyG as a single
 * line with no supplier.
 */
#include "purchases/GastoRapido.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "purchases/DAO_ComanCyG.h"

GastosRapidos::Resultado GastosRapidos::Grabar(const GastoRapido& g)
{
    if (g.Concepto.trimmed().isEmpty()) {
        MsgInformacion(QStringLiteral("Elija el concepto del gasto"), ajustes().identidad.NombreEstablecimiento);
        return Resultado::SinConcepto;
    }
    const LecturaNumero cantidad = LeerNumero(g.Cantidad, ClaseNumero::Cantidad);
    if (!cantidad) {
        MsgInformacion(cantidad.falta + QStringLiteral(" Debe esribir una cantidad valida"), ajustes().identidad.NombreEstablecimiento);
        return Resultado::CantidadNoValida;
    }
    // An expense is money going out: a negative or zero one would raise the cash balance or
    // record nothing, a huge one is a finger slip.
    const LecturaNumero valor = LeerNumero(g.Valor, ClaseNumero::Monto);
    if (!valor) {
        MsgInformacion(valor.falta + QStringLiteral(" Debe esribir un valor valido"), ajustes().identidad.NombreEstablecimiento);
        return Resultado::ValorNoValido;
    }
    // r starts at -1, so a database error, which leaves it unset, ends as Rechazado with the
    // error's description appended; a nonzero result without an error shows no cause.
    int r = -1;
    QString causa;
    try {
        const Dinero monto = Dinero::AlCentavo(*valor.valor);
        // Base and value are the same amount because the expense carries no tax; the detail takes
        // the place an invoice save gives the supplier's name, and invoice, tax and code are "0".
        r = DAO_ComanCyG().RegistrarCompraGasto(RegistroTercero(), QStringLiteral("0"), g.Concepto.trimmed(), monto, monto, *cantidad.valor,
                                                g.Cheque ? QStringLiteral("Tarjeta") : QStringLiteral("Efectivo"), g.Detalle, QStringLiteral("0"),
                                                QStringLiteral("0"), QStringLiteral("Unidad"), g.CodigoC);
    } catch (const ErrorBD& e) {
        causa = QStringLiteral(": ") + e.Descripcion();
    }
    if (r != 0) {
        MsgInformacion(QStringLiteral("El gasto no se registró") + causa, ajustes().identidad.NombreEstablecimiento);
        return Resultado::Rechazado;
    }
    MsgExito(QStringLiteral("Registro Completo"), ajustes().identidad.NombreEstablecimiento);
    return Resultado::Grabado;
}
