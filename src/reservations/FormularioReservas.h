#pragma once
#include "data/Recordset.h"
#include "data/Dinero.h"
#include "parties/RegistroTercero.h"
#include "reservations/DAO_Reservas.h"
#include "reservations/clsReserva.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

// What a reservation panel holds, as typed.
struct PanelReserva {
    QString Nombre;
    QString Telefono;
    QDate Fecha;
    QTime Hora;
    QString Personas;
    QString Mesa;
    QString Detalles;
    QString Efectivo;       // deposit boxes (in the consultation panel: what is added)
    QString Tarjeta;
    QString Consignacion;
};

// A row of the day's list or of the overdue list.
struct FilaReserva {
    int Id = 0;
    QString Fecha;          // the day reserved, dd/MM/yyyy
    QString Cliente;
    Dinero Abono;
    QString AbonoTexto;     // as money, with decimals under decimal billing
    QString Especie;
    QString Detalles;
    bool Pendiente = false;
};

// What "Guardar" and "Modificar" came to: the field that failed validation, or whether the
// store saved it (a refusal of the store is told and leaves the panel as typed).
struct ResultadoGuardar {
    DAO_Reservas::Campo Campo = DAO_Reservas::Campo::Ninguno;
    bool Guardada = false;
};

// The reservation screen without the screen: what "Guardar", "Modificar", the state button and
// the overdue list do, the lists it shows and the panels it fills. Refusals are told to the
// person; nothing is saved then.
class FormularioReservas {
public:
    // The reservation shown in a panel (0 when none) and whether "Guardar" changes it.
    int IdReservaActual = 0;
    bool ModoModificar = false;
    // The customer handed to the store: typed, not looked up in the register.
    RegistroTercero ClienteReserva;
    // The last reservation loaded into a panel.
    clsReserva Reserva;

    // A deposit box: what does not read as a number counts 0.
    static double MontoAbono(const QString& texto);
    // "Domingo " … "Sabado ", as the label beside the day shows it; "" for no date.
    static QString DiaSemana(const QDate& fecha);
    // "Fecha Consulta " and the day.
    static QString TituloConsulta(const QDate& fecha);
    // An amount of the panels and lists: grouped, with 2 decimals under decimal billing.
    static QString Monto(Dinero valor);

    // Forgets the reservation shown and the customer.
    void Limpiar();

    // "Guardar" of the registration panel: registers a new reservation, or changes the one
    // shown (its deposit replaced by the boxes). The boxes that are not numbers become "0".
    // Once saved the panel is cleared (ModoModificar off, no reservation shown).
    ResultadoGuardar Guardar(PanelReserva& panel);
    // "Modificar" of the consultation panel: the amounts typed are added to the deposit.
    // Nothing when no reservation is shown.
    ResultadoGuardar Modificar(PanelReserva& panel);
    // The state button on the reservation of the registration panel: only one without a
    // deposit (recorded, or typed in the boxes) is fulfilled by hand, after the question.
    // True when it was fulfilled.
    bool CumplirReserva(const PanelReserva& panel);
    // "Clic para cerrar" on a row of the overdue list: one without a deposit, after the
    // question. True when it was fulfilled.
    bool CerrarPendiente(const FilaReserva& fila);

    // The reservation ticket goes to the print service; another printer may stand in for it
    // (nullptr puts the print service back).
    using ImpresorTiquete = std::function<void(int idReserva)>;
    static void RegistrarImpresorTiquete(ImpresorTiquete impresor);
    // "Imprimir": the ticket of the reservation shown; nothing when none is.
    void ImprimirTiquete();

    // Loads a reservation for a panel; false when it does not exist (told).
    bool CargarReserva(int idReserva);
    // The panel of the reservation loaded (the deposit boxes hold what it holds by means).
    PanelReserva PanelDeReserva() const;
    // The reservation loaded can still be changed.
    bool ReservaPendiente() const { return Reserva.estado == DAO_Reservas::Pendiente; }

    // The reservations registered on the working date, and the overdue ones.
    std::vector<FilaReserva> ReservasHoy();
    std::vector<FilaReserva> Pendientes();
    // The days of the month that hold reservations.
    QList<QDate> DiasMarcados(int mes, int anio);
    // Every reservation of that day, for the consultation grid.
    Recordset ConsultaDia(const QDate& dia);

private:
    DAO_Reservas m_dao;
    ResultadoGuardar guardar(PanelReserva& panel, bool agregar, bool nueva);
    std::vector<FilaReserva> filas(const ColeccionOrdenada<clsReserva>& c);
};
