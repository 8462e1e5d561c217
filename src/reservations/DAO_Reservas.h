#pragma once
#include "data/clsConnAdmin.h"
#include "data/Runtime.h"
#include "parties/RegistroTercero.h"
#include "reservations/clsReserva.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The reservation book RESERVAS with its deposits. A deposit is booked in the ledger of
// accounts with third parties as entries of account 1, the reservations desk "CENTRAL
// RESERVAS" (IdEmpleado 1, IdFactura the reservation number, IdProducto the means), and the
// cash and card parts also as rows of the day's outflows; the ledger is what a deposit holds.
// Every write is one transaction (joining the caller's) with its outbox rows. A write that is
// refused tells the person why and changes nothing.
class DAO_Reservas {
public:
    static const QString Pendiente;   // "Pendiente"
    static const QString Cumplida;    // "Cumplida"

    // The means of a deposit from its three parts: "Consignacion", "Tarjeta", "Efectivo" when
    // only that part holds money, "Mixto" when several do; "" when none does.
    static QString EtiquetaMedios(Dinero efectivo, Dinero tarjeta, Dinero consignacion);
    // The same for the amounts as typed.
    static QString EtiquetaMedios(double efectivo, double tarjeta, double consignacion);
    // A deposit as typed, kept to the centavo as the ledger keeps it.
    static Dinero AbonoTecleado(double valor) { return Dinero::DeValor(valor, 2, Dinero::Redondeo::MitadPar); }

    // The fields of a reservation the person types, checked in the order the screen shows
    // them; the first one that fails is told (titled "Datos de Registro") and given back.
    enum class Campo { Ninguno, Nombre, Personas, Mesa, Fecha };
    static Campo ValidarDatos(const QString& nombre, const QString& personas, const QString& mesa, const QDate& fechaReserva);
    // Guests as typed: a whole number from 0 to 32,767; -1 when the text is none.
    static int PersonasDeTexto(const QString& texto);

    // ---- readers ------------------------------------------------------------------------
    // Reservations of the working date still to come (time not yet past).
    qint16 getNumReservasHoy();
    // The days of that month that hold reservations, "yyyy-MM-dd", in order; one empty text
    // when none does.
    QStringList ListaResevas(int cMonth, int cYear);
    // The reservations of a day. With soloValidas only the pending ones: IdCodigo, Nombre,
    // Pago (the deposit as currency text), Detalles, Mesa, "Fecha Registro" and Abono (the
    // deposit as a number). Otherwise every one: Nombre, Telefono, Hora, Personas, Pago,
    // Detalles, Mesa, Especie, Estado and IdCodigo (last, so that a grid can hide it).
    Recordset ConsultarDia(const QString& fecha, bool soloValidas);
    // The reservations registered that day (whatever day they are for), keyed by number.
    ColeccionOrdenada<clsReserva> RegistroDia(const QString& fecha);
    // The highest number plus one. New reservations take the number the database gives them.
    int NuevoIdReserva();
    // That day holds a pending reservation.
    bool ContadorReservasDia(const QString& fecha);
    // One reservation with its deposit by means; told "No existe la reserva N" and given back
    // with number 0 when it does not exist.
    clsReserva CargarReserva(int idReserva);
    // "Las Reservas para hoy son :" and one line per reservation of the working date.
    QString getDetalleHoy();
    QString getDetalleHoy(const QDate& fechaTrabajo);
    // Up to 15 pending reservations registered before the working date, latest first.
    ColeccionOrdenada<clsReserva> SinCumplir();

    // ---- writers ------------------------------------------------------------------------
    // A new "Pendiente" reservation with its deposit; its number, 0 when refused.
    int RegistrarReserva(const RegistroTercero& cliente, const QDate& fechaReserva, const QString& hora, int personas,
                         const QString& mesa, const QString& detalles, double efectivo, double tarjeta, double consignacion);
    // Changes a pending reservation, first copying it into the audit log. With agregar the
    // amounts are added to its deposit; without, they replace what was booked on the working
    // date (earlier days' deposits stay). False when refused.
    bool ModificarReserva(int idReserva, const RegistroTercero& cliente, const QDate& fechaReserva, const QString& hora, int personas,
                          const QString& mesa, const QString& detalles, bool agregar, double efectivo, double tarjeta,
                          double consignacion);
    // Fulfils a pending reservation: by hand with idFactura 0, or by the invoice its deposit
    // paid. The deposit is consumed: every open entry is paid with its own means and one
    // closing outflow row carries the whole of it. False when refused.
    bool Cumplir(int idReserva, int idFactura);
    // The invoice that consumed a deposit is annulled: that reservation is pending again, its
    // entries open and its closing row gone, as before the sale. Nothing when none.
    void ReversarReserva(int idFactura);

private:
    bool escritorioReservas(const QString& accion);
    void abonar(int idReserva, const QDate& fechaReserva, double efectivo, double tarjeta, double consignacion);
    void consumirAbono(int idReserva, int idFactura);
    bool negarCambio(int idReserva);
    void repartirAbonos(std::vector<clsReserva>& reservas);
    ColeccionOrdenada<clsReserva> coleccion(const QString& sql, const Parametros& p);
};
