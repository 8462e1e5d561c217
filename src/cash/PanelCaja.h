#pragma once
#include <QDate>
#include <QString>
#include "data/Dinero.h"
#include <QVector>
#include <functional>

// The open day's figures of the cash register panel, from the rows of the open-day tables.
struct FigurasCaja {
    Dinero SaldoInicial;
    int UltimaFactura = 0;
    bool HayControl = false;        // the control row was read
    Dinero Ventas;                  // sales lines (pending ones after their line discount)
    Dinero Pendiente;               // pending sales lines after their line discount
    bool PendienteEnCurso = false;  // some row left the pending figure not zero on the way
    int Personas = 0;
    Dinero PagosVentas;             // "Valor recibido ventas" rows as stored (negative)
    Dinero EfectivoRecibido, TarjetaRecibido;
    Dinero PropinasEfectivo, PropinasTarjeta;
    Dinero DomiciliosEfectivo, DomiciliosTarjeta;
    Dinero DescuentosEfectivo, DescuentosOtros;
    Dinero ComprasEfectivo, ComprasOtros;
    Dinero Traslados;
    // Money the parties' accounts moved through the till (not by card): what came in from
    // customers and deposits, and what went out to suppliers (negative).
    Dinero AbonosClientes, PagosProveedores;
    Dinero SaldoActual;

    Dinero Descuentos() const { return DescuentosEfectivo + DescuentosOtros; }
    // What the balance check compares: the paid side ("Facturado" plus "Por Facturar") and the
    // sales side (sales less the sales discounts).
    Dinero LadoPagado() const { return -PagosVentas + Pendiente; }
    Dinero LadoVentas() const { return Ventas - Descuentos(); }
    // The two sides in minor units of the currency: equal when the day balances.
    bool Balanceado() const;
};

// Reads the figures; with soloCajeroAux only the rows of the auxiliary cashier (and the control
// rows) count.
FigurasCaja CalcularFiguras(bool soloCajeroAux);

// One amount cell of the panel: its caption and whether it is shown.
struct CeldaCaja {
    QString Texto;
    bool Visible = false;
};

// The cash register panel without its screen: the figures of the open day as captions, which
// cells and buttons the signed-in user sees, the balance check, the tips message, the start of
// the partial and final close with their questions, and the attendance gate.
class PanelCaja {
public:
    PanelCaja();
    enum Celda {
        SaldoI, VentasEfectivo, VentasOtros, Facturas, CyGEfectivo, CyGOtros, CyG, Traslados,
        PropinasEfectivo, PropinasOtros, Propinas, DomiciliosEfectivo, DomiciliosOtros, Domicilios, Saldo,
        DescuentosEfectivo, DescuentosOtros, Descuentos, Facturar, Ventas, AbonosClientes, PagosProveedores, NumeroCeldas
    };

    // Each activation (a box or screen closing over the panel included): every figure is read
    // anew; the attendance confirmed since the panel was shown holds (its screen unconfirms it when shown). A difference between the
    // paid and the sold is told at each activation; its audit row is written once for each
    // different amount of the working date.
    void Activar();

    const CeldaCaja& celda(Celda c) const { return m_celdas[c]; }
    const FigurasCaja& Figuras() const { return m_figuras; }
    QString Ocupacion() const { return m_ocupacion; }
    QString UltimaFactura() const { return m_ultimaFactura; }
    bool CierreVisible() const { return m_cierre; }
    bool CierreParcialVisible() const { return m_cierreParcial; }
    // Why the final close is not offered, for the person ("" when it is, or the user may not close).
    QString MotivoSinCierre() const { return m_motivoSinCierre; }
    bool EtiquetasVisibles() const { return m_etiquetas; }
    bool BalanceInconsistente() const { return m_inconsistente; }
    // The invoices screen opens only for a user with "Consultar Facturas".
    bool PuedeConsultarFacturas() const;

    // "Valor de Propinas": the day's tips by means.
    void MensajePropinas() const;

    // The closes. Each asks its own question; "No" leaves the panel as it was. The final close
    // first asks a user with "Asistencia" to confirm the staff attendance (AbrirAsistencia).
    // The close itself runs through the registered procedure; until there is one the person is
    // told that the close comes later. True when a close ran.
    bool CierreParcial();
    bool CierreFinal();
    bool AsistenciaConfirmada = false;
    std::function<void()> AbrirAsistencia;

    // The daily close, put in place by the close's own subsystem: partial or final, of the
    // working date the person agreed to; true when the day was closed.
    static std::function<bool(bool parcial, const QDate& fecha)>& ProcedimientoCierre();

private:
    void escribir(Celda c, Dinero valor);
    void balance();
    bool cierre(bool parcial);
    CeldaCaja m_celdas[NumeroCeldas];
    FigurasCaja m_figuras;
    QString m_ocupacion;
    QString m_ultimaFactura;
    bool m_cierre = false;
    bool m_cierreParcial = false;
    QString m_motivoSinCierre;
    bool m_etiquetas = true;
    bool m_inconsistente = false;
};
