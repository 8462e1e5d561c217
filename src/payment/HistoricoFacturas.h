#pragma once
#include "orders/RegistroComanda.h"
#include "orders/RegistroFactura.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>

// One row of the history list: an invoice of a closed day, by table, payment kind and customer.
struct FilaHistorico {
    int Id = 0;
    QString Mesa;
    Dinero Base, Impuesto, Total;   // at the currency's decimals, as the list shows them
    QString Hora;
    QDate Fecha;
    QString Nombre, Documento, Direccion, Telefono, Especie;
    bool Cortesia() const { return Especie == QLatin1String("Cortesia"); }
};

// The invoice of a closed day as its detail shows it.
struct DetalleHistorico {
    bool Encontrada = false;
    int Numero = 0;
    QString Mesa, Hora, Mesero;
    QDate Fecha;
    QVector<RegistroComanda> Lineas;
    QVector<RegistroPago> Pagos;
    QVector<RegistroImpuesto> Impuestos;
    RegistroFactura Resumen;
    int Personas = 0;
    int Permanencia = 0;    // minutes
    Dinero Cambio;
    QString NombreCliente, DocumentoCliente;
    // What the detail shows, each row as its cells: the lines with one row of the invoice's
    // discount; the totals then the payments; the base and tax of each rate; cash and persons.
    QString TextoMesa;
    // An invoice charged to a third party's account: "Credito Empleado" or "Credito Cliente",
    // and who owes it (0 when it was not charged).
    QString TextoCredito;
    int Deudor = 0;
    QVector<QStringList> FilasLineas, FilasPagos, FilasImpuestos, FilasDetalles;
    bool ImpuestosVisibles = false;
};

// The table of a past invoice as its detail names it: counters and deliveries by their number.
QString TextoMesaHistorico(const QString& mesa);
// The detail of an invoice record, as the history shows it.
DetalleHistorico ContenidoDetalle(const RegistroFactura& r);

// The invoices of closed days: listed by date range, stepped through by number (wrapping),
// found by number, shown, reprinted one by one or all, given a customer, and named for export.
class HistoricoFacturas {
public:
    // The range's invoices; tells when it has none, then that the load ended. The numbers are
    // those of the first and last row (kept as they were when the range is empty).
    void Cargar(const QDate& desde, const QDate& hasta);
    const QVector<FilaHistorico>& Filas() const { return m_filas; }
    QDate Desde() const { return m_desde; }
    QDate Hasta() const { return m_hasta; }
    QString DesdeHasta() const;

    int NumeroFactura = 0;
    int PrimeraFactura = 0;
    int UltimaFactura = 0;
    QString MesaFactura;
    QDate FechaFactura;

    // A row of the list chosen.
    void Seleccionar(int fila);
    void Primera();
    void Anterior();
    void Siguiente();
    void Ultima();
    // The search box changed: a number an invoice can have is shown with the date history holds
    // for it; anything else does nothing. False when nothing was shown.
    bool Buscar(const QString& texto);

    // The detail of NumeroFactura on FechaFactura; an invoice whose lines add up to nothing
    // there is read from the corrections log. Unchanged when neither holds it.
    void MostrarFactura();
    const DetalleHistorico& Detalle() const { return m_detalle; }

    // "Imprimir": marks the invoice as reprinted and prints it.
    void Reimprimir();
    // "Imprimir Todas": every row of the list as it stood when pressed; progreso(i, n) after
    // each. A printer that fails stops the run and is told. The invoices printed.
    int ImprimirTodas(const std::function<void(int, int)>& progreso = {});
    // The customer chosen in the dialog (0: nothing) given to the invoice on its date.
    void AsignarCliente(int idTercero);
    // The file name of the exported list, safe as a file name.
    QString NombreExportacion() const;
    // "Exportar": the list as it stands written as a spreadsheet named NombreExportacion in the
    // folder, titled with that name; base and tax columns only under the "Comun" regime. The
    // path written; empty, after telling why, when nothing could be written.
    QString Exportar(const QString& carpeta) const;

    // The invoice number as the data classes take it; 0 when it cannot be one.
    int Numero() const;

private:
    struct Credito {
        QString Texto;
        int Deudor = 0;
    };
    QVector<FilaHistorico> m_filas;
    QHash<int, Credito> m_creditos;   // the range's invoices with an entry in the accounts ledger
    DetalleHistorico m_detalle;
    QDate m_desde, m_hasta;
    // The detail of invoice n as read, on its table mesa.
    void mostrar(int n, RegistroFactura r, const QString& mesa);
};
