#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The printouts and the HTML report that the sales screens start. The report printer registers
// them when it loads; a screen asks for one only through here. An empty date stands for the open
// business day.
struct ServiciosImpresionVentas {
    std::function<void(const QDate& desde, const QDate& hasta)> CuadreCajaFechas;        // "CUADRE DE CAJA"
    std::function<void(bool agrupa, const QDate& desde, const QDate& hasta)> RelacionFacturas;   // "RELACION DE FACTURAS"
    std::function<void(const QDate& desde, const QDate& hasta)> VentaDiaria;             // "VENTAS POR LINEA"
    std::function<void(const QDate& desde, const QDate& hasta)> VentaDiariaConAcompanamientos;   // "SALIDAS POR VENTAS"
    std::function<void(const QDate& desde, const QDate& hasta)> CierreDiario;            // the close voucher
    std::function<void(const QDate& desde, const QDate& hasta)> ReporteHtml;            // the HTML daily cash report
};

ServiciosImpresionVentas& ImpresionVentas();

// The close reports of a range, as the settings choose them ("1" turns each on), in order:
// cash reconciliation, relation of invoices, sales by line, outflows by sales with add-ons, and
// always the close voucher.
void ImprimirResumenVentas(const QDate& desde, const QDate& hasta);
// The names of the printouts the settings choose, in that order.
QStringList ImpresionesResumenVentas();
