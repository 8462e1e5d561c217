#pragma once
#include "data/clsConnAdmin.h"

#include <QString>
#include <QVariant>
#include <QVector>

// One entry of the accounts with third parties, column by column. A column left without a value
// is not written (it keeps its default); each value is bound as given.
struct FilaCxPg {
    QVariant IdEmpleado, NombreProducto, Nombre, Cantidad, Valor, Fecha, Hora, Estado, Concepto, Ok, IdProducto, Supervisor,
        IdFactura, Codigo, Tercero, FechaPago, Especie;
};

// The accounts with third parties CXPG, the one writer of them. Queuing the entries for the
// server stays with the caller; every call runs inside the caller's transaction when there is one.
class AsientosCxPg {
public:
    // Adds an entry; its key.
    static qlonglong Anotar(const FilaCxPg& fila);

    // An open entry becomes "Cancelado", paid with the means given; false when it was not open
    // (another terminal settled it a moment ago).
    static bool Saldar(qlonglong id, const QVariant& especie, const QVariant& supervisor, const QVariant& fechaPago);
    // An open entry becomes "Cancelado", paid with the means that brought it in (IdProducto).
    static bool SaldarConSuMedio(qlonglong id, const QVariant& fechaPago);
    // Every open entry of a supplier invoice becomes "Cancelado"; the entries changed.
    static int SaldarFactura(const QVariant& idFactura, const QVariant& idTercero, const QVariant& fechaPago);
    // A settled entry is "Pendiente" again, without means nor payment date.
    static void Reabrir(qlonglong id);

    // The consumptions, courtesies and deposit payments of an invoice on a date.
    static void BorrarDeVenta(const QString& idFactura, const QVariant& fecha);
    // The entries a purchase on credit left with its supplier.
    static void BorrarDeCompra(const QVariant& idFactura, const QVariant& idTercero);
    static void Borrar(qlonglong id);

    // The month's procedures: a note's time without its mark, an entry that takes its group's
    // sums, and the entries a run left marked "****".
    static void PonerHora(qlonglong id, const QVariant& hora);
    static void Agrupar(qlonglong id, const QVariant& cantidad, const QVariant& valor);
    static void BorrarMarcadas();

    // The filters of the deletions, for their callers to read the rows before they go.
    static const QString FiltroVenta;
    static const QString FiltroCompra;
    static Parametros ClaveVenta(const QString& idFactura, const QVariant& fecha);
};
