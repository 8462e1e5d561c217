// The day's commissions, settled inside the close's transaction: a failed close leaves none,
// and a retried one books them once.
#include "cash/CierreDiario.h"
#include "data/Dinero.h"
#include "data/DAO_XX0100.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "parties/DAO_CxPg.h"
#include "shell/clsUsuario.h"
#include "staff/DAO_Comisiones.h"
#include "staff/DAO_Program.h"

#include <algorithm>

namespace comisiones_cierre {
void credito(int idTercero, Dinero valor)
{
    DAO_CxPg().RegistrarCredito(idTercero, UsuarioActual().Nombre(), valor, QStringLiteral("COMISION"), QStringLiteral("NC"),
                                QStringLiteral("1"), 0, QString());
}

// The staff's share of the day's sales, in percent, as the close page stores it: 1 when never set.
double porcentaje()
{
    const QString t = DAO_XX0100().getVariable(QStringLiteral("Porcentaje Comision Cierre")).trimmed();
    return std::clamp(t.isEmpty() ? 1.0 : NumeroDeTexto(t).value_or(1.0), 0.0, 100.0);
}
} // namespace comisiones_cierre

void CierreDiario::LiquidarComisionesDia()
{
    DAO_Comisiones comisiones;
    if (ajustes().identidad.ModoFuncionamiento == 3) {
        comisiones.setComisionesDia();
        Recordset rs = comisiones.getComisionesDiaRs();
        for (; !rs.Eof(); rs.MoveNext())
            comisiones_cierre::credito(int(rs.Entero(QStringLiteral("IDTERCERO"))), Dinero::RedondeoValores(rs.Doble(QStringLiteral("VALOR"))));
        return;
    }
    // The partial close keeps the day's commission lines of each person; the final close
    // settles without them.
    if (m_parcial)
        comisiones.setComisionesDia();
    // An equal share of the configured percentage of the day's sales among the confirmed
    // cashiers, waiters and cooks.
    Recordset lista = DAO_Program().listaConfirmados();
    QVector<int> personas;
    for (; !lista.Eof(); lista.MoveNext()) {
        const QString cargo = lista.Texto(QStringLiteral("cargo"));
        if (cargo == QLatin1String("CAJERO") || cargo == QLatin1String("MESERO") || cargo == QLatin1String("COCINA"))
            personas << int(lista.Entero(QStringLiteral("idTercero")));
    }
    const double tasa = comisiones_cierre::porcentaje();
    if (personas.isEmpty() || tasa <= 0)
        return;
    Recordset d = ConnAdmin->Query(QStringLiteral(
        "SELECT SUM(Valor) AS total FROM COMANCYG WHERE NombreProducto = 'Descuentos en Ventas' AND IdFactura <> '0' "
        "AND (Especie = 'Efectivo' OR Especie = 'Tarjeta')"));
    const Dinero base = DAO_Comandas().totalVentas({})
                        + (d.Eof() ? Dinero() : Dinero::DeCampo(d.Field(QStringLiteral("total"))));
    // Each share is booked in whole centavos: the ledger takes money, not a division's tail.
    const Dinero parte = Dinero::DeValor(base.Valor() / double(personas.size()) * tasa / 100, 2, Dinero::Redondeo::MitadPar);
    for (int id : personas)
        comisiones_cierre::credito(id, parte);
}
