#include "cash/PanelCaja.h"
#include "cash/Dao_Caja.h"
#include "data/Enlaces.h"
#include "data/Interlocutor.h"
#include "data/Runtime.h"
#include "data/Utilidades.h"
#include "data/VariablesEntorno.h"
#include "data/clsConnAdmin.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "shell/EntornoComandas.h"
#include "data/Dinero.h"
#include "shell/clsUsuario.h"

#include <QLocale>
#include <QTime>

namespace panel_caja {

const QString kAux = QStringLiteral("CAJERO AUX");
const QString kBalance = QStringLiteral("Balance Inconsistente");

Recordset consulta(const QString& tabla, bool aux)
{
    if (!aux)
        return ConnAdmin->Query(QStringLiteral("SELECT * FROM %1 ORDER BY IDCOMANDA").arg(tabla));
    return ConnAdmin->Query(QStringLiteral("SELECT * FROM %1 WHERE Mesero = ? OR NombreProducto = 'Registro de Control' ORDER BY IDCOMANDA").arg(tabla),
                            {kAux});
}

// A number held as text in a line ("1000", "1.000,5"); 0 when it holds none.
double numeroTexto(const QVariant& v)
{
    return EsNumerico(v) ? ValorNumerico(v) : 0;
}

}

bool FigurasCaja::Balanceado() const
{
    return Dinero::MismoMonto(LadoPagado(), LadoVentas());
}

FigurasCaja CalcularFiguras(bool soloCajeroAux)
{
    using namespace panel_caja;
    FigurasCaja f;
    Recordset d = ConnAdmin->Query(soloCajeroAux ? QStringLiteral("SELECT Especie, Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas' AND Mesero = ?")
                                                 : QStringLiteral("SELECT Especie, Valor FROM COMANCYG WHERE Concepto = 'Descuentos en Ventas'"),
                                   soloCajeroAux ? Parametros{kAux} : Parametros{});
    for (; !d.Eof(); d.MoveNext())
        (d.Texto(QStringLiteral("Especie")) == QLatin1String("Efectivo") ? f.DescuentosEfectivo : f.DescuentosOtros) += d.Doble(QStringLiteral("Valor"));

    Recordset c = consulta(QStringLiteral("COMANDAS"), soloCajeroAux);
    for (; !c.Eof(); c.MoveNext()) {
        const QString concepto = c.Texto(QStringLiteral("Concepto"));
        const QString nombre = c.Texto(QStringLiteral("NombreProducto"));
        const QString especie = c.Texto(QStringLiteral("Especie"));
        const double valor = c.Doble(QStringLiteral("Valor"));
        if (concepto == QLatin1String("Ventas")) {
            if (c.Texto(QStringLiteral("Estado")) == QLatin1String("Pendiente")) {
                const double neto = valor - numeroTexto(c.Field(QStringLiteral("Detalle1")));
                f.Ventas += neto;
                f.Pendiente += neto;
            } else {
                f.Ventas += valor;
            }
            const double personas = numeroTexto(c.Field(QStringLiteral("Detalle2")));
            if (personas >= 1)
                f.Personas += static_cast<int>(personas);
        }
        const bool efectivo = especie == QLatin1String("Efectivo");
        const bool tarjeta = especie == QLatin1String("Tarjeta");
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
        if (!Dinero::MismoMonto(f.Pendiente, 0))
            f.PendienteEnCurso = true;
        if (nombre == QLatin1String("Registro de Control")) {
            f.HayControl = true;
            f.SaldoInicial = soloCajeroAux ? DAO_Comandas().saldoInicial() : valor;
            f.UltimaFactura = static_cast<int>(c.Entero(QStringLiteral("IdFactura"))) - 1;
        }
    }

    Recordset s = consulta(QStringLiteral("COMANCYG"), soloCajeroAux);
    for (; !s.Eof(); s.MoveNext()) {
        const QString concepto = s.Texto(QStringLiteral("Concepto"));
        const QString especie = s.Texto(QStringLiteral("Especie"));
        const double valor = s.Doble(QStringLiteral("Valor"));
        if (concepto == QLatin1String("Compras y Gastos") && s.Texto(QStringLiteral("NombreProducto")) != QLatin1String("Descuentos en Ventas"))
            (especie == QLatin1String("Efectivo") ? f.ComprasEfectivo : f.ComprasOtros) += valor;
        else if (concepto == QLatin1String("Traslado Efectivo"))
            f.Traslados += valor;
        else if (concepto == QLatin1String("Pago Proveedores") && especie != QLatin1String("Tarjeta"))
            f.PagoProveedores += valor;
    }
    f.SaldoActual = Dao_Caja().saldoActual();
    return f;
}

PanelCaja::PanelCaja()
{
    // A cell no run writes shows nothing was counted.
    for (CeldaCaja& c : m_celdas)
        c.Texto = FormatoMoneda(0);
}

void PanelCaja::escribir(Celda c, double valor)
{
    m_celdas[c].Texto = FormatoMoneda(valor);
}

void PanelCaja::Activar()
{
    m_motivoSinCierre.clear();
    const clsUsuario& u = UsuarioActual();
    const bool saldo = u.FuncionActiva(QStringLiteral("Consultar Saldo Caja"));
    if (saldo) {
        for (Celda c : {Facturar, Saldo, SaldoI, Ventas, VentasEfectivo, VentasOtros, CyG, CyGEfectivo, CyGOtros, Traslados,
                        DomiciliosEfectivo, DomiciliosOtros, Domicilios, DescuentosEfectivo, DescuentosOtros, Descuentos})
            m_celdas[c].Visible = true;
        if (u.FuncionActiva(QStringLiteral("Consultar Valor Propinas")))
            for (Celda c : {Propinas, PropinasOtros, PropinasEfectivo})
                m_celdas[c].Visible = true;
    }
    m_celdas[Facturas].Visible = true;
    m_celdas[Facturar].Visible = true;
    m_cierre = true;
    m_cierreParcial = PermiteCierreParcial;

    const bool aux = u.Nombre() == panel_caja::kAux;
    m_figuras = CalcularFiguras(aux);
    const FigurasCaja& f = m_figuras;
    if (f.Descuentos() != 0) {
        escribir(DescuentosEfectivo, f.DescuentosEfectivo);
        escribir(DescuentosOtros, f.DescuentosOtros);
        escribir(Descuentos, f.Descuentos());
    }
    if (f.PendienteEnCurso) {
        m_cierre = m_cierreParcial = false;
        m_motivoSinCierre = QStringLiteral("Hay cuentas pendientes: el Cierre se hace cuando todas las cuentas del dia esten pagadas");
    }
    if (f.HayControl) {
        escribir(SaldoI, f.SaldoInicial);
        m_ultimaFactura = QString::number(f.UltimaFactura);
    }
    escribir(Facturar, f.Pendiente);
    escribir(VentasEfectivo, -f.EfectivoRecibido);
    m_celdas[VentasOtros].Texto = QLocale(QLocale::Spanish, QLocale::Colombia).toString(std::round(-f.TarjetaRecibido), 'f', 0);
    escribir(Ventas, std::abs(f.PagosVentas) + std::abs(f.Pendiente));
    if (aux) {
        escribir(PropinasEfectivo, -(f.PropinasEfectivo + f.PropinasTarjeta));
        escribir(DomiciliosEfectivo, -(f.DomiciliosEfectivo + f.DomiciliosTarjeta));
    } else {
        escribir(PropinasEfectivo, -f.PropinasEfectivo);
        escribir(PropinasOtros, -f.PropinasTarjeta);
        escribir(Propinas, std::abs(f.PropinasEfectivo) + std::abs(f.PropinasTarjeta));
        escribir(DomiciliosEfectivo, -f.DomiciliosEfectivo);
        escribir(DomiciliosOtros, -f.DomiciliosTarjeta);
        escribir(Domicilios, -(f.DomiciliosEfectivo + f.DomiciliosTarjeta));
    }
    m_ocupacion = QStringLiteral("Ocupacion  %1  Personas").arg(f.Personas);
    escribir(Traslados, f.Traslados + f.PagoProveedores);
    escribir(Facturas, -f.PagosVentas);
    escribir(Saldo, f.SaldoActual);
    escribir(CyGEfectivo, f.ComprasEfectivo);
    escribir(CyGOtros, f.ComprasOtros);
    escribir(CyG, f.ComprasEfectivo + f.ComprasOtros);
    if (!saldo) {
        m_celdas[Ventas].Texto = QStringLiteral("Movimiento");
        m_celdas[Facturas].Texto = QStringLiteral("Facturas");
    }
    balance();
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
    MsgInformacion(QStringLiteral("Ojo hay una diferencia en Balance de Facturacion Pagada.  revise!"), NombreEstablecimiento);
    m_cierre = m_cierreParcial = false;
    m_motivoSinCierre = QStringLiteral("Hay una diferencia en Balance de Facturacion Pagada: el Cierre espera a que se revise");
    // One audit row for each different amount of the day: reopening the panel over the same
    // difference does not fill the log.
    const double diferencia = Dinero::DeValor(m_figuras.LadoPagado() - m_figuras.LadoVentas()).Valor();
    Recordset r = ConnAdmin->Query(QStringLiteral("SELECT COUNT(*) FROM CORRECCIONES WHERE NombreProducto = ? AND Estado = 'Comandas' AND Fecha = ? AND Cantidad = ?"),
                                   {panel_caja::kBalance, EntornoComandas::FechaTrabajoTexto(), diferencia});
    if (r.Field(0).toInt() > 0)
        return;
    DAO_Correcciones().registrar(panel_caja::kBalance, panel_caja::kBalance + QStringLiteral(" Hora ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
                                 QStringLiteral("Comandas"), diferencia, QStringLiteral("0"), QStringLiteral("0"));
}

bool PanelCaja::PuedeConsultarFacturas() const
{
    return UsuarioActual().FuncionActiva(QStringLiteral("Consultar Facturas"));
}

void PanelCaja::MensajePropinas() const
{
    MsgInformacion(DAO_Comandas().MensajePropinas(), QStringLiteral("Valor de Propinas"));
}

std::function<bool(bool)>& PanelCaja::ProcedimientoCierre()
{
    static std::function<bool(bool)> p;
    return p;
}

bool PanelCaja::cierre(bool parcial)
{
    const QString pregunta = parcial ? QStringLiteral("¿Esta seguro de Hacer Cierre Parcial?") : QStringLiteral("¿Esta seguro de Hacer Cierre Final?");
    if (!MsgPregunta(pregunta + QLatin1Char('\n') + QLocale(QLocale::Spanish, QLocale::Colombia).toString(FechaTrabajo, QLocale::ShortFormat),
                     QStringLiteral("Confirmacion Cierre Diario")))
        return false;
    return Enlaces::Usar(ProcedimientoCierre(), "PanelCaja::ProcedimientoCierre")(parcial);
}

bool PanelCaja::CierreParcial()
{
    if (!m_cierreParcial)
        return false;
    m_etiquetas = false;
    const bool hecho = cierre(true);
    m_etiquetas = true;
    return hecho;
}

bool PanelCaja::CierreFinal()
{
    if (!m_cierre)
        return false;
    if (UsuarioActual().EntidadActiva(QStringLiteral("Asistencia")) && !AsistenciaConfirmada) {
        MsgInformacion(QStringLiteral("Antes de hacer Cierre debe \nConfirmar asistencia del personal"), NombreEstablecimiento);
        if (AbrirAsistencia)
            AbrirAsistencia();
        return false;
    }
    return cierre(false);
}
