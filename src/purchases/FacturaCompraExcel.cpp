/*
 * Builds the purchase invoice workbook. FacturaCompraHoja reads the invoice's lines from the open
 * day or, failing that, from the closed records with the date history gives, and loads the
 * supplier. It hands both to DocumentoDeFacturaCompra, which copies them field by field into the
 * record the sheet layout takes. FacturaCompraExcel then saves that sheet under the title chosen
 * by the business's regime. Read failures and invoices holding only blank or withholding rows
 * surface as ErrorExcel.
 */
#include "purchases/FacturaCompraExcel.h"
#include "data/ErrorBD.h"
#include "data/VariablesEntorno.h"
#include "ledger/Dao_ConGen.h"
#include "parties/DAO_Terceros.h"
#include "purchases/DAO_ComanCyG.h"

DocumentoFacturaCompra DocumentoDeFacturaCompra(const QVector<RegistroComanCyG>& lineas, const RegistroTercero& proveedor,
                                                const QString& idFactura, const QDate& fecha)
{
    DocumentoFacturaCompra d;
    d.emisor = EmisorEstablecimiento();
    d.regimenEmisor = ajustes().identidad.RegimenEstablecimiento;
    d.numero = idFactura;
    d.fecha = fecha;
    d.proveedor.id = proveedor.idTercero;
    d.proveedor.documento = proveedor.IdDocumento;
    d.proveedor.nombre = proveedor.Nombre;
    d.proveedor.direccion = proveedor.Direccion;
    d.proveedor.telefono = proveedor.Telefono1;
    d.proveedor.regimen = proveedor.regimen;
    for (const RegistroComanCyG& l : lineas)
        d.lineas.append({l.CodigoAB, l.NombreProducto, l.Cantidad, l.Valor, l.Base, l.ImpX, l.NombreImpuesto});
    d.pie = ajustes().impresion.PieFactura;
    d.logo = LogoDocumentos();
    return d;
}

namespace factura_compra_excel {

// Lines other than the blank entry and the withholdings.
bool tieneLineas(const QVector<RegistroComanCyG>& lineas)
{
    for (const RegistroComanCyG& l : lineas) {
        // Upper-casing makes the comparison with the withholding names case-insensitive; a list of
        // only blank and withholding rows counts as empty.
        const QString n = l.NombreProducto.toUpper();
        if (!n.isEmpty() && n != QLatin1String("RETENCION FUENTE") && n != QLatin1String("RETENCION ICA"))
            return true;
    }
    return false;
}

} // namespace factura_compra_excel

HojaExcel FacturaCompraHoja(const QString& idFactura, int idProveedor, QString* nombre)
{
    const QString numero = idFactura.trimmed();
    const QString titulo = (EsFacturaCompra(ajustes().identidad.RegimenEstablecimiento) ? QStringLiteral("Factura de compra ") : QStringLiteral("Remision "))
                           + NombreArchivoDocumento(numero);
    // The title is handed back before any reading, so a caller gets it even when the invoice is
    // then refused.
    if (nombre)
        *nombre = titulo;
    QVector<RegistroComanCyG> lineas;
    RegistroTercero proveedor;
    // The working date stands for open-day invoices; an invoice read from history takes its own
    // date instead.
    QDate fecha = FechaTrabajo();
    try {
        DAO_ComanCyG compras;
        lineas = compras.getDetalleFacturaCompra(numero, idProveedor);
        if (!factura_compra_excel::tieneLineas(lineas)) {
            lineas = compras.getDetalleFacturaCompraCerrada(numero, idProveedor);
            fecha = Dao_ConGen().getDetalleFacturaCompraHistorico(numero, idProveedor).Fecha;
        }
        proveedor = DAO_Terceros().CargarTercero(idProveedor);
    } catch (const ErrorBD& e) {
        // Any read failure, in the open day, in history or of the supplier, is reported as one
        // ErrorExcel naming the invoice.
        throw ErrorExcel(QStringLiteral("No se pudo leer la factura de compra %1: %2").arg(numero, e.Descripcion()));
    }
    if (!factura_compra_excel::tieneLineas(lineas))
        throw ErrorExcel(QStringLiteral("La factura de compra %1 de ese proveedor no tiene productos en el día abierto ni en el historial").arg(numero));
    return HojaFacturaCompra(DocumentoDeFacturaCompra(lineas, proveedor, numero, fecha));
}

QString FacturaCompraExcel(const QString& idFactura, int idProveedor)
{
    QString nombre;
    const HojaExcel hoja = FacturaCompraHoja(idFactura, idProveedor, &nombre);
    // The file takes the same title the caller could ask for through the nombre argument, with
    // ".xlsx" added.
    return GuardarDocumento(hoja, nombre + QStringLiteral(".xlsx"));
}
