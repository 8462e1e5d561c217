#pragma once
#include "inventory/RegistroMovimiento.h"
#include "data/Dinero.h"
#include "parties/RegistroSucursal.h"
#include "parties/RegistroTercero.h"

#include <QString>
#include <QVector>

// A remission (goods sent: its lines leave stock) or a receipt (goods received: they enter
// stock) exchanged with a third party or one of its branches. The document has no table of its
// own: its lines are open-day movements, its value one pending ledger entry and its number the
// next of a counter. Created documents are typed line by line; a remission that another branch
// sent arrives as unconfirmed "Recibo" rows, is loaded by the sender's number and confirmed line
// by line, and what did not arrive goes back to the sender.
//
// Every write is one transaction: the number is taken from its counter together with the lines
// and the ledger entry, so a refused or failed document writes nothing and takes no number.
class DocumentoRemision {
public:
    enum class Clase { Ninguna, Remision, Recibo };
    enum class Estado { Ninguno, Creacion, Modificacion };

    struct Linea {
        QString Codigo;
        QString Nombre;
        QString Cantidad;       // as typed
        QString Medida;
        Dinero Costo;           // the line's total, to the centavo
        double CostoBase = 0;   // the supply's unit cost
        // Lines of a received remission.
        int IdMovimiento = 0;
        bool Confirmado = false;    // on screen: "Confirmado" / "No Confirmado"
        bool Bloqueada = false;     // already confirmed when it was loaded
        bool Vacia() const { return Codigo.trimmed().isEmpty() && Nombre.trimmed().isEmpty(); }
    };

    // Why a registration stops, in the order the checks run; the message is the box's text.
    enum class Falta {
        Ninguna,
        NumeroRemision,         // a receipt without the sender's number: focus the box
        Tercero,                // no third party: open its choice
        Concepto,
        NumeroInconsistente,    // focus the box
        NumeroNoEntero,         // focus the box
        SinInsumos,
        CantidadInvalida,
        LineaSinMovimiento,
        YaConfirmada,
        Rechazada,              // told already; nothing written
        Cancelada,              // the person answered No
    };
    struct Resultado {
        Falta falta = Falta::Ninguna;
        QString mensaje;
        bool ok() const { return falta == Falta::Ninguna; }
    };

    // ---- the document as the screen holds it
    Clase clase = Clase::Ninguna;
    Estado estado = Estado::Ninguno;
    QString NumeroRemision;         // the sender's remission number (receipts)
    RegistroTercero Tercero;
    QString CodigoSucursal;         // the branch of the third party; empty: none
    RegistroSucursal Sucursal;      // its data, for the labels
    QVector<Linea> Lineas;
    // Set by a registration.
    QString ClaseDocumento;
    QString NumeroDocumento;

    static QString Concepto(Clase c);
    // "Remision Nº 00<n>" / "Recibo Nº 00<n>", with the number the counter would give now.
    static QString Rotulo(Clase c);
    // The header label: establishment, identification and the kind's title line.
    static QString Encabezado(Clase c);
    // "Informacion Destino" / "Informacion Origen".
    static QString TituloTercero(Clase c);

    // Back to an empty document of no kind; the third party chosen stays for the next one.
    void Limpiar();
    void Elegir(Clase c);
    // The third party of that id and, when one of its branches has that code, that branch.
    void ElegirTercero(int idTercero, const QString& codSucursal);
    QString TextoTercero() const;   // name, line break, document
    QString TextoSucursal() const;  // "Agencia", name, place, code; empty without a branch

    // ---- lines being typed
    void NuevaLinea() { Lineas.append(Linea()); }
    // The supply chosen in a line: code, name, measure ("Unidad" when none) and its unit cost.
    bool PonerInsumo(int fila, const QString& codigo);
    // The quantity typed: the line's cost becomes unit cost × quantity (0 when not a number).
    void PonerCantidad(int fila, const QString& texto);
    void PonerCosto(int fila, const QString& texto);
    void EliminarLinea(int fila);
    Dinero Total() const;

    // ---- registration
    // The checks of a registration in their order; the first that fails.
    Resultado Validar() const;
    // The movement rows a creation writes, for the number given; lines without supply are left out.
    QVector<RegistroMovimiento> PlanCreacion(const QString& numero) const;
    // Station the created lines are queued for, and the one returned lines go back to.
    QString DestinoCreacion() const;
    QString DestinoDevolucion() const;
    // The registration button: the checks (told), the question before a confirmation, the
    // writing, the offer to print a created document, and an empty document after.
    Resultado Registrar();
    // The writing alone, in one transaction, asking nothing: the creation (remission, or
    // receipt typed by hand) or the confirmation of a received remission. A refusal writes
    // nothing and comes back in the result; a database error rises with nothing written.
    Resultado Grabar();

    // ---- a received remission
    // The senders of a remission number that reached this branch today, one per third party
    // and branch. Empty when none.
    static QVector<RegistroMovimiento> Remitentes(const QString& numero);
    // Loads the lines of one sender into the confirmation layout. False when none is found.
    bool CargarRemisionRecibida(const RegistroMovimiento& remitente);
    // Toggles a line between "Confirmado" and "No Confirmado"; a locked line stays as it is.
    bool CambiarEstado(int fila);
    // The returned rows and the ids to confirm, for the receipt number given.
    struct PlanConfirmacion {
        QVector<RegistroMovimiento> devoluciones;
        QVector<int> confirmar;
    };
    PlanConfirmacion PlanConfirmar(const QString& numero) const;

    // ---- printing
    // The number and receipt flag a printout of the document uses.
    QString NumeroImpresion() const;
    bool ImpresionEsRecibo() const;

private:
    Resultado grabarCreacion();
    Resultado grabarConfirmacion();
    RegistroTercero terceroConSucursal() const;
};

// A registered document reopened read-only from the lists: its third party, branch and lines,
// read from the open day for a document of the working date and from the history otherwise.
struct DocumentoRegistrado {
    QString numero;             // the lines' NumeroRR
    bool esRemision = true;
    QString DocumentoTercero;   // the third party's document number
    QString fecha;
    QString SyA;
    // Loaded.
    RegistroTercero Tercero;
    RegistroSucursal Sucursal;
    bool hoy = false;
    QVector<RegistroMovimiento> Lineas;    // no empty record: an empty list when none

    // False when no number is designated: the screen stays empty.
    bool Cargar();
    QString TextoSucursal() const;
    // Prints it again, its lines read where they are.
    void Imprimir() const;
};

// Prints a registered document the way "Imprimir Remision En" says: on the invoice printer
// ("Facturacion", also when the setting is empty) or as a workbook. `hoy` says where its lines
// are: the open day, or the history for an older document.
void ImprimirDocumentoRemision(const QString& numero, const RegistroTercero& tercero, bool esRecibo, bool hoy);
