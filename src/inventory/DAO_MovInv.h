#pragma once
#include "data/Recordset.h"
#include "catalogue/RegistroInsumo.h"
#include "inventory/RegistroMovimiento.h"
#include "parties/RegistroTercero.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The stock movement register: the open day in movinvhoy, closed days and counts in movinv.
// Every write that spans statements (a row with its outbox entries) joins the caller's
// transaction, or is a transaction of its own, and runs no event loop: the daily close calls the
// writers inside its own transaction. New rows are read back by the key the insert returned.
class DAO_MovInv {
public:
    // ---- Writers
    // Inserts the movement into movinvhoy (date "" = the working date) and queues it for the
    // central server; a client terminal queues a second copy to its server, except for the
    // concepts that only concern this branch. A quantity that is no finite number, or a code
    // that is neither a supply's nor "0" (none), rises as ErrorBD with nothing written.
    bool RegistrarMovimiento(const RegistroMovimiento& m, double item, const QString& fecha = {});
    // Movements of the working date booked together, each as RegistrarMovimiento books it (the
    // same checks, rows, keys in the order given, and outbox copies), in a few statements: the
    // close books a whole day's consumption. Nothing is written when one is refused.
    struct Movimiento {
        RegistroMovimiento m;
        double item = 0;
    };
    void RegistrarMovimientos(const QVector<Movimiento>& lista);
    // One line of a remission (stored leaving: negative) or receipt (entering: positive). Its
    // Costo is the line total: the supply's unit cost becomes |Costo / Cantidad| when both are
    // above 0. Queued to `destino` and to the central server. False, after telling the person,
    // when nothing was written: a quantity of 0, a code that is not a number, a database error.
    // Inside a caller's transaction a refused line is false without a box, and a database
    // error rises for the caller to roll back.
    bool RegistrarDocumento(const RegistroMovimiento& m, const QString& destino, double item = 0, const QString& fecha = {});
    // A purchase of `cantidad` units of the supply worth `valor` in all, at its unit cost; a
    // presentation kept in no inventory also books its parent. A quantity of 0 books nothing.
    void setCompra(const QString& codigo, double cantidad, double valor);
    // Purchases booked together, each as setCompra books it, their movements in a few statements.
    struct Compra {
        QString codigo;
        double cantidad = 0, valor = 0;
    };
    void setCompras(const QVector<Compra>& compras);
    // Costs the working date's movements that have none (in movinvhoy, and in movinv once the
    // close has moved them): |the supply's unit cost × quantity|.
    void ActualizaCostos();
    // The same for movinv alone: the close costs the open day's rows as it copies them.
    void ActualizaCostosHistoria();
    // A movement row's COSTO as ActualizaCostos leaves it, for a row named `fila` of either
    // table joined (LEFT JOIN) to its supply named `insumo`; one parameter, the working date as text.
    static QString CostoDelDia(const QString& fila, const QString& insumo);
    // Deletes one open-day movement with its outbox entry and audit row; nothing when missing.
    void EliminarRegistro(int id);
    void ConfirmarRegistro(int idMov, int nRemision);
    // Stores a legalisation note on a history row; false when no row changed or it failed.
    bool LegalizarFaltante(const QString& antecedente, int id);
    int MaxId();
    // Moves the open day to the history as it stands and drops history older than 60 days.
    void setHistoricos();
    // Books again the summary ledger's courtesies and staff consumption of every date.
    void correccionCortesias();

    // ---- Document numbers and documents
    // The next remission (receipt) number, as the counter stands: shown before the document
    // exists. A stored value that is not a number raises ErrorBD.
    int NuevoNumeroRemision();
    int NuevoNumeroRecibo();
    // The counters' names in the settings table, and the number a counter's stored text holds
    // (an empty one is 0) as the two above read it: for a screen that has read the settings
    // already. A text that is not a number raises ErrorBD.
    static QString ContadorRemision();
    static QString ContadorRecibo();
    static int NumeroContador(const QString& contador, const QString& guardado);
    // Takes the next number atomically and returns it: two terminals never get the same. Called
    // in the transaction that writes the document's lines, so a failed document takes none.
    // A missing counter starts at 1. Errors rise.
    int SecuenciaNumeroRemision();
    int SecuenciaNumeroRecibo();
    // The lines of a document (quantities as positive numbers), from the open day or the history.
    QVector<RegistroMovimiento> getDocumento(const QVariant& numero, bool esRecibo, const RegistroTercero& tercero, bool hoy);
    // The receipts of the working date: the lines of one, or one row per unconfirmed receipt.
    QVector<RegistroMovimiento> getRecibosDia(const QString& numero);
    // One row per document of the period; the open day too when the period holds the working date.
    Recordset getHistoricoRemisionesRs(const QString& fechaInicial, const QString& fechaFinal);
    Recordset ListaDocumentosRs(const QString& fechaInicial, const QString& fechaFinal, const QString& concepto, int idTercero,
                                const QString& idSyA);

    // ---- Queries
    Recordset historialMovimiento(const QString& fInicial, const QString& fFinal);
    Recordset getMovimientoHoyRs();
    // Per supply the sum of the open day's movements (counts and differences left out).
    QVector<RegistroInsumo> getMovimientosDia(bool noUsado = true);
    // Per supply the sum of the history after its last count and before the working date.
    QVector<RegistroInsumo> getMovimientosDesdeConteo(qint16 inventario);
    QVector<RegistroMovimiento> getFaltantesSobrantes(qint16 inventario, qint16 mes);
    QVector<RegistroMovimiento> getFaltantesSobrantesFecha(qint16 inventario, const QString& fecha);
    QVector<RegistroMovimiento> getFaltantesSobrantesSinLegalizar(qint16 inventario, qint16 mes);
    // The differences of the inventory's last count.
    Recordset InconsistenciasHoy(qint16 inventario, const QString& noUsada = {});
    // The differences of a month of the working date's year.
    Recordset InconsistenciasMes(qint16 inventario, qint16 mes);
    double MovimientoDesdeHasta(const QString& nombre, const QString& fechaU, const QString& fechaD);
    double movimiento_desde(const QString& nombre, const QString& fechaU);
    QStringList FechasMovimiento(qint16 mes, qint16 anio);

    // ---- Physical counts
    // Replaces today's count of the supply with the quantity found, books the shortage or
    // surplus against the expected balance (SaldosEsperados) and stores the count in the
    // supply, in one transaction. The count is dated the day before the working date and stands
    // for the stock at that close: found less what the open day moved so far, which keeps the
    // found quantity in CantidadRegistro. Refuses (ErrorInventario) no supply or a quantity below 0.
    bool RegistrarConteo(const QString& codigo, double cantidad, bool noUsado = false);
    // A whole count sheet as RegistrarConteo would leave it supply after supply, with the
    // supplies, their last counts and what moved since read for many at a time and the new rows
    // written many to a statement. A supply listed twice keeps its last quantity. avance(i, n)
    // follows the supplies stored. Refuses the first supply RegistrarConteo would refuse,
    // having written nothing.
    void RegistrarConteos(const QVector<QPair<QString, double>>& conteos, const std::function<void(int, int)>& avance = {});
    // The balance each supply should have as the working day stands: its last count before
    // the one of the day before (which a new count replaces), the history after it, and the
    // open day's purchases, sales and movements so far.
    // What a count of the supply is held against.
    QHash<QString, double> SaldosEsperados(const QStringList& codigos);
    // The same with the open day's movements by supply already read (SaldosActuales::MovimientosHoy).
    QHash<QString, double> SaldosEsperados(const QStringList& codigos, const QHash<QString, double>& delDia);
    // Deletes the latest count and difference of the supply dated the day before the working
    // date, and restores the supply's last count from what remains.
    void EliminarConteoDia(const QString& codigo);
    // Rewrites the supply's differences between consecutive counts since its start date,
    // queuing what it deletes and writes.
    void RecalcularDiferencias(const RegistroInsumo& insumo);
    // The same for a whole list of supplies, in one transaction, read and written a few hundred
    // supplies at a time. avance(i, ultimo) follows each supply done.
    void RecalcularDiferencias(const QVector<RegistroInsumo>& insumos, const std::function<void(int, int)>& avance = {});
    // The older of the latest two counts on or before the date (the only one, when one);
    // the working date minus 12 months and quantity 0 when none.
    RegistroInsumo getUltimosConteos(const QString& codigo, const QString& fecha);
    RegistroInsumo getUltimoConteo(const QString& codigo);
    // The latest count date stored in the supplies; 1 January of this year when none.
    QString getFechaUltimoRegistroSaldo();
    // The balance expected on hand; the last counted quantity when the supply has no row.
    double getSaldoInsumoUltimoCierre(const QString& codigo, const QString& padre = {});
    Recordset getAllSaldoInsumoUltimoCierreRs();

    // Concepts a client terminal does not send to its server.
    static const QStringList ConceptosLocales;
};

// The expected balance per supply (the saved query): its last count plus the history after it,
// counts and differences left out; one supply, or every supply for "".
Recordset SaldoInsumosUltimoCierre(const QString& codigo);
