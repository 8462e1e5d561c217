#pragma once
#include "order_screen/PlanoMesas.h"
#include "orders/clsMesa.h"

#include <QRectF>
#include <QVector>

class clsUsuario;

// The tables of the order screen's map: where each button goes and what colour it takes.
namespace MapaMesas {

// A button of the map: its caption (the table id), its zone and its place in the map box.
struct BotonMesa {
    QString idmesa;
    int Zona = 0;
    QRectF Rectangulo;
};

// The map of the stored plan scaled to a box of that size (twips or pixels alike): top from
// posicionX, left from posicionY. Empty when no zone is stored.
QVector<BotonMesa> Plano(const QVector<RegistroZona>& zonas, const QVector<RegistroMesa>& mesas, double ancho, double alto);
// The tables that have pending lines as a grid of equal buttons filling the box: columns the
// square root of the count rounded up, rows the count divided by the columns rounded up.
QVector<BotonMesa> Ocupadas(const QVector<RegistroMesa>& mesas, double ancho, double alto);

enum class Estado { Libre, Ocupada, Impresa };   // green, red, yellow

struct EstadoBoton {
    Estado estado = Estado::Libre;
    bool habilitado = true;
};

// Colour of each button from the pending accounts; with decidirHabilitado, also whether it can
// be opened: a waiter without "Cerrar Cuentas" cannot open another waiter's table unless
// every waiter may work on every table.
QVector<EstadoBoton> Estados(const QStringList& captions, const QVector<clsMesa>& pendientes, const clsUsuario& usuario,
                             bool registroAbierto);
// Colours as the stored values the screens paint with (blue in the high byte).
quint32 Color(Estado e);
}
