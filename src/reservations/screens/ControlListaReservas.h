#pragma once
#include "reservations/ListaReservasPendientes.h"

#include <QWidget>

class ControlPanelXP;
class QPushButton;
class QTableWidget;

// The day's pending reservations over the payment means, when the cashier chooses "Reservas":
// a touch on one with a deposit lets that deposit pay the bill. The host sizes it, loads it
// and hides it.
class ControlListaReservas : public QWidget {
    Q_OBJECT
public:
    explicit ControlListaReservas(QWidget* parent = nullptr);

    ControlPanelXP* PanelXP;
    QTableWidget* Tabla;
    QPushButton* cndCerrar;

    // Loads the pending reservations reserved for the day (a date text) and retitles the panel.
    void CargarTabla(const QString& fecha);
    // The deposit of the reservation last touched since the list was shown (0 when none, or
    // when it holds no deposit), with its decimals.
    Dinero valor() const { return m_lista.valor(); }
    // The number of the reservation last touched; 0 before any.
    int IdReserva() const { return m_lista.IdReserva(); }
    // A touch on a row of the list (0 the first reservation).
    void TocarFila(int fila);

signals:
    void SeleccionReserva();
    void CerrarLista();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    ListaReservasPendientes m_lista;
    void AjustarControles();
};
