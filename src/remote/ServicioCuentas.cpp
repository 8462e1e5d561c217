/*
 * Implements the central account calls over SOAP and registers them in CuentasCentrales. Saldo and
 * Debito go through llamar, which posts with the InvokeWebService overload that shows its own
 * message and gives an empty answer on failure. Tercero uses the overload that returns the failure
 * text. It turns any failure, empty answer or malformed JSON into a thrown ErrorCuentaCentral that
 * advises trying again. Debito counts as charged only when the answer is "true" or a non-zero
 * number.
 */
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

#include <cmath>
#include <optional>

namespace servicio_cuentas {

const QString AvisoConexion = QStringLiteral("Error en la conexion con el servidor local");

// One call of the account service for a document (and the further parameters).
QString llamar(const QString& metodo, const QString& documento, const WebService::Parametros& mas = {})
{
    // documento is always the first parameter; the extra ones follow in the order given, which is
    // the order SobreSoap writes them.
    WebService::Parametros p{{QStringLiteral("documento"), documento}};
    p += mas;
    // For getSaldo this posts the element cxpg.getSaldo with the SOAPAction urn:cxpg#getSaldo and
    // reads the getSaldo return element.
    return WebService::InvokeWebService(WebService::SobreSoap(QStringLiteral("cxpg.") + metodo, p), QStringLiteral("urn:cxpg#") + metodo,
                                        WebService::DireccionServicio(UrlServicioWeb), metodo);
}

ErrorCuentaCentral fallo(const QString& causa)
{
    return ErrorCuentaCentral(QStringLiteral("%1: %2. No se tomó ningún saldo; inténtelo de nuevo.").arg(AvisoConexion, causa));
}

const QString Incompleta = QStringLiteral("la respuesta llegó incompleta o mal formada");

// A number, or a text that is one whole (a service may quote its figures); nothing else.
std::optional<double> numero(const ValorJson& v)
{
    // A JSON number is taken as it is. A text such as " 1500.5 " is trimmed and parsed, while
    // "abc", "" or a text that parses to infinity or NaN gives no value.
    if (v.tipo() == ValorJson::Tipo::Numero)
        return v.Numero();
    if (v.tipo() != ValorJson::Tipo::Texto)
        return std::nullopt;
    bool ok = false;
    const double n = v.Texto().trimmed().toDouble(&ok);
    return ok && std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
}

} // namespace servicio_cuentas

Dinero ServicioCuentas::Saldo(const QString& documento)
{
    // The balance as the service keeps it, to the centavo.
    const std::optional<double> n = NumeroDeTexto(servicio_cuentas::llamar(QStringLiteral("getSaldo"), documento));
    // When NumeroDeTexto finds no number, Dinero() is returned. Otherwise the value is rounded to
    // 2 decimals in the MitadPar mode.
    return n ? Dinero::DeValor(*n, 2, Dinero::Redondeo::MitadPar) : Dinero();
}

RegistroTercero ServicioCuentas::Tercero(const QString& documento)
{
    using namespace servicio_cuentas;
    RegistroTercero t;
    QString problema;
    const QString respuesta = WebService::InvokeWebService(
        WebService::SobreSoap(QStringLiteral("cxpg.getTercero"), {{QStringLiteral("documento"), documento}}),
        QStringLiteral("urn:cxpg#getTercero"), WebService::DireccionServicio(UrlServicioWeb), QStringLiteral("getTercero"), problema);
    // A transport failure is thrown before the body is examined, carrying the reason
    // InvokeWebService wrote; that overload has shown nothing to the person.
    if (!problema.isEmpty())
        throw fallo(problema);
    if (respuesta.trimmed().isEmpty())
        throw fallo(QStringLiteral("el servidor no envió respuesta"));
    // The whole object or nothing: a cut answer must never be read as a name and a balance.
    const ValorJson j = LeerJson(respuesta);
    // ErroresJson is checked as well, so a parse that produced an object but reported errors is
    // still refused.
    if (!j.EsObjeto() || !ErroresJson().isEmpty())
        throw fallo(Incompleta);
    const ValorJson nombre = j.Miembro(QStringLiteral("nombre"));
    // An empty name (or an empty object): the service knows no such holder.
    const bool conNombre = j.Existe(QStringLiteral("nombre"));
    // Two cases mean "no such holder" and return the empty record: a nombre that is blank text, or
    // an object with neither nombre nor saldo, such as {}. An object with saldo but no nombre goes
    // on to the checks below.
    if ((conNombre && nombre.tipo() == ValorJson::Tipo::Texto && nombre.Texto().trimmed().isEmpty())
        || (!conNombre && !j.Existe(QStringLiteral("saldo"))))
        return t;
    const ValorJson doc = j.Miembro(QStringLiteral("documento"));
    const std::optional<double> saldo = numero(j.Miembro(QStringLiteral("saldo")));
    // From here on, every field must be usable: nombre a text, saldo a number or numeric text, and
    // documento a text or a number. Anything else is a malformed answer, not an unknown holder.
    if (nombre.tipo() != ValorJson::Tipo::Texto || !saldo
        || (doc.tipo() != ValorJson::Tipo::Texto && doc.tipo() != ValorJson::Tipo::Numero))
        throw fallo(Incompleta);
    t.Nombre = nombre.Texto();
    t.IdDocumento = doc.Texto();
    // Cupo is the negated remote balance: a saldo of 25000 gives a Cupo of -25000, and a saldo of
    // -25000 gives 25000.
    t.Cupo = -Dinero::AlCentavo(*saldo);
    return t;
}

bool ServicioCuentas::Debito(const QString& documento, Dinero valor)
{
    // TextoNumero writes the amount with a decimal point whatever the locale; the concept names
    // this branch from the settings.
    const QString r = servicio_cuentas::llamar(QStringLiteral("setConsumo"), documento,
                                               {{QStringLiteral("valor"), WebService::TextoNumero(valor.Valor())},
                                                {QStringLiteral("concepto"), QStringLiteral("Consumo ") + ajustes().sucursal.NombreSucursal}})
                          .trimmed();
    // Success is "true" in any letter case, or any number other than zero, such as "1" or "15".
    // "0", "false", "" and any other text count as not charged.
    if (r.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool numero = false;
    const double n = r.toDouble(&numero);
    return numero && n != 0;
}

void RegistrarCuentasCentrales()
{
    CuentasCentrales& c = CuentasCentrales::Instancia();
    // Each ServicioCuentas function is bound to the matching slot of the single CuentasCentrales
    // instance.
    Enlaces::Poner(c.Saldo, &ServicioCuentas::Saldo, "CuentasCentrales::Saldo");
    Enlaces::Poner(c.Tercero, &ServicioCuentas::Tercero, "CuentasCentrales::Tercero");
    Enlaces::Poner(c.Debito, &ServicioCuentas::Debito, "CuentasCentrales::Debito");
}
