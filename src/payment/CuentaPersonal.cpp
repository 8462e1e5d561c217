#include "payment/CuentaPersonal.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "parties/DAO_CxPg.h"
#include "payment/MontosPago.h"
#include "shell/clsUsuario.h"

void CuentaPersonal::Cargar(int idTercero, const QString& fecha)
{
    m_filas = DAO_CxPg().CuentaTercero(idTercero, fecha);
    qint64 unidades = 0;
    const int col = m_filas.FieldIndex(QStringLiteral("valor"));
    if (col >= 0)
        for (const QVariantList& f : m_filas.Filas())
            if (EsNumerico(f.at(col)))
                unidades += MontosPago::Unidades(ValorNumerico(f.at(col)));
    m_total = MontosPago::DeUnidades(unidades);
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
    return MontosPago::Comparar(m_total, 0);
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
    return Signo() == 0 ? QString() : FormatoMoneda(m_total);
}
