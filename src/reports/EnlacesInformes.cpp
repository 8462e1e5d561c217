/*
 * Fills the printing slots of the ImpresionComprobantes and ImpresionInventario singletons with
 * lambdas, each paired with a name string for Enlaces::Poner. Each lambda builds a fresh
 * ComprobantesCuenta or InformesInventario for the call and forwards its arguments, so no report
 * object lives between prints.
 */
#include "reports/EnlacesInformes.h"
#include "data/Enlaces.h"
#include "inventory/ImpresionInventario.h"
#include "parties/ImpresionComprobantes.h"
#include "reports/ComprobantesCuenta.h"
#include "reports/InformesInventario.h"

void RegistrarImpresionInformes()
{
    ImpresionComprobantes& c = ImpresionComprobantes::Instancia();
    // A temporary ComprobantesCuenta serves each call, and these voucher lambdas return nothing to
    // the slot's caller.
    Enlaces::Poner(c.ReciboCxPg, [](qlonglong idRegistro, const QString& titulo) { ComprobantesCuenta().ReciboCxPg(idRegistro, titulo); },
                   "ImpresionComprobantes::ReciboCxPg");
    Enlaces::Poner(c.RegistroCompra, [](qlonglong idRegistro, const QString& titulo) {
        ComprobantesCuenta().RegistroCompra(idRegistro, titulo);
    }, "ImpresionComprobantes::RegistroCompra");
    Enlaces::Poner(c.ReciboCxPgDetalles, [](const QString& nombre, double valor, const QString& concepto, const QString& especie,
                                            const QString& titulo) {
        ComprobantesCuenta().ReciboCxPgDetalles(nombre, valor, concepto, especie, titulo);
    }, "ImpresionComprobantes::ReciboCxPgDetalles");
    Enlaces::Poner(c.CuentaTercero, [](int idTercero, const QString& nombre, const QString& fecha) {
        ComprobantesCuenta().CuentaTercero(idTercero, nombre, fecha);
    }, "ImpresionComprobantes::CuentaTercero");

    ImpresionInventario& i = ImpresionInventario::Instancia();
    // Unlike the voucher slots, the inventory lambdas return the report's result, so whoever calls
    // the slot gets what InformesInventario gives back.
    Enlaces::Poner(i.RegistroInventario, [](int filtro, const QString& tipo) { return InformesInventario().RegistroInventario(filtro, tipo); },
                   "ImpresionInventario::RegistroInventario");
    Enlaces::Poner(i.InconsistenciasInventario, [](int filtro, const QString& tipo) {
        return InformesInventario().InconsistenciasInventario(filtro, tipo);
    }, "ImpresionInventario::InconsistenciasInventario");
    Enlaces::Poner(i.SaldoInventario, [](const QVector<RegistroInsumo>& saldos, const QString& titulo) {
        return InformesInventario().SaldoInventario(saldos, titulo);
    }, "ImpresionInventario::SaldoInventario");
}
