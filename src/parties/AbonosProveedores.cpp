#include "parties/AbonosProveedores.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"

#include <cmath>

bool AbonosProveedores::ElegirProveedor(const QString& idTexto)
{
    bool ok = false;
    const int id = idTexto.trimmed().toInt(&ok);
    if (!ok || id <= 0)
        return false;
    // Two suppliers may both have an invoice "001": another supplier's is never paid unseen.
    if (id != m_proveedor.idTercero) {
        m_factura.clear();
        m_hayFactura = false;
    }
    m_proveedor = DAO_Terceros().CargarTercero(id);
    return m_proveedor.idTercero != 0;
}

bool AbonosProveedores::ElegirFactura(const QString& factura)
{
    // An invoice of the list may have no number: it is chosen, but it has no detail to show.
    m_factura = factura;
    m_hayFactura = true;
    return !factura.isEmpty();
}

QString AbonosProveedores::Nota() const
{
    // The person knows the supplier by name, not by the number the database gave it.
    return m_proveedor.idTercero == 0 ? QString() : QStringLiteral("Proveedor ") + m_proveedor.Nombre;
}

bool AbonosProveedores::RegistrarAbono(const QString& montoTexto, const QString& especie)
{
    const auto monto = NumeroDeTexto(montoTexto);
    if (!monto || !std::isfinite(*monto)) {
        MsgInformacion(QStringLiteral("Debe escribir un valor valido"));
        return false;
    }
    if (m_proveedor.idTercero == 0 || !m_hayFactura) {
        MsgInformacion(QStringLiteral("Elija el proveedor y la factura que desea abonar"));
        return false;
    }
    // The ledger refuses what cannot be paid (nothing owed, more than owed, 0 or less) and says why.
    // What is checked against the balance is what is booked: the amount at the billing decimals.
    const bool hecho = DAO_CxPg().abonarCuentaProveedor(m_factura, especie, m_proveedor, Dinero::DeValor(*monto));
    if (hecho)
        MsgExito(QStringLiteral("Proceso completo"));
    else
        MsgInformacion(QStringLiteral("Error en el Proceso"));
    return hecho;
}
