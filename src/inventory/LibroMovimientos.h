#pragma once
#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// One row of a stock movement, column by column. A column left without a value is not written
// (it keeps its default); each value is bound as given.
struct FilaMovimiento {
    QVariant Codigo, Nombre, Concepto, Item, Hora, Fecha, Cantidad, Detalle, Usuario, Unidad, IdTercero, SyA, NumeroRR, Control,
        COSTO, Antecedente, Confirmado, CantidadRegistro;
};

// The stock movements, the one writer of them: the open day's (movinvhoy), the closed days' and
// counts' (movinv) and the close's copy of the day (movinv2). Every call runs inside the caller's
// transaction when there is one; queuing the rows for the server stays with the caller.
class LibroMovimientos {
public:
    enum class Tabla { Dia, Historia, CopiaCierre };
    static QString Nombre(Tabla t);

    // Adds the rows in one statement, all writing the columns the first one has, and gives them
    // back as stored, in their order.
    static Recordset Anotar(Tabla t, const QVector<FilaMovimiento>& filas);
    // Adds what a query gives in the columns named. `sentencia` gets the INSERT head to place
    // before its SELECT (after any WITH).
    static void Copiar(Tabla t, const QStringList& columnas, const std::function<QString(const QString& cabeza)>& sentencia,
                       const Parametros& p = {});
    // The open day's rows, as they are, into the history, in their order.
    static void PasarDiaAHistoria();

    // Drops one row by its key.
    static void Borrar(Tabla t, qlonglong id);
    // Drops every history row of a supply code.
    static void BorrarHistoriaInsumo(const QString& codigo);
    // Drops the history older than the date.
    static void BorrarHistoriaAntesDe(const QDate& fecha);
    // Empties the open day.
    static void VaciarDia();

    // Confirms a movement of the open day under a document number; the rows changed.
    static int Confirmar(qlonglong id, const QString& control);
    // Confirms a receipt line only while it is still unconfirmed; the rows changed.
    static int ConfirmarRecibo(qlonglong id, const QString& control);
    // Marks a history row with what justified it; the rows changed.
    static int Legalizar(qlonglong id, const QString& antecedente);
    // Rows of the date still without cost take the supply's cost times their quantity.
    static void CostearSinCosto(Tabla t, const QVariant& fecha);
    // The history rows of the inventories taken ("General") become the close's ("Cierre").
    static void CerrarGenerales();
};
