#pragma once
#include "data/Dinero.h"
#include "data/ErrorBD.h"
#include "ledger/DiarioKonta.h"

#include <QDate>
#include <functional>

// The journal's opening balances. A carry-forward row opens a month: Id "99", Nombre "Saldo
// Inicial", Concepto "Saldo al cierre ***", dated the month's first day, its CentroCosto the
// account's debits minus credits of the year up to the month before.
namespace CierreContable {

inline const char* const ConceptoSaldo = DiarioKonta::ConceptoSaldo;
// The year's result, where the carry-forward closes income, costs and expenses.
inline const char* const CuentaResultado = DiarioKonta::CuentaResultado;
inline const char* const ConceptoResultado = DiarioKonta::ConceptoResultado;

// Classes 1 to 3 (assets, liabilities, equity) carry their balance from month to month.
inline bool DeBalance(const QString& codigo)
{
    return !codigo.isEmpty() && codigo[0] >= QLatin1Char('1') && codigo[0] <= QLatin1Char('3');
}

// Another run of the carry-forward holds the journal (here, or on another terminal).
class EnCurso : public ErrorBD {
public:
    EnCurso() : ErrorBD(-1, QStringLiteral("Hay un cierre contable en curso")) {}
};

// The one carry-forward, of the month close and of the daily close: rebuilds the rows that open
// February to the month after `mes` of the year (December's open 1 January of the next year).
// Each opens an account of classes 1 to 3 with its balance (the year's opening included); the
// balance of classes 4 to 9 is closed into one row of the result account.
// It deletes only the rows it rebuilds, 1 February to the next 1 January, so the 1 January rows
// of the year stay. It joins the caller's transaction or is one of its own; progreso hears each
// month done. Raises EnCurso while another run holds the journal, ErrorBD when a statement fails.
struct Arrastre {
    QDate fecha;            // the date the last rows open (1st of the month after `mes`)
    int cuentas = 0;        // accounts opened on it, the result account included
    Dinero utilidad;        // the year's result up to `mes`: positive is a profit
};
Arrastre ArrastrarSaldos(int anio, int mes, const std::function<void(int mesHecho)>& progreso = {});

// The month close of the accounting window: asks the person first (a "no" changes nothing), then
// the carry-forward of the working date's year up to its month, then the notice "Proceso
// completo" with what it did. A refusal or a failure is told and changes nothing. True when done.
bool CierreMensualContable(const std::function<void(int mesHecho, int meses)>& progreso = {});

// The last day of the month before the working date's.
QDate FechaCierreMes(const QDate& fechaTrabajo);

}
