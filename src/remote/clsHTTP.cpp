/*
 * Builds the text of an HTTP/1.0 request from parts added one at a time, and splits an answer's
 * text back into its status line, header block and body. Parameters pile up in three strings
 * (query, form and request headers) until limpiarParams empties them. generarPeticion adds Host
 * and, for POST, the content headers to that same state before joining everything. After
 * convertirRespuesta stores an answer, getResponseCode, getBodyData and getHeaderData read from
 * its parts.
 */
#include "remote/clsHTTP.h"

#include <QStringList>

namespace cls_http {

// The characters of cp1252's bytes 0x80 to 0x9F; the five bytes it leaves undefined stand for
// the control characters of the same code, as Windows reads them.
constexpr char32_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character in cp1252; "?" for one it has not.
unsigned char byteCp1252(char32_t c)
{
    // ASCII and 0xA0–0xFF map to themselves, and only 0x80–0x9F are looked up in kAlto by linear
    // search: U+20AC is entry 0, so it becomes byte 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

bool esAlfanumerico(unsigned char b)
{
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

const QString kSalto = QStringLiteral("\r\n");

} // namespace cls_http

QByteArray clsHTTP::ACp1252(const QString& texto)
{
    QByteArray r;
    r.reserve(texto.size());
    for (char32_t c : texto.toUcs4())
        r.append(char(cls_http::byteCp1252(c)));
    return r;
}

QString clsHTTP::DeCp1252(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Bytes outside 0x80–0x9F equal their code point, and every kAlto entry lies below
        // U+10000, so one UTF-16 unit holds each character.
        const char32_t c = u >= 0x80 && u < 0xA0 ? cls_http::kAlto[u - 0x80] : u;
        r.append(QChar(char16_t(c)));
    }
    return r;
}

QString clsHTTP::CodificarUrlHttp(const QString& texto)
{
    QString r;
    for (char32_t c : texto.toUcs4()) {
        // Each character is converted to cp1252 first: space gives "%20", "é" gives "%E9" and the
        // euro sign gives "%80". A character cp1252 lacks becomes "?" and so "%3F".
        const unsigned char b = cls_http::byteCp1252(c);
        if (cls_http::esAlfanumerico(b))
            r += QChar(b);
        else
            r += u'%' + QString::number(b, 16).toUpper();
    }
    return r;
}

void clsHTTP::setComando(const QString& valor)
{
    // Each call appends another "r" form field. comando() turns every "%2F" back into "/",
    // including one that was typed literally in the value.
    m_comando = QString(valor).replace(u'/', QLatin1String("%2F"));
    addParam(QStringLiteral("r"), m_comando, QStringLiteral("POST"));
}

QString clsHTTP::comando() const
{
    return QString(m_comando).replace(QLatin1String("%2F"), QLatin1String("/"));
}

void clsHTTP::addParam(const QString& nombre, QString& valor, const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t == QLatin1String("GET")) {
        // Only GET values are encoded, and the result is written back through the reference. The
        // const overload passes a copy, so its caller's string is left as it was.
        valor = CodificarUrlHttp(valor);
        if (!m_consulta.isEmpty())
            m_consulta += u'&';
        m_consulta += nombre + u'=' + valor;
    } else if (t == QLatin1String("POST")) {
        if (!m_formulario.isEmpty())
            m_formulario += u'&';
        m_formulario += nombre + u'=' + valor;
    } else if (t == QLatin1String("HEADER")) {
        if (!m_cabecerasPeticion.isEmpty())
            m_cabecerasPeticion += cls_http::kSalto;
        m_cabecerasPeticion += nombre + QStringLiteral(": ") + valor;
    }
}

void clsHTTP::addParam(const QString& nombre, const QString& valor, const QString& tipo)
{
    QString copia = valor;
    addParam(nombre, copia, tipo);
}

void clsHTTP::limpiarParams()
{
    m_cabecerasPeticion.clear();
    m_consulta.clear();
    m_formulario.clear();
}

QString clsHTTP::generarPeticion()
{
    addParam(QStringLiteral("Host"), m_host, QStringLiteral("HEADER"));
    const bool post = m_metodo == QLatin1String("POST");
    const QString cuerpo = post ? m_formulario : QString();
    if (post) {
        addParam(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("HEADER"));
        addParam(QStringLiteral("Content-Length"), QString::number(cuerpo.size()), QStringLiteral("HEADER"));
    }
    // The request line comes first, then the header lines joined by CRLF, a blank line, the body
    // and a closing CRLF. "?" is added only when some GET parameter exists.
    return m_metodo + u' ' + m_uri + (m_consulta.isEmpty() ? QString() : u'?' + m_consulta) + QStringLiteral(" HTTP/1.0")
           + cls_http::kSalto + m_cabecerasPeticion + cls_http::kSalto + cls_http::kSalto + cuerpo + cls_http::kSalto;
}

bool clsHTTP::convertirRespuesta(const QString& respuesta)
{
    const qsizetype linea = respuesta.indexOf(cls_http::kSalto);
    const qsizetype vacia = respuesta.indexOf(QStringLiteral("\r\n\r\n"));
    if (linea < 0 || vacia < 0) {
        m_estado.clear();
        m_cabeceras.clear();
        m_cuerpo.clear();
        return false;
    }
    // For example, "HTTP/1.0 200 OK\r\nA: b\r\n\r\nx" gives linea 15 and vacia 21, so the headers
    // are mid(17, 4) = "A: b" and the body is "x".
    m_estado = respuesta.left(linea);
    // An answer without headers has its empty line right after the status line.
    m_cabeceras = vacia > linea ? respuesta.mid(linea + 2, vacia - linea - 2) : QString();
    m_cuerpo = respuesta.mid(vacia + 4);
    return true;
}

int clsHTTP::getResponseCode() const
{
    const QStringList partes = m_estado.split(u' ');
    // "HTTP/1.0 200 OK" splits into three parts and gives 200. "HTTP/1.0 200" has only two parts
    // and gives 0, as does a second part that is not a number.
    return partes.size() < 3 ? 0 : partes.at(1).toInt();
}

namespace cls_http {
// The rest of the line after the name and a separator of the given width.
QString valorTras(const QString& texto, const QString& nombre, int separador)
{
    // The name is matched anywhere, not only at a line start. With body "id=5\r\nok=1" and name
    // "ok", inicio is 9 and, with no later line break, "1" is returned.
    const qsizetype i = texto.indexOf(nombre);
    if (i < 0 || nombre.isEmpty())
        return {};
    const qsizetype inicio = i + nombre.size() + separador;
    if (inicio >= texto.size())
        return {};
    const qsizetype fin = texto.indexOf(kSalto, inicio);
    return texto.mid(inicio, fin < 0 ? -1 : fin - inicio);
}
}

QString clsHTTP::getBodyData(const QString& nombre) const
{
    const int codigo = getResponseCode();
    if (codigo != 200)
        return QStringLiteral("Error HTTP: ") + QString::number(codigo);
    return cls_http::valorTras(m_cuerpo, nombre, 1);
}

QString clsHTTP::getHeaderData(const QString& nombre) const
{
    return cls_http::valorTras(m_cabeceras, nombre, 2);
}
