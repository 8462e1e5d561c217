#pragma once
#include "data/Dinero.h"
#include "orders/RegistroComanda.h"
#include "parties/RegistroTercero.h"
#include <QString>
#include <QVector>

// One tax line of an invoice, or of the open day's tax summary.
struct RegistroImpuesto {
    QString Impuesto;
    Dinero Valor{};   // invoice tax lines: the tax; the day's summary: base plus tax
    Dinero Base{};
    Dinero Iva{};     // the day's summary only
    int Cantidad = 0;   // the day's summary only
};

// One payment row of an invoice.
struct RegistroPago {
    int CodigoMedio = 0;
    QString Etiqueta;
    Dinero Valor;   // positive
    QString Hora;
    QString Concepto;
};

// An account or an invoice with its lines (from element 1), taxes and payments (from 0).
struct RegistroFactura {
    QString Mesa;
    int IdFactura = 0;
    QString TextoCredito;
    bool ConPagos = false;
    QVector<RegistroComanda> Lineas;
    QVector<RegistroImpuesto> Impuestos;
    QVector<RegistroPago> Pagos;
    Dinero DescuentoGlobal;
    double PorcentajeDescuento = 0;
    Dinero DescuentoLineas;
    Dinero Retencion;
    int IdReserva = 0;
    QString DetalleDescuento;
    int MinutosMesa = 0;
    QString NombreMesero;
    int NumeroPersonas = 0;
    Dinero PorPagar;
    Dinero Propina;
    Dinero Subtotal;
    Dinero Pagado;
    Dinero PropinaSugerida;
    QString FechaFactura;
    QString HoraUltima;
    Dinero EfectivoRecibido;
    Dinero PagoRegistrado;
    Dinero Cambio;
    RegistroTercero Cliente;
    QString DatosDomicilio;
    QString FechaLimitePago;
    int Indicador = 0;
    int ClaseMesa = 0;
};
