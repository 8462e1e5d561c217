#pragma once
#include "data/Dinero.h"
#include "parties/TerceroElegido.h"

#include <QString>

// What the order screen asks the person in its own dialogs and in those of its neighbours,
// beyond the questions and numbers of the message boxes (data/Interlocutor.h). The screen
// answers with the dialogs; tests answer from a script. Every answer may be "nothing chosen".

// An option of an accompaniment group: the supply's code, its name and the recipe quantity.
struct OpcionElegida {
    QString Codigo;     // empty: nothing chosen
    QString Nombre;
    double Cantidad = 0;
    bool Elegida() const { return !Codigo.isEmpty() && Codigo != QLatin1String("0"); }
};

// A discount: a percentage from a button, or an amount typed.
struct DescuentoElegido {
    int Porcentaje = 0;
    Dinero Valor;             // an amount typed, to the centavo
    bool Cancelado = false;   // the person left without choosing: nothing changes
};

class Elecciones {
public:
    virtual ~Elecciones() = default;
    // One option of a product's accompaniment group ("Opciones de Pedido"): the product by its
    // code, and by its name for the person.
    virtual OpcionElegida OpcionGrupo(const QString& producto, const QString& grupo, const QString& nombre) = 0;
    // A note made of the preparation preferences ("Detalles Pedido"); empty: none.
    virtual QString DetallePedido(const QString& nombreProducto, const QString& categoria) = 0;
    // The employee who sold, by photo; 0: nobody.
    virtual int Empleado(const QString& accesos) = 0;
    // The payment means' name; empty: none.
    virtual QString MedioPago() = 0;
    // A price list; 0: the base prices.
    virtual int ListaPrecio() = 0;
    virtual DescuentoElegido Descuento() = 0;
    // The customer of a home delivery, found or registered.
    virtual TerceroElegido ClienteDomicilio() = 0;
    // The customer of the account (the credit customer in operating mode 4).
    virtual TerceroElegido Cliente() = 0;
    // The person who recommended the account.
    virtual TerceroElegido Recomendador() = 0;
};
