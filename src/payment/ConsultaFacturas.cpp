/*
 * Keeps the open day's invoice range and the number shown, and turns that invoice's record into
 * the detail, totals and button states the screen reads. Every step, search and action ends in
 * MostrarFactura, which resets all of that state before reloading, so the getters describe
 * FacturaActual. Reversal, staff consumption and customer assignment write through the data
 * classes and then reload. The balance check writes at most one audit row per invoice and working
 * date.
 */
#include "payment/ConsultaFacturas.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ReglasFactura.h"
#include "parties/DAO_CxPg.h"
#include "data/Dinero.h"
#include "payment/ReversionFactura.h"
#include "payment/ServiciosPago.h"
#include "reservations/DAO_Reservas.h"
#include "shell/clsUsuario.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace consulta_facturas {

// A number the data classes can take as an invoice number.
std::optional<int> numero(double n)
{
    // NaN, infinities and values outside int's range give nothing.
    if (!std::isfinite(n) || n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(Dinero::RedondearCifra(n));
}

} // namespace consulta_facturas

void ConsultaFacturas::Cargar()
{
    DAO_Comandas dao;
    // A number that cannot be used counts as 0.
    UltimaFacturaDia = consulta_facturas::numero(dao.getFacturaUltima()).value_or(0);
    PrimeraFacturaDia = consulta_facturas::numero(dao.getFacturaInicial()).value_or(0);
    // A day without invoices yet (a close just done): its range would read backwards.
    if (UltimaFacturaDia < PrimeraFacturaDia || UltimaFacturaDia <= 0)
        PrimeraFacturaDia = UltimaFacturaDia = 0;
    // The screen starts on the day's last invoice.
    FacturaActual = UltimaFacturaDia;
    MostrarFactura();
}

bool ConsultaFacturas::HayFacturas() const
{
    return UltimaFacturaDia > 0;
}

QString ConsultaFacturas::Rango() const
{
    if (!HayFacturas())
        return QStringLiteral("Sin facturas en el día");
    return QStringLiteral("Desde ") + QString::number(PrimeraFacturaDia) + QStringLiteral(" Hasta ") + QString::number(UltimaFacturaDia);
}

int ConsultaFacturas::Numero() const
{
    return FacturaActual;
}

QVector<FilaFacturaDia> ConsultaFacturas::ListaFacturas() const
{
    QVector<FilaFacturaDia> r;
    for (const RegistroFactura& f : DAO_Comandas().getListaFacturas()) {
        // The empty row that stands for none, and a reversed invoice's leftovers (no sale, nothing
        // received: an open account again) are no invoices.
        if (f.IdFactura <= 0 || (f.Subtotal.EsCero() && f.Pagado.EsCero()))
            continue;
        FilaFacturaDia fila;
        fila.Numero = f.IdFactura;
        fila.Mesa = f.Mesa;
        fila.Recibido = f.Pagado;
        // The check uses rounded amounts: a subtotal of 50,000 with 45,000 paid and a 5,000
        // discount gives zero, so the row is not flagged.
        fila.Descuadrada = !(f.Subtotal.Redondeado() - f.Pagado.Redondeado() - f.DescuentoGlobal.Redondeado()).EsCero();
        r << fila;
    }
    return r;
}

void ConsultaFacturas::MostrarFactura()
{
    DetalleFactura d;
    int n = Numero();
    QString mesa;
    // Resetting first means a number with no invoice leaves the summary empty, every key off and
    // ImprimirVisible false.
    m_resumen = {};
    // A key that cannot act on what is shown is off.
    m_reversar = m_gasto = m_cliente = false;
    if (n <= 0) {
        d.Aviso = QStringLiteral("No hay facturas en el día");
        m_detalle = d;
        return;
    }
    m_resumen = DAO_Comandas().getResumenFactura(n, mesa, {});
    const RegistroFactura& f = m_resumen;
    d.Fecha = f.FechaFactura;
    d.Factura = QString::number(f.IdFactura);
    d.Mesa = f.Mesa.isEmpty() ? QString() : EtiquetaNombreMesa(f.Mesa);
    d.TipoMesa = f.TextoCredito;
    // The first entry of Lineas is not an item line: item rows start at index 1, so one entry or
    // none means the invoice has no items.
    if (f.Lineas.size() <= 1) {
        d.Aviso = QStringLiteral("No hay Registro");
        m_detalle = d;
        return;
    }
    m_mesa = f.Mesa;
    for (int i = 1; i < f.Lineas.size(); ++i) {
        const RegistroComanda& l = f.Lineas[i];
        // The stored quantity is shown with its sign reversed.
        d.Lineas << QStringList{l.NombreProducto, TextoNumero(-l.Cantidad), l.Valor.Texto(), l.Hora, l.Mesero, l.ImpX, TextoNumero(l.ImpVr)};
    }
    if (f.DescuentoGlobal > Dinero())
        d.Totales << QStringList{QStringLiteral("Descuento en Ventas"), FormatoMoneda(f.DescuentoGlobal.Valor())};
    // Taxes are listed only when the first one has a name, and each adds a base row and a tax row.
    if (!f.Impuestos.value(0).Impuesto.isEmpty())
        for (const RegistroImpuesto& i : f.Impuestos) {
            d.Totales << QStringList{QStringLiteral("Base Impuesto ") + i.Impuesto, i.Base.Texto()};
            d.Totales << QStringList{QStringLiteral("Impuesto ") + i.Impuesto, i.Valor.Texto()};
        }
    if (f.Retencion > Dinero())
        d.Totales << QStringList{QStringLiteral("Rte. Fuente"), QStringLiteral("(") + FormatoMoneda(f.Retencion.Valor()) + QStringLiteral(")")};
    d.Totales << QStringList{QStringLiteral("Valor a Pagar"), FormatoMoneda(f.PorPagar.Valor())};
    // Payments are listed only when the first one has a label.
    if (!f.Pagos.value(0).Etiqueta.isEmpty())
        for (const RegistroPago& p : f.Pagos)
            d.Adicionales << QStringList{p.Concepto, FormatoMoneda(p.Valor.Valor()), p.Etiqueta};
    if (f.Cambio > Dinero()) {
        // A blank row separates the payments from the cash received and the change.
        d.Adicionales << QStringList{QString(), QString(), QString()};
        d.Adicionales << QStringList{QStringLiteral("Recibido en Efectivo "), f.EfectivoRecibido.Texto(), QString()};
        d.Adicionales << QStringList{QStringLiteral("Cambio en Efectivo "), f.Cambio.Texto(), QString()};
    }
    m_detalle = d;
    // balance runs for every invoice that has items and returns at once for one without payments.
    balance();
    if (f.ConPagos) {
        // A right the catalogue does not list counts as not granted.
        m_reversar = UsuarioActual().FuncionActiva(QStringLiteral("Reversar Facturas"));
        m_gasto = UsuarioActual().FuncionActiva(QStringLiteral("Registrar Cortesias"));
        m_detalle.Adicionales << QStringList{QStringLiteral("Permanencia "), QString::number(f.MinutosMesa), QString()};
        m_detalle.Adicionales << QStringList{QStringLiteral("Numero de Personas  "), QString::number(f.NumeroPersonas), QString()};
        m_cliente = true;
        // A customer counts only when it has both a name and a positive id; otherwise the
        // placeholder texts are shown.
        const bool conCliente = !f.Cliente.Nombre.isEmpty() && f.Cliente.idTercero > 0;
        m_nombreCliente = conCliente ? f.Cliente.Nombre : QStringLiteral("Nombre del cliente");
        m_documentoCliente = conCliente ? f.Cliente.IdDocumento : QStringLiteral("Identificación Cliente");
    } else {
        m_detalle.Aviso = QStringLiteral("Cuenta Abierta");
    }
}

void ConsultaFacturas::balance()
{
    const RegistroFactura& f = m_resumen;
    // Amounts are compared after rounding; only paid invoices whose amount to pay differs from
    // what was paid are flagged.
    if (!f.ConPagos || f.PorPagar.Redondeado() == f.Pagado.Redondeado())
        return;
    m_detalle.BalanceInconsistente = true;
    // One audit row per invoice and day, however often it is looked at.
    const QString nombre = QStringLiteral("Balance Inconsistente Factura No ") + QString::number(f.IdFactura);
    // The audit row is looked up by its name and the working date, so the same invoice viewed on
    // another working date writes another row.
    if (ConnAdmin->Query(QStringLiteral("SELECT idComanda FROM CORRECCIONES WHERE NombreProducto = ? AND Fecha = ? LIMIT 1"),
                         {nombre, FechaTrabajoTexto()})
            .RecordCount() > 0)
        return;
    DAO_Correcciones().registrar(nombre, QStringLiteral("Balance Inconsistente Factura "), QStringLiteral("Comandas"), 1,
                                 QString::number(f.IdFactura), m_mesa);
}

void ConsultaFacturas::Primera()
{
    // The lowest number, counting down from the day's first, that still has rows.
    QSet<qlonglong> conFilas;
    const Recordset rs = ConnAdmin->Query(QStringLiteral("SELECT DISTINCT IdFactura FROM COMANDAS WHERE IdFactura > 0"));
    for (const QVariantList& f : rs.Filas())
        conFilas.insert(f.at(0).toLongLong());
    // For example, with rows for 5 to 12 and a first invoice of the day of 8, n runs 8, 7, 6, 5
    // and stops at 4, so invoice 5 is shown.
    qlonglong n = PrimeraFacturaDia;
    while (n > 0 && conFilas.contains(n))
        --n;
    FacturaActual = int(n + 1);
    MostrarFactura();
}

void ConsultaFacturas::Anterior()
{
    if (!HayFacturas())
        return;
    // Stepping wraps around: with a range of 3 to 9, Anterior on 3 shows 9 and Siguiente on 9
    // shows 3.
    FacturaActual -= 1;
    if (FacturaActual < PrimeraFacturaDia)
        FacturaActual = UltimaFacturaDia;
    MostrarFactura();
}

void ConsultaFacturas::Siguiente()
{
    if (!HayFacturas())
        return;
    FacturaActual += 1;
    if (FacturaActual > UltimaFacturaDia)
        FacturaActual = PrimeraFacturaDia;
    MostrarFactura();
}

void ConsultaFacturas::Ultima()
{
    // There is no check for an empty day: with no range this shows 0, which MostrarFactura reports
    // as no invoices.
    FacturaActual = UltimaFacturaDia;
    MostrarFactura();
}

bool ConsultaFacturas::Buscar(QString& texto)
{
    if (!EsNumerico(texto))
        return false;
    // Leading zeros are dropped while more than one character remains, so "007" becomes "7" and
    // "0" stays; the caller's text changes too.
    while (texto.startsWith(u'0') && texto.trimmed().size() > 1)
        texto = texto.trimmed().mid(1);
    const std::optional<double> v = NumeroDeTexto(texto);
    const std::optional<int> n = v ? consulta_facturas::numero(*v) : std::nullopt;
    if (!n)
        return false;
    FacturaActual = *n;
    // A number below the day's first invoice is taken as the day's last.
    if (FacturaActual < PrimeraFacturaDia)
        FacturaActual = UltimaFacturaDia;
    MostrarFactura();
    // True means a number was shown, even when MostrarFactura found no record for it.
    return true;
}

void ConsultaFacturas::Seleccionar(int numero)
{
    // There is no range check: any number is shown, and a number without an invoice shows its
    // notice.
    FacturaActual = numero;
    MostrarFactura();
}

void ConsultaFacturas::AsignarCliente(int idTercero)
{
    if (idTercero <= 0)
        return;
    // Fewer than one row changed counts as a failure; the detail is reloaded only after a success.
    if (DAO_Comandas().setClienteFactura(idTercero, Numero(), QString()) < 1) {
        MsgInformacion(QStringLiteral("Hubo un error en el registro de cliente"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    MsgExito(QStringLiteral("Registro de cliente correcto"), ajustes().identidad.NombreEstablecimiento);
    MostrarFactura();
}

void ConsultaFacturas::GastoPersonal()
{
    const int n = Numero();
    if (MsgPregunta(QStringLiteral("Este procedimitneo convertira la factura en una cortesia, ¿Desea continuar? "),
                    QStringLiteral("    Gasto Personal "))) {
        // The customer is read before the transaction, from the summary of the invoice shown, and
        // passed to EliminarVenta.
        const int cliente = m_resumen.Cliente.idTercero;
        try {
            // Booked as consumption first, then the invoice goes with its deposit and credit.
            EnTransaccion(*ConnAdmin, [&] {
                DAO_Comandas().ConvertirGastoPersonal(n, QStringLiteral("Gasto Personal"), false);
                DAO_Reservas().ReversarReserva(n);
                DAO_CxPg().EliminarVenta(n, cliente);
            });
        } catch (const std::exception& e) {
            // An error is reported with the invoice number. The detail is reloaded whether the
            // question was declined or the conversion was done or failed.
            MsgInformacion(QStringLiteral("La factura %1 no se convirtió en gasto personal: %2").arg(n).arg(QString::fromUtf8(e.what())),
                           ajustes().identidad.NombreEstablecimiento);
        }
    }
    MostrarFactura();
}

void ConsultaFacturas::Reversar()
{
    const int reversada = Numero();
    // The summary on screen is handed over together with the number.
    if (ReversionFactura::Reversar(reversada, m_resumen)) {
        // The reversed invoice is an open account again: the nearest paid one below it is
        // shown, else the nearest above, else none.
        int abajo = 0, arriba = 0;
        // ListaFacturas runs after the reversal. With 3, 5 and 8 listed, reversing 5 shows 3, and
        // reversing 3 shows the first number listed above it, which is 5.
        for (const FilaFacturaDia& f : ListaFacturas()) {
            if (f.Numero < reversada)
                abajo = std::max(abajo, f.Numero);
            else if (f.Numero > reversada && arriba == 0)
                arriba = f.Numero;
        }
        FacturaActual = abajo > 0 ? abajo : arriba;
        // When nothing is left to show, the day range is zeroed, so HayFacturas becomes false.
        if (FacturaActual == 0)
            PrimeraFacturaDia = UltimaFacturaDia = 0;
    }
    MostrarFactura();
}

void ConsultaFacturas::ImprimirFactura()
{
    const int n = Numero();
    try {
        ServiciosPago::Factura(n);
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
    // This runs whether or not printing threw.
    DAO_Comandas().SetIdComandServer(n);
}

void ConsultaFacturas::ImprimirRecibo()
{
    try {
        // A printing error is shown as a message and goes no further.
        ServiciosPago::Recibo(Numero());
    } catch (const std::exception& e) {
        MsgInformacion(QString::fromUtf8(e.what()), ajustes().identidad.NombreEstablecimiento);
    }
}

void ConsultaFacturas::ImprimirRelacion()
{
    ServiciosPago::RelacionFacturas(false);
}
