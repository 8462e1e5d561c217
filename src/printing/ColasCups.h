#pragma once
// The printer layer's questions to the CUPS scheduler, through its library.
#include "printing/Impresora.h"

#include <QHash>
#include <QStringList>
#include <cups/ipp.h>

namespace impresora {

struct ColasCups {
    bool servidor = false;   // a scheduler answered
    QStringList nombres;     // in the order CUPS lists its destinations
    QHash<QString, Impresoras::EstadoCola> colas;
};

// The queues of a CUPS-Get-Printers answer (printer-name, printer-make-and-model,
// printer-is-accepting-jobs, printer-state, printer-state-reasons); null is no scheduler.
ColasCups LeerColas(ipp_t* respuesta);
// Asks the scheduler now; without one, an answer with no queues.
ColasCups PreguntarColas();
// The default destination: LPDEST or PRINTER, else the scheduler's; "" when none.
QString PreguntarPredeterminada();

} // namespace impresora

namespace Impresoras {
// Forgets what CUPS said of its queues: the next question asks it again.
void Releer();
}
