#pragma once
#include "orders/RegistroFactura.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One row of the day's invoice list.
struct FilaFacturaDia {
    int Numero = 0;
    QString Mesa;
    Dinero Recibido;
    bool Descuadrada = false;   // sales total less received less discount is not zero
};

// The detail of the invoice shown, as its three grids and labels show it.
struct DetalleFactura {
    QString Fecha, Factura, Mesa, TipoMesa;
    QString Aviso;                          // "No hay Registro", "Cuenta Abierta", "No hay facturas en el día" or ""
    bool BalanceInconsistente = false;
    QVector<QStringList> Lineas;            // name, quantity, value, hour, waiter, tax, tax value
    QVector<QStringList> Totales;           // label, amount
    QVector<QStringList> Adicionales;       // label, amount, detail
};

// The open day's invoices: listed, stepped through by number, shown in detail with their balance
// check, reprinted, given a customer, turned into staff consumption or reversed.
class ConsultaFacturas {
public:
    // The day's range, the last invoice shown and the list.
    void Cargar();
    int FacturaActual = 0;
    int PrimeraFacturaDia = 0;
    int UltimaFacturaDia = 0;
    QString Rango() const;      // "Desde 1 Hasta 9", "Sin facturas en el día"
    bool HayFacturas() const;

    QVector<FilaFacturaDia> ListaFacturas() const;

    // Shows FacturaActual: the detail, the balance check (its audit row written once per
    // invoice and day) and which buttons the user sees.
    void MostrarFactura();
    const DetalleFactura& Detalle() const { return m_detalle; }
    const RegistroFactura& Resumen() const { return m_resumen; }
    QString MesaActual() const { return m_mesa; }
    bool ReversarVisible() const { return m_reversar; }
    bool GastoPersonalVisible() const { return m_gasto; }
    bool DatosClienteVisible() const { return m_cliente; }
    QString NombreCliente() const { return m_nombreCliente; }
    QString IdentificacionCliente() const { return m_documentoCliente; }
    bool ImprimirVisible() const { return !m_resumen.Mesa.isEmpty(); }

    // "<<", "<", ">", ">>".
    void Primera();
    void Anterior();
    void Siguiente();
    void Ultima();
    // The search box changed: a number is shown; one leading zero is dropped from the text on
    // each change (the box is rewritten). False when nothing was shown.
    bool Buscar(QString& texto);
    void Seleccionar(int numero);

    // The customer chosen in the dialog (0: cancelled) given to every row of the invoice.
    void AsignarCliente(int idTercero);
    // "Gasto Personal": after the question, the invoice is booked as staff consumption and
    // removed, in one transaction.
    void GastoPersonal();
    // "Reverar Factura": the previous number is shown after a reversal.
    void Reversar();
    void ImprimirFactura();
    void ImprimirRecibo();
    void ImprimirRelacion();

    // The invoice number as the data classes take it (0 when it cannot be one).
    int Numero() const;

private:
    void balance();
    DetalleFactura m_detalle;
    RegistroFactura m_resumen;
    QString m_mesa;
    bool m_reversar = false;
    bool m_gasto = false;
    bool m_cliente = false;
    QString m_nombreCliente;
    QString m_documentoCliente;
};
