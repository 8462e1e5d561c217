/*
 * Declares the concrete services behind the tablet monitor, and a monitor that carries them.
 * Servicios is a private base listed before MonitorTabletas. Its three members are therefore
 * constructed before the MonitorTabletas constructor receives references to them, and destroyed
 * after it.
 */
#pragma once
#include "remote/MonitorTabletas.h"

// The monitor's services as the system has them: the order-line store and the corrections on
// ConnAdmin, the point-of-sale printouts and the ledger.
class ComandasMonitorBD : public ComandasMonitor {
public:
    QStringList getComandasRemotas(QStringList& fallos) override;
    QString Mesero(const QString& mesa) override;
    QStringList getDomiciliosCuentaPorImprimir() override;
    bool TomarCuentaDomicilio(const QString& mesa) override;
    int MarcarImpresion(const QString& mesa) override;
    QStringList getMesasComandaPorImprimir() override;
    QVector<int> getPendienteEliminar() override;
    void EliminacionComanda(int idComanda, const QString& justificacion) override;
    bool BaseDisponible() override;
    bool TransaccionAbierta() override;
    void FueraDeTransaccion(std::function<void()> trabajo) override;
    void EnTransaccion(const std::function<void()>& trabajo) override;
};

class ImpresionMonitorBD : public ImpresionMonitor {
public:
    void ComandaFactura(const QString& mesa, const QString& mesero, int idFactura, bool remoto) override;
    void PreFactura(const QString& idmesa, Dinero descuento, int idTercero, bool domicilio, bool conPropina, const QString& medioPago,
                    bool esCortesia, int cntGroupones, int listaPrecio) override;
};

class CuentasMonitorBD : public CuentasMonitor {
public:
    void aplicarMovimientoRemoto() override;
};

namespace monitor_bd {
// As a base it is built before MonitorTabletas. As a data member it would be built after every
// base, and the monitor would get references to objects not yet constructed.
struct Servicios {
    ComandasMonitorBD comandas;
    ImpresionMonitorBD impresion;
    CuentasMonitorBD cuentas;
};
}

// The monitor over those services, which it owns.
class MonitorTabletasBD : private monitor_bd::Servicios, public MonitorTabletas {
public:
    // comandas, impresion and cuentas are inherited members that already exist here, because
    // Servicios comes first in the base list.
    explicit MonitorTabletasBD(QObject* parent = nullptr) : MonitorTabletas(comandas, impresion, cuentas, parent) {}
};
