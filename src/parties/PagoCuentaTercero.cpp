/*
 * Holds one party's pending entries up to a cut-off date and settles or prints them. Cargar reads
 * the party, sets its role label, then calls CargarCuentaTercero. That call rebuilds the grid
 * rows, the entry keys and the rounded balance together. PagarCuentaTercero settles exactly the
 * keys of the last listing, so a new date has to be listed first. Printing goes through the
 * registered ImpresionComprobantes slots, and printer errors become a message.
 */
#include "parties/PagoCuentaTercero.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "parties/DAO_CxPg.h"
#include "parties/DAO_Terceros.h"
#include "parties/LibroCuentas.h"
#include "printing/Impresora.h"
#include "data/Enlaces.h"
#include "parties/ImpresionComprobantes.h"
#include "shell/clsUsuario.h"

namespace pago_cuenta_tercero {

// A printout that fails tells why; the account stays as it is.
void imprimir(const std::function<void()>& trabajo)
{
    // Only ErrorImpresora is caught here. Any other exception reaches the caller.
    try {
        trabajo();
    } catch (const ErrorImpresora& e) {
        MsgInformacion(QStringLiteral("No se pudo imprimir: ") + e.Descripcion());
    }
}

} // namespace pago_cuenta_tercero

QStringList PagoCuentaTercero::Titulos()
{
    // The last title is empty: that column holds the printer picture.
    return {QStringLiteral("idcomanda"), QStringLiteral("idempleado"), QStringLiteral("fecha"), QStringLiteral("concepto"),
            QStringLiteral("valor"), QStringLiteral("Supervisor"), QStringLiteral("Hora"), QString()};
}

QVector<int> PagoCuentaTercero::Anchos()
{
    // Wide enough for a whole date, time and concept at the touch font.
    return {0, 0, 1500, 4800, 1800, 2000, 1300, 800};
}

bool PagoCuentaTercero::PuedePagar(const clsUsuario& usuario)
{
    // Depends only on the named function being active in the user's profile.
    return usuario.FuncionActiva(QStringLiteral("Registrar Cuentas por Pagar"));
}

void PagoCuentaTercero::Cargar(int idTercero, const QDate& fechaLimite)
{
    // The id is set before the listing, since CargarCuentaTercero queries by m_id.
    m_id = idTercero;
    const RegistroTercero t = DAO_Terceros().CargarTercero(idTercero);
    m_nombre = t.Nombre;
    // The window names the party by its role: a customer is no supplier.
    m_rol = t.proveedor && !t.cliente ? QStringLiteral("Proveedor")
            : t.cliente && !t.proveedor ? QStringLiteral("Cliente")
            : t.empleado && !t.cliente && !t.proveedor ? QStringLiteral("Empleado")
                                                        : QStringLiteral("Tercero");
    CargarCuentaTercero(fechaLimite);
}

void PagoCuentaTercero::CargarCuentaTercero(const QDate& fechaLimite)
{
    // All state is cleared before the date check, so an invalid date leaves an empty listing and a
    // zero balance.
    m_fecha = fechaLimite;
    m_saldo = {};
    m_filas.clear();
    m_entradas.clear();
    // An invalid date would list every entry: none is listed instead.
    if (!fechaLimite.isValid())
        return;
    // Columns by place, as CuentaTercero selects them: idcomanda, idempleado, fecha, concepto,
    // valor, Supervisor, Hora.
    const Recordset rs = DAO_CxPg().CuentaTercero(m_id, fechaLimite.toString(Qt::ISODate));
    // Null cells show as empty text rather than the text of a null variant.
    const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    for (const QVariantList& r : rs.Filas()) {
        // The value column is read twice: as a double for the row text and as Dinero for the
        // balance, so the sum is not built from doubles.
        const double v = ValorNumerico(r.at(4));
        m_saldo += Dinero::DeCampo(r.at(4));
        // The key is read from column 0 and rounded, so entradas[i] belongs to filas[i].
        m_entradas << qRound64(ValorNumerico(r.at(0)));
        const auto f = FechaDeValor(r.at(2));
        m_filas << QStringList{texto(r.at(0)), texto(r.at(1)), f ? TextoFechaDia(*f) : QString(), texto(r.at(3)),
                               EstadoCuentaTercero::TextoValor(v), texto(r.at(5)), texto(r.at(6)), QString()};
    }
    // The balance is rounded once, after the whole sum.
    m_saldo = m_saldo.Redondeado();
}

QString PagoCuentaTercero::Caption() const
{
    return m_rol + QStringLiteral(" --> ") + m_nombre;
}

QString PagoCuentaTercero::EtiquetaTotal() const
{
    // A positive balance is "Por Cobrar", a negative one "Por Pagar", and zero gives no label.
    if (m_saldo > Dinero())
        return QStringLiteral("Por Cobrar ") + EstadoCuentaTercero::TextoMoneda(m_saldo);
    if (m_saldo.EsNegativo())
        return QStringLiteral("Por Pagar ") + EstadoCuentaTercero::TextoMoneda(m_saldo);
    return {};
}

EstadoCuentaTercero::Tono PagoCuentaTercero::Tono() const
{
    return EstadoCuentaTercero::TonoSaldo(m_saldo);
}

bool PagoCuentaTercero::PagarCuentaTercero(const QString& especie)
{
    // With no listed entries, cerrarEntradas is never called and the error message is shown.
    const bool hecho = !m_entradas.isEmpty() && DAO_CxPg().cerrarEntradas(m_id, m_entradas, especie);
    if (hecho)
        MsgExito(QStringLiteral("Proceso completo"));
    else
        MsgInformacion(QStringLiteral("Error en el Proceso"));
    return hecho;
}

void PagoCuentaTercero::ImprimirEstado() const
{
    // An invalid listed date gives an empty date text.
    const QString fecha = m_fecha.toString(Qt::ISODate);
    // If no report has set the CuentaTercero slot, Usar stops the program.
    pago_cuenta_tercero::imprimir([&] { Enlaces::Usar(ImpresionComprobantes::Instancia().CuentaTercero, "ImpresionComprobantes::CuentaTercero")(m_id, m_nombre, fecha); });
}

void PagoCuentaTercero::ImprimirRecibo(int fila) const
{
    // A row outside the listed entries, such as a heading, prints nothing and asks nothing.
    if (fila < 0 || fila >= m_entradas.size())
        return;
    if (!MsgPregunta(QStringLiteral("Esta seguro que desea imprimir el comprobante de este registro")))
        return;
    // The key is copied into the lambda by value.
    const qlonglong id = m_entradas[fila];
    pago_cuenta_tercero::imprimir([id] { Enlaces::Usar(ImpresionComprobantes::Instancia().ReciboCxPg, "ImpresionComprobantes::ReciboCxPg")(id, QString()); });
}
