#pragma once
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"
#include <QString>
#include <QVector>

// The order table COMANDAS through the whole life of an account. Stateless: every operation
// runs its statements through ConnAdmin (this thread's connection).
class DAO_Comandas {
public:
    // --- Control row "Registro de Control": counters and dates that outlive the day ---
    // The next order-ticket number, taken atomically.
    int consecutivo();
    void ReiniciarConsecutivo();
    // Opening cash; 0 (with a message) when it cannot be read.
    double saldoInicial();
    void CambiarSaldoInicial(double saldo);
    // The working date as stored ("yyyy-MM-dd"); empty without a control row.
    QString fechaTrabajo();
    // {next invoice number, first invoice number of the day}.
    QVector<int> LimiteFacturas();
    double getFacturaInicial();
    double getFacturaUltima();
    int getIdFacturaActual();
    // An invoice number (the counter advances), or -1 when none could be taken; a counter of
    // 0 or less is answered unchanged.
    int SiguienteFactura();
    // The account's invoice number; with modificacion a new one is drawn (and logged) when it
    // has none. Raises ErrorComanda when no number can be given (outside the authorised range).
    int IdFacturaCuenta(const QString& Mesa, bool modificacion);
    int SetIdComandServer(int idFactura);
    int getIdComandServer(int idFactura);
    // Empties the open day, keeping the control row.
    void InicializarTabla();

private:
    int tomarFactura();
};
