#include "payment/CuentaPrePago.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "orders/ReglasFactura.h"
#include "parties/CuentasCentrales.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "shell/Acceso.h"

#include <QRegularExpression>

bool CuentaPrePago::Buscar(const QString& documento)
{
    const QString d = documento.trimmed();
    // A new lookup: nothing of the last holder stays on screen, whatever this one finds.
    m_encontrado = false;
    m_nombre.clear();
    m_saldo = Dinero();
    m_idTercero = 0;
    m_documento.clear();
    // A document is digits (some carry a check digit after a dash); kept as text so that a
    // school's leading zeros reach the server.
    static const QRegularExpression valido(QStringLiteral("^[0-9][0-9-]{0,19}$"));
    if (!valido.match(d).hasMatch()) {
        MsgInformacion(QStringLiteral("Escriba el número de documento del cliente, solo dígitos"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    if (ModoTerminal == QLatin1String("CAJACOLEGIO")) {
        RegistroTercero t;
        try {
            t = DAO_CxPg().getTerceroRemoto(d);
        } catch (const ErrorCuentaCentral& e) {
            // One message says why; it is no "not found".
            MsgInformacion(e.Texto(), ajustes().identidad.NombreEstablecimiento);
            return false;
        }
        if (!t.Nombre.isEmpty()) {
            m_nombre = t.Nombre;
            m_saldo = t.Cupo;
            m_documento = d;
            m_idTercero = 0;
            m_encontrado = true;
        }
    } else {
        const RegistroTercero t = DAO_Terceros().IdTerceroPorDocumento(d);
        if (t.idTercero != 0) {
            m_nombre = t.Nombre;
            m_saldo = -DAO_CxPg().getSaldoTercero(t.idTercero);
            m_idTercero = t.idTercero;
            m_documento = d;
            m_encontrado = true;
        }
    }
    if (!m_encontrado)
        MsgInformacion(QStringLiteral("Cliente no encontrado"), ajustes().identidad.NombreEstablecimiento);
    return m_encontrado;
}

bool CuentaPrePago::Suficiente() const
{
    return m_encontrado && Diferencia().Redondeado() > Dinero();
}

PrePagoElegido CuentaPrePago::Aceptar(const QString& fechaPago) const
{
    PrePagoElegido p;
    if (!Suficiente())
        return p;
    p.Aceptado = true;
    p.IdTercero = m_idTercero;
    p.Documento = m_documento;
    p.FechaPago = fechaPago;
    return p;
}
