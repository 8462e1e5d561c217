/*
 * Connects accounts payable to a central accounts service and books the movements that service
 * leaves in the COMUNICACIONES inbox. The balance, third-party and debit calls go straight to
 * hooks on the single CuentasCentrales instance. aplicarMovimientoRemoto reads the table-101 rows
 * in id order and hands each to aplicarMovimiento. That method claims the row by deleting it,
 * checks it and books a debit or a credit on the matching third party, using one transaction per
 * row. Rows that cannot be booked are recorded through rechazar.
 */
#include "data/Enlaces.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "parties/CuentasCentrales.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "shell/BitacoraCorrecciones.h"

namespace cxpg_remoto {

// A movement of the inbox that could not be booked stays in the audit log.
void rechazar(const QString& documento, const QString& valor, const QString& motivo)
{
    BitacoraCorrecciones().registrar(QStringLiteral("Documento %1 valor %2").arg(documento, valor), QStringLiteral("Movimiento Remoto Rechazado"),
                                 motivo, 0, QStringLiteral("0"), QString());
}

} // namespace cxpg_remoto

CuentasCentrales& CuentasCentrales::Instancia()
{
    // A function-local static: it is created on the first call and shared by every later one.
    static CuentasCentrales c;
    return c;
}

Dinero DAO_CxPg::getSaldoRemoto(const QString& documento)
{
    return Enlaces::Usar(CuentasCentrales::Instancia().Saldo, "CuentasCentrales::Saldo")(documento);
}

RegistroTercero DAO_CxPg::getTerceroRemoto(const QString& documento)
{
    return Enlaces::Usar(CuentasCentrales::Instancia().Tercero, "CuentasCentrales::Tercero")(documento);
}

bool DAO_CxPg::setDebitoRemoto(const QString& documento, Dinero valor)
{
    return Enlaces::Usar(CuentasCentrales::Instancia().Debito, "CuentasCentrales::Debito")(documento, valor);
}

void DAO_CxPg::aplicarMovimientoRemoto()
{
    // A poll never joins (and rolls back with) a transaction it knows nothing of.
    if (ConnAdmin->EnTransaccion())
        return;
    // Each row is applied in its own transaction, so a rejected row does not undo the rows booked
    // before it.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT ID, Campo1, Campo2, Campo3 FROM COMUNICACIONES WHERE Tabla = 101 ORDER BY ID"));
    for (; !rs.Eof(); rs.MoveNext())
        aplicarMovimiento(rs.Entero(QStringLiteral("ID")), rs.Texto(QStringLiteral("Campo1")), rs.Texto(QStringLiteral("Campo2")),
                          rs.Texto(QStringLiteral("Campo3")));
}

bool DAO_CxPg::aplicarMovimiento(qlonglong id, const QString& documento, const QString& valor, const QString& concepto)
{
    bool tomado = false;
    EnTransaccion(*ConnAdmin, [&] {
        // The row is this terminal's once it deleted it; another may have been quicker.
        tomado = ConnAdmin->comando(QStringLiteral("DELETE FROM COMUNICACIONES WHERE ID = ? AND Tabla = 101"), {id}) > 0;
        if (!tomado)
            return;
        const QString doc = documento.trimmed();
        const QString texto = valor.trimmed();
        const auto monto = NumeroDeTexto(texto);
        // Each rejection logs the movement and returns normally, so tomado stays true.
        if (doc.isEmpty()) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Sin documento"));
            return;
        }
        if (!monto) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Valor no valido"));
            return;
        }
        // The central server's amount is booked as it sent it, to the centavo.
        const Dinero cargo = Dinero::AlCentavo(*monto);
        // A zero amount is dropped without a log entry.
        if (cargo.EsCero())
            return;
        const RegistroTercero t = DAO_Terceros().IdTerceroPorDocumento(doc);
        if (t.idTercero == 0) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Documento desconocido"));
            return;
        }
        // A positive amount becomes a debit note (ND) with the sent concept; a negative one
        // becomes a credit note (NC) and is passed on with its negative sign.
        if (cargo > Dinero())
            RegistrarDebito(t.idTercero, QStringLiteral("REGISTRO REMOTO"), cargo, concepto, QStringLiteral("ND"), QStringLiteral("1"), 0, QString());
        else
            RegistrarCredito(t.idTercero, QStringLiteral("REGISTRO REMOTO"), cargo, QStringLiteral("Abono de servidor"), QStringLiteral("NC"),
                             QStringLiteral("1"), 0, QString());
    });
    // true means this terminal claimed the row, whether it was then booked, rejected or zero.
    return tomado;
}
