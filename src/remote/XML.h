#pragma once
#include "remote/LeerJson.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

// An answer that is well-formed but lacks the return element the call looks for.
class ErrorRespuestaSoap : public std::runtime_error {
public:
    explicit ErrorRespuestaSoap(const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), m_descripcion(descripcion) {}
    QString Descripcion() const { return m_descripcion; }
private:
    QString m_descripcion;
};

namespace XML {
// The message shown when the answer is not XML that can be read.
inline const QString RespuestaNoValida = QStringLiteral("La respuesta del servidor no es válida");
// The deepest nesting of elements read, as deep as the JSON reader goes; an answer nested deeper
// is refused with the message below.
inline constexpr int ProfundidadMaxima = ProfundidadMaximaJson;
QString RespuestaDemasiadoProfunda();

// The text of the element /SOAP-ENV:Envelope/SOAP-ENV:Body/ns1:<metodo>Response/return of a
// SOAP answer. The prefixes are matched as they are written, whatever namespace they stand for.
// An answer that is not well-formed XML, that carries a document type (its entities are never
// read) or that nests elements deeper than ProfundidadMaxima is refused: the person is told and
// the result is "". Raises ErrorRespuestaSoap when the element is not there.
QString LeerRespuestaSoap(const QByteArray& respuesta, const QString& metodo);
// The same, telling nobody: an answer that cannot be read writes RespuestaNoValida to fallo.
QString LeerRespuestaSoap(const QByteArray& respuesta, const QString& metodo, QString& fallo);
QString LeerRespuestaSoap(const QString& respuesta, const QString& metodo);
}
