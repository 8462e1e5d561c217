#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QString>

// One table reservation as the screens show it. A plain value: numbers start at 0, texts
// empty, dates null.
struct clsReserva {
    int idCodigo = 0;            // reservation number
    QDate Fecha;                 // day it was registered
    QString Nombre;
    QString Telefono;
    QDate FechaReserva;          // day reserved
    QString Hora;                // time reserved, "HH:mm"
    qint16 Personas = 0;
    Dinero Abono;                // whole deposit
    QString Detalles;
    QString Mesa;
    QString estado;              // "Pendiente", "Cumplida"
    QString especie;             // "Efectivo", "Tarjeta", "Consignacion", "Mixto", "Ninguno"
    QString HoraReg;
    QDate FechaReg;
    // The deposit by means, as the ledger holds it (0 while Abono is 0).
    Dinero AbonoEfectivo;
    Dinero AbonoTarjeta;
    Dinero AbonoConsignacion;
};
