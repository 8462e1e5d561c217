#include "remote/XML.h"
#include "data/Interlocutor.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace soap_xml {

QString leer(QXmlStreamReader& x, const QString& metodo, QString* fallo)
{
    // Prefixes as written: no namespace is resolved, so an undeclared prefix is no error either.
    x.setNamespaceProcessing(false);
    const QStringList ruta{QStringLiteral("SOAP-ENV:Envelope"), QStringLiteral("SOAP-ENV:Body"),
                           QStringLiteral("ns1:") + metodo + QStringLiteral("Response"), QStringLiteral("return")};
    // Only the levels of the path are named; below them the depth is counted. The return element's
    // text is every text inside it, its children's included.
    QStringList camino;
    int profundidad = 0;
    int nivelTexto = 0;   // the return element's depth while inside it, else 0
    bool hallado = false;
    bool demasiadoProfunda = false;
    QString texto;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::DTD:
            // A document type may declare entities, even external ones: such an answer is refused.
            x.raiseError(QStringLiteral("la respuesta declara un tipo de documento"));
            break;
        case QXmlStreamReader::EntityReference:
            x.raiseError(QStringLiteral("entidad desconocida"));
            break;
        case QXmlStreamReader::StartElement:
            // A reader walking thousands of nested elements holds the caller for seconds: an
            // answer nested deeper than any the service writes is refused at once.
            if (++profundidad > XML::ProfundidadMaxima) {
                demasiadoProfunda = true;
                x.raiseError(QStringLiteral("más de %1 niveles de elementos anidados").arg(XML::ProfundidadMaxima));
                break;
            }
            if (profundidad <= ruta.size() && camino.size() == profundidad - 1) {
                camino << x.qualifiedName().toString();
                if (!hallado && camino == ruta) {
                    hallado = true;
                    nivelTexto = profundidad;
                }
            }
            break;
        case QXmlStreamReader::Characters:
            if (nivelTexto > 0)
                texto += x.text();
            break;
        case QXmlStreamReader::EndElement:
            if (profundidad == nivelTexto)
                nivelTexto = 0;
            if (camino.size() == profundidad)
                camino.removeLast();
            --profundidad;
            break;
        default:
            break;
        }
    }
    if (x.hasError()) {
        qWarning("Respuesta SOAP no valida: %s (linea %lld)", qPrintable(x.errorString()), x.lineNumber());
        const QString mensaje = demasiadoProfunda ? XML::RespuestaDemasiadoProfunda() : XML::RespuestaNoValida;
        if (fallo)
            *fallo = mensaje;
        else
            MsgInformacion(mensaje);
        return {};
    }
    if (!hallado)
        throw ErrorRespuestaSoap(QStringLiteral("La respuesta no trae el elemento /") + ruta.join(u'/'));
    return texto;
}

} // namespace soap_xml

QString XML::LeerRespuestaSoap(const QByteArray& respuesta, const QString& metodo)
{
    QXmlStreamReader x(respuesta);
    return soap_xml::leer(x, metodo, nullptr);
}

QString XML::LeerRespuestaSoap(const QByteArray& respuesta, const QString& metodo, QString& fallo)
{
    QXmlStreamReader x(respuesta);
    return soap_xml::leer(x, metodo, &fallo);
}

QString XML::LeerRespuestaSoap(const QString& respuesta, const QString& metodo)
{
    QXmlStreamReader x(respuesta);
    return soap_xml::leer(x, metodo, nullptr);
}

QString XML::RespuestaDemasiadoProfunda()
{
    return QStringLiteral("La respuesta del servidor no es válida: anida más de %1 niveles de elementos").arg(ProfundidadMaxima);
}
