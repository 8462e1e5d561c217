#pragma once
#include "data/Dinero.h"
#include "order_screen/LineaPedido.h"

#include <QString>
#include <QVector>
#include <optional>

// The totals of the account under the order grid: line discounts, account discount, base and
// tax of each tax, the total, then the delivery fee or the tip with the total added.
namespace TotalesCuenta {

struct Fila {
    QString Etiqueta;
    Dinero Valor;
    QString Texto;      // the amount as money text
};

struct Entrada {
    QString IdMesa;                     // decides delivery fee or tip
    double PorcentajeDescuento = 0;     // account discount in percent
    int CantidadGroupon = 0;
    std::optional<Dinero> Propina;      // none: from the service percentage
    // Settings, as the globals hold them.
    bool PropinaActiva = false;
    int PorcentajeServicio = 0;
    bool PropinaMostrador = false;
    Dinero ValorDomicilio = Dinero::DePesos(3000);
    Dinero PropinaGroupon;              // tip per groupon unit: nothing gives it a value
};

struct GrupoImpuesto {
    QString Nombre;
    Dinero Base;
    Dinero Impuesto;
};

struct Resultado {
    bool Calculado = false;             // false with no line: the rows shown stay as they were
    QVector<Fila> Filas;
    Dinero ValorCuenta;
    Dinero ValorPropina;                // the tip, or the delivery fee of a delivery
    Dinero ValorDescuentoCuenta;        // the account discount, an amount at the currency's decimals
    Dinero DescuentoProductos;
    QVector<GrupoImpuesto> Impuestos;   // per tax, at the currency's decimals: they add up to the total
};

// The entry with the settings of the run.
Entrada EntradaActual(const QString& idMesa, double porcentajeDescuento, int cantidadGroupon, std::optional<Dinero> propina);
Resultado Calcular(const QVector<LineaPedido>& lineas, const Entrada& e);
// The account is a delivery: a delivery number (2000 and up) or one being taken.
bool EsDomicilio(const QString& idMesa);
}
