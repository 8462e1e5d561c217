#pragma once
#include "data/ErrorBD.h"

#include <QDate>
#include <functional>

// The journal's opening balances. A carry-forward row opens a month: Id "99", Nombre "Saldo
// Inicial", Concepto "Saldo al cierre ***", dated the month's first day, its CentroCosto the
// account's debits minus credits of the year up to the month before.
namespace CierreContable {

inline const char* const ConceptoSaldo = "Saldo al cierre ***";

// Another run of the carry-forward holds the journal (here, or on another terminal).
class EnCurso : public ErrorBD {
public:
    EnCurso() : ErrorBD(-1, QStringLiteral("Hay un cierre contable en curso")) {}
};

// The one carry-forward, of the month close and of the daily close: rebuilds the rows that open
// February to the month after `mes` of the year (December's open 1 January of the next year).
// It deletes only the rows it rebuilds, 1 February to the next 1 January, so the 1 January rows
// of the year stay. It joins the caller's transaction or is one of its own; progreso hears each
// month done. Raises EnCurso while another run holds the journal, ErrorBD when a statement fails.
void ArrastrarSaldos(int anio, int mes, const std::function<void(int mesHecho)>& progreso = {});

// The month close of the accounting window: the carry-forward of the working date's year up to
// its month, then the notice "Proceso completo". A refusal or a failure is told and changes
// nothing. True when done.
bool CierreMensualContable(const std::function<void(int mesHecho, int meses)>& progreso = {});

// The last day of the month before the working date's.
QDate FechaCierreMes(const QDate& fechaTrabajo);

}
