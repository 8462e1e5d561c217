#pragma once
#include "data/Recordset.h"
#include "parties/RegistroTercero.h"

#include <QString>

// The customer of a home delivery, found or registered, without a screen. A customer chosen in
// a list is updated by its id; one typed by hand is found among the customers by name or made
// new, so that a supplier or an employee of the same name is never taken for it.
class ClienteDomicilio {
public:
    struct Datos {
        QString telefono, nombre, direccion;
    };

    // Back to nothing chosen (every showing of the dialog).
    void Reiniciar();
    // A row of either list (its id): what the boxes then show; empty texts when there is none.
    Datos Elegir(int idTercero);
    // A party chosen or registered in the selection dialog (0: nothing chosen there).
    void ElegirRegistrado(int idTercero);
    // What the customer of those boxes usually orders.
    static Recordset Preferencias(const Datos& d);
    // The accept button shows for a name of two words or more.
    static bool AceptarVisible(const QString& nombre);

    enum class Decision { Actualizar, Insertar };
    struct Plan {
        Decision decision = Decision::Insertar;
        int idTercero = 0;   // the party updated
    };
    // Update or insert for the boxes as they stand: the party chosen unless both its name and
    // its telephone were replaced; else a customer (and nothing else) of that name; else new.
    Plan Decidir(const Datos& d) const;

    // Checks the three boxes, then stores the customer (a customer from now on, its other roles
    // kept). False, nothing written, when a box is empty; the box to fill is in foco.
    enum class Campo { Ninguno, Telefono, Nombre, Direccion };
    bool Aceptar(const Datos& d);
    Campo foco() const { return m_foco; }

    // What the opener reads: the customer handed back (0: none).
    int idCliente = 0;

private:
    RegistroTercero m_elegido;
    Campo m_foco = Campo::Ninguno;
};
