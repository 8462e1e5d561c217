#pragma once
#include "data/Dinero.h"

#include <QString>
#include <vector>

// A pending reservation of the day as the payment control lists it.
struct FilaListaReserva {
    int Id = 0;
    QString Nombre;
    Dinero Abono;           // the deposit, with its decimals
    QString Pago;           // the deposit as money
    QString Detalles;
    QString Mesa;
    QString FechaRegistro;  // dd/MM/yyyy
};

// The list of the day's pending reservations shown over the payment means "Reservas", without
// the screen: what it loads and what a touch on a row picks.
class ListaReservasPendientes {
public:
    // Loads the pending reservations reserved for that day (a date text).
    void CargarTabla(const QString& fecha);
    const std::vector<FilaListaReserva>& Filas() const { return m_filas; }
    // "Lista reservas pendiente hoy" until a day is loaded, then "Reservas Fecha " and the day.
    QString Titulo() const { return m_titulo; }
    // A touch on a row (0 the first reservation): its number and deposit are picked. A touch
    // outside the rows keeps what was picked.
    void Seleccionar(int fila);
    int IdReserva() const { return m_idReserva; }
    // The deposit of the reservation picked since the list was last shown; 0 when none.
    Dinero valor() const { return m_valor; }
    // Each time the list is laid out or shown nothing is picked yet.
    void ReiniciarValor() { m_valor = {}; }

private:
    std::vector<FilaListaReserva> m_filas;
    QString m_titulo = QStringLiteral("Lista reservas pendiente hoy");
    int m_idReserva = 0;
    Dinero m_valor;
};
