/*
 * Drives the reservation screen's actions over DAO_Reservas without the screen itself. guardar
 * sets non-numeric deposit boxes to "0", validates the fields so focus can be placed, then calls
 * RegistrarReserva or ModificarReserva through sinFallo, which turns a database error into a
 * message. After a save it warns about the "Reservas" means, offers a ticket for new reservations
 * and clears the shown reservation. CargarReserva fills Reserva, which PanelDeReserva,
 * ReservaPendiente and CumplirReserva read. Tickets go to a replaceable static printer function,
 * falling back to the ImpresionReservas service.
 */
#include "reservations/FormularioReservas.h"
#include "data/Interlocutor.h"
#include "data/MediosPagoRequeridos.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "reservations/ImpresionReservas.h"

#include <array>
#include <cmath>

namespace formulario_reservas {

// A failure of the database leaves nothing written (each write is one transaction): say so.
template <class F>
bool sinFallo(const QString& que, F&& trabajo)
{
    // Only ErrorBD is turned into a message; any other exception reaches the caller.
    try {
        trabajo();
        return true;
    } catch (const ErrorBD& e) {
        MsgInformacion(que + QStringLiteral(": ") + e.Descripcion());
        return false;
    }
}

FormularioReservas::ImpresorTiquete& impresorTiquete()
{
    // A function-local static shared by every form; it stays empty until a printer is registered.
    static FormularioReservas::ImpresorTiquete impresor;
    return impresor;
}

void imprimirTiquete(int idReserva)
{
    // The reservation is saved whatever the printer does.
    try {
        // An empty std::function tests false, so the print service is used then.
        if (impresorTiquete())
            impresorTiquete()(idReserva);
        else
            Enlaces::Usar(ImpresionReservas::Instancia().TiqueteReserva, "ImpresionReservas::TiqueteReserva")(idReserva);
    } catch (const ErrorImpresora& e) {
        MsgInformacion(QStringLiteral("No se pudo imprimir el tiquete de la reserva %1: %2").arg(idReserva).arg(e.Descripcion()));
    } catch (const ErrorBD& e) {
        MsgInformacion(QStringLiteral("No se pudo imprimir el tiquete de la reserva %1: %2").arg(idReserva).arg(e.Descripcion()));
    }
}

} // namespace formulario_reservas

void FormularioReservas::RegistrarImpresorTiquete(ImpresorTiquete impresor)
{
    // Assigning an empty function puts the print service back.
    formulario_reservas::impresorTiquete() = std::move(impresor);
}

void FormularioReservas::ImprimirTiquete()
{
    if (IdReservaActual > 0)
        formulario_reservas::imprimirTiquete(IdReservaActual);
}

double FormularioReservas::MontoAbono(const QString& texto)
{
    // A number that EsNumerico accepts but NumeroDeTexto cannot read also counts 0.
    return EsNumerico(texto) ? NumeroDeTexto(texto).value_or(0) : 0;
}

QString FormularioReservas::DiaSemana(const QDate& fecha)
{
    static const std::array<QString, 7> dias{QStringLiteral("Domingo "), QStringLiteral("Lunes "), QStringLiteral("Martes "),
                                             QStringLiteral("Miercoles "), QStringLiteral("Jueves "), QStringLiteral("Viernes "),
                                             QStringLiteral("Sabado ")};
    // The table is indexed from 1, so a ::DiaSemana result of 1 picks "Domingo " and 7 picks
    // "Sabado ".
    return fecha.isValid() ? dias[size_t(::DiaSemana(fecha) - 1)] : QString();
}

QString FormularioReservas::TituloConsulta(const QDate& fecha)
{
    return QStringLiteral("Fecha Consulta ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FormularioReservas::Monto(Dinero valor)
{
    return FormatoMoneda(valor.Valor());
}

void FormularioReservas::Limpiar()
{
    IdReservaActual = 0;
    ClienteReserva = RegistroTercero();
    // The customer flag is set again after the reset so that the next save hands a customer to the
    // store.
    ClienteReserva.cliente = true;
}

ResultadoGuardar FormularioReservas::guardar(PanelReserva& panel, bool agregar, bool nueva)
{
    // A box that holds no number counts 0, and shows it.
    for (QString* caja : {&panel.Efectivo, &panel.Tarjeta, &panel.Consignacion})
        if (!EsNumerico(*caja))
            *caja = QStringLiteral("0");
    // Checked here first, so that the screen knows where to put the focus.
    ResultadoGuardar r;
    r.Campo = DAO_Reservas::ValidarDatos(panel.Nombre, panel.Personas, panel.Mesa, panel.Fecha);
    if (r.Campo != DAO_Reservas::Campo::Ninguno)
        return r;
    // Only the name and phone are taken from the panel; idTercero keeps whatever ClienteReserva
    // already held.
    ClienteReserva.Nombre = panel.Nombre.trimmed();
    ClienteReserva.Telefono1 = panel.Telefono.trimmed();
    ClienteReserva.cliente = true;
    const QString hora = panel.Hora.toString(QStringLiteral("HH:mm"));
    const int personas = DAO_Reservas::PersonasDeTexto(panel.Personas);
    const double c = MontoAbono(panel.Efectivo), t = MontoAbono(panel.Tarjeta), b = MontoAbono(panel.Consignacion);
    // An exception leaves r.Guardada false, so none of the steps after the save run.
    formulario_reservas::sinFallo(QStringLiteral("La reserva no se guardó"), [&] {
        if (!nueva) {
            // Guardar passes agregar false, which replaces the day's deposit, and Modificar passes
            // true, which adds to it.
            r.Guardada = m_dao.ModificarReserva(IdReservaActual, ClienteReserva, panel.Fecha, hora, personas, panel.Mesa, panel.Detalles,
                                                agregar, c, t, b);
            return;
        }
        const int n = m_dao.RegistrarReserva(ClienteReserva, panel.Fecha, hora, personas, panel.Mesa, panel.Detalles, c, t, b);
        r.Guardada = n > 0;
        if (r.Guardada)
            IdReservaActual = n;
    });
    // A deposit is taken off the bill with the means "Reservas": say so while there is none.
    if (r.Guardada && DAO_Reservas::AbonoTecleado(c) + DAO_Reservas::AbonoTecleado(t) + DAO_Reservas::AbonoTecleado(b) >= Dinero::DePesos(1))
        if (const QString aviso = MediosPagoRequeridos::AvisoReservas(); !aviso.isEmpty())
            MsgInformacion(QStringLiteral("El abono quedó registrado.\n\n") + aviso, ajustes().identidad.NombreEstablecimiento);
    // A ticket is offered only for new reservations.
    if (r.Guardada && nueva && MsgPregunta(QStringLiteral("Desea Imprimir el Tiquete de Reserva"), ajustes().identidad.NombreEstablecimiento))
        ImprimirTiquete();
    // What was typed stays on the panel when it was not saved.
    if (r.Guardada) {
        ModoModificar = false;
        Limpiar();
    }
    return r;
}

ResultadoGuardar FormularioReservas::Guardar(PanelReserva& panel)
{
    // A new reservation unless ModoModificar is set; changes replace the working date's deposit.
    return guardar(panel, false, !ModoModificar);
}

ResultadoGuardar FormularioReservas::Modificar(PanelReserva& panel)
{
    if (IdReservaActual < 1)
        return {};
    return guardar(panel, true, false);
}

bool FormularioReservas::CumplirReserva(const PanelReserva& panel)
{
    if (IdReservaActual < 1)
        return false;
    // A deposit is consumed by the bill it pays, not by hand: the one recorded counts even
    // when the boxes were emptied.
    const Dinero abono = DAO_Reservas::AbonoTecleado(MontoAbono(panel.Efectivo)) + DAO_Reservas::AbonoTecleado(MontoAbono(panel.Tarjeta))
        + DAO_Reservas::AbonoTecleado(MontoAbono(panel.Consignacion));
    // The larger of the typed and recorded deposit counts, and the recorded one only when Reserva
    // is the shown reservation. For example, emptied boxes with a recorded 20000 are still
    // refused.
    if (std::max(abono, Reserva.idCodigo == IdReservaActual ? Reserva.Abono : Dinero()) >= Dinero::DePesos(1)) {
        MsgInformacion(QStringLiteral("No puede cumplir una reserva con abono hasta que el cliente la haga efectiva"),
                       QStringLiteral("Cumplimieno de Reservas"));
        return false;
    }
    if (!MsgPregunta(QStringLiteral("Una ves Cumplida la reserva no podra midificarla"), QStringLiteral("Anulacion de Reserva")))
        return false;
    bool hecho = false;
    // 0 is passed as the invoice, so a later annulment of an invoice never reverses it.
    formulario_reservas::sinFallo(QStringLiteral("La reserva no se cumplió"), [&] { hecho = m_dao.Cumplir(IdReservaActual, 0); });
    // Reloaded whether or not it succeeded, so Reserva reflects the stored state.
    CargarReserva(IdReservaActual);
    return hecho;
}

bool FormularioReservas::CerrarPendiente(const FilaReserva& fila)
{
    if (fila.Id < 1)
        return false;
    // The deposit is read from the list row, not from the store.
    if (!fila.Abono.EsCero()) {
        MsgInformacion(QStringLiteral("No se puede cerrar una reserva con abono, debe cambiarle la fecha"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    if (!MsgPregunta(QStringLiteral("Esta seguro que quiere cerrar esta reserva"), ajustes().identidad.NombreEstablecimiento))
        return false;
    bool hecho = false;
    formulario_reservas::sinFallo(QStringLiteral("La reserva no se cerró"), [&] { hecho = m_dao.Cumplir(fila.Id, 0); });
    return hecho;
}

bool FormularioReservas::CargarReserva(int idReserva)
{
    Reserva = m_dao.CargarReserva(idReserva);
    // An idCodigo of 0 means no reservation was found.
    return Reserva.idCodigo != 0;
}

PanelReserva FormularioReservas::PanelDeReserva() const
{
    PanelReserva p;
    p.Nombre = Reserva.Nombre;
    p.Telefono = Reserva.Telefono;
    p.Fecha = Reserva.FechaReserva;
    // A stored time that cannot be read shows as 00:00.
    p.Hora = HoraDeValor(Reserva.Hora).value_or(QTime(0, 0));
    p.Personas = QString::number(Reserva.Personas);
    p.Mesa = Reserva.Mesa;
    p.Detalles = Reserva.Detalles;
    p.Efectivo = TextoNumero(Reserva.AbonoEfectivo.Valor());
    p.Tarjeta = TextoNumero(Reserva.AbonoTarjeta.Valor());
    p.Consignacion = TextoNumero(Reserva.AbonoConsignacion.Valor());
    return p;
}

std::vector<FilaReserva> FormularioReservas::filas(const ColeccionOrdenada<clsReserva>& c)
{
    std::vector<FilaReserva> r;
    // Rows keep the order of the collection.
    for (const auto& [clave, reserva] : c) {
        FilaReserva f;
        f.Id = reserva.idCodigo;
        f.Fecha = reserva.FechaReserva.toString(QStringLiteral("dd/MM/yyyy"));
        f.Cliente = reserva.Nombre;
        f.Abono = reserva.Abono;
        f.AbonoTexto = Monto(reserva.Abono);
        f.Especie = reserva.especie;
        f.Detalles = reserva.Detalles;
        f.Pendiente = reserva.estado == DAO_Reservas::Pendiente;
        r.push_back(f);
    }
    return r;
}

std::vector<FilaReserva> FormularioReservas::ReservasHoy()
{
    return filas(m_dao.RegistroDia(FechaTrabajoTexto()));
}

std::vector<FilaReserva> FormularioReservas::Pendientes()
{
    return filas(m_dao.SinCumplir());
}

QList<QDate> FormularioReservas::DiasMarcados(int mes, int anio)
{
    QList<QDate> dias;
    // Days that cannot be read as dates are left out.
    for (const QString& d : m_dao.ListaResevas(mes, anio))
        if (const auto f = FechaDeValor(d))
            dias << *f;
    return dias;
}

Recordset FormularioReservas::ConsultaDia(const QDate& dia)
{
    return m_dao.ConsultarDia(dia.toString(Qt::ISODate), false);
}
