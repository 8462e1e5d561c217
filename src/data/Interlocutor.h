#pragma once
#include <QString>
#include <optional>

class Recordset;

// How the core asks the person at the terminal. The UI answers with the system's own boxes;
// tests answer from a script. Titles left empty take the establishment name.
class Interlocutor {
public:
    virtual ~Interlocutor() = default;
    virtual void Informar(const QString& texto, const QString& titulo) = 0;          // MsgInformacion
    virtual void Avisar(const QString& texto, const QString& titulo) = 0;            // MsgAviso
    // Good news or a plain fact (MsgExito): told as information, not as a refusal.
    virtual void Celebrar(const QString& texto, const QString& titulo) { Informar(texto, titulo); }
    virtual bool Preguntar(const QString& texto, const QString& titulo) = 0;         // MsgPregunta: true for yes
    virtual std::optional<double> PedirNumero(const QString& texto, const QString& titulo, double inicial) = 0;
    virtual std::optional<QString> PedirTexto(const QString& texto, const QString& titulo, const QString& inicial) = 0;
    // MostrarFormularioDatos: records listed under a text. Where nothing can list them, the text.
    virtual void MostrarDatos(const QString& texto, const Recordset& filas, const QString& titulo);
};

// The one in use. Without one installed, questions get "no"/nothing and notices go to stderr.
Interlocutor& Persona();
void InstalarPersona(Interlocutor* p);

// A lost server connection is told once an action: the connection's own notice says it, and
// until the person acts again (the event loop next waits) a message that repeats it is not shown.
// Work in the background (a timer's refresh) tells nothing: the next action finds the loss.
namespace PerdidaConexion {
// The sentence every message of a lost connection carries.
QString Frase();
// Shows the notice, unless the loss was told in this action or the work is in the background.
void Contar(const QString& aviso);
// The loss told is forgotten when the event loop next waits, or when a person is installed; or
// at once, so that the next loss is told within this action (a commit whose outcome is news).
void Olvidar();
// While one lives, a loss is not told by the connection's notice (which would say the action
// did not complete): the caller tells what did happen, in a message of its own that carries the
// sentence. Later repeats of the loss in this action stay quiet, as after the notice.
class Propia {
public:
    Propia();
    ~Propia();
    Propia(const Propia&) = delete;
    Propia& operator=(const Propia&) = delete;
};
// While one lives, this thread's work is in the background.
class Fondo {
public:
    Fondo();
    ~Fondo();
    Fondo(const Fondo&) = delete;
    Fondo& operator=(const Fondo&) = delete;
};
}

// The message procedures every subsystem calls. MsgInformacion tells a refusal or an error;
// MsgExito a success or a plain fact (the welcome, a process finished).
void MsgInformacion(const QString& texto, const QString& titulo = {});
void MsgExito(const QString& texto, const QString& titulo = {});
// What an action left standing (an invoice kept and its number, money taken): told even when it
// speaks of a loss of the connection already told.
void MsgDesenlace(const QString& texto, const QString& titulo = {});
void MsgAviso(const QString& texto, const QString& titulo = {});
bool MsgPregunta(const QString& texto, const QString& titulo = {});
std::optional<double> PedirNumero(const QString& texto, const QString& titulo = {}, double inicial = 0);
std::optional<QString> PedirTexto(const QString& texto, const QString& titulo = {}, const QString& inicial = {});
void MostrarFormularioDatos(const QString& texto, const Recordset& filas, const QString& titulo = {});
