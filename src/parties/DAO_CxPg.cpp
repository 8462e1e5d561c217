/*
 * Writes entries to the CXPG ledger and builds the statement of a supplier invoice.
 * RegistrarCredito and RegistrarDebito both go through registrar. It checks the amount's bounds,
 * then, inside one transaction, checks the reserved accounts, loads the party and fills a
 * FilaCxPg. insertarEntrada stores that entry and queues it for the server. For cash kinds,
 * insertarCaja also stores and queues a COMANCYG outflow row. CuentaProveedor merges credit lines
 * from CONGEN and COMANCYG with the invoice's pending ledger entries into one in-memory recordset.
 */
#include "parties/DAO_CxPg.h"
#include "data/Dinero.h"
#include "data/DAO_Comunicaciones.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/TablaCruzada.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/LibroCuentas.h"
#include "shell/clsUsuario.h"
#include "parties/LibroComanCyG.h"

#include <cmath>

// cuentaDisponible compares account 1's stored name with this text, ignoring case.
const QString DAO_CxPg::NombreCuentaReservas = QStringLiteral("CENTRAL RESERVAS");

namespace dao_cxpg {

// The due date kept on a new entry: only with due dates on, and only a real date.
QVariant fechaPago(const QString& texto)
{
    // With the setting off, the entry stores a null due date whatever text came in. With it on, a
    // text that does not parse also stores null instead of being refused.
    if (!ajustes().creditos.FechaPagoCreditoVentas)
        return LibroCuentas::Nulo();
    const QString f = LibroCuentas::FechaIso(texto);
    return f.isEmpty() ? LibroCuentas::Nulo() : QVariant(f);
}

// The kinds that moved money through the till: the exact texts, as the cash figures read them.
bool esCaja(const QString& tipo)
{
    // The comparison is exact and case-sensitive, so "efectivo" or "Tarjeta " books no cash row.
    return tipo == QLatin1String("Tarjeta") || tipo == QLatin1String("Efectivo");
}

} // namespace dao_cxpg

// A null document becomes an empty text, which registrar then stores as "0" in the entry.
bool DAO_CxPg::RegistrarCredito(int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                                const QString& tipo, const QVariant& documento, double codigo, const QString& fechaPago)
{
    return registrar(true, idTercero, supervisor, valor, concepto, tipo, documento.isNull() ? QString() : documento.toString(),
                     codigo, fechaPago);
}

// Same path as a credit, with the entry name and both signs swapped.
bool DAO_CxPg::RegistrarDebito(int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                               const QString& tipo, const QString& documento, double codigo, const QString& fechaPago)
{
    return registrar(false, idTercero, supervisor, valor, concepto, tipo, documento, codigo, fechaPago);
}

bool DAO_CxPg::registrar(bool credito, int idTercero, const QString& supervisor, Dinero valor, const QString& concepto,
                         const QString& tipo, const QString& documento, double codigo, const QString& fechaPago)
{
    // The sign is the kind's; what reaches the ledger keeps the bounds of money.
    if (const QString falta = FaltaNumero(valor.Abs().Valor(), ClaseNumero::MontoOCero); !falta.isEmpty()) {
        // The bound is checked on the magnitude before any transaction opens, so a refused amount
        // leaves the database untouched and returns false.
        MsgInformacion(falta);
        return false;
    }
    // Becomes true only when the lambda reaches its end; a reserved account that is refused
    // returns early with it still false.
    bool hecho = false;
    // The entry, its outbox row and any cash row are written together in this transaction.
    EnTransaccion(*ConnAdmin, [&] {
        if (!cuentaDisponible(idTercero))
            return;
        const RegistroTercero t = DAO_Terceros().CargarTercero(idTercero);
        // Example: valor 50 or -50 on a credit stores -50 in the ledger and +50 in the cash row;
        // on a debit it stores +50 and -50.
        const Dinero monto = valor.Abs();
        // One timestamp is shared by the entry and the cash row, so both carry the same Hora.
        const QString hora = Ahora();
        const QString nombre = credito ? QStringLiteral("Cuenta Por Pagar") : QStringLiteral("Cuenta Por Cobrar");
        FilaCxPg e;
        e.IdEmpleado = idTercero;
        e.NombreProducto = nombre;
        e.Nombre = t.Nombre;
        e.Valor = (credito ? -monto : monto).Campo();
        e.Fecha = FechaTrabajoTexto();
        e.Hora = hora;
        e.Concepto = concepto;
        e.IdProducto = tipo;
        e.Supervisor = supervisor;
        // "0" stands for no document in IdFactura, and for no document number of the party two
        // lines below.
        e.IdFactura = documento.isEmpty() ? QStringLiteral("0") : documento;
        e.Codigo = codigo;
        e.Tercero = t.IdDocumento.isEmpty() ? QStringLiteral("0") : t.IdDocumento;
        e.FechaPago = dao_cxpg::fechaPago(fechaPago);
        insertarEntrada(e);
        if (dao_cxpg::esCaja(tipo)) {
            // Money in for a credit, out for a debit. The row names the account it moved
            // (the prepaid account has no party of its own), so the books know whose it is.
            // The close's voucher lists the day's movement with parties by this name.
            const int id = idTercero;
            // Example: account 2 with a blank name shows "PREPAGOS 2" in Mesero; any other party
            // shows its name, a space and its id.
            const QString titular = t.Nombre.trimmed().isEmpty() && id == CuentaPrepago ? QStringLiteral("PREPAGOS") : t.Nombre;
            // The document fills both the ok and IdFactura columns unchanged, so an empty one
            // stays empty here while the ledger entry stores "0".
            insertarCaja({QStringLiteral("NombreProducto"), QStringLiteral("Cantidad"), QStringLiteral("Valor"), QStringLiteral("Fecha"),
                          QStringLiteral("Especie"), QStringLiteral("Mesero"), QStringLiteral("Estado"), QStringLiteral("Hora"),
                          QStringLiteral("ok"), QStringLiteral("Concepto"), QStringLiteral("usuario"), QStringLiteral("Detalle"),
                          QStringLiteral("IdFactura")},
                         {nombre, 1, (credito ? monto : -monto).Campo(), FechaTrabajoTexto(), tipo, titular + QLatin1Char(' ') + QString::number(id),
                          QStringLiteral("Cancelado"), hora, documento, QStringLiteral("Pago Proveedores"), UsuarioActual().Nombre(),
                          concepto, documento});
        }
        hecho = true;
    });
    return hecho;
}

// Accounts other than 1 and 2 pass without a query. Account 1 passes only when its TERCEROS row
// exists under the reserved name. Account 2 passes only when no TERCEROS row uses id 2, so a real
// party on that id blocks every movement of it.
bool DAO_CxPg::cuentaDisponible(int idTercero)
{
    if (idTercero != CuentaReservas && idTercero != CuentaPrepago)
        return true;
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM TERCEROS WHERE idTercero = ?"), {idTercero});
    const QString nombre = rs.Eof() ? QString() : rs.Texto(QStringLiteral("Nombre"));
    if (idTercero == CuentaReservas) {
        if (nombre.compare(NombreCuentaReservas, Qt::CaseInsensitive) == 0)
            return true;
        // The text depends on the cause: a missing row, or a row under another name.
        MsgInformacion(rs.Eof() ? QStringLiteral("No existe el tercero 1 \"CENTRAL RESERVAS\" que recibe los abonos de reservas: "
                                                 "el movimiento no se registró")
                                : QStringLiteral("El tercero 1, que debe ser \"CENTRAL RESERVAS\", es %1 en esta base de datos: "
                                                 "el abono de reserva no se registró")
                                      .arg(nombre));
        return false;
    }
    // No party on id 2: the prepaid account is free to take the entry.
    if (rs.Eof())
        return true;
    MsgInformacion(QStringLiteral("El tercero 2 de esta base de datos es %1 y la cuenta 2 es la de prepagos: "
                                  "el movimiento no se registró")
                       .arg(nombre));
    return false;
}

// The whole stored row is read back, so the outbox gets every column as written, under table code
// 11, addressed to the server.
void DAO_CxPg::encolarEntrada(qlonglong idComanda, const QString& funcion)
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM CXPG WHERE IDCOMANDA = ?"), {idComanda});
    DAO_Comunicaciones().EncolarCambio(rs, 11, funcion, DAO_Comunicaciones::Servidor);
}

// The entry is taken by value so these fields can be forced whatever the caller set: each new
// entry starts open, with quantity 1 and Ok 0.
qlonglong DAO_CxPg::insertarEntrada(FilaCxPg entrada)
{
    entrada.Cantidad = 1;
    entrada.Estado = QStringLiteral("Pendiente");
    entrada.Ok = 0;
    // The key Anotar returns is what encolarEntrada uses to read the row back.
    const qlonglong id = AsientosCxPg::Anotar(entrada);
    encolarEntrada(id, QStringLiteral("A"));
    return id;
}

// Same pattern as insertarEntrada for the day's outflows: store, read back by key, queue under
// table code 9.
qlonglong DAO_CxPg::insertarCaja(const QStringList& columnas, const Parametros& valores)
{
    const qlonglong id = LibroComanCyG::Anotar(FilaComanCyG::DeColumnas(columnas, valores));
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {id});
    DAO_Comunicaciones().EncolarCambio(rs, 9, QStringLiteral("A"), DAO_Comunicaciones::Servidor);
    return id;
}

// The earliest entry by key whose Ok is 0 gives the number. The "0" prefix makes a blank IdFactura
// read as 0 with ok true; for example " 125 " becomes "0125", then 125. An empty table returns 0
// with "No hay registros para el consecutivo".
qint16 DAO_CxPg::consecutivo()
{
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IdFactura FROM CXPG WHERE Ok = 0 ORDER BY IDCOMANDA LIMIT 1"));
    bool ok = false;
    const int n = rs.Eof() ? 0 : (QStringLiteral("0") + rs.Texto(QStringLiteral("IdFactura")).trimmed()).toInt(&ok);
    // 32767 is the largest value a qint16 holds. A larger number or a text that is not a number is
    // reported under "Error consecutivo".
    if (!ok || n > 32767) {
        MsgInformacion(rs.Eof() ? QStringLiteral("No hay registros para el consecutivo")
                                : QStringLiteral("El documento %1 no es un consecutivo").arg(rs.Texto(QStringLiteral("IdFactura"))),
                       QStringLiteral("Error consecutivo"));
        return 0;
    }
    return qint16(n);
}

Recordset DAO_CxPg::CuentaProveedor(const QString& idFactura, int idProveedor)
{
    // The id is passed to both tables as its decimal text.
    const QString tercero = QString::number(idProveedor);
    // UNION merges the history (CONGEN) with the open day (COMANCYG) and drops identical rows.
    // ORDER BY 1, 3 sorts by date, then by product.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT fecha AS FECHA, cantidad AS CNT, NombreProducto AS PRODUCTO, Valor AS CUENTA, mesero AS RESPONSABLE FROM CONGEN "
        "WHERE idfactura = ? AND Tercero = ? AND Especie = 'Crédito' "
        "UNION SELECT Fecha, Cantidad, NombreProducto, Valor, Mesero FROM COMANCYG WHERE IdFactura = ? AND Tercero = ? AND Especie = 'Crédito' "
        "ORDER BY 1, 3"),
                                    {idFactura, tercero, idFactura, tercero});
    QVector<QVariantList> filas = rs.Filas();
    // With no credit line, the empty result is returned as is and the ledger is never read.
    if (filas.isEmpty())
        return rs;
    Recordset pendientes = ConnAdmin->Query(QStringLiteral(
        "SELECT Concepto, Valor, Fecha FROM CXPG WHERE IdEmpleado = ? AND IdFactura = ? AND Estado = 'Pendiente' ORDER BY IDCOMANDA"),
                                            {idProveedor, idFactura});
    if (!pendientes.Eof()) {
        const QVariant nulo;
        // A separator row: a single space in the date column, the other four cells null.
        filas << QVariantList{QStringLiteral(" "), nulo, nulo, nulo, nulo};
        Dinero saldo;
        for (; !pendientes.Eof(); pendientes.MoveNext()) {
            const Dinero v = Dinero::DeCampo(pendientes.Field(QStringLiteral("Valor")));
            // Each pending entry shows its concept under PRODUCTO and its amount with the sign
            // reversed. Example: entries of -300 and +100 show 300 and -100 and end with a Saldo
            // row of 200.
            filas << QVariantList{pendientes.Field(QStringLiteral("Fecha")), nulo, pendientes.Field(QStringLiteral("Concepto")), (-v).Campo(), nulo};
            saldo += v;
        }
        filas << QVariantList{nulo, nulo, QStringLiteral("Saldo"), (-saldo).Campo(), nulo};
    }
    // The columns are the first query's, so every appended row must keep five values in that
    // order.
    return RecordsetMemoria(rs.Campos(), filas);
}
