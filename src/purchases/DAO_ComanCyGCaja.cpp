// The open day's outflows as the cash count and the cash transfer see them.
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/Encolar.h"
#include "purchases/DAO_ComanCyG.h"
#include "shell/clsUsuario.h"

#include <QTime>
#include <cmath>

namespace dao_comancyg_caja {

// Rows after a time of day, hours before 05:00 belonging to the end of the business day; ""
// and "00:00:00" take the whole day.
QString despues(const QString& hora, Parametros& p)
{
    // An empty text or "00:00:00" adds neither a condition nor a parameter, so the sum covers
    // every row of the table.
    if (hora.isEmpty() || hora == QLatin1String("00:00:00"))
        return {};
    // The prefix makes the early hours sort after the evening: 23:10:00 becomes "123:10:00" and a
    // row at 01:30:00 becomes "201:30:00", which compares greater, so that row counts as later.
    p << (hora < QLatin1String("05:00:00") ? QStringLiteral("2") : QStringLiteral("1")) + hora;
    return QStringLiteral(" AND (CASE WHEN Hora < '05:00:00' THEN '2' ELSE '1' END || Hora) > ?");
}

// Reads the column "total" of the first row, and gives 0 when there is no row; query errors are
// not caught here and reach the caller.
double suma(const QString& sql, const Parametros& p)
{
    Recordset rs = ConnAdmin->Query(sql, p);
    return rs.Eof() ? 0 : rs.Doble(QStringLiteral("total"));
}

} // namespace dao_comancyg_caja

double DAO_ComanCyG::totalEfectivo(const QString& hora)
{
    Parametros p;
    const QString f = dao_comancyg_caja::despues(hora, p);
    return dao_comancyg_caja::suma(QStringLiteral(
        "SELECT SUM(Valor) AS total FROM COMANCYG WHERE Concepto = 'Compras y Gastos' AND Especie = 'Efectivo' "
        "AND Estado = 'Cancelado'") + f, p);
}

// Each line counts as its absolute value, unlike totalEfectivo, which keeps the stored sign.
double DAO_ComanCyG::totalCyG(const QString& hora)
{
    Parametros p;
    const QString f = dao_comancyg_caja::despues(hora, p);
    return dao_comancyg_caja::suma(QStringLiteral("SELECT SUM(ABS(Valor)) AS total FROM COMANCYG WHERE Concepto = 'Compras y Gastos'") + f, p);
}

bool DAO_ComanCyG::RegistrarTraslado(const QString& tipo, double valor, const QString& motivo)
{
    // The stored sign comes from the name, not from the amount passed: -50000 or 50000 given to
    // "ENTREGAR EFECTIVO" are both stored as -50000, and under any other name as 50000.
    const double v = tipo == QLatin1String("ENTREGAR EFECTIVO") ? -std::abs(valor) : std::abs(valor);
    try {
        Transaccion t;
        const qlonglong id = ConnAdmin->Insert(QStringLiteral(
            "INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, Especie, Estado, IdFactura, "
            "Concepto, ok, IdProducto, Detalle, Imp, Codigo, ImpX, ImpVr, CantidadRegistro, CodigoC, CodigoAB, Tercero) "
            "VALUES ('87', ?, 1, ?, ?, ?, ?, 'Efectivo', 'Cancelado', '0', 'Traslado Efectivo', '0', '0', ?, 0, 0, '0', 0, 1, "
            "'132505001', '0', '0')"),
            {tipo, v, FechaTrabajo, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), UsuarioActual().Nombre(),
             motivo.left(50)});
        // The new row is read back by the key Insert returned and queued with action "A" before
        // Confirmar, so it is committed together with its queue entry.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM COMANCYG WHERE IDCOMANDA = ?"), {id});
        Encolar(rs, CodigoTabla::ComanCyG, QStringLiteral("A"));
        t.Confirmar();
        return true;
    } catch (const ErrorBD& e) {
        // Inside an outer transaction the error goes up so that the caller's transaction decides.
        // Only a call standing alone shows the message and returns false.
        if (ConnAdmin->EnTransaccion())
            throw;
        MsgInformacion(QStringLiteral("Error %1 (%2) in procedure RegistrarTraslado of Módulo de clase DAO_ComanCyG")
                           .arg(e.Numero())
                           .arg(e.Descripcion()));
        return false;
    }
}
