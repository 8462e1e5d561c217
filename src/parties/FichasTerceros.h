#pragma once
#include "parties/DAO_Terceros.h"
#include "parties/RegistroTercero.h"

#include <QString>

// What the dialogs of a supplier, a customer and a credit customer do, without a screen: load,
// check, save and delete, telling the person through the system's boxes. The dialogs show the
// texts these give and put the focus where they say.
enum class CampoFicha { Ninguno, Nombre, Documento, Cupo };

struct ResultadoFicha {
    bool cerrar = false;                      // saved (or deleted): the dialog closes
    CampoFicha foco = CampoFicha::Ninguno;    // refused: the box to fill
};

// The contact boxes the supplier and customer dialogs share.
struct DatosContacto {
    QString nombre, documento, telefono1, telefono2, direccion, mail;
};

// The boxes of the supplier dialog.
struct DatosProveedor : DatosContacto {
    QString representante, ciudad, persona, regimen;
    bool granContribuyente = false, autorretenedor = false;
    QString reteFuente, ica;   // percentages as typed
};

class FichaProveedor {
public:
    int idTerceroEdicion = 0;
    RegistroTercero registro;

    // Loads the party of idTerceroEdicion; true when there is one (the delete button shows).
    bool Cargar();
    // The party chosen in the name box becomes the one edited.
    bool Elegir(int idTercero);
    // What the boxes show for the loaded party (name and document after three blanks).
    DatosProveedor Mostrar() const;
    // The taxes frame shows for the common regime only.
    static bool ImpuestosVisibles(const QString& regimen);
    // Checks and saves the supplier: a new one is inserted, a loaded one updated; either way it
    // becomes a supplier and keeps its other roles.
    ResultadoFicha Aceptar(const DatosProveedor& d);
    // Asks, then deletes the supplier being edited; false when not (refused or not confirmed).
    bool Eliminar(const QString& nombre);

private:
    DAO_Terceros m_terceros;
};

// The boxes of the customer registration dialog.
struct DatosCliente : DatosContacto {
    QString cupo;
};

class FichaCliente {
public:
    int idTerceroEdicion = 0;
    RegistroTercero registro;

    bool Cargar();
    DatosCliente Mostrar() const;
    // Words of a name: texts between blanks, however many blanks there are.
    static int Palabras(const QString& nombre);
    // Checks (a name of three words or more, a document) and saves; the party becomes a
    // customer and keeps the rest of what it was.
    ResultadoFicha Grabar(const DatosCliente& d);
    // Asks, then deletes the customer shown; a new, unsaved one has nothing to delete.
    bool Eliminar();

private:
    DAO_Terceros m_terceros;
};

// The credit customer dialog of the industrial mode: the party chosen or typed, named on the
// account of the order screen.
struct DatosClienteCredito {
    QString documento, nombre, telefono, direccion;
    bool comun = false;
    QString reteFuente, ica;   // percentages as typed
};

class FichaClienteCredito {
public:
    // What the order screen reads back.
    double valorICA = 0, valorRteFte = 0, valorICAP = 0, valorRteFteP = 0;
    int idCliente = 0;
    QString Nombre;

    // A party chosen in either search box; what the boxes then show (empty when it has no name).
    DatosClienteCredito Elegir(int idTercero);
    // Checks and saves the party (updated when one was chosen, inserted otherwise) as a
    // customer; true when the dialog closes.
    bool Aceptar(const DatosClienteCredito& d);
    // Closing without accepting: no customer.
    void Cerrar();

private:
    DAO_Terceros m_terceros;
};
