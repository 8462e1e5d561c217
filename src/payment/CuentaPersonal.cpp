/*
 * Loads a third party's pending ledger statement into a recordset and sums its valor column as
 * money. The closing row, the concept and value that say who owes whom, comes from the sign of
 * that sum. Call Cargar, directly or through CargarUsuario, before the accessors: they read the
 * rows and total the last load left.
 */
#include "payment/CuentaPersonal.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"
#include "data/Dinero.h"
#include "shell/clsUsuario.h"

void CuentaPersonal::Cargar(int idTercero, const QString& fecha)
{
    m_filas = DAO_CxPg().CuentaTercero(idTercero, fecha);
    // Resetting the total keeps a reload from adding to the previous sum.
    m_total = {};
    // Without a valor column the total stays at zero, so Signo is 0 and no closing row is
    // produced.
    const int col = m_filas.FieldIndex(QStringLiteral("valor"));
    if (col >= 0)
        for (const QVariantList& f : m_filas.Filas())
            if (EsNumerico(f.at(col)))
                m_total += Dinero::DeValor(ValorNumerico(f.at(col)));
}

void CuentaPersonal::CargarUsuario()
{
    Cargar(UsuarioActual().id(), FechaTrabajoTexto());
}

QString CuentaPersonal::ValorMostrado(int fila) const
{
    const int col = m_filas.FieldIndex(QStringLiteral("valor"));
    if (col < 0 || fila < 0 || fila >= m_filas.Filas().size())
        return {};
    const QVariant v = m_filas.Filas().at(fila).at(col);
    return EsNumerico(v) ? FormatoNumero(ValorNumerico(v)) : v.toString();
}

int CuentaPersonal::Signo() const
{
    // For example, a total of -1500 gives -1, which ConceptoCierre turns into "Saldo a Favor del
    // Proveedor".
    return m_total.EsNegativo() ? -1 : m_total.EsCero() ? 0 : 1;
}

QString CuentaPersonal::ConceptoCierre() const
{
    switch (Signo()) {
    case 1: return QStringLiteral("Saldo en contra del Proveedor");
    case -1: return QStringLiteral("Saldo a Favor del Proveedor");
    default: return {};
    }
}

QString CuentaPersonal::ValorCierre() const
{
    // Empty exactly when ConceptoCierre is empty. Otherwise it is the total as Dinero writes it.
    return Signo() == 0 ? QString() : m_total.Texto();
}
