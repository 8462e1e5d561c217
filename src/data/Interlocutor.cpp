#include "data/Interlocutor.h"
#include "data/clsConnAdmin.h"
#include <QAbstractEventDispatcher>
#include <QThread>
#include <cstdio>

namespace {
class PersonaAusente : public Interlocutor {
public:
    void Informar(const QString& t, const QString& ti) override { std::fprintf(stderr, "%s: %s\n", qPrintable(ti), qPrintable(t)); }
    void Avisar(const QString& t, const QString& ti) override { Informar(t, ti); }
    bool Preguntar(const QString& t, const QString& ti) override { Informar(t, ti); return false; }
    std::optional<double> PedirNumero(const QString& t, const QString& ti, double) override { Informar(t, ti); return std::nullopt; }
    std::optional<QString> PedirTexto(const QString& t, const QString& ti, const QString&) override { Informar(t, ti); return std::nullopt; }
};
PersonaAusente ausente;
Interlocutor* actual = nullptr;
}

namespace interlocutor {
thread_local bool perdidaContada = false;
thread_local int trabajoFondo = 0;
thread_local int perdidaPropia = 0;
thread_local QMetaObject::Connection esperaLazo;

// A handler's own wording of a loss already told, or of one met in the background.
bool repitePerdida(const QString& texto)
{
    return (perdidaContada || trabajoFondo > 0) && texto.contains(PerdidaConexion::Frase());
}

// No box waits for the person while a transaction of the connection is open: the server would
// end it meanwhile (and what followed would run half on a new connection), and every other
// terminal would wait for its rows. A notice is shown once the transaction ends.
template <class F>
void mostrar(F&& caja)
{
    if (!ConnAdmin || !ConnAdmin->AvisarAlTerminar(caja))
        caja();
}
}

Interlocutor& Persona() { return actual ? *actual : ausente; }
void InstalarPersona(Interlocutor* p)
{
    actual = p;
    PerdidaConexion::Olvidar();
}

QString PerdidaConexion::Frase()
{
    return QStringLiteral("Se perdió la conexión con el servidor de la base de datos");
}

void PerdidaConexion::Olvidar()
{
    interlocutor::perdidaContada = false;
    QObject::disconnect(interlocutor::esperaLazo);
}

void PerdidaConexion::Contar(const QString& aviso)
{
    if (interlocutor::perdidaContada || interlocutor::trabajoFondo > 0)
        return;
    // Marked before the box opens: what its own event loop runs meanwhile stays quiet too.
    interlocutor::perdidaContada = true;
    QObject::disconnect(interlocutor::esperaLazo);
    if (interlocutor::perdidaPropia == 0)
        interlocutor::mostrar([aviso] { Persona().Informar(aviso, {}); });
    // The action ends when the event loop waits for the person again.
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread()))
        interlocutor::esperaLazo = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, d, [] { Olvidar(); }, Qt::DirectConnection);
}

PerdidaConexion::Propia::Propia() { ++interlocutor::perdidaPropia; }
PerdidaConexion::Propia::~Propia() { --interlocutor::perdidaPropia; }

PerdidaConexion::Fondo::Fondo() { ++interlocutor::trabajoFondo; }
PerdidaConexion::Fondo::~Fondo() { --interlocutor::trabajoFondo; }

void MsgInformacion(const QString& texto, const QString& titulo)
{
    if (!interlocutor::repitePerdida(texto))
        interlocutor::mostrar([texto, titulo] { Persona().Informar(texto, titulo); });
}
void MsgExito(const QString& texto, const QString& titulo)
{
    interlocutor::mostrar([texto, titulo] { Persona().Celebrar(texto, titulo); });
}
void MsgDesenlace(const QString& texto, const QString& titulo)
{
    interlocutor::mostrar([texto, titulo] { Persona().Informar(texto, titulo); });
}
void MsgAviso(const QString& texto, const QString& titulo)
{
    if (!interlocutor::repitePerdida(texto))
        interlocutor::mostrar([texto, titulo] { Persona().Avisar(texto, titulo); });
}
bool MsgPregunta(const QString& texto, const QString& titulo) { return Persona().Preguntar(texto, titulo); }
std::optional<double> PedirNumero(const QString& texto, const QString& titulo, double inicial) { return Persona().PedirNumero(texto, titulo, inicial); }
std::optional<QString> PedirTexto(const QString& texto, const QString& titulo, const QString& inicial) { return Persona().PedirTexto(texto, titulo, inicial); }

void Interlocutor::MostrarDatos(const QString& texto, const Recordset&, const QString& titulo) { Informar(texto, titulo); }
void MostrarFormularioDatos(const QString& texto, const Recordset& filas, const QString& titulo)
{
    interlocutor::mostrar([texto, filas, titulo] { Persona().MostrarDatos(texto, filas, titulo); });
}
