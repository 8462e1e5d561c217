/*
 * Holds one table's payment from load to settlement for a host screen. CargaCuenta resets every
 * field and works out the amount due through CalculoCuenta. The cashier's choice of means, the
 * amounts typed, the bills touched and the total and partial buttons append LineaMedioPago rows;
 * once the paid sum reaches the total, confirmarPago either settles or refuses. GrabarPago then
 * stores the counter, waiting or pager lines when needed, builds the RegistroFactura, settles it
 * inside one EnTransaccion block, prints and ends through Finalizar. A commit whose answer was
 * lost puts the table in doubt, and a timer polls until the server says whether it kept the sale.
 */
#include "payment/SesionPago.h"
#include "catalogue/ListaProductosVenta.h"
#include "data/ErrorBD.h"
#include "data/Interlocutor.h"
#include "data/NumeroEntrada.h"
#include "data/Runtime.h"
#include "data/Transaccion.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/CalculoCuenta.h"
#include "orders/ClaseVenta.h"
#include "orders/DAO_Comandas.h"
#include "orders/ErrorComanda.h"
#include "orders/ReglasFactura.h"
#include "parties/DAO_Terceros.h"
#include "payment/ImpresionesPendientes.h"
#include "payment/MediosPago.h"
#include "payment/ServiciosPago.h"
#include "shell/Acceso.h"
#include "shell/Dao_Pw.h"
#include "shell/Utilidades.h"
#include "shell/clsUsuario.h"
#include "printing/Impresora.h"

#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace sesion_pago {

// The counter's table name: its lines reach the payment unsaved and are stored under the table
// that getMesaMostradorSiguiente hands out.
const QString kMostrador = QStringLiteral("MOSTRADOR");

// A charge that the remote school service refused: its own message was shown.
struct CargoRemotoRechazado : std::runtime_error {
    // Thrown inside the settlement's transaction so that liquidar can tell it apart and return
    // false without showing a second message, because CargarCuentaRemota already showed one.
    CargoRemotoRechazado() : std::runtime_error("cargo remoto rechazado") {}
};

// A locator is the number of the pager handed to the customer: digits only.
bool localizadorValido(const QString& t)
{
    // One to nine digits after trimming: " 12 " passes, while "12a" or an empty text fails; the
    // default "00" set by CargaCuenta also passes.
    static const QRegularExpression re(QStringLiteral("^\\d{1,9}$"));
    return re.match(t.trimmed()).hasMatch();
}

// What a failure tells the cashier.
QString texto(const std::exception& e)
{
    // The cashier sees the ErrorComanda message first, then the ErrorBD description, and otherwise
    // what() read as UTF-8.
    if (const auto* c = dynamic_cast<const ErrorComanda*>(&e))
        return c->Mensaje();
    if (const auto* b = dynamic_cast<const ErrorBD*>(&e))
        return b->Descripcion();
    return QString::fromUtf8(e.what());
}

bool sinNumero(const clsComandas& l)
{
    // A line with no positive id has not been stored yet; only such lines are handed to
    // setCuentaMesa.
    return l.id <= 0;
}

} // namespace sesion_pago

// The buttons are loaded at once, so a means can be selected before any account is loaded.
SesionPago::SesionPago(EleccionesPago& elecciones) : e(elecciones)
{
    cargaMediosPago();
}

SesionPago::~SesionPago() = default;

// ---- loading --------------------------------------------------------------------------------

void SesionPago::cargaMediosPago()
{
    // One enabled button per entry of MediosPago::Lista, in its order, so a button's index is also
    // the index into Lista that SeleccionarMedioPago and sinReservaElegida use.
    m_botones.clear();
    for (const RegistroMedioPago& m : MediosPago::Lista())
        m_botones << BotonMedio{m.Descripcion, m.Imagen, true};
}

void SesionPago::CargaCuenta(const QString& mesa, int idTercero, int idRecomendado, Dinero valorDescuento, double porcentajeDescuento,
                             const QVector<clsComandas>& pedido, const QVector<clsAcompanamientos>& adicionales, Dinero valorCuenta,
                             Dinero valorPropina)
{
    // Reloading the buttons enables again a reservation means that the previous account disabled.
    cargaMediosPago();
    m_botonesPago = true;
    m_pagoTotalVisible = true;
    m_pagoParcialVisible = true;
    // Every per-account field is reset here, so a reused session carries no payments, charge,
    // reservation, invoice number or doubt timer from the previous table.
    m_pagado = m_cambio = {};
    m_valorDescuento = valorDescuento;
    m_porcentajeDescuento = porcentajeDescuento;
    m_fechaPagoCredito.clear();
    m_autorizaPropina.clear();
    m_idReserva = 0;
    m_numeroFactura = 0;
    m_cobroEnDuda = 0;
    m_consultaDuda.reset();
    m_cargo = {};
    m_lineas.clear();
    m_lineasGrabadas = false;
    m_finalizada = false;
    m_listaReservas = false;
    m_localizadorVisible = ajustes().facturaDatos.FacturacionLocalizador;
    if (m_localizadorVisible)
        m_localizador = QStringLiteral("00");
    // An account without value leaves nothing from the previous one behind: nothing to pay.
    m_cargada = false;
    // Amounts are zeroed before the empty-table return, and with m_cargada false mostrarEstado
    // leaves no rows.
    m_valorOrigen = m_propinaSugerida = m_retencion = m_valorCuenta = m_propina = m_propinaCuenta = m_total = {};
    m_factura = {};
    m_conResumen = false;
    m_cliente = {};
    m_pedido.clear();
    m_adicionales.clear();
    m_medio.clear();
    m_indice = 0;
    m_mesa = mesa;
    if (mesa.isEmpty()) {
        m_botonesPago = false;
        mostrarEstado();
        return;
    }
    m_idTercero = idTercero;
    m_idRecomendado = idRecomendado;
    // On the counter, with price lists or in counter-only mode, the host's lines are used as
    // passed; any other table reads its stored summary, which impuestosCuenta and descuentoLineas
    // then take their values from.
    if (mesa == sesion_pago::kMostrador || CuantasListasPrecio > 0 || ajustes().comandas.ComandaSoloMostrador) {
        m_pedido = pedido;
        m_adicionales = adicionales;
        m_factura.Mesa = mesa;
    } else {
        resumen();
    }
    // A customer on the stored summary wins over the idTercero the host passed.
    if (m_factura.Cliente.idTercero > 0)
        m_cliente = m_factura.Cliente;
    else if (idTercero > 0)
        m_cliente = DAO_Terceros().CargarTercero(idTercero);
    m_valorOrigen = valorCuenta;
    m_propinaSugerida = valorPropina;
    // Only a positive value loads the account; otherwise m_cargada stays false and every payment
    // action returns early. m_propinaCuenta keeps the tip so that reiniciarPago can restore it.
    if (valorCuenta > Dinero()) {
        m_cargada = true;
        m_propina = valorPropina.Redondeado();
        m_propinaCuenta = m_propina;
        recalcularDebido();
    } else {
        m_botonesPago = false;
    }
    // The first means is the one chosen; a means that starts a flow of its own waits for a touch.
    const auto& lista = MediosPago::Lista();
    // Only an ordinary means or one classed Ninguno is selected at once; a credit, courtesy,
    // prepaid or reservation means would start its flow, so it is only named as current.
    const MediosPago::Clase c = MediosPago::Clasificar(lista.first());
    if (c == MediosPago::Clase::Ordinario || c == MediosPago::Clase::Ninguno) {
        SeleccionarMedioPago(0);
    } else {
        m_medio = m_botones.first().Caption;
        m_indice = 0;
        mostrarEstado();
    }
    // A table whose payment is in doubt is opened waiting for it, never to charge again.
    if (const int numero = DAO_Comandas::CobroEnDuda(mesa); m_cargada && numero > 0)
        esperarDesenlace(numero);
}

void SesionPago::AsignarCliente(const RegistroTercero& cliente)
{
    m_cliente = cliente;
    // A customer without id keeps the previous m_idTercero; the amount due is worked out again
    // because the customer enters CalculoCuenta.
    if (cliente.idTercero > 0)
        m_idTercero = cliente.idTercero;
    if (m_cargada)
        recalcularDebido();
    mostrarEstado();
}

void SesionPago::resumen()
{
    int n = 0;
    QString m = m_mesa;
    // Number 0 with the table's name asks for the summary of its open account; m_conResumen then
    // makes the taxes come from that summary.
    m_factura = DAO_Comandas().getResumenFactura(n, m, {});
    m_conResumen = true;
}

QVector<RegistroImpuesto> SesionPago::impuestosCuenta() const
{
    if (m_conResumen)
        return m_factura.Impuestos;
    // The host's lines, as the settlement will store them once they are saved.
    return DAO_Comandas::ImpuestosPedido(m_pedido);
}

Dinero SesionPago::descuentoLineas() const
{
    // Without host lines the summary's figure is used; otherwise the per-line discounts are added
    // up, so lines with 1000 and 500 give 1500.
    if (m_pedido.isEmpty())
        return m_factura.DescuentoLineas;
    Dinero d;
    for (const clsComandas& l : m_pedido)
        d += l.descuento;
    return d;
}

void SesionPago::recalcularDebido()
{
    // The account as the order screen showed it, with the customer now chosen.
    CalculoCuenta::Entrada cuenta;
    cuenta.descuentoCuenta = m_valorDescuento;
    cuenta.valorCuenta = m_valorOrigen;
    cuenta.impuestos = impuestosCuenta();
    cuenta.cliente = m_cliente;
    // Retention and the amount due come from CalculoCuenta; the tip is added on top, so 50000 due
    // with a 5000 tip gives a total of 55000.
    const CalculoCuenta::Resultado debido = CalculoCuenta::Calcular(cuenta);
    m_retencion = debido.retencion.Valor;
    m_valorCuenta = debido.porPagar;
    m_total = m_valorCuenta + m_propina;
}

// ---- what the control shows -----------------------------------------------------------------

void SesionPago::mostrarEstado()
{
    // Row 1 is the tip or delivery fee and row 2 is the total, the indexes EditarMonto accepts; in
    // mode 4 only the total is shown, and it is not editable.
    m_filas.clear();
    if (!m_cargada)
        return;
    m_filas << FilaMonto{QStringLiteral("Valor Factura "), m_valorCuenta, false};
    if (ajustes().identidad.ModoFuncionamiento == 4) {
        m_filas << FilaMonto{QStringLiteral("Total a Pagar "), m_total, false};
    } else {
        // On a delivery the amount added to the account is the delivery fee, as its invoice says.
        m_filas << FilaMonto{esDomicilio() ? QStringLiteral("Valor Domicilio") : QStringLiteral("Valor Propina"), m_propina, true};
        m_filas << FilaMonto{QStringLiteral("Total a Pagar "), m_total, true};
    }
}

bool SesionPago::MontosEditables() const
{
    return m_cargada && ajustes().identidad.ModoFuncionamiento != 4;
}

QString SesionPago::TextoPagoTotal() const
{
    // While the table is in doubt, the total button asks about that invoice instead of charging.
    if (m_cobroEnDuda > 0)
        return QStringLiteral("Consultar el pago\r\nFactura %1").arg(m_cobroEnDuda);
    // The rest still to pay: total 55000 with 20000 paid shows 35000 on the current means.
    return QStringLiteral("Grabar el Saldo\r\n") + m_medio + QLatin1Char(' ') + (m_total - m_pagado).Texto();
}

QString SesionPago::TextoPagoParcial() const
{
    // The rest without the tip: 55000 total, 5000 tip and 20000 paid give 30000; at zero or below,
    // no amount is shown.
    const Dinero resto = m_total - m_propina - m_pagado;
    const QString sin = esDomicilio() ? QStringLiteral("\r\nSin domicilio") : QStringLiteral("\r\nSin propina");
    if (resto > Dinero())
        return QStringLiteral("Grabar el Saldo\r\n") + m_medio + QLatin1Char(' ') + resto.Texto() + sin;
    return QStringLiteral("Grabar el Saldo\r\n") + m_medio + QLatin1Char(' ') + sin;
}

bool SesionPago::esDomicilio() const
{
    return ClaseVentaMesa(m_mesa) == ClaseVenta::Domicilio;
}

QString SesionPago::TextoPorPagar() const
{
    return QStringLiteral("Por pagar ") + (m_total - m_pagado).Texto();
}

QString SesionPago::TextoMedio() const
{
    return QStringLiteral("Pagando en ") + m_medio;
}

QString SesionPago::TextoPagado() const
{
    return QStringLiteral("Total Pagado ") + m_pagado.Texto();
}

bool SesionPago::BilletesVisibles() const
{
    return MediosPago::EsEfectivo(m_medio);
}

// ---- means ----------------------------------------------------------------------------------

void SesionPago::SeleccionarMedioPago(int indice)
{
    // An index out of range or a disabled button, such as a reservation whose deposit was already
    // taken, is ignored.
    if (indice < 0 || indice >= m_botones.size() || !m_botones[indice].Habilitado)
        return;
    m_cambio = {};
    m_medio = m_botones[indice].Caption;
    m_indice = indice;
    // The button's index is also the index into Lista, since both lists are built in the same
    // order.
    const RegistroMedioPago& medio = MediosPago::Lista().at(indice);
    switch (MediosPago::Clasificar(medio)) {
    case MediosPago::Clase::Credito:
        pagoCredito(medio);
        break;
    case MediosPago::Clase::Cortesia:
        cortesia();
        break;
    case MediosPago::Clase::CupoCredito:
        pagoPrePago();
        break;
    case MediosPago::Clase::Reservas:
        // Choosing a reservation only asks the host to show its list; the payment waits for
        // SeleccionReserva.
        m_listaReservas = m_cargada;
        break;
    case MediosPago::Clase::Ninguno:
        m_pagoTotalVisible = false;
        mostrarEstado();
        break;
    case MediosPago::Clase::Ordinario:
        m_pagoTotalVisible = true;
        mostrarEstado();
        break;
    }
}

void SesionPago::pagoCredito(const RegistroMedioPago& medio)
{
    // A client credit asks the host for the holder and the payment date; any other credit asks for
    // the employee tied to the means. An id of 0 ends the session unpaid.
    if (!m_cargada || m_finalizada)
        return;
    int id = 0;
    QString fecha;
    if (MediosPago::CreditoCliente(medio)) {
        const CreditoElegido c = e.ClienteCredito();
        id = c.IdTercero;
        fecha = c.FechaPago;
    } else {
        id = e.Empleado(medio.Usuario);
    }
    if (id == 0) {
        MsgInformacion(QStringLiteral("Registro no realizado"), QStringLiteral("Registro de Factura"));
        finalizar(false);
        return;
    }
    m_idTercero = id;
    // The charge is recorded here and applied by liquidar with the sum of the lines on this means,
    // which PagoTotal fills with the whole rest.
    m_fechaPagoCredito = ajustes().creditos.FechaPagoCreditoVentas ? fecha : QString();
    m_cargo = Cargo{Cargo::Credito, id, {}, m_medio};
    PagoTotal();
}

void SesionPago::pagoPrePago()
{
    if (!m_cargada || m_finalizada)
        return;
    // The host is asked with the rest still to pay. On a CAJACOLEGIO terminal a document is
    // required and the charge goes remote; elsewhere a holder id of at least 1 is required. A
    // refusal keeps the session open.
    const PrePagoElegido p = e.PrePago(m_total - m_pagado);
    m_fechaPagoCredito = ajustes().creditos.FechaPagoCreditoVentas ? p.FechaPago : QString();
    const bool colegio = ModoTerminal == QLatin1String("CAJACOLEGIO");
    if (!p.Aceptado || (colegio ? p.Documento.trimmed().isEmpty() : p.IdTercero < 1)) {
        MsgInformacion(QStringLiteral("Registro no realizado"), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    if (colegio) {
        // The local id is only looked up from the document; the remote charge itself goes by the
        // document, with IdTercero 0.
        m_idTercero = DAO_Terceros().IdTerceroPorDocumento(p.Documento).idTercero;
        m_cargo = Cargo{Cargo::Remoto, 0, p.Documento.trimmed(), m_medio};
    } else {
        m_idTercero = p.IdTercero;
        m_cargo = Cargo{Cargo::PrePago, p.IdTercero, {}, m_medio};
    }
    PagoTotal();
}

void SesionPago::cortesia()
{
    if (!m_cargada || m_finalizada)
        return;
    const QString concepto = e.ConceptoCortesia();
    // An empty concept means the cashier cancelled, and nothing changes.
    if (concepto.isEmpty())
        return;
    DAO_Comandas dao;
    try {
        // Counter lines not yet stored are first saved under a fresh counter table, which the host
        // learns through LineasGrabadas, so that the courtesy has a stored account to convert.
        if (m_mesa == sesion_pago::kMostrador && !m_lineasGrabadas) {
            const QString mesa = dao.getMesaMostradorSiguiente();
            QVector<clsComandas> nuevas;
            std::copy_if(m_pedido.cbegin(), m_pedido.cend(), std::back_inserter(nuevas), sesion_pago::sinNumero);
            dao.setCuentaMesa(nuevas, mesa, m_adicionales, m_idTercero, 0, m_idRecomendado, false);
            m_mesa = mesa;
            m_lineasGrabadas = true;
            if (LineasGrabadas)
                LineasGrabadas(m_mesa);
        }
        dao.ConvertirCortesia(m_mesa, concepto, 0);
    } catch (const std::exception& ex) {
        // A failure is shown and the session stays open; success ends it without printing.
        MsgInformacion(sesion_pago::texto(ex), ajustes().identidad.NombreEstablecimiento);
        return;
    }
    finalizar(true);
}

void SesionPago::SeleccionReserva(int idReserva, Dinero deposito)
{
    // The deposit goes into the reservation means' line. Total 55000 with a 20000 deposit leaves
    // 35000 for the first means; a 60000 deposit on 55000 has no cash for the change, so
    // confirmarPago refuses it.
    deposito = deposito.Redondeado();
    if (!m_cargada || m_finalizada || deposito <= Dinero())
        return;
    m_listaReservas = false;
    m_idReserva = idReserva;
    agregarLinea(deposito, true);
    recalcularPagado();
    if (m_total > m_pagado)
        mostrarEstado();
    else
        confirmarPago();
    // Once the settlement has ended, the buttons are left as they are.
    if (m_finalizada)
        return;
    // The deposit is taken once: the rest goes on the first means.
    for (BotonMedio& b : m_botones)
        if (MediosPago::ClaseDeNombre(b.Caption) == MediosPago::Clase::Reservas)
            b.Habilitado = false;
    SeleccionarMedioPago(0);
}

// ---- amounts --------------------------------------------------------------------------------

void SesionPago::agregarLinea(Dinero valor, bool sumarAlMedio)
{
    // With sumarAlMedio, amounts on the same means merge, so 20000 and then 10000 in cash make one
    // 30000 line; otherwise a new line records the button index.
    if (sumarAlMedio)
        for (LineaMedioPago& l : m_lineas)
            if (l.Medio == m_medio) {
                l.Valor += valor;
                return;
            }
    m_lineas << LineaMedioPago{m_medio, valor, m_indice};
}

void SesionPago::recalcularPagado()
{
    // The paid sum is always rebuilt from the lines, so clearing or merging lines cannot leave it
    // stale.
    m_pagado = {};
    for (const LineaMedioPago& l : m_lineas)
        m_pagado += l.Valor;
}

bool SesionPago::sinReservaElegida() const
{
    const auto& lista = MediosPago::Lista();
    // Returns true, after telling the cashier, only while the reservation means is current: its
    // amount must come from choosing a reservation, not from typing.
    if (m_indice < 0 || m_indice >= lista.size() || MediosPago::Clasificar(lista.at(m_indice)) != MediosPago::Clase::Reservas)
        return false;
    MsgInformacion(QStringLiteral("Escoja en la lista la reserva cuyo abono paga la cuenta, o escoja otro medio de pago."),
                   ajustes().identidad.NombreEstablecimiento);
    return true;
}

bool SesionPago::RegistrarValorRecibido(const QString& texto)
{
    if (!m_cargada || m_finalizada)
        return false;
    if (m_medio.isEmpty()) {
        MsgInformacion(QStringLiteral("Antes Escoja un Medio de Pago "), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    if (sinReservaElegida())
        return false;
    // An unreadable entry shows the reader's error text, and nothing is added.
    const LecturaDinero l = Dinero::Leer(texto);
    if (!l.Valor) {
        MsgInformacion(l.Error, ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    agregarLinea(*l.Valor, true);
    recalcularPagado();
    // Below the total the screen only updates; at or above it, confirmarPago decides.
    if (m_total > m_pagado)
        mostrarEstado();
    else
        confirmarPago();
    return true;
}

void SesionPago::Billete(int indice)
{
    const QVector<double>& b = MediosPago::Billetes();
    // The bill's value is formatted with no decimals and goes through the typed path, so 50000.0
    // becomes "50000".
    if (indice >= 0 && indice < b.size())
        RegistrarValorRecibido(QString::number(b[indice], 'f', 0));
}

void SesionPago::PagoTotal()
{
    // While in doubt the total button reaches GrabarPago, which asks the server instead of
    // charging.
    if (m_cobroEnDuda > 0 && !m_finalizada) {
        GrabarPago();
        return;
    }
    if (!m_cargada || m_finalizada || !m_botonesPago)
        return;
    if (sinReservaElegida())
        return;
    if (ajustes().facturaDatos.FacturacionLocalizador) {
        if (!sesion_pago::localizadorValido(m_localizador)) {
            MsgInformacion(QStringLiteral("Escriba un numero de localizador valido"));
            return;
        }
        // With the pager on, the table becomes the pager number before the lines are stored.
        m_mesa = m_localizador.trimmed();
    }
    // Payment buttons are switched off against a second press; the rest goes on the current means
    // as a separate line, so confirmarPago sees paid equal to total and settles.
    m_botonesPago = false;
    if (const Dinero resto = m_total - m_pagado; resto > Dinero())
        m_lineas << LineaMedioPago{m_medio, resto, m_indice};
    recalcularPagado();
    confirmarPago();
}

void SesionPago::PagoParcial()
{
    if (!m_cargada || m_finalizada || !m_botonesPago)
        return;
    if (sinReservaElegida())
        return;
    m_botonesPago = false;
    // The tip is dropped: a 55000 total with a 5000 tip and nothing paid adds a 50000 line and
    // settles on 50000. A refused settlement restores the tip from m_propinaCuenta.
    if (const Dinero resto = m_total - m_pagado - m_propina; resto > Dinero())
        m_lineas << LineaMedioPago{m_medio, resto, m_indice};
    m_total = m_valorCuenta;
    m_propina = {};
    recalcularPagado();
    confirmarPago();
}

bool SesionPago::EditarMonto(int fila, const QString& texto)
{
    // Only row 1 (tip) and row 2 (total) can be edited, and only while editing is allowed.
    if (!MontosEditables() || fila < 1 || fila > 2)
        return false;
    // What is not an amount is told by the rule it breaks; a total below the account keeps the
    // program's own words.
    const LecturaNumero n = LeerNumero(texto, ClaseNumero::MontoOCero);
    if (!n) {
        MsgInformacion(QStringLiteral("%1 \"%2\": %3").arg(m_filas.value(fila).Titulo.trimmed(), texto.trimmed(), n.falta),
                       ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    const Dinero v = Dinero::DeValor(*n.valor);
    if (fila == 2 && v < m_valorCuenta) {
        MsgInformacion(QStringLiteral("Error en la información ingresada"), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
    // Row 2 sets the tip as the difference, so a 50000 account with 56000 typed gives a 6000 tip.
    // m_propinaCuenta follows, so a refused settlement keeps the edited tip, and CambioPropina
    // tells the host.
    m_propina = fila == 1 ? v : v - m_valorCuenta;
    m_total = m_valorCuenta + m_propina;
    m_propinaCuenta = m_propina;
    if (CambioPropina)
        CambioPropina(m_propina);
    mostrarEstado();
    return true;
}

bool SesionPago::hayEfectivo() const
{
    return std::any_of(m_lineas.cbegin(), m_lineas.cend(), [](const LineaMedioPago& l) { return MediosPago::EsEfectivo(l.Medio); });
}

Dinero SesionPago::totalEfectivo() const
{
    Dinero t;
    for (const LineaMedioPago& l : m_lineas)
        if (MediosPago::EsEfectivo(l.Medio))
            t += l.Valor;
    return t;
}

void SesionPago::confirmarPago()
{
    // With 55000 due, 60000 cash leaves 5000 change and is asked about; card 35000 plus cash 1000
    // on 30000 needs 5000 change, more than the cash, and is refused.
    m_cambio = m_pagado - m_total;
    if (m_pagado == m_total) {
        GrabarPago();
        return;
    }
    // Change comes out of the cash taken, never out of another means.
    if (m_pagado > m_total && hayEfectivo() && m_cambio <= totalEfectivo()) {
        const QString texto = QStringLiteral("Usted esta recibiendo en Total $ ") + m_pagado.Texto() +
                              QStringLiteral("\r\nDe un valor de    $ ") + m_total.Texto() +
                              QStringLiteral("\r\nY debe dar un Cambio de $ ") + m_cambio.Texto();
        if (MsgPregunta(texto, QStringLiteral("Confirmacion de Pago")))
            GrabarPago();
        else
            rechazado();
        return;
    }
    MsgInformacion(QStringLiteral("Este Medio de pago no Permite Cambio "), ajustes().identidad.NombreEstablecimiento);
    rechazado();
}

void SesionPago::rechazado()
{
    // An order whose lines are stored only by the payment (counter, waiting list, pager) would
    // be lost with the screen's reset: it stays on the payment, whose amounts are taken again.
    const bool sinGrabar = !m_lineasGrabadas && (ajustes().facturaDatos.FacturacionLocalizador || Like(m_mesa, QStringLiteral("ESPERA*")) || m_mesa == sesion_pago::kMostrador);
    // Any other table ends the session unpaid through Finalizar(false).
    if (!sinGrabar) {
        finalizar(false);
        return;
    }
    m_lineas.clear();
    recalcularPagado();
    mostrarEstado();
}

void SesionPago::finalizar(bool ok)
{
    if (m_finalizada)
        return;
    // The flag is set before the callback, so calls made from inside it find the session finished
    // and Finalizar fires once.
    m_finalizada = true;
    if (Finalizar)
        Finalizar(ok);
}

// ---- registration ---------------------------------------------------------------------------

void SesionPago::grabarLineas()
{
    const bool localizador = ajustes().facturaDatos.FacturacionLocalizador;
    const bool espera = Like(m_mesa, QStringLiteral("ESPERA*"));
    const bool mostrador = m_mesa == sesion_pago::kMostrador;
    // Ordinary tables already have stored lines and keep the summary read at load; pager, waiting
    // and counter tables store theirs here, and a retry after storing only reads the summary
    // again.
    if (!localizador && !espera && !mostrador && !m_lineasGrabadas)
        return;
    DAO_Comandas dao;
    // The lines are stored once, even when the settlement is tried again.
    if (!m_lineasGrabadas) {
        QString mesa = m_mesa;
        // The target table is the pager number, a fresh counter table, or the waiting table
        // itself.
        if (localizador)
            mesa = m_localizador.trimmed();
        else if (mostrador)
            mesa = dao.getMesaMostradorSiguiente();
        QVector<clsComandas> nuevas;
        std::copy_if(m_pedido.cbegin(), m_pedido.cend(), std::back_inserter(nuevas), sesion_pago::sinNumero);
        QVector<clsAcompanamientos> adicionales = m_adicionales;
        dao.setCuentaMesa(nuevas, mesa, adicionales, m_idTercero, 1, m_idRecomendado, false);
        m_mesa = mesa;
        m_lineasGrabadas = true;
        if (LineasGrabadas)
            LineasGrabadas(m_mesa);
    }
    // The summary is read after storing so that m_factura, which registroLiquidacion copies, holds
    // the stored lines.
    resumen();
}

RegistroFactura SesionPago::registroLiquidacion() const
{
    RegistroFactura r = m_factura;
    r.Mesa = m_mesa;
    // Cash first, then by position; change comes out of the cash lines.
    QVector<LineaMedioPago> orden = m_lineas;
    // Cash lines come first and the rest follow by button index; the stable sort keeps entry order
    // among lines of the same index.
    std::stable_sort(orden.begin(), orden.end(), [](const LineaMedioPago& a, const LineaMedioPago& b) {
        const bool ea = MediosPago::EsEfectivo(a.Medio), eb = MediosPago::EsEfectivo(b.Medio);
        return ea != eb ? ea : a.Indice < b.Indice;
    });
    const bool efectivo = hayEfectivo();
    Dinero cambio = efectivo ? m_cambio : Dinero();
    r.Pagos.clear();
    for (const LineaMedioPago& l : orden) {
        Dinero v = l.Valor;
        // The change is taken from the cash lines in that order: cash 30000 and card 30000 on a
        // 55000 total store cash 25000 and card 30000.
        if (cambio > Dinero() && MediosPago::EsEfectivo(l.Medio)) {
            const Dinero parte = std::min(v, cambio);
            v -= parte;
            cambio -= parte;
        }
        RegistroPago p;
        p.CodigoMedio = l.Indice;
        p.Etiqueta = l.Medio;
        p.Valor = v;
        r.Pagos << p;
    }
    if (efectivo)
        r.Cambio = m_cambio;
    r.Propina = m_propina;
    r.PropinaSugerida = m_propinaSugerida;
    r.DescuentoGlobal = m_valorDescuento;
    r.PorcentajeDescuento = m_porcentajeDescuento;
    r.DescuentoLineas = descuentoLineas();
    r.IdReserva = m_idReserva;
    // The chosen customer comes first, then one loaded from m_idTercero, and otherwise the
    // summary's own.
    r.Cliente = m_cliente.idTercero > 0 ? m_cliente : m_idTercero > 0 ? DAO_Terceros().CargarTercero(m_idTercero) : r.Cliente;
    r.Impuestos = impuestosCuenta();
    r.Subtotal = m_valorOrigen;
    r.PorPagar = m_valorCuenta;
    r.Retencion = m_retencion;
    try {
        // When TipoMesa throws, class 1 is stored.
        r.ClaseMesa = TipoMesa(m_mesa);
    } catch (const std::exception&) {
        r.ClaseMesa = 1;
    }
    return r;
}

Dinero SesionPago::valorCargoLineas(const QString& medio) const
{
    Dinero t;
    // The amount charged to a holder is the sum of the lines on that means, not the whole total.
    for (const LineaMedioPago& l : m_lineas)
        if (l.Medio == medio)
            t += l.Valor;
    return t;
}

bool SesionPago::liquidar(RegistroFactura& r)
{
    DAO_Comandas dao;
    const Cargo cargo = m_cargo;
    const Dinero valorCargo = valorCargoLineas(cargo.Medio);
    int tomado = 0;   // the invoice number, once the settlement took it
    try {
        // Every step below runs inside one EnTransaccion call on ConnAdmin; any throw leaves it by
        // exception and is handled by the catches below.
        const int n = EnTransaccion(*ConnAdmin, [&] {
            if (!ajustes().facturaDatos.FacturacionLocalizador && !Like(m_mesa, QStringLiteral("ESPERA*")) && CuantasListasPrecio > 0 && !m_pedido.isEmpty()) {
                // The lines were priced on another list: the stored ones take those prices.
                QVector<clsComandas> guardadas;
                std::copy_if(m_pedido.cbegin(), m_pedido.cend(), std::back_inserter(guardadas),
                             [](const clsComandas& l) { return l.id > 0; });
                dao.setCambioPreciosComanda(m_mesa, guardadas, false);
            }
            // tomado is set right after numbering, so a connection lost later still knows an
            // invoice number was taken.
            const int numero = dao.CancelarCuenta(r, m_autorizaPropina);
            if (numero < 1)
                throw ErrorComanda(QStringLiteral("La cuenta no se pudo numerar."));
            tomado = numero;
            const QString texto = QString::number(numero);
            switch (cargo.tipo) {
            case Cargo::Ninguno:
                break;
            case Cargo::Credito: {
                // A courtesy debit gets its own concept and no payment date.
                const bool cortesia = MediosPago::ClaseDeNombre(cargo.Medio) == MediosPago::Clase::Cortesia;
                const QString concepto = (cortesia ? QStringLiteral("Cortesia Factura N° ") : QStringLiteral("Consumo Factura N° ")) + texto;
                if (!ServiciosPago::CargarCuenta(cargo.IdTercero, valorCargo, concepto, texto, cortesia ? QString() : m_fechaPagoCredito))
                    throw ErrorComanda(QStringLiteral("El crédito no se pudo cargar a la cuenta del tercero."));
                break;
            }
            case Cargo::PrePago:
                if (!ServiciosPago::CargarCuenta(cargo.IdTercero, valorCargo, QStringLiteral("Pago por abono Factura ") + texto, texto,
                                                 m_fechaPagoCredito))
                    throw ErrorComanda(QStringLiteral("El pago no se pudo cargar a la cuenta del cliente."));
                break;
            case Cargo::Remoto:
                // Last, so that nothing is charged remotely for a settlement that did not hold.
                if (!ServiciosPago::CargarCuentaRemota(cargo.Documento, valorCargo))
                    throw sesion_pago::CargoRemotoRechazado();
                break;
            }
            return numero;
        });
        m_numeroFactura = n;
        return true;
    } catch (const sesion_pago::CargoRemotoRechazado&) {
        return false;
    } catch (const std::exception& ex) {
        // The commit's answer was lost with the server away: kept or not, it is not charged again.
        if (tomado > 0 && dynamic_cast<const ErrorConexion*>(&ex) && ConnAdmin->DesenlacePendiente()) {
            // The table is marked with the taken number, and GrabarPago then finds it through
            // CobroEnDuda and waits instead of resetting.
            DAO_Comandas::DejarCobroEnDuda(m_mesa, tomado);
            return false;
        }
        // The flag lets GrabarPago tell the host through CuentaCambiada after the reset; the
        // cashier sees TextoFalloCancelacion's text.
        m_cuentaCambiada = dynamic_cast<const ::CuentaCambiada*>(&ex) != nullptr;
        MsgInformacion(DAO_Comandas::TextoFalloCancelacion(r, ex), ajustes().identidad.NombreEstablecimiento);
        return false;
    }
}

// Order: stored lines, the settlement record, the transaction, printing and the end. Returns the
// invoice number, or 0 when nothing was settled.
int SesionPago::GrabarPago()
{
    if (!m_cargada || m_finalizada)
        return 0;
    // A settlement in doubt is asked about, never charged again.
    if (m_cobroEnDuda > 0) {
        ConsultarCobroEnDuda(true);
        return m_numeroFactura;
    }
    // Checked again here because a typed amount reaches GrabarPago through confirmarPago without
    // passing PagoTotal's check.
    if (ajustes().facturaDatos.FacturacionLocalizador && !m_lineasGrabadas && !sesion_pago::localizadorValido(m_localizador)) {
        MsgInformacion(QStringLiteral("Escriba un numero de localizador valido"));
        return 0;
    }
    try {
        grabarLineas();
    } catch (const std::exception& ex) {
        MsgInformacion(sesion_pago::texto(ex), ajustes().identidad.NombreEstablecimiento);
        // A failure to store the lines resets the payment, and the session stays open.
        reiniciarPago();
        return 0;
    }
    RegistroFactura r = registroLiquidacion();
    if (!liquidar(r)) {
        // A doubt recorded by liquidar switches to waiting; otherwise the payment resets, and
        // std::exchange clears the changed-account flag as it is read.
        if (const int numero = DAO_Comandas::CobroEnDuda(m_mesa); numero > 0) {
            esperarDesenlace(numero);
            return 0;
        }
        reiniciarPago();
        if (std::exchange(m_cuentaCambiada, false) && CuentaCambiada)
            CuentaCambiada();
        return 0;
    }
    m_factura = r;
    imprimirDocumentos();
    finalizar(true);
    return m_numeroFactura;
}

// The payment stays as it was, nothing offered to charge, until the server says what it kept.
void SesionPago::esperarDesenlace(int numero)
{
    m_cobroEnDuda = numero;
    m_botonesPago = false;
    m_pagoParcialVisible = false;
    m_pagoTotalVisible = true;   // it asks now
    for (BotonMedio& b : m_botones)
        b.Habilitado = false;
    // The timer is owned by the session and destroyed with it; each tick asks without a notice,
    // while the total button asks with one.
    m_consultaDuda = std::make_unique<QTimer>();
    m_consultaDuda->setInterval(IntervaloConsultaDuda);
    QObject::connect(m_consultaDuda.get(), &QTimer::timeout, [this] { ConsultarCobroEnDuda(); });
    m_consultaDuda->start();
    mostrarEstado();
}

void SesionPago::ConsultarCobroEnDuda(bool avisar)
{
    if (m_cobroEnDuda <= 0 || m_finalizada)
        return;
    // Not asked again from inside a box this asking opened.
    if (m_consultaDuda)
        m_consultaDuda->stop();
    // EnDuda restarts the timer; Guardado closes with that invoice; NoGuardado drops the doubt,
    // offers the payment again and calls EstadoCambiado.
    switch (DAO_Comandas::ConsultarCobroEnDuda(m_mesa, m_cobroEnDuda)) {
    case DAO_Comandas::DesenlaceCobro::EnDuda:
        if (m_consultaDuda)
            m_consultaDuda->start();
        if (avisar)
            MsgInformacion(DAO_Comandas::TextoCobroEnDuda(m_mesa, m_cobroEnDuda), ajustes().identidad.NombreEstablecimiento);
        return;
    case DAO_Comandas::DesenlaceCobro::Guardado:
        // std::exchange zeroes the doubt before closing, so PagoTotal and GrabarPago stop treating
        // the table as in doubt.
        cerrarConFactura(std::exchange(m_cobroEnDuda, 0));
        return;
    case DAO_Comandas::DesenlaceCobro::NoGuardado:
        m_cobroEnDuda = 0;
        m_consultaDuda.reset();
        m_pagoParcialVisible = true;
        reiniciarPago();
        if (EstadoCambiado)
            EstadoCambiado();
        return;
    }
}

// Kept while the server was away: the sale ends as one committed now, with that invoice.
void SesionPago::cerrarConFactura(int numero)
{
    m_consultaDuda.reset();
    m_numeroFactura = numero;
    try {
        // The stored summary of that number is printed; if it cannot be read, the local record
        // stands in, carrying the number.
        int n = numero;
        QString mesa = m_mesa;
        m_factura = DAO_Comandas().getResumenFactura(n, mesa, {});
    } catch (const std::exception&) {
        m_factura = registroLiquidacion();   // what was settled, as it stood here
        m_factura.IdFactura = numero;
    }
    imprimirDocumentos();
    finalizar(true);
}

// A refused settlement leaves nothing received: the account waits to be paid again, as loaded.
void SesionPago::reiniciarPago()
{
    m_lineas.clear();
    m_pagado = m_cambio = {};
    m_cargo = {};
    m_idReserva = 0;
    m_listaReservas = false;
    // The tip returns to the loaded or edited one, undoing PagoParcial's drop; the buttons come
    // back only for a loaded account.
    m_propina = m_propinaCuenta;
    m_total = m_valorCuenta + m_propina;
    m_botonesPago = m_cargada;
    cargaMediosPago();   // a deposit taken is offered again
    mostrarEstado();
}

void SesionPago::imprimirDocumentos()
{
    // The sale is committed: whatever fails now is told once, with the invoice's number, and the
    // payment still ends. A server lost on the way leaves the papers for when it answers again;
    // its notice (that the action did not complete) would be untrue here, so this tells it.
    PerdidaConexion::Propia perdida;
    QStringList causas;
    bool sinServidor = false;
    // After a connection loss every later step is skipped; printer and other failures collect
    // their cause, with trailing dots and spaces removed.
    auto intentar = [&](const std::function<void()>& paso) {
        if (sinServidor)
            return false;
        try {
            paso();
            return true;
        } catch (const ErrorConexion&) {
            sinServidor = true;
        } catch (const ErrorImpresora& e) {
            causas << e.Causa().remove(QRegularExpression(QStringLiteral("[.\\s]+$")));
        } catch (const std::exception& e) {
            causas << QString::fromUtf8(e.what()).remove(QRegularExpression(QStringLiteral("[.\\s]+$")));
        }
        return false;
    };
    QString cajon;
    // A drawer failure is moved out of the causes, so it does not block the copies or the receipt
    // and is reported apart.
    if (hayEfectivo() && ajustes().impresion.AbrirCajonPagoEfectivo && !intentar([] { AbrirCajon(); }) && !causas.isEmpty())
        cajon = causas.takeLast();
    ImpresionesPendientes::Impresion resto{m_numeroFactura, m_mesa, 0, false, m_fechaPagoCredito};
    auto factura = [this] { ServiciosPago::Factura(m_numeroFactura, m_mesa, {}, {}, {}, m_fechaPagoCredito); };
    // Copies are printed only for a courtesy means or when ImprimirAlGrabar is "Aplica". With
    // three copies and the server lost at the second (i = 1), two are queued; a printer failure
    // queues none.
    int copias = MediosPago::ClaseDeNombre(m_medio) == MediosPago::Clase::Cortesia || ajustes().sucursal.ImprimirAlGrabar == QLatin1String("Aplica") ? ajustes().impresion.NumeroCopiasFacturas : 0;
    // A copy that failed is not tried again now: the next one would fail the same way.
    for (int i = 0; i < copias; ++i)
        if (!intentar(factura)) {
            resto.Copias = sinServidor ? copias - i : 0;
            break;
        }
    // The extra copy is offered only when every step so far succeeded.
    const bool impreso = causas.isEmpty() && !sinServidor;
    if (impreso && ajustes().impresion.PreguntarCopiaFactura && MsgPregunta(QStringLiteral("Desea Imprimir una copia de la Factura"), ajustes().identidad.NombreEstablecimiento))
        intentar(factura);
    // The receipt needs no printing cause; with the server gone it is queued instead.
    if (ajustes().impresion.ImprimirReciboPago.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 && causas.isEmpty()) {
        if (sinServidor)
            resto.Recibo = true;
        else
            intentar([this] { ServiciosPago::Recibo(m_numeroFactura, m_mesa); });
    }
    causas.removeDuplicates();
    QString texto = QStringLiteral("La factura %1 quedó registrada").arg(m_numeroFactura);
    // Server lost: the papers are queued and the cashier is told the sale is paid. Causes: they
    // are listed. Nothing failed and the drawer opened: no message at all.
    if (sinServidor) {
        ImpresionesPendientes::Agregar(resto);
        texto += QStringLiteral(" y la cuenta quedó pagada: no la cobre otra vez. %1 antes de imprimirla: se imprimirá sola cuando vuelva "
                                "la conexión.")
                     .arg(PerdidaConexion::Frase());
    } else if (!causas.isEmpty()) {
        texto += QStringLiteral(", pero no se pudo imprimir: %1.").arg(causas.join(QStringLiteral("; ")));
    } else if (cajon.isEmpty()) {
        return;
    } else {
        texto += QLatin1Char('.');
    }
    // A drawer cause already listed among the causes is not repeated.
    if (!cajon.isEmpty() && !causas.contains(cajon))
        texto += QStringLiteral(" El cajón no se abrió: %1.").arg(cajon);
    MsgDesenlace(texto, ajustes().identidad.NombreEstablecimiento);
}

bool SesionPago::ClaveCambioPropina(const std::optional<QString>& texto)
{
    try {
        // An empty optional is read as an empty key; the user found must hold "Modificar Propina",
        // and that user's name goes to CancelarCuenta as the authorization. Any exception returns
        // false without a message.
        const clsUsuario u = Dao_Pw().getUsuarioClave(texto.value_or(QString()));
        if (u.Vacio()) {
            MsgInformacion(QStringLiteral("Usuario no valido"));
            return false;
        }
        if (!u.FuncionActiva(QStringLiteral("Modificar Propina"))) {
            MsgInformacion(QStringLiteral("El usuario no tiene no puede autorizar el cambio de propina"));
            return false;
        }
        m_autorizaPropina = u.Nombre();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
