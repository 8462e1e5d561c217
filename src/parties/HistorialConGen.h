#pragma once
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// History CONGEN, the one writer of it: the close copies the day's order lines, payment rows and
// outflows into it; afterwards only marks change. Every call runs inside the caller's
// transaction when there is one.
class HistorialConGen {
public:
    // Adds what a query gives in the columns named. `sentencia` gets the INSERT head to place
    // before its SELECT (after any WITH).
    static void Copiar(const QStringList& columnas, const std::function<QString(const QString& cabeza)>& sentencia,
                       const Parametros& p = {});

    // The sales rows of an invoice are to be printed again.
    static void MarcarFacturaParaImprimir(const QString& idFactura);
    // The invoice of that date now names the customer; the rows changed.
    static int PonerCliente(int idTercero, int idFactura, const QDate& fecha);
    // The customer's past sales stop counting towards its consumption.
    static void ReiniciarConsumoCliente(int idTercero);
    // The rows of a concept in a month ("MM") take the month's mark, unless they hold it.
    static void MarcarMes(const QVariant& marca, const QString& concepto, const QString& mes);
};
