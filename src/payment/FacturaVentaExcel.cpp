/*
 * Builds a sales-invoice workbook. FacturaVentaExcel reads the invoice from history, from the open
 * day, or from the correction log when it was reversed. DocumentoDeFactura maps it, together with
 * issuer data from the settings, into a DocumentoFacturaVenta. HojaFacturaVenta lays that record
 * out and GuardarDocumento writes the file. Read failures and invoices without lines both reach
 * the caller as ErrorExcel.
 */
#include "payment/FacturaVentaExcel.h"
#include "data/ErrorBD.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "orders/DAO_Comandas.h"
#include "orders/DAO_Correcciones.h"
#include "orders/ReglasFactura.h"

DocumentoFacturaVenta DocumentoDeFactura(const RegistroFactura& f, int idFactura, const QDate& fecha, bool reversada,
                                         const QString& nombreCliente)
{
    DocumentoFacturaVenta d;
    // Issuer, regime, title, prefix, footer and logo come from the current settings at call time,
    // not from the stored invoice.
    d.emisor = EmisorEstablecimiento();
    d.regimenEmisor = ajustes().identidad.RegimenEstablecimiento;
    d.titulo = ajustes().impresion.NombreFacturaCerrada;
    d.prefijo = ajustes().facturacion.FacturaPrefijo;
    d.numero = idFactura;
    d.fecha = fecha;
    d.reversada = reversada;
    const RegistroTercero& c = f.Cliente;
    d.cliente.id = c.idTercero;
    d.cliente.documento = c.IdDocumento;
    d.cliente.nombre = c.Nombre;
    d.cliente.direccion = c.Direccion;
    d.cliente.telefono = c.Telefono1;
    d.cliente.regimen = c.regimen;
    d.nombreCliente = nombreCliente;
    // Starts at 1 to skip the blank placeholder in element 0.
    for (qsizetype i = 1; i < f.Lineas.size(); ++i) {
        const RegistroComanda& l = f.Lineas[i];
        // The text code is preferred, then a non-zero numeric code. For example, an empty
        // CodigoABTexto with a CodigoAB of 0 leaves the line's code blank.
        const QString codigo = !l.CodigoABTexto.isEmpty() ? l.CodigoABTexto : l.CodigoAB != 0 ? QString::number(l.CodigoAB) : QString();
        d.lineas.append({codigo, l.NombreProducto, l.Cantidad, l.Valor, l.ImpX});
    }
    for (const RegistroImpuesto& i : f.Impuestos)
        d.impuestos.append({i.Impuesto, i.Base, i.Valor});
    d.descuento = f.DescuentoGlobal;
    d.retencion = f.Retencion;
    d.total = f.PorPagar;
    // Whether retention is shown is decided from the taxes and the customer; the retention amount
    // is copied either way.
    d.conRetencion = ReglasFactura::MuestraRetencion(f.Impuestos, f.Cliente);
    d.pie = ajustes().impresion.PieFactura;
    d.logo = LogoDocumentos();
    return d;
}

QString FacturaVentaExcel(int idFactura, bool historico, const QString& nombreCliente, bool)
{
    // The name is the cleaned-up invoice title, a blank and the number, for example "Factura
    // 815.xlsx".
    const QString archivo = NombreArchivoDocumento(ajustes().impresion.NombreFacturaCerrada) + QLatin1Char(' ') + QString::number(idFactura)
                            + QStringLiteral(".xlsx");
    RegistroFactura f;
    QDate fecha;
    bool reversada = false;
    try {
        QString mesa;
        if (historico) {
            f = Dao_ConGen().getResumenFacturaHistorico(idFactura, mesa);
            // The history date comes from a separate lookup by number, not from the summary read.
            fecha = Dao_ConGen().getFechaCuenta(idFactura);
        } else {
            // An open-day invoice always carries the working date.
            fecha = FechaTrabajo();
            // only the correction log makes an invoice reversed: a sale of total 0 prints as itself
            reversada = DAO_Correcciones().FacturaReversadaSinPagar(idFactura);
            if (reversada) {
                f = DAO_Correcciones().getCorreccionesFactura(idFactura, true);
            } else {
                // The reader gets a local variable; the document takes idFactura as its number
                // either way.
                int n = idFactura;
                f = DAO_Comandas().getResumenFactura(n, mesa, {});
            }
        }
    } catch (const ErrorBD& e) {
        // Database errors are rethrown as ErrorExcel with the invoice number and the database's
        // description, so callers catch one type.
        throw ErrorExcel(QStringLiteral("No se pudo leer la factura %1: %2").arg(idFactura).arg(e.Descripcion()));
    }
    // Only the blank element 0 is present, so there is nothing to print.
    if (f.Lineas.size() <= 1)
        throw ErrorExcel(QStringLiteral("La factura %1 no tiene productos %2").arg(idFactura)
                             .arg(historico ? QStringLiteral("en el historial") : QStringLiteral("en el día abierto")));
    return GuardarDocumento(HojaFacturaVenta(DocumentoDeFactura(f, idFactura, fecha, reversada, nombreCliente)), archivo);
}
