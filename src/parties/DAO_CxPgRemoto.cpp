#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "shell/BitacoraCorrecciones.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "remote/LeerJson.h"
#include "remote/WebService.h"
#include "remote/XML.h"
#include "shell/Acceso.h"

namespace cxpg_remoto {

const QString AvisoConexion = QStringLiteral("Error en la conexion con el servidor local");

// One call of the account service for a document (and the further parameters).
QString llamar(const QString& metodo, const QString& documento, const WebService::Parametros& mas = {})
{
    WebService::Parametros p{{QStringLiteral("documento"), documento}};
    p += mas;
    return WebService::InvokeWebService(WebService::SobreSoap(QStringLiteral("cxpg.") + metodo, p), QStringLiteral("urn:cxpg#") + metodo,
                                        WebService::DireccionServicio(UrlServicioWeb), metodo);
}

// A movement of the inbox that could not be booked stays in the audit log.
void rechazar(const QString& documento, const QString& valor, const QString& motivo)
{
    BitacoraCorrecciones().registrar(QStringLiteral("Documento %1 valor %2").arg(documento, valor), QStringLiteral("Movimiento Remoto Rechazado"),
                                 motivo, 0, QStringLiteral("0"), QString());
}

} // namespace cxpg_remoto

double DAO_CxPg::getSaldoRemoto(const QString& documento)
{
    return NumeroDeTexto(cxpg_remoto::llamar(QStringLiteral("getSaldo"), documento)).value_or(0);
}

RegistroTercero DAO_CxPg::getTerceroRemoto(const QString& documento)
{
    RegistroTercero t;
    const QString respuesta = cxpg_remoto::llamar(QStringLiteral("getTercero"), documento);
    if (respuesta.trimmed().isEmpty()) {
        MsgInformacion(cxpg_remoto::AvisoConexion);
        return t;
    }
    const ValorJson j = LeerJson(respuesta);
    if (!j.EsObjeto()) {
        MsgInformacion(XML::RespuestaNoValida);
        return t;
    }
    t.Nombre = j.Miembro(QStringLiteral("nombre")).Texto();
    t.IdDocumento = j.Miembro(QStringLiteral("documento")).Texto();
    t.Cupo = -j.Miembro(QStringLiteral("saldo")).Numero();
    return t;
}

bool DAO_CxPg::setDebitoRemoto(const QString& documento, double valor)
{
    const QString r = cxpg_remoto::llamar(QStringLiteral("setConsumo"), documento,
                                          {{QStringLiteral("valor"), WebService::TextoNumero(valor)},
                                           {QStringLiteral("concepto"), QStringLiteral("Consumo ") + NombreSucursal}})
                          .trimmed();
    if (r.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool numero = false;
    const double n = r.toDouble(&numero);
    return numero && n != 0;
}

void DAO_CxPg::aplicarMovimientoRemoto()
{
    // A poll never joins (and rolls back with) a transaction it knows nothing of.
    if (ConnAdmin->EnTransaccion())
        return;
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
        if (doc.isEmpty()) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Sin documento"));
            return;
        }
        if (!monto) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Valor no valido"));
            return;
        }
        if (*monto == 0)
            return;
        const RegistroTercero t = DAO_Terceros().IdTerceroPorDocumento(doc);
        if (t.idTercero == 0) {
            cxpg_remoto::rechazar(doc, texto, QStringLiteral("Documento desconocido"));
            return;
        }
        if (*monto > 0)
            RegistrarDebito(t.idTercero, QStringLiteral("REGISTRO REMOTO"), *monto, concepto, QStringLiteral("ND"), QStringLiteral("1"), 0, QString());
        else
            RegistrarCredito(t.idTercero, QStringLiteral("REGISTRO REMOTO"), *monto, QStringLiteral("Abono de servidor"), QStringLiteral("NC"),
                             QStringLiteral("1"), 0, QString());
    });
    return tomado;
}
