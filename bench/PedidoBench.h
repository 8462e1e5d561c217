#pragma once
// The small catalogue, the waiter's order and its paid bill that the sales benchmarks share:
// products 101 … with prices of 1,000 × their place, each with a supply of the same code.
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/clsComandas.h"

#include <QString>
#include <QVector>

#include <cmath>

namespace motores_bench {

// An order line as the order screen makes it: the price holds the consumption tax (8 of 108).
inline clsComandas LineaPedido(const QString& codigo, const QString& nombre, const QString& negocio, double cantidad, double valor,
                               int fila)
{
    clsComandas l;
    l.CodigoAB = codigo;
    l.NombreProducto = nombre;
    l.Negocio = negocio;
    l.cantidad = cantidad;
    l.valor = Dinero::AlCentavo(valor);
    l.ImpVr = std::round(valor * 8 / 108);
    l.BImp = valor - l.ImpVr;
    l.ImpX = QStringLiteral("IMPOCONSUMO");
    l.Mesero = QStringLiteral("LUIS");
    l.nick = QStringLiteral("LUIS");
    l.IdProducto = 700;
    l.idComandServer = fila;
    return l;
}

// Where the catalogue's product p is made: kitchen and bar by turns, or all in the kitchen.
inline QString NegocioCatalogo(int p, bool conBar)
{
    return conBar && p % 2 ? QStringLiteral("BAR") : QStringLiteral("COCINA");
}

// The catalogue's first `productos` products, each with its supply.
inline void SembrarCatalogo(clsConnAdmin& c, int productos, bool conBar)
{
    for (int p = 0; p < productos; ++p) {
        const QString codigo = QString::number(101 + p);
        c.comando(QStringLiteral("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria, Negocio, PrecioUnidad, ImpX) VALUES (?, ?, 'COMIDAS', ?, ?, 1)"),
                  {codigo, QStringLiteral("PRODUCTO %1").arg(p), NegocioCatalogo(p, conBar), 1000.0 * (p + 1)});
        c.comando(QStringLiteral("INSERT INTO INSUMOS (Codigo, Nombre, Costo, Inventario, cantidad) VALUES (?, ?, 0, 1, 1)"),
                  {codigo, QStringLiteral("PRODUCTO %1").arg(p)});
    }
}

// One of each of the catalogue's first `lineas` products.
inline QVector<clsComandas> PedidoCatalogo(int lineas, bool conBar)
{
    QVector<clsComandas> r;
    for (int p = 0; p < lineas; ++p)
        r << LineaPedido(QString::number(101 + p), QStringLiteral("PRODUCTO %1").arg(p), NegocioCatalogo(p, conBar), -1, 1000.0 * (p + 1), p);
    return r;
}

// The bill of a table, paid 20,000 in cash and the rest with a tip of 5,000 by card: ready for
// DAO_Comandas::CancelarCuenta.
inline RegistroFactura CuentaPagada(DAO_Comandas& dao, const QString& mesa)
{
    int n = 0;
    QString m = mesa;
    RegistroFactura f = dao.getResumenFactura(n, m, {});
    const Dinero propina = Dinero::DePesos(5000);
    RegistroPago efectivo, tarjeta;
    efectivo.Etiqueta = QStringLiteral("Efectivo");
    efectivo.Valor = Dinero::DePesos(20000);
    tarjeta.Etiqueta = QStringLiteral("Tarjeta");
    tarjeta.CodigoMedio = 2;
    tarjeta.Valor = f.PorPagar + propina - efectivo.Valor;
    f.Pagos = {efectivo, tarjeta};
    f.Propina = propina;
    return f;
}

} // namespace motores_bench
