#include "remote/ServicioCuentas.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/VariablesEntorno.h"
#include "parties/CuentasCentrales.h"
#include "remote/LeerJson.h"
#include "remote/WebService.h"
#include "remote/XML.h"
#include "shell/Acceso.h"

namespace servicio_cuentas {

const QString AvisoConexion = QStringLiteral("Error en la conexion con el servidor local");

// One call of the account service for a document (and the further parameters).
QString llamar(const QString& metodo, const QString& documento, const WebService::Parametros& mas = {})
{
    WebService::Parametros p{{QStringLiteral("documento"), documento}};
    p += mas;
    return WebService::InvokeWebService(WebService::SobreSoap(QStringLiteral("cxpg.") + metodo, p), QStringLiteral("urn:cxpg#") + metodo,
                                        WebService::DireccionServicio(UrlServicioWeb), metodo);
}

} // namespace servicio_cuentas

double ServicioCuentas::Saldo(const QString& documento)
{
    return NumeroDeTexto(servicio_cuentas::llamar(QStringLiteral("getSaldo"), documento)).value_or(0);
}

RegistroTercero ServicioCuentas::Tercero(const QString& documento)
{
    RegistroTercero t;
    const QString respuesta = servicio_cuentas::llamar(QStringLiteral("getTercero"), documento);
    if (respuesta.trimmed().isEmpty()) {
        MsgInformacion(servicio_cuentas::AvisoConexion);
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

bool ServicioCuentas::Debito(const QString& documento, double valor)
{
    const QString r = servicio_cuentas::llamar(QStringLiteral("setConsumo"), documento,
                                               {{QStringLiteral("valor"), WebService::TextoNumero(valor)},
                                                {QStringLiteral("concepto"), QStringLiteral("Consumo ") + NombreSucursal}})
                          .trimmed();
    if (r.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool numero = false;
    const double n = r.toDouble(&numero);
    return numero && n != 0;
}

void RegistrarCuentasCentrales()
{
    CuentasCentrales& c = CuentasCentrales::Instancia();
    Enlaces::Poner(c.Saldo, &ServicioCuentas::Saldo, "CuentasCentrales::Saldo");
    Enlaces::Poner(c.Tercero, &ServicioCuentas::Tercero, "CuentasCentrales::Tercero");
    Enlaces::Poner(c.Debito, &ServicioCuentas::Debito, "CuentasCentrales::Debito");
}
