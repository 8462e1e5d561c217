#pragma once
// A small HTTP server on 127.0.0.1 (a free port) for the network clients' tests. It runs in the
// test's own thread: it answers while the client under test waits in its event loop.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <gtest/gtest.h>

class ServidorPrueba : public QObject {
public:
    // Given the whole request, the bytes to answer with; an empty answer leaves the client
    // waiting (the connection stays open).
    using Respuesta = std::function<QByteArray(const QByteArray& peticion)>;

    explicit ServidorPrueba(Respuesta r = {}) : m_respuesta(std::move(r))
    {
        // The clients must reach this server directly, whatever proxy the machine names.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        EXPECT_TRUE(m_servidor.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { leer(s); });
            }
        });
    }

    quint16 Puerto() const { return m_servidor.serverPort(); }
    QString Url(const QString& ruta = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Puerto()).arg(ruta);
    }
    void setRespuesta(Respuesta r) { m_respuesta = std::move(r); }
    // The server hangs up on every request without a word.
    void setColgar(bool c) { m_colgar = c; }
    // Every complete request received, as its bytes.
    const QList<QByteArray>& Peticiones() const { return m_peticiones; }

    // An HTTP/1.0 answer with the status line given and the body.
    static QByteArray Http(const QByteArray& estado, const QByteArray& cuerpo,
                           const QByteArray& tipo = "text/xml; charset=utf-8")
    {
        return "HTTP/1.0 " + estado + "\r\nContent-Type: " + tipo + "\r\nContent-Length: " + QByteArray::number(cuerpo.size())
               + "\r\nConnection: close\r\n\r\n" + cuerpo;
    }

private:
    QTcpServer m_servidor;
    Respuesta m_respuesta;
    QList<QByteArray> m_peticiones;
    bool m_colgar = false;
    QHash<QTcpSocket*, QByteArray> m_recibido;

    void leer(QTcpSocket* s)
    {
        QByteArray& r = m_recibido[s];
        r += s->readAll();
        const qsizetype fin = r.indexOf("\r\n\r\n");
        if (fin < 0)
            return;
        qsizetype largo = 0;
        for (const QByteArray& linea : r.left(fin).split('\n'))
            if (linea.toLower().startsWith("content-length:"))
                largo = linea.mid(15).trimmed().toLongLong();
        // The body, and the final line break some clients add after it.
        if (r.size() < fin + 4 + largo)
            return;
        m_peticiones << r;
        const QByteArray salida = m_respuesta ? m_respuesta(r) : QByteArray();
        r.clear();
        if (m_colgar) {
            s->disconnectFromHost();
            return;
        }
        if (salida.isEmpty())
            return;
        s->write(salida);
        s->disconnectFromHost();
    }
};
