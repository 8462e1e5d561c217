#pragma once
#include "order_screen/Elecciones.h"

#include <QString>
#include <QVector>
#include <functional>

class QWidget;
class ControlPago;

// The dialogs of other subsystems that the order screen opens. Each subsystem puts its own in
// place from its own file when it is built:
//
//   static const bool dialogoDomicilios = (DialogosVecinos::Instancia().ClienteDomicilio = [](QWidget* p) {...}, true);
//
// An empty slot means the dialog is not in this program yet: the screen says so.
struct DialogosVecinos {
    std::function<TerceroElegido(QWidget*)> ClienteDomicilio;              // DialogDomicilios
    std::function<TerceroElegido(QWidget*)> AsignarCliente;                // dlgAsignarCliene
    std::function<TerceroElegido(QWidget*)> ClienteCreditoIndustrial;      // dlgClienteCreditoIndustrial
    std::function<TerceroElegido(QWidget*)> ClienteCredito;                // dlgClienteCredito
    std::function<int(QWidget*, const QString& accesos)> SeleccionEmpleado;   // DialogSeleccionEmpleado
    std::function<void(QWidget*)> ListaFacturas;                            // FrmCFacturas, modal
    std::function<void(QWidget*, const QString& codigo, const QString& idComanda)> ModificarFormulacion;   // dlgModificarFormulacion
    std::function<void(int factura)> ImprimirFactura;                       // imprimir.Factura
    std::function<void(int numero, const QString& fecha, const QString& concepto, const QString& hora)> ImprimirCortesia;   // imprimir.CuentaCortesia
    // The payment control hosted by the order screen.
    std::function<ControlPago*(QWidget* padre)> CrearControlPago;

    static DialogosVecinos& Instancia();
};

// The text shown when a neighbour's dialog is not in the program.
QString NoDisponible(const QString& que);
