#pragma once
#include "data/Dinero.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The daily close, partial or final, without the panel: one transaction that closes the period
// whole (history, summary ledger, journal, stock consumption, commissions, counters, outbox,
// period closing) or leaves the database exactly as it was. Only the printouts come after the
// commit, and they read history, so they can be printed again.
class CierreDiario {
public:
    // fecha: the working date the person agreed to close; none, the working date as the close
    // starts. A close of another terminal that moved it meanwhile leaves this one undone.
    explicit CierreDiario(bool parcial, const QDate& fecha = {});
    // Each step's text, as the panel's progress caption shows it.
    std::function<void(const QString&)> Progreso;
    // Settle the day's commissions inside the close (the panel's setting or operating mode).
    bool LiquidarComisiones = false;

    // Runs the close and tells the person how it ended. True when the period was closed.
    bool Ejecutar();

    // While a close runs on this terminal; a second start is refused.
    static bool EnCurso();
    // Called with each step's number inside the transaction (tests stop the process there).
    static std::function<void(int paso)>& Sonda();
    // What the close wrote the summary and journal for, and the working date after it.
    QDate FechaCerrada() const { return m_fecha; }
    QDate FechaSiguiente() const { return m_parcial ? m_fecha : m_fecha.addDays(1); }
    int Pasos() const { return m_paso; }

    // The period result and closing balances of the working date's year up to its month, with
    // their outbox rows (both kinds of close).
    static void CierreContableMes(const QDate& fecha);
    // The working date's summary rows to the outbox (final close).
    static void EnviarVentasComunicaciones(const QDate& fecha);

private:
    void paso(const QString& texto = {});
    void transaccion();
    void resumen();
    void contabilidad();
    void imprimirDespues();
    // The day's commissions as credits of the ledger, once, inside the close.
    void LiquidarComisionesDia();
    // Stock: the day's movements already in history costed (the open day's are costed as they
    // move); supply costs; balances at the close; balances and cost snapshots to the outbox.
    void CostearMovimientos();
    void CostosFinales();
    void SaldosDeCierre();
    void OutboxInventario();
    bool m_parcial;
    bool m_diaCompleto = false;   // a final close after a partial one: the papers of the whole day
    QDate m_fecha;
    Dinero m_saldoFinal;
    int m_paso = 0;
};

// The close's summary rows of the working date (every family the close writes itself).
class ResumenCierre {
public:
    explicit ResumenCierre(const QDate& fecha) : m_fecha(fecha) {}
    void Anulaciones();
    void Cortesias();
    void Ventas();
    void Compras();
    void Descuentos();
    void MediosPago();
    void Impuestos();
    void PagoProveedores();
    void Traslados();
    void Ocupacion();
    void Efectivo(Dinero saldoFinal);
private:
    QDate m_fecha;
};

// The journal postings of a working date from its history: every period of the date.
class ContabilidadCierre {
public:
    explicit ContabilidadCierre(const QDate& fecha) : m_fecha(fecha) {}
    // Each posting's text to the close's progress as it starts (paso may be empty).
    void Ventas(const std::function<void(const QString&)>& paso = {});
    void Compras(const std::function<void(const QString&)>& paso = {});
    void Proveedores();
    void CostoVentas();
private:
    // The identity document of each party the date's history names: read once, for every posting
    // of this object that needs one.
    const QHash<QString, QString>& documentos();
    QDate m_fecha;
    std::optional<QHash<QString, QString>> m_documentos;
};
