#pragma once
// The purchase invoices the day tests save, filled as the purchase screen fills them.
#include "data/Runtime.h"
#include "parties/DAO_Terceros.h"
#include "purchases/GrabacionFacturaCompra.h"

namespace compras_prueba {

// One unit of an item: its base and its 19 % IVA (no tax when iva is 0), on the account given.
inline LineaFacturaCompra Linea(const QString& nombre, double base, double iva, const QString& cuenta,
                                const QString& codigo = QStringLiteral("0"))
{
    LineaFacturaCompra l;
    l.Nombre = nombre;
    l.Medida = QStringLiteral("Unidad");
    l.Cantidad = QStringLiteral("1");
    l.Impuesto = iva > 0 ? QStringLiteral("Iva 19") : QStringLiteral("0");
    l.VrImp = iva > 0 ? QStringLiteral("19,00%") : QStringLiteral("0");
    l.Base = TextoNumero(base);
    l.Total = TextoNumero(base + iva);
    l.Tasa = iva > 0;
    l.Codigo = codigo;
    l.CodigoC = cuenta;
    return l;
}

// An invoice of a supplier stored as a party, paid as `especie` says; withholdings are the caller's.
inline FacturaCompraGrabar Factura(int proveedor, const QString& numero, const QString& especie, const QVector<LineaFacturaCompra>& lineas)
{
    FacturaCompraGrabar f;
    f.Numero = numero;
    f.Especie = especie;
    f.Proveedor = DAO_Terceros().CargarTercero(proveedor);
    f.Lineas = lineas;
    return f;
}

} // namespace compras_prueba
