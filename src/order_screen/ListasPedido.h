#pragma once
#include "catalogue/RegistroProducto.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The lists the order screen shows besides the map: pending counter sales and deliveries, and
// the category and product pads.
namespace ListasPedido {

struct FilaMostrador {
    QString Hora;
    QString Numero;      // the counter number: the account id less 1000
};
// The pending counter sales, in id order; empty when there is none.
QVector<FilaMostrador> Mostradores();
// Account id of a counter sale from its number, or from its button caption "Mostrador 12".
QString IdMostrador(const QString& numeroOCaption);

struct FilaDomicilio {
    QString Numero;      // the delivery number: the account id less 2000
    QString Texto;       // "Domicilio " and the number
    int Proceso = 0;     // minutes in process
    int Salida = 0;      // minutes since it left; 0 until dispatched
    bool Despachado() const { return Salida > 0; }
};
// The pending deliveries (2001 to 2999), in id order; empty when there is none.
QVector<FilaDomicilio> Domicilios();
QString IdDomicilio(const QString& numero);

// Height (twips) and rows of the category pad for that many categories.
struct TamanoPad {
    double Alto;
    int Filas;
};
TamanoPad PadCategorias(int categorias);

// The products of a category in the sale catalogue (case ignored), in catalogue order.
QVector<RegistroProducto> ProductosCategoria(const QVector<RegistroProducto>& catalogo, const QString& categoria);
// A product pad button: its caption, and whether it can be touched.
struct BotonProducto {
    QString Caption;
    bool Habilitado = true;
};
// Blocked: "<name> BLOQUEADO", disabled; sold out (when asked): "<name> AGOTADO", disabled.
BotonProducto Boton(const RegistroProducto& producto, const QStringList& agotados = {});
}
