#pragma once
#include <QString>
#include <functional>

// The account-entry vouchers that the parties and the purchases print. The printed reports sit
// above them and put their own in place once, at start-up, from the program's one list of
// registrations (Enlaces::Poner, which stops the program when a slot is set twice); a slot used
// while empty stops the program too (Enlaces::Usar).
struct ImpresionComprobantes {
    // One entry of the accounts ledger (CXPG); an empty title takes its NombreProducto.
    std::function<void(qlonglong idRegistro, const QString& titulo)> ReciboCxPg;
    // One row of the day's purchases, expenses and outflows (COMANCYG).
    std::function<void(qlonglong idRegistro, const QString& titulo)> RegistroCompra;
    // The same voucher from the values given.
    std::function<void(const QString& nombre, double valor, const QString& concepto, const QString& especie,
                       const QString& titulo)> ReciboCxPgDetalles;
    // The pending entries of a party's account up to a day.
    std::function<void(int idTercero, const QString& nombre, const QString& fecha)> CuentaTercero;

    static ImpresionComprobantes& Instancia();
};
