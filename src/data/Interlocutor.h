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
// While one lives, this thread's work is in the background.
class Fondo {
public:
    Fondo();
    ~Fondo();
    Fondo(const Fondo&) = delete;
    Fondo& operator=(const Fondo&) = delete;
};
}

// The message procedures every subsystem calls.
void MsgInformacion(const QString& texto, const QString& titulo = {});
void MsgAviso(const QString& texto, const QString& titulo = {});
bool MsgPregunta(const QString& texto, const QString& titulo = {});
std::optional<double> PedirNumero(const QString& texto, const QString& titulo = {}, double inicial = 0);
std::optional<QString> PedirTexto(const QString& texto, const QString& titulo = {}, const QString& inicial = {});
void MostrarFormularioDatos(const QString& texto, const Recordset& filas, const QString& titulo = {});
