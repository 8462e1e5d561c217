#pragma once
#include "remote/clsHTTP.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// Asks the master terminal's local web server to bring this branch's data ("getdatos"): one
// HTTP/1.0 POST to "/winsock/" over a plain socket, the whole exchange written to a console.
// Everything is driven by the socket's signals; nothing waits in a loop.
class ActualizacionServidor : public QObject {
    Q_OBJECT
public:
    explicit ActualizacionServidor(const QString& servidor = QStringLiteral("localhost"), quint16 puerto = 80,
                                   QObject* parent = nullptr);
    ~ActualizacionServidor() override;

    // Builds the request, connects and sends it once connected. Nothing happens while an
    // exchange is under way.
    void EnviarPeticionServidor();
    // The request text for this branch (station code: key and branch code).
    QString Peticion();
    // Shows the answer and reads its "dato"; true when the server did what was asked.
    bool ProcesarRespuestaServidor(const QString& respuesta);
    // Line breaks as the console shows them: every break a carriage return and line feed.
    static QString NormalizarSaltos(const QString& texto);

    // Milliseconds allowed to connect, and then for the whole answer (10 000).
    void setTiempoEspera(int milisegundos) { m_espera = milisegundos; }
    QString Consola() const { return m_consola; }
    QString Estado() const { return m_estado; }
    bool EnCurso() const { return m_enCurso; }

signals:
    // One more console text (already ended by its line break).
    void Escrito(const QString& texto);
    void EstadoCambiado(const QString& estado);
    // The exchange ended, answered or not.
    void Terminado();

private:
    QString m_servidor;
    quint16 m_puerto;
    clsHTTP m_http;
    QTcpSocket m_socket;
    QTimer m_reloj;
    QByteArray m_buffer;
    QString m_peticion;
    QString m_consola;
    QString m_estado;
    int m_espera = 10000;
    bool m_enCurso = false;
    bool m_conectado = false;

    void EscribirConsola(const QString& texto);
    void ponerEstado(const QString& estado);
    void alConectar();
    void alCerrar();
    void alFallar(QAbstractSocket::SocketError error);
    void alAgotarse();
    void terminar();
};
