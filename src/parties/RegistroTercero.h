#pragma once
#include "data/Dinero.h"
#include "parties/RegistroSucursal.h"

#include <QDate>
#include <QString>
#include <QVector>

// One third party (customer, supplier, employee, partner, other) of TERCEROS.
struct RegistroTercero {
    int idTercero = 0;          // 0: no party
    QString IdDocumento;
    QString Nombre;
    QString representante;
    QString TipoDocumento;
    QString Persona;
    bool GranContribuyente = false;
    bool Autorretenedor = false;
    QString regimen;
    QString Direccion;
    QString Ciudad;
    QString Telefono1;
    QString Telefono2;
    QString Mail;
    double Sangre = 0;          // the supplier's CREE rate (0.1 is 10 %)
    QString Comentarios;
    QDate FNacimiento;
    QDate FIngreso;
    QDate FRetiro;
    bool SyA = false;
    QString idCliente;
    Dinero Cupo;                // credit limit; of a remote holder, the balance available
    bool proveedor = false;
    bool cliente = false;
    bool empleado = false;
    bool SOCIO = false;
    bool OTRO = false;
    QString DatoAdicional1;
    QString CodigoSucursal;     // the branch (IdSyA) a document is addressed to; not stored (SyA is the role flag)
    QString DatoAdicional2;
    int DatoAdicional3 = 0;
    double ReteFuentePorcentaje = 0;    // source withholding rate of the document being made (0.015 …); not stored
    QString DatoAdicional4;
    double ReteIcaPorcentaje = 0;       // ICA withholding rate, likewise
    // Filled by CargarTercero only: the branches, or one empty branch when the party has none.
    QVector<RegistroSucursal> Sucursales;
};
