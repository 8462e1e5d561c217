/*
 * Deletes pending order lines, and always asks for a justification first. EliminarMarcadas handles
 * a batch: it can print deletion tickets per table first, then deletes each line through
 * DAO_Correcciones::EliminacionComanda and counts the successes. EliminarConClaveMesero deletes a
 * single undispatched line, and only when the code typed belongs to that line's own waiter.
 */
#include "orders/BorradoComandas.h"
#include "data/Interlocutor.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "data/Enlaces.h"
#include "orders/ImpresionComandas.h"
#include "shell/Dao_Pw.h"
#include "shell/clsUsuario.h"
#include "orders/LibroComandas.h"

namespace BorradoComandas {

std::optional<QString> PedirJustificacion()
{
    // Repeats until the trimmed text has 5 or more characters. "  ok  " trims to "ok" (2
    // characters) and is asked again. Cancelling returns nothing.
    for (;;) {
        const std::optional<QString> texto = PedirTexto(QStringLiteral("Justifique la eliminacion de estos productos"), ajustes().identidad.NombreEstablecimiento);
        if (!texto)
            return std::nullopt;
        if (texto->trimmed().size() >= 5)
            return texto->trimmed();
        MsgInformacion(QStringLiteral("Debe escribir una justificacción más clara"));
    }
}

bool PuedeEliminarDespachadas()
{
    return UsuarioActual().FuncionActiva(QStringLiteral("Eliminar Comandas Despachadas"));
}

int EliminarMarcadas(const QVector<LineaMarcada>& marcadas)
{
    // An empty batch stops here, before any justification is asked for.
    if (marcadas.isEmpty()) {
        MsgInformacion(QStringLiteral("No hay elementos seleccionados"));
        return 0;
    }
    const std::optional<QString> justificacion = PedirJustificacion();
    if (!justificacion)
        return 0;
    if (ajustes().comandas.ValeAnulacionComandas) {
        // A mark of its own, so that no tablet poll takes these lines for its deletions.
        QStringList mesas;
        // Only repeats that follow each other are collapsed: tables A, A, B give one ticket for A
        // and one for B.
        for (const LineaMarcada& l : marcadas) {
            LibroComandas::MarcarImpresion(l.IdComanda, QStringLiteral("B"));
            if (mesas.isEmpty() || mesas.last() != l.Mesa)
                mesas << l.Mesa;
        }
        for (const QString& mesa : mesas)
            Enlaces::Usar(ImpresionComandas::Instancia().EliminaComandaFactura, "ImpresionComandas::EliminaComandaFactura")(
                mesa, *justificacion, 0, false);
    }
    DAO_Correcciones correcciones;
    int borradas = 0;
    // Only successful deletions are counted. A line that fails is passed over, and the rest are
    // still tried.
    for (const LineaMarcada& l : marcadas)
        if (correcciones.EliminacionComanda(l.IdComanda, *justificacion))
            ++borradas;
    return borradas;
}

bool EliminarConClaveMesero(int idComanda, const QString& clave)
{
    Recordset linea = ConnAdmin->Query(QStringLiteral(
        "SELECT Mesero, Desp, DespCoc FROM COMANDAS WHERE IDCOMANDA = ? AND Estado = 'Pendiente'"), {idComanda});
    // A missing or non-pending line, or one marked "S" as dispatched or dispatched from the
    // kitchen, is refused before any code is checked.
    if (linea.Eof() || linea.Texto(QStringLiteral("Desp")) == QLatin1String("S") || linea.Texto(QStringLiteral("DespCoc")) == QLatin1String("S"))
        return false;
    Dao_Pw pw;
    const clsUsuario quien = pw.getUsuarioClave(clave);
    const int mesero = pw.getPwNombre(linea.Texto(QStringLiteral("Mesero"))).idTercero;
    // The user found by the code must be the line's waiter. A waiter id of 0, or an empty user,
    // always refuses.
    if (quien.Vacio() || mesero == 0 || quien.id() != mesero)
        return false;
    // The justification is asked for only after every check has passed. Cancelling it deletes
    // nothing.
    const std::optional<QString> justificacion = PedirJustificacion();
    if (!justificacion || !DAO_Correcciones().EliminacionComanda(idComanda, *justificacion))
        return false;
    MsgExito(QStringLiteral("Reversion Realizada"), QStringLiteral("Correcto"));
    return true;
}

}
