/*
 * Reverses a paid invoice. It first refuses a table whose kind marks it and that holds a pending
 * account. Then it asks for confirmation and, when the settings require it, a justification. One
 * transaction voids the received-amount lines, reopens the sale lines with their tax recomputed,
 * and writes an audit copy of each changed row. The same transaction removes the invoice's
 * discount, withholding, reservation and DAO_CxPg sale, and queues the changed rows, audit rows
 * and mail for the central server. A reversal copy is printed only after the transaction has run.
 */
#include "payment/ReversionFactura.h"
#include "shell/BitacoraCorrecciones.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "data/Encolar.h"
#include "shell/EntornoComandas.h"
#include "parties/DAO_CxPg.h"
#include "payment/ServiciosPago.h"
#include "orders/DAO_SalidasFactura.h"
#include "reservations/DAO_Reservas.h"
#include "shell/clsUsuario.h"
#include "orders/LibroComandas.h"

#include <QTime>

namespace reversion_factura {

QString ahora()
{
    // Time of day to the second, used for the audit rows and the printed copy.
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

// The audit copy of a row as it was before the reversal; its key.
qlonglong copiar(const Recordset& rs)
{
    // The row's fields come from FilaCorreccion::DeLinea, and the fields set below override it.
    // The key Anotar returns is collected so the audit row can be queued afterwards.
    FilaCorreccion fila = FilaCorreccion::DeLinea(rs);
    fila.idFactura = rs.Field(QStringLiteral("IdFactura"));
    fila.Concepto = rs.Field(QStringLiteral("Concepto"));
    fila.IdProducto = rs.Field(QStringLiteral("IdProducto"));
    fila.Estado = QStringLiteral("Factura Reversada");
    fila.HoraCorrec = ahora();
    fila.Responsable = UsuarioActual().Nombre();
    return BitacoraCorrecciones::Anotar(fila);
}

bool conJustificacion()
{
    // Either setting makes the justification mandatory and adds the justification row and the
    // mail.
    return ajustes().cierre.JustificacionReversiones || ajustes().notificaciones.EmailReversionFacturas;
}

} // namespace reversion_factura

namespace ReversionFactura {

Impuesto ImpuestoLinea(const QString& nombreProducto, Dinero valor)
{
    // Outside the "Comun" regime the whole value is base under code "0".
    if (ajustes().identidad.RegimenEstablecimiento != QLatin1String("Comun"))
        return {QStringLiteral("0"), valor, {}};
    // If several products share the name, the first one by CodigoAB decides the tax.
    Recordset p = ConnAdmin->Query(QStringLiteral("SELECT ImpX FROM PRODUCTOS WHERE NombreProducto = ? ORDER BY CodigoAB"), {nombreProducto});
    if (p.Eof())
        return {QStringLiteral("0"), {}, {}};
    const QString codigo = p.Texto(QStringLiteral("ImpX")).trimmed().right(1);
    if (codigo.isEmpty())
        return {QStringLiteral("0"), valor, {}};
    // The last character of ImpX is matched against the end of each tax row's name, in name order;
    // the first match wins, and no match leaves the whole value as base.
    for (const FilaXX0100& t : DAO_XX0100().FilasDe(QStringLiteral("Impuesto"), OrdenFilas::Nombre)) {
        if (!t.nombre.trimmed().endsWith(codigo))
            continue;
        // A rate that is not a number reads as 0, so the base is the value rounded to the peso. At
        // 19, a value of 11900 gives base 10000 and tax 1900.
        const double tasa = NumeroDeTexto(t.vr).value_or(0);
        // The base goes to the peso whatever the currency's decimals; the tax is what is left.
        const Dinero base = Dinero::DeValor(valor.Valor() / ((tasa + 100) / 100), 0, Dinero::Redondeo::MitadPar);
        return {t.descripcion, base, valor - base};
    }
    return {QStringLiteral("0"), valor, {}};
}

bool Reversar(int idFactura, const RegistroFactura& resumen)
{
    // Returns true once the transaction has run, even if the printed copy then fails.
    const QString mesa = resumen.Mesa;
    if (mesa.isEmpty())
        return false;
    // A room or waiting-list table that already holds another account is left alone.
    int clase = 1;
    // If TipoMesa throws, clase stays 1 and the pending-account check still runs.
    try {
        clase = TipoMesa(mesa);
    } catch (const std::exception&) {
    }
    if ((clase == 1 || clase == 3) &&
        ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA FROM COMANDAS WHERE IdMesa = ? AND Estado = 'Pendiente' LIMIT 1"), {mesa}).RecordCount() > 0) {
        MsgInformacion(QStringLiteral("Existe una mesa activa ") + mesa + QStringLiteral("  Tenga Cuidado !"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    // The answer is kept while the justification is asked. An empty justification ends the
    // reversal whatever the answer was.
    const bool si = MsgPregunta(QStringLiteral("Seguro de Reversar este Pago? "), QStringLiteral("    Reversar una Factura Cancelada   "));
    QString justificacion;
    if (reversion_factura::conJustificacion()) {
        justificacion = PedirTexto(QStringLiteral("Razon para reversar la cuenta"), ajustes().identidad.NombreEstablecimiento).value_or(QString()).trimmed();
        if (justificacion.isEmpty()) {
            MsgInformacion(QStringLiteral("Debe escribir una justificacion para reversar la factura"));
            return false;
        }
    }
    if (!si)
        return false;

    // Read before the transaction; the same recordset is walked inside it.
    Recordset filas = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {idFactura});
    if (filas.Eof()) {
        MsgInformacion(QStringLiteral("La factura %1 no tiene registros para reversar").arg(idFactura), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    const QString hora = reversion_factura::ahora();
    QVector<qlonglong> copias;
    Dinero total;
    QStringList correo;
    try {
        EnTransaccion(*ConnAdmin, [&] {
            for (; !filas.Eof(); filas.MoveNext()) {
                const qlonglong id = filas.Entero(QStringLiteral("IDCOMANDA"));
                const QString nombre = filas.Texto(QStringLiteral("NombreProducto"));
                const Dinero valor = Dinero::DeCampo(filas.Field(QStringLiteral("Valor")));
                // Received-amount lines with a non-zero value are voided, their name suffixed with
                // the amount. Lines that are neither these nor sales are left as they are.
                if (nombre.startsWith(QLatin1String("Valor recibido")) && !valor.EsCero()) {
                    copias << reversion_factura::copiar(filas);
                    LibroComandas::AnularRecibido(id, nombre + QStringLiteral("..") + TextoNumero(valor.Valor()), false);
                } else if (filas.Texto(QStringLiteral("Concepto")) == QLatin1String("Ventas")) {
                    copias << reversion_factura::copiar(filas);
                    const Dinero monto = Dinero::AlCentavo(valor);
                    // Only sales lines add to the total that the justification row and the mail
                    // report.
                    total += monto;
                    const Impuesto i = ImpuestoLinea(nombre, monto);
                    LibroComandas::ReabrirLinea(id, i.ImpX, i.BImp.Campo(), i.ImpVr.Campo());
                }
            }
            if (reversion_factura::conJustificacion()) {
                // Table, date and waiter are taken from the last line in IDCOMANDA order.
                filas.MoveLast();
                correo = {QStringLiteral("Factura Reversada"), filas.Texto(QStringLiteral("IdMesa")), justificacion, QStringLiteral("0"),
                          TextoNumero(total.Valor()), hora, filas.Texto(QStringLiteral("Mesero")), QString::number(idFactura),
                          UsuarioActual().Nombre(), QStringLiteral("Justificacion - Factura Reversada")};
                FilaCorreccion fila;
                fila.idMesa = filas.Field(QStringLiteral("IdMesa"));
                fila.Fecha = filas.Field(QStringLiteral("Fecha"));
                fila.Mesero = filas.Field(QStringLiteral("Mesero"));
                fila.idFactura = idFactura;
                fila.NombreProducto = justificacion;
                fila.Cantidad = 0;
                fila.Valor = total.Campo();
                fila.Hora = hora;
                fila.HoraCorrec = hora;
                fila.Estado = QStringLiteral("Justificacion - Factura Reversada");
                fila.Concepto = QStringLiteral("Justificacion");
                fila.Responsable = UsuarioActual().Nombre();
                fila.IdProducto = 0;
                // The justification row's key joins the copies, so it is queued with them.
                copias << BitacoraCorrecciones::Anotar(fila);
            }
            // These removals sit inside the transaction, so an error stops them together with the
            // line changes.
            DAO_SalidasFactura salidas;
            salidas.EliminarDescuentoFactura(idFactura);
            salidas.EliminarRetencionFactura(idFactura);
            DAO_Reservas().ReversarReserva(idFactura);
            DAO_CxPg().EliminarVenta(idFactura, resumen.Cliente.idTercero);
            // The central server's rows go with the reversal: queued apart, a failure there
            // would leave it reversed here and paid there.
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANDAS WHERE IdFactura = ? ORDER BY IDCOMANDA"), {idFactura});
            EncolarTodas(rs, CodigoTabla::Comandas, QStringLiteral("A"));
            for (qlonglong id : copias) {
                Recordset c = ConnAdmin->Query(QStringLiteral("SELECT * FROM CORRECCIONES WHERE idComanda = ?"), {id});
                Encolar(c, CodigoTabla::Correcciones, QStringLiteral("A"));
            }
            if (!correo.isEmpty())
                EncolarCorreo(CodigoTabla::Comandas, correo);
        });
    } catch (const std::exception& e) {
        // An error anywhere in the transaction block ends here, and the reversal is reported as
        // not done.
        MsgInformacion(QStringLiteral("La factura %1 no se reversó: %2").arg(idFactura).arg(QString::fromUtf8(e.what())), ajustes().identidad.NombreEstablecimiento);
        return false;
    }

    try {
        // Printed after the transaction. A failure here only informs, because the data change
        // already stands.
        ServiciosPago::Factura(idFactura, {}, {}, QStringLiteral("Factura Reversada "),
                               justificacion + QStringLiteral("\r\nHora de anulación: ") + reversion_factura::ahora());
    } catch (const std::exception& e) {
        MsgInformacion(QStringLiteral("La factura %1 quedó reversada, pero su copia no se pudo imprimir: %2").arg(idFactura).arg(QString::fromUtf8(e.what())),
                       ajustes().identidad.NombreEstablecimiento);
    }
    return true;
}

}
