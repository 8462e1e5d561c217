#include "data/Interlocutor.h"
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

Interlocutor& Persona() { return actual ? *actual : ausente; }
void InstalarPersona(Interlocutor* p) { actual = p; }

void MsgInformacion(const QString& texto, const QString& titulo) { Persona().Informar(texto, titulo); }
void MsgAviso(const QString& texto, const QString& titulo) { Persona().Avisar(texto, titulo); }
bool MsgPregunta(const QString& texto, const QString& titulo) { return Persona().Preguntar(texto, titulo); }
std::optional<double> PedirNumero(const QString& texto, const QString& titulo, double inicial) { return Persona().PedirNumero(texto, titulo, inicial); }
std::optional<QString> PedirTexto(const QString& texto, const QString& titulo, const QString& inicial) { return Persona().PedirTexto(texto, titulo, inicial); }

void Interlocutor::MostrarDatos(const QString& texto, const Recordset&, const QString& titulo) { Informar(texto, titulo); }
void MostrarFormularioDatos(const QString& texto, const Recordset& filas, const QString& titulo) { Persona().MostrarDatos(texto, filas, titulo); }
