#pragma once
#include "data/Recordset.h"
#include <QDate>
#include <QString>

// The chart of accounts PUC and the journal Konta, as the expense-item dialog and the daily
// voucher view read them. Stateless.
class DAO_Konta {
public:
    // The accounts whose code begins with the prefix (the whole chart when it is empty):
    // codigo, nombre, by the code's text, so every account follows the accounts its code begins
    // with. The prefix matches as typed: "%" and "_" in it are no wildcards.
    Recordset CuentasArbolPuc(const QString& prefijo);
    // The journal of a date per concept and account: FECHA, CODIGO, CONCEPTO, "Débito" and
    // "Crédito" (sums), by account and concept.
    Recordset getComprobante(const QDate& fecha);
};
