#pragma once
// The printouts of the cash desk and of the daily close: the cash reconciliation, the invoice
// relation, the sales by line and the outflows by sales, the daily close voucher, the partial
// close, the annulments list and the cash transfer voucher. Each is composed whole as a layout
// (the Documento… members, read by the tests as text), then sent as one job to the invoice
// printer in its own face. Without a printer nothing is read or printed and the answer is
// false; a date text that is not a date tells the person "Fecha no válida" and prints nothing.
// Dates: empty for the open day; ISO, "yyyy/MM/dd" or "dd/MM/yyyy".
#include "data/Dinero.h"
#include "pos_printing/DocumentoPos.h"

#include <QString>
#include <QVector>

class InformesCierre {
public:
    // Cash reconciliation of the open day (with the balances), or of a range of closed days.
    bool ImprimirCuadreCaja();
    bool ImprimirCuadreCajaFechas(const QString& desde, const QString& hasta);
    DocumentoPos DocumentoCuadreCaja();
    DocumentoPos DocumentoCuadreCajaFechas(const QString& desde, const QString& hasta);

    // Invoices of the open day (fecha1 empty) or of a range, by number or by kind of sale.
    bool RelacionFacturas(bool agrupa, const QString& fecha1 = {}, const QString& fecha2 = {});
    DocumentoPos DocumentoRelacionFacturas(bool agrupa, const QString& fecha1 = {}, const QString& fecha2 = {});

    // Sales by line: the open day when fechaFinal is empty, else the range.
    bool VentaDiaria(const QString& fechaInicial = {}, const QString& fechaFinal = {});
    DocumentoPos DocumentoVentaDiaria(const QString& fechaInicial = {}, const QString& fechaFinal = {});
    // Units that left stock through sales, add-ons included: the open day when fecha is empty.
    bool VentaDiariaConAcompanamientos(const QString& fecha = {}, const QString& fechaF = {});
    DocumentoPos DocumentoVentaDiariaConAcompanamientos(const QString& fecha = {}, const QString& fechaF = {});

    // The daily close voucher of a day (empty: the working date) or of a range.
    bool cierreDiario(const QString& fecha = {}, const QString& fecha1 = {});
    DocumentoPos DocumentoCierreDiario(const QString& fecha = {}, const QString& fecha1 = {});
    // The same figures as one plain list, without groups or totals.
    bool CierreDiario3(const QString& fecha = {}, const QString& fecha1 = {});
    DocumentoPos DocumentoCierreDiario3(const QString& fecha = {}, const QString& fecha1 = {});
    // One figure of the close as both vouchers read it.
    struct FilaCierre {
        QString nombre, concepto;
        double cantidad = 0;
        Dinero valor;
    };
    // The plain list's lines of those figures, each row laid out by its kind.
    static void FilasCierreDiario3(DocumentoPos& d, const QVector<FilaCierre>& filas);

    // The cash position in the middle of the day, from a time ("HH:mm:ss"), with the counted
    // cash and its difference when a count was made (monto above 0).
    bool CierreParcial(const QString& hora, Dinero monto);
    DocumentoPos DocumentoCierreParcial(const QString& hora, Dinero monto);

    // The order lines deleted on a day, by product.
    bool Anulaciones(const QString& fecha);
    DocumentoPos DocumentoAnulaciones(const QString& fecha);

    // The voucher of a cash delivery or receipt.
    bool traslados(const QString& concepto, const QString& detalle, Dinero monto);
    DocumentoPos DocumentoTraslados(const QString& concepto, const QString& detalle, Dinero monto);
};
