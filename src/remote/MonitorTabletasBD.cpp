/*
 * Binds the tablet monitor's three service interfaces to the system. Each order-line call builds a
 * fresh DAO_Comandas, or a DAO_Correcciones for deletions, and passes its arguments and result
 * through unchanged. Transaction calls go to the shared ConnAdmin, and printing calls go to a
 * temporary imprimir. CuentasMonitorBD books remote ledger movements through a DAO_CxPg, and
 * whether it books anything is decided at compile time. No state is kept between calls.
 */
#include "remote/MonitorTabletasBD.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "parties/DAO_CxPg.h"
#include "pos_printing/imprimir.h"

// fallos is passed to the DAO by address, so the DAO can fill the caller's own list.
QStringList ComandasMonitorBD::getComandasRemotas(QStringList& fallos) { return DAO_Comandas().getComandasRemotas(&fallos); }
QString ComandasMonitorBD::Mesero(const QString& mesa) { return DAO_Comandas().Mesero(mesa); }
QStringList ComandasMonitorBD::getDomiciliosCuentaPorImprimir() { return DAO_Comandas().getDomiciliosCuentaPorImprimir(); }
bool ComandasMonitorBD::TomarCuentaDomicilio(const QString& mesa) { return DAO_Comandas().TomarCuentaDomicilio(mesa); }
int ComandasMonitorBD::MarcarImpresion(const QString& mesa) { return DAO_Comandas().MarcarImpresion(mesa); }
QStringList ComandasMonitorBD::getMesasComandaPorImprimir() { return DAO_Comandas().getMesasComandaPorImprimir(); }
QVector<int> ComandasMonitorBD::getPendienteEliminar() { return DAO_Comandas().getPendienteEliminar(); }

void ComandasMonitorBD::EliminacionComanda(int idComanda, const QString& justificacion)
{
    // A line another terminal deleted first is no failure.
    DAO_Correcciones().EliminacionComanda(idComanda, justificacion);
}

// Returns false both when no connection object exists and when it is closed; the short-circuit
// keeps a null ConnAdmin from being dereferenced.
bool ComandasMonitorBD::BaseDisponible() { return ConnAdmin && ConnAdmin->Abierta(); }
bool ComandasMonitorBD::TransaccionAbierta() { return ConnAdmin->EnTransaccion(); }
// The callable is moved into ConnAdmin's FueraDeTransaccion rather than copied.
void ComandasMonitorBD::FueraDeTransaccion(std::function<void()> trabajo) { ConnAdmin->FueraDeTransaccion(std::move(trabajo)); }
// The scope operator selects the global EnTransaccion; without it, the member of the same name
// would hide it and call itself.
void ComandasMonitorBD::EnTransaccion(const std::function<void()>& trabajo) { ::EnTransaccion(*ConnAdmin, trabajo); }

void ImpresionMonitorBD::ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool remoto)
{
    imprimir().ComandaFactura(mesa, mesero, idFactura, remoto);
}

void ImpresionMonitorBD::PreFactura(const QString& idmesa, Dinero descuento, int idTercero, bool domicilio, bool conPropina,
                                    const QString& medioPago, bool esCortesia, int cntGroupones, int listaPrecio)
{
    // The printer takes the delivery flag as an integer, so true becomes 1 and false 0; the other
    // arguments go through as given.
    imprimir().PreFactura(idmesa, descuento, idTercero, domicilio ? 1 : 0, conPropina, medioPago, esCortesia, cntGroupones, listaPrecio);
}

namespace monitor_bd {
// The ledger books the remote movements of its inbox; a ledger without that reader has none to book.
template <class Libro>
void aplicarMovimientos(Libro& libro)
{
    // The requires-expression is checked at compile time. For a Libro without
    // aplicarMovimientoRemoto the body is empty, and the code still builds.
    if constexpr (requires { libro.aplicarMovimientoRemoto(); })
        libro.aplicarMovimientoRemoto();
}
}

void CuentasMonitorBD::aplicarMovimientoRemoto()
{
    // A new DAO_CxPg is made for each call, and aplicarMovimientos decides from its type whether
    // anything is booked.
    DAO_CxPg libro;
    monitor_bd::aplicarMovimientos(libro);
}
