#pragma once
#include "data/clsConnAdmin.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// One row of the journal Konta, column by column. A column left without a value is not written
// (it keeps its default); each value is bound as given.
struct FilaKonta {
    QVariant Id, NumeroComp, TipoComp, Fecha, Codigo, Nombre, Tercero, Debito, Credito, Concepto, Or, CentroCosto;
};

// The journal Konta, the one writer of it: the closes' vouchers, the supplier notes and the
// month's carry-forward. Its readings are DAO_Konta. Every call runs inside the caller's
// transaction when there is one.
class DiarioKonta {
public:
    // Adds the rows in their order, `porLote` per statement; all rows write the columns the
    // first one has. With `restoUnoAUno` the rows short of a full statement go one by one, so
    // only two statement texts are ever prepared.
    static void Anotar(const QVector<FilaKonta>& filas, int porLote = 1, bool restoUnoAUno = false);
    // Adds what a query gives, in the voucher's ten columns (number, type, date, code, name,
    // third party, debit, credit, concept, origin). `sentencia` gets the INSERT head to place
    // before its SELECT (after any WITH).
    static void Copiar(const std::function<QString(const QString& cabeza)>& sentencia, const Parametros& p);
    // Drops the rows of a concept on the given dates.
    static void Borrar(const QString& concepto, const QVector<QDate>& fechas);
};
