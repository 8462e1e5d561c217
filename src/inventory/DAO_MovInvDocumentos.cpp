// Remission and receipt documents: their counters in the settings table and the readers of their
// lines. A document is the set of movement rows that share its concept, number and third party.
#include "catalogue/CodigoCatalogo.h"
#include "data/DAO_XX0100.h"
#include "data/Dinero.h"
#include "data/FechaTrabajo.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/clsConnAdmin.h"
#include "inventory/DAO_MovInv.h"
#include "catalogue/ErrorInventario.h"
#include "inventory/FechasInventario.h"

#include <QDate>
#include <cmath>

namespace dao_movinv_documentos {

// Key of the remission counter in the settings table that DAO_XX0100 reads and advances. Changing
// this text points every caller at a different counter.
const QString Remision = QStringLiteral("Numero de Remision");
const QString Recibo = QStringLiteral("Numero de Recibo Productos y/o Insumos");

// The number a counter holds: an empty one counts as 0; one that is not a number raises.
int numero(const QVariant& v, const QString& contador)
{
    // A blank stored value counts as 0, so a counter that holds nothing yields 1 as its next
    // number.
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
        return 0;
    const auto n = NumeroDeTexto(t);
    // NumeroDeTexto yields nothing for text it cannot read, and negative values are refused as
    // well, so a damaged counter stops numbering with ErrorBD -13 instead of restarting.
    if (!n || *n < 0)
        throw ErrorBD(-13, QStringLiteral("El consecutivo \"%1\" no es un número: %2").arg(contador, t));
    // The parsed value goes through Dinero::RedondearCifra before the int conversion, so a stored
    // value such as "41.0" reads as 41.
    return int(Dinero::RedondearCifra(*n));
}

// Reads the counter without writing it, so this is only a preview. Two terminals can get the same
// value, and the number later taken by tomar can differ. Example: stored "41" gives 42; a counter
// that does not exist gives 1.
int siguiente(const QString& contador)
{
    const auto leido = DAO_XX0100().Contador(contador);
    return (leido ? numero(*leido, contador) : 0) + 1;
}

// Compare and set: the update only takes the number it read, so of two terminals one waits and
// then reads again.
int tomar(const QString& contador)
{
    int r = 0;
    // The retries and the final throw all run inside EnTransaccion on the shared connection, so a
    // failure leaves the lambda through its exception and r stays 0.
    EnTransaccion(*ConnAdmin, [&] {
        // At most 100 rounds of reading and retrying before giving up.
        for (int intento = 0; intento < 100; ++intento) {
            DAO_XX0100 ajustes;
            const auto leido = ajustes.Contador(contador);
            if (!leido) {
                // A counter that does not exist yet is created holding "1", and that 1 is the
                // number taken. If the creation fails, for example because another terminal
                // created it first, the loop reads the counter again.
                if (ajustes.CrearSiFalta(contador, QStringLiteral("1"))) {
                    r = 1;
                    return;
                }
                continue;
            }
            const int n = numero(*leido, contador) + 1;
            // The stored text read in this round is passed as the expected value. Example: the
            // counter read "41", so "42" is written only if it still holds "41"; otherwise another
            // round starts.
            if (ajustes.AvanzarContador(contador, QString::number(n), *leido)) {
                r = n;
                return;
            }
        }
        // Reached only after all 100 rounds lost the race or failed to create the counter.
        throw ErrorInventario(QStringLiteral("No se pudo tomar el número de \"%1\": inténtelo de nuevo").arg(contador));
    });
    return r;
}

} // namespace dao_movinv_documentos

int DAO_MovInv::NuevoNumeroRemision()
{
    // Preview for labels such as DocumentoRemision::Rotulo. Nothing is reserved, so the saved
    // document can get a higher number.
    return dao_movinv_documentos::siguiente(dao_movinv_documentos::Remision);
}

int DAO_MovInv::NuevoNumeroRecibo()
{
    return dao_movinv_documentos::siguiente(dao_movinv_documentos::Recibo);
}

QString DAO_MovInv::ContadorRemision()
{
    return dao_movinv_documentos::Remision;
}

QString DAO_MovInv::ContadorRecibo()
{
    return dao_movinv_documentos::Recibo;
}

// The arguments are passed to numero in the opposite order. The same rules apply: blank gives 0,
// and text that is not a number raises.
int DAO_MovInv::NumeroContador(const QString& contador, const QString& guardado)
{
    return dao_movinv_documentos::numero(guardado, contador);
}

int DAO_MovInv::SecuenciaNumeroRemision()
{
    // Consumes a number. This is what grabarCreacion calls when it saves a remission.
    return dao_movinv_documentos::tomar(dao_movinv_documentos::Remision);
}

int DAO_MovInv::SecuenciaNumeroRecibo()
{
    // Consumes a receipt number. It is used both for creating receipts and for confirming them.
    return dao_movinv_documentos::tomar(dao_movinv_documentos::Recibo);
}

namespace dao_movinv_documentos {

// Turns a document number given in any variant into the text stored in NumeroRR.
QString texto(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A whole double prints without decimals, so 12.0 becomes "12" and matches the stored
        // text; 12.5 keeps its decimals through toString.
        return v.toDouble() == std::floor(v.toDouble()) ? QString::number(qlonglong(v.toDouble())) : v.toString();
    default:
        return v.toString().trimmed();
    }
}

} // namespace dao_movinv_documentos

QVector<RegistroMovimiento> DAO_MovInv::getDocumento(const QVariant& numero, bool esRecibo, const RegistroTercero& tercero, bool hoy)
{
    const QString n = dao_movinv_documentos::texto(numero);
    // The order of these values follows the placeholders in the query: number, concept, then the
    // third party's document.
    Parametros p{n, esRecibo ? QStringLiteral("Recibo") : QStringLiteral("Remision"), tercero.IdDocumento};
    QString sucursal;
    if (!tercero.CodigoSucursal.isEmpty()) {
        // The branch code ends with the text the third party carries.
        sucursal = QStringLiteral(" AND SyA LIKE ?");
        p << QStringLiteral("%") + tercero.CodigoSucursal;
    }
    // The open day's rows are read from movinvhoy and older days from movinv. ABS over
    // CantidadRegistro, falling back to Cantidad, makes every returned quantity non-negative.
    Recordset rs = ConnAdmin->Query(QStringLiteral(
        "SELECT ID AS id, Codigo AS CODIGO, Nombre AS NOMBRE, Concepto AS CONCEPTO, Fecha AS FECHA, ABS(COALESCE(CantidadRegistro, Cantidad)) AS cnt, "
        "Unidad AS UNIDAD, IdTercero AS IDTERCERO, NumeroRR, Control AS CONTROL, Confirmado AS confirmado, COSTO AS Costo "
        "FROM %1 WHERE NumeroRR = ? AND Concepto = ? AND IdTercero = ?%2 ORDER BY ID")
                                        .arg(hoy ? QStringLiteral("movinvhoy") : QStringLiteral("movinv"), sucursal),
                                    p);
    QVector<RegistroMovimiento> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroMovimiento m;
        m.Id = int(rs.Entero(QStringLiteral("id")));
        m.Nombre = rs.Texto(QStringLiteral("NOMBRE"));
        m.Cantidad = rs.Doble(QStringLiteral("cnt"));
        m.Codigo = CodigoCatalogo::Normalizar(rs.Field(QStringLiteral("CODIGO")));
        m.Concepto = rs.Texto(QStringLiteral("CONCEPTO"));
        m.Fecha = rs.Texto(QStringLiteral("FECHA"));
        m.Unidad = rs.Texto(QStringLiteral("UNIDAD"));
        // A NULL number is reported as "0" instead of an empty text.
        m.NumeroRR = rs.Field(QStringLiteral("NumeroRR")).isNull() ? QStringLiteral("0") : rs.Texto(QStringLiteral("NumeroRR"));
        // Control is filled with the number searched for, not with the CONTROL column selected
        // above.
        m.Control = n;
        m.Confirmado = rs.Bool(QStringLiteral("confirmado"));
        m.Costo = rs.Doble(QStringLiteral("Costo"));
        m.IdTercero = rs.Field(QStringLiteral("IDTERCERO")).isNull() ? QStringLiteral("0") : rs.Texto(QStringLiteral("IDTERCERO"));
        r.append(m);
    }
    // When nothing matches, the result holds one default record. Callers such as
    // CargarRemisionRecibida and DocumentoRegistrado::Cargar skip it because its Id is not above
    // 0.
    if (r.isEmpty())
        r.append(RegistroMovimiento());
    return r;
}

QVector<RegistroMovimiento> DAO_MovInv::getRecibosDia(const QString& numero)
{
    const QString hoy = FechaTrabajoTexto();
    // Without a number, the query lists the day's unconfirmed receipts grouped into one row per
    // control, number, third party and branch, with confirmado forced to 0. With a number, it
    // returns every row of that number for the day, confirmed or not, in ID order.
    Recordset rs = numero.isEmpty()
        ? ConnAdmin->Query(QStringLiteral(
              "SELECT M.Concepto AS CONCEPTO, M.Control AS CONTROL, M.NumeroRR AS NUMERORR, M.Fecha AS fecha, M.IdTercero AS Documento, "
              "M.SyA AS SyA, T.Nombre AS nombre, 0 AS confirmado FROM movinvhoy M INNER JOIN TERCEROS T ON T.IdDocumento = M.IdTercero "
              "WHERE M.Confirmado = 0 AND M.Concepto = 'Recibo' AND M.Fecha = ? "
              "GROUP BY M.Control, M.Concepto, M.NumeroRR, M.Fecha, M.IdTercero, M.SyA, T.Nombre ORDER BY M.Control, M.NumeroRR"),
                           {hoy})
        : ConnAdmin->Query(QStringLiteral(
              "SELECT M.Concepto AS CONCEPTO, M.Control AS CONTROL, M.NumeroRR AS NUMERORR, M.Fecha AS fecha, M.IdTercero AS Documento, "
              "M.SyA AS SyA, T.Nombre AS nombre, M.Confirmado AS confirmado FROM movinvhoy M "
              "INNER JOIN TERCEROS T ON T.IdDocumento = M.IdTercero WHERE M.Concepto = 'Recibo' AND M.Fecha = ? AND M.NumeroRR = ? "
              "ORDER BY M.ID"),
                           {hoy, numero});
    QVector<RegistroMovimiento> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        RegistroMovimiento m;
        m.Concepto = rs.Texto(QStringLiteral("CONCEPTO"));
        m.Control = rs.Texto(QStringLiteral("CONTROL"));
        m.NumeroRR = rs.Texto(QStringLiteral("NUMERORR"));
        m.Fecha = rs.Texto(QStringLiteral("fecha"));
        m.IdTercero = rs.Texto(QStringLiteral("Documento"));
        m.SyA = rs.Texto(QStringLiteral("SyA"));
        m.Confirmado = rs.Bool(QStringLiteral("confirmado"));
        // The name to show: the branch and its third party, or the third party alone.
        m.Detalle = rs.Texto(QStringLiteral("nombre"));
        if (!m.SyA.isEmpty()) {
            // One extra query per row that carries a branch. When no branch row is found, Detalle
            // keeps the third party's name alone.
            Recordset s = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM SUCYAGEN WHERE Tercero = ? AND IdSyA = ?"), {m.IdTercero, m.SyA});
            if (!s.Eof())
                m.Detalle = s.Texto(QStringLiteral("Nombre")) + QStringLiteral(" - ") + m.Detalle;
        }
        r.append(m);
    }
    // An empty day returns one default record whose Concepto is empty, which Remitentes skips.
    if (r.isEmpty())
        r.append(RegistroMovimiento());
    return r;
}

Recordset DAO_MovInv::getHistoricoRemisionesRs(const QString& fechaInicial, const QString& fechaFinal)
{
    const QString a = FechasInventario::Iso(fechaInicial);
    const QString b = FechasInventario::Iso(fechaFinal);
    const QString seleccion = QStringLiteral(
        "SELECT Concepto AS CONCEPTO, MAX(Hora) AS HORA, Fecha AS FECHA, NumeroRR AS Documento, Detalle AS DETALLE, IdTercero AS idTercero, "
        "SyA FROM %1 M WHERE Fecha >= ? AND Fecha <= ? AND (Concepto = 'Recibo' OR Concepto = 'Remision') "
        "GROUP BY NumeroRR, Concepto, Detalle, IdTercero, SyA, Fecha");
    // The closed days come from movinv. Grouping makes each document one row, with its latest
    // Hora.
    QString sql = seleccion.arg(QStringLiteral("movinv"));
    Parametros p{a, b};
    // The open day's documents are still in the open day's table.
    const QString hoy = FechaTrabajoTexto();
    // The open day's table joins the union only when the working day lies inside the range. Both
    // of its bounds are bound to that day alone.
    if (a <= hoy && hoy <= b) {
        sql += QStringLiteral(" UNION ") + seleccion.arg(QStringLiteral("movinvhoy"));
        p << hoy << hoy;
    }
    // UNION drops rows that are identical in both tables. The order is by FECHA, then Documento,
    // then CONCEPTO.
    return ConnAdmin->Query(sql + QStringLiteral(" ORDER BY 3, 4, 1"), p);
}

Recordset DAO_MovInv::ListaDocumentosRs(const QString& fechaInicial, const QString& fechaFinal, const QString& concepto, int idTercero,
                                        const QString& idSyA)
{
    Parametros p{FechasInventario::Iso(fechaInicial), FechasInventario::Iso(fechaFinal)};
    QString filtro;
    if (concepto == QLatin1String("Todos")) {
        filtro = QStringLiteral("(M.Concepto = 'Remision' OR M.Concepto = 'Recibido')");
    } else {
        filtro = QStringLiteral("M.Concepto = ?");
        p << concepto;
    }
    // The third party filter applies only for an id above 0, and the branch filter only together
    // with a third party.
    if (idTercero > 0) {
        filtro += QStringLiteral(" AND M.IdTercero = ?");
        p << QString::number(idTercero);
        if (!idSyA.isEmpty()) {
            filtro += QStringLiteral(" AND M.SyA = ?");
            p << idSyA;
        }
    }
    // Only movinv is read, so the open day's documents are not listed. Grouping turns the lines of
    // a document into one row.
    return ConnAdmin->Query(QStringLiteral(
        "SELECT M.Concepto AS CONCEPTO, M.Control AS nRemision, M.NumeroRR AS nDocumento, M.Fecha AS fecha, T.Nombre AS Tercero, "
        "M.IdTercero AS Documento, M.SyA AS SyA FROM movinv M INNER JOIN TERCEROS T ON T.IdDocumento = M.IdTercero "
        "WHERE M.Fecha >= ? AND M.Fecha <= ? AND %1 "
        "GROUP BY M.Control, M.Concepto, M.NumeroRR, M.Fecha, T.Nombre, M.IdTercero, M.SyA ORDER BY M.Fecha").arg(filtro),
                            p);
}
