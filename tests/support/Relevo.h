#pragma once
#include <QString>
#include <memory>

// A TCP relay on 127.0.0.1 between a terminal and the test server, that fails as a network does:
// it cuts or holds what passes when told to. It runs on a thread of its own, so that a terminal
// blocked in a statement on the test's thread still has its bytes carried.
class Relevo {
public:
    enum class Modo {
        Normal,
        CortarRespuestaCommit,   // COMMIT reaches the server; once it has answered, the terminal's connection drops unanswered
        PerderCommit,            // the connection drops as COMMIT is sent: the server never gets it
        RetenerCommit,           // the terminal's connection drops; COMMIT stays in the relay and the server's side stays open
        Congelar,                // nothing passes either way, and both sides stay open
        Rechazar,                // new connections close at once: the server cannot be reached
        CortarSentencia,         // the connection drops as the statement set by CortarEn is sent: the server never gets it
    };
    // Relays to the test server's port.
    explicit Relevo(int puertoServidor);
    ~Relevo();
    Relevo(const Relevo&) = delete;
    Relevo& operator=(const Relevo&) = delete;

    int Puerto() const;
    // The cutting modes act on the next COMMIT, then the relay goes on as `despues` says.
    void setModo(Modo m, Modo despues = Modo::Normal);
    // The connection drops in the middle of the work, as the next statement holding `fragmento`
    // is sent; then the relay goes on as `despues` says.
    void CortarEn(const QByteArray& fragmento, Modo despues = Modo::Normal);
    // How many COMMITs (or statements) the current cutting mode has acted on (0 or 1).
    int Cortes() const;
    // A database address of the test server, through this relay.
    QString Ruta(const QString& rutaServidor) const;

private:
    struct Estado;
    std::unique_ptr<Estado> m_e;
};
