#pragma once
#include "order_screen/Elecciones.h"

class QWidget;

// The order screen's choices answered with the dialogs: its own (options, note), the price
// list, discount and payment means choosers, and those of the neighbours that are in place.
class EleccionesPantalla : public Elecciones {
public:
    explicit EleccionesPantalla(QWidget* padre) : m_padre(padre) {}
    OpcionElegida OpcionGrupo(const QString& producto, const QString& grupo, const QString& nombre) override;
    QString DetallePedido(const QString& nombreProducto, const QString& categoria) override;
    int Empleado(const QString& accesos) override;
    QString MedioPago() override;
    int ListaPrecio() override;
    DescuentoElegido Descuento() override;
    TerceroElegido ClienteDomicilio() override;
    TerceroElegido Cliente() override;
    TerceroElegido Recomendador() override;

private:
    QWidget* m_padre;
};
