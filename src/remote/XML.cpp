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
    QStringList camino;
    bool hallado = false;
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
            camino << x.qualifiedName().toString();
            if (!hallado && camino == ruta) {
                hallado = true;
                texto = x.readElementText(QXmlStreamReader::IncludeChildElements);
                camino.removeLast();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (!camino.isEmpty())
                camino.removeLast();
            break;
        default:
            break;
        }
    }
    if (x.hasError()) {
        qWarning("Respuesta SOAP no valida: %s (linea %lld)", qPrintable(x.errorString()), x.lineNumber());
        if (fallo)
            *fallo = XML::RespuestaNoValida;
        else
            MsgInformacion(XML::RespuestaNoValida);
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
