#pragma once
#include <QString>
#include <optional>

class Recordset;

// The system's own boxes, shown modally over the active window. Screens normally reach them
// through the core's message procedures (data/Interlocutor.h), which InterlocutorTactil answers
// with these; a screen that needs the number box's limit calls PedirNumero here directly.
// An empty caption gives the establishment's name as the title. A box asked for while another
// is open opens on top of it; each shows its own message.
namespace ModuleMsg {

bool MsgPregunta(const QString& texto, const QString& caption = {});
void MsgInformacion(const QString& texto, const QString& caption = {});
void MsgExito(const QString& texto, const QString& caption = {});
void MsgAviso(const QString& texto, const QString& caption = {});
void MostrarFormularioDatos(const QString& texto, const Recordset& rows, const QString& caption = {});
// Nothing when the box is closed with its close box.
std::optional<double> PedirNumero(const QString& texto, const QString& caption = {}, double inicial = 0,
                                  qint32 tipoNumero = 0, double limite = 0);
std::optional<QString> PedirTexto(const QString& texto, const QString& caption = {}, const QString& inicial = {});

}
