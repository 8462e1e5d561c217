#pragma once
#include <QByteArray>
#include <QString>

// One row of PW as the staff screens pass it around. The empty record (no row) has empty texts,
// zero numbers and no picture.
struct RegistroUsuario {
    int idTercero = 0;
    int IdEmpleado = 0;
    QString Nombre;
    QString Documento;
    QString pw;
    QString nick;
    QString acceso;
    QString labor;
    QString lugar;
    QString Fecha;
    double base = 0;
    QByteArray imagen;   // bytes of the picture file; empty when none
    QString Telefono;
    QString Direccion;
};
