/*
 * Relays loopback TCP connections between the terminal under test and a database server, and can
 * break them at chosen moments. The constructor starts a single thread that polls the listening
 * socket, a wake-up pipe and both ends of every open pair, copying bytes each way. setModo and
 * CortarEn change the mode under the mutex and write to the pipe, so the thread wakes and rebuilds
 * its poll set. A cut fires on a terminal chunk that contains COMMIT or the chosen fragment. The
 * cut switches the mode to its follow-up and counts one. The destructor stops the thread and
 * closes every socket.
 */
#include "Relevo.h"

#include <QByteArray>
#include <QUrl>

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace relevo {

// A terminal connection and its own connection to the server. A value of -1 marks a closed side,
// and the pair is dropped once both sides are -1.
struct Par {
    int terminal = -1, servidor = -1;
    bool esperaRespuesta = false;   // COMMIT went on: the server's answer is dropped, then both sides close
};

void cerrar(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// send may take only part of the buffer, so it loops until all n bytes are gone. MSG_NOSIGNAL
// turns a closed peer into an error instead of SIGPIPE.
bool enviar(int fd, const char* datos, ssize_t n)
{
    while (n > 0) {
        const ssize_t k = ::send(fd, datos, size_t(n), MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        datos += k;
        n -= k;
    }
    return true;
}

int conectar(int puerto)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(puerto));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace relevo

struct Relevo::Estado {
    int escucha = -1;
    // A pipe: one byte written to the write end ends the thread's poll wait.
    int despertar[2] = {-1, -1};
    int puertoServidor = 0;
    int puerto = 0;
    std::mutex m;
    // modo governs the next chunk; after a cut, despues replaces it.
    Modo modo = Modo::Normal, despues = Modo::Normal;
    QByteArray fragmento;   // the statement CortarSentencia waits for
    int cortes = 0;
    std::atomic<bool> fin{false};
    std::vector<relevo::Par> pares;
    std::thread hilo;

    void avisar()
    {
        const char c = 1;
        [[maybe_unused]] const auto n = ::write(despertar[1], &c, 1);
    }

    void correr()
    {
        char buf[65536];
        while (!fin) {
            Modo ahora;
            {
                std::lock_guard l(m);
                ahora = modo;
            }
            std::vector<pollfd> fds{{escucha, POLLIN, 0}, {despertar[0], POLLIN, 0}};
            std::vector<std::pair<size_t, bool>> quien;   // (pair, terminal side)
            // Under Congelar the pairs' sockets are left out of the poll, so their bytes wait
            // unread while new connections are still accepted.
            if (ahora != Modo::Congelar)
                for (size_t i = 0; i < pares.size(); ++i) {
                    if (pares[i].terminal >= 0) {
                        fds.push_back({pares[i].terminal, POLLIN, 0});
                        quien.emplace_back(i, true);
                    }
                    if (pares[i].servidor >= 0) {
                        fds.push_back({pares[i].servidor, POLLIN, 0});
                        quien.emplace_back(i, false);
                    }
                }
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                continue;
            // The pipe is drained so that the next poll does not return at once.
            if (fds[1].revents) {
                [[maybe_unused]] const auto n = ::read(despertar[0], buf, sizeof buf);
            }
            if (fds[0].revents & POLLIN) {
                int t = ::accept(escucha, nullptr, nullptr);
                if (t >= 0) {
                    // The mode as it is now: a connection made right after the mode changed may
                    // be seen in the same wake-up as the change.
                    bool rechazar;
                    {
                        std::lock_guard l(m);
                        rechazar = modo == Modo::Rechazar;
                    }
                    if (rechazar) {
                        relevo::cerrar(t);
                    } else {
                        // Each accepted terminal gets a new server connection. If the server
                        // cannot be reached, the terminal is closed at once.
                        int s = relevo::conectar(puertoServidor);
                        if (s < 0)
                            relevo::cerrar(t);
                        else
                            pares.push_back({t, s, false});
                    }
                }
            }
            for (size_t k = 2; k < fds.size(); ++k) {
                if (!fds[k].revents)
                    continue;
                relevo::Par& p = pares[quien[k - 2].first];
                const bool deTerminal = quien[k - 2].second;
                const int fd = deTerminal ? p.terminal : p.servidor;
                // One side may already have been closed earlier in this same pass, when the other
                // side of its pair hit end of file.
                if (fd < 0)
                    continue;
                const ssize_t n = ::read(fd, buf, sizeof buf);
                // End of file or an error on either side closes both sides.
                if (n <= 0) {
                    relevo::cerrar(p.terminal);
                    relevo::cerrar(p.servidor);
                    continue;
                }
                if (!deTerminal) {
                    // After a forwarded COMMIT, the server's reply is read and discarded and both
                    // sides close, so the terminal never learns the outcome.
                    if (p.esperaRespuesta) {
                        relevo::cerrar(p.terminal);
                        relevo::cerrar(p.servidor);
                    } else if (p.terminal >= 0 && !relevo::enviar(p.terminal, buf, n)) {
                        relevo::cerrar(p.terminal);
                        relevo::cerrar(p.servidor);
                    }
                    continue;
                }
                Modo corte = Modo::Normal;
                const QByteArray enviado = QByteArray::fromRawData(buf, int(n));
                {
                    std::lock_guard l(m);
                    // COMMIT only counts in the three commit modes, and the fragment only under
                    // CortarSentencia. The mode becomes despues within the same lock, so the next
                    // chunk sees the new mode.
                    const bool commit = enviado.contains("COMMIT")
                                        && (modo == Modo::CortarRespuestaCommit || modo == Modo::PerderCommit || modo == Modo::RetenerCommit);
                    if (commit || (modo == Modo::CortarSentencia && enviado.contains(fragmento))) {
                        corte = modo;
                        modo = despues;
                        ++cortes;
                    }
                }
                // PerderCommit and CortarSentencia drop the chunk unsent. RetenerCommit closes
                // only the terminal and leaves the server connection open without the COMMIT.
                switch (corte) {
                case Modo::CortarRespuestaCommit:
                    p.esperaRespuesta = true;
                    relevo::enviar(p.servidor, buf, n);
                    break;
                case Modo::PerderCommit:
                case Modo::CortarSentencia:
                    relevo::cerrar(p.terminal);
                    relevo::cerrar(p.servidor);
                    break;
                case Modo::RetenerCommit:
                    relevo::cerrar(p.terminal);
                    break;
                default:
                    if (!relevo::enviar(p.servidor, buf, n)) {
                        relevo::cerrar(p.terminal);
                        relevo::cerrar(p.servidor);
                    }
                }
            }
            // Pairs whose two sides are both closed are removed.
            std::erase_if(pares, [](const relevo::Par& p) { return p.terminal < 0 && p.servidor < 0; });
        }
        for (auto& p : pares) {
            relevo::cerrar(p.terminal);
            relevo::cerrar(p.servidor);
        }
    }
};

Relevo::Relevo(int puertoServidor) : m_e(std::make_unique<Estado>())
{
    m_e->puertoServidor = puertoServidor;
    m_e->escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    const int si = 1;
    ::setsockopt(m_e->escucha, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    // The address is value-initialised, so its port is 0. Binding to port 0 lets the system pick a
    // free port, which getsockname reads back.
    if (::bind(m_e->escucha, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_e->escucha, 16) != 0
        || ::getsockname(m_e->escucha, reinterpret_cast<sockaddr*>(&a), &largo) != 0 || ::pipe(m_e->despertar) != 0)
        throw std::runtime_error("the relay could not listen on 127.0.0.1");
    m_e->puerto = ntohs(a.sin_port);
    // The thread keeps a raw pointer, and the destructor joins it before m_e is released.
    m_e->hilo = std::thread([e = m_e.get()] { e->correr(); });
}

Relevo::~Relevo()
{
    // fin is set before the wake-up so that the woken loop sees it and exits.
    m_e->fin = true;
    m_e->avisar();
    m_e->hilo.join();
    ::close(m_e->escucha);
    ::close(m_e->despertar[0]);
    ::close(m_e->despertar[1]);
}

int Relevo::Puerto() const
{
    return m_e->puerto;
}

void Relevo::setModo(Modo m, Modo despues)
{
    {
        std::lock_guard l(m_e->m);
        m_e->modo = m;
        m_e->despues = despues;
        // Every mode change starts the cut count again from 0.
        m_e->cortes = 0;
    }
    m_e->avisar();
}

void Relevo::CortarEn(const QByteArray& fragmento, Modo despues)
{
    {
        std::lock_guard l(m_e->m);
        // The fragment is stored before the mode changes, so CortarSentencia is seen together with
        // the new fragment.
        m_e->fragmento = fragmento;
    }
    setModo(Modo::CortarSentencia, despues);
}

int Relevo::Cortes() const
{
    std::lock_guard l(m_e->m);
    return m_e->cortes;
}

QString Relevo::Ruta(const QString& rutaServidor) const
{
    QUrl u(rutaServidor);
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(m_e->puerto);
    return u.toString();
}
