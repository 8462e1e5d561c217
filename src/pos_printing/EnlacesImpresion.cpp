/*
 * Fills the printing slots of the order store and the reservations. Each slot gets a lambda that
 * forwards its arguments to the matching imprimir member, registered through Enlaces::Poner with a
 * label naming the slot. The lambdas capture nothing and build a new imprimir object on every
 * call, so no printing state lasts beyond one call.
 */
#include "pos_printing/EnlacesImpresion.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"
#include "pos_printing/imprimir.h"
#include "reservations/ImpresionReservas.h"

void RegistrarImpresionComandas()
{
    ImpresionComandas& i = ImpresionComandas::Instancia();
    // Each lambda's parameter list mirrors its slot, and whatever the imprimir member returns goes
    // back to whoever fires the slot.
    Enlaces::Poner(i.ComandaFactura, [](const QString& mesa, const QString& mesero, int idFactura, bool tableta) {
        return imprimir().ComandaFactura(mesa, mesero, idFactura, tableta);
    }, "ImpresionComandas::ComandaFactura");
    Enlaces::Poner(i.ComandasReclamadas, [](const QString& mesa, const QString& mesero, const QString& reclamo,
                                            const QVector<DAO_Comunicaciones::Sentencia>& previas, bool acompanamientos) {
        return imprimir().ComandasReclamadas(mesa, mesero, reclamo, previas, acompanamientos);
    }, "ImpresionComandas::ComandasReclamadas");
    Enlaces::Poner(i.EliminaComandaFactura, [](const QString& mesa, const QString& justificacion, int idFactura, bool tableta) {
        return imprimir().EliminaComandaFactura(mesa, justificacion, idFactura, tableta);
    }, "ImpresionComandas::EliminaComandaFactura");
    Enlaces::Poner(i.PreFactura, [](const QString& idmesa, Dinero descuento, int idTercero, double domicilio, bool conPropina,
                                    const QString& medioPago, bool esCortesia, int cntGroupones, int listaPrecio) {
        return imprimir().PreFactura(idmesa, descuento, idTercero, domicilio, conPropina, medioPago, esCortesia, cntGroupones,
                                     listaPrecio);
    }, "ImpresionComandas::PreFactura");
    Enlaces::Poner(i.ValeCortesia, [](const QString& mesa, const QString& concepto, int numero) {
        return imprimir().ValeCortesia(mesa, concepto, numero);
    }, "ImpresionComandas::ValeCortesia");
    // The reservation ticket fills the ImpresionReservas slot rather than one of
    // ImpresionComandas, passing the reservation code to imprimir::reserva.
    Enlaces::Poner(ImpresionReservas::Instancia().TiqueteReserva, [](int codReserva) { return imprimir().reserva(codReserva); },
                   "ImpresionReservas::TiqueteReserva");
    // NombreImpresora is called as a static member, so no imprimir object is built.
    Enlaces::Poner(i.NombreImpresora, [](const QString& valor) { return imprimir::NombreImpresora(valor); },
                   "ImpresionComandas::NombreImpresora");
}
