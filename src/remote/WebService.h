#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <utility>

// The client of the central server's SOAP 1.1 account service: one POST of a request envelope,
// the text of the answer's return element back.
namespace WebService {

// What the person is told when the service does not answer in time.
inline const QString SinRespuesta = QStringLiteral("El servidor no respondió a tiempo");

// The base address (the third line of acceso), "/" unless it ends with one, "ws/index.php".
QString DireccionServicio(const QString& base);
// A text as the content of an element: "&", "<", ">" and quotes escaped.
QString EscaparXml(const QString& texto);
// A number as the service reads it, whatever the machine's locale: the shortest form, no
// grouping, a decimal point ("2000", "2000.5").
QString TextoNumero(double valor);

using Parametros = QList<std::pair<QString, QString>>;
// The request envelope of a method: the XML declaration, Envelope, Body and the method element
// (xmlns "urn:WsControllerwsdl") holding one element per parameter, in order, each value escaped.
// Nothing between the pieces but the one blank after the Envelope tag.
QString SobreSoap(const QString& elementoMetodo, const Parametros& parametros);

// Posts the request to the address with the SOAPAction given (unquoted) and returns the text of
// the answer's return element for the method; "" on any failure. A status other than 200 (a SOAP
// fault among them) is told with its code; no answer within TiempoEspera tells the person
// SinRespuesta; a connection that fails, or an answer without the return element, is told in a
// Spanish sentence that says what to do, the procedure's own words going to the log; an answer that
// is not valid XML is refused as XML::LeerRespuestaSoap says. The call waits for the answer
// behind the modal notice the screens register; no second call starts while one waits.
QString InvokeWebService(const QString& peticion, const QString& accion, const QString& url, const QString& metodo);
// The same call for a caller that tells the person itself: nothing is shown, and what went wrong
// (no answer in time, no connection, a status other than 200, an answer that cannot be read) is
// written to fallo, "" when the call answered.
QString InvokeWebService(const QString& peticion, const QString& accion, const QString& url, const QString& metodo, QString& fallo);

// Milliseconds allowed for the whole exchange (10 000 unless set).
int TiempoEspera();
void setTiempoEspera(int milisegundos);
bool LlamadaEnCurso();

// The screens show a modal notice while a call waits: called with true before the request goes
// and with false once the call has ended, however it ended.
using AvisoEspera = std::function<void(bool esperando)>;
void RegistrarAvisoEspera(AvisoEspera aviso);

}
