#pragma once
#include <QByteArray>
#include <QString>

// Writes the text of an HTTP/1.0 request by hand, for a plain TCP socket, and cuts the text of
// the answer into its status line, header block and body. No networking of its own.
class clsHTTP {
public:
    // Adds the value, its "/" written "%2F", as the form parameter "r".
    void setComando(const QString& valor);
    QString comando() const;
    void setHost(const QString& h) { m_host = h; }
    QString host() const { return m_host; }
    // Kept in capitals.
    void setMetodo(const QString& m) { m_metodo = m.toUpper(); }
    QString metodo() const { return m_metodo; }
    void setURI(const QString& u) { m_uri = u; }
    QString URI() const { return m_uri; }

    // Kinds "GET" (the value percent-encoded, and written back into the caller's variable),
    // "POST" (the value as it is) and "HEADER"; any other kind adds nothing.
    void addParam(const QString& nombre, QString& valor, const QString& tipo);
    void addParam(const QString& nombre, const QString& valor, const QString& tipo);
    // Empties headers, query and form; method, host and URI stay.
    void limpiarParams();
    // The request text. Its Host and content headers join the stored headers, so a second call
    // without limpiarParams repeats them.
    QString generarPeticion();

    // Splits the answer at its first line break and its first empty line; false, keeping
    // nothing, when it has neither.
    bool convertirRespuesta(const QString& respuesta);
    QString LineaEstado() const { return m_estado; }
    QString Cabeceras() const { return m_cabeceras; }
    QString Cuerpo() const { return m_cuerpo; }
    // The number between the status line's first two blanks; 0 when there is none.
    int getResponseCode() const;
    // The rest of the body's line after the first occurrence of the name and one separator; ""
    // when the name is not there, "Error HTTP: " and the code when the status is not 200.
    QString getBodyData(const QString& nombre) const;
    // The same in the header block, after the name and ": ", whatever the status.
    QString getHeaderData(const QString& nombre) const;

    // Digits and ASCII letters as they are, every other character "%" and its code in the
    // Windows Western code page (cp1252), in capital hexadecimal without leading zeros.
    static QString CodificarUrlHttp(const QString& texto);
    // The text in cp1252, as the request goes over the socket; "?" for what it cannot hold.
    static QByteArray ACp1252(const QString& texto);
    static QString DeCp1252(const QByteArray& bytes);

private:
    QString m_metodo, m_host, m_uri, m_comando;
    QString m_cabecerasPeticion, m_consulta, m_formulario;
    QString m_estado, m_cabeceras, m_cuerpo;
};
