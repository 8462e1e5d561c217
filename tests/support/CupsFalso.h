#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// A CUPS scheduler for one test: a small IPP server on a local port that the printer layer is
// pointed at (CUPS_SERVER), with the system's printers in use. It answers the list of queues,
// the default one and print jobs; queues are declared with lpoptions' words about them, and
// every job it receives is kept. The server and the printer choice are restored at the end.
class CupsFalso {
public:
    CupsFalso();
    ~CupsFalso();
    CupsFalso(const CupsFalso&) = delete;
    CupsFalso& operator=(const CupsFalso&) = delete;

    // A queue and lpoptions' words about it, for example
    // "printer-make-and-model='Local Raw Printer' printer-state=3 printer-state-reasons=none".
    void Cola(const QString& nombre, const QString& opciones);
    // A raw queue, idle and taking jobs.
    void ColaCruda(const QString& nombre);
    void Predeterminada(const QString& nombre);
    // Jobs are refused (a queue that went away between the question and the job).
    void LpFalla(bool falla = true);
    // The bytes of each job taken for that queue, in order.
    QList<QByteArray> Trabajos(const QString& cola) const;
    // How many times the list of queues was asked for.
    int Preguntas() const;
    // Closes the clients' connections, as a scheduler does with those left idle.
    void CerrarConexiones();

    struct Estado;

private:
    std::shared_ptr<Estado> m_estado;
    int m_escucha = -1;
    QByteArray m_servidorAnterior;
    bool m_habiaServidor = false;
    std::thread m_aceptar;
};
