#pragma once
#include <QString>
#include <QVector>
#include <optional>

// Deleting pending order lines with a justification, as the correction form does it from
// either of its panels. Every deletion goes through EliminacionComanda.
namespace BorradoComandas {

struct LineaMarcada {
    int IdComanda = 0;
    QString Mesa;
};

// Asks for the justification until it has at least 5 characters; nothing when the person
// cancels.
std::optional<QString> PedirJustificacion();
// The signed-in user may delete dispatched lines (the list panel) rather than one line at a
// time with the waiter's code.
bool PuedeEliminarDespachadas();
// Deletes the marked lines: asks for the justification (cancel deletes nothing), prints one
// deletion ticket per table when "Vale Anulacion Comandas" is on, then deletes each line. The
// number of lines deleted; a line another terminal deleted meanwhile is passed over.
int EliminarMarcadas(const QVector<LineaMarcada>& marcadas);
// One line, undispatched, by its own waiter's code (employee code followed by password), with
// a justification. True when it was deleted.
bool EliminarConClaveMesero(int idComanda, const QString& clave);

}
