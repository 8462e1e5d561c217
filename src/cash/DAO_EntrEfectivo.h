#pragma once
#include "data/Recordset.h"
#include "data/Dinero.h"

#include <QDate>
#include <QString>
#include <stdexcept>

// A refused figure of a cash count or transfer, told to the person as it stands.
class ErrorEntrega : public std::runtime_error {
public:
    explicit ErrorEntrega(const QString& texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}
    QString Texto() const { return m_texto; }
private:
    QString m_texto;
};

// The figures of a hand-over statement, read from the open day.
struct FigurasEntrega {
    Dinero SaldoInicial;
    Dinero VentasEfectivo, VentasTarjeta, PorFacturar;
    Dinero PropinasEfectivo, PropinasTarjeta;
    Dinero ComprasEfectivo, ComprasTotal;
    Dinero Traslados;
    Dinero PagoProveedoresEfectivo, PagoProveedoresTarjeta;
    // The cash that should be in the register, without and with the cash tips.
    Dinero EsperadoSinPropinas() const;
    Dinero Esperado() const { return EsperadoSinPropinas() + PropinasEfectivo; }
    static FigurasEntrega Leer();
};

// The hand-over store EntrEfectivo: count lines and sixteen-row statements of every business
// day, never changed or emptied; every row is queued for the server as it is stored. The writes
// join the caller's transaction (the count screen writes a hand-over whole in one).
class DAO_EntrEfectivo {
public:
    static constexpr int TablaEntregas = 18;
    // One count line: how many notes or coins of one kind, and what they are worth. The texts
    // may carry digit grouping. A count that is not whole or beyond any till, and a value that
    // is not whole pesos or beyond the money limit, raise ErrorEntrega and write nothing.
    void registrarEntrega(const QString& concepto, const QString& cantidad, const QString& valor, const QString& aprueba);
    // The last "Saldo En Caja" row's value; 0 when none (no flow writes one).
    Dinero saldoEntrega();
    // The statement of the shift: sixteen rows, then the e-mail notice when it is switched on.
    void registrarEntregaTotal(Dinero total, const QString& aprueba, const QString& observaciones);
    // Concepto, Valor, Hora, Responsable, Aprueba of a calendar day, in writing order.
    Recordset historialEntregas(const QDate& fecha);
    // Time of the working date's last statement; "00:00:00" when none.
    QString UltimaHora();
    // The counted total of the working date's statement written at that time; the opening cash
    // when none.
    Dinero saldoHora(const QString& hora);
    // "HH:mm.ss", as the store writes its times.
    static QString HoraEntrega();

private:
    void escribir(const QString& concepto, double cantidad, Dinero valor, const QString& aprueba);
};
