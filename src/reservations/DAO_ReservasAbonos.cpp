/*
 * Stores reservations and books their deposits as credit entries on the reservations account in
 * CXPG, one entry per means, keyed by the reservation number in IdFactura and a concept starting
 * "Abono Reserva". Fulfilling a reservation settles those entries and writes one closing row in
 * COMANCYG; ReversarReserva undoes both for the reservations an invoice consumed. Each CXPG or
 * COMANCYG change is queued for the server through DAO_Comunicaciones. RegistrarReserva,
 * ModificarReserva, Cumplir and ReversarReserva run their writes inside EnTransaccion, and the
 * field and party checks of the first two run before it.
 */
#include "data/DAO_Comunicaciones.h"
#include "shell/BitacoraCorrecciones.h"
#include "data/Dinero.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "parties/AsientosCxPg.h"
#include "parties/DAO_CxPg.h"
#include "reservations/DAO_Reservas.h"
#include "shell/clsUsuario.h"
#include "parties/LibroComanCyG.h"

#include <array>

namespace dao_reservas_abonos {

// The ledger's means, in the order a deposit is booked.
const std::array<QString, 3> Medios{QStringLiteral("Efectivo"), QStringLiteral("Tarjeta"), QStringLiteral("Consignacion")};
// Table codes handed to EncolarCambio: CodigoComanCyG goes with COMANCYG rows and CodigoCxPg with
// CXPG rows.
constexpr int CodigoComanCyG = 9, CodigoCxPg = 11;

// The day as the concept of a deposit and the audit log write it.
QString fechaCorta(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Every path stores the time as "HH:mm"; "" when the text is no time.
QString horaReserva(const QString& texto)
{
    // The empty result is what datosAceptables treats as an invalid time, and it is also what
    // would be stored.
    const std::optional<QTime> h = HoraDeValor(texto.trimmed());
    return h ? h->toString(QStringLiteral("HH:mm")) : QString();
}

// The deposit entries of a reservation (a filter of CXPG; its values follow).
const QString FiltroEntradas = QStringLiteral(" FROM CXPG WHERE IdEmpleado = ? AND IdFactura = ? AND Concepto LIKE 'Abono Reserva%'");

// Fills the two placeholders of FiltroEntradas in order: IdEmpleado with the reservations account
// and IdFactura with the reservation number as text. Callers append values with << for any further
// placeholders they add after the filter.
Parametros entradas(int idReserva)
{
    return {DAO_CxPg::CuentaReservas, QString::number(idReserva)};
}

// Queues one row of a table keyed by IDCOMANDA.
void encolar(const QString& tabla, qlonglong id, int codigo, const QString& funcion)
{
    // The whole row is read back by its key so that the queue carries the row as it now stands.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE IDCOMANDA = ?"), {id});
    DAO_Comunicaciones().EncolarCambio(rs, qint16(codigo), funcion, DAO_Comunicaciones::Servidor);
}

// Queues the deletion of every row the filter finds, then deletes them.
void borrar(const QString& tabla, const QString& filtro, const Parametros& p, int codigo)
{
    // The filter starts at " FROM", so it names the table itself; tabla only chooses how each row
    // is removed and has to name the same table.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT *") + filtro, p);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Queued from the current row before the row is removed, while its values can still be
        // read.
        DAO_Comunicaciones().EncolarCambio(rs, qint16(codigo), QStringLiteral("E"), DAO_Comunicaciones::Servidor);
        const qlonglong id = rs.Entero(QStringLiteral("IDCOMANDA"));
        // The outflows and the party accounts go through their owners.
        if (tabla == QLatin1String("COMANCYG"))
            LibroComanCyG::Eliminar(id);
        else if (tabla == QLatin1String("CXPG"))
            AsientosCxPg::Borrar(id);
        else
            ConnAdmin->comando(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE IDCOMANDA = ?"), {id});
    }
}

// Values the store takes besides the typed fields: a time, and no negative deposit.
bool datosAceptables(const RegistroTercero& cliente, const QDate& fecha, const QString& hora, int personas, const QString& mesa,
                     double efectivo, double tarjeta, double consignacion)
{
    const QString titulo = QStringLiteral("Datos de Registro");
    // A failed field returns false with no message from this function.
    if (DAO_Reservas::ValidarDatos(cliente.Nombre, QString::number(personas), mesa, fecha) != DAO_Reservas::Campo::Ninguno)
        return false;
    if (horaReserva(hora).isEmpty()) {
        MsgInformacion(QStringLiteral("La hora de la reserva no es válida"), titulo);
        return false;
    }
    // Negatives are rejected before FaltaNumero sees the amounts, so they get their own message.
    if (efectivo < 0 || tarjeta < 0 || consignacion < 0) {
        MsgInformacion(QStringLiteral("El abono de la reserva no puede ser negativo"), titulo);
        return false;
    }
    // The amounts are checked in the order cash, card, transfer, and only the first failure is
    // shown.
    for (const double monto : {efectivo, tarjeta, consignacion})
        if (const QString falta = FaltaNumero(monto, ClaseNumero::MontoOCero); !falta.isEmpty()) {
            MsgInformacion(falta, titulo);
            return false;
        }
    return true;
}

} // namespace dao_reservas_abonos

// True only when the reservations party exists and its name matches NombreCuentaReservas, ignoring
// case. Otherwise it tells the person, with accion as the verb, and returns false. Callers check
// this only when a positive deposit was typed.
bool DAO_Reservas::escritorioReservas(const QString& accion)
{
    // The deposits land on party 1; an older database may hold a real party there.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT Nombre FROM TERCEROS WHERE idTercero = ?"), {DAO_CxPg::CuentaReservas});
    if (!rs.Eof() && rs.Texto(QStringLiteral("Nombre")).compare(DAO_CxPg::NombreCuentaReservas, Qt::CaseInsensitive) == 0)
        return true;
    MsgInformacion(QStringLiteral("El tercero 1 debe ser CENTRAL RESERVAS: no se %1 la reserva").arg(accion));
    return false;
}

void DAO_Reservas::abonar(int idReserva, const QDate& fechaReserva, double efectivo, double tarjeta, double consignacion)
{
    // montos[i] pairs with Medios[i]. For example, 50000 cash, 0 card and 20000 transfer book two
    // entries, "Efectivo" and "Consignacion", each with the concept "Abono Reserva" plus the
    // reserved day.
    const std::array<Dinero, 3> montos{AbonoTecleado(efectivo), AbonoTecleado(tarjeta), AbonoTecleado(consignacion)};
    for (size_t i = 0; i < montos.size(); ++i) {
        // A zero amount books no entry.
        if (!(montos[i] > Dinero()))
            continue;
        // A failed credit throws ErrorBD out of the caller's transaction lambda, so no deposit is
        // left half booked.
        if (!DAO_CxPg().RegistrarCredito(DAO_CxPg::CuentaReservas, UsuarioActual().Nombre(), montos[i],
                                         QStringLiteral("Abono Reserva ") + dao_reservas_abonos::fechaCorta(fechaReserva),
                                         dao_reservas_abonos::Medios[i], QString::number(idReserva), 0, {}))
            throw ErrorBD(-1, QStringLiteral("El abono de la reserva %1 no se pudo registrar").arg(idReserva));
    }
}

// Returns the new reservation number, or 0 when validation or the party check refused it.
int DAO_Reservas::RegistrarReserva(const RegistroTercero& cliente, const QDate& fechaReserva, const QString& hora, int personas,
                                   const QString& mesa, const QString& detalles, double efectivo, double tarjeta, double consignacion)
{
    if (!dao_reservas_abonos::datosAceptables(cliente, fechaReserva, hora, personas, mesa, efectivo, tarjeta, consignacion))
        return 0;
    const Dinero abono = AbonoTecleado(efectivo) + AbonoTecleado(tarjeta) + AbonoTecleado(consignacion);
    // Without a deposit, the reservations party is never consulted.
    if (abono > Dinero() && !escritorioReservas(QStringLiteral("registró")))
        return 0;
    // EnTransaccion hands back the lambda's number.
    return EnTransaccion(*ConnAdmin, [&] {
        // The number is the key the insert gets: two terminals never share one.
        const int n = int(ConnAdmin->Insert(
            QStringLiteral("INSERT INTO RESERVAS (Fecha, Nombre, Telefono, FechaReserva, Hora, Personas, Mesa, Abono, Detalles, Especie, "
                           "Estado, IdTercero, IdFactura) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Pendiente', ?, 0)"),
            {FechaTrabajo().toString(Qt::ISODate), cliente.Nombre.trimmed(), cliente.Telefono1, fechaReserva.toString(Qt::ISODate),
             dao_reservas_abonos::horaReserva(hora), personas, mesa.trimmed(), abono.Campo(), detalles,
             abono > Dinero() ? EtiquetaMedios(efectivo, tarjeta, consignacion) : QStringLiteral("Ninguno"), cliente.idTercero}));
        // The entries need the inserted number, so they are booked after the insert and inside the
        // same transaction.
        abonar(n, fechaReserva, efectivo, tarjeta, consignacion);
        return n;
    });
}

// Always returns false, so callers can return its result directly. A row that exists but did not
// match the pending update is one that is no longer Pendiente.
bool DAO_Reservas::negarCambio(int idReserva)
{
    if (ConnAdmin->Query(QStringLiteral("SELECT Estado FROM RESERVAS WHERE IdCodigo = ?"), {idReserva}).Eof())
        MsgInformacion(QStringLiteral("No existe la reserva %1").arg(idReserva));
    else
        MsgInformacion(QStringLiteral("Una ves Cumplida la reserva no podra midificarla"));
    return false;
}

// With agregar, the typed amounts are added to the stored deposit. Without it, entries booked on
// the working date are replaced and those of earlier days are kept.
bool DAO_Reservas::ModificarReserva(int idReserva, const RegistroTercero& cliente, const QDate& fechaReserva, const QString& hora,
                                    int personas, const QString& mesa, const QString& detalles, bool agregar, double efectivo,
                                    double tarjeta, double consignacion)
{
    using namespace dao_reservas_abonos;
    if (!datosAceptables(cliente, fechaReserva, hora, personas, mesa, efectivo, tarjeta, consignacion))
        return false;
    const std::array<Dinero, 3> tecleados{AbonoTecleado(efectivo), AbonoTecleado(tarjeta), AbonoTecleado(consignacion)};
    const Dinero nuevo = tecleados[0] + tecleados[1] + tecleados[2];
    if (nuevo > Dinero() && !escritorioReservas(QStringLiteral("modificó")))
        return false;
    return EnTransaccion(*ConnAdmin, [&] {
        // Claims the row first, so that no other terminal fulfils it meanwhile.
        if (ConnAdmin->comando(QStringLiteral("UPDATE RESERVAS SET Estado = Estado WHERE IdCodigo = ? AND Estado = 'Pendiente'"),
                               {idReserva}) == 0)
            return negarCambio(idReserva);
        // Read after the claim, so these are the values the claim locked.
        Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT * FROM RESERVAS WHERE IdCodigo = ?"), {idReserva});
        // The deposit before the change goes into the audit row, and in add mode it is the base of
        // the new total.
        const Dinero abonoAntes = Dinero::DeCampo(rs.Field(QStringLiteral("Abono")));
        const QString especieAntes = rs.Texto(QStringLiteral("Especie"));
        const QString usuario = UsuarioActual().Nombre();
        // The concept names the stored reserved day, not the new one. An unreadable stored day
        // gives an invalid QDate, which formats as empty text.
        const QString concepto = QStringLiteral("Cambio Reserva - ")
            + fechaCorta(FechaDeValor(rs.Field(QStringLiteral("FechaReserva"))).value_or(QDate()));
        // The audit log numbers its own row; the reservation's number goes in idgenerado.
        FilaCorreccion fila;
        fila.idgenerado = idReserva;
        fila.NombreProducto = rs.Texto(QStringLiteral("Nombre")) + QStringLiteral(" - ") + QString::number(idReserva);
        fila.Cantidad = 1;
        fila.Valor = abonoAntes.Campo();
        fila.Hora = HoraCompleta(rs.Texto(QStringLiteral("Hora")));
        fila.Mesero = usuario;
        fila.Responsable = usuario;
        fila.Especie = especieAntes;
        fila.Estado = concepto;
        fila.Concepto = concepto;
        fila.HoraCorrec = Ahora();
        fila.Fecha = FechaTrabajoTexto();
        // The audit row is written before anything changes and inside the same transaction, so it
        // is rolled back with the rest.
        BitacoraCorrecciones::Anotar(fila);

        std::array<Dinero, 3> partes = tecleados;
        Dinero abono = abonoAntes + nuevo;
        if (!agregar) {
            // What earlier days booked stays; the working date's deposit is replaced.
            const Parametros p = entradas(idReserva) << FechaTrabajoTexto();
            Recordset previas = ConnAdmin->Query(QStringLiteral("SELECT IdProducto, SUM(Valor) AS Val") + FiltroEntradas
                                                     + QStringLiteral(" AND Fecha <> ? GROUP BY IdProducto"),
                                                 p);
            for (; !previas.Eof(); previas.MoveNext()) {
                const QString medio = previas.Texto(QStringLiteral("IdProducto"));
                // Any means that is neither Efectivo nor Tarjeta is counted as Consignacion.
                const size_t i = medio.compare(Medios[0], Qt::CaseInsensitive) == 0 ? 0
                    : medio.compare(Medios[1], Qt::CaseInsensitive) == 0             ? 1
                                                                                      : 2;
                // Abs turns each summed value into a positive amount whatever sign the entries
                // were stored with.
                partes[i] += Dinero::DeCampo(previas.Field(QStringLiteral("Val"))).Abs();
            }
            // Only the working date's entries go. For example, cash 30000 booked earlier and card
            // 20000 today, with card 25000 typed: today's card entry is deleted, partes becomes
            // {30000, 25000, 0}, and the total becomes 55000.
            borrar(QStringLiteral("CXPG"), FiltroEntradas + QStringLiteral(" AND Fecha = ?"), p, CodigoCxPg);
            borrar(QStringLiteral("COMANCYG"),
                   QStringLiteral(" FROM COMANCYG WHERE Mesero = ? AND IdFactura = ? AND Fecha = ? AND NombreProducto = 'Cuenta Por Pagar' "
                                  "AND Concepto = 'Pago Proveedores'"),
                   {DAO_CxPg::NombreCuentaReservas + QStringLiteral(" ") + QString::number(DAO_CxPg::CuentaReservas),
                    QString::number(idReserva), FechaTrabajoTexto()},
                   CodigoComanCyG);
            // In replace mode the stored total is dropped and rebuilt from earlier days plus what
            // was typed.
            abono = partes[0] + partes[1] + partes[2];
        }
        QString especie = especieAntes;
        if (nuevo > Dinero()) {
            const QString etiqueta = EtiquetaMedios(partes[0], partes[1], partes[2]);
            // Replace mode, an unchanged label, or no earlier means takes the new label. Adding a
            // different means to an existing one gives "Mixto". When nothing is typed, the stored
            // label stays.
            especie = !agregar || etiqueta == especieAntes || especieAntes.isEmpty() || especieAntes == QLatin1String("Ninguno")
                ? etiqueta
                : QStringLiteral("Mixto");
        }
        // A total of zero, for example replace mode with no earlier entries and nothing typed,
        // always ends as "Ninguno".
        if (!(abono > Dinero()))
            especie = QStringLiteral("Ninguno");
        ConnAdmin->comando(QStringLiteral("UPDATE RESERVAS SET Nombre = ?, Telefono = ?, FechaReserva = ?, Hora = ?, Personas = ?, Mesa = ?, "
                                          "Detalles = ?, Abono = ?, Especie = ?, IdTercero = ? WHERE IdCodigo = ?"),
                           {cliente.Nombre.trimmed(), cliente.Telefono1, fechaReserva.toString(Qt::ISODate), horaReserva(hora), personas,
                            mesa.trimmed(), detalles, abono.Campo(), especie,
                            cliente.idTercero > 0 ? qlonglong(cliente.idTercero) : rs.Entero(QStringLiteral("IdTercero")), idReserva});
        // In both modes, the typed amounts become new entries dated by CxPg after the earlier ones
        // were handled.
        abonar(idReserva, fechaReserva, efectivo, tarjeta, consignacion);
        return true;
    });
}

bool DAO_Reservas::Cumplir(int idReserva, int idFactura)
{
    return EnTransaccion(*ConnAdmin, [&] {
        // The update only matches a pending row, so a second fulfilment or a missing reservation
        // falls to negarCambio and consumes nothing.
        if (ConnAdmin->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Cumplida', IdFactura = ? WHERE IdCodigo = ? AND Estado = 'Pendiente'"),
                               {idFactura, idReserva}) == 0)
            return negarCambio(idReserva);
        consumirAbono(idReserva, idFactura);
        return true;
    });
}

void DAO_Reservas::consumirAbono(int idReserva, int idFactura)
{
    using namespace dao_reservas_abonos;
    // Only entries that are still pending are taken, in the order they were booked.
    Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA, Valor, Nombre, IdEmpleado") + FiltroEntradas
                                        + QStringLiteral(" AND Estado = 'Pendiente' ORDER BY IDCOMANDA"),
                                    entradas(idReserva));
    Dinero total;
    QString mesero;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qlonglong id = rs.Entero(QStringLiteral("IDCOMANDA"));
        // Each entry is paid with the means that brought it in.
        if (!AsientosCxPg::SaldarConSuMedio(id, FechaTrabajoTexto()))
            continue;
        encolar(QStringLiteral("CXPG"), id, CodigoCxPg, QStringLiteral("A"));
        total += Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
        if (mesero.isEmpty())
            mesero = rs.Texto(QStringLiteral("Nombre")) + QLatin1Char(' ') + rs.Texto(QStringLiteral("IdEmpleado"));
    }
    // When no entry was settled, no closing row is written.
    if (mesero.isEmpty())
        return;
    // One closing row for the whole deposit, as "Tarjeta", so that the day's cash figures read it
    // as they always have; the reversal looks for this shape.
    FilaComanCyG fila;
    // ReversarReserva finds this row by IdMesa '88', this NombreProducto, a Mesero starting with
    // NombreCuentaReservas, and IdFactura equal to the reservation number.
    fila.IdMesa = QStringLiteral("88");
    fila.NombreProducto = QStringLiteral("Pago Proveedores");
    fila.Cantidad = 1;
    fila.Valor = total.Campo();
    fila.Fecha = FechaTrabajoTexto();
    fila.Hora = Ahora();
    fila.Mesero = mesero;
    // Here Detalle carries the invoice, while IdFactura carries the reservation number.
    fila.Detalle = QString::number(idFactura);
    fila.Especie = QStringLiteral("Tarjeta");
    fila.Estado = QStringLiteral("Cancelado");
    fila.IdFactura = QString::number(idReserva);
    fila.Concepto = QStringLiteral("Pago Proveedores");
    fila.usuario = UsuarioActual().Nombre();
    // Anotar returns the new row's key, which is what encolar reads back.
    const qlonglong cierre = LibroComanCyG::Anotar(fila);
    encolar(QStringLiteral("COMANCYG"), cierre, CodigoComanCyG, QStringLiteral("A"));
}

void DAO_Reservas::ReversarReserva(int idFactura)
{
    using namespace dao_reservas_abonos;
    // A reservation fulfilled by hand holds no invoice and is never taken here.
    if (idFactura <= 0)
        return;
    EnTransaccion(*ConnAdmin, [&] {
        Recordset r = ConnAdmin->Query(QStringLiteral("SELECT IdCodigo FROM RESERVAS WHERE IdFactura = ? AND Estado = 'Cumplida' ORDER BY IdCodigo"),
                                       {idFactura});
        // Every fulfilled reservation tied to the invoice is reversed, each in three steps: delete
        // the closing row, reopen the settled entries, and set the reservation back to Pendiente.
        for (; !r.Eof(); r.MoveNext()) {
            const int n = int(r.Entero(QStringLiteral("IdCodigo")));
            borrar(QStringLiteral("COMANCYG"),
                   QStringLiteral(" FROM COMANCYG WHERE IdMesa = '88' AND NombreProducto = 'Pago Proveedores' AND Mesero LIKE ? AND IdFactura = ?"),
                   {DAO_CxPg::NombreCuentaReservas + QLatin1Char('%'), QString::number(n)}, CodigoComanCyG);
            // The entries that consumirAbono settled are the ones now marked Cancelado.
            Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT IDCOMANDA") + FiltroEntradas + QStringLiteral(" AND Estado = 'Cancelado'"),
                                            entradas(n));
            for (; !rs.Eof(); rs.MoveNext()) {
                const qlonglong id = rs.Entero(QStringLiteral("IDCOMANDA"));
                AsientosCxPg::Reabrir(id);
                encolar(QStringLiteral("CXPG"), id, CodigoCxPg, QStringLiteral("A"));
            }
            // IdFactura returns to 0, so a later annulment of the same invoice finds nothing.
            ConnAdmin->comando(QStringLiteral("UPDATE RESERVAS SET Estado = 'Pendiente', IdFactura = 0 WHERE IdCodigo = ?"), {n});
        }
    });
}
