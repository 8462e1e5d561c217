/*
 * Each Interlocutor call goes straight to the matching ModuleMsg box. Informar, Avisar and
 * Celebrar show the information, warning and success boxes. Preguntar returns the question box's
 * answer. The Pedir calls and MostrarDatos hand back whatever the number box, text box or records
 * dialog gives.
 */
#include "ui/touch/InterlocutorTactil.h"
#include "ui/touch/ModuleMsg.h"

void InterlocutorTactil::Informar(const QString& texto, const QString& titulo) { ModuleMsg::MsgInformacion(texto, titulo); }
void InterlocutorTactil::Avisar(const QString& texto, const QString& titulo) { ModuleMsg::MsgAviso(texto, titulo); }
void InterlocutorTactil::Celebrar(const QString& texto, const QString& titulo) { ModuleMsg::MsgExito(texto, titulo); }
bool InterlocutorTactil::Preguntar(const QString& texto, const QString& titulo) { return ModuleMsg::MsgPregunta(texto, titulo); }

std::optional<double> InterlocutorTactil::PedirNumero(const QString& texto, const QString& titulo, double inicial)
{
    // tipoNumero and limite are left to ModuleMsg's defaults.
    return ModuleMsg::PedirNumero(texto, titulo, inicial);
}

std::optional<QString> InterlocutorTactil::PedirTexto(const QString& texto, const QString& titulo, const QString& inicial)
{
    return ModuleMsg::PedirTexto(texto, titulo, inicial);
}

void InterlocutorTactil::MostrarDatos(const QString& texto, const Recordset& filas, const QString& titulo)
{
    ModuleMsg::MostrarFormularioDatos(texto, filas, titulo);
}
