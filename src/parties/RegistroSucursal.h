#pragma once
#include <QString>

// One branch or agency of a third party (SUCYAGEN), with its municipality (PSyAG).
struct RegistroSucursal {
    int idTercero = 0;
    QString Tercero;            // the party's document: the key branches hang from
    QString IdSyA;              // municipality code (5) and a 5-digit sequence
    QString Nombre;
    QString Direccion;
    QString Telefono;
    QString NombreMunicipio;
    QString NombreDpto;
    QString Codigo;             // municipality code
    QString idCliente;
};
