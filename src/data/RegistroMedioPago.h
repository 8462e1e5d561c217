#pragma once
#include <QByteArray>
#include <QString>

// One payment means as the till offers it: a settings row named "Medios de Pago...".
struct RegistroMedioPago {
    QString Nombre;
    QString Descripcion;
    bool Visible = false;
    QString Vr;           // the payment-means code; payment rows of an account store it
    double Vr2 = 0;       // discount percentage of the means
    QString Usuario;      // whose account a payment with this means is charged to
    QByteArray Imagen;    // the stored picture's bytes; empty when the row holds none
    QString Acceso;
    QString RutaImagen;   // only when modifying: a picture file to store; "" keeps the stored one
};

// One product category that cannot be ordered during a window of hours. Hours 0 to 4 are
// given as 24 to 28, so that a window past midnight keeps its order (22 to 2 is 22 to 26).
struct RegistroBloqueo {
    QString Nombre;
    QString HoraInicio;
    QString HoraFin;
};
