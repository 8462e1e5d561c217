#pragma once
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include <QString>
#include <functional>

// The point-of-sale documents that the order store prints as it works. The point-of-sale printing
// sits above it and puts its own in place once, at start-up, from the program's one list of
// registrations (Enlaces::Poner, which stops the program when a slot is set twice); a slot used
// while empty stops the program too (Enlaces::Usar).
struct ImpresionComandas {
    // The kitchen tickets of a table's lines still waiting for theirs; the last ticket number.
    std::function<int(const QString& mesa, const QString& mesero, int idFactura, bool tableta)> ComandaFactura;
    // Inside the caller's transaction, the tickets of the table's lines it claimed under
    // `reclamo` (DAO_Comandas::NuevoReclamo): read and numbered now. What it gives prints them,
    // once that transaction is committed, as ComandaFactura does; the last ticket number.
    // `previas`: statements of that transaction still to run before the reading; without
    // `acompanamientos` no claimed line has side dishes, and none are looked for.
    std::function<std::function<int()>(const QString& mesa, const QString& mesero, const QString& reclamo,
                                       const QVector<DAO_Comunicaciones::Sentencia>& previas, bool acompanamientos)>
        ComandasReclamadas;
    // The cancellation tickets of a table's deleted lines.
    std::function<int(const QString& mesa, const QString& justificacion, int idFactura, bool tableta)> EliminaComandaFactura;
    // The pre-bill of an open account.
    std::function<bool(const QString& idmesa, Dinero descuento, int idTercero, double domicilio, bool conPropina,
                       const QString& medioPago, bool esCortesia, int cntGroupones, int listaPrecio)> PreFactura;
    // The special-courtesy voucher of a table's open account.
    std::function<bool(const QString& mesa, const QString& concepto, int numero)> ValeCortesia;
    // Device name of the printer a setting names ("Factura" or "Comanda"), or of the default.
    std::function<QString(const QString& valor)> NombreImpresora;

    static ImpresionComandas& Instancia();
};
