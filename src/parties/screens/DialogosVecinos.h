#pragma once
#include "parties/TerceroElegido.h"

#include <QString>
#include <QVector>
#include <functional>

class QWidget;
class ControlPago;

// The dialogs of other subsystems that the order screen and its neighbours open. Each subsystem's
// screens folder puts its own in place once, at start-up, from the program's one list of
// registrations (Enlaces::Poner, which stops the program when a slot is set twice); a slot used
// while empty stops the program too (Enlaces::Usar).
struct DialogosVecinos {
    std::function<TerceroElegido(QWidget*)> ClienteDomicilio;              // DialogDomicilios
    std::function<TerceroElegido(QWidget*)> AsignarCliente;                // dlgAsignarCliene
    std::function<TerceroElegido(QWidget*)> ClienteCreditoIndustrial;      // dlgClienteCreditoIndustrial
    std::function<TerceroElegido(QWidget*)> ClienteCredito;                // dlgClienteCredito
    // DialogClienteFactura, opened with what the caller's boxes hold (name, phone, address).
    std::function<TerceroElegido(QWidget*, const TerceroElegido& escrito)> SeleccionTerceros;
    std::function<int(QWidget*, const QString& accesos)> SeleccionEmpleado;   // DialogSeleccionEmpleado
    std::function<void(QWidget*)> ListaFacturas;                            // FrmCFacturas, modal
    std::function<void(QWidget*, const QString& codigo, const QString& idComanda)> ModificarFormulacion;   // dlgModificarFormulacion
    std::function<void(int factura)> ImprimirFactura;                       // imprimir.Factura
    std::function<void(int numero, const QString& fecha, const QString& concepto, const QString& hora)> ImprimirCortesia;   // imprimir.CuentaCortesia
    // The payment control hosted by the order screen.
    std::function<ControlPago*(QWidget* padre)> CrearControlPago;

    static DialogosVecinos& Instancia();

    // Every slot with its name: a new slot goes here too, so the check of the start-up sees it.
    template <class Visita>
    void Recorrer(Visita&& v)
    {
        v("ClienteDomicilio", ClienteDomicilio);
        v("AsignarCliente", AsignarCliente);
        v("ClienteCreditoIndustrial", ClienteCreditoIndustrial);
        v("ClienteCredito", ClienteCredito);
        v("SeleccionTerceros", SeleccionTerceros);
        v("SeleccionEmpleado", SeleccionEmpleado);
        v("ListaFacturas", ListaFacturas);
        v("ModificarFormulacion", ModificarFormulacion);
        v("ImprimirFactura", ImprimirFactura);
        v("ImprimirCortesia", ImprimirCortesia);
        v("CrearControlPago", CrearControlPago);
    }
};
