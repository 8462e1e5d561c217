/*
 * Reads the open day's rows into FigurasCaja and turns them into the cash panel's captions and
 * close permissions. CalcularFiguras walks the sales discounts, the COMANDAS rows and the COMANCYG
 * rows, optionally narrowed to the auxiliary cashier. Activar calls it and writes each cell. It
 * then calls balance, which compares the paid and sold sides and can withdraw both closes and log
 * an audit row. The closes ask for confirmation and then run the function held in
 * ProcedimientoCierre, a single static shared by every panel.
 */
#include "cash/PanelCaja.h"
#include "data/Dinero.h"
#include "cash/Dao_Caja.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "data/Dinero.h"
#include "shell/clsUsuario.h"
#include "orders/RegistroControl.h"

#include <QLocale>
#include <QTime>

namespace panel_caja {

// Both the user name that switches the panel to auxiliary-cashier mode and the Mesero value its
// rows are filtered by.
const QString kAux = QStringLiteral("CAJERO AUX");
// Product name of the audit rows balance writes, and the key it counts them by, so one amount is
// logged once per date.
const QString kBalance = QStringLiteral("Balance Inconsistente");

// Every row of tabla, ordered by IDCOMANDA. With aux, only rows whose Mesero is the auxiliary
// cashier plus those matching the control condition, so the control row with the opening balance
// and last invoice is still read.
Recordset consulta(const QString& tabla, bool aux)
{
    if (!aux)
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM %1 ORDER BY IDCOMANDA").arg(tabla));
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM %1 WHERE Mesero = ? OR %2 ORDER BY IDCOMANDA").arg(tabla, RegistroControl::Condicion()),
                            {kAux});
}

// A number held as text in a line ("1000", "1.000,5"); 0 when it holds none.
double numeroTexto(const QVariant& v)
{
    return EsNumerico(v) ? ValorNumerico(v) : 0;
}

// An amount held as text in a line (a line's discount); nothing when it holds none.
Dinero montoTexto(const QVariant& v)
{
    return EsNumerico(v) ? Dinero::DeCampo(v) : Dinero();
}

// The row's Valor as an amount with its stored sign, so payment rows, stored negative, stay
// negative.
Dinero monto(const Recordset& rs)
{
    return Dinero::DeCampo(rs.Field(QStringLiteral("Valor")));
}

}

// Both sides are compared after Redondeado, so only a difference that survives that rounding
// unbalances the day.
bool FigurasCaja::Balanceado() const
{
    return LadoPagado().Redondeado() == LadoVentas().Redondeado();
}

FigurasCaja CalcularFiguras(bool soloCajeroAux)
{
    using namespace panel_caja;
    FigurasCaja f;
    // Sales discounts are read apart from the other rows; with soloCajeroAux only the auxiliary
    // cashier's, without the control-row condition consulta adds. Cash ones go to
    // DescuentosEfectivo, every other means to DescuentosOtros.
    Recordset d = ConnAdmin->Query(soloCajeroAux ? QStringLiteral("SELECT Especie, Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas' AND Mesero = ?")
                                                 : QStringLiteral("SELECT Especie, Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'"),
                                   soloCajeroAux ? Parametros{kAux} : Parametros{});
    for (; !d.Eof(); d.MoveNext())
        (d.Texto(QStringLiteral("Especie")) == QLatin1String("Efectivo") ? f.DescuentosEfectivo : f.DescuentosOtros) += monto(d);

    Recordset c = consulta(QStringLiteral("COMANDAS"), soloCajeroAux);
    for (; !c.Eof(); c.MoveNext()) {
        const QString concepto = c.Texto(QStringLiteral("Concepto"));
        const QString nombre = c.Texto(QStringLiteral("NombreProducto"));
        const QString especie = c.Texto(QStringLiteral("Especie"));
        const Dinero valor = monto(c);
        // A pending sales line counts net of the discount held as text in Detalle1, in both Ventas
        // and Pendiente: Valor 50000 with a discount of 5000 adds 45000 to each. A paid line adds
        // its Valor to Ventas only.
        if (concepto == QLatin1String("Ventas")) {
            if (c.Texto(QStringLiteral("Estado")) == QLatin1String("Pendiente")) {
                const Dinero neto = valor - montoTexto(c.Field(QStringLiteral("Detalle1")));
                f.Ventas += neto;
                f.Pendiente += neto;
            } else {
                f.Ventas += valor;
            }
            // Detalle2 holds the party size. Values below 1, or non-numeric ones (read as 0), are
            // ignored, and fractions are truncated, so 2.7 adds 2.
            const double personas = numeroTexto(c.Field(QStringLiteral("Detalle2")));
            if (personas >= 1)
                f.Personas += static_cast<int>(personas);
        }
        // Payments by any means other than Efectivo or Tarjeta are counted in PagosVentas but in
        // neither received figure.
        const bool efectivo = especie == QLatin1String("Efectivo");
        const bool tarjeta = especie == QLatin1String("Tarjeta");
        // Only sales payments feed PagosVentas. Reservation payments join the cash or card
        // received figure but not the paid side of the balance.
        if (nombre == QLatin1String("Valor recibido ventas"))
            f.PagosVentas += valor;
        if (nombre == QLatin1String("Valor recibido ventas") || nombre == QLatin1String("Valor recibido Reservas")) {
            if (efectivo)
                f.EfectivoRecibido += valor;
            else if (tarjeta)
                f.TarjetaRecibido += valor;
        } else if (nombre == QLatin1String("Valor recibido propinas")) {
            if (efectivo)
                f.PropinasEfectivo += valor;
            else if (tarjeta)
                f.PropinasTarjeta += valor;
        } else if (nombre == QLatin1String("Valor recibido domicilio")) {
            if (efectivo)
                f.DomiciliosEfectivo += valor;
            else if (tarjeta)
                f.DomiciliosTarjeta += valor;
        }
        // Checked after every row against the running Pendiente, so the flag stays set once any
        // point of the walk was non-zero, even if later rows bring the total back to zero.
        if (!f.Pendiente.Redondeado().EsCero())
            f.PendienteEnCurso = true;
        // If several control rows appear, the last one read wins. The auxiliary cashier's opening
        // balance comes from DAO_Comandas rather than the row's Valor. UltimaFactura is the row's
        // IdFactura less one: 1201 gives 1200.
        if (nombre == RegistroControl::Nombre()) {
            f.HayControl = true;
            f.SaldoInicial = soloCajeroAux ? DAO_Comandas().saldoInicial() : valor;
            f.UltimaFactura = static_cast<int>(c.Entero(QStringLiteral("IdFactura"))) - 1;
        }
    }

    // Purchases skip rows named "Descuentos en Ventas". Supplier payments by card are left out; a
    // negative amount is money paid out to a supplier, any other is a customer's deposit.
    Recordset s = consulta(QStringLiteral("COMANCYG"), soloCajeroAux);
    for (; !s.Eof(); s.MoveNext()) {
        const QString concepto = s.Texto(QStringLiteral("Concepto"));
        const QString especie = s.Texto(QStringLiteral("Especie"));
        const Dinero valor = monto(s);
        if (concepto == QLatin1String("Compras y Gastos") && s.Texto(QStringLiteral("NombreProducto")) != QLatin1String("Descuentos en Ventas"))
            (especie == QLatin1String("Efectivo") ? f.ComprasEfectivo : f.ComprasOtros) += valor;
        else if (concepto == QLatin1String("Traslado Efectivo"))
            f.Traslados += valor;
        else if (concepto == QLatin1String("Pago Proveedores") && especie != QLatin1String("Tarjeta"))
            (valor.EsNegativo() ? f.PagosProveedores : f.AbonosClientes) += valor;
    }
    // The current balance is asked of Dao_Caja without passing the soloCajeroAux choice.
    f.SaldoActual = Dao_Caja().saldoActual();
    return f;
}

PanelCaja::PanelCaja()
{
    // A cell no run writes shows nothing was counted.
    for (CeldaCaja& c : m_celdas)
        c.Texto = Dinero().Texto();
}

void PanelCaja::escribir(Celda c, Dinero valor)
{
    m_celdas[c].Texto = valor.Texto();
}

// Visibility is only ever switched on here, so cells shown in one activation stay shown in later
// ones, even if the user's functions change.
void PanelCaja::Activar()
{
    m_motivoSinCierre.clear();
    const clsUsuario& u = UsuarioActual();
    const bool saldo = u.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    if (saldo) {
        for (Celda c : {Facturar, Saldo, SaldoI, Ventas, VentasEfectivo, VentasOtros, CyG, CyGEfectivo, CyGOtros, Traslados, AbonosClientes,
                        PagosProveedores, DomiciliosEfectivo, DomiciliosOtros, Domicilios, DescuentosEfectivo, DescuentosOtros, Descuentos})
            m_celdas[c].Visible = true;
        if (u.FuncionActiva(QStringLiteral("Consultar Valor Propinas")))
            for (Celda c : {Propinas, PropinasOtros, PropinasEfectivo})
                m_celdas[c].Visible = true;
    }
    m_celdas[Facturas].Visible = true;
    m_celdas[Facturar].Visible = true;
    m_cierre = true;
    m_cierreParcial = ajustes().cierre.PermiteCierreParcial;

    const bool aux = u.Nombre() == panel_caja::kAux;
    m_figuras = CalcularFiguras(aux);
    const FigurasCaja& f = m_figuras;
    // When the day has no discounts, the three discount cells keep whatever text they had: the
    // constructor's empty amount, or an earlier activation's figures.
    if (!f.Descuentos().EsCero()) {
        escribir(DescuentosEfectivo, f.DescuentosEfectivo);
        escribir(DescuentosOtros, f.DescuentosOtros);
        escribir(Descuentos, f.Descuentos());
    }
    // An open pending amount withdraws both closes and gives the reason. The balance check and the
    // Cierre function check below can still replace or clear that reason.
    if (f.PendienteEnCurso) {
        m_cierre = m_cierreParcial = false;
        m_motivoSinCierre = QStringLiteral("Hay cuentas pendientes: el Cierre se hace cuando todas las cuentas del dia esten pagadas");
    }
    if (f.HayControl) {
        escribir(SaldoI, f.SaldoInicial);
        m_ultimaFactura = QString::number(f.UltimaFactura);
    }
    escribir(Facturar, f.Pendiente);
    // Received payments are stored negative, so they are negated to show as positive.
    escribir(VentasEfectivo, -f.EfectivoRecibido);
    // The card cell is formatted apart from the others. It is negated, rounded half up to whole
    // pesos and printed with Colombian Spanish number formatting: -12345.50 becomes 12346 before
    // formatting.
    m_celdas[VentasOtros].Texto =
        QLocale(QLocale::Spanish, QLocale::Colombia).toString((-f.TarjetaRecibido).RedondeadoA(100, Dinero::Redondeo::MitadArriba).Centavos() / 100);
    escribir(Ventas, f.PagosVentas.Abs() + f.Pendiente.Abs());
    // The auxiliary cashier sees tips and deliveries as one cash figure each, card included; the
    // other tip and delivery cells are not written for that user.
    if (aux) {
        escribir(PropinasEfectivo, -(f.PropinasEfectivo + f.PropinasTarjeta));
        escribir(DomiciliosEfectivo, -(f.DomiciliosEfectivo + f.DomiciliosTarjeta));
    } else {
        escribir(PropinasEfectivo, -f.PropinasEfectivo);
        escribir(PropinasOtros, -f.PropinasTarjeta);
        escribir(Propinas, f.PropinasEfectivo.Abs() + f.PropinasTarjeta.Abs());
        escribir(DomiciliosEfectivo, -f.DomiciliosEfectivo);
        escribir(DomiciliosOtros, -f.DomiciliosTarjeta);
        escribir(Domicilios, -(f.DomiciliosEfectivo + f.DomiciliosTarjeta));
    }
    m_ocupacion = QStringLiteral("Ocupacion  %1  Personas").arg(f.Personas);
    escribir(Traslados, f.Traslados);
    escribir(AbonosClientes, f.AbonosClientes);
    escribir(PagosProveedores, f.PagosProveedores);
    escribir(Facturas, -f.PagosVentas);
    escribir(Saldo, f.SaldoActual);
    escribir(CyGEfectivo, f.ComprasEfectivo);
    escribir(CyGOtros, f.ComprasOtros);
    escribir(CyG, f.ComprasEfectivo + f.ComprasOtros);
    // Without "Consultar Saldo Caja", the two always-visible amount cells show labels instead of
    // money.
    if (!saldo) {
        m_celdas[Ventas].Texto = QStringLiteral("Movimiento");
        m_celdas[Facturas].Texto = QStringLiteral("Facturas");
    }
    // Runs after the pending check, so an imbalance reason replaces the pending one.
    balance();
    // Runs last: a user without the Cierre function gets no close and no reason, even after
    // balance has shown its message and logged its audit row.
    if (!u.FuncionActiva(QStringLiteral("Cierre"))) {
        m_cierre = m_cierreParcial = false;
        m_motivoSinCierre.clear();
    }
}

void PanelCaja::balance()
{
    m_inconsistente = !m_figuras.Balanceado();
    if (!m_inconsistente)
        return;
    MsgInformacion(QStringLiteral("Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!"), ajustes().identidad.NombreEstablecimiento);
    m_cierre = m_cierreParcial = false;
    m_motivoSinCierre = QStringLiteral("Hay una diferencia en Balance de Facturacion Pagada: el Cierre espera a que se revise");
    // One audit row for each different amount of the day: reopening the panel over the same
    // difference does not fill the log.
    const Dinero diferencia = (m_figuras.LadoPagado() - m_figuras.LadoVentas()).Redondeado();
    // Paid side 100000 and sales side 99500 give 500. Another activation with the same 500 on the
    // same working date finds the row and writes nothing; a change to 700 writes a new one.
    Recordset r = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = ? AND Estado = 'Comandas' AND Fecha = ? AND Cantidad = ?"),
                                   {panel_caja::kBalance, FechaTrabajoTexto(), diferencia.Campo()});
    if (r.Field(0).toInt() > 0)
        return;
    // The logged amount is the rounded difference; the time goes only into the description.
    DAO_Correcciones().registrar(panel_caja::kBalance, panel_caja::kBalance + QStringLiteral(" Hora ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                 QStringLiteral("Comandas"), diferencia.Valor(), QStringLiteral("0"), QStringLiteral("0"));
}

bool PanelCaja::PuedeConsultarFacturas() const
{
    return UsuarioActual().FuncionActiva(QStringLiteral("Consultar Facturas"));
}

void PanelCaja::MensajePropinas() const
{
    MsgInformacion(DAO_Comandas().MensajePropinas(), QStringLiteral("Valor de Propinas"));
}

// One function shared by every panel, empty until it is assigned. It is returned by reference, so
// assigning through it is the registration.
std::function<bool(bool, const QDate&)>& PanelCaja::ProcedimientoCierre()
{
    static std::function<bool(bool, const QDate&)> p;
    return p;
}

bool PanelCaja::cierre(bool parcial)
{
    const QString pregunta = parcial ? QStringLiteral("¿Esta seguro de Hacer Cierre Parcial?") : QStringLiteral("¿Esta seguro de Hacer Cierre Final?");
    const QDate fecha = FechaTrabajo();
    // The question shows the working date in Colombian Spanish short format. Declining returns
    // false before the close procedure is touched.
    if (!MsgPregunta(pregunta + QLatin1Char('\n') + QLocale(QLocale::Spanish, QLocale::Colombia).toString(fecha, QLocale::ShortFormat),
                     QStringLiteral("Confirmacion Cierre Diario")))
        return false;
    return Enlaces::Usar(ProcedimientoCierre(), "PanelCaja::ProcedimientoCierre")(parcial, fecha);
}

bool PanelCaja::CierreParcial()
{
    if (!m_cierreParcial)
        return false;
    // Labels are hidden only while the partial close runs and are shown again once it returns,
    // whatever its result.
    m_etiquetas = false;
    const bool hecho = cierre(true);
    m_etiquetas = true;
    return hecho;
}

bool PanelCaja::CierreFinal()
{
    if (!m_cierre)
        return false;
    // Users with the Asistencia entity must confirm attendance first. The attendance screen, when
    // one is wired, is opened and no close is attempted in this call, so the user has to start the
    // close again.
    if (UsuarioActual().EntidadActiva(QStringLiteral("Asistencia")) && !AsistenciaConfirmada) {
        MsgInformacion(QStringLiteral("Antes de hacer Cierre debe \nConfirmar asistencia del personal"), ajustes().identidad.NombreEstablecimiento);
        if (AbrirAsistencia)
            AbrirAsistencia();
        return false;
    }
    return cierre(false);
}
