/*
 * Settles supplier accounts payable held in CXPG and books each payment as a cash row through
 * insertarCaja. liquidar closes one pending entry. cerrarCuenta and cerrarEntradas choose a
 * supplier's entries and hand them to liquidarCuenta, which sums them into a single payment row.
 * setCerrarRegistro and cerrarCuentaProveedor write one payment row per entry, and
 * abonarCuentaProveedor records a partial payment that settles the whole invoice once its balance
 * reaches zero. Settled and deleted entries are queued for the server through encolarEntrada or
 * EncolarCambio in the same transaction as the change, and vouchers are printed through
 * imprimirDespues only after that transaction is over.
 */
#include "data/DAO_Comunicaciones.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/LibroCuentas.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "parties/ImpresionComprobantes.h"
#include "shell/clsUsuario.h"

#include <cmath>

namespace cxpg_liquidacion {

// Columns of a settlement's payment row, in the order of its values.
const QStringList ColumnasPago{QStringLiteral("IdMesa"), QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"),
                               QStringLiteral("Valor"), QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Mesero"),
                               QStringLiteral("Especie"), QStringLiteral("Estado"), QStringLiteral("Concepto"),
                               QStringLiteral("IdFactura")};

// Builds the values in the order of ColumnasPago: the fixed IdMesa "88", one unit, the amount's
// field value, the working date and current time, the given mesero and especie, the state
// "Cancelado" and the invoice last. Because the invoice is last, a caller can drop it together
// with the last column or append a value with an extra column.
Parametros pago(Dinero valor, const QString& mesero, const QString& especie, const QVariant& factura)
{
    return {QStringLiteral("88"), QStringLiteral("Pago Proveedores"), 1, valor.Campo(), FechaTrabajoTexto(), Ahora(), mesero,
            especie, QStringLiteral("Cancelado"), QStringLiteral("Pago Proveedores"), factura};
}

// A voucher prints once its change is committed: now, or when the caller's transaction ends.
// A change rolled back leaves nothing to print (the voucher's own test for its row, or the
// check given).
void imprimirDespues(std::function<void()> imprimir)
{
    // Only printer errors are caught inside the deferred closure; any other exception thrown by
    // imprimir leaves it.
    ConnAdmin->FueraDeTransaccion([imprimir = std::move(imprimir)] {
        try {
            imprimir();
        } catch (const ErrorImpresora& e) {
            // The payment is not undone; the user is only told that its voucher could not be
            // printed.
            MsgInformacion(QStringLiteral("El pago quedó registrado, pero no se pudo imprimir su comprobante: ") + e.Descripcion());
        }
    });
}

QString errorProcedimiento(const ErrorBD& e)
{
    // The text carries the database error's number and description; cerrarCuentaProveedor and
    // abonarCuentaProveedor show it only when no caller's transaction is open.
    return QStringLiteral("Error %1 (%2) in procedure cerrarCuentaProveedor of Módulo de clase DAO_CxPg").arg(e.Numero()).arg(e.Descripcion());
}

} // namespace cxpg_liquidacion

// Returns whether AsientosCxPg::Saldar closed the entry, recording the current user's name and the
// working date. Callers skip an entry for which it returns false, and neither queue it nor book a
// payment for it.
bool DAO_CxPg::liquidar(qlonglong idComanda, const QString& especie)
{
    // Only an open entry: another terminal may have settled it a moment ago.
    return AsientosCxPg::Saldar(idComanda, especie, UsuarioActual().Nombre(), FechaTrabajoTexto());
}

bool DAO_CxPg::cerrarCuenta(int idTercero, const QString& especie, const QString& fechaLimite)
{
    // A blank limit yields an empty text, which means every pending entry whatever its date.
    const QString hasta = LibroCuentas::FechaIso(fechaLimite);
    // A limit that was typed but could not be read stops before any entry is touched, rather than
    // widening to all entries.
    if (!fechaLimite.trimmed().isEmpty() && hasta.isEmpty()) {
        MsgInformacion(QStringLiteral("La fecha %1 no es válida: no se canceló ninguna cuenta").arg(fechaLimite));
        return false;
    }
    qlonglong pago = 0;
    EnTransaccion(*ConnAdmin, [&] {
        Parametros p{idTercero};
        if (!hasta.isEmpty())
            p << hasta;
        // The date condition and its parameter are added together, so the placeholders always
        // match p; the oldest entries come first, with ties broken by id.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM CXPG WHERE IdEmpleado = ? AND Estado = 'Pendiente'")
                                            + (hasta.isEmpty() ? QString() : QStringLiteral(" AND Fecha <= ?"))
                                            + QStringLiteral(" ORDER BY Fecha, IDCOMANDA"),
                                        p);
        // The ids are read out completely before liquidarCuenta starts updating the same rows.
        QVector<qlonglong> ids;
        for (; !rs.Eof(); rs.MoveNext())
            ids << rs.Entero(QStringLiteral("IDCOMANDA"));
        pago = liquidarCuenta(idTercero, ids, especie);
    });
    // Zero means no entry was settled and no payment row exists, so there is nothing to print.
    if (pago == 0)
        return false;
    // The closure captures only the payment row's id and prints the purchase voucher for that row
    // once the transaction has ended.
    cxpg_liquidacion::imprimirDespues([pago] {
        Enlaces::Usar(ImpresionComprobantes::Instancia().RegistroCompra, "ImpresionComprobantes::RegistroCompra")(pago, QString());
    });
    return true;
}

bool DAO_CxPg::cerrarEntradas(int idTercero, const QVector<qlonglong>& entradas, const QString& especie)
{
    qlonglong pago = 0;
    // Here the caller picks the entries; liquidarCuenta still skips any that are not pending or
    // that belong to another supplier.
    EnTransaccion(*ConnAdmin, [&] { pago = liquidarCuenta(idTercero, entradas, especie); });
    if (pago == 0)
        return false;
    cxpg_liquidacion::imprimirDespues([pago] {
        Enlaces::Usar(ImpresionComprobantes::Instancia().RegistroCompra, "ImpresionComprobantes::RegistroCompra")(pago, QString());
    });
    return true;
}

qlonglong DAO_CxPg::liquidarCuenta(int idTercero, const QVector<qlonglong>& entradas, const QString& especie)
{
    // total sums the Valor of the entries actually settled, and cerradas counts them.
    Dinero total;
    int cerradas = 0;
    for (const qlonglong id : entradas) {
        // Each entry is checked again inside the transaction. An unknown id, another supplier's
        // entry or an entry no longer pending returns no row and is skipped.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor FROM CXPG WHERE IDCOMANDA = ? AND IdEmpleado = ? AND Estado = 'Pendiente'"),
                                        {id, idTercero});
        if (rs.Eof() || !liquidar(id, especie))
            continue;
        // Example: settled entries valued -30000 and -12500 give one payment row of -42500.
        total += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        encolarEntrada(id, QStringLiteral("A"));
        ++cerradas;
    }
    // With nothing settled no payment row is written, and 0 tells both callers to skip printing.
    if (cerradas == 0)
        return 0;
    const RegistroTercero t = DAO_Terceros().CargarTercero(idTercero);
    QStringList columnas = cxpg_liquidacion::ColumnasPago;
    columnas.removeLast();   // no document: it settles an account, not an invoice
    // The mesero text joins the supplier's name and id, e.g. name plus " 7" for supplier 7; the
    // empty invoice value is dropped together with its column.
    Parametros valores = cxpg_liquidacion::pago(total, t.Nombre + QLatin1Char(' ') + QString::number(t.idTercero), especie, {});
    valores.removeLast();
    // Returns what insertarCaja gives for the new cash row, which the callers pass on to the
    // voucher.
    return insertarCaja(columnas, valores);
}

bool DAO_CxPg::setCerrarRegistro(qlonglong idComanda, const QString& especie)
{
    bool hecho = false;
    EnTransaccion(*ConnAdmin, [&] {
        // The entry is looked up by id alone; whether it may still be settled is left to liquidar.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Valor, Nombre, IdEmpleado, IdFactura FROM CXPG WHERE IDCOMANDA = ?"),
                                        {idComanda});
        if (rs.Eof() || !liquidar(idComanda, especie))
            return;
        encolarEntrada(idComanda, QStringLiteral("A"));
        // One payment row for this entry, with its own value and invoice; the mesero text joins
        // the entry's Nombre and IdEmpleado.
        insertarCaja(cxpg_liquidacion::ColumnasPago,
                     cxpg_liquidacion::pago(Dinero::DeCampo(rs.Field(QStringLiteral("Valor"))),
                                            rs.Texto(QStringLiteral("Nombre")) + QLatin1Char(' ') + rs.Texto(QStringLiteral("IdEmpleado")),
                                            especie, rs.Texto(QStringLiteral("IdFactura"))));
        // The entry goes out again after its payment row, as the server has always received it.
        encolarEntrada(idComanda, QStringLiteral("A"));
        // hecho stays false when the id is unknown or liquidar refuses, and then nothing is queued
        // or booked.
        hecho = true;
    });
    return hecho;
}

void DAO_CxPg::EliminarVenta(int idFactura, int)
{
    // Both the rows queued and the rows deleted are chosen by AsientosCxPg's sale key, built from
    // the invoice number and the working date.
    const QString n = QString::number(idFactura);
    const QString fecha = FechaTrabajoTexto();
    EnTransaccion(*ConnAdmin, [&] {
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT *") + AsientosCxPg::FiltroVenta, AsientosCxPg::ClaveVenta(n, fecha));
        // Each row is queued as a deletion (table 11, function "E") before BorrarDeVenta removes
        // it, since afterwards there is nothing left to read.
        for (; !rs.Eof(); rs.MoveNext())
            DAO_Comunicaciones().EncolarCambio(rs, 11, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        AsientosCxPg::BorrarDeVenta(n, fecha);
    });
}

void DAO_CxPg::EliminarCompra(const QString& factura, int idProveedor)
{
    EnTransaccion(*ConnAdmin, [&] {
        // Same order as EliminarVenta, applied to the rows of one invoice and supplier.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT *") + AsientosCxPg::FiltroCompra, {factura, idProveedor});
        for (; !rs.Eof(); rs.MoveNext())
            DAO_Comunicaciones().EncolarCambio(rs, 11, QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        AsientosCxPg::BorrarDeCompra(factura, idProveedor);
    });
}

bool DAO_CxPg::cerrarCuentaProveedor(const QString& factura, const QString& especie, const RegistroTercero& proveedor)
{
    // ultimo holds the value of the last entry settled in the loop, and the receipt prints that
    // value as a positive amount.
    Dinero ultimo;
    int cerradas = 0;
    try {
        EnTransaccion(*ConnAdmin, [&] {
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA, Valor, Nombre FROM CXPG WHERE Estado = 'Pendiente' "
                                                           "AND IdFactura = ? AND IdEmpleado = ? ORDER BY IDCOMANDA"),
                                            {factura, proveedor.idTercero});
            // Entries are settled in id order; an entry that liquidar refuses is skipped and the
            // loop goes on with the rest.
            for (; !rs.Eof(); rs.MoveNext()) {
                const qlonglong id = rs.Entero(QStringLiteral("IDCOMANDA"));
                if (!liquidar(id, especie))
                    continue;
                encolarEntrada(id, QStringLiteral("A"));
                ultimo = Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
                // The row names its supplier, so that the books know whose account it pays.
                insertarCaja(cxpg_liquidacion::ColumnasPago + QStringList{QStringLiteral("Tercero")},
                             cxpg_liquidacion::pago(ultimo, rs.Texto(QStringLiteral("Nombre")), especie, factura)
                                 << QString::number(proveedor.idTercero));
                ++cerradas;
            }
        });
    } catch (const ErrorBD& e) {
        // Inside a caller's transaction the failure is the caller's to handle.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(cxpg_liquidacion::errorProcedimiento(e));
        return false;
    }
    // Returning true does not depend on cerradas; only the receipt needs at least one settled
    // entry and the CxPg notification setting.
    if (cerradas > 0 && ajustes().notificaciones.ImprimirNotificacionesCxPg) {
        const QString titulo = QStringLiteral("Pago Factura # ") + factura;
        // The closure copies proveedor, ultimo, especie and titulo, because it runs after the
        // transaction is over.
        cxpg_liquidacion::imprimirDespues([=] {
            Enlaces::Usar(ImpresionComprobantes::Instancia().ReciboCxPgDetalles, "ImpresionComprobantes::ReciboCxPgDetalles")(
                proveedor.Nombre, ultimo.Abs().Valor(), titulo, especie, titulo);
        });
    }
    return true;
}

bool DAO_CxPg::abonarCuentaProveedor(const QString& factura, const QString& especie, const RegistroTercero& proveedor, Dinero monto)
{
    const Parametros clave{factura, proveedor.idTercero};
    const QString filtro = QStringLiteral(" WHERE IdFactura = ? AND IdEmpleado = ? AND Estado = 'Pendiente'");
    const QString pendientes = QStringLiteral(" FROM CXPG") + filtro;
    // Zero or negative amounts are refused before any transaction is opened.
    if (monto <= Dinero()) {
        MsgInformacion(QStringLiteral("El valor a pagar debe ser mayor que cero"));
        return false;
    }
    qlonglong abono = 0;
    try {
        EnTransaccion(*ConnAdmin, [&] {
            // Two terminals paying the same invoice take turns; the second sees what the first paid.
            if (ConnAdmin->motor() == Motor::PostgreSQL)
                ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA") + pendientes + QStringLiteral(" FOR UPDATE"), clave);
            // N tells whether any pending entry exists, so a SUM over no rows is never read.
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) AS N, SUM(Valor) AS TOTAL") + pendientes, clave);
            if (rs.Entero(QStringLiteral("N")) == 0) {
                MsgInformacion(QStringLiteral("La factura %1 no tiene saldo pendiente con %2").arg(factura, proveedor.Nombre));
                return;
            }
            // Pending values sum to a negative total, so debe is its opposite. Example: pending
            // -30000 and -20000 give a debe of 50000; a payment of 60000 is refused and one of
            // 50000 is taken.
            const Dinero debe = -Dinero::DeCampo(rs.Field(QStringLiteral("TOTAL")));
            if (monto > debe.Redondeado()) {
                MsgInformacion(QStringLiteral("El valor ingresado supera el saldo de la factura"));
                return;
            }
            // The payment is itself a CXPG entry holding the positive amount, which lets
            // getValorFactura below reach zero.
            FilaCxPg e;
            e.IdEmpleado = proveedor.idTercero;
            e.NombreProducto = QStringLiteral("Cuenta Por Cobrar");
            e.Nombre = proveedor.Nombre;
            e.Valor = monto.Campo();
            e.Fecha = FechaTrabajoTexto();
            e.Hora = Ahora();
            e.Concepto = QStringLiteral("Abono compra ");
            e.IdProducto = especie;
            e.Supervisor = UsuarioActual().Nombre();
            e.IdFactura = factura;
            e.Codigo = 0;
            e.Tercero = proveedor.IdDocumento;
            e.FechaPago = LibroCuentas::Nulo();
            // abono keeps the new entry's id. If it is still 0 after the transaction, nothing was
            // booked and the method returns false.
            abono = insertarEntrada(e);
            // The cash row carries the negated amount, with the supplier's name in Detalle and its
            // id in Tercero.
            insertarCaja({QStringLiteral("IdMesa"), QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"), QStringLiteral("Valor"),
                          QStringLiteral("Fecha"), QStringLiteral("Hora"), QStringLiteral("Mesero"), QStringLiteral("Detalle"),
                          QStringLiteral("Tercero"), QStringLiteral("Especie"), QStringLiteral("Estado"), QStringLiteral("IdFactura"),
                          QStringLiteral("Concepto")},
                         {QStringLiteral("88"), QStringLiteral("Pago Proveedores"), 1, (-monto).Campo(), FechaTrabajoTexto(), Ahora(),
                          UsuarioActual().Nombre(), proveedor.Nombre, QString::number(proveedor.idTercero), especie,
                          QStringLiteral("Cancelado"), factura, QStringLiteral("Pago Proveedores")});
            // Paid off, to the billing decimals: every entry of the invoice is settled.
            if (getValorFactura(factura, proveedor.idTercero).Redondeado().EsCero()) {
                // This is read before SaldarFactura, so the ids are collected while their entries
                // are still pending; each one is then queued as changed.
                Recordset abiertas = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA") + pendientes, clave);
                AsientosCxPg::SaldarFactura(factura, proveedor.idTercero, FechaTrabajoTexto());
                for (; !abiertas.Eof(); abiertas.MoveNext())
                    encolarEntrada(abiertas.Entero(QStringLiteral("IDCOMANDA")), QStringLiteral("A"));
            }
        });
    } catch (const ErrorBD& e) {
        // Inside a caller's transaction the failure is the caller's to handle.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(cxpg_liquidacion::errorProcedimiento(e));
        return false;
    }
    // A 0 here covers the refusals inside the transaction, which were already reported to the user
    // there.
    if (abono == 0)
        return false;
    if (ajustes().notificaciones.ImprimirNotificacionesCxPg) {
        const QString titulo = QStringLiteral("Pago Factura # ") + factura;
        const QString nombre = proveedor.Nombre;
        cxpg_liquidacion::imprimirDespues([=] {
            // The receipt prints only if the payment entry still exists once the transaction is
            // over, so a rolled-back payment prints nothing.
            if (!ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM CXPG WHERE IDCOMANDA = ?"), {abono}).Eof())
                Enlaces::Usar(ImpresionComprobantes::Instancia().ReciboCxPgDetalles, "ImpresionComprobantes::ReciboCxPgDetalles")(
                    nombre, monto.Valor(), titulo, especie, titulo);
        });
    }
    return true;
}
