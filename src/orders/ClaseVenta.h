#pragma once
#include <QString>

// The kind of sale of an invoice, by its table id: below 1001 a table of the room, below 2001 a
// counter sale, from there on a delivery; an id that is not a number (the waiting list) is a
// table. It agrees with TipoMesa on every id the order-line store hands out (room tables below
// 1000, counter 1001 to 1999, delivery 2001 on).
enum class ClaseVenta { Mesa, Mostrador, Domicilio };

ClaseVenta ClaseVentaMesa(const QString& idMesa);
// "Ventas a la Mesa", "Ventas Mostrador", "Ventas Domicilios" as the history lists name them;
// the open day's summary writes the table kind "Ventas A La Mesa".
QString NombreClaseVenta(ClaseVenta c, bool diaAbierto = false);

// The tax regime of the business is "Comun", whatever the case it was typed in.
bool RegimenComun();
// A regime (of the business or of a supplier) is "Comun"; any other acts as "Simplificado".
bool RegimenComun(const QString& regimen);
