#pragma once
// Sending composed documents: each copy one job of its own, opened by printer name when it starts
// and ended or dropped by its scope. A failure is raised in words for the person, never hidden,
// and nothing else is printed in the document's place.
#include "printing/Impresora.h"
#include "pos_printing/DocumentoPos.h"
#include "pos_printing/RegistroRutaImpresion.h"

#include <functional>
#include <optional>

namespace EnvioPos {

// Somewhere documents can go: an installed printer, or the built-in PDF printer named for
// invoices or for a ticket route (the test of the printouts that stay silent without one).
bool HayImpresoras();
// "Ninguna" and an empty name stand for no printer.
bool EsImpresora(const QString& nombre);
// The invoice printer, looked up now: "Imprimir Factura En" when installed, else the default
// printer, else the first installed one; "" when there is none.
QString ImpresoraFactura();
// Copies of each kitchen ticket per printer: "Numero De Comandas", 1 when missing, not a number
// or not above 0.
int CopiasComanda();

// Prints the document on that printer, one job per copy; raises ErrorImpresora. tipo names the
// job ("Factura 12"), and the file when the printer is the PDF one.
void Imprimir(const QString& impresora, const DocumentoPos& documento, int copias = 1, const QString& tipo = {});
// Draws on that printer through a function, as one job on that paper; raises ErrorImpresora.
void Dibujar(const QString& impresora, Papel papel, const std::function<void(Impresora&)>& dibujo, const QString& tipo = {});

// A bill on the invoice printer. When it cannot print, or there is no invoice printer at all,
// ErrorImpresora says what did not print and why.
void ImprimirCuenta(const DocumentoPos& documento, const QString& que, const QString& tipo);

// One pass of a kitchen ticket on a printer of its area's route. When that printer fails the
// ticket goes to the route's second printer under the line "Error en Impresora" and its name,
// and when that fails too to the invoice printer, telling the person "Error al imprimir, La
// impresora no esta disponible". True when a printer took it; what failed (no printer at all,
// or copies that did not print) is added to problemas in words for the person.
bool PaseTicket(const QString& impresora, const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, int copias, const QString& que,
                const QString& tipo, QStringList& problemas);

// The same pass, its first job sent by Empezar before its outcome is looked at, so that the
// tickets of a run to different printers go out together; Terminar then goes on as PaseTicket
// does, in the run's order: the copies, and the next printers when the first one failed.
class Pase {
public:
    Pase(const QString& impresora, const RegistroRutaImpresion& ruta, const DocumentoPos& ticket, int copias, const QString& que,
         const QString& tipo);
    // The printer the first job goes to; "" when there is none.
    QString Primera() const;
    // Every printer the pass may send to, in the order it tries them.
    QStringList Impresoras() const;
    void Empezar();
    bool Terminar(QStringList& problemas);

private:
    struct Intento {
        QString impresora;
        QString lineaError;   // printed above the ticket when it is not where it belongs
        bool aviso = false;
    };
    QVector<Intento> m_intentos;
    DocumentoPos m_ticket;
    int m_copias;
    QString m_que, m_tipo;
    std::optional<Impresoras::EnvioEnCurso> m_primero;
    DocumentoPos primeraCopia(const Intento& i) const;
};

} // namespace EnvioPos
