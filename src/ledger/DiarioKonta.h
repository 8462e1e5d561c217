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
// Beside each write it keeps KontaMes: the journal's sums per month ("yyyy-MM"), account and kind
// of row, in centavos, so that a month's or a year's balances are read from a few rows instead
// of every row of the journal.
class DiarioKonta {
public:
    // The concept of the carry-forward rows that open a month, and the one-sided result rows
    // older closes wrote per day into the result account.
    static constexpr const char* ConceptoSaldo = "Saldo al cierre ***";
    static constexpr const char* CuentaResultado = "360501001";
    static constexpr const char* ConceptoResultado = "UTILIDAD DEL EJERCICIO";
    // The kinds of row KontaMes tells apart: a movement; a carry-forward row dated 1 January (the
    // year's opening); any other carry-forward row; a one-sided result row.
    static constexpr const char* Movimiento = "M";
    static constexpr const char* Apertura = "A";
    static constexpr const char* Arrastre = "S";
    static constexpr const char* Resultado = "U";

    // Adds the rows in their order, each run of rows that give the same columns over those
    // columns, `porLote` rows per statement at most (0: as many as the engine binds). With
    // `restoUnoAUno` the rows short of a full statement go one by one, so only two statement
    // texts are ever prepared.
    static void Anotar(const QVector<FilaKonta>& filas, int porLote = 0, bool restoUnoAUno = false);
    // Adds what a query gives, in the voucher's ten columns (number, type, date, code, name,
    // third party, debit, credit, concept, origin). `sentencia` gets the INSERT head to place
    // before its SELECT (after any WITH).
    static void Copiar(const std::function<QString(const QString& cabeza)>& sentencia, const Parametros& p);
    // Drops the rows of a concept on the given dates.
    static void Borrar(const QString& concepto, const QVector<QDate>& fechas);
    // KontaMes made again from the whole journal, for a database whose journal was written
    // before it was kept (or by other means).
    static void RehacerSaldosMes(clsConnAdmin& c);
};
