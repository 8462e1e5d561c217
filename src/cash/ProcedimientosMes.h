#pragma once
#include "data/Recordset.h"

#include <QStringList>
#include <QVector>

// Accounting and month work of the cash register panel that nothing starts on its own: posting
// the marked credit and debit notes, merging a day's ledger entries, the history's monthly rows
// and their purchase totals, and the listing of a month's history. Each runs in one transaction;
// errors rise to the caller. The history read last stays here for the listing, as the panel
// kept it.
class ProcedimientosMes {
public:
    // One line of the month listing: concept, name, quantity, value, CodigoAB, CodigoC. Every
    // line is hidden (zero height) in the panel's grid.
    using LineaMes = QStringList;

    // Credit and debit notes whose Hora ends with "%%" to the journal of the working date
    // (two rows each), the mark taken off; then an audit row of the journal's difference.
    void ContabilizarNotasCxPg();
    // The rows the last procedure left, one line per run of concept and name, and a last line
    // with the total of the values.
    QVector<LineaMes> ListarConsolidadoMes();
    // Entries of the same third party, kind and date merged into the first.
    void ConsolidarCxPgDia();
    // Monthly rows of RVMES from the history, January to July, of every product sold or bought.
    void ConsolidarRVMesHistorico();
    // The quantity and value of each purchased product written into its last monthly row.
    void TotalizarComprasRVMes();

    void setHistoria(const Recordset& rs) { m_rs = rs; }

private:
    Recordset m_rs;
};
