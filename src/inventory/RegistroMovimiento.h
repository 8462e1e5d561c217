#pragma once
#include <QString>

// One stock movement as the callers hand it over.
struct RegistroMovimiento {
    int Id = 0;
    QString Codigo;         // supply code, text of digits
    QString Nombre;
    QString Concepto;
    QString Hora;
    QString Fecha;
    double Cantidad = 0;    // with the caller's sign
    QString Detalle;
    QString Usuario;        // empty: the signed-in user
    QString Control;
    // A purchase's unit cost (finer than the centavo), any other movement's total cost, as the
    // COSTO column keeps them: not money of its own. Documents that total it hold their lines'
    // costs as money and bring them here at the edge.
    double Costo = 0;
    QString Unidad;         // empty: "Unidad"
    QString Antecedente;
    QString IdTercero;
    QString NumeroRR;
    QString SyA;
    bool Confirmado = false;
};
